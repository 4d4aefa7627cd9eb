#include "StartOptions.h"

#include "core/LibraryLocation.h"
#include "toolkit/AppTitle.h"
#include "toolkit/MessageBox.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace esp {

namespace {

constexpr int ExitBadStart = 2;

std::filesystem::path pathOf(const QString& text)
{
    return std::filesystem::path(QFile::encodeName(text).toStdString());
}

// Said where the user reads it: on the error stream for a terminal, in a
// message box for a start from the desktop.
int refuse(const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", QFile::encodeName(QCoreApplication::applicationName()).constData(),
                 message.toLocal8Bit().constData());
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        ShowMessage(nullptr, MessageIcon::Warning, message);
    return ExitBadStart;
}

}  // namespace

StartRequest ReadStartOptions(const QStringList& arguments)
{
    const auto end = [](int status) { return StartRequest{status, Library()}; };
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A calculator of electron stopping powers, csda ranges and radiation yields.\n"
                       "Without --library it uses the folder it is started in when that holds a material library, "
                       "else the library installed with it."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption library(QStringLiteral("library"),
                                     QStringLiteral("Use the material library in <folder>, the folder that holds "
                                                    "STP, STC, RST and RSC."),
                                     QStringLiteral("folder"));
    parser.addOption(library);

    if (!parser.parse(arguments))
        return end(refuse(parser.errorText()));
    if (parser.isSet(help)) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return end(0);
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", ProgramName, ProgramVersion);
        return end(0);
    }
    if (!parser.positionalArguments().isEmpty())
        return end(refuse(QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first())));

    std::optional<std::filesystem::path> chosen;
    if (parser.isSet(library))
        chosen = pathOf(parser.value(library));
    const Result<std::filesystem::path> folder =
        ChooseLibrary(chosen, std::filesystem::current_path(),
                      InstalledLibraryBeside(pathOf(QCoreApplication::applicationDirPath())));
    if (!folder.ok())
        return end(refuse(QString::fromStdString(folder.error())));
    return {std::nullopt, Library(folder.value()), chosen.has_value()};
}

bool AsksOnlyForText(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "-h" || argument == "--help" || argument == "-?" || argument == "--help-all" || argument == "-v"
            || argument == "--version")
            return true;
    }
    return false;
}

}  // namespace esp
