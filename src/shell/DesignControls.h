#pragma once
// Building windows as they were designed: fixed client areas, labels and
// buttons placed in twips, the design fonts and colours.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The colour of every command button.
inline const QColor PaleYellow(255, 255, 192);

// A fixed client area in twips, a title bar with only the close button.
void MakeFixedWindow(QWidget& window, const QString& caption, int widthTwips, int heightTwips);

// Moves a top-level window to the middle of its screen's available area.
void CentreOnScreen(QWidget& window);

// Fills the window's background with one colour.
void SetBackgroundColour(QWidget& window, const QColor& colour);

// A single line of plain text, top-left in its box, on a transparent background.
// The box grows to the right or downwards when the text needs more room: the
// design measured its boxes with a slightly narrower rendering of the face, and
// a cut-off word would be worse than a box a few pixels wider.
QLabel* AddLabel(QWidget& parent, const QString& text, const QFont& font, const QColor& colour, const QRect& box);

// A pale-yellow push button with its caption in the given font, wrapped onto
// further lines when it is wider than the button.
QPushButton* AddButton(QWidget& parent, const QString& objectName, const QString& caption, const QFont& font,
                       const QRect& box);
