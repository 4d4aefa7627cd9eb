// The open library in the main menu: the button names its data set, its menu
// switches to the library of either data set that comes with the program or
// to any folder holding one, the choice is remembered for the next start
// unless --library names another, and the open calculators follow a switch:
// they list the new library's files and show no figures of the old one.

#include "app/Form6.h"
#include "app/RememberedLibrary.h"
#include "app/StartOptions.h"
#include "calculators/Form1.h"
#include "calculators/Form7.h"
#include "calculators/LibraryChoice.h"
#include "charts/Form12.h"
#include "charts/Form2.h"
#include "core/LibraryLocation.h"
#include "support/CalculatorTestSupport.h"
#include "toolkit/FolderDialog.h"
#include "toolkit/Fonts.h"
#include "toolkit/OriginLine.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

#include <sstream>

using namespace esp;

namespace {

const QString Icru37Folder = QStringLiteral(ESP_LIBRARY_DIR);
const QString Icru90Folder = QStringLiteral(ESP_LIBRARY_ICRU90_DIR);

std::filesystem::path pathOf(const QString& folder) { return QFile::encodeName(folder).toStdString(); }

// Picks an entry of the main menu's library menu, as a click on it does.
void pickInLibraryMenu(const char* action)
{
    QAction* entry = Window<Form6>().LibraryButton->menu()->findChild<QAction*>(QString::fromLatin1(action));
    QVERIFY2(entry, action);
    entry->trigger();
}

}  // namespace

class LibrarySwitchTest : public QObject, public MenuTestSupport {
    Q_OBJECT

    QStringList foldersAsked_;

    // The folder dialog answers `folder`, and records that it was asked.
    void answerFolderDialog(const QString& folder)
    {
        SetFolderDialogHandler([this, folder](QWidget*, const QString& caption) {
            foldersAsked_.append(caption);
            return folder;
        });
    }

    // Both calculators open on the ICRU 37 library with Water listed, and
    // their chart windows showing it.
    void openBothCalculatorsOnWater()
    {
        Window<Form6>().setLibrary(Library(pathOf(Icru37Folder)));
        QVERIFY(OpenAndLoad<Form1>(true, QStringLiteral("Water.stc")));
        QVERIFY(OpenAndLoad<Form7>(true, QStringLiteral("Water.rsc")));
        QVERIFY(Window<Form2>().isVisible());
        QVERIFY(Window<Form12>().isVisible());
    }

private slots:
    void initTestCase() { InstallFontSubstitutions(); }
    void init()
    {
        setUpWindowTest();
        foldersAsked_.clear();
    }
    void cleanup()
    {
        SetFolderDialogHandler({});
        tearDownWindowTest();
    }

    void menuNamesTheOpenLibrary_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("caption");
        QTest::newRow("ICRU 37") << Icru37Folder << "Library: ICRU 37";
        QTest::newRow("ICRU 90") << Icru90Folder << "Library: ICRU 90";
        QTest::newRow("no library") << QStringLiteral(ESP_FIXTURES "/STP") << "Library: no library";
    }
    void menuNamesTheOpenLibrary()
    {
        QFETCH(QString, folder);
        QFETCH(QString, caption);
        Form6& menu = Window<Form6>();
        menu.setLibrary(Library(pathOf(folder)));
        QCOMPARE(menu.LibraryButton->text(), caption);
        QVERIFY(menu.LibraryButton->toolTip().contains(QFileInfo(folder).absoluteFilePath()));
    }

    // A folder picked in the dialog: the menu and both calculators move to
    // it at once, the chart windows of the old figures are hidden, and the
    // next start opens it again.
    void switchingToAFolderMovesTheCalculatorsAndIsRemembered()
    {
        openBothCalculatorsOnWater();
        answerFolderDialog(Icru90Folder);
        pickInLibraryMenu("chooseFolder");

        Form6& menu = Window<Form6>();
        QCOMPARE(foldersAsked_.size(), 1);
        QVERIFY(messages.isEmpty());
        QCOMPARE(menu.library().folder(), pathOf(Icru90Folder));
        QCOMPARE(menu.LibraryButton->text(), QStringLiteral("Library: ICRU 90"));
        for (CalculatorWindow* form : std::initializer_list<CalculatorWindow*>{&Window<Form1>(), &Window<Form7>()}) {
            QCOMPARE(form->List1->count(), 0);
            QVERIFY(form->Text1->text().isEmpty());
            QVERIFY(form->Origin->wholeText().isEmpty());
            QVERIFY(form->File2->folder().startsWith(Icru90Folder));
        }
        QVERIFY(!Window<Form2>().isVisible());
        QVERIFY(!Window<Form12>().isVisible());
        QCOMPARE(RememberedLibraryChoice(), (LibraryChoice{std::nullopt, pathOf(Icru90Folder)}));

        // What is listed next comes from the new library.
        QVERIFY(PickAndLoad(Window<Form1>(), true, QStringLiteral("Water.stc")));
        QVERIFY2(Window<Form1>().Origin->wholeText().contains(QStringLiteral("ICRU 90")),
                 qPrintable(Window<Form1>().Origin->wholeText()));
        QVERIFY(Window<Form2>().isVisible());
    }

    // The data set's entry opens the library that comes with the program.
    void choosingADataSetOpensItsBundledLibrary()
    {
        Window<Form6>().setLibrary(Library(pathOf(Icru37Folder)));
        pickInLibraryMenu("chooseIcru90");
        const Result<std::filesystem::path> bundled = BundledLibrary(DataSet::Icru90, ProgramFolder());
        QVERIFY(bundled.ok());
        QCOMPARE(Window<Form6>().library().folder(), bundled.value());
        QCOMPARE(Window<Form6>().LibraryButton->text(), QStringLiteral("Library: ICRU 90"));
        QCOMPARE(RememberedLibraryChoice(), (LibraryChoice{DataSet::Icru90, {}}));
        QVERIFY(messages.isEmpty());
    }

    // A folder without a library, and a cancelled dialog, change nothing; the
    // first says so once.
    void folderWithoutALibraryChangesNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("messageCount");
        QTest::newRow("no library") << QStringLiteral(ESP_FIXTURES "/STP") << 1;
        QTest::newRow("cancelled") << QString() << 0;
    }
    void folderWithoutALibraryChangesNothing()
    {
        QFETCH(QString, answer);
        QFETCH(int, messageCount);
        openBothCalculatorsOnWater();
        const QString caption = Window<Form6>().LibraryButton->text();
        answerFolderDialog(answer);
        pickInLibraryMenu("chooseFolder");

        QCOMPARE(messages.size(), messageCount);
        if (messageCount)
            QVERIFY2(messages.first().text.contains(QStringLiteral("STC")), qPrintable(messages.first().text));
        QCOMPARE(Window<Form6>().library().folder(), pathOf(Icru37Folder));
        QCOMPARE(Window<Form6>().LibraryButton->text(), caption);
        QCOMPARE(Window<Form1>().List1->count(), TableRows);
        QVERIFY(Window<Form2>().isVisible());
        QCOMPARE(RememberedLibraryChoice(), std::nullopt);
    }

    // The library a start opens: --library for that start only; else the
    // choice remembered while it still opens; else the one the start found.
    void startOpensTheRememberedLibraryUnlessOneIsNamed()
    {
        const QStringList plain{QStringLiteral("esp")};
        const QStringList named{QStringLiteral("esp"), QStringLiteral("--library"), Icru37Folder};
        QCOMPARE(StartLibrary(ReadStartOptions(plain)).folder(), std::filesystem::path());

        RememberLibraryChoice({std::nullopt, pathOf(Icru90Folder)});
        QCOMPARE(StartLibrary(ReadStartOptions(plain)).folder(), pathOf(Icru90Folder));
        QCOMPARE(StartLibrary(ReadStartOptions(named)).folder(), pathOf(Icru37Folder));

        QTemporaryDir gone;
        RememberLibraryChoice({std::nullopt, pathOf(gone.path())});
        gone.remove();
        QCOMPARE(StartLibrary(ReadStartOptions(plain)).folder(), std::filesystem::path());
    }
};

QTEST_MAIN(LibrarySwitchTest)
#include "LibrarySwitchTest.moc"
