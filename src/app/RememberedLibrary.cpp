/*
 * Keeps the main menu's library choice in QSettings under one of two keys: a data set's name, or
 * an absolute folder. Each write sets one key and removes the other. Reading tries the data-set
 * key first, matching it against the name of each entry in DataSets, and then the folder key.
 * StartLibrary uses the remembered choice only when --library named nothing, and goes back to the
 * start's own library when the remembered one fails to open.
 */
#include "RememberedLibrary.h"

#include <QFile>
#include <QSettings>

namespace esp {

namespace {

const QString DataSetKey = QStringLiteral("library/dataSet");  // "ICRU 90": the bundled library of that data set
const QString FolderKey = QStringLiteral("library/folder");    // or the library in this folder

}  // namespace

void RememberLibraryChoice(const LibraryChoice& choice)
{
    QSettings settings;
    if (choice.dataSet) {
        settings.setValue(DataSetKey, QString::fromStdString(DataSetName(*choice.dataSet)));
        settings.remove(FolderKey);
    } else {
        settings.setValue(FolderKey, QFile::decodeName(AbsoluteFolder(Library(choice.folder)).c_str()));
        settings.remove(DataSetKey);
    }
}

std::optional<LibraryChoice> RememberedLibraryChoice()
{
    const QSettings settings;
    const QString dataSet = settings.value(DataSetKey).toString();
    // A stored name that matches no data set is not an error: reading falls through to the folder
    // key, and with no folder either the result is empty.
    for (const DataSet set : DataSets)
        if (dataSet == QString::fromStdString(DataSetName(set)))
            return LibraryChoice{set, {}};
    const QString folder = settings.value(FolderKey).toString();
    if (!folder.isEmpty())
        return LibraryChoice{std::nullopt, std::filesystem::path(QFile::encodeName(folder).toStdString())};
    return std::nullopt;
}

Library StartLibrary(const StartRequest& start)
{
    if (start.libraryNamed)
        return start.library;
    if (const std::optional<LibraryChoice> remembered = RememberedLibraryChoice())
        if (const Result<Library> library = OpenChoice(*remembered); library.ok())
            return library.value();
    return start.library;
}

}  // namespace esp
