#include "TableList.h"

#include <QPaintEvent>

namespace esp {

TableList::TableList(QWidget* parent) : QListWidget(parent) {}

void TableList::paintEvent(QPaintEvent* event)
{
    const QRegion region = event->region();
    if (region.rectCount() < 2) {
        QListWidget::paintEvent(event);
        return;
    }
    // The rectangles come sorted from the top; each must lie on lines of its
    // own, below the lines of the one before.
    int lastRowAbove = -1;
    for (const QRect& part : region) {
        const QModelIndex top = indexAt(part.topLeft());
        const QModelIndex bottom = indexAt(part.bottomLeft());
        if (!top.isValid() || !bottom.isValid() || top.row() <= lastRowAbove) {
            QListWidget::paintEvent(event);
            return;
        }
        lastRowAbove = bottom.row();
    }
    for (const QRect& part : region) {
        QPaintEvent partEvent(part);
        QListWidget::paintEvent(&partEvent);
    }
}

}  // namespace esp

// The meta-object code of TableList, compiled with this file.
#include "moc_TableList.cpp"
