#pragma once
// The calculators' table list: a QListWidget whose repaints cost only the
// lines that changed.
//
// QListView paints every line that meets the bounding rectangle of the region
// to repaint. When the current line moves from one line to another far from it,
// the region is the two lines, and every line between them would be painted
// too. This list paints each rectangle of the region on its own, as long as no
// line meets two of them (a line painted twice would blend its text twice);
// otherwise it paints as QListView does.

#include <QListWidget>

namespace esp {

class TableList : public QListWidget {
    Q_OBJECT

public:
    explicit TableList(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace esp
