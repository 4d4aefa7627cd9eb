/*
 * Sends each folder question to the installed handler when one is set, else to the platform's
 * folder-only dialog opening at the home folder.
 */
#include "FolderDialog.h"

#include <QDir>
#include <QFileDialog>

namespace esp {

namespace {

FolderDialogHandler& folderDialogHandler()
{
    static FolderDialogHandler current;
    return current;
}

QString askFolderWithDialog(QWidget* parent, const QString& caption)
{
    return QFileDialog::getExistingDirectory(parent, caption, QDir::homePath(), QFileDialog::ShowDirsOnly);
}

}  // namespace

QString AskFolder(QWidget* parent, const QString& caption)
{
    // An empty std::function tests false, so clearing the handler brings the dialog back.
    return folderDialogHandler() ? folderDialogHandler()(parent, caption) : askFolderWithDialog(parent, caption);
}

void SetFolderDialogHandler(FolderDialogHandler newHandler) { folderDialogHandler() = std::move(newHandler); }

}  // namespace esp
