#include "MessageBox.h"

#include "AppTitle.h"

#include <QMessageBox>

namespace esp {

namespace {

MessageHandler& handler()
{
    static MessageHandler current;
    return current;
}

void showModalBox(QWidget* parent, MessageIcon icon, const QString& text)
{
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, ApplicationTitle(), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

void ShowMessage(QWidget* parent, MessageIcon icon, const QString& text)
{
    if (handler())
        handler()(parent, icon, text);
    else
        showModalBox(parent, icon, text);
}

void SetMessageHandler(MessageHandler newHandler) { handler() = std::move(newHandler); }

}  // namespace esp
