// Pictures of the charts through each surface's real context menu: saved as
// PNG, SVG or PDF, copied to the clipboard, and saves that fail.

#include "charts/ChartExport.h"

#include "charts/ChartSurface.h"
#include "charts/Form12.h"
#include "charts/Form2.h"
#include "charts/MarkerLine.h"
#include "charts/RestrictedCharts.h"
#include "charts/UnrestrictedCharts.h"
#include "support/ChartTestSupport.h"
#include "support/DesktopTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/Fonts.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace esp;

namespace {

const QString SaveEntry = QStringLiteral("Save image\u2026");
const QString CopyEntry = QStringLiteral("Copy image");
const QString SaveForPrintEntry = QStringLiteral("Save image for print\u2026");
const QString CopyForPrintEntry = QStringLiteral("Copy image for print");

// The unrestricted window drawn from the fixture element, or the restricted
// one from the element (symbol definitions below) or the compound (ratio to
// air below); the surface named.
ChartSurface* drawnSurface(const QString& chart)
{
    if (chart.startsWith(QLatin1String("Form2."))) {
        DrawUnrestrictedCharts(UnrestrictedFixture("STP", "Testium.stp"));
        Form2& form = Window<Form2>();
        return chart.endsWith(QLatin1String("Picture1")) ? form.Picture1 : form.Picture2;
    }
    const bool compound = chart.contains(QLatin1String("Water"));
    DrawRestrictedCharts(RestrictedFixture(compound ? "RSC\\Water.rsc" : "RST\\Testium.rst", compound));
    Form12& form = Window<Form12>();
    return chart.endsWith(QLatin1String("Picture1")) ? form.Picture1 : form.Picture2;
}

struct SvgContents {
    QStringList texts;
    int strokes = 0;  // lines, paths, polylines and rectangles
    int images = 0;
    QString error;
};

SvgContents readSvg(const QByteArray& bytes)
{
    SvgContents svg;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"text")
            svg.texts.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        else if (name == u"path" || name == u"polyline" || name == u"line" || name == u"rect")
            ++svg.strokes;
        else if (name == u"image")
            ++svg.images;
    }
    if (xml.hasError())
        svg.error = xml.errorString();
    return svg;
}

// The text layer of a PDF in drawing order, as a reader extracts it.
QString pdfText(const QString& path)
{
    QProcess extract;
    extract.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    if (!extract.waitForFinished(30000) || extract.exitCode() != 0)
        return {};
    return QString::fromUtf8(extract.readAllStandardOutput());
}

// Whether every wanted text appears in the drawing. A text may be split into
// runs of one script each (the Greek ρ of "S/ρ" apart from its Latin
// neighbours), drawn one after the other: the runs are read joined.
bool containsAll(const QStringList& runs, const QStringList& wanted, QString& missing)
{
    const QString joined = runs.join(QString());
    for (const QString& text : wanted)
        if (!joined.contains(text)) {
            missing = text;
            return false;
        }
    return true;
}

// The row of `picture` at which `chart` stands whole, -1 when it does not.
int RowOfChart(const QImage& picture, const QImage& chart)
{
    const QImage converted = picture.convertToFormat(chart.format());
    for (int top = 0; top + chart.height() <= converted.height(); ++top)
        if (converted.copy(0, top, chart.width(), chart.height()) == chart)
            return top;
    return -1;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class ChartExportTest : public QObject, public WindowTestSupport {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallFontSubstitutions();
        // The remembered save folder goes to the test's own settings.
        QStandardPaths::setTestModeEnabled(true);
        QSettings().clear();
    }
    void init() { setUpWindowTest(); }
    void cleanup()
    {
        tearDownWindowTest();
        QApplication::clipboard()->clear();
    }

    void savedPicturesShowTheChartAndItsTitle_data()
    {
        QTest::addColumn<QString>("chart");
        QTest::addColumn<QStringList>("texts");  // besides the window title
        QTest::addColumn<int>("strokes");        // at least: a grid has more lines than 40
        const QStringList stoppingPowers{QStringLiteral("Mass Stopping Power"),
                                         QStringLiteral("Mass Collision Stopping Power"),
                                         QStringLiteral("Mass Radiation Stopping Power"), QStringLiteral("MeV")};
        QTest::newRow("stopping powers") << "Form2.Picture1" << stoppingPowers << 40;
        QTest::newRow("csda range") << "Form2.Picture2" << QStringList{QStringLiteral("csda")} << 40;
        QTest::newRow("restricted") << "Form12.Testium.Picture1"
                                    << QStringList{QStringLiteral("Restricted Collision Stopping Power")} << 40;
        // The definitions are a panel above the image: they are drawn too.
        QTest::newRow("symbol definitions")
            << "Form12.Testium.Picture2"
            << QStringList{QStringLiteral("L/\u03c1 : Restricted mass collision stopping power")} << 0;
        QTest::newRow("ratio to air") << "Form12.Water.Picture2"
                                      << QStringList{QStringLiteral("1.2"), QStringLiteral("/air")} << 40;
    }

    void savedPicturesShowTheChartAndItsTitle()
    {
        QFETCH(QString, chart);
        QFETCH(QStringList, texts);
        QFETCH(int, strokes);
        ChartSurface* surface = drawnSurface(chart);
        QVERIFY(surface);
        const QString title = surface->window()->windowTitle().trimmed();
        QVERIFY(!title.isEmpty());
        texts.prepend(title);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());

        // SVG: a well-formed vector drawing, its texts as text.
        {
            SaveDialogRecorder dialog(folder.filePath(QStringLiteral("chart.svg")));
            const QStringList entries = ChooseFromContextMenu(surface, surface->rect().center(), SaveEntry);
            QCOMPARE(entries, (QStringList{SaveEntry, CopyEntry, SaveForPrintEntry, CopyForPrintEntry}));
            QCOMPARE(dialog.questions.size(), 1);
            QVERIFY(dialog.questions[0].suggestedName.endsWith(QLatin1String(".png")));
        }
        QFile svgFile(folder.filePath(QStringLiteral("chart.svg")));
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        const SvgContents svg = readSvg(svgFile.readAll());
        QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
        QString missing;
        QVERIFY2(containsAll(svg.texts, texts, missing),
                 qPrintable(missing + QStringLiteral(" in ") + svg.texts.join('|')));
        QCOMPARE(svg.images, 0);
        QVERIFY(svg.strokes >= strokes);

        // PDF: a document whose text layer holds the same texts.
        {
            SaveDialogRecorder dialog(folder.filePath(QStringLiteral("chart.pdf")));
            ChooseFromContextMenu(surface, surface->rect().center(), SaveEntry);
        }
        QFile pdfFile(folder.filePath(QStringLiteral("chart.pdf")));
        QVERIFY(pdfFile.open(QIODevice::ReadOnly));
        const QByteArray pdf = pdfFile.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(!pdf.contains("/Subtype /Image"));
        const QString pdfWords = pdfText(pdfFile.fileName()).simplified();
        QVERIFY2(!pdfWords.isEmpty(), "pdftotext read no text");
        for (const QString& text : texts)
            QVERIFY2(pdfWords.contains(text.simplified()), qPrintable(text + QStringLiteral(" in ") + pdfWords));

        // PNG: the title band above exactly the image the window shows, and
        // below a lower chart the energy axis of the chart above it.
        {
            SaveDialogRecorder dialog(folder.filePath(QStringLiteral("chart.PNG")));
            ChooseFromContextMenu(surface, surface->rect().center(), SaveEntry);
        }
        const QImage png(folder.filePath(QStringLiteral("chart.PNG")));
        QVERIFY(!png.isNull());
        const QImage& shown = surface->image();
        QCOMPARE(png.width(), shown.width());
        bool panelShown = false;
        for (const QObject* child : surface->children())
            if (const auto* panel = qobject_cast<const QLabel*>(child))
                panelShown = panelShown || !panel->isHidden();
        if (!panelShown)
            QVERIFY(RowOfChart(png, shown) > 10);
        QVERIFY(messages.isEmpty());
        QCOMPARE(entriesOf(folder.path()).size(), 3);  // no temporary file left beside them
    }

    void markerLinesStayOutOfThePicture()
    {
        ChartSurface* surface = drawnSurface(QStringLiteral("Form2.Picture1"));
        QVERIFY(surface);
        const QImage before = ChartPicture(*surface, {surface->window()->windowTitle()});
        Form2& form = Window<Form2>();
        form.Line1->moveToX(6);
        form.Line1->show();
        QCOMPARE(ChartPicture(*surface, {surface->window()->windowTitle()}), before);
    }

    void copyImagePutsThePictureOnTheClipboard()
    {
        ChartSurface* surface = drawnSurface(QStringLiteral("Form2.Picture1"));
        QVERIFY(surface);
        ChooseFromContextMenu(surface, surface->rect().center(), CopyEntry);
        const QImage copied = QApplication::clipboard()->image();
        QVERIFY(!copied.isNull());
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
                 ChartPicture(*surface, {surface->window()->windowTitle()}));
        QVERIFY(copied.height() > surface->image().height());
    }

    void failedSavesWriteNothingAndSayWhyOnce_data()
    {
        QTest::addColumn<QString>("name");     // in the temporary folder
        QTest::addColumn<QString>("message");  // a part of the one message; empty: no message
        QTest::newRow("folder is a file") << "plain.txt/chart.svg"
                                          << "cannot be written";
        QTest::newRow("missing folder") << "missing/chart.pdf"
                                        << "cannot be written";
        QTest::newRow("unknown suffix") << "chart.jpg"
                                        << "must end in .png, .svg or .pdf";
        QTest::newRow("cancelled") << ""
                                   << "";
    }

    void failedSavesWriteNothingAndSayWhyOnce()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        ChartSurface* surface = drawnSurface(QStringLiteral("Form2.Picture1"));
        QVERIFY(surface);
        QTemporaryDir folder;
        QFile plain(folder.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("kept");
        plain.close();

        SaveDialogRecorder dialog(name.isEmpty() ? QString() : folder.filePath(name));
        ChooseFromContextMenu(surface, surface->rect().center(), SaveEntry);
        QCOMPARE(dialog.questions.size(), 1);
        if (message.isEmpty()) {
            QVERIFY(messages.isEmpty());
        } else {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages[0].icon, MessageIcon::Warning);
            QVERIFY2(messages[0].text.contains(message), qPrintable(messages[0].text));
        }
        QCOMPARE(entriesOf(folder.path()), QStringList{QStringLiteral("plain.txt")});
        QVERIFY(plain.open(QIODevice::ReadOnly));
        QCOMPARE(plain.readAll(), QByteArray("kept"));
    }

    // A caption longer than the chart is wide is wrapped, never cut: every
    // word of the title stands in the drawing.
    void longTitlesStandWholeInEveryFile()
    {
        RestrictedTable water = RestrictedFixture("RSC\\Water.rsc", true);
        water.Origin = {"ICRU 90", 2.5};  // the caption then names both
        DrawRestrictedCharts(water);
        ChartSurface& surface = *Window<Form12>().Picture1;
        const QString title = surface.window()->windowTitle();
        QVERIFY2(title.endsWith(QStringLiteral("ICRU 90, \u0394 = 2.5 keV")), qPrintable(title));
        const ChartPictureParts parts{title};
        const QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);

        QString missing;
        QVERIFY2(containsAll({readSvg(ChartFileContents(surface, ChartFileType::Svg, parts))
                                  .texts.join(QString())
                                  .remove(QLatin1Char(' '))},
                             QStringList(words), missing),
                 qPrintable(missing));
        QTemporaryDir folder;
        QFile pdf(folder.filePath(QStringLiteral("title.pdf")));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write(ChartFileContents(surface, ChartFileType::Pdf, parts));
        pdf.close();
        const QString pdfWords = pdfText(pdf.fileName());
        for (const QString& word : words)
            QVERIFY2(pdfWords.contains(word), qPrintable(word + QStringLiteral(" in ") + pdfWords));

        // The band holds two lines where one line would not fit.
        const QImage wrapped = ChartPicture(surface, parts);
        const QImage oneLine = ChartPicture(surface, {QStringLiteral("RSC\\Water")});
        QVERIFY(wrapped.height() > oneLine.height() + 10);
    }

    // No two texts of a chart stand over each other, tick labels of the two
    // axes in the corner included.
    void textsNeverOverlap_data()
    {
        QTest::addColumn<QString>("chart");
        for (const char* chart : {"Form2.Picture1", "Form2.Picture2", "Form12.Water.Picture1", "Form12.Water.Picture2"})
            QTest::newRow(chart) << QString::fromLatin1(chart);
    }
    void textsNeverOverlap()
    {
        QFETCH(QString, chart);
        const ChartSurface* surface = drawnSurface(chart);
        QVERIFY(surface);
        const std::vector<QRectF> boxes = surface->textBoxes();
        QVERIFY(boxes.size() > 4);
        // Boxes that meet along an edge, as the pieces of one label do, are
        // apart: what counts is ink over ink.
        const auto overlap = [](const QRectF& a, const QRectF& b) {
            const QRectF both = a & b;
            return both.width() > 1 && both.height() > 1;
        };
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                QVERIFY2(!overlap(boxes[i], boxes[j]),
                         qPrintable(QStringLiteral("texts %1 and %2 overlap: %3,%4 %5x%6 / %7,%8 %9x%10")
                                        .arg(i)
                                        .arg(j)
                                        .arg(boxes[i].x())
                                        .arg(boxes[i].y())
                                        .arg(boxes[i].width())
                                        .arg(boxes[i].height())
                                        .arg(boxes[j].x())
                                        .arg(boxes[j].y())
                                        .arg(boxes[j].width())
                                        .arg(boxes[j].height())));
    }

    // A lower chart, whose energy axis the window draws below the upper
    // chart, carries that axis in its pictures: below the chart stands a band
    // with the energy axis's tick labels and title, as text in a drawing.
    void everyPictureCarriesItsEnergyAxis_data()
    {
        QTest::addColumn<QString>("chart");
        QTest::newRow("csda range") << "Form2.Picture2";
        QTest::newRow("ratio to air") << "Form12.Water.Picture2";
    }
    void everyPictureCarriesItsEnergyAxis()
    {
        QFETCH(QString, chart);
        ChartSurface* surface = drawnSurface(chart);
        QVERIFY(surface);
        ChooseFromContextMenu(surface, surface->rect().center(), CopyEntry);
        const QImage picture = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        // Below the chart: a band that holds text (white smoothed onto navy).
        const int below = picture.height() - ChartPicture(*surface, {surface->window()->windowTitle()}).height();
        QVERIFY2(below > 20, qPrintable(QString::number(below)));
        const QImage band = picture.copy(0, picture.height() - below, picture.width(), below);
        int textPixels = 0;
        for (int y = 0; y < band.height(); ++y)
            for (int x = 0; x < band.width(); ++x)
                textPixels += qGray(band.pixel(x, y)) > 160;
        QVERIFY(textPixels > 100);
        // In a drawing the band's texts are the energy axis's.
        QTemporaryDir folder;
        SaveDialogRecorder dialog(folder.filePath(QStringLiteral("axis.svg")));
        ChooseFromContextMenu(surface, surface->rect().center(), SaveEntry);
        QFile svg(folder.filePath(QStringLiteral("axis.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString texts = readSvg(svg.readAll()).texts.join(QString());
        QVERIFY2(texts.contains(QStringLiteral("Electron kinetic energy")), qPrintable(texts));
    }

    // The print look: white background, no navy, dark text and frame; the
    // curves keep distinct colours that stay apart in grey.
    void printLookIsDarkOnWhite()
    {
        ChartSurface* surface = drawnSurface(QStringLiteral("Form2.Picture1"));
        QVERIFY(surface);
        ChooseFromContextMenu(surface, surface->rect().center(), CopyForPrintEntry);
        const QImage print = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!print.isNull());
        QCOMPARE(print.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(print.pixelColor(print.width() - 1, print.height() - 1), QColor(Qt::white));
        int navy = 0, black = 0;
        QSet<int> greys;
        for (int y = 0; y < print.height(); ++y)
            for (int x = 0; x < print.width(); ++x) {
                const QColor pixel = print.pixelColor(x, y);
                navy += pixel == ChartColour::Navy;
                black += pixel == QColor(Qt::black);
                if (pixel.red() != pixel.green() || pixel.green() != pixel.blue())  // the coloured curves
                    greys.insert(qGray(pixel.rgb()) / 32);
            }
        QCOMPARE(navy, 0);
        QVERIFY(black > 500);        // frame, total curve and texts
        QVERIFY(greys.size() >= 2);  // collision and radiative apart in grey
        QCOMPARE(print.size(), ChartPicture(*surface, {surface->window()->windowTitle()}).size());
    }

    void theSaveDialogStartsWhereTheLastSaveWent()
    {
        ChartSurface* surface = drawnSurface(QStringLiteral("Form2.Picture1"));
        QVERIFY(surface);
        QTemporaryDir first;
        {
            SaveDialogRecorder dialog(first.filePath(QStringLiteral("chart.png")));
            ChooseFromContextMenu(surface, surface->rect().center(), SaveEntry);
            QCOMPARE(dialog.questions.size(), 1);
        }
        {
            SaveDialogRecorder dialog({});
            ChooseFromContextMenu(surface, surface->rect().center(), SaveForPrintEntry);
            QCOMPARE(dialog.questions.size(), 1);
            QCOMPARE(dialog.questions[0].folder, first.path());
        }
    }

    void suggestedNamesSayWhatTheChartShows()
    {
        ChartSurface* surface = drawnSurface(QStringLiteral("Form2.Picture2"));
        QVERIFY(surface);
        SaveDialogRecorder dialog({});
        ChooseFromContextMenu(surface, surface->rect().center(), SaveEntry);
        QCOMPARE(dialog.questions.size(), 1);
        QCOMPARE(dialog.questions[0].suggestedName, QStringLiteral("TESTIUM csda range.png"));
        QCOMPARE(dialog.questions[0].filters.size(), 3);
        QCOMPARE(ChartFileStem(QStringLiteral(" RSC\\A/B: c "), QStringLiteral("chart")),
                 QStringLiteral("RSC-A-B- c chart"));
    }
};

QTEST_MAIN(ChartExportTest)
#include "ChartExportTest.moc"
