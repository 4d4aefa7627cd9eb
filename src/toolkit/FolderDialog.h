#pragma once
// Every "choose a folder" question the program asks goes through AskFolder: a
// dialog that lists folders only. Tests install a handler that answers
// instead, so nothing blocks.

#include <QString>

#include <functional>

class QWidget;

namespace esp {

// The folder chosen, or an empty string when the user cancelled.
QString AskFolder(QWidget* parent, const QString& caption);

using FolderDialogHandler = std::function<QString(QWidget* parent, const QString& caption)>;

// Replaces the real dialog; an empty handler restores it.
void SetFolderDialogHandler(FolderDialogHandler handler);

}  // namespace esp
