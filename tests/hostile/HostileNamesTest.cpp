// File names and lines read from files, in the real windows: whatever they
// hold is shown as the text it is, never read as markup, and a listed name is
// opened in its own folder, whatever characters it holds.

#include "calculators/Form1.h"
#include "calculators/Form7.h"
#include "charts/ChartSurface.h"
#include "charts/Form2.h"
#include "core/LibraryLayout.h"
#include "support/DesktopTestSupport.h"
#include "support/HostileWindowSupport.h"
#include "toolkit/Fonts.h"
#include "toolkit/OriginLine.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QXmlStreamReader>

#include <filesystem>
#include <functional>

using namespace esp;

namespace {

QByteArray bytes(const std::string& text) { return QByteArray::fromStdString(text); }

// How the program's own message box showed what it was given.
struct ShownBox {
    int count = 0;
    Qt::TextFormat format = Qt::AutoText;
    QString text;
};

// Runs `action` with the real message box in place of the test's recorder,
// notes each box that comes up and closes it.
ShownBox realBoxesDuring(const std::function<void()>& action)
{
    ShownBox shown;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            ++shown.count;
            shown.format = box->textFormat();
            shown.text = box->text();
            box->accept();
        }
    });
    watcher.start(10);
    action();
    watcher.stop();
    return shown;
}

// A tool tip as the tool tip window shows it: Qt reads one that looks like
// markup as rich text.
QString shownToolTip(const QString& toolTip)
{
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

// How each label of the open windows that holds `text` reads its text.
QList<Qt::TextFormat> formatsOfLabelsHolding(const QString& text)
{
    QList<Qt::TextFormat> formats;
    for (QWidget* window : QApplication::topLevelWidgets())
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->text().contains(text))
                formats.append(label->textFormat());
    return formats;
}

// Saves the chart window's picture as SVG to `path` through its context
// menu; how many questions the save dialog was asked.
auto saveChartAsSvg(Form2& charts, const QString& path)
{
    SaveDialogRecorder dialog(path);
    ChooseFromContextMenu(charts.Picture1, charts.Picture1->rect().center(), QStringLiteral("Save image\u2026"));
    return dialog.questions.size();
}

// What a chart saved as SVG holds: the names of its elements and the texts of
// its titles, or the reason it is not well-formed XML.
struct SvgContent {
    QStringList elements, titles;
    QString error;
};

SvgContent readSvg(const QString& path)
{
    QFile svg(path);
    if (!svg.open(QIODevice::ReadOnly))
        return {{}, {}, svg.errorString()};
    QXmlStreamReader xml(svg.readAll());
    SvgContent content;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        content.elements.append(xml.name().toString());
        if (xml.name() == u"title")
            content.titles.append(xml.readElementText());
    }
    if (xml.hasError())
        content.error = xml.errorString();
    return content;
}

}  // namespace

class HostileNamesTest : public QObject, public HostileWindowSupport {
    Q_OBJECT

    void restoreRecorder()
    {
        SetMessageHandler([this](QWidget*, MessageIcon icon, const QString& text) { messages.append({icon, text}); });
    }

    // Lists Copper, whose unrestricted file has the title line `title`, in the
    // calculator, opens its charts and saves them as SVG without a message;
    // the saved file's path, empty when any step failed.
    QString saveChartOfCopperTitled(const std::string& title)
    {
        writeLibraryFile("STP/Copper.stp", bytes(WithLine(FixtureText("STP/Testium.stp"), 1, title)));
        OpenUnrestrictedCalculator(Library());
        Form1& form = Window<Form1>();
        form.File1->refresh();
        if (!ClickFile(form.File1, QStringLiteral("Copper.stp")))
            return {};
        Click(form.Command2);
        const QString path = folder_.filePath(QStringLiteral("chart.svg"));
        if (!messages.isEmpty() || saveChartAsSvg(Window<Form2>(), path) != 1 || !messages.isEmpty())
            return {};
        return path;
    }

    QTemporaryDir folder_;

private slots:
    void initTestCase() { InstallFontSubstitutions(); }
    void init() { setUpLibrary({"STP/Testium.stp", "RSC/Water.rsc", "RSC/Air.rsc"}); }
    void cleanup() { tearDownLibrary(); }

    void messageBoxShowsMarkupAsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a heading") << QStringLiteral("Fe <h1>BIG.stp");
        QTest::newRow("a picture") << QStringLiteral("Cu <img src=\"pic.png\">.stp");
    }

    // A broken file's name comes back in its message exactly as listed.
    void messageBoxShowsMarkupAsText()
    {
        QFETCH(QString, name);
        writeLibraryFile(QByteArray("STP/") + QFile::encodeName(name), QByteArray());
        OpenUnrestrictedCalculator(Library());
        Form1& form = Window<Form1>();
        form.File1->refresh();

        SetMessageHandler({});
        const ShownBox shown = realBoxesDuring([&] { QVERIFY(ClickFile(form.File1, name)); });
        restoreRecorder();
        QCOMPARE(shown.count, 1);
        QCOMPARE(shown.format, Qt::PlainText);
        QVERIFY2(shown.text.contains(QStringLiteral("STP\\") + name), qPrintable(shown.text));
    }

    // The title and data-set line of an unrestricted file and the description
    // line of a restricted one, and both names, as the value boxes, the origin line
    // under the figures, its tool tip and the chart captions show them.
    void namesAndLinesShowMarkupAsText()
    {
        const QString name = QStringLiteral("Cu <img src=\"pic.png\">.stp");
        std::string text = WithLine(FixtureText("STP/Testium.stp"), 1, "Electrons in  <b>COPPER</b>");
        text = WithLine(text, DataSetLine, std::string(DataSetPrefix) + "<h1>Mine</h1>; hand-made");
        writeLibraryFile(QByteArray("STP/") + QFile::encodeName(name), bytes(text));

        OpenUnrestrictedCalculator(Library());
        Form1& form = Window<Form1>();
        form.File1->refresh();
        QVERIFY(ClickFile(form.File1, name));
        Click(form.Command2);
        QCOMPARE(messages.size(), 0);
        QCOMPARE(form.Text1->text(), QStringLiteral(" <b>COPPER</b>"));
        QVERIFY2(form.Origin->text().contains(QStringLiteral("<h1>Mine</h1>")), qPrintable(form.Origin->text()));
        const QString tip = shownToolTip(form.Origin->toolTip());
        QVERIFY2(tip.contains(QStringLiteral("STP\\") + name) && tip.contains(QStringLiteral("<h1>Mine</h1>")),
                 qPrintable(tip));
        QVERIFY(Window<Form2>().windowTitle().contains(QStringLiteral("<b>COPPER</b>")));
        QCOMPARE(formatsOfLabelsHolding(QStringLiteral("<h1>Mine</h1>")), QList<Qt::TextFormat>{Qt::PlainText});

        // The restricted file and air name one data set, so the ratio forms
        // without a warning.
        const std::string dataSet = std::string(DataSetPrefix) + "<i>Mine</i>; hand-made";
        writeLibraryFile("RSC/Air.rsc", bytes(WithLine(FixtureText("RSC/Air.rsc"), DataSetLine, dataSet)));
        const QString restricted = QStringLiteral("W <b>bold.rsc");
        std::string water = WithLine(FixtureText("RSC/Water.rsc"), DataSetLine, dataSet);
        water = WithLine(water, RestrictedCompoundLayout.descriptionLine, "<h1>Liquid</h1>  WATER  cut-off= 10 keV");
        writeLibraryFile(QByteArray("RSC/") + QFile::encodeName(restricted), bytes(water));
        EnterRestrictedFromMenu(Library());
        Form7& form7 = Window<Form7>();
        QVERIFY(ClickFile(form7.File2, restricted));
        Click(form7.Command2);
        QCOMPARE(messages.size(), 0);
        QCOMPARE(form7.Text1->text(), QStringLiteral("W <b>bold"));
        QCOMPARE(form7.Text2->text(), QStringLiteral("<h1>Liquid</h1>  WATER  cut-off= 10 keV"));
        QVERIFY2(shownToolTip(form7.Origin->toolTip()).contains(QStringLiteral("RSC\\") + restricted),
                 qPrintable(form7.Origin->toolTip()));
        QCOMPARE(formatsOfLabelsHolding(QStringLiteral("<i>Mine</i>")), QList<Qt::TextFormat>{Qt::PlainText});
    }

    // A chart saved as SVG carries the window's title as its own: markup from
    // a file's title stays text there too, and the drawing stays well formed.
    void savedChartKeepsMarkupAsText()
    {
        const QString path = saveChartOfCopperTitled("Electrons in  <b>COPPER</b> & </title><script>alert(1)</script>");
        QVERIFY(!path.isEmpty());
        const QString caption = Window<Form2>().windowTitle().trimmed();
        QVERIFY(caption.contains(QStringLiteral("<script>")));
        const SvgContent svg = readSvg(path);
        QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
        QCOMPARE(svg.titles, QStringList{caption});
        QVERIFY(!svg.elements.contains(QStringLiteral("script")));
        QVERIFY(!svg.elements.contains(QStringLiteral("b")));
    }

    // A control character in a file's title, which XML has no place for even
    // escaped, is written out in the SVG's own title: the file stays well
    // formed.
    void savedChartOfATitleWithAControlCharacterIsWellFormed()
    {
        const QString path = saveChartOfCopperTitled("Electrons in  COP\x1BPER\x01");
        QVERIFY(!path.isEmpty());
        QVERIFY(Window<Form2>().windowTitle().contains(QChar(0x1B)));
        const SvgContent svg = readSvg(path);
        QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
        QCOMPARE(svg.titles.size(), 1);
        QVERIFY2(svg.titles[0].contains(QStringLiteral("COP\\x1BPER\\x01")), qPrintable(svg.titles[0]));
    }

    // A name that would climb out of its folder if its backslashes were
    // separators is opened in its own folder: the decoy it points at is never
    // read.
    void backslashesInANameStayInItsFolder()
    {
        const QString name = QStringLiteral("x\\..\\..\\decoy.stp");
        writeLibraryFile(QByteArray("STP/") + QFile::encodeName(name), bytes(FixtureText("STP/Testium.stp")));
        std::filesystem::create_directory("STP/x");
        std::string decoy = WithLine(FixtureText("STP/Testium.stp"), 1, "Electrons in  DECOY");
        decoy = WithField(decoy, UnrestrictedLayout::DensityLine, 0, "9.999");
        writeLibraryFile("decoy.stp", bytes(decoy));

        OpenUnrestrictedCalculator(Library());
        Form1& form = Window<Form1>();
        form.File1->refresh();
        QVERIFY(ClickFile(form.File1, name));
        QCOMPARE(messages.size(), 0);
        QCOMPARE(form.Text1->text(), QStringLiteral(" TESTIUM"));
        QCOMPARE(form.Text2->text(), QStringLiteral("1.000"));
        Click(form.Command2);
        QCOMPARE(messages.size(), 0);
        QVERIFY(form.Origin->wholeText().startsWith(QStringLiteral("Figures from STP\\") + name + QLatin1Char(':')));
        QCOMPARE(form.List1->count(), TableRows);
        QVERIFY(!Window<Form2>().windowTitle().contains(QStringLiteral("DECOY")));
        QVERIFY(!Window<Form2>().windowTitle().contains(QStringLiteral("9.999")));
    }
};

QTEST_MAIN(HostileNamesTest)
#include "HostileNamesTest.moc"
