#pragma once
// Every "save as" question the program asks goes through AskSaveFileName: a
// file dialog that asks before it replaces a file. Tests install a handler
// that answers instead, so nothing blocks. The dialog starts in the folder the
// last save went to, remembered across runs, else in the folder the program
// works in.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace esp {

struct SaveQuestion {
    QString caption;
    QString suggestedName;  // a file name, shown in the dialog's folder
    // Filters such as "PNG image (*.png)"; a name typed without a suffix
    // gets the suffix of the filter chosen.
    QStringList filters;
    QString folder = {};  // where the dialog starts; AskSaveFileName fills it in
};

// The path chosen, or an empty string when the user cancelled.
QString AskSaveFileName(QWidget* parent, const SaveQuestion& question);

using SaveDialogHandler = std::function<QString(QWidget* parent, const SaveQuestion& question)>;

// Replaces the real dialog; an empty handler restores it.
void SetSaveDialogHandler(SaveDialogHandler handler);

}  // namespace esp
