// The chart surface: mapping of chart units to the image, text anchors,
// clipping, overlays above the retained image, and pointer positions.

#include "charts/ChartSurface.h"

#include "charts/MarkerLine.h"
#include "support/ChartTestSupport.h"
#include "toolkit/Fonts.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using namespace esp;

namespace {

// 100 x 100 interior pixels over chart units 0..10 both ways, y upward.
std::unique_ptr<ChartSurface> squareSurface()
{
    // The 104-pixel square less the border on each side leaves the 100 by 100 interior, so one
    // chart unit is 10 pixels; the window's top is 10 and its bottom 0, which puts y = 10 at pixel
    // row 0.
    return std::make_unique<ChartSurface>(nullptr, QRect(0, 0, 104, 104), ChartWindow{0, 10, 10, 0},
                                          DesignFont(TimesNewRoman, 12));
}

QImage interiorOf(QWidget& widget)
{
    // grab() paints the widget as shown, with markers and panels over the retained image, and the
    // copy cuts out the interior; the fixed 100 by 100 size fits only the square surface above.
    return widget.grab().toImage().copy(ChartSurface::BorderPixels, ChartSurface::BorderPixels, 100, 100);
}

}  // namespace

class ChartSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so every surface below is built after the substitutions are
    // installed.
    void initTestCase() { InstallFontSubstitutions(); }

    void chartUnitsMapOntoTheInteriorWithYUpward()
    {
        auto surface = squareSurface();
        QCOMPARE(surface->image().size(), QSize(100, 100));
        QCOMPARE(surface->pixelOf(0, 10), QPointF(0, 0));
        QCOMPARE(surface->pixelOf(10, 0), QPointF(100, 100));
        // x 2.5 times 10 gives column 25; y counts down from the top, (10 - 7.5) times 10 gives
        // row 25.
        QCOMPARE(surface->pixelOf(2.5f, 7.5f), QPointF(25, 25));

        surface->setDrawWidth(1);
        surface->drawLine(0, 7.5f, 10, 7.5f, ChartColour::Red);
        const QImage& image = surface->image();
        // A one-pixel line at row 25 crosses the 3 by 3 square of radius 1 around (50, 25) in
        // exactly 3 pixels; none reach row 75.
        QCOMPARE(CountNear(image, {50, 25}, ChartColour::Red, 1), 3);  // one row, upper quarter
        QCOMPARE(CountNear(image, {50, 75}, ChartColour::Red, 1), 0);
    }

    void pointsAndLinesFollowTheCurrentPosition()
    {
        auto surface = squareSurface();
        surface->setDrawWidth(2);
        // The point sets the current position and, with no colour given, is drawn white; (2, 2)
        // lands at column 20, row (10 - 2) times 10 = 80.
        surface->drawPoint(2, 2);
        QCOMPARE(surface->currentX(), 2.0f);
        QVERIFY(CountNear(surface->image(), {20, 80}, ChartColour::White, 1) > 0);
        surface->drawLineTo(8, 2, ChartColour::Yellow);
        QCOMPARE(surface->currentX(), 8.0f);
        // drawLineTo starts from the point's position, so the segment runs along row 80 and, at
        // width 2, covers at least two pixels near its middle.
        QVERIFY(CountNear(surface->image(), {50, 80}, ChartColour::Yellow, 1) >= 2);  // two pixels wide
    }

    void drawingIsClippedOnlyByTheSurfaceEdge()
    {
        auto surface = squareSurface();
        surface->setDrawWidth(1);
        // Both ends lie far outside the window (-50 and 60), yet the line reaches the first and
        // last pixel columns of row 50: nothing but the image edge cuts it off.
        surface->drawLine(-50, 5, 60, 5, ChartColour::Yellow);
        const QImage& image = surface->image();
        QCOMPARE(image.pixelColor(0, 50), ChartColour::Yellow);
        QCOMPARE(image.pixelColor(99, 50), ChartColour::Yellow);
    }

    void textHangsBelowItsAnchorAndContinuesOrEndsItsLine()
    {
        auto surface = squareSurface();
        // The anchor (2, 8) is pixel (20, 20); the text's top stands there, and Continue leaves
        // the position at the text's end on the same top line.
        surface->drawTextAt(2, 8, QStringLiteral("MM"), ChartSurface::TextEnd::Continue);
        const float afterFirst = surface->currentX();
        QVERIFY(afterFirst > 2.5f);
        QCOMPARE(surface->currentY(), 8.0f);  // same top line
        surface->drawText(QStringLiteral("MM"), ChartSurface::TextEnd::EndLine);
        // EndLine returns x to the window's left edge and moves y down by more than one unit, a
        // line of text.
        QCOMPARE(surface->currentX(), 0.0f);  // the start of the next line
        QVERIFY(surface->currentY() < 8.0f - 1.0f);

        const QImage& image = surface->image();
        // Pixels above row 20 or left of column 20 would be text drawn above or before its anchor;
        // both texts start at column 20 and hang down from row 20.
        int whiteAbove = 0, whiteBelow = 0, whiteLeft = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                if (image.pixelColor(x, y) != ChartColour::White)
                    continue;
                if (y < 20)
                    ++whiteAbove;
                else if (x < 20)
                    ++whiteLeft;
                else
                    ++whiteBelow;
            }
        QCOMPARE(whiteAbove, 0);
        QCOMPARE(whiteLeft, 0);
        QVERIFY(whiteBelow > 20);
        // The second text began where the first ended.
        const int secondStart = qRound(afterFirst * 10);
        QVERIFY(CountNear(image, {secondStart + 4, 30}, ChartColour::White, 4) > 0);
    }

    // A chart is drawn through one painter; the primitives must leave the same
    // pixels as when each opens its own, whatever the one before it set.
    void primitivesDrawTheSameInOneDrawingAsAlone()
    {
        // Each primitive follows one that set a different width, colour, font size or text end, so
        // any state leaking through a shared painter shows as differing pixels.
        const auto drawAll = [](ChartSurface& surface) {
            surface.setDrawWidth(1);
            surface.drawLine(0, 1, 10, 1, ChartColour::Grey);
            surface.drawRect(1, 9, 9, 6, ChartColour::White);
            surface.drawLine(2, 2, 8, 8, ChartColour::Red);
            surface.fillRect(3, 8, 7, 7, ChartColour::Navy);
            surface.setDrawWidth(2);
            surface.drawPoint(1, 2);
            surface.drawLineTo(4, 5, ChartColour::Yellow);
            surface.drawLineTo(9, 3, ChartColour::Yellow);
            surface.setFontSize(16);
            surface.drawTextAt(1, 5, QStringLiteral("10"), ChartSurface::TextEnd::Continue);
            surface.setFontSize(8);
            surface.drawText(QStringLiteral("-3"), ChartSurface::TextEnd::EndLine);
            surface.drawRect(0.5f, 4.5f, 9.5f, 0.5f, ChartColour::White);
            surface.drawLine(5, 0, 5, 10, ChartColour::Cyan);
        };
        auto alone = squareSurface();
        drawAll(*alone);
        auto together = squareSurface();
        {
            // The Drawing lives only to the closing brace, so the comparison below runs after it
            // has ended.
            const ChartSurface::Drawing drawing(*together);
            drawAll(*together);
        }
        QCOMPARE(together->image(), alone->image());
        // The texts move the position, so the position must match as well as the pixels.
        QCOMPARE(together->currentY(), alone->currentY());
    }

    // A layer drawn once and copied back must leave the surface as drawing it
    // again would: the same pixels, strokes (what an export paints again),
    // position and width, and what is drawn over it the same too.
    void aLayerCopiedBackIsTheLayerDrawnAgain()
    {
        // Counts how often either layer's drawing actually runs, telling a drawing apart from a
        // copy brought back.
        int drawn = 0;
        // Each call returns a closure bound to the surface given, so the same layer code draws on
        // each surface separately.
        const auto grid = [&](ChartSurface& surface) {
            return [&] {
                ++drawn;
                surface.setDrawWidth(1);
                for (float v = 0.5f; v < 10; v += 1.5f)
                    surface.drawLine(v, 0, v, 10, ChartColour::Grey);
                surface.setFontSize(16);
                surface.drawTextAt(1, 9, QStringLiteral("10"), ChartSurface::TextEnd::Continue);
            };
        };
        const auto cross = [&](ChartSurface& surface) {
            return [&] {
                ++drawn;
                surface.setDrawWidth(2);
                surface.drawLine(0, 0, 10, 10, ChartColour::Red);
            };
        };
        // Starts from the position the layer's text left, so a copied-back layer must restore that
        // position too.
        const auto curve = [](ChartSurface& surface, float height) {
            surface.drawText(QStringLiteral("-3"), ChartSurface::TextEnd::EndLine);
            surface.drawLineTo(9, height, ChartColour::Yellow);
        };
        // paintChart replays the recorded strokes onto a separate navy picture, checking what an
        // export would paint, not just the retained image.
        const auto exported = [](const ChartSurface& surface) {
            QImage picture(surface.image().size(), QImage::Format_RGB32);
            picture.fill(ChartColour::Navy);
            QPainter painter(&picture);
            surface.paintChart(painter);
            return picture;
        };
        const auto same = [&](const ChartSurface& copied, const ChartSurface& drawnAgain) {
            return copied.image() == drawnAgain.image() && exported(copied) == exported(drawnAgain)
                   && copied.currentX() == drawnAgain.currentX() && copied.currentY() == drawnAgain.currentY();
        };

        auto surface = squareSurface();
        surface->clearToLayer("grid", grid(*surface));
        curve(*surface, 2);
        surface->clearToLayer("grid", grid(*surface));
        // The second request for the same key copies the layer back over the curve without calling
        // the drawing again.
        QCOMPARE(drawn, 1);
        curve(*surface, 7);
        // The reference: the layer drawn once, then the curve at height 7 on top.
        auto fresh = squareSurface();
        fresh->clearToLayer("grid", grid(*fresh));
        curve(*fresh, 7);
        QVERIFY(same(*surface, *fresh));

        // Another key draws its own layer, and the first is drawn anew after it.
        surface->clearToLayer("cross", cross(*surface));
        auto freshCross = squareSurface();
        freshCross->clearToLayer("cross", cross(*freshCross));
        QVERIFY(same(*surface, *freshCross));
        surface->clearToLayer("grid", grid(*surface));
        curve(*surface, 7);
        QVERIFY(same(*surface, *fresh));
        // Five runs: the grid on each of the two surfaces, the cross on each of its two, and the
        // grid drawn again after the cross replaced it under another key.
        QCOMPARE(drawn, 5);
    }

    void clearingEmptiesTheImageButKeepsTheOverlays()
    {
        auto surface = squareSurface();
        // The marker is shown before the drawing and the clear, so the clear has an overlay it
        // could remove.
        MarkerLine* marker = surface->addMarker(ChartColour::Cyan, 5, 0, 5, 10);
        marker->show();
        surface->drawLine(0, 5, 10, 5, ChartColour::Yellow);
        surface->clear();
        QImage navy(100, 100, QImage::Format_RGB32);
        navy.fill(ChartColour::Navy);
        // After the clear every interior pixel is navy, the line gone; the marker keeps its
        // visibility and its end at x = 5.
        QCOMPARE(surface->image(), navy);
        QVERIFY(marker->isVisible());
        QCOMPARE(marker->X1(), 5.0f);
    }

    void markersArePaintedAboveTheImageWithoutTouchingIt()
    {
        auto surface = squareSurface();
        surface->setDrawWidth(1);
        surface->drawLine(0, 5, 10, 5, ChartColour::Yellow);
        const QImage drawn = surface->image();
        MarkerLine* marker = surface->addMarker(ChartColour::Cyan, 3, 0, 3, 10);
        // A newly added marker is hidden, so the grab equals the drawn image; that image is
        // converted to RGB32 before the two are compared.
        QCOMPARE(interiorOf(*surface), drawn.convertToFormat(QImage::Format_RGB32));  // hidden at first

        marker->show();
        marker->moveToX(7.5f);
        QCOMPARE(marker->X1(), 7.5f);
        QCOMPARE(marker->X2(), 7.5f);
        // moveToX sets both ends' x and leaves the y extent 0 to 10.
        QCOMPARE(marker->Y2(), 10.0f);  // the other axis keeps its extent
        // The retained image stays untouched; the marker is only painted over it.
        QCOMPARE(surface->image(), drawn);
        const QImage shown = interiorOf(*surface);
        // Column 75 is x 7.5 times 10; row 20 lies clear of the yellow line at row 50, and column
        // 30, where the marker started, shows navy again.
        QCOMPARE(shown.pixelColor(75, 20), ChartColour::Cyan);
        QCOMPARE(shown.pixelColor(30, 20), ChartColour::Navy);

        surface->hideMarkers();
        QVERIFY(!marker->isVisible());
        QCOMPARE(interiorOf(*surface).pixelColor(75, 20), ChartColour::Navy);
    }

    // A moved, shown or hidden marker repaints only the strips it leaves and
    // enters; what reaches the screen must be what a repaint of the whole
    // surface shows.
    void markerChangesRepaintTheScreenAsAWholeRepaintWould()
    {
        auto surface = squareSurface();
        surface->setDrawWidth(1);
        // Lines both ways every 1.5 units, plus text, put drawing under every strip a marker
        // leaves, so a missed repaint shows as a stale pixel.
        for (float v = 0.5f; v < 10; v += 1.5f) {
            surface->drawLine(v, 0, v, 10, ChartColour::Grey);
            surface->drawLine(0, v, 10, v, ChartColour::Grey);
        }
        surface->drawTextAt(1, 9, QStringLiteral("MM"), ChartSurface::TextEnd::EndLine);
        MarkerLine* vertical = surface->addMarker(ChartColour::Cyan, 3, 0, 3, 10);
        MarkerLine* horizontal = surface->addMarker(ChartColour::Yellow, 0, 4, 10, 4);
        surface->show();
        // The screen grab is meaningful only once the window is really exposed.
        QVERIFY(QTest::qWaitForWindowExposed(surface.get()));
        const auto onScreen = [&] {
            // Pending events are processed first so the queued partial repaints have reached the
            // screen before it is grabbed.
            QCoreApplication::processEvents();
            return surface->screen()->grabWindow(surface->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        // grab() repaints the whole widget afresh, the reference each partial repaint must match.
        const auto wholeRepaint = [&] { return surface->grab().toImage().convertToFormat(QImage::Format_RGB32); };

        const struct {
            const char* change;
            // The changes apply one after another, each from the state the previous one left,
            // including the left edge and a line far outside the window.
            std::function<void()> apply;
        } changes[] = {
            {"both shown", [&] { vertical->show(), horizontal->show(); }},
            {"vertical moved", [&] { vertical->moveToX(7.25f); }},
            {"horizontal moved", [&] { horizontal->moveToY(8.1f); }},
            {"vertical to the left edge", [&] { vertical->moveToX(0); }},
            {"horizontal far outside", [&] { horizontal->moveToY(-50); }},
            {"horizontal back near the bottom", [&] { horizontal->moveToY(0.05f); }},
            {"vertical hidden", [&] { vertical->hide(); }},
            {"all hidden", [&] { surface->hideMarkers(); }},
        };
        for (const auto& change : changes) {
            change.apply();
            QVERIFY2(onScreen() == wholeRepaint(), change.change);
        }
    }

    void theBorderIsTwoSunkenPixels()
    {
        auto surface = squareSurface();
        const QImage shown = surface->grab().toImage();
        // Dark outer and black inner edge at the top left, light at the bottom right.
        QCOMPARE(shown.pixelColor(0, 50), QColor(128, 128, 128));
        QCOMPARE(shown.pixelColor(1, 50), QColor(0, 0, 0));
        QCOMPARE(shown.pixelColor(103, 50), QColor(255, 255, 255));
        QCOMPARE(shown.pixelColor(2, 50), ChartColour::Navy);
    }

    void textPanelsSitAtInteriorPixelsAboveTheImage()
    {
        auto surface = squareSurface();
        QLabel* panel =
            surface->addTextPanel(QRect(10, 40, 40, 30), {QStringLiteral("MM")}, DesignFont(TimesNewRoman, 12), true);
        // The panel's rectangle is given in interior pixels and placed 2 pixels further right and
        // down in the widget, past the border.
        QCOMPARE(panel->geometry(), QRect(12, 42, 40, 30));
        // Light pixels stand for the panel's text against the navy background.
        const auto light = [](const QColor& pixel) { return pixel.lightness() > 160; };
        const auto countIn = [&](const QImage& image, const QRect& area) {
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    count += light(image.pixelColor(x, y)) ? 1 : 0;
            return count;
        };
        QVERIFY(countIn(interiorOf(*surface), QRect(10, 40, 40, 30)) > 0);
        QCOMPARE(countIn(interiorOf(*surface), QRect(60, 40, 40, 30)), 0);
        // The text shows on screen inside the panel's area but never in the retained image: the
        // panel is a child widget above it.
        QCOMPARE(countIn(surface->image(), QRect(10, 40, 40, 30)), 0);
    }

    void pointerMovesArriveInChartUnits()
    {
        auto surface = squareSurface();
        QSignalSpy moved(surface.get(), &ChartSurface::pointerMoved);
        // The pointer is placed at chart units (2.5, 7.25), and one signal carries those units
        // back rather than pixels.
        MovePointer(*surface, 2.5, 7.25);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved[0][0].toFloat(), 2.5f);
        QCOMPARE(moved[0][1].toFloat(), 7.25f);
    }
};

QTEST_MAIN(ChartSurfaceTest)
#include "ChartSurfaceTest.moc"
