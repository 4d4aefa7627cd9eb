/*
 * Builds a fixed-size window on white, centred on the screen. Subclasses add their lines with
 * AddTexts and one close button with AddCloseButton. Both the button and Escape hide the window
 * rather than close it.
 */
#include "StaticTextWindow.h"

#include "toolkit/DesignControls.h"
#include "toolkit/Fonts.h"
#include "toolkit/KeyboardOrder.h"
#include "toolkit/WindowPlacement.h"

#include <QPushButton>

namespace esp {

StaticTextWindow::StaticTextWindow(const QString& caption, int widthTwips, int heightTwips)
{
    MakeFixedWindow(*this, caption, widthTwips, heightTwips);
    SetBackgroundColour(*this, White);
    CentreOnScreen(*this);
}

void StaticTextWindow::AddTexts(std::initializer_list<StaticText> texts)
{
    for (const StaticText& t : texts)
        AddLabel(*this, t.text, DesignFont(TimesNewRoman, t.pointSize), t.colour, {t.left, t.top, t.width, t.height});
}

void StaticTextWindow::AddCloseButton(double pointSize, int left, int top, int width, int height)
{
    Command1 = AddButton(*this, "Command1", QStringLiteral("Close"), DesignFont(TimesNewRoman, pointSize),
                         {left, top, width, height});
    // Hiding keeps the window and its texts, so showing it again rebuilds nothing.
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
    LeaveOnEscape(*this, [this] { hide(); });
}

}  // namespace esp

// The meta-object code of StaticTextWindow, compiled with this file.
#include "moc_StaticTextWindow.cpp"
