// The unrestricted chart window: geometry, caption, the two charts drawn from
// a fixture table, the marker helpers, the cursor readout and the lifecycle.
// The fixture Testium follows power laws: collision 10 E^-0.5, radiative
// 0.01 (1 + E), csda range 0.5 E^1.5, with rows 17, 33, 49, 65, 81 and 97 at
// 0.01, 0.1, 1, 10, 100 and 1000 MeV.

#include "charts/Form2.h"

#include "charts/ChartMarkers.h"
#include "charts/ChartSurface.h"
#include "charts/MarkerLine.h"
#include "charts/UnrestrictedCharts.h"
#include "core/EnergyLookup.h"
#include "support/ChartTestSupport.h"
#include "toolkit/Fonts.h"
#include "toolkit/WindowRegistry.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace esp;

namespace {

const double Ln10 = std::log(10.0);

// Unrestricted curve coordinates: 0.001 at 0 for energy and stopping power,
// 0.0001 at 0 for the csda range.
double energyX(double e) { return std::log(e) + 3 * Ln10; }
double stpY(double s) { return std::log(s) + 3 * Ln10; }
double rangeY(double r) { return std::log(r) + 4 * Ln10; }

QList<MarkerLine*> markersOf(const Form2& form)
{
    return {form.Line1, form.Line2, form.Line3, form.Line4, form.Line5, form.Line6};
}

// Where a frame edge crosses a curve, the frame (drawn later) is on top: every
// pixel row of a horizontal edge, or column of a vertical one, that is white on
// a free stretch of the edge is white at the crossing too.
void verifyFrameOnTop(const ChartSurface& surface, bool verticalEdge, double edge, double free, double crossing)
{
    const QImage& image = surface.image();
    const QPoint freePixel = verticalEdge ? ImagePixel(surface, edge, free) : ImagePixel(surface, free, edge);
    const QPoint crossPixel = verticalEdge ? ImagePixel(surface, edge, crossing) : ImagePixel(surface, crossing, edge);
    int edgeLines = 0;
    for (int d = -3; d <= 3; ++d) {
        const QPoint step = verticalEdge ? QPoint(d, 0) : QPoint(0, d);
        if (image.pixelColor(freePixel + step) != ChartColour::White)
            continue;
        ++edgeLines;
        for (int along = -1; along <= 1; ++along)
            QCOMPARE(image.pixelColor(crossPixel + step + (verticalEdge ? QPoint(0, along) : QPoint(along, 0))),
                     ChartColour::White);
    }
    QVERIFY(edgeLines >= 2);  // the frame is two pixels wide
}

}  // namespace

class Form2Test : public QObject {
    Q_OBJECT

    std::unique_ptr<FixtureFolder> folder_;
    UnrestrictedTable table_;  // Testium, for each test anew

    Form2& drawnWindow()
    {
        DrawUnrestrictedCharts(table_);
        return *ExistingWindow<Form2>();
    }

private slots:
    void initTestCase()
    {
        InstallFontSubstitutions();
        folder_ = std::make_unique<FixtureFolder>();
    }
    void cleanupTestCase() { folder_.reset(); }
    void init() { table_ = UnrestrictedFixture("STP", "Testium.stp"); }
    void cleanup() { DestroyAllWindows(); }

    void windowAndSurfacesHaveTheirDesignGeometry()
    {
        if (QGuiApplication::primaryScreen()->logicalDotsPerInchX() != 96)
            QSKIP("design pixels hold at 96 dots per inch");
        Form2& form = Window<Form2>();
        QCOMPARE(form.size(), QSize(544, 743));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.Picture1->geometry(), QRect(8, 8, 529, 489));
        QCOMPARE(form.Picture1->image().size(), QSize(525, 485));
        QCOMPARE(form.Picture2->geometry(), QRect(8, 504, 529, 233));
        QCOMPARE(form.Picture2->image().size(), QSize(525, 229));
    }

    void redrawTitlesAndShowsTheWindowWithMarkersHidden()
    {
        Form2& form = Window<Form2>();
        MarkUnrestrictedRow(form, table_, 30);
        DrawUnrestrictedCharts(table_);
        QCOMPARE(&form, ExistingWindow<Form2>());
        QVERIFY(form.isVisible());
        QCOMPARE(form.windowTitle(), QStringLiteral("   TESTIUM     Density = 1.000[g/cm3]     (S/\u03c1)"));
        for (MarkerLine* marker : markersOf(form))
            QVERIFY(!marker->isVisible());
    }

    void chartPixels_data()
    {
        QTest::addColumn<int>("surface");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("present");
        const double collision300 = 10 / std::sqrt(300.0);
        QTest::newRow("collision at 300 MeV") << 1 << energyX(300) << stpY(collision300) << ChartColour::Yellow << true;
        QTest::newRow("total at 300 MeV")
            << 1 << energyX(300) << stpY(collision300 + 3.01) << ChartColour::White << true;
        QTest::newRow("radiative at 1 MeV") << 1 << energyX(1) << stpY(0.02) << ChartColour::Red << true;
        // The total covers the collision curve where the two coincide.
        QTest::newRow("no collision under the total")
            << 1 << energyX(0.01) << stpY(100) << ChartColour::Yellow << false;
        QTest::newRow("grid beside the legend") << 1 << 12.5 << 5 * Ln10 + std::log(3.0) << ChartColour::Grey << true;
        QTest::newRow("grid erased in the legend")
            << 1 << 10.45 << 5 * Ln10 + std::log(3.0) << ChartColour::Grey << false;
        QTest::newRow("legend sample line") << 1 << 5.0 << 11.9 << ChartColour::Yellow << true;
        QTest::newRow("frame, right edge") << 1 << 13.8 << 4.0 << ChartColour::White << true;
        QTest::newRow("frame, bottom edge") << 1 << 5.0 << 0.0 << ChartColour::White << true;
        QTest::newRow("range at 1 MeV") << 2 << energyX(1) << rangeY(0.5) << ChartColour::Yellow << true;
        QTest::newRow("range at 10 MeV") << 2 << energyX(10) << rangeY(0.5 * std::pow(10.0, 1.5)) << ChartColour::Yellow
                                         << true;
        QTest::newRow("range grid") << 2 << 5.0 << 4 * Ln10 << ChartColour::Grey << true;
        QTest::newRow("frame, top edge") << 2 << 5.0 << 13.8 << ChartColour::White << true;
    }
    void chartPixels()
    {
        QFETCH(int, surface);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QColor, colour);
        QFETCH(bool, present);
        Form2& form = drawnWindow();
        const ChartSurface& chart = surface == 1 ? *form.Picture1 : *form.Picture2;
        const int radius = present ? 1 : 2;
        QCOMPARE(CountNear(chart, x, y, colour, radius) > 0, present);
    }

    void rangeCurveStartsAtRow17()
    {
        Form2& form = drawnWindow();
        QCOMPARE(CountInRect(*form.Picture2, 0.1, 13.8, energyX(0.01) - 0.1, 0.1, ChartColour::Yellow), 0);
        QVERIFY(CountNear(*form.Picture2, energyX(0.0125), rangeY(0.5 * std::pow(0.0125, 1.5)), ChartColour::Yellow, 1)
                > 0);
    }

    void framesAreDrawnOverTheCurves()
    {
        Form2& form = drawnWindow();
        // The total leaves the stopping-power frame at 1000 MeV, near 10.3 MeV cm2/g;
        // the range crosses the top of its frame near 33.85 MeV.
        verifyFrameOnTop(*form.Picture1, true, 13.8, 4.0, stpY(10.33));
        verifyFrameOnTop(*form.Picture2, false, 13.8, 5.0, energyX(33.85));
    }

    void textsStandAtTheirAnchors_data()
    {
        QTest::addColumn<int>("surface");
        QTest::addColumn<QRectF>("area");  // x0, y0 (top left), x1, y1 in chart units
        QTest::newRow("energy label 10^-3") << 1 << QRectF(QPointF(-0.4, -0.1), QPointF(0.3, -0.7));
        QTest::newRow("energy label 10^3") << 1 << QRectF(QPointF(13.4, -0.1), QPointF(14.2, -0.7));
        QTest::newRow("energy axis title") << 1 << QRectF(QPointF(5, -0.8), QPointF(12, -1.4));
        QTest::newRow("stopping-power label 10^2") << 1 << QRectF(QPointF(-1.2, 11.8), QPointF(-0.3, 11.2));
        QTest::newRow("unit MeV") << 1 << QRectF(QPointF(-1.5, 11.0), QPointF(-0.3, 10.6));
        QTest::newRow("range label 10^-4") << 2 << QRectF(QPointF(-1.2, 0.8), QPointF(-0.3, -0.1));
        QTest::newRow("range unit csda") << 2 << QRectF(QPointF(-1.5, 12.6), QPointF(-0.3, 11.4));
        // The data set, boxed in the corner no range reaches.
        QTest::newRow("data set note") << 2 << QRectF(QPointF(9.0, 1.6), QPointF(13.5, 0.4));
    }
    void textsStandAtTheirAnchors()
    {
        QFETCH(int, surface);
        QFETCH(QRectF, area);
        Form2& form = drawnWindow();
        const ChartSurface& chart = surface == 1 ? *form.Picture1 : *form.Picture2;
        QVERIFY(CountTextInRect(chart, area.left(), area.top(), area.right(), area.bottom()) > 10);
    }

    void curvesStopAtTheFrameAndBreakAtValuesWithoutLogarithm()
    {
        // Flat columns: collision above the frame, radiative through the
        // legend box, total with a zero at row 50. Nothing is drawn over the
        // frame or the labels beyond it.
        for (int r = 1; r <= TableRows; ++r) {
            table_.Energy[r] = 0.001 * std::pow(10.0, (r - 1) / 16.0);
            table_.CollisionStp[r] = 1300;
            table_.RadiativeStp[r] = std::exp(12.4 - 3 * Ln10);
            table_.TotalStp[r] = std::exp(3.7 - 3 * Ln10);
        }
        table_.TotalStp[50] = 0;
        Form2& form = drawnWindow();
        const ChartSurface& chart = *form.Picture1;
        // The collision curve lies above the frame at 13.8 all along: none of
        // it shows, above the frame or below it (the legend's sample aside).
        QCOMPARE(CountInRect(chart, -1.5, 14.3, 14.3, 13.9, ChartColour::Yellow), 0);
        QCOMPARE(CountInRect(chart, 0.1, 13.7, 3.4, 0.1, ChartColour::Yellow), 0);
        QCOMPARE(CountInRect(chart, 12.1, 13.7, 13.7, 0.1, ChartColour::Yellow), 0);
        QVERIFY(CountNear(chart, 13.0, 12.4, ChartColour::Red, 1) > 0);
        QCOMPARE(CountNear(chart, 10.45, 12.4, ChartColour::Red, 2), 0);  // erased by the legend box
        QCOMPARE(CountNear(chart, energyX(std::pow(10.0, 49 / 16.0) * 0.001), 3.7, ChartColour::White, 2), 0);
        QVERIFY(CountNear(chart, 8.0, 3.7, ChartColour::White, 1) > 0);  // the chain goes on after the gap
    }

    void pendingEventsRunBetweenTheTwoCharts()
    {
        bool ran = false;
        bool upperDrawn = false;
        bool lowerEmpty = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            if (Form2* form = ExistingWindow<Form2>()) {
                upperDrawn = !IsEmptyChart(form->Picture1->image());
                lowerEmpty = IsEmptyChart(form->Picture2->image());
            }
        });
        Form2& form = drawnWindow();
        QVERIFY(ran);
        QVERIFY(upperDrawn);
        QVERIFY(lowerEmpty);
        QVERIFY(!IsEmptyChart(form.Picture2->image()));
    }

    void markersNeverRedrawTheChart()
    {
        Form2& form = drawnWindow();
        const QImage upper = form.Picture1->image();
        const QImage lower = form.Picture2->image();
        MarkUnrestrictedRow(form, table_, 49);
        QCoreApplication::processEvents();
        form.Picture1->repaint();
        QCOMPARE(form.Picture1->image(), upper);
        QCOMPARE(form.Picture2->image(), lower);
        // The marker is on screen, though not in the image.
        const QImage shown = form.Picture1->grab().toImage();
        const QPoint onScreen =
            ImagePixel(*form.Picture1, 6.909, 2.0) + QPoint(ChartSurface::BorderPixels, ChartSurface::BorderPixels);
        QVERIFY(CountNear(shown, onScreen, ChartColour::Cyan, 1) > 0);
        QCOMPARE(CountNear(*form.Picture1, 6.909, 2.0, ChartColour::Cyan, 1), 0);
    }

    void rowMarkersStandAtTheRowsValues()
    {
        Form2& form = Window<Form2>();
        const UnrestrictedTable& table = table_;
        MarkUnrestrictedRow(form, table, 49);  // 1 MeV: 10, 0.02, 10.02, range 0.5
        QCOMPARE(form.Line1->X1(), 6.909f);
        QCOMPARE(form.Line1->X2(), 6.909f);
        QCOMPARE(form.Line5->X1(), 6.909f);
        QVERIFY(qAbs(form.Line2->Y1() - 9.2115851f) < 1e-6f);
        QVERIFY(qAbs(form.Line3->Y1() - 2.9969770f) < 1e-6f);
        QVERIFY(qAbs(form.Line4->Y2() - 9.2135831f) < 1e-6f);
        QVERIFY(qAbs(form.Line6->Y1() - 8.5188528f) < 1e-6f);
        QCOMPARE(form.Line2->X2(), 13.71f);  // extents stay
        for (MarkerLine* marker : markersOf(form))
            QVERIFY(marker->isVisible());

        MarkUnrestrictedRow(form, table, 10);  // no range in the short rows
        QVERIFY(!form.Line6->isVisible());
        QVERIFY(qAbs(form.Line6->Y1() - 8.5188528f) < 1e-6f);
        QVERIFY(form.Line5->isVisible());
    }

    void energyMarkersHideWhatHasNoData()
    {
        Form2& form = Window<Form2>();
        const UnrestrictedTable& table = table_;
        MarkUnrestrictedEnergy(form, 1.0, LookupEnergy(table, 1.0));
        QCOMPARE(form.Line1->X1(), 6.909f);
        QVERIFY(qAbs(form.Line6->Y1() - 8.5188528f) < 1e-5f);
        QVERIFY(form.Line6->isVisible());

        MarkUnrestrictedEnergy(form, 0.005, LookupEnergy(table, 0.005));
        QVERIFY(qAbs(form.Line1->X1() - 1.6106826f) < 1e-6f);  // ln 0.005 + 6.909
        QVERIFY(!form.Line6->isVisible());
        QVERIFY(form.Line2->isVisible());

        EnergyLookupResult partial = LookupEnergy(table, 2.0);
        partial.RadiativeStp.reset();
        MarkUnrestrictedEnergy(form, 2.0, partial);
        QVERIFY(!form.Line3->isVisible());
        QVERIFY(form.Line2->isVisible() && form.Line4->isVisible() && form.Line6->isVisible());
    }

    void readoutFollowsThePointer_data()
    {
        QTest::addColumn<int>("surface");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("position");  // -1: outside, nothing chosen
        QTest::addColumn<bool>("rangeShown");
        const double row49 = std::log(1.0) + 6.909;
        const double row50 = std::log(1.25) + 6.909;
        QTest::newRow("on row 49") << 1 << row49 << 5.0 << 48 << true;
        QTest::newRow("40% toward row 50") << 1 << row49 + 0.4 * (row50 - row49) << 5.0 << 48 << true;
        QTest::newRow("60% toward row 50") << 1 << row49 + 0.6 * (row50 - row49) << 5.0 << 49 << true;
        QTest::newRow("left of row 1") << 1 << 0.0006 << 5.0 << 0 << false;
        QTest::newRow("right of row 96") << 1 << 13.79 << 13.79 << 96 << true;
        QTest::newRow("short row 10, lower chart") << 2 << std::log(0.0045) + 6.909 << 1.0 << 9 << false;
        QTest::newRow("row 20, lower chart") << 2 << std::log(0.0175) + 6.909 << 1.0 << 19 << true;
        QTest::newRow("on the frame's left edge") << 1 << 0.0 << 5.0 << -1 << false;
        QTest::newRow("right of the frame") << 1 << 13.85 << 5.0 << -1 << false;
        QTest::newRow("above the frame, lower chart") << 2 << 5.0 << 13.85 << -1 << false;
        QTest::newRow("below the frame") << 1 << 5.0 << -0.3 << -1 << false;
        QTest::newRow("left margin, lower chart") << 2 << -0.5 << 5.0 << -1 << false;
    }
    void readoutFollowsThePointer()
    {
        QFETCH(int, surface);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, position);
        QFETCH(bool, rangeShown);
        Form2& form = drawnWindow();
        ChartSurface& chart = surface == 1 ? *form.Picture1 : *form.Picture2;
        MarkUnrestrictedRow(form, table_, 30);  // every marker shown
        const float rangeBefore = form.Line6->Y1();
        const QImage imageBefore = chart.image();
        QSignalSpy chosen(&form, &Form2::listPositionChosen);

        MovePointer(chart, x, y);

        const bool inside = position >= 0;
        QCOMPARE(chosen.size(), inside ? 1 : 0);
        if (inside)
            QCOMPARE(chosen[0][0].toInt(), position);
        QCOMPARE(chart.cursor().shape(), inside ? Qt::CrossCursor : Qt::ArrowCursor);
        for (MarkerLine* marker : {form.Line1, form.Line2, form.Line3, form.Line4, form.Line5})
            QCOMPARE(marker->isVisible(), inside);
        QCOMPARE(form.Line6->isVisible(), rangeShown);
        if (inside && !rangeShown)
            QCOMPARE(form.Line6->Y1(), rangeBefore);
        if (inside) {
            const int row = position + 1;
            QCOMPARE(form.Line1->X1(), static_cast<float>(std::log(table_.Energy[row]) + 6.909));
            QCOMPARE(form.Line5->X1(), form.Line1->X1());
        }
        QCOMPARE(chart.image(), imageBefore);
    }

    void closedWindowIsRecreatedHiddenByMarkerMoves()
    {
        const auto moveMarkers = [this](Form2& form) { MarkUnrestrictedRow(form, table_, 20); };
        VerifyRecreatedHiddenThenDrawn<Form2>(drawnWindow(), moveMarkers, [this] { DrawUnrestrictedCharts(table_); });
    }
};

QTEST_MAIN(Form2Test)
#include "Form2Test.moc"
