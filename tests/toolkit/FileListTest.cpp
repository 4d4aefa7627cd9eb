// The file list: which entries of a folder it shows and in what order, what a
// refresh keeps and forgets, and line sizes that match the standard list's.

#include "toolkit/FileList.h"

#include "support/OrdinaryUser.h"
#include "toolkit/Fonts.h"
#include "toolkit/MessageBox.h"

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace esp;

namespace {

QStringList LinesOf(const QListWidget& list)
{
    QStringList lines;
    for (int row = 0; row < list.count(); ++row)
        lines.append(list.item(row)->text());
    return lines;
}

bool WriteFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

}  // namespace

class FileListTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;

    QString path(const QString& name) const { return folder_->filePath(name); }

private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void showsFilesAndLinksToFilesSortedIgnoringCase_data()
    {
        QTest::addColumn<bool>("ignoreCase");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("ignoring case") << true << QStringList{"A.STP", "b.stp", "c.Stp", "link.stp"};
        QTest::newRow("matching case") << false << QStringList{"b.stp", "link.stp"};
    }
    void showsFilesAndLinksToFilesSortedIgnoringCase()
    {
        QFETCH(bool, ignoreCase);
        QFETCH(QStringList, expected);
        for (const char* name : {"b.stp", "A.STP", "c.Stp", "b.stp.bak", ".hidden.stp", "notes.txt"})
            QVERIFY(WriteFile(path(QString::fromLatin1(name))));
        QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("folder.stp")));
        QVERIFY(QFile::link(path(QStringLiteral("b.stp")), path(QStringLiteral("link.stp"))));
        QVERIFY(QFile::link(path(QStringLiteral("folder.stp")), path(QStringLiteral("folderlink.stp"))));
        QVERIFY(QFile::link(path(QStringLiteral("missing.stp")), path(QStringLiteral("broken.stp"))));

        FileList list(".stp", ignoreCase ? SuffixCase::Ignored : SuffixCase::Exact, nullptr);
        list.setFolder(folder_->path());
        QCOMPARE(LinesOf(list), expected);
    }

    void aFolderThatDoesNotExistShowsNothingAndSaysNothing()
    {
        QStringList messages;
        SetMessageHandler([&](QWidget*, MessageIcon, const QString& text) { messages.append(text); });
        FileList list(".stp", SuffixCase::Ignored, nullptr);
        list.setFolder(path(QStringLiteral("absent")));
        QCOMPARE(list.count(), 0);
        QCOMPARE(messages, QStringList());
        SetMessageHandler({});
    }

    // A folder that is there but cannot be read shows no files and says so,
    // once: not again at each refresh, but again once it could be read.
    void aFolderThatCannotBeReadSaysSoOnce()
    {
        QVERIFY(QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                           | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("STP")));
        const QString folder = path(QStringLiteral("STP"));
        QVERIFY(WriteFile(folder + QStringLiteral("/Iron.stp")));
        QStringList messages;
        SetMessageHandler([&](QWidget*, MessageIcon icon, const QString& text) {
            QCOMPARE(icon, MessageIcon::Warning);
            messages.append(text);
        });
        const auto lock = [&](bool locked) {
            QVERIFY(QFile::setPermissions(folder, locked ? QFile::Permissions()
                                                         : QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                               | QFile::ExeOther));
        };
        FileList list(".stp", SuffixCase::Ignored, nullptr);
        {
            lock(true);
            const OrdinaryUser user;
            if (!user.enforced())
                QSKIP("permissions cannot be enforced here");
            list.setFolder(folder);
            list.refresh();
            QCOMPARE(list.count(), 0);
            QCOMPARE(messages, QStringList{"The folder " + folder + " cannot be read: Permission denied."});
        }
        lock(false);
        list.refresh();
        QCOMPARE(LinesOf(list), QStringList{"Iron.stp"});
        lock(true);
        {
            const OrdinaryUser user;
            list.refresh();
        }
        lock(false);
        QCOMPARE(messages.size(), 2);
        SetMessageHandler({});
    }

    // A carriage return or a line feed in a name is shown written out, so
    // that no name looks like another file's, or like two; a pick gives the
    // file's real name.
    void controlCharactersInANameAreShownWrittenOut()
    {
        for (const QString& name :
             {QStringLiteral("Iron.stp"), QStringLiteral("Iron.stp\rLead.stp"), QStringLiteral("Lead\nIron.stp")})
            QVERIFY(WriteFile(path(name)));
        FileList list(".stp", SuffixCase::Ignored, nullptr);
        list.setFolder(folder_->path());
        QCOMPARE(LinesOf(list), (QStringList{"Iron.stp", "Iron.stp\\x0DLead.stp", "Lead\\x0AIron.stp"}));
        QStringList picked;
        connect(&list, &FileList::picked, this, [&](const QString& name) { picked.append(name); });
        emit list.itemClicked(list.item(2));
        QCOMPARE(picked, QStringList{"Lead\nIron.stp"});
        QCOMPARE(FileList::fileNameOf(*list.item(1)), QStringLiteral("Iron.stp\rLead.stp"));
    }

    void refreshForgetsThePickAndFollowsTheFolder()
    {
        for (const char* name : {"a.stp", "b.stp", "c.stp"})
            QVERIFY(WriteFile(path(QString::fromLatin1(name))));
        FileList list(".stp", SuffixCase::Ignored, nullptr);
        list.setFolder(folder_->path());
        list.setCurrentRow(1);
        QVERIFY(!list.selectedItems().isEmpty());

        list.refresh();  // the same files
        QCOMPARE(LinesOf(list), (QStringList{"a.stp", "b.stp", "c.stp"}));
        QCOMPARE(list.currentRow(), -1);
        QVERIFY(list.selectedItems().isEmpty());

        QVERIFY(WriteFile(path(QStringLiteral("ab.stp"))));
        QVERIFY(QFile::remove(path(QStringLiteral("c.stp"))));
        list.refresh();
        QCOMPARE(LinesOf(list), (QStringList{"a.stp", "ab.stp", "b.stp"}));
    }

    // The list measures only lines that could be wider than its viewport;
    // every line must still lie where the standard list puts it, and the
    // horizontal scroll range must be the same.
    void linesLieWhereTheStandardListPutsThem()
    {
        QStringList names{QStringLiteral("Al.stp"),
                          QStringLiteral("Water.stp"),
                          QStringLiteral("A-150 tissue-equivalent plastic, a rather long name.stp"),
                          QStringLiteral("Polymethyl methacrylate (Lucite, Perspex).stp"),
                          QStringLiteral("\u00c9l\u00e9ment \u00e0 accents.stp"),
                          QStringLiteral("\u6c34.stp")};
        for (int i = 0; i < 40; ++i)
            names.append(QStringLiteral("Extra %1.stp").arg(i, 3, 10, QLatin1Char('0')));
        for (const QString& name : names)
            QVERIFY(WriteFile(path(name)));

        QWidget window;
        window.resize(400, 300);
        FileList list(".stp", SuffixCase::Ignored, &window);
        QListWidget standard(&window);
        for (QListWidget* each : {static_cast<QListWidget*>(&list), &standard}) {
            each->setFont(DesignFont(MsPGothic, 9.75));
            each->setGeometry(0, 0, 180, 250);
        }
        standard.move(200, 0);
        list.setFolder(folder_->path());
        standard.addItems(LinesOf(list));
        QCOMPARE(list.count(), names.size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();

        QVERIFY(list.horizontalScrollBar()->maximum() > 0);  // some lines are wider than the list
        QCOMPARE(list.horizontalScrollBar()->maximum(), standard.horizontalScrollBar()->maximum());
        for (int row = 0; row < list.count(); ++row)
            QCOMPARE(list.visualItemRect(list.item(row)), standard.visualItemRect(standard.item(row)));
    }
};

QTEST_MAIN(FileListTest)
#include "FileListTest.moc"
