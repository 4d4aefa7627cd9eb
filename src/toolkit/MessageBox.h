#pragma once
// Every message the program shows goes through ShowMessage: a modal box with the
// application's title, a single OK button and either the warning icon or none;
// the text is shown as it stands, never read as markup.
// Tests install a recorder instead, so nothing blocks.

#include <QString>

#include <functional>

class QWidget;

namespace esp {

enum class MessageIcon { Warning, None };

void ShowMessage(QWidget* parent, MessageIcon icon, const QString& text);

using MessageHandler = std::function<void(QWidget* parent, MessageIcon icon, const QString& text)>;

// Replaces the real message box; an empty handler restores it.
void SetMessageHandler(MessageHandler handler);

}  // namespace esp
