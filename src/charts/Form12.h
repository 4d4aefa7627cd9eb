#pragma once
// The restricted chart window: unrestricted and restricted collision stopping
// powers of the material loaded last, and below them the ratio to air for a
// compound or the definitions of the two symbols for an element.

#include <QWidget>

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

signals:
    // The readout chose the table row at this list position (row - 1).
    void listPositionChosen(int position);

private:
    void NearestRowReadout(ChartSurface& surface, float x, float y);
};

}  // namespace esp
