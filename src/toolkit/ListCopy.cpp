/*
 * Gives a list a Copy action, bound to the copy shortcut while the list has the focus and shown in
 * its context menu; the line form copies a header of column names, then the chosen lines,
 * tab-separated.
 */
#include "ListCopy.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QRegularExpression>

namespace esp {

QString TabSeparatedLines(const QListWidget& list, const QStringList& columns)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString text = columns.join(QLatin1Char('\t')) + QLatin1Char('\n');
    // In list order, whatever order the lines were selected in.
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem* item = list.item(row);
        // With nothing selected every line is copied; otherwise only the selected ones.
        if (!selected.isEmpty() && !item->isSelected())
            continue;
        // Splitting on runs of whitespace and skipping empty parts drops leading and trailing
        // blanks, so "  Fe   7.87" becomes Fe and 7.87 joined by one tab.
        text += item->text().split(blanks, Qt::SkipEmptyParts).join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

void AllowCopyingLines(QListWidget& list, ListColumns columns)
{
    // columns is called at each copy, so headings that change later are picked up.
    AllowCopying(list, [&list, columns = std::move(columns)] { return TabSeparatedLines(list, columns()); });
}

void AllowCopying(QListWidget& list, std::function<QString()> text)
{
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* copy = new QAction(QStringLiteral("Copy"), &list);
    copy->setObjectName(QStringLiteral("copyLines"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, &list,
                     [text = std::move(text)] { QGuiApplication::clipboard()->setText(text()); });
    list.addAction(copy);
    list.setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace esp
