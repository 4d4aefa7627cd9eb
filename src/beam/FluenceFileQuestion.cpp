/*
 * Asks which spectrum file to read, either through a handler set with SetSpectrumFileHandler or,
 * when none is set, through a file dialog that opens in the folder of the last file chosen.
 */
#include "FluenceFileQuestion.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace esp {

namespace {

// A function-local static, so the handler exists from the first call and stays empty until one is
// set.
SpectrumFileHandler& handler()
{
    static SpectrumFileHandler current;
    return current;
}

// The folder of the last spectrum chosen, for the next question in this run.
QString& lastFolder()
{
    static QString folder;
    return folder;
}

QString askWithDialog(QWidget* parent)
{
    // Falls back to the home folder before any pick, or when the remembered folder no longer
    // exists.
    const QString start = !lastFolder().isEmpty() && QDir(lastFolder()).exists() ? lastFolder() : QDir::homePath();
    const QString chosen = QFileDialog::getOpenFileName(parent, QStringLiteral("Electron fluence spectrum"), start,
                                                        QStringLiteral("Spectra (*.csv *.txt *.dat);;All files (*)"));
    // A cancel returns an empty path and keeps the remembered folder.
    if (!chosen.isEmpty())
        lastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

}  // namespace

// A set handler answers without the dialog and leaves lastFolder unchanged.
QString AskSpectrumFile(QWidget* parent) { return handler() ? handler()(parent) : askWithDialog(parent); }

void SetSpectrumFileHandler(SpectrumFileHandler newHandler) { handler() = std::move(newHandler); }

}  // namespace esp
