#include "DesignControls.h"

#include "DesignButton.h"
#include "Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QStyle>

#include <algorithm>

namespace esp {

namespace {

// Rich text of a label with a raised part; every other character stays as typed.
QString raisedText(const LabelDesign& design)
{
    const auto escaped = [](const QString& text) {
        return text.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    };
    const QString raised = design.raisedPoints > 0
                               ? QStringLiteral("<span style=\"font-size:%1pt; vertical-align:super;\">%2</span>")
                                     .arg(design.raisedPoints)
                                     .arg(escaped(design.raised))
                               : QStringLiteral("<sup>") + escaped(design.raised) + QStringLiteral("</sup>");
    return escaped(design.text) + raised + escaped(design.after);
}

QColor textColourOf(LabelStyle style) { return style == LabelStyle::Heading ? DarkBlue : Black; }

// The design box, grown to the right or downwards where the text needs more room.
void fitToText(QLabel& label, const QRect& twips)
{
    const QRect box = TwipsRect(twips.left(), twips.top(), twips.width(), twips.height());
    label.setGeometry(box.left(), box.top(), std::max(box.width(), label.sizeHint().width()),
                      std::max(box.height(), label.sizeHint().height()));
}

}  // namespace

void MakeFixedWindow(QWidget& window, const QString& caption, int widthTwips, int heightTwips)
{
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint);
    window.setWindowTitle(caption);
    window.setFixedSize(TwipsSize(widthTwips, heightTwips));
}

void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

void SetBackgroundColour(QWidget& window, const QColor& colour)
{
    SetColour(window, QPalette::Window, colour);
    window.setAutoFillBackground(true);
}

void PlaceControl(QWidget& control, const QRect& twips, const QFont& font)
{
    control.setGeometry(TwipsRect(twips.left(), twips.top(), twips.width(), twips.height()));
    control.setFont(font);
}

void PlaceControls(std::initializer_list<ControlDesign> designs)
{
    for (const ControlDesign& design : designs)
        PlaceControl(*design.control, design.box, design.font);
}

QLabel* AddLabel(QWidget& parent, const QString& text, const QFont& font, const QColor& colour, const QRect& twips)
{
    auto* label = new QLabel(&parent);
    label->setTextFormat(Qt::PlainText);  // keeps leading and trailing blanks as they are
    label->setText(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    label->setIndent(0);
    label->setAutoFillBackground(false);
    SetColour(*label, QPalette::WindowText, colour);
    fitToText(*label, twips);
    return label;
}

QLabel* AddFilledLabel(QWidget& parent, const QString& text, const QFont& font, const QColor& background,
                       const QRect& twips)
{
    QLabel* label = AddLabel(parent, text, font, Black, twips);
    SetBackgroundColour(*label, background);
    return label;
}

QLabel* AddDesignLabel(QWidget& parent, const LabelDesign& design)
{
    QLabel* label = AddLabel(parent, design.text, design.font, textColourOf(design.style), design.box);
    if (design.style == LabelStyle::Field || design.style == LabelStyle::Note)
        SetBackgroundColour(*label, design.style == LabelStyle::Field ? PaleYellow : PaleCyan);
    if (!design.raised.isEmpty()) {
        label->setTextFormat(Qt::RichText);
        label->setText(raisedText(design));
        fitToText(*label, design.box);
    }
    return label;
}

void AddDesignLabels(QWidget& parent, std::initializer_list<LabelDesign> designs)
{
    for (const LabelDesign& design : designs)
        AddDesignLabel(parent, design);
}

QPushButton* AddButton(QWidget& parent, const char* objectName, const QString& caption, const QFont& font,
                       const QRect& twips, const QColor& colour)
{
    auto* button = new DesignButton(caption, &parent);
    button->setObjectName(QLatin1String(objectName));
    PlaceControl(*button, twips, font);
    SetColour(*button, QPalette::Button, colour);
    return button;
}

QString PlainToolTip(const QString& text)
{
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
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
