#include "SaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace esp {

namespace {

SaveDialogHandler& handler()
{
    static SaveDialogHandler current;
    return current;
}

// The folder the last save went to, for the next question in this run.
QString& lastFolder()
{
    static QString folder;
    return folder;
}

QString startFolder()
{
    if (!lastFolder().isEmpty() && QDir(lastFolder()).exists())
        return lastFolder();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

// "png" from "PNG image (*.png)".
QString suffixOfFilter(const QString& filter)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString askWithDialog(QWidget* parent, const SaveQuestion& question)
{
    QFileDialog dialog(parent, question.caption, startFolder(), question.filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!question.filters.isEmpty())
        dialog.setDefaultSuffix(suffixOfFilter(question.filters.first()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOfFilter(filter)); });
    dialog.selectFile(question.suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().first();
    lastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

}  // namespace

QString AskSaveFileName(QWidget* parent, const SaveQuestion& question)
{
    return handler() ? handler()(parent, question) : askWithDialog(parent, question);
}

void SetSaveDialogHandler(SaveDialogHandler newHandler) { handler() = std::move(newHandler); }

}  // namespace esp
