#include "ChartLook.h"

#include "toolkit/Palette.h"

namespace esp {

namespace {

// The print look's colours, of grey levels far apart (0, about 85, 140 and
// 200 of 255): black for the total and the frame, blue for the collision
// curves, orange for the radiative and restricted ones, light grey for the
// grid, white for the background.
const QColor PrintBlue{31, 95, 191};
const QColor PrintOrange{224, 123, 0};
const QColor PrintGrid{200, 200, 200};

}  // namespace

QColor InLook(const QColor& colour, ChartLook look)
{
    if (look == ChartLook::Window)
        return colour;
    if (colour == Navy)
        return White;
    if (colour == White)
        return Black;
    if (colour == Yellow)
        return PrintBlue;
    if (colour == Red)
        return PrintOrange;
    if (colour == Grey)
        return PrintGrid;
    return colour;
}

}  // namespace esp
