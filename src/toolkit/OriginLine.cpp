#include "OriginLine.h"

#include "DesignControls.h"
#include "Twips.h"

#include <QFontMetrics>

#include <algorithm>

namespace esp {

namespace {

const QString Opening = QStringLiteral("Figures from ");

}  // namespace

QString FiguresFromText(const QString& filePath, const TableOrigin& origin)
{
    return Opening + filePath + QStringLiteral(": ") + QString::fromStdString(DescribeOrigin(origin));
}

OriginLine::OriginLine(QWidget& parent, const char* objectName, const QRect& twips, const QFont& font) : QLabel(&parent)
{
    setObjectName(QLatin1String(objectName));
    setFont(font);
    setGeometry(TwipsRect(twips.left(), twips.top(), twips.width(), twips.height()));
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
}

void OriginLine::showSource(const QString& path, const TableOrigin& origin, const QString& more)
{
    whole_ = FiguresFromText(path, origin);
    // Only the path gives way: the data set and the cut-off always show whole.
    const QFontMetrics metrics(font());
    // The pieces measured apart may come out a pixel narrower than the whole.
    constexpr int slack = 2;
    const int room = width() - slack - metrics.horizontalAdvance(FiguresFromText(QString(), origin));
    setText(FiguresFromText(metrics.elidedText(path, Qt::ElideMiddle, std::max(room, 0)), origin));
    setToolTip(PlainToolTip(more.isEmpty() ? whole_ : whole_ + QLatin1Char('\n') + more));
}

void OriginLine::clearSource()
{
    whole_.clear();
    setText(QString());
    setToolTip(QString());
}

}  // namespace esp

// The meta-object code of OriginLine, compiled with this file.
#include "moc_OriginLine.cpp"
