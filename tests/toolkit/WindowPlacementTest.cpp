// Windows moved into the screen's available area where their design position
// would put them beyond it.

#include "toolkit/WindowPlacement.h"

#include <QtTest>

using namespace esp;

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void framesMoveIntoTheAvailableArea_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("placed");
        // A 1366 x 768 laptop with a 28-pixel panel at the top.
        const QRect laptop(0, 28, 1366, 740);
        QTest::newRow("fits: stays") << QRect(10, 29, 720, 576) << laptop << QPoint(10, 29);
        QTest::newRow("fits a larger screen exactly")
            << QRect(730, 29, 548, 771) << QRect(0, 0, 1366, 800) << QPoint(730, 29);
        QTest::newRow("bottom beyond: up just enough") << QRect(730, 200, 548, 700) << laptop << QPoint(730, 68);
        QTest::newRow("right beyond: left just enough") << QRect(900, 40, 548, 500) << laptop << QPoint(818, 40);
        QTest::newRow("both beyond") << QRect(1000, 300, 548, 600) << laptop << QPoint(818, 168);
        QTest::newRow("above the area: down") << QRect(10, 0, 200, 200) << laptop << QPoint(10, 28);
        QTest::newRow("left of the area: right") << QRect(-50, 100, 200, 200) << laptop << QPoint(0, 100);
        QTest::newRow("taller than the area: title bar kept") << QRect(730, 29, 548, 800) << laptop << QPoint(730, 28);
        QTest::newRow("wider than the area: left edge kept") << QRect(100, 40, 1500, 300) << laptop << QPoint(0, 40);
        QTest::newRow("second screen") << QRect(1900, 500, 400, 400) << QRect(1366, 0, 800, 600) << QPoint(1766, 200);
    }

    void framesMoveIntoTheAvailableArea()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, placed);
        QCOMPARE(FitFrameInto(frame, available), placed);
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
