// The program's command line: which library a run works on, and the options
// that stop it at once. (What the program says on its streams, with and
// without a display, is checked on the program itself: start_without_display.)

#include "app/StartOptions.h"

#include "core/RestrictedTable.h"

#include <QDir>
#include <QtTest>

using namespace esp;

class StartOptionsTest : public QObject {
    Q_OBJECT

    static QStringList command(const QStringList& options) { return QStringList{QStringLiteral("esp")} + options; }

private slots:
    void init() { QDir::setCurrent(QStringLiteral(ESP_FIXTURES)); }

    void libraryIsTheStartFolderOrTheOneNamed()
    {
        const StartRequest here = ReadStartOptions(command({}));
        QCOMPARE(here.exitStatus, std::nullopt);
        QCOMPARE(here.library.folder(), std::filesystem::path());
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
        const StartRequest named =
            ReadStartOptions(command({QStringLiteral("--library"), QStringLiteral(ESP_FIXTURES)}));
        QCOMPARE(named.exitStatus, std::nullopt);
        QCOMPARE(named.library.folder(), std::filesystem::path(ESP_FIXTURES));
        QVERIFY(LoadAirReference(named.library).ok());  // read from there, not from here
        QVERIFY(named.refusal.isEmpty());
    }

    void refusalsEndWithStatus2AndOneMessage_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("says");
        QTest::newRow("missing folder") << QStringList{QStringLiteral("--library"), QStringLiteral("/no/such/folder")}
                                        << QStringLiteral("/no/such/folder does not exist");
        QTest::newRow("not a library") << QStringList{QStringLiteral("--library"), QDir::tempPath()}
                                       << QStringLiteral("holds no material library");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--colour")} << QStringLiteral("colour");
        QTest::newRow("stray argument") << QStringList{QStringLiteral("Iron")} << QStringLiteral("Iron");
        QTest::newRow("option without folder") << QStringList{QStringLiteral("--library")} << QStringLiteral("library");
    }

    void refusalsEndWithStatus2AndOneMessage()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, says);
        const StartRequest refused = ReadStartOptions(command(options));
        QCOMPARE(refused.exitStatus, std::optional<int>(2));
        QVERIFY2(refused.refusal.contains(says), qPrintable(refused.refusal));
        QVERIFY(!refused.refusal.contains(QLatin1Char('\n')));
    }

    void versionAndHelpEndAtOnce()
    {
        for (const QString& option : {QStringLiteral("--version"), QStringLiteral("--help")}) {
            const StartRequest request = ReadStartOptions(command({option}));
            QCOMPARE(request.exitStatus, std::optional<int>(0));
            QVERIFY(request.refusal.isEmpty());
        }
    }
};

QTEST_MAIN(StartOptionsTest)
#include "StartOptionsTest.moc"
