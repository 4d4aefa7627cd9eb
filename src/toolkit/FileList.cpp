#include "FileList.h"

#include "DesignControls.h"

#include <QDir>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolTip>

namespace esp {

FileList::FileList(const QString& pattern, Qt::CaseSensitivity patternCase, QWidget* parent)
    : QListWidget(parent), pattern_(pattern), patternCase_(patternCase)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit picked(item->text()); });
}

void FileList::setFolder(const QString& folder)
{
    folder_ = folder;
    refresh();
}

void FileList::refresh()
{
    clear();
    QDir::Filters filters = QDir::Files | QDir::Readable;
    if (patternCase_ == Qt::CaseSensitive)
        filters |= QDir::CaseSensitive;
    const QDir dir(folder_, pattern_, QDir::Name | QDir::IgnoreCase, filters);
    addItems(dir.entryList());
}

void FileList::keyPressEvent(QKeyEvent* event)
{
    // Sideways keys scroll a name into view; they pick nothing.
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) && event->modifiers() == Qt::NoModifier) {
        horizontalScrollBar()->triggerAction(event->key() == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                                          : QAbstractSlider::SliderSingleStepAdd);
        event->accept();
        return;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentItem())
        emit picked(currentItem()->text());
}

bool FileList::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QListWidget::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QListWidgetItem* line = itemAt(help->pos());
    if (line && !showsWhole(*line))
        QToolTip::showText(help->globalPos(), PlainToolTip(line->text()), viewport(), visualItemRect(line));
    else
        QToolTip::hideText();
    return true;
}

bool FileList::showsWhole(const QListWidgetItem& line) const
{
    const int left = visualItemRect(&line).left();
    return left >= 0 && left + sizeHintForIndex(indexFromItem(&line)).width() <= viewport()->width();
}

}  // namespace esp
