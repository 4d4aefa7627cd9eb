#include "Form3.h"

#include "toolkit/AppTitle.h"
#include "toolkit/Palette.h"
#include "toolkit/Twips.h"

#include <QPainter>

namespace esp {

namespace {

// Top edges of the four bullets, one before each entry, all at left 600.
constexpr int BulletTops[] = {840, 2100, 3060, 4365};
constexpr int BulletLeft = 600;
constexpr int BulletSize = 135;

}  // namespace

Form3::Form3() : StaticTextWindow(QStringLiteral("    Data reference"), 10260, 6075)
{
    AddTexts({
        {QStringLiteral("Reference"), 15.75, Black, 600, 240, 1245, 345},
        {QStringLiteral("Stopping-power and range tables for electrons, protons, and Helium ions."), 14.25, Black, 840,
         720, 8220, 315},
        {QStringLiteral("M. J. Berger, J. S. Coursey, M. A. Zucker and J. Chang"), 14.25, Black, 840, 1080, 4635, 315},
        {QStringLiteral("NIST standard reference database 124, NISTIR 4999, (2017)."), 14.25, Black, 840, 1440, 6915,
         315},
        // The two data sets a library may come from: each report, then what the
        // program takes from it.
        {QStringLiteral("ICRU Report 37 : Stopping powers for electrons and positrons.. ICRU, (1984)."), 14.25, Black,
         840, 2040, 8940, 315},
        {QStringLiteral("Data set ICRU 37 : every material computed from this report."), 12, Black, 840, 2400, 6000,
         285},
        {QStringLiteral("ICRU Report 90 : Key Data for Ionizing-Radiation Dosimetry: Measurement"), 14.25, Black, 840,
         3000, 8940, 315},
        {QStringLiteral("Standards and Applications. Journal of the ICRU 14 (1), ICRU, (2016)."), 14.25, Black, 840,
         3360, 8940, 315},
        {QStringLiteral(
             "Data set ICRU 90 : water, graphite and air from this report; every other material as in ICRU 37."),
         12, Black, 840, 3720, 9000, 285},
        // This program's own documentation: its title over two lines, its authors, where it is published.
        {ApplicationName + QStringLiteral(": a desktop calculator of"), 14.25, Black, 840, 4320, 7095, 315},
        {QStringLiteral("stopping powers, csda ranges and radiation yields."), 14.25, Black, 840, 4680, 6525, 315},
        {QStringLiteral("The ") + ApplicationName + QStringLiteral(" developers."), 14.25, Black, 840, 5040, 5040, 315},
        {QStringLiteral("User documentation (README), (") + ApplicationYear + QStringLiteral(")."), 14.25, Black, 840,
         5400, 5055, 315},
    });
    AddCloseButton(15.75, 8160, 5280, 1335, 495);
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

// The meta-object code of Form3, compiled with this file.
#include "moc_Form3.cpp"
