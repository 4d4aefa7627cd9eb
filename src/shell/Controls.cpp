#include "Controls.h"

#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void Place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsRect(left, top, width, height));
}

void SetBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& textColour,
                  const QColor& background)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColour);
    label->setPalette(palette);
    if (background.isValid())
        SetBackground(label, background);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& objectName, const QString& caption, const QFont& font,
                        const QColor& background)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setFont(font);
    // A style sheet is the one portable way to colour a push button's face.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; }"
                                         "QPushButton:disabled { color: #a0a0a0; }"
                                         "QPushButton:focus { border: 2px solid #000000; }")
                              .arg(background.name()));
    return button;
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& objectName, const QFont& font, const QColor& background)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setFont(font);
    if (background.isValid()) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, background);
        box->setPalette(palette);
    }
    return box;
}

QLabel* MakeRaisedLabel(QWidget* parent, const QString& before, const QString& raised, const QString& after,
                        const QFont& font, const QColor& textColour)
{
    const QString html = QStringLiteral("%1<sup>%2</sup>%3")
                             .arg(before.toHtmlEscaped(), raised.toHtmlEscaped(), after.toHtmlEscaped())
                             .replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    QLabel* label = MakeLabel(parent, html, font, textColour);
    label->setTextFormat(Qt::RichText);
    return label;
}
