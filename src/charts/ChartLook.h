#pragma once
// How a chart is coloured: as the windows show it (white and coloured lines
// on navy), or for print (dark lines on white, in colours that stay apart in
// grey print as well). The charts are drawn in the window's colours; a
// picture in the print look maps each colour as it paints.

#include <QColor>

namespace esp {

enum class ChartLook { Window, Print };

// The colour `colour` of the window's look takes in `look`.
QColor InLook(const QColor& colour, ChartLook look);

}  // namespace esp
