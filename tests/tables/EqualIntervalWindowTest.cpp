// The two equal-interval windows driven through their real controls, with the
// fixture library loaded into the shared table and a temporary save folder.
// The fixture's collision stopping power is 10 E^-0.5, its radiative one
// 0.01 (1 + E) and its restricted one 8 E^-0.4, so the expected lines follow
// from those forms, not from the program.

#include "core/EqualIntervalSource.h"
#include "core/RestrictedTable.h"
#include "core/UnrestrictedTable.h"
#include "support/DesktopTestSupport.h"
#include "tables/EqualIntervalOpening.h"
#include "tables/Form11.h"
#include "tables/Form5.h"
#include "toolkit/DriveList.h"
#include "toolkit/FileList.h"
#include "toolkit/FolderList.h"
#include "toolkit/Fonts.h"
#include "toolkit/MessageBox.h"
#include "toolkit/OriginLine.h"
#include "toolkit/Twips.h"
#include "toolkit/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace esp;

namespace {

struct Message {
    MessageIcon icon;
    QString text;
};

// The fixture's table of the window's kind, as its calculator hands it over.
EqualIntervalColumns columnsFor(const QString& form)
{
    if (form == QLatin1String("Form5"))
        return UnrestrictedColumns(LoadUnrestrictedTable({{}, ElementFolder, "Testium.stp"}).value());
    return RestrictedColumns(
        LoadRestrictedTable({{}, RestrictedElementFolder, "Testium.rst"}, std::nullopt, false).value());
}

// Opens the window as its calculator's button does, with the fixture's table.
void reopen(const QString& form)
{
    if (form == QLatin1String("Form5"))
        OpenForm5(columnsFor(form));
    else
        OpenForm11(columnsFor(form));
}

// Loads the window's kind of table, opens the window and returns it.
EqualIntervalWindow* openWindow(const QString& form)
{
    reopen(form);
    if (form == QLatin1String("Form5"))
        return ExistingWindow<Form5>();
    return ExistingWindow<Form11>();
}

void type(QLineEdit* field, const QString& text)
{
    field->clear();
    QTest::keyClicks(field, text);
}

void setFields(EqualIntervalWindow* window, const QString& start, const QString& end, const QString& interval)
{
    type(window->Text3, start);
    type(window->Text4, end);
    type(window->Text1, interval);
}

void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// The events of a real double click: press, release, double click, release.
void doubleClick(QWidget* widget, QPoint at)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

QStringList lines(const QListWidget* list)
{
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result.append(list->item(i)->text());
    return result;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString firstLineAt01(const QString& form)
{
    return form == QLatin1String("Form5") ? QStringLiteral("1.0000E-01  3.1623E+01  1.1000E-02")
                                          : QStringLiteral("1.0000E-01  3.1623E+01  2.0095E+01");
}

}  // namespace

class EqualIntervalWindowTest : public QObject {
    Q_OBJECT

private:
    QList<Message> messages;
    std::unique_ptr<QTemporaryDir> folder;
    QString startFolder;

    QString inFolder(const QString& name) const { return folder->filePath(name); }

private slots:
    void initTestCase()
    {
        InstallFontSubstitutions();
        startFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QStringLiteral(ESP_FIXTURES)));
    }
    void cleanupTestCase() { QDir::setCurrent(startFolder); }

    void init()
    {
        messages.clear();
        SetMessageHandler([this](QWidget*, MessageIcon icon, const QString& text) { messages.append({icon, text}); });
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }
    void cleanup()
    {
        SetMessageHandler({});
        DestroyAllWindows();
        folder.reset();
    }

    void openingResetsTheWindow_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("list");
        QTest::addColumn<bool>("saveEnabled");
        QTest::addColumn<bool>("stoppingPowerOnlyLine");
        QTest::newRow("Form5") << "Form5"
                               << "Data Table (Unrestricted)" << TwipsSize(9435, 9030)
                               << TwipsRect(5520, 960, 3735, 7860) << false << true;
        QTest::newRow("Form11") << "Form11"
                                << "Data Table" << TwipsSize(9480, 9315) << TwipsRect(5520, 1200, 3735, 7860) << true
                                << false;
    }
    void openingResetsTheWindow()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QRect, list);
        QFETCH(bool, saveEnabled);
        QFETCH(bool, stoppingPowerOnlyLine);

        EqualIntervalWindow* window = openWindow(form);
        QVERIFY(window);
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Command1", "Command2", "Command3", "List1",
                                 "Drive1", "Dir1", "File1"})
            QVERIFY2(window->findChild<QWidget*>(QLatin1String(name)), name);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->size(), client);
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // The list may widen to show whole lines in the installed font, never shrink or leave the window.
        const QRect listBox = window->List1->geometry();
        QCOMPARE(listBox.top(), list.top());
        QCOMPARE(listBox.height(), list.height());
        QVERIFY(listBox.left() <= list.left() && listBox.right() >= list.right());
        QVERIFY(listBox.right() < window->width());
        QStringList labels;
        for (const QLabel* label : window->findChildren<QLabel*>())
            labels.append(label->text());
        QVERIFY(labels.contains(QStringLiteral("Equal energy interval data table creation")));
        QCOMPARE(labels.contains(QStringLiteral("(Stopping power data only)")), stoppingPowerOnlyLine);

        // Leave the window in another state, with new files in its folder.
        window->Command1->setEnabled(!saveEnabled);
        setFields(window, "1", "2", "0.5");
        type(window->Text2, "old name");
        click(window->Command3);
        QCOMPARE(window->List1->count(), 3);
        QVERIFY(window->Dir1->setPath(folder->path()));
        writeFile(inFolder("a.csv"), "");
        writeFile(inFolder("B.csv"), "");
        writeFile(inFolder("upper.CSV"), "");
        writeFile(inFolder("notes.txt"), "");
        QVERIFY(QDir(folder->path()).mkdir("folder.csv"));
        window->hide();

        reopen(form);
        QVERIFY(window->isVisible());
        QCOMPARE(window->Text1->text(), QStringLiteral("0.1"));
        QCOMPARE(window->Text2->text(), QString());
        QCOMPARE(window->Text3->text(), QStringLiteral("0.1"));
        QCOMPARE(window->Text4->text(), QStringLiteral("10"));
        QCOMPARE(window->List1->count(), 0);
        QCOMPARE(window->Command1->isEnabled(), saveEnabled);
        QCOMPARE(window->focusWidget(), window->Text2);
        QCOMPARE(window->Dir1->path(), folder->path());  // the folder is kept across openings
        QCOMPARE(lines(window->File1), (QStringList{"a.csv", "B.csv"}));
        QVERIFY(messages.isEmpty());
    }

    void calculationListsTheTable_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("fields");  // start, end, interval
        QTest::addColumn<int>("rows");            // -1: refused, the list is left as it was
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");     // a prefix of the last line
        QTest::addColumn<QString>("end");      // Text4 afterwards
        QTest::addColumn<QString>("message");  // a part of the warning
        for (const QString form : {"Form5", "Form11"}) {
            const QByteArray f = form.toLatin1();
            const QString top = form == QLatin1String("Form5") ? "1.0000E+01  3.1623E+00  1.1000E-01"
                                                               : "1.0000E+01  3.1623E+00  3.1849E+00";
            const QString at51 =
                form == QLatin1String("Form5") ? "5.1000E+00  4.4281E+00  " : "5.1000E+00  4.4281E+00  4.1693E+00";
            QTest::newRow(f + " defaults")
                << form << QStringList{"0.1", "10", "0.1"} << 100 << firstLineAt01(form) << top << "10"
                << "";
            QTest::newRow(f + " clamped")
                << form << QStringList{"0.1", "10", "0.001"} << 5001 << firstLineAt01(form) << at51 << "5.1"
                << "";
            QTest::newRow(f + " end below start") << form << QStringList{"0.5", "0.1", "0.1"} << 0 << ""
                                                  << ""
                                                  << "0.1"
                                                  << "";
            QTest::newRow(f + " no interval") << form << QStringList{"0.1", "10", ""} << -1 << ""
                                              << ""
                                              << "10"
                                              << " Input all column ";
            QTest::newRow(f + " interval 0") << form << QStringList{"0.1", "10", "0"} << -1 << ""
                                             << ""
                                             << "10"
                                             << "must not be 0";
            QTest::newRow(f + " above the table") << form << QStringList{"10", "2000", "10"} << -1 << ""
                                                  << ""
                                                  << "2000"
                                                  << "above the last tabulated energy of 1000 MeV";
            QTest::newRow(f + " not above 0") << form << QStringList{"0", "10", "1"} << -1 << ""
                                              << ""
                                              << "10"
                                              << "above 0 MeV";
        }
    }
    void calculationListsTheTable()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, fields);
        QFETCH(int, rows);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, end);
        QFETCH(QString, message);

        EqualIntervalWindow* window = openWindow(form);
        QVERIFY(window);
        setFields(window, "1", "2", "0.5");
        click(window->Command3);
        const QStringList before = lines(window->List1);
        QCOMPARE(before.size(), 3);

        setFields(window, fields[0], fields[1], fields[2]);
        click(window->Command3);
        QCOMPARE(window->Text4->text(), end);
        if (rows < 0) {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].icon, MessageIcon::Warning);
            QVERIFY2(messages[0].text.contains(message), qPrintable(messages[0].text));
            QCOMPARE(lines(window->List1), before);
            return;
        }
        QVERIFY(messages.isEmpty());
        const QStringList listed = lines(window->List1);
        QCOMPARE(listed.size(), rows);
        if (rows > 0) {
            QCOMPARE(listed.first(), first);
            QVERIFY2(listed.last().startsWith(last), qPrintable(listed.last()));
            // Every figure shows in full: nothing to scroll to sideways.
            QCoreApplication::processEvents();
            QVERIFY(window->List1->verticalScrollBar()->isVisible());
            QCOMPARE(window->List1->horizontalScrollBar()->maximum(), 0);
        }
    }

    void listedLinesCopyAsTabSeparatedText_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("header");
        QTest::newRow("Form5") << "Form5"
                               << "Kinetic energy (MeV)\tCollision (MeV cm\u00b2/g)\tRadiative (MeV cm\u00b2/g)";
        QTest::newRow("Form11") << "Form11"
                                << "Kinetic energy (MeV)\tUnrestricted (MeV cm\u00b2/g)\tRestricted (MeV cm\u00b2/g)";
    }

    void listedLinesCopyAsTabSeparatedText()
    {
        QFETCH(QString, form);
        QFETCH(QString, header);
        EqualIntervalWindow* window = openWindow(form);
        QVERIFY(window);
        setFields(window, "0.1", "0.5", "0.1");
        click(window->Command3);
        QCOMPARE(window->List1->count(), 5);
        const QString firstLine = firstLineAt01(form).replace(QStringLiteral("  "), QStringLiteral("\t"));

        // Nothing selected: the header and every line, through the context menu.
        QApplication::clipboard()->clear();
        QCOMPARE(ChooseFromContextMenu(window->List1, QPoint(5, 5), QStringLiteral("Copy")),
                 QStringList{QStringLiteral("Copy")});
        QStringList copied = ClipboardLines();
        QCOMPARE(copied.size(), 6);
        QCOMPARE(copied[0], header);
        QCOMPARE(copied[1], firstLine);
        for (int position = 0; position < 5; ++position)
            QCOMPARE(copied[position + 1].split(QLatin1Char('\t')),
                     window->List1->item(position)->text().split(QLatin1Char(' '), Qt::SkipEmptyParts));

        // The first and the last line picked with Ctrl: those two, on Ctrl+C.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (int position : {0, 4})
            QTest::mouseClick(window->List1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              window->List1->visualItemRect(window->List1->item(position)).center());
        QApplication::clipboard()->clear();
        QTest::keyClick(window->List1, Qt::Key_C, Qt::ControlModifier);
        copied = ClipboardLines();
        QCOMPARE(copied.size(), 3);
        QCOMPARE(copied[1], firstLine);
        QVERIFY(copied[2].startsWith(QLatin1String("5.0000E-01\t")));
    }

    void saveBecomesUsableOnceCalculationAcceptsTheFields()
    {
        EqualIntervalWindow* window = openWindow("Form5");
        QVERIFY(window);
        QVERIFY(!window->Command1->isEnabled());
        setFields(window, "0.1", "10", "0");
        click(window->Command3);
        QVERIFY(!window->Command1->isEnabled());
        setFields(window, "0.1", "10", "0.1");
        click(window->Command3);
        QVERIFY(window->Command1->isEnabled());
        reopen("Form5");
        QVERIFY(!window->Command1->isEnabled());
    }

    void saveWritesTheFileAndHides_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("firstRow");
        QTest::addColumn<QString>("confirmation");
        QTest::newRow("Form5") << "Form5" << QByteArray("MeV, Collision, Radiate")
                               << QByteArray(" 1.0000E-01, 3.1623E+01, 1.1000E-02") << " Data was saved in csv format";
        QTest::newRow("Form11") << "Form11" << QByteArray("MeV, Unrestricted, Restricted")
                                << QByteArray(" 1.0000E-01, 3.1623E+01, 2.0095E+01")
                                << " Data was saved in csv format ";
    }
    void saveWritesTheFileAndHides()
    {
        QFETCH(QString, form);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, firstRow);
        QFETCH(QString, confirmation);

        EqualIntervalWindow* window = openWindow(form);
        QVERIFY(window);
        QVERIFY(window->Dir1->setPath(folder->path()));
        // The list shows another table than the one saved: Save builds its own.
        setFields(window, "1", "2", "0.5");
        click(window->Command3);
        setFields(window, "0.1", "10", "0.1");
        type(window->Text2, "table1");
        click(window->Command1);

        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, MessageIcon::None);
        // The confirmation, and on a line of its own the file written.
        QCOMPARE(messages[0].text, confirmation + QLatin1Char('\n') + inFolder("table1.csv"));
        QVERIFY(!window->isVisible());
        QCOMPARE(window->List1->count(), 3);

        const QByteArray bytes = readFile(inFolder("table1.csv"));
        QVERIFY(bytes.endsWith("\r\n"));
        const QList<QByteArray> fileLines = bytes.chopped(1).split('\n');
        QCOMPARE(fileLines.size(), 101);
        for (const QByteArray& line : fileLines)
            QVERIFY2(line.endsWith('\r'), line.constData());  // every line ends with CR LF
        QCOMPARE(fileLines[0], header + '\r');
        QCOMPARE(fileLines[1], firstRow + '\r');
        QVERIFY2(fileLines[100].startsWith(" 1.0000E+01, 3.1623E+00, "), fileLines[100].constData());
        for (const char c : bytes)
            QVERIFY(static_cast<unsigned char>(c) < 128);
    }

    void aPickedFileIsReplacedBySave()
    {
        EqualIntervalWindow* window = openWindow("Form11");
        QVERIFY(window);
        writeFile(inFolder("table1.csv"), "an old table");
        QVERIFY(window->Dir1->setPath(folder->path()));
        QCOMPARE(window->File1->count(), 1);
        QListWidgetItem* item = window->File1->item(0);
        QTest::mouseClick(window->File1->viewport(), Qt::LeftButton, {}, window->File1->visualItemRect(item).center());
        QCOMPARE(window->Text2->text(), QStringLiteral("table1"));
        click(window->Command1);
        QVERIFY(readFile(inFolder("table1.csv")).startsWith("MeV, Unrestricted, Restricted\r\n"));
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"table1.csv"});
    }

    void saveBeyondFiveThousandIntervalsStopsAtTheLimit()
    {
        EqualIntervalWindow* window = openWindow("Form11");
        QVERIFY(window);
        QVERIFY(window->Dir1->setPath(folder->path()));
        setFields(window, "0.1", "10", "0.001");
        type(window->Text2, "long");
        click(window->Command1);
        const QList<QByteArray> fileLines = readFile(inFolder("long.csv")).split('\n');
        QCOMPARE(fileLines.size(), 5003);  // header, 5001 rows, nothing after the last line end
        QVERIFY2(fileLines[5001].startsWith(" 5.1000E+00,"), fileLines[5001].constData());
        QCOMPARE(window->Text4->text(), QStringLiteral("5.1"));
    }

    void refusedSavesWriteNothingAndKeepTheWindow_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<bool>("folderGone");
        QTest::addColumn<QString>("message");
        for (const QString form : {"Form5", "Form11"}) {
            const QByteArray f = form.toLatin1();
            QTest::newRow(f + " no name") << form << ""
                                          << "0.1" << false << " Input all column ";
            QTest::newRow(f + " path as name") << form << "sub/table"
                                               << "0.1" << false << "is not a file name";
            QTest::newRow(f + " interval 0") << form << "table"
                                             << "0" << false << "must not be 0";
            QTest::newRow(f + " folder gone") << form << "table"
                                              << "0.1" << true << "cannot be written";
        }
    }
    void refusedSavesWriteNothingAndKeepTheWindow()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QString, interval);
        QFETCH(bool, folderGone);
        QFETCH(QString, message);

        EqualIntervalWindow* window = openWindow(form);
        QVERIFY(window);
        QVERIFY(QDir(folder->path()).mkdir("sub"));
        QVERIFY(window->Dir1->setPath(inFolder("sub")));
        if (folderGone)
            QVERIFY(QDir(inFolder("sub")).removeRecursively());
        click(window->Command3);  // defaults: makes Save usable in Form5
        messages.clear();
        type(window->Text1, interval);
        type(window->Text2, name);
        click(window->Command1);

        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, MessageIcon::Warning);
        QVERIFY2(messages[0].text.contains(message), qPrintable(messages[0].text));
        if (folderGone)
            QVERIFY2(messages[0].text.contains(inFolder("sub/table.csv")), qPrintable(messages[0].text));
        QVERIFY(window->isVisible());
        QStringList written;
        QDirIterator files(folder->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            written.append(files.next());
        QCOMPARE(written, QStringList());
    }

    void aLoadInTheOtherCalculatorLeavesTheTable_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("Form5 after a restricted load") << "Form5";
        QTest::newRow("Form11 after an unrestricted load") << "Form11";
    }
    void aLoadInTheOtherCalculatorLeavesTheTable()
    {
        QFETCH(QString, form);
        EqualIntervalWindow* window = openWindow(form);
        QVERIFY(window);
        QVERIFY(window->Dir1->setPath(folder->path()));
        click(window->Command3);
        const QStringList before = lines(window->List1);
        QCOMPARE(before.size(), 100);
        // The other calculator lists a table and hands it to its own window.
        if (form == QLatin1String("Form5"))
            HandOverToForm11(columnsFor("Form11"));
        else
            HandOverToForm5(columnsFor("Form5"));

        click(window->Command3);
        QCOMPARE(lines(window->List1), before);
        type(window->Text2, "kept");
        click(window->Command1);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, MessageIcon::None);  // saved
        QVERIFY(QFile::exists(inFolder("kept.csv")));
    }

    // The line below the buttons names the table the window builds from; the
    // fixtures name no data set. It stays with that table when the other
    // calculator loads, and follows the table its own calculator hands over.
    void originLineNamesTheLoadTheTableComesFrom_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("origin");
        QTest::newRow("Form5") << "Form5"
                               << "Figures from STP\\Testium.stp: data set not named";
        QTest::newRow("Form11") << "Form11"
                                << "Figures from RST\\Testium.rst: data set not named, \u0394 = 10 keV";
    }
    void originLineNamesTheLoadTheTableComesFrom()
    {
        QFETCH(QString, form);
        QFETCH(QString, origin);
        EqualIntervalWindow* window = openWindow(form);
        QVERIFY(window);
        QCOMPARE(window->Origin->wholeText(), origin);
        QCOMPARE(window->Origin->text(), origin);  // whole: the line has room for it
        QVERIFY(window->rect().contains(window->Origin->geometry()));
        for (const QWidget* control :
             std::initializer_list<const QWidget*>{window->Command1, window->Command2, window->List1, window->Text2})
            QVERIFY2(!window->Origin->geometry().intersects(control->geometry()), qPrintable(control->objectName()));

        click(window->Command3);
        if (form == QLatin1String("Form5"))
            HandOverToForm11(columnsFor("Form11"));
        else
            HandOverToForm5(columnsFor("Form5"));
        click(window->Command3);
        QVERIFY(messages.isEmpty());
        QCOMPARE(window->Origin->wholeText(), origin);

        // Its own calculator lists another file and hands it over: the next
        // table is built from it and names it.
        EqualIntervalColumns other = columnsFor(form);
        other.File.name = form == QLatin1String("Form5") ? "Other.stp" : "Other.rst";
        if (form == QLatin1String("Form5"))
            HandOverToForm5(other);
        else
            HandOverToForm11(other);
        QCOMPARE(window->Origin->wholeText(), origin);  // until the next Calculation
        click(window->Command3);
        QCOMPARE(window->Origin->wholeText(),
                 QString(origin).replace(QStringLiteral("Testium"), QStringLiteral("Other")));
    }

    void nothingLoadedIsRefused()
    {
        Window<Form11>().Open();
        Form11* window = ExistingWindow<Form11>();
        click(window->Command3);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].text.startsWith("No material has been loaded."), qPrintable(messages[0].text));
        QCOMPARE(window->List1->count(), 0);
    }

    void pendingEventsRunAfterTheConfirmationBeforeHiding()
    {
        EqualIntervalWindow* window = openWindow("Form11");
        QVERIFY(window);
        QVERIFY(window->Dir1->setPath(folder->path()));
        type(window->Text2, "table");
        bool ran = false;
        bool visibleWhenRun = false;
        SetMessageHandler([&](QWidget*, MessageIcon, const QString&) {
            QMetaObject::invokeMethod(
                qApp, [&] { ran = true, visibleWhenRun = window->isVisible(); }, Qt::QueuedConnection);
        });
        click(window->Command1);
        QVERIFY(ran);  // processed inside Save, not afterwards by the test's loop
        QVERIFY(visibleWhenRun);
        QVERIFY(!window->isVisible());
    }

    void drivesAndFoldersMoveTheFileList()
    {
        EqualIntervalWindow* window = openWindow("Form5");
        QVERIFY(window);
        // A new window starts at the process's folder and its volume.
        QCOMPARE(window->Dir1->path(), QDir::currentPath());
        QCOMPARE(window->Drive1->drive(), QStorageInfo(QDir::currentPath()).rootPath());
        QStringList volumes;
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
            if (volume.isValid() && volume.isReady())
                volumes.append(volume.rootPath());
        QStringList listed;
        for (int i = 0; i < window->Drive1->count(); ++i)
            listed.append(window->Drive1->itemText(i));
        QCOMPARE(listed, volumes);

        // Double-clicking a folder moves there and the file list follows.
        QVERIFY(QDir(folder->path()).mkpath("sub"));
        writeFile(inFolder("sub/inner.csv"), "");
        QVERIFY(window->Dir1->setPath(folder->path()));
        const QList<QTreeWidgetItem*> found = window->Dir1->findItems("sub", Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        doubleClick(window->Dir1->viewport(), window->Dir1->visualItemRect(found[0]).center());
        QCOMPARE(window->Dir1->path(), inFolder("sub"));
        QCOMPARE(window->File1->folder(), inFolder("sub"));
        QCOMPARE(lines(window->File1), QStringList{"inner.csv"});

        // A volume that cannot be read is ignored without a word.
        window->Drive1->addItem("/no-such-volume", "/no-such-volume");
        window->Drive1->setFocus();
        QTest::keyClick(window->Drive1, Qt::Key_End);
        QCOMPARE(window->Dir1->path(), inFolder("sub"));
        QCOMPARE(window->File1->folder(), inFolder("sub"));
        QCOMPARE(window->Drive1->drive(), QStorageInfo(inFolder("sub")).rootPath());
        QVERIFY(messages.isEmpty());
    }

    void cancelHidesAndClosingDiscards()
    {
        EqualIntervalWindow* window = openWindow("Form5");
        QVERIFY(window);
        QVERIFY(window->Dir1->setPath(folder->path()));
        click(window->Command2);
        QVERIFY(!window->isVisible());
        QCOMPARE(ExistingWindow<Form5>(), window);

        window->close();
        QTRY_VERIFY(ExistingWindow<Form5>() == nullptr);
        reopen("Form5");
        QCOMPARE(ExistingWindow<Form5>()->Dir1->path(), QDir::currentPath());
    }
};

QTEST_MAIN(EqualIntervalWindowTest)
#include "EqualIntervalWindowTest.moc"
