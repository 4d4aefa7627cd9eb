// The restricted chart window: geometry, caption, the stopping-power chart,
// the ratio chart or the definitions panel, the marker helpers, the cursor
// readout and the lifecycle. The fixtures share one grid of 81 energies with
// row 33 at 1 MeV and row 34 at 1.25 MeV; collision 10 E^-0.5 everywhere,
// restricted 8 E^-0.4 for Testium, 1.1 times that for Water and 0.9 times that
// for Air, so Water's ratio to air is 1.2222 on every row.

#include "charts/Form12.h"

#include "charts/ChartMarkers.h"
#include "charts/ChartSurface.h"
#include "charts/MarkerLine.h"
#include "charts/RestrictedCharts.h"
#include "core/EnergyLookup.h"
#include "support/ChartTestSupport.h"
#include "toolkit/Fonts.h"
#include "toolkit/WindowRegistry.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace esp;

namespace {

const double Ln10 = std::log(10.0);
const char* const Water = "RSC\\Water.rsc";
const char* const Air = "RSC\\Air.rsc";
// The folder part with its backslash is kept in the window caption; the test expecting the caption
// below checks that.
const char* const Testium = "RST\\Testium.rst";

// Restricted curve coordinates: 0.01 MeV and 0.1 MeV cm2/g at 0.
double energyX(double e) { return std::log(e) + 2 * Ln10; }
// 0.1 MeV cm2/g maps to 0; 1 maps to ln 10, about 2.3026.
double stpY(double s) { return std::log(s) + Ln10; }

QList<MarkerLine*> markersOf(const Form12& form)
{
    // The five markers in order; visibility checks run over all of them.
    return {form.Line1, form.Line2, form.Line3, form.Line4, form.Line5};
}

}  // namespace

class Form12Test : public QObject {
    Q_OBJECT

    std::unique_ptr<FixtureFolder> folder_;
    // Kept so the marking helpers get the very table that was drawn.
    RestrictedTable table_;  // the table drawn last

    // Drawing again reuses the existing window, so each call returns the same Form12 with the new
    // table drawn.
    Form12& drawnWindow(const char* path, bool compound, bool withAir = true)
    {
        table_ = RestrictedFixture(path, compound, withAir);
        DrawRestrictedCharts(table_);
        return *ExistingWindow<Form12>();
    }

private slots:
    void initTestCase()
    {
        InstallFontSubstitutions();
        folder_ = std::make_unique<FixtureFolder>();
    }
    void cleanupTestCase() { folder_.reset(); }
    // Destroys the windows after each test, so every test starts with no Form12.
    void cleanup() { DestroyAllWindows(); }

    void windowSurfacesAndPanelsHaveTheirDesignGeometry()
    {
        // Pixel geometry is compared only at 96 dots per inch; elsewhere the test is skipped.
        if (QGuiApplication::primaryScreen()->logicalDotsPerInchX() != 96)
            QSKIP("design pixels hold at 96 dots per inch");
        Form12& form = Window<Form12>();
        QCOMPARE(form.size(), QSize(546, 744));
        QVERIFY(form.minimumSize() != form.maximumSize());  // resizable
        QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(form.Picture1->geometry(), QRect(8, 8, 529, 473));
        // Each image is 4 pixels smaller than its surface both ways: 529 less a 2-pixel border on
        // each side gives 525.
        QCOMPARE(form.Picture1->image().size(), QSize(525, 469));
        QCOMPARE(form.Picture2->geometry(), QRect(8, 488, 529, 249));
        QCOMPARE(form.Picture2->image().size(), QSize(525, 245));
        // Panels inside the lower surface's interior, past its 2-pixel border.
        QCOMPARE(form.Picture4->geometry(), QRect(2, 18, 52, 76));
        QCOMPARE(form.Picture3->geometry(), QRect(26, 26, 470, 191));
    }

    void captionKeepsTheFolderAndDropsTheExtension()
    {
        // The folder stays, the extension goes, and two spaces frame the colon before the chart
        // name.
        QCOMPARE(drawnWindow(Water, true).windowTitle(),
                 QStringLiteral("RSC\\Water  :  Mass Collision Stopping Power"));
        QCOMPARE(drawnWindow(Testium, false).windowTitle(),
                 QStringLiteral("RST\\Testium  :  Mass Collision Stopping Power"));
    }

    void lowerSurfaceFollowsThePick()
    {
        Form12& compound = drawnWindow(Water, true);
        QVERIFY(compound.isVisible());
        QVERIFY(!compound.Picture4->isHidden());
        QVERIFY(compound.Picture3->isHidden());
        // A compound shows Picture4, hides the definitions panel and draws the ratio chart.
        QVERIFY(!IsEmptyChart(compound.Picture2->image()));

        // Showing every marker first makes it observable that drawing an element on the same
        // window hides all five.
        MarkRestrictedRow(compound, table_, 20, true);
        Form12& element = drawnWindow(Testium, false);
        QCOMPARE(&element, &compound);
        QVERIFY(element.Picture4->isHidden());
        QVERIFY(!element.Picture3->isHidden());
        QVERIFY(IsEmptyChart(element.Picture2->image()));
        for (MarkerLine* marker : markersOf(element))
            QVERIFY(!marker->isVisible());
        // The definitions panel shows its text.
        const QImage panel = element.Picture3->pixmap().toImage();
        QCOMPARE(panel.pixelColor(0, 0), ChartColour::Navy);
        // The panel's background is navy, and many white pixels within 95 of its centre point show
        // that its text was drawn.
        QVERIFY(CountNear(panel, QPoint(235, 95), ChartColour::White, 95) > 100);
    }

    void stoppingPowerChartPixels_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("present");
        QTest::newRow("collision at 100 MeV") << energyX(100) << stpY(1.0) << ChartColour::Yellow << true;
        // 100 to the power -0.4 is about 0.1585, so the restricted value is about 1.268 against
        // collision's 1.
        QTest::newRow("restricted at 100 MeV")
            << energyX(100) << stpY(8 * std::pow(100.0, -0.4)) << ChartColour::Red << true;
        // ln 9 and 5.345: a grid line and the restricted curve, inside the legend box.
        QTest::newRow("grid erased in the legend") << std::log(9.0) << 5.345 << ChartColour::Grey << false;
        QTest::newRow("curve erased in the legend") << std::log(9.0) << 5.345 << ChartColour::Red << false;
        QTest::newRow("grid below the legend") << std::log(9.0) << 4.5 << ChartColour::Grey << true;
        QTest::newRow("legend sample line") << 4.0 << 6.0 << ChartColour::Yellow << true;
        // The frame's right edge stands at x 11.5 and its top at y 6.9 in chart units.
        QTest::newRow("frame, right edge") << 11.5 << 1.0 << ChartColour::White << true;
        QTest::newRow("frame, top edge") << 8.0 << 6.9 << ChartColour::White << true;
    }
    void stoppingPowerChartPixels()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QColor, colour);
        QFETCH(bool, present);
        const ChartSurface& chart = *drawnWindow(Testium, false).Picture1;
        // This overload takes chart units; a radius of 1 allows for rounding to pixels.
        QCOMPARE(CountNear(chart, x, y, colour, 1) > 0, present);
    }

    void restrictedCurveIsDrawnOverTheCollisionCurve()
    {
        RestrictedTable table = RestrictedFixture(Testium, false);
        // With both columns equal, the red restricted curve must cover the yellow collision curve,
        // so it is drawn after it; at 1 MeV both are 10, at stpY(10) about 4.605.
        for (int r = 1; r <= RestrictedRows; ++r)
            table.RestrictedStp[r] = table.CollisionStp[r];
        DrawRestrictedCharts(table);
        const ChartSurface& chart = *ExistingWindow<Form12>()->Picture1;
        QVERIFY(CountNear(chart, energyX(1), stpY(10), ChartColour::Red, 2) > 0);
        QCOMPARE(CountNear(chart, energyX(1), stpY(10), ChartColour::Yellow, 2), 0);
    }

    void textsStandAtTheirAnchors_data()
    {
        QTest::addColumn<int>("surface");
        QTest::addColumn<QRectF>("area");
        // Rectangles run from the top-left to the bottom-right corner in chart units with y
        // upward, so each top exceeds its bottom.
        QTest::newRow("energy label 10^-2") << 1 << QRectF(QPointF(-0.4, -0.1), QPointF(0.3, -0.5));
        QTest::newRow("energy axis title") << 1 << QRectF(QPointF(3, -0.4), QPointF(8, -0.75));
        QTest::newRow("stopping-power label 10^2") << 1 << QRectF(QPointF(-0.8, 7.0), QPointF(-0.1, 6.65));
        QTest::newRow("unit MeV") << 1 << QRectF(QPointF(-1.2, 6.0), QPointF(-0.3, 5.8));
        // The data set and cut-off, boxed in the corner below every curve.
        QTest::newRow("origin note") << 1 << QRectF(QPointF(7.5, 0.65), QPointF(11.2, 0.25));
        // The ratio axis is linear, so its labels stand at the ratio values 1.2 and 0.8
        // themselves.
        QTest::newRow("ratio label 1.2") << 2 << QRectF(QPointF(-0.8, 1.22), QPointF(-0.1, 1.17));
        QTest::newRow("ratio label 0.8") << 2 << QRectF(QPointF(-0.8, 0.82), QPointF(-0.1, 0.77));
    }
    void textsStandAtTheirAnchors()
    {
        QFETCH(int, surface);
        QFETCH(QRectF, area);
        Form12& form = drawnWindow(Water, true);
        const ChartSurface& chart = surface == 1 ? *form.Picture1 : *form.Picture2;
        QVERIFY(CountTextInRect(chart, area.left(), area.top(), area.right(), area.bottom()) > 10);
    }

    void ratioChartShowsTheRatioOnALinearAxis()
    {
        // Air against itself: a ratio of exactly 1, over the grid line at 1.0.
        const ChartSurface& air = *drawnWindow(Air, true).Picture2;
        // Air's ratio of 1 lies on the grid line at 1.0; the checks then find a grid line at 0.8,
        // the frame's right edge at 11.5 and its bottom at 0.7.
        QVERIFY(CountNear(air, 5.0, 1.0, ChartColour::Yellow, 1) > 0);
        QVERIFY(CountNear(air, 3.2, 0.8, ChartColour::Grey, 1) > 0);
        QVERIFY(CountNear(air, 11.5, 0.9, ChartColour::White, 1) > 0);
        QVERIFY(CountNear(air, 5.0, 0.7, ChartColour::White, 1) > 0);
    }

    // A ratio above the chart's range is not drawn, and a note in the lower
    // right corner says so; a ratio that was not formed has no curve to note.
    void ratioOutsideTheRangeOrUnavailableDrawsNoCurve_data()
    {
        QTest::addColumn<bool>("withAir");
        QTest::addColumn<QStringList>("note");
        // 1.1 over 0.9 gives 1.2222, above the axis top of 1.20 on every row, so the note gives
        // the same minimum and maximum.
        QTest::newRow("water at 1.2222 lies above the range")
            << true << QStringList{QStringLiteral("ratio above 1.20 at every energy (1.22 to 1.22)")};
        QTest::newRow("no air reference") << false << QStringList();
    }
    void ratioOutsideTheRangeOrUnavailableDrawsNoCurve()
    {
        QFETCH(bool, withAir);
        QFETCH(QStringList, note);
        const Form12& form = drawnWindow(Water, true, withAir);
        const ChartSurface& ratio = *form.Picture2;
        // No yellow anywhere over the whole chart area, margins included, while the frame is still
        // drawn.
        QCOMPARE(CountInRect(ratio, -1.5, 1.22, 12.0, 0.68, ChartColour::Yellow), 0);
        QVERIFY(CountNear(ratio, 11.5, 0.9, ChartColour::White, 1) > 0);
        QCOMPARE(form.ratioNote(), note);
        // The note's rectangle in the lower right corner holds text only when a note exists.
        QCOMPARE(CountTextInRect(ratio, 6, 0.8, 11.2, 0.72) > 20, !note.isEmpty());
    }

    void drawingProcessesNoEvents()
    {
        const RestrictedTable water = RestrictedFixture(Water, true);
        bool ran = false;
        // A zero-delay timer posted before drawing must not run during it, which shows that
        // drawing spins no event loop; QTRY_VERIFY then lets it run.
        QTimer::singleShot(0, [&] { ran = true; });
        DrawRestrictedCharts(water);
        QVERIFY(!ran);
        QTRY_VERIFY(ran);
    }

    void rowMarkersStandAtTheRowsValues()
    {
        Form12& form = drawnWindow(Water, true);
        // Each expected value matches ln value plus a rounded offset: energy 1 gives 0 + 4.606;
        // heights use ln plus 2.303, so 10 gives 4.6055851 and 8.8 gives 4.4777517.
        MarkRestrictedRow(form, table_, 33, true);  // 1 MeV: 10, 8.8, ratio 1.2222
        QCOMPARE(form.Line1->X1(), 4.606f);
        QCOMPARE(form.Line1->X2(), 4.606f);
        QVERIFY(qAbs(form.Line2->Y1() - 4.6055851f) < 1e-6f);
        QVERIFY(qAbs(form.Line3->Y2() - 4.4777517f) < 1e-6f);
        QCOMPARE(form.Line4->X1(), 4.606f);
        QVERIFY(qAbs(form.Line5->Y1() - 1.2222222f) < 1e-6f);
        // Moving a marker changes only its position axis; Line4 keeps its bottom at 0.70 and Line5
        // its right end at 11.50.
        QCOMPARE(form.Line4->Y1(), 0.70f);  // extents stay
        QCOMPARE(form.Line5->X2(), 11.50f);
        for (MarkerLine* marker : markersOf(form))
            QVERIFY(marker->isVisible());
    }

    void ratioMarkersFollowTheLastPick()
    {
        Form12& form = drawnWindow(Water, true);
        RestrictedTable table = table_;
        MarkRestrictedRow(form, table, 33, true);
        // An element picked after the load leaves the ratio markers as they were.
        MarkRestrictedRow(form, table, 50, false);
        MarkRestrictedEnergy(form, 5.0, LookupRestrictedEnergy(table, 5.0), false);
        QCOMPARE(form.Line4->X1(), 4.606f);
        QVERIFY(form.Line5->isVisible());
        // ln 5 + 4.606, about 6.215, lies past 4.606, so the element's energy pick moved the upper
        // markers while the ratio markers stayed at row 33.
        QVERIFY(form.Line1->X1() > 4.606f);

        // A compound without a ratio to air hides them.
        table.MedAirRatio.reset();
        MarkRestrictedRow(form, table, 33, true);
        QVERIFY(!form.Line4->isVisible());
        QVERIFY(!form.Line5->isVisible());
        QVERIFY(form.Line3->isVisible());
    }

    void energyMarkersFollowTheQuery()
    {
        Form12& form = drawnWindow(Water, true);
        MarkRestrictedEnergy(form, 1.25, LookupRestrictedEnergy(table_, 1.25), true);
        // ln 1.25 is 0.2231436, plus 4.606 gives 4.8291436; the ratio is looked up between rows,
        // so its tolerance is wider.
        QVERIFY(qAbs(form.Line1->X1() - 4.8291436f) < 1e-6f);
        QCOMPARE(form.Line4->X1(), form.Line1->X1());
        QVERIFY(qAbs(form.Line5->Y1() - 1.2222222f) < 1e-5f);
        for (MarkerLine* marker : markersOf(form))
            QVERIFY(marker->isVisible());
    }

    void readoutFollowsThePointer_data()
    {
        QTest::addColumn<bool>("compound");
        QTest::addColumn<int>("surface");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("position");  // -1: nothing chosen
        QTest::addColumn<bool>("acts");     // false: the event changes nothing at all
        const double row33 = 4.606;
        // Rows 33 and 34 are 1 and 1.25 MeV, and ln 1.25 + 4.606 gives the second position.
        const double row34 = std::log(1.25) + 4.606;
        QTest::newRow("compound, upper, row 33") << true << 1 << row33 << 3.0 << 32 << true;
        // The pointer picks the nearest row: 40% of the way still gives position 32 (row 33), 60%
        // gives 33 (row 34); positions are zero-based rows.
        QTest::newRow("compound, upper, 40% toward row 34")
            << true << 1 << row33 + 0.4 * (row34 - row33) << 3.0 << 32 << true;
        QTest::newRow("compound, upper, 60% toward row 34")
            << true << 1 << row33 + 0.6 * (row34 - row33) << 3.0 << 33 << true;
        // Just inside the frame's right edge gives the last position, 80 of the 81 rows.
        QTest::newRow("compound, upper, right end") << true << 1 << 11.49 << 3.0 << 80 << true;
        QTest::newRow("compound, lower, row 33") << true << 2 << row33 << 0.9 << 32 << true;
        // A pointer inside the frame but left of row 1 still picks row 1; past the frame, in the
        // margin, nothing is chosen.
        QTest::newRow("compound, lower, left of row 1") << true << 2 << 0.0005 << 0.69 << 0 << true;
        QTest::newRow("compound, lower, left margin") << true << 2 << -0.5 << 0.9 << -1 << true;
        QTest::newRow("compound, upper, above the frame") << true << 1 << 5.0 << 6.95 << -1 << true;
        QTest::newRow("element, upper, row 33") << false << 1 << row33 << 3.0 << 32 << true;
        QTest::newRow("element, upper, right of the frame") << false << 1 << 11.6 << 3.0 << -1 << true;
        // An element has no ratio chart, so events over the lower surface change nothing, not even
        // the cursor.
        QTest::newRow("element, lower, row 33") << false << 2 << row33 << 0.9 << -1 << false;
        QTest::newRow("element, lower, left margin") << false << 2 << -0.5 << 0.9 << -1 << false;
    }
    void readoutFollowsThePointer()
    {
        QFETCH(bool, compound);
        QFETCH(int, surface);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, position);
        QFETCH(bool, acts);
        Form12& form = drawnWindow(compound ? Water : Testium, compound);
        // Every marker shown first, the ratio markers at Water's row 20.
        MarkRestrictedRow(form, RestrictedFixture(Water, true), 20, true);
        const float ratioX = form.Line4->X1();
        const float ratioY = form.Line5->Y1();
        ChartSurface& chart = surface == 1 ? *form.Picture1 : *form.Picture2;
        // A cursor the handler never sets, so an unchanged cursor shows the event was ignored.
        chart.setCursor(Qt::PointingHandCursor);
        const QImage imageBefore = chart.image();
        QSignalSpy chosen(&form, &Form12::listPositionChosen);

        MovePointer(chart, x, y);

        const bool inside = position >= 0;
        QCOMPARE(chosen.size(), inside ? 1 : 0);
        if (inside)
            QCOMPARE(chosen[0][0].toInt(), position);
        // Ignored events keep the pointing hand; inside the frame the cursor becomes a cross,
        // outside it an arrow.
        const Qt::CursorShape cursor = !acts ? Qt::PointingHandCursor : inside ? Qt::CrossCursor : Qt::ArrowCursor;
        QCOMPARE(chart.cursor().shape(), cursor);
        // Markers are hidden when the pointer leaves the frame and shown when it is inside.
        const bool upperShown = !acts || inside;
        for (MarkerLine* marker : {form.Line1, form.Line2, form.Line3})
            QCOMPARE(marker->isVisible(), upperShown);
        QCOMPARE(form.Line4->isVisible(), !acts || inside);
        QCOMPARE(form.Line5->isVisible(), !acts || inside);
        if (inside) {
            // Table rows count from 1 while positions count from 0, hence position + 1.
            const float rowX = static_cast<float>(std::log(table_.Energy[position + 1]) + 4.606);
            QCOMPARE(form.Line1->X1(), rowX);
            // For an element the ratio markers keep Water's row 20 values, since only a compound
            // moves them.
            QCOMPARE(form.Line4->X1(), compound ? rowX : ratioX);
            if (!compound)
                QCOMPARE(form.Line5->Y1(), ratioY);
        }
        // The readout moves overlays only; the retained image stays as it was.
        QCOMPARE(chart.image(), imageBefore);
    }

    void closedWindowIsRecreatedHiddenByMarkerMoves()
    {
        const auto moveMarkers = [this](Form12& form) { MarkRestrictedRow(form, table_, 20, true); };
        // The shared check gets the drawn window, a marker move to row 20 and a redraw of the last
        // table drawn.
        VerifyRecreatedHiddenThenDrawn<Form12>(drawnWindow(Water, true), moveMarkers,
                                               [this] { DrawRestrictedCharts(table_); });
    }
};

QTEST_MAIN(Form12Test)
#include "Form12Test.moc"
