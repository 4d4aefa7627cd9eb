#include "SaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace esp {

namespace {

SaveDialogHandler& saveDialogHandler()
{
    static SaveDialogHandler current;
    return current;
}

// Where the last save went, kept in the program's settings.
const QString LastFolderKey = QStringLiteral("save/lastFolder");

QString startFolder()
{
    const QString last = QSettings().value(LastFolderKey).toString();
    return !last.isEmpty() && QDir(last).exists() ? last : QDir::currentPath();
}

// "png" from "PNG image (*.png)".
QString suffixOfFilter(const QString& filter)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString askFileWithDialog(QWidget* parent, const SaveQuestion& question)
{
    QFileDialog dialog(parent, question.caption, question.folder, question.filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!question.filters.isEmpty())
        dialog.setDefaultSuffix(suffixOfFilter(question.filters.first()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOfFilter(filter)); });
    dialog.selectFile(question.suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

}  // namespace

QString AskSaveFileName(QWidget* parent, const SaveQuestion& question)
{
    SaveQuestion asked = question;
    asked.folder = startFolder();
    const QString chosen = saveDialogHandler() ? saveDialogHandler()(parent, asked) : askFileWithDialog(parent, asked);
    if (!chosen.isEmpty())
        QSettings().setValue(LastFolderKey, QFileInfo(chosen).absolutePath());
    return chosen;
}

void SetSaveDialogHandler(SaveDialogHandler newHandler) { saveDialogHandler() = std::move(newHandler); }

}  // namespace esp
