#include "FolderDialog.h"

#include <QDir>
#include <QFileDialog>

namespace esp {

namespace {

FolderDialogHandler& handler()
{
    static FolderDialogHandler current;
    return current;
}

QString askWithDialog(QWidget* parent, const QString& caption)
{
    return QFileDialog::getExistingDirectory(parent, caption, QDir::homePath(), QFileDialog::ShowDirsOnly);
}

}  // namespace

QString AskFolder(QWidget* parent, const QString& caption)
{
    return handler() ? handler()(parent, caption) : askWithDialog(parent, caption);
}

void SetFolderDialogHandler(FolderDialogHandler newHandler) { handler() = std::move(newHandler); }

}  // namespace esp
