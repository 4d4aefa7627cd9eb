#pragma once
// The windows' text boxes.
//
// A text box repaints its whole panel (the base colour and the sunken frame
// with its antialiased, rounded corners) whenever its text changes, and the
// calculators' value boxes change on every pointer move over a chart: the
// frame was most of the cost of such a repaint. The panel of a box of one
// size, state and palette, drawn over one plain colour, is always the same
// pixels. So these boxes draw it once into an image and copy that back
// whenever what lies beneath the box is that plain colour. Anywhere else, or
// when the painter is not a plain raster painter, the style draws as usual.

#include <QLineEdit>

#include <cstddef>

namespace esp {

// A new text box named as the design names it.
QLineEdit* AddTextBox(QWidget& parent, const char* objectName);

// How many times a box has copied its panel instead of having it drawn; the
// tests and benchmarks read it to know which of the two ways was taken.
std::size_t PanelsCopiedSoFar();

}  // namespace esp
