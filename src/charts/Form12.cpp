/*
 * Builds the restricted chart window: an upper surface for the two stopping powers, a lower one
 * for the ratio, two text panels over the lower surface that start hidden, and five marker lines.
 * A pointer move over either surface goes to NearestRowReadout, which finds the table row nearest
 * the pointer's energy, moves the markers through MarkRestrictedRow and reports that row's list
 * position. Until showTable has given a table, the readout only hides the markers.
 */
#include "Form12.h"

#include "ChartExport.h"
#include "ChartMarkers.h"
#include "ChartSurface.h"
#include "MarkerLine.h"

#include "core/ChartMapping.h"
#include "core/NearestRow.h"
#include "toolkit/Fonts.h"
#include "toolkit/KeyboardOrder.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowPlacement.h"

#include <QLabel>

namespace esp {

namespace {

// Energy 0.01 MeV at x = 0 to 1000 MeV at 11.513 on both surfaces.
constexpr ChartWindow StoppingPowerWindow{-1.5f, 7.2f, 12.0f, -0.8f};
// The same left and right as StoppingPowerWindow on a surface of the same width, so one energy
// falls on the same pixel column in both charts.
constexpr ChartWindow RatioWindow{-1.5f, 1.22f, 12.0f, 0.68f};

const QStringList RatioAxisTitle{QStringLiteral("(L/\u03c1)"), QStringLiteral("Ratio"), QStringLiteral("med"),
                                 QStringLiteral("/air")};
const QStringList SymbolDefinitions{QStringLiteral("S/\u03c1 : Mass collision stopping power"),
                                    QStringLiteral("L/\u03c1 : Restricted mass collision stopping power")};

}  // namespace

Form12::Form12()
{
    setObjectName(QStringLiteral("Form12"));
    resize(TwipsSize(8190, 11160));
    PlaceWindow(*this, {TwipsToPixels(9720), TwipsToPixels(510)});
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setAutoFillBackground(true);

    Picture1 =
        new ChartSurface(this, TwipsRect(120, 120, 7935, 7095), StoppingPowerWindow, DesignFont(TimesNewRoman, 12));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2 = new ChartSurface(this, TwipsRect(120, 7320, 7935, 3735), RatioWindow, DesignFont(Meiryo, 11.25));
    Picture2->setObjectName(QStringLiteral("Picture2"));

    // Panels stay hidden until a redraw chooses between them.
    Picture4 =
        Picture2->addTextPanel(TwipsRect(0, 240, 780, 1140), RatioAxisTitle, DesignFont(TimesNewRoman, 11.25), true);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->hide();
    Picture3 = Picture2->addTextPanel(TwipsRect(360, 360, 7050, 2865), SymbolDefinitions,
                                      DesignFont(TimesNewRoman, 15.75), false);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->hide();

    // Marker positions are in each surface's own chart units; the horizontal lines run from 0 to
    // 11.5, just short of the 1000 MeV end of the energy axis at 11.513.
    Line1 = Picture1->addMarker(ChartColour::Cyan, 5.00f, 0.00f, 5.00f, 6.92f);
    Line2 = Picture1->addMarker(ChartColour::Yellow, 0.00f, 3.24f, 11.50f, 3.24f);
    Line3 = Picture1->addMarker(ChartColour::Red, 0.00f, 2.70f, 11.50f, 2.70f);
    Line4 = Picture2->addMarker(ChartColour::Cyan, 5.08f, 0.70f, 5.08f, 1.20f);
    Line5 = Picture2->addMarker(ChartColour::Yellow, 0.00f, 0.97f, 11.50f, 0.97f);

    // Each connection captures its own surface, so the readout knows which chart the pointer is
    // over and sets the cursor there.
    for (ChartSurface* surface : {Picture1, Picture2})
        connect(surface, &ChartSurface::pointerMoved, this,
                [this, surface](float x, float y) { NearestRowReadout(*surface, x, y); });
    // The lower chart shares the energy axis drawn below the upper chart's
    // frame: its pictures carry that axis.
    AddChartExportActions(*Picture1, [this] { return ChartPictureParts{windowTitle()}; });
    AddChartExportActions(*Picture2, [this] {
        // The lower chart's pictures add the upper chart's strokes lying between AxisBandTop and
        // that chart's bottom edge of -0.8.
        return ChartPictureParts{windowTitle(), Picture1, AxisBandTop, StoppingPowerWindow.bottom};
    });
    LeaveOnEscape(*this, [this] { close(); });
}

void Form12::hideMarkers()
{
    Picture1->hideMarkers();
    Picture2->hideMarkers();
}

void Form12::NearestRowReadout(ChartSurface& surface, float x, float y)
{
    // The lower surface follows the pointer only for a compound's table.
    if (&surface == Picture2 && !(table_ && table_->RatioAsked))
        return;
    // Before a table is shown there is nothing to read.
    if (!RestrictedActiveArea.contains(x, y) || !table_) {
        surface.setCursor(Qt::ArrowCursor);
        hideMarkers();
        return;
    }
    surface.setCursor(Qt::CrossCursor);
    // The row is chosen from x alone, the pointer's energy; y matters only for the active-area
    // test above.
    const int row = NearestTableRow(table_->Energy, RestrictedRows, RestrictedEnergyLogOffset, x);
    MarkRestrictedRow(*this, *table_, row, table_->RatioAsked);
    // The signal carries the list position, one less than the table row.
    emit listPositionChosen(row - 1);
}

}  // namespace esp

// The meta-object code of Form12, compiled with this file.
#include "moc_Form12.cpp"
