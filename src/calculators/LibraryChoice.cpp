/*
 * Opens libraries for the main menu and the calculators. A bundled data set's folder beside the
 * program and a folder picked in a dialog both end in Library::Open. A failure becomes one warning
 * over the parent, and the chosen callback is not called. It also captions a library from its air
 * reference's data set and cut-off, and gives its folder as an absolute path.
 */
#include "LibraryChoice.h"

#include "core/LibraryLocation.h"
#include "core/Limits.h"
#include "toolkit/FolderDialog.h"
#include "toolkit/MessageBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QWidget>

namespace esp {

namespace {

std::filesystem::path pathOf(const QString& text)
{
    // encodeName gives the local file-name encoding, so non-ASCII folder names reach
    // std::filesystem as the system spells them.
    return std::filesystem::path(QFile::encodeName(text).toStdString());
}

// "chooseIcru37" for ICRU 37.
QString actionName(DataSet set)
{
    // "ICRU 90" becomes "ICRU90", then "I" plus the lowercased "cru90", giving "chooseIcru90".
    QString name = QString::fromStdString(DataSetName(set));
    name.remove(QLatin1Char(' '));
    return QStringLiteral("choose") + name.left(1) + name.mid(1).toLower();
}

void pick(QWidget& parent, const LibraryChoice& choice, const LibraryChosen& chosen)
{
    const Result<Library> library = OpenChoice(choice);
    if (!library.ok()) {
        ShowMessage(&parent, MessageIcon::Warning, QString::fromStdString(library.error()));
        return;
    }
    chosen(library.value(), choice);
}

}  // namespace

std::filesystem::path ProgramFolder() { return pathOf(QCoreApplication::applicationDirPath()); }

Result<Library> OpenChoice(const LibraryChoice& choice)
{
    // A set dataSet takes precedence; folder is used only when no data set is named.
    const Result<std::filesystem::path> folder =
        choice.dataSet ? BundledLibrary(*choice.dataSet, ProgramFolder()) : ChooseLibrary(choice.folder, {}, {});
    if (!folder.ok())
        return PassFailure<Library>(folder);
    return Result<Library>::success(Library::Open(folder.value()));
}

std::filesystem::path AbsoluteFolder(const Library& library)
{
    std::error_code error;
    const std::filesystem::path folder = library.folder().empty() ? std::filesystem::current_path(error)
                                                                  : std::filesystem::absolute(library.folder(), error);
    // Any filesystem error returns the stored folder unchanged instead of an absolute path.
    return error ? library.folder() : folder.lexically_normal();
}

QString LibraryCaption(const Library& library)
{
    // An empty folder is checked as ".", the current folder.
    if (!MissingLibraryFolders(library.folder().empty() ? std::filesystem::path(".") : library.folder()).empty())
        return QStringLiteral("no library");
    const std::optional<TableOrigin>& origin = library.airOrigin();
    if (!origin || origin->dataSet.empty())
        return QStringLiteral("data set not named");
    QString caption = QString::fromStdString(origin->dataSet);
    if (origin->cutoffKeV != DefaultCutoffKeV)
        caption +=
            QStringLiteral(", Δ = ") + QString::fromStdString(CutoffText(origin->cutoffKeV)) + QStringLiteral(" keV");
    return caption;
}

void AddLibraryChoices(QMenu& menu, QWidget& parent, LibraryChosen chosen)
{
    for (const DataSet set : DataSets) {
        QAction* action = menu.addAction(QString::fromStdString(DataSetName(set)));
        action->setObjectName(actionName(set));
        // Each action's lambda keeps its own copy of chosen. parent is the connection context, so
        // the actions stop calling once parent is destroyed.
        QObject::connect(action, &QAction::triggered, &parent, [&parent, set, chosen] {
            pick(parent, {set, {}}, chosen);
        });
    }
    QAction* folder = menu.addAction(QStringLiteral("Other folder…"));
    folder->setObjectName(QStringLiteral("chooseFolder"));
    QObject::connect(folder, &QAction::triggered, &parent, [&parent, chosen] {
        const QString answer = AskFolder(&parent, QStringLiteral("Choose the folder that holds STP, STC, RST and RSC"));
        // An empty answer means the dialog was cancelled, and nothing is called.
        if (!answer.isEmpty())
            pick(parent, {std::nullopt, pathOf(answer)}, chosen);
    });
}

}  // namespace esp
