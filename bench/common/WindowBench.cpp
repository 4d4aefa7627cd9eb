#include "WindowBench.h"

#include "app/Navigation.h"
#include "toolkit/Fonts.h"
#include "toolkit/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace esp::bench {

namespace {

const QEvent::Type SettledEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Receives one event posted at the lowest priority: it is delivered after
// every event of a higher priority, including the update requests that Qt
// posts at low priority and those posted while the queue was being handled.
class SettleMark : public QObject {
public:
    bool delivered = false;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != SettledEvent)
            return QObject::event(event);
        delivered = true;
        return true;
    }
};

QStringList& shownMessages()
{
    static QStringList messages;
    return messages;
}

void copyFolder(const QDir& from, const QDir& to)
{
    to.mkpath(QStringLiteral("."));
    for (const QString& name : from.entryList(QDir::Files))
        if (!QFile::copy(from.filePath(name), to.filePath(name)))
            std::abort();
}

QtMessageHandler standardMessageHandler = nullptr;

// The offscreen platform cannot raise windows and says so on every ShowWindow.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != QLatin1String("This plugin does not support raise()"))
        standardMessageHandler(type, context, message);
}

}  // namespace

void SettleEvents()
{
    SettleMark mark;
    QCoreApplication::postEvent(&mark, new QEvent(SettledEvent), std::numeric_limits<int>::min());
    while (!mark.delivered)
        QCoreApplication::processEvents();
}

void EnterLibraryFolder()
{
    if (!QDir::setCurrent(QStringLiteral(ESP_LIBRARY)))
        std::abort();
}

std::unique_ptr<QTemporaryDir> EnterLibraryWithExtraCompounds(int extraFiles)
{
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        std::abort();
    const QDir library(QStringLiteral(ESP_LIBRARY));
    const QDir root(folder->path());
    for (const QString& name :
         {QStringLiteral("STP"), QStringLiteral("STC"), QStringLiteral("RST"), QStringLiteral("RSC")})
        copyFolder(QDir(library.filePath(name)), QDir(root.filePath(name)));
    const QDir compounds(root.filePath(QStringLiteral("STC")));
    for (int i = 1; i <= extraFiles; ++i) {
        QFile extra(compounds.filePath(QStringLiteral("Extra compound %1.stc").arg(i, 5, 10, QLatin1Char('0'))));
        if (!extra.open(QIODevice::WriteOnly))
            std::abort();
    }
    if (!QDir::setCurrent(root.path()))
        std::abort();
    return folder;
}

void WithMinMax(benchmark::internal::Benchmark* benchmark)
{
    benchmark
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

void FailOnMessages(benchmark::State& state)
{
    if (!shownMessages().isEmpty())
        state.SkipWithError(("a message box came up: " + shownMessages().first().toStdString()).c_str());
    shownMessages().clear();
}

int RunWindowBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    standardMessageHandler = qInstallMessageHandler(dropRaiseWarnings);
    InstallFontSubstitutions();
    ConnectCalculatorsToMenu();
    SetMessageHandler([](QWidget*, MessageIcon, const QString& text) { shownMessages().append(text); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace esp::bench
