/*
 * Builds the unrestricted chart window at a fixed size: an upper surface for stopping powers with
 * four marker lines and a lower one for the CSDA range with two. Pointer moves over either surface
 * go to NearestRowReadout, which picks the table row nearest the pointer's energy, moves the
 * markers through MarkUnrestrictedRow and reports the row's list position.
 */
#include "Form2.h"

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

namespace esp {

namespace {

// Both surfaces share the energy axis: 0.001 MeV at x = 0, 1000 MeV at 13.8155.
constexpr ChartWindow StoppingPowerWindow{-1.5f, 14.3f, 14.3f, -1.5f};
// Left and right match StoppingPowerWindow, so one energy lands at the same x on both surfaces.
constexpr ChartWindow CsdaRangeWindow{-1.5f, 13.9f, 14.3f, -0.1f};

}  // namespace

Form2::Form2()
{
    setObjectName(QStringLiteral("Form2"));
    // CustomizeWindowHint with only the title and close hints leaves the frame without minimise or
    // maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsSize(8160, 11145));
    PlaceWindow(*this, {TwipsToPixels(10950), TwipsToPixels(435)});

    const QFont designFont = DesignFont(TimesNewRoman, 12);
    Picture1 = new ChartSurface(this, TwipsRect(120, 120, 7935, 7335), StoppingPowerWindow, designFont);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2 = new ChartSurface(this, TwipsRect(120, 7560, 7935, 3495), CsdaRangeWindow, designFont);
    Picture2->setObjectName(QStringLiteral("Picture2"));

    Line1 = Picture1->addMarker(ChartColour::Cyan, 6.11f, 0.00f, 6.11f, 13.76f);
    Line2 = Picture1->addMarker(ChartColour::Yellow, 0.00f, 6.74f, 13.71f, 6.74f);
    Line3 = Picture1->addMarker(ChartColour::Red, 0.00f, 5.70f, 13.71f, 5.70f);
    Line4 = Picture1->addMarker(ChartColour::White, 0.00f, 7.26f, 13.71f, 7.26f);
    Line5 = Picture2->addMarker(ChartColour::Cyan, 6.20f, 0.00f, 6.20f, 13.75f);
    Line6 = Picture2->addMarker(ChartColour::Yellow, 0.00f, 6.56f, 13.71f, 6.56f);

    for (ChartSurface* surface : {Picture1, Picture2})
        connect(surface, &ChartSurface::pointerMoved, this,
                [this, surface](float x, float y) { NearestRowReadout(*surface, x, y); });
    LeaveOnEscape(*this, [this] { close(); });
    // The range chart shares the energy axis drawn below the stopping-power
    // chart's frame: its pictures carry that axis.
    AddChartExportActions(*Picture1, [this] { return ChartPictureParts{windowTitle()}; });
    // The range chart's pictures borrow the stopping-power chart's strokes lying between
    // AxisBandTop and that chart's bottom edge of -1.5.
    AddChartExportActions(*Picture2, [this] {
        return ChartPictureParts{windowTitle(), Picture1, AxisBandTop, StoppingPowerWindow.bottom};
    });
}

void Form2::hideMarkers()
{
    Picture1->hideMarkers();
    Picture2->hideMarkers();
}

void Form2::NearestRowReadout(ChartSurface& surface, float x, float y)
{
    // Before a table is shown there is nothing to read.
    if (!UnrestrictedActiveArea.contains(x, y) || !table_) {
        surface.setCursor(Qt::ArrowCursor);
        hideMarkers();
        return;
    }
    surface.setCursor(Qt::CrossCursor);
    const int row = NearestTableRow(table_->Energy, TableRows, ChartLogOffset, x);
    MarkUnrestrictedRow(*this, *table_, row);
    // List positions are one less than table rows.
    emit listPositionChosen(row - 1);
}

}  // namespace esp

// The meta-object code of Form2, compiled with this file.
#include "moc_Form2.cpp"
