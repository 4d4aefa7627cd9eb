// Hostile library files picked in the real file lists of the two calculators:
// the user sees at most one clear message, the table and the list of the
// material loaded before stay as they were, and the window goes on answering.

#include "TableInvariants.h"

#include "app/Form6.h"
#include "app/Navigation.h"
#include "calculators/Form1.h"
#include "calculators/Form7.h"
#include "core/DataFileReader.h"
#include "core/Library.h"
#include "core/NumberFormat.h"
#include "core/RestrictedTable.h"
#include "core/TableLines.h"
#include "core/UnrestrictedTable.h"
#include "support/HostileWindowSupport.h"
#include "support/LibraryFiles.h"
#include "support/OrdinaryUser.h"
#include "toolkit/Fonts.h"

#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace esp;

namespace {

// Unrestricted rows start on line 11; restricted ones on line 10 (.rst) or 5 (.rsc).
constexpr int UnrestrictedLine(int row) { return 10 + row; }
constexpr int ElementLine(int row) { return 9 + row; }
constexpr int CompoundLine(int row) { return 4 + row; }

QByteArray bytes(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

QByteArray testium() { return bytes(FixtureText("STP/Testium.stp")); }
QByteArray water() { return bytes(FixtureText("RSC/Water.rsc")); }
QByteArray element() { return bytes(FixtureText("RST/Testium.rst")); }
QByteArray air() { return bytes(FixtureText("RSC/Air.rsc")); }

QByteArray edited(const QByteArray& text, const std::function<std::string(const std::string&)>& edit)
{
    return bytes(edit(text.toStdString()));
}

// The lines a table list shows for a table.
template <typename Table>
QStringList ListedLines(const Table& table, int rows, std::string (*line)(const Table&, int))
{
    QStringList lines;
    for (int r = 1; r <= rows; ++r)
        lines.append(QString::fromStdString(line(table, r)));
    return lines;
}

// A pick that blocks never returns; the alarm then ends the test as a failure
// instead of leaving it waiting for good.
class BlockedOpenGuard {
public:
    BlockedOpenGuard()
    {
        std::signal(SIGALRM, [](int) {
            const char text[] = "FAIL!  : a file was opened and the window blocked\n";
            (void)!::write(STDERR_FILENO, text, sizeof text - 1);
            ::_exit(1);
        });
        ::alarm(30);
    }
    ~BlockedOpenGuard()
    {
        ::alarm(0);
        std::signal(SIGALRM, SIG_DFL);
    }
    BlockedOpenGuard(const BlockedOpenGuard&) = delete;
    BlockedOpenGuard& operator=(const BlockedOpenGuard&) = delete;
};

}  // namespace

class HostileCalculatorTest : public QObject, public HostileWindowSupport {
    Q_OBJECT

    // Picks `name` in a calculator's list and presses OK, as the user would.
    void pickAndLoad(CalculatorWindow& form, bool compound, const QString& name)
    {
        form.File1->refresh();
        form.File2->refresh();
        QVERIFY2(ClickFile(compound ? form.File2 : form.File1, name), qPrintable(name));
        Click(form.Command2);
    }

    void expectOneWarning(const QString& fragment, const QString& file)
    {
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, MessageIcon::Warning);
        QVERIFY2(messages[0].text.contains(fragment), qPrintable(messages[0].text));
        QVERIFY2(messages[0].text.contains(file), qPrintable(messages[0].text));
    }

private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void init() { setUpLibrary({"STP/Testium.stp", "RSC/Water.rsc", "RSC/Air.rsc"}); }
    void cleanup() { tearDownLibrary(); }

    void unrestrictedFiles_data()
    {
        QTest::addColumn<QByteArray>("path");  // in the library folder, as bytes on disk
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");  // empty: the file loads

        const auto field = [](int row, int at, const char* text) {
            return edited(testium(),
                          [=](const std::string& t) { return WithField(t, UnrestrictedLine(row), at, text); });
        };
        QTest::newRow("empty") << QByteArray("STP/Empty.stp") << QByteArray() << "the file ends early";
        QTest::newRow("binary garbage") << QByteArray("STC/Garbage.stc") << bytes(BinaryGarbage(4096))
                                        << "cannot be used";
        QTest::newRow("one very long line")
            << QByteArray("STP/Long.stp") << QByteArray(3'000'000, '7') << "line 2: the file ends early";
        QTest::newRow("1e999") << QByteArray("STP/Big.stp") << field(20, 1, "1e999") << "line 30";
        QTest::newRow("nan") << QByteArray("STC/Nan.stc") << field(40, 2, "nan") << "line 50";
        QTest::newRow("-0 as an energy") << QByteArray("STP/Zero.stp") << field(1, 0, "-0") << "row 1 is not positive";
        QTest::newRow("1.0.0") << QByteArray("STP/Dots.stp") << field(9, 0, "1.0.0") << "line 19";
        QTest::newRow("stops inside a row") << QByteArray("STC/Cut.stc") << edited(testium(), [](const std::string& t) {
            return CutInsideLine(t, UnrestrictedLine(60), 4);
        }) << "line 70: the file ends early";
        QTest::newRow("rows out of order")
            << QByteArray("STP/Order.stp")
            << edited(testium(), [](const std::string& t) { return WithLinesSwapped(t, UnrestrictedLine(30)); })
            << "not in ascending order at row 31";
        // Values no window could show as a figure refuse the file, naming the line.
        QTest::newRow("a negative stopping power") << QByteArray("STP/Minus.stp") << field(30, 2, "-2.000E+00")
                                                   << "line 40: the radiative stopping power is not positive";
        QTest::newRow("a zero stopping power")
            << QByteArray("STC/Nought.stc") << field(20, 3, "0") << "line 30: the total stopping power is not positive";
        QTest::newRow("a negative csda range")
            << QByteArray("STP/Range.stp") << field(40, 4, "-1.5E-01") << "line 50: the csda range is negative";
        QTest::newRow("a yield of 1") << QByteArray("STP/Yield.stp") << field(50, 5, "1.00000E+00")
                                      << "line 60: the radiation yield is 1 or more";
        QTest::newRow("a zero density") << QByteArray("STP/Void.stp") << edited(testium(), [](const std::string& t) {
            return WithField(t, 4, 0, "0.000");
        }) << "line 4: the density is not positive";
        QTest::newRow("an I of 1.7E+308") << QByteArray("STP/Wide.stp") << edited(testium(), [](const std::string& t) {
            return WithField(t, 4, 1, "1.7E+308");
        }) << "line 4: the mean excitation energy is too large to be shown";
        QTest::newRow("title without the marker")
            << QByteArray("STP/Plain.stp")
            << edited(testium(), [](const std::string& t) { return WithField(t, 1, 1, "of"); }) << QString();
        QTest::newRow("spaces and accents") << QByteArray("STC/Fer α pur é.stc") << testium() << QString();
    }

    void unrestrictedFiles()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);

        OpenUnrestrictedCalculator(Library());
        Form1& form = Window<Form1>();
        pickAndLoad(form, false, "Testium.stp");
        QCOMPARE(messages.size(), 0);
        const QStringList listed = LinesOf(form.List1);

        writeLibraryFile(path, content);
        const bool compound = path.startsWith("STC/");
        const QString name = QFile::decodeName(path.mid(4));
        pickAndLoad(form, compound, name);

        if (message.isEmpty()) {
            QCOMPARE(messages.size(), 0);
            const Result<UnrestrictedTable> table = LoadUnrestrictedTable(
                FileAt(QFile::encodeName(QString::fromLatin1(path.left(3)) + '\\' + name).toStdString()));
            QVERIFY(table.ok());
            QCOMPARE(CheckUnrestrictedTable(table.value()), std::string());
            QCOMPARE(LinesOf(form.List1), ListedLines(table.value(), TableRows, &UnrestrictedListLine));
            QCOMPARE(form.Text1->text(), QStringLiteral(" TESTIUM"));
        } else {
            expectOneWarning(message, QString::fromLatin1(path.left(3)) + '\\' + name);
            QCOMPARE(LinesOf(form.List1), listed);
        }

        // The window still answers a query, without a further message.
        messages.clear();
        TypeAndEnter(form.Text3, "1");
        QCOMPARE(messages.size(), 0);
        QVERIFY(!form.Text7->text().isEmpty());
    }

    // A csda range of 0 stands for "no data": selecting its row says so, as a
    // query at the row's energy does, rather than showing a figure of 0.
    void zeroRangeReadsNoDataInRowsAndQueries()
    {
        writeLibraryFile("STP/Gaps.stp", edited(testium(), [](const std::string& t) {
                             return WithField(t, UnrestrictedLine(40), 4, "0.00000E+00");
                         }));
        OpenUnrestrictedCalculator(Library());
        Form1& form = Window<Form1>();
        pickAndLoad(form, false, "Gaps.stp");
        QCOMPARE(messages.size(), 0);

        ClickListLine(form.List1, 39);  // row 40
        QCOMPARE(form.Text5->text(), QStringLiteral("no data"));
        QCOMPARE(form.Text9->text(), QStringLiteral("no data"));
        QVERIFY(form.Text7->text() != QStringLiteral("no data"));
        TypeAndEnter(form.Text3, form.Text3->text());
        QCOMPARE(form.Text5->text(), QStringLiteral("no data"));
        QCOMPARE(form.Text9->text(), QStringLiteral("no data"));

        ClickListLine(form.List1, 40);  // row 41 has both
        QVERIFY(form.Text5->text() != QStringLiteral("no data"));
        QVERIFY(form.Text9->text() != QStringLiteral("no data"));
        QCOMPARE(messages.size(), 0);
    }

    // A name in another encoding than UTF-8 cannot be opened under the name the
    // list would show; it is left out of the list rather than offered broken.
    void undecodableNameIsNotOffered()
    {
        writeLibraryFile("STP/Fer\xe9.stp", testium());
        OpenUnrestrictedCalculator(Library());
        Form1& form = Window<Form1>();
        form.File1->refresh();
        QCOMPARE(LinesOf(form.File1), QStringList{"Testium.stp"});
        QCOMPARE(messages.size(), 0);
    }

    // Pipes and devices among the library files are not listed. One that takes
    // a listed file's place after the list was read is refused with one
    // message when it is picked, by a click or by the arrow keys (which pick
    // every row they reach), rather than opened: a pipe with no writer would
    // hold the window in open() for good.
    void pipesAndDevicesAreNeverOpened()
    {
        const BlockedOpenGuard guard;
        QCOMPARE(::mkfifo("STP/Pipe.stp", 0600), 0);
        std::filesystem::create_symlink("Pipe.stp", "STP/Link to pipe.stp");
        std::filesystem::create_symlink("/dev/zero", "STC/Device.stc");
        writeLibraryFile("STP/Later.stp", testium());
        writeLibraryFile("RST/Later.rst", element());

        OpenUnrestrictedCalculator(Library());
        Form1& form = Window<Form1>();
        QCOMPARE(LinesOf(form.File1), (QStringList{"Later.stp", "Testium.stp"}));
        QCOMPARE(LinesOf(form.File2), QStringList());
        std::filesystem::remove("STP/Later.stp");
        std::filesystem::create_symlink("Pipe.stp", "STP/Later.stp");

        QVERIFY(ClickFile(form.File1, "Later.stp"));
        expectOneWarning("it is a pipe or a device, not a file", "STP\\Later.stp");
        messages.clear();
        QVERIFY(ClickFile(form.File1, "Testium.stp"));
        QCOMPARE(messages.size(), 0);
        QTest::keyClick(form.File1, Qt::Key_Up);  // onto Later.stp
        expectOneWarning("it is a pipe or a device, not a file", "STP\\Later.stp");
        QCOMPARE(form.Text1->text(), QStringLiteral(" TESTIUM"));  // the good pick stays

        // A restricted pick reads only the description line; OK reports the file.
        EnterRestrictedFromMenu(Library());
        Form7& restricted = Window<Form7>();
        QCOMPARE(LinesOf(restricted.File1), QStringList{"Later.rst"});
        std::filesystem::remove("RST/Later.rst");
        std::filesystem::create_symlink("../STP/Pipe.stp", "RST/Later.rst");
        messages.clear();
        QVERIFY(ClickFile(restricted.File1, "Later.rst"));
        QCOMPARE(restricted.Text2->text(), QString());
        Click(restricted.Command2);
        expectOneWarning("it is a pipe or a device, not a file", "RST\\Later.rst");
        QCOMPARE(restricted.List1->count(), 0);
    }

    // A folder of the library that is there but cannot be read: the list of
    // its files says so, once, and shows none; the air reference in it cannot
    // be read either, and says so.
    void aFolderThatCannotBeReadIsSaidToBeSo()
    {
        writeLibraryFile("STC/Water.stc", QByteArray::fromStdString(FixtureText("STC/PerLine.stc")));
        QVERIFY(QFile::setPermissions(QStringLiteral("RSC"), QFile::Permissions()));
        {
            const OrdinaryUser user;
            if (!user.enforced())
                QSKIP("permissions cannot be enforced here");
            Form6& menu = Window<Form6>();
            ShowWindow(menu);
            Click(menu.Command2);
            Form7& form = Window<Form7>();
            QVERIFY(form.isVisible());
            QCOMPARE(LinesOf(form.File2), QStringList());
            form.File2->refresh();
        }
        QVERIFY(QFile::setPermissions(QStringLiteral("RSC"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QStringList folderMessages, airMessages;
        for (const RecordedMessage& message : messages) {
            QCOMPARE(message.icon, MessageIcon::Warning);
            if (message.text.contains(QStringLiteral("RSC cannot be read: Permission denied.")))
                folderMessages.append(message.text);
            else if (message.text.contains(QStringLiteral("RSC\\Air.rsc cannot be used: the file cannot be read")))
                airMessages.append(message.text);
            else
                QFAIL(qPrintable(message.text));
        }
        QCOMPARE(folderMessages.size(), 1);
        QCOMPARE(airMessages.size(), 1);
    }

    // The air reference is read when the menu's button opens the restricted
    // calculator: a pipe there is refused with one message, and the window
    // opens without a ratio.
    void airReferenceThatIsAPipe()
    {
        const BlockedOpenGuard guard;
        std::filesystem::remove("RSC/Air.rsc");
        QCOMPARE(::mkfifo("RSC/Air.rsc", 0600), 0);
        Form6& menu = Window<Form6>();
        ShowWindow(menu);
        Click(menu.Command2);
        expectOneWarning("it is a pipe or a device, not a file", "RSC\\Air.rsc");
        Form7& form = Window<Form7>();
        QVERIFY(form.isVisible());
        messages.clear();
        pickAndLoad(form, true, "Water.rsc");  // without a ratio, and without a second message
        ClickListLine(form.List1, 10);
        QCOMPARE(form.Text4->text(), QStringLiteral("---"));
        QCOMPARE(messages.size(), 0);
    }

    void restrictedFiles_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");  // empty: loads without a message
        QTest::addColumn<bool>("loads");       // with a warning, when message is set

        const auto compoundEdit = [](const std::function<std::string(const std::string&)>& edit) {
            return edited(water(), edit);
        };
        QTest::newRow("empty") << QByteArray("RST/Empty.rst") << QByteArray() << "the file ends early" << false;
        QTest::newRow("binary garbage") << QByteArray("RSC/Garbage.rsc") << bytes(BinaryGarbage(3000))
                                        << "cannot be used" << false;
        QTest::newRow("compound layout as .rst")
            << QByteArray("RST/Water.rst") << water() << "the file ends early" << false;
        QTest::newRow("element layout as .rsc") << QByteArray("RSC/Testium.rsc") << element() << "line 5" << false;
        QTest::newRow("1e999") << QByteArray("RSC/Big.rsc") << compoundEdit([](const std::string& t) {
            return WithField(t, CompoundLine(30), 1, "1e999");
        }) << "line 34" << false;
        QTest::newRow("stops inside a row") << QByteArray("RSC/Cut.rsc") << compoundEdit([](const std::string& t) {
            return CutInsideLine(t, CompoundLine(81), 1);
        }) << "line 85: the file ends early" << false;
        QTest::newRow("rows out of order")
            << QByteArray("RST/Order.rst")
            << edited(element(), [](const std::string& t) { return WithLinesSwapped(t, ElementLine(70)); })
            << "not in ascending order at row 71" << false;
        QTest::newRow("energies off the air grid")
            << QByteArray("RSC/Shifted.rsc") << compoundEdit([](const std::string& t) {
                   return WithLinesScaled(t, CompoundLine(1), CompoundLine(81), 1.02);
               })
            << "differ from those of RSC\\Air.rsc" << true;
        QTest::newRow("a value beyond its pattern")
            << QByteArray("RSC/Huge.rsc")
            << compoundEdit([](const std::string& t) { return WithField(t, CompoundLine(81), 2, "1.7E+308"); })
            << "line 85: the restricted collision stopping power is too large to be shown" << false;
        QTest::newRow("a zero restricted value")
            << QByteArray("RST/Nought.rst")
            << edited(element(), [](const std::string& t) { return WithField(t, ElementLine(30), 2, "0"); })
            << "line 39: the restricted collision stopping power is not positive" << false;
        QTest::newRow("a ratio beyond its pattern")
            << QByteArray("RSC/Dense.rsc")
            << compoundEdit([](const std::string& t) { return WithField(t, CompoundLine(60), 2, "1.0E+03"); })
            << "row 60 of RSC\\Dense.rsc is not between 0.0001 and 9.9999 times that of air" << true;
        QTest::newRow("extension in capitals") << QByteArray("RST/TESTIUM.RST") << element() << QString() << true;
        QTest::newRow("spaces and accents") << QByteArray("RSC/Eau lourde ü.rsc") << water() << QString() << true;
    }

    void restrictedFiles()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(bool, loads);

        EnterRestrictedFromMenu(Library());
        Form7& form = Window<Form7>();
        pickAndLoad(form, true, "Water.rsc");
        QCOMPARE(messages.size(), 0);
        const QStringList listed = LinesOf(form.List1);

        writeLibraryFile(path, content);
        const QString name = QFile::decodeName(path.mid(4));
        pickAndLoad(form, path.startsWith("RSC/"), name);

        if (message.isEmpty())
            QCOMPARE(messages.size(), 0);
        else
            expectOneWarning(message, QString::fromLatin1(path.left(3)) + '\\' + name);
        if (loads) {
            // The file as the calculator loads it, read here on its own.
            const bool compound = path.startsWith("RSC/");
            const Result<AirReference> air = LoadAirReference(Library());
            const Result<RestrictedTable> loaded = LoadRestrictedTable(
                FileAt(QFile::encodeName(QString::fromLatin1(path.left(3)) + '\\' + name).toStdString()),
                air.ok() ? std::optional<AirReference>(air.value()) : std::nullopt, compound);
            QVERIFY(loaded.ok());
            const RestrictedTable& table = loaded.value();
            QCOMPARE(CheckRestrictedTable(table), std::string());
            QCOMPARE(LinesOf(form.List1), ListedLines(table, RestrictedRows, &RestrictedListLine));
            // A compound's ratio box: the row's ratio in "0.0000", or "---"
            // where no ratio was formed.
            if (compound) {
                messages.clear();
                ClickListLine(form.List1, 59);
                const QString ratio = form.Text4->text();
                if (table.MedAirRatio)
                    QVERIFY2(WrittenInPattern(ratio.toStdString(), (*table.MedAirRatio)[60], NumberPattern::Fixed4,
                                              PatternWidth::Kept),
                             qPrintable(ratio));
                else
                    QCOMPARE(ratio, QStringLiteral("---"));
            }
        } else {
            QCOMPARE(LinesOf(form.List1), listed);
        }

        messages.clear();
        TypeAndEnter(form.Text3, "1");
        QCOMPARE(messages.size(), 0);
        QVERIFY(!form.Text8->text().isEmpty());
    }

    void airFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("message");

        const auto value = [](int row, const char* text) {
            return edited(air(), [=](const std::string& t) { return WithField(t, CompoundLine(row), 2, text); });
        };
        QTest::newRow("missing") << QByteArray() << false << "cannot be opened";
        QTest::newRow("empty") << QByteArray() << true << "the file ends early";
        QTest::newRow("binary garbage") << bytes(BinaryGarbage(2000)) << true << "cannot be used";
        QTest::newRow("a zero") << value(33, "0") << true << "line 37: the restricted collision stopping power";
        QTest::newRow("-0") << value(1, "-0") << true << "line 5";
        QTest::newRow("beyond its pattern") << value(20, "1E+100") << true << "line 24";
        QTest::newRow("nan") << value(50, "nan") << true << "line 54";
        QTest::newRow("element layout") << element() << true << "line 5";
        QTest::newRow("stops inside a row")
            << edited(air(), [](const std::string& t) { return CutInsideLine(t, CompoundLine(60), 2); }) << true
            << "line 64: the file ends early";
    }

    void airFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, present);
        QFETCH(QString, message);

        if (present)
            writeLibraryFile("RSC/Air.rsc", content);
        else
            std::filesystem::remove("RSC/Air.rsc");

        EnterRestrictedFromMenu(Library());
        expectOneWarning(message, "RSC\\Air.rsc");

        // Compounds still load, with no ratio and no second message about it.
        messages.clear();
        Form7& form = Window<Form7>();
        pickAndLoad(form, true, "Water.rsc");
        QCOMPARE(messages.size(), 0);
        QCOMPARE(form.List1->count(), RestrictedRows);
        ClickListLine(form.List1, 10);
        QCOMPARE(messages.size(), 0);
        QCOMPARE(form.Text4->text(), QStringLiteral("---"));
        TypeAndEnter(form.Text3, "1");
        QCOMPARE(messages.size(), 0);
        QCOMPARE(form.Text4->text(), QStringLiteral("---"));
    }
};

QTEST_MAIN(HostileCalculatorTest)
#include "HostileCalculatorTest.moc"
