#pragma once
// The restricted chart window: unrestricted and restricted collision stopping
// powers of the table the restricted calculator listed, and below them the
// ratio to air for a compound or the definitions of the two symbols for an
// element.

#include "core/RestrictedTable.h"

#include <QStringList>
#include <QWidget>

#include <optional>

class QLabel;

namespace esp {

class ChartSurface;
class MarkerLine;

class Form12 : public QWidget {
    Q_OBJECT

public:
    Form12();

    ChartSurface* Picture1;  // collision and restricted stopping powers
    ChartSurface* Picture2;  // ratio to air
    QLabel* Picture3;        // definitions panel over Picture2, for elements
    QLabel* Picture4;        // title of the ratio axis, for compounds
    MarkerLine* Line1;       // energy, on Picture1
    MarkerLine* Line2;       // collision stopping power
    MarkerLine* Line3;       // restricted stopping power
    MarkerLine* Line4;       // energy, on Picture2
    MarkerLine* Line5;       // ratio to air

    void hideMarkers();

    // The table the charts show and the readout reads.
    void showTable(const RestrictedTable& table) { table_ = table; }

    // What the ratio chart's note says it cannot draw, a line for each curve
    // with a part outside its range; empty when it draws every curve whole.
    const QStringList& ratioNote() const { return ratioNote_; }
    void setRatioNote(QStringList lines) { ratioNote_ = std::move(lines); }

signals:
    // The readout chose the table row at this list position (row - 1).
    void listPositionChosen(int position);

private:
    void NearestRowReadout(ChartSurface& surface, float x, float y);

    std::optional<RestrictedTable> table_;
    QStringList ratioNote_;
};

}  // namespace esp
