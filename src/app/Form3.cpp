#include "Form3.h"

#include "toolkit/AppTitle.h"
#include "toolkit/Palette.h"
#include "toolkit/Twips.h"

#include <QPainter>

namespace esp {

namespace {

// Top edges of the three bullets, one before each entry, all at left 600.
constexpr int BulletTops[] = {840, 2100, 2805};
constexpr int BulletLeft = 600;
constexpr int BulletSize = 135;

}  // namespace

Form3::Form3() : StaticTextWindow(QStringLiteral("    Data reference"), 10260, 4515)
{
    AddTexts({
        {QStringLiteral("Reference"), 15.75, Black, 600, 240, 1245, 345},
        {QStringLiteral("Stopping-power and range tables for electrons, protons, and Helium ions."), 14.25, Black, 840,
         720, 8220, 315},
        {QStringLiteral("M. J. Berger, J. S. Coursey, M. A. Zucker and J. Chang"), 14.25, Black, 840, 1080, 4635, 315},
        {QStringLiteral("NIST standard reference database 124, NISTIR 4999, (2017)."), 14.25, Black, 840, 1440, 6915,
         315},
        {QStringLiteral("ICRU Report 37 : Stopping powers for electrons and positrons.. ICRU, (1984)."), 14.25, Black,
         840, 2040, 8940, 315},
        // This program's own documentation: its title over two lines, its authors, where it is published.
        {ApplicationName + QStringLiteral(": a desktop calculator of"), 14.25, Black, 840, 2760, 7095, 315},
        {QStringLiteral("stopping powers, csda ranges and radiation yields."), 14.25, Black, 840, 3120, 6525, 315},
        {QStringLiteral("The ") + ApplicationName + QStringLiteral(" developers."), 14.25, Black, 840, 3480, 5040, 315},
        {QStringLiteral("User documentation (README), (") + ApplicationYear + QStringLiteral(")."), 14.25, Black, 840,
         3840, 5055, 315},
    });
    AddCloseButton(15.75, 8160, 3720, 1335, 495);
}

void Form3::paintEvent(QPaintEvent* event)
{
    StaticTextWindow::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Red);
    for (int top : BulletTops)
        painter.drawEllipse(TwipsRect(BulletLeft, top, BulletSize, BulletSize));
}

}  // namespace esp
