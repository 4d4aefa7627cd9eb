#include "MessageBox.h"

#include "AppTitle.h"

#include <QMessageBox>

namespace esp {

namespace {

MessageHandler& messageHandler()
{
    static MessageHandler current;
    return current;
}

void showModalBox(QWidget* parent, MessageIcon icon, const QString& text)
{
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, ApplicationTitle(),
                    QString(), QMessageBox::Ok, parent);
    // Messages quote file names and lines read from files; left to guess, the
    // box would take "<h1>" in a name for a heading and "<img src=...>" for a
    // picture to load.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
}

}  // namespace

void ShowMessage(QWidget* parent, MessageIcon icon, const QString& text)
{
    if (messageHandler())
        messageHandler()(parent, icon, text);
    else
        showModalBox(parent, icon, text);
}

void SetMessageHandler(MessageHandler newHandler) { messageHandler() = std::move(newHandler); }

}  // namespace esp
