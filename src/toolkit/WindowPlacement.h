#pragma once
// Windows open at their design positions where the screen has room for them.
// On a smaller screen (a 1366 x 768 laptop, say) a window that would reach
// beyond the screen's available area moves back into it, as little as it
// must; a window larger than the area keeps its title bar on the screen.

#include <QPoint>
#include <QRect>

class QWidget;

namespace esp {

// Where the top-left corner of `frame` (a window with its title bar and
// borders) goes so that the frame lies inside `available`: unchanged when it
// does already; moved left or up when it reaches past the right or bottom
// edge; never left of or above the area's top-left corner, so that a frame
// too large for the area overhangs at the right and the bottom only.
QPoint FitFrameInto(const QRect& frame, const QRect& available);

// Moves a top-level window to `topLeft` (pixels, the frame's corner), or as
// near it as keeps the window inside the available area of the screen there.
void PlaceWindow(QWidget& window, const QPoint& topLeft);

// Moves a top-level window to the middle of its screen's available area.
void CentreOnScreen(QWidget& window);

}  // namespace esp
