/*
 * Reads the command line under a display-less core application that lives only inside
 * ReadStartOptionsBeforeDisplay. ReadStartOptions parses with QCommandLineParser. --help and
 * --version print to standard output and end with status 0. A parse error, a stray argument or a
 * library that cannot be used goes through refuse, which prints one line to the error stream and
 * ends with status 2, keeping the message. Otherwise ChooseLibrary picks between the named folder,
 * the current folder and the library installed beside the program.
 */
#include "StartOptions.h"

#include "core/LibraryLocation.h"
#include "toolkit/AppTitle.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <filesystem>

namespace esp {

namespace {

// The status of every refused start; help and version end with 0 instead.
constexpr int ExitBadStart = 2;

// encodeName gives the local 8-bit file-name bytes, so a typed or Qt-supplied path reaches
// std::filesystem unchanged.
std::filesystem::path pathOf(const QString& text)
{
    return std::filesystem::path(QFile::encodeName(text).toStdString());
}

// One line on the error stream; the caller shows it in a message box too when
// a person sees the program's windows.
StartRequest refuse(const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", QFile::encodeName(QCoreApplication::applicationName()).constData(),
                 message.toLocal8Bit().constData());
    return {.exitStatus = ExitBadStart, .refusal = message};
}

// The answer to --version: the program's version, then each data set's
// library that comes with it, or why it is missing.
QString versionText(const std::filesystem::path& programFolder)
{
    QString text = ApplicationTitle() + QStringLiteral("\nData sets:\n");
    for (const DataSet set : AllDataSets) {
        const Result<std::filesystem::path> library = BundledLibrary(set, programFolder);
        const QString where =
            library.ok() ? QFile::decodeName(library.value().c_str()) : QString::fromStdString(library.error());
        text += QStringLiteral("  %1: %2\n").arg(QString::fromStdString(DataSetName(set)), where);
    }
    return text;
}

}  // namespace

StartRequest ReadStartOptions(const QStringList& arguments)
{
    // A request that carries only an exit status: no library and no refusal text.
    const auto end = [](int status) { return StartRequest{.exitStatus = status}; };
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

    // A parse failure, such as an unknown option or --library with no folder, is refused before
    // --help is looked at, so "--help --bogus" is refused.
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    // Help is checked before version, so giving both prints only the help.
    if (parser.isSet(help)) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return end(0);
    }
    // applicationDirPath needs the application object made by the caller; it is also where the
    // installed and bundled libraries are looked for.
    const std::filesystem::path programFolder = pathOf(QCoreApplication::applicationDirPath());
    if (parser.isSet(version)) {
        std::fputs(versionText(programFolder).toLocal8Bit().constData(), stdout);
        return end(0);
    }
    // Stray arguments are refused only after help and version, so "--help extra" still prints the
    // help.
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first()));

    std::optional<std::filesystem::path> chosen;
    // chosen stays empty without --library; its presence becomes libraryNamed, which lets
    // StartLibrary put a named folder ahead of the remembered choice.
    if (parser.isSet(library))
        chosen = pathOf(parser.value(library));
    // A library that cannot be used is refused with ChooseLibrary's own error text.
    const Result<std::filesystem::path> folder =
        ChooseLibrary(chosen, std::filesystem::current_path(), InstalledLibraryBeside(programFolder));
    if (!folder.ok())
        return refuse(QString::fromStdString(folder.error()));
    return {.library = Library(folder.value()), .libraryNamed = chosen.has_value()};
}

StartRequest ReadStartOptionsBeforeDisplay(int& argc, char* argv[])
{
    // A core application opens no display; it gives the parser the arguments
    // and the program's name, and the library search the program's folder.
    QCoreApplication reader(argc, argv);
    // Set before parsing so that refuse and the help text can use the program's name.
    QCoreApplication::setApplicationName(ApplicationName);
    QCoreApplication::setApplicationVersion(ApplicationYear);
    return ReadStartOptions(QCoreApplication::arguments());
}

}  // namespace esp
