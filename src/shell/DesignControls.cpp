#include "DesignControls.h"

#include "DesignButton.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>

#include <algorithm>

void MakeFixedWindow(QWidget& window, const QString& caption, int widthTwips, int heightTwips)
{
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    window.setWindowTitle(caption);
    window.setFixedSize(TwipsSize(widthTwips, heightTwips));
}

void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

void SetBackgroundColour(QWidget& window, const QColor& colour)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, colour);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

QLabel* AddLabel(QWidget& parent, const QString& text, const QFont& font, const QColor& colour, const QRect& box)
{
    auto* label = new QLabel(&parent);
    label->setTextFormat(Qt::PlainText);  // keeps leading and trailing blanks as they are
    label->setText(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    label->setIndent(0);
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setGeometry(box.left(), box.top(), std::max(box.width(), label->sizeHint().width()),
                       std::max(box.height(), label->sizeHint().height()));
    return label;
}

QPushButton* AddButton(QWidget& parent, const QString& objectName, const QString& caption, const QFont& font,
                       const QRect& box)
{
    auto* button = new DesignButton(caption, &parent);
    button->setObjectName(objectName);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, PaleYellow);
    button->setPalette(palette);
    button->setGeometry(box);
    return button;
}
