#pragma once
// Building windows as they were designed: fixed client areas, controls and
// labels placed in twips (left, top, width, height), the design fonts and
// colours.

#include "Palette.h"

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

#include <initializer_list>

class QLabel;
class QListWidget;
class QPushButton;

namespace esp {

// A fixed client area in twips, a title bar with only the close button.
void MakeFixedWindow(QWidget& window, const QString& caption, int widthTwips, int heightTwips);

// One colour of a widget's palette.
void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

// Fills the window's background with one colour.
void SetBackgroundColour(QWidget& window, const QColor& colour);

// The background of a text box or list.
inline void SetBoxColour(QWidget& box, const QColor& colour) { SetColour(box, QPalette::Base, colour); }

// A control at its design box, in its design font.
void PlaceControl(QWidget& control, const QRect& twips, const QFont& font);

// Several controls at their design boxes.
struct ControlDesign {
    QWidget* control;
    QRect box;  // twips
    QFont font;
};
void PlaceControls(std::initializer_list<ControlDesign> designs);

// A new control of type W, named as the design names it.
template <typename W>
W* AddControl(QWidget& parent, const char* objectName)
{
    auto* control = new W(&parent);
    control->setObjectName(QLatin1String(objectName));
    return control;
}

// How a label is painted.
enum class LabelStyle {
    Heading,  // dark blue on the window's background
    Field,    // black on pale yellow: captions and units beside value boxes
    Note,     // black on pale cyan
    Plain,    // black on the window's background
};

// One label of a design. A label may carry a small raised part (the 2 of cm²,
// the 3 of g/cm³) after `text`, then `after`; raisedPoints is its size, or 0
// for the usual superscript size.
struct LabelDesign {
    QString text;
    QRect box;  // twips
    QFont font;
    LabelStyle style;
    QString raised = {};
    QString after = {};
    double raisedPoints = 0;
};

// A label of plain text, top-left in its box, on a transparent background. The
// box grows to the right or downwards when the text needs more room: the
// design measured its boxes with a slightly narrower rendering of the face,
// and a cut-off word would be worse than a box a few pixels wider.
QLabel* AddLabel(QWidget& parent, const QString& text, const QFont& font, const QColor& colour, const QRect& twips);

// The same filling its box with a background colour.
QLabel* AddFilledLabel(QWidget& parent, const QString& text, const QFont& font, const QColor& background,
                       const QRect& twips);

QLabel* AddDesignLabel(QWidget& parent, const LabelDesign& design);
void AddDesignLabels(QWidget& parent, std::initializer_list<LabelDesign> designs);

// A push button in the given colour, its caption in the given font, wrapped
// onto further lines when it is wider than the button.
QPushButton* AddButton(QWidget& parent, const char* objectName, const QString& caption, const QFont& font,
                       const QRect& twips, const QColor& colour = PaleYellow);

// A tool tip that shows `text` as it stands. Qt reads a tool tip that looks
// like markup as rich text, so a file name or a line read from a file is
// escaped and shown with its blanks kept.
QString PlainToolTip(const QString& text);

// A figure cut off at a list's edge would be misread, and the stand-ins for
// the design fonts are wider than the faces the layouts were made for. The
// list widens until the widest sample line shows whole: to the right up to
// rightLimit (pixels in its parent), then to the left.
void WidenListToShowWholeLines(QListWidget& list, const QStringList& sampleLines, int rightLimit);

}  // namespace esp
