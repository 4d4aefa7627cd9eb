// The table list paints the rectangles of a repaint one by one: what reaches
// the screen after each change must be what a repaint of the whole list shows.

#include "toolkit/TableList.h"

#include "toolkit/Fonts.h"

#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <functional>

using namespace esp;

class TableListTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void changesReachTheScreenAsAWholeRepaintWould()
    {
        TableList list;
        list.setUniformItemSizes(true);
        list.setSelectionMode(QAbstractItemView::ExtendedSelection);
        list.setFont(DesignFont(MsPGothic, 9.75));
        for (int row = 1; row <= 60; ++row)
            list.addItem(QStringLiteral(" %1.000E-01  %2.345E+00  6.789E-02  %3.456E+01")
                             .arg(row % 10)
                             .arg(row % 7)
                             .arg(row % 9));
        list.resize(320, 240);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const auto onScreen = [&] {
            QCoreApplication::processEvents();
            return list.screen()->grabWindow(list.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        const auto wholeRepaint = [&] { return list.grab().toImage().convertToFormat(QImage::Format_RGB32); };
        const int lineHeight = list.visualItemRect(list.item(0)).height();
        QVERIFY(lineHeight > 0);

        const struct {
            const char* change;
            std::function<void()> apply;
        } changes[] = {
            {"first line picked", [&] { list.setCurrentRow(1); }},
            {"a line far below picked", [&] { list.setCurrentRow(9); }},
            {"the next line picked", [&] { list.setCurrentRow(10); }},
            {"back up far", [&] { list.setCurrentRow(2); }},
            {"lines added to the selection",
             [&] { list.setCurrentRow(6, QItemSelectionModel::Select | QItemSelectionModel::Current); }},
            {"two parts of one line repainted",
             [&] {
                 const QRect line = list.visualItemRect(list.item(4));
                 list.viewport()->update(line.adjusted(0, 0, -line.width() / 2, 0));
                 list.viewport()->update(line.adjusted(line.width() / 2 + 10, 0, 0, 0));
             }},
            {"parts of lines and the space between",
             [&] {
                 list.viewport()->update(QRect(0, lineHeight / 2, 40, lineHeight));
                 list.viewport()->update(QRect(0, 5 * lineHeight + lineHeight / 2, 40, lineHeight));
             }},
            {"scrolled to a line out of view", [&] { list.setCurrentRow(40); }},
            {"cleared", [&] { list.clearSelection(); }},
        };
        for (const auto& change : changes) {
            change.apply();
            QVERIFY2(onScreen() == wholeRepaint(), change.change);
        }
    }
};

QTEST_MAIN(TableListTest)
#include "TableListTest.moc"
