#include "DesignControls.h"

#include "DesignButton.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace esp {

void MakeFixedWindow(QWidget& window, const QString& caption, int widthTwips, int heightTwips)
{
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint);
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

QRect TwipsBox(int left, int top, int width, int height) { return TwipsRect(left, top, width, height); }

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

QLabel* AddFilledLabel(QWidget& parent, const QString& text, const QFont& font, const QColor& background,
                       const QRect& box)
{
    QLabel* label = AddLabel(parent, text, font, Qt::black, box);
    SetBackgroundColour(*label, background);
    return label;
}

QLabel* AddRaisedLabel(QWidget& parent, const QString& before, const QString& raised, const QString& after,
                       const QFont& font, const QColor& colour, const QRect& box)
{
    const auto html = [](const QString& text) {
        return text.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    };
    QLabel* label = AddLabel(parent, QString(), font, colour, box);
    label->setTextFormat(Qt::RichText);
    label->setText(html(before) + QStringLiteral("<sup>") + html(raised) + QStringLiteral("</sup>") + html(after));
    return label;
}

void SetBoxColour(QWidget& box, const QColor& colour)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, colour);
    box.setPalette(palette);
}

void WidenListToShowWholeLines(QListWidget& list, const QStringList& sampleLines, int rightLimit)
{
    const QFontMetrics metrics(list.font());
    int line = 0;
    for (const QString& sample : sampleLines)
        line = std::max(line, metrics.horizontalAdvance(sample));
    const QStyle* listStyle = list.style();
    const int textMargins = 2 * (listStyle->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    const int needed =
        line + textMargins + 2 * list.frameWidth() + listStyle->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    QRect box = list.geometry();
    if (needed <= box.width())
        return;
    box.setRight(std::min(rightLimit, box.left() + needed - 1));
    box.setLeft(std::min(box.left(), box.right() - needed + 1));
    list.setGeometry(box);
}

}  // namespace esp
