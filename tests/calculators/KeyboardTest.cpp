// The calculators and the windows they open, used from the keyboard alone:
// picking a file by its name's first letters, Return to list it, Tab through
// the controls in reading order, and Escape to leave each window.

#include "app/Form4.h"
#include "app/Form6.h"
#include "calculators/Form1.h"
#include "calculators/Form7.h"
#include "charts/Form2.h"
#include "support/CalculatorTestSupport.h"
#include "tables/Form5.h"
#include "toolkit/FileList.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace esp;

namespace {

// Activates the window as a click on it would, so that keys reach its focus.
void Activate(QWidget& window)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// The object names of the controls Tab visits from `start`, `steps` of them.
QStringList TabWalk(QWidget* start, int steps)
{
    start->setFocus(Qt::TabFocusReason);
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int step = 1; step < steps; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    return visited;
}

}  // namespace

class KeyboardTest : public QObject, public MenuTestSupport {
    Q_OBJECT

private slots:
    void init() { setUpWindowTest(); }
    void cleanup() { tearDownWindowTest(); }

    void typingANameAndReturnListItsTable()
    {
        Form1& form = OpenFromMenu<Form1>();
        Activate(form);
        QCOMPARE(QApplication::focusWidget(), form.File1);

        // "T" finds Testium first; the focus must stay for "i" to go on to Tiny.
        QTest::keyClicks(form.File1, QStringLiteral("Ti"));
        QCOMPARE(form.File1->currentItem()->text(), QStringLiteral("Tiny.stp"));
        QCOMPARE(QApplication::focusWidget(), form.File1);
        QVERIFY(!form.Text2->text().isEmpty());  // the pick shows its density

        QTest::keyClick(form.File1, Qt::Key_Up);
        QCOMPARE(form.File1->currentItem()->text(), QStringLiteral("TextInNumber.stp"));
        QTest::keyClick(form.File1, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), form.File1);

        QTest::keyClick(form.File1, Qt::Key_Return);
        QVERIFY(form.List1->count() > 0);
        Form2* charts = ExistingWindow<Form2>();
        QVERIFY(charts && charts->isVisible());
    }

    void aClickPickStillHandsTheFocusToOk()
    {
        Form1& form = OpenFromMenu<Form1>();
        Activate(form);
        QVERIFY(ClickFile(form.File1, QStringLiteral("Testium.stp")));
        QCOMPARE(QApplication::focusWidget(), form.Command2);
    }

    void tabFollowsTheReadingOrderPastTheReadOnlyBoxes_data()
    {
        QTest::addColumn<bool>("restricted");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("unrestricted") << false << QStringList{"File1",    "File2", "Command2",     "Command1",
                                                              "Command4", "List1", "CompareCheck", "CompareChoice",
                                                              "Command3", "Text3", "Command5"};
        QTest::newRow("restricted") << true << QStringList{"File1",    "File2", "Command2",     "Command1",
                                                           "Command6", "List1", "CompareCheck", "CompareChoice",
                                                           "Command3", "Text3", "Command5"};
    }

    void tabFollowsTheReadingOrderPastTheReadOnlyBoxes()
    {
        QFETCH(bool, restricted);
        QFETCH(QStringList, order);
        CalculatorWindow* form = restricted ? static_cast<CalculatorWindow*>(OpenAndLoad<Form7>(true, "Water.rsc"))
                                            : OpenAndLoad<Form1>(false, "Testium.stp");
        QVERIFY(form);
        Activate(*form);
        QCOMPARE(TabWalk(form->File1, static_cast<int>(order.size())), order);
    }

    void escapeLeavesEachWindowAsItsButtonDoes()
    {
        Form1& form = *OpenAndLoad<Form1>(false, "Testium.stp");
        Form2& charts = *ExistingWindow<Form2>();
        Activate(charts);
        QTest::keyClick(&charts, Qt::Key_Escape);
        QVERIFY(!ExistingWindow<Form2>() || !ExistingWindow<Form2>()->isVisible());

        Click(form.Command5);
        Form5& table = Window<Form5>();
        QVERIFY(table.isVisible());
        Activate(table);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!table.isVisible());

        Click(form.Command4);
        Form4& glossary = Window<Form4>();
        Activate(glossary);
        QTest::keyClick(&glossary, Qt::Key_Escape);
        QVERIFY(!glossary.isVisible());

        // The calculator leaves like Exit: the main menu comes back.
        Activate(form);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QVERIFY(Window<Form6>().isVisible());
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
