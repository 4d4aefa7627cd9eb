#pragma once
// Helpers for the desktop conventions the windows follow: the real context
// menus opened and an entry clicked, the clipboard read line by line, and the
// save dialog answered by a recorder.

#include "toolkit/SaveDialog.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QtTest>

namespace esp {

// Opens the widget's context menu as a right click at `position` does, clicks
// the entry `entry` (nothing when it is empty or missing) and returns the
// texts of the menu's entries, empty when no menu opened.
inline QStringList ChooseFromContextMenu(QWidget* widget, const QPoint& position, const QString& entry)
{
    QStringList entries;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            entries.append(action->text());
            if (action->text() == entry)
                chosen = action;
        }
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        if (menu->isVisible())
            menu->close();
    });
    // A list takes the event through its viewport, as the mouse delivers it.
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    QWidget* target = area ? area->viewport() : widget;
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, target->mapToGlobal(position));
    QApplication::sendEvent(target, &event);
    return entries;
}

// The clipboard's text split at "\n"; the empty piece after the last line end
// is dropped.
inline QStringList ClipboardLines()
{
    QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Answers every save dialog with `answer` and keeps the questions asked.
class SaveDialogRecorder {
public:
    explicit SaveDialogRecorder(QString answer) : answer_(std::move(answer))
    {
        SetSaveDialogHandler([this](QWidget*, const SaveQuestion& question) {
            questions.append(question);
            return answer_;
        });
    }
    ~SaveDialogRecorder() { SetSaveDialogHandler({}); }
    SaveDialogRecorder(const SaveDialogRecorder&) = delete;
    SaveDialogRecorder& operator=(const SaveDialogRecorder&) = delete;

    QList<SaveQuestion> questions;

private:
    QString answer_;
};

}  // namespace esp
