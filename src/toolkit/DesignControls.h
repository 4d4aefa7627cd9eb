#pragma once
// Building windows as they were designed: fixed client areas, labels and
// buttons placed in twips, the design fonts and colours.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace esp {

// The colour of every command button, and of captions beside value boxes.
inline const QColor PaleYellow(255, 255, 192);
// The background of the boxes that show results.
inline const QColor PaleCyan(192, 255, 255);
// Headings and units.
inline const QColor DarkBlue(0, 0, 192);

// The box at left, top, width, height twips.
QRect TwipsBox(int left, int top, int width, int height);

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

// The same with a background colour filling the box.
QLabel* AddFilledLabel(QWidget& parent, const QString& text, const QFont& font, const QColor& background,
                       const QRect& box);

// A label whose text carries a small raised part, such as cm² or g/cm³.
QLabel* AddRaisedLabel(QWidget& parent, const QString& before, const QString& raised, const QString& after,
                       const QFont& font, const QColor& colour, const QRect& box);

// The background of a text box or list.
void SetBoxColour(QWidget& box, const QColor& colour);

// A figure cut off at a list's edge would be misread, and the stand-ins for
// the design fonts are wider than the faces the layouts were made for. The
// list widens until the widest sample line shows whole: to the right up to
// rightLimit (pixels in its parent), then to the left.
void WidenListToShowWholeLines(QListWidget& list, const QStringList& sampleLines, int rightLimit);

// A pale-yellow push button with its caption in the given font, wrapped onto
// further lines when it is wider than the button.
QPushButton* AddButton(QWidget& parent, const QString& objectName, const QString& caption, const QFont& font,
                       const QRect& box);

}  // namespace esp
