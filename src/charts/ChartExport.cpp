#include "ChartExport.h"

#include "ChartSurface.h"

#include "core/CsvFileWriter.h"
#include "core/QuotedText.h"
#include "toolkit/AppTitle.h"
#include "toolkit/Fonts.h"
#include "toolkit/MessageBox.h"
#include "toolkit/SaveDialog.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace esp {

namespace {

constexpr double CaptionPoints = 14;
constexpr int CaptionMargin = 8;  // pixels left of the caption and above and below it

// The picture's layout in the chart image's pixels: a caption band, when there
// is a caption, above the chart, and the borrowed energy axis, when there is
// one, below it.
struct PictureLayout {
    ChartPictureParts parts;
    QFont captionFont;
    QRectF captionBox;  // the wrapped caption's lines
    int band = 0;
    int axisBand = 0;
    double axisSourceTop = 0;  // the axis band's top in the axis chart's image
    QSize size;
    int dotsPerInch = 96;
};

constexpr int CaptionFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

PictureLayout layoutOf(const ChartSurface& surface, const ChartPictureParts& parts)
{
    PictureLayout layout;
    layout.parts = parts;
    // Blanks at the caption's ends are dropped, and its control characters
    // are written out ("\x1B"): drawn as they are, they would be text in an
    // SVG file, where XML has no place for them, not even escaped.
    layout.parts.caption = QString::fromStdString(OneLine(parts.caption.trimmed().toStdString()));
    layout.captionFont = DesignFont(TimesNewRoman, CaptionPoints);
    const QImage& image = surface.image();
    if (!layout.parts.caption.isEmpty()) {
        // Wrapped at blanks to the chart's width; a word wider than that is
        // broken rather than cut.
        const QRectF room(CaptionMargin, CaptionMargin, image.width() - 2 * CaptionMargin, 1e6);
        layout.captionBox = QFontMetricsF(layout.captionFont, &image)
                                .boundingRect(room, CaptionFlags | Qt::TextWrapAnywhere, layout.parts.caption);
        layout.captionBox.setLeft(room.left());
        layout.captionBox.setWidth(room.width());
        layout.band = static_cast<int>(std::ceil(layout.captionBox.height())) + 2 * CaptionMargin;
    }
    if (const ChartSurface* axis = parts.axisChart) {
        layout.axisSourceTop = axis->pixelOf(0, parts.axisTop).y();
        layout.axisBand = static_cast<int>(std::ceil(axis->pixelOf(0, parts.axisBottom).y() - layout.axisSourceTop));
    }
    layout.size = QSize(image.width(), image.height() + layout.band + layout.axisBand);
    layout.dotsPerInch = static_cast<int>(std::lround(image.dotsPerMeterX() * MetresPerInch));
    return layout;
}

void paintPicture(QPainter& painter, const ChartSurface& surface, const PictureLayout& layout, ChartLook look)
{
    painter.fillRect(QRect(QPoint(), layout.size), InLook(ChartColour::Navy, look));
    if (layout.band > 0) {
        painter.setFont(layout.captionFont);
        painter.setPen(InLook(ChartColour::White, look));
        painter.drawText(layout.captionBox, CaptionFlags | Qt::TextWrapAnywhere, layout.parts.caption);
    }
    painter.translate(0, layout.band);
    surface.paintChart(painter, look);
    if (layout.axisBand > 0) {
        // The axis chart's band, moved to stand right below this chart.
        painter.save();
        painter.translate(0, surface.image().height() - layout.axisSourceTop);
        layout.parts.axisChart->paintStrokesBelow(painter, layout.axisSourceTop, look);
        painter.restore();
    }
}

QImage pictureImage(const ChartSurface& surface, const PictureLayout& layout, ChartLook look)
{
    QImage picture(layout.size, QImage::Format_RGB32);
    picture.setDotsPerMeterX(surface.image().dotsPerMeterX());
    picture.setDotsPerMeterY(surface.image().dotsPerMeterY());
    QPainter painter(&picture);
    paintPicture(painter, surface, layout, look);
    return picture;
}

QByteArray svgContents(const ChartSurface& surface, const PictureLayout& layout, ChartLook look)
{
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(layout.size);
    svg.setViewBox(QRect(QPoint(), layout.size));
    svg.setResolution(layout.dotsPerInch);
    // The generator writes both as they stand into the file's XML, and the
    // caption carries a file's name and title: escaped, they stay text (its
    // control characters are written out already, see layoutOf).
    svg.setTitle(layout.parts.caption.toHtmlEscaped());
    svg.setDescription(ApplicationTitle().toHtmlEscaped());
    QPainter painter;
    if (!painter.begin(&svg))
        return {};
    paintPicture(painter, surface, layout, look);
    painter.end();
    return buffer.data();
}

QByteArray pdfContents(const ChartSurface& surface, const PictureLayout& layout, ChartLook look)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(layout.dotsPerInch);
    const QSizeF points = QSizeF(layout.size) * 72.0 / layout.dotsPerInch;
    pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF()));
    pdf.setTitle(layout.parts.caption);
    pdf.setCreator(ApplicationTitle());
    QPainter painter;
    if (!painter.begin(&pdf))
        return {};
    // A page in whole points may differ from the picture by a fraction of a
    // pixel: the picture is fitted to it exactly.
    painter.setWindow(QRect(QPoint(), layout.size));
    paintPicture(painter, surface, layout, look);
    painter.end();
    return buffer.data();
}

QByteArray pngContents(const ChartSurface& surface, const PictureLayout& layout, ChartLook look)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!pictureImage(surface, layout, look).save(&buffer, "PNG"))
        return {};
    return buffer.data();
}

}  // namespace

std::optional<ChartFileType> ChartFileTypeOf(const QString& path)
{
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return ChartFileType::Png;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return ChartFileType::Svg;
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return ChartFileType::Pdf;
    return std::nullopt;
}

QImage ChartPicture(const ChartSurface& surface, const ChartPictureParts& parts, ChartLook look)
{
    return pictureImage(surface, layoutOf(surface, parts), look);
}

QByteArray ChartFileContents(const ChartSurface& surface, ChartFileType type, const ChartPictureParts& parts,
                             ChartLook look)
{
    const PictureLayout layout = layoutOf(surface, parts);
    switch (type) {
    case ChartFileType::Png: return pngContents(surface, layout, look);
    case ChartFileType::Svg: return svgContents(surface, layout, look);
    case ChartFileType::Pdf: return pdfContents(surface, layout, look);
    }
    return {};
}

void SaveChartPicture(ChartSurface& surface, const ChartPictureParts& parts, ChartLook look)
{
    QWidget* window = surface.window();
    const QString path =
        AskSaveFileName(window, {QStringLiteral("Save image"),
                                 surface.exportName() + QStringLiteral(".png"),
                                 {QStringLiteral("PNG image (*.png)"), QStringLiteral("SVG drawing (*.svg)"),
                                  QStringLiteral("PDF document (*.pdf)")}});
    if (path.isEmpty())
        return;
    const std::optional<ChartFileType> type = ChartFileTypeOf(path);
    if (!type) {
        ShowMessage(window, MessageIcon::Warning,
                    QStringLiteral("The image was not saved: its file name must end in .png, .svg or .pdf."));
        return;
    }
    const QByteArray contents = ChartFileContents(surface, *type, parts, look);
    if (contents.isEmpty()) {
        ShowMessage(window, MessageIcon::Warning, QStringLiteral("The image could not be made, so it was not saved."));
        return;
    }
    const Result<void> saved =
        ReplaceFileContents(QFile::encodeName(path).toStdString(),
                            std::string(contents.constData(), static_cast<std::size_t>(contents.size())));
    if (!saved.ok())
        ShowMessage(window, MessageIcon::Warning, QString::fromStdString(saved.error()));
}

void CopyChartPicture(const ChartSurface& surface, const ChartPictureParts& parts, ChartLook look)
{
    QGuiApplication::clipboard()->setImage(ChartPicture(surface, parts, look));
}

void AddChartExportActions(ChartSurface& surface, std::function<ChartPictureParts()> parts)
{
    struct Entry {
        const char* objectName;
        QString text;
        bool save;
        ChartLook look;
    };
    const Entry entries[] = {
        {"saveImage", QStringLiteral("Save image\u2026"), true, ChartLook::Window},
        {"copyImage", QStringLiteral("Copy image"), false, ChartLook::Window},
        {"saveImageForPrint", QStringLiteral("Save image for print\u2026"), true, ChartLook::Print},
        {"copyImageForPrint", QStringLiteral("Copy image for print"), false, ChartLook::Print},
    };
    for (const Entry& entry : entries) {
        auto* action = new QAction(entry.text, &surface);
        action->setObjectName(QLatin1String(entry.objectName));
        QObject::connect(action, &QAction::triggered, &surface, [&surface, parts, entry] {
            if (entry.save)
                SaveChartPicture(surface, parts(), entry.look);
            else
                CopyChartPicture(surface, parts(), entry.look);
        });
        surface.addAction(action);
    }
    surface.setContextMenuPolicy(Qt::ActionsContextMenu);
}

QString ChartFileStem(const QString& material, const QString& chart)
{
    QString name = material.simplified() + QLatin1Char(' ') + chart;
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('-');
    return name.trimmed();
}

}  // namespace esp
