// The stopping-power ratio window driven through its real controls, opened
// from the restricted calculator on the generated libraries: its figures are
// the core's for every source, data set and cut-off, each names its data set
// and Delta, the table against E0 copies and saves, the published fit stays
// apart, and a refusal is one message.

#include "beam/BeamRatioWindow.h"

#include "charts/ChartSurface.h"
#include "core/BeamQualityFit.h"
#include "core/LibraryMedium.h"
#include "core/NumberFormat.h"
#include "core/NumberText.h"
#include "core/FluenceFile.h"
#include "support/CalculatorTestSupport.h"
#include "support/ChartTestSupport.h"
#include "toolkit/Fonts.h"
#include "toolkit/SaveDialog.h"

#include "beam/FluenceFileQuestion.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

#include <iterator>

using namespace esp;

namespace {

QString Fixed4(double value) { return QString::fromStdString(FormatNumber(value, NumberPattern::Fixed4)); }

RatioMedia Media(const char* library, const std::string& medium = "Water", const std::string& reference = "Air")
{
    return LoadRatioMedia(Library(library), medium, reference).value();
}

// Chooses the entry of a combo box whose text starts with `text`, as a click
// in its list does.
bool Choose(QComboBox* combo, const QString& text)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).startsWith(text)) {
            combo->setCurrentIndex(i);
            emit combo->activated(i);
            return true;
        }
    return false;
}

// Pixels of a curve's colour in the chart's plot area, the legend's corner
// (up to x = 4.5 and y = 2.9) left out.
int CurvePixels(const ChartSurface& surface, const QColor& colour)
{
    const double edge = 5 * std::log(10.0);
    const double top = std::min(edge, static_cast<double>(surface.chartWindow().top)) - 0.05;
    return CountInRect(surface, 0.05, top, edge - 0.05, 2.95, colour)
           + CountInRect(surface, 4.55, 2.95, edge - 0.05, 0.05, colour);
}

}  // namespace

class BeamRatioWindowTest : public QObject, public MenuTestSupport {
    Q_OBJECT

    QTemporaryDir scratch_;

    // The restricted calculator on the generated ICRU 37 library, `file`
    // listed, and its "Beam ratios" button pressed.
    BeamRatioWindow& openFromCalculator(const QString& file = QStringLiteral("Water.rsc"))
    {
        Window<Form6>().setLibrary(Library::Open(ESP_LIBRARY_DIR));
        Form7* form = OpenAndLoad<Form7>(true, file);
        if (!form)
            qFatal("no %s in the library", qPrintable(file));
        Click(form->Command6);
        return Window<BeamRatioWindow>();
    }

    QString writeSpectrum(const QString& name, const QByteArray& text)
    {
        QFile file(scratch_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(name));
        return file.fileName();
    }

private slots:
    void initTestCase()
    {
        InstallFontSubstitutions();
        QVERIFY(scratch_.isValid());
    }
    void init() { setUpWindowTest(); }
    void cleanup()
    {
        tearDownWindowTest();
        SetSpectrumFileHandler({});
        SetSaveDialogHandler({});
    }

    void opensOnTheListedMaterialWithTheCobaltRatioAndItsSpectrum()
    {
        BeamRatioWindow& window = openFromCalculator(QStringLiteral("Graphite.rsc"));
        QVERIFY(window.isVisible());
        QCOMPARE(window.objectName(), QStringLiteral("Form13"));
        QCOMPARE(window.Combo1->currentText(), QStringLiteral("Graphite"));
        QCOMPARE(window.Combo2->currentText(), QStringLiteral("Air"));
        QCOMPARE(window.Text1->text(), QStringLiteral("10"));
        QVERIFY(window.Option1->isChecked());
        QVERIFY(window.Combo3->currentText().startsWith(QStringLiteral("ICRU 37, the calculator's library")));
        QVERIFY2(messages.isEmpty(), qPrintable(lastMessage()));

        const RatioMedia media = Media(ESP_LIBRARY_DIR, "Graphite");
        const BeamRatio cobalt = Cobalt60BeamRatio(media.medium, media.reference, {}).value();
        QCOMPARE(window.Text4->text(), Fixed4(cobalt.ratio.ratio));
        QVERIFY2(window.Label1->text().contains(QStringLiteral("Graphite / Air, Co-60")),
                 qPrintable(window.Label1->text()));
        QVERIFY(window.Label1->text().contains(QStringLiteral("ICRU 37, \u0394 = 10 keV")));
        // The spectrum: all electrons, primaries and knock-ons apart.
        for (const QColor& colour : {Yellow, Cyan, Red})
            QVERIFY2(CurvePixels(*window.Picture1, colour) > 50, qPrintable(colour.name()));
        QVERIFY(CurvePixels(*window.Picture2, Yellow) > 50);
        // Both titles name the data set and Delta.
        QVERIFY(CountTextInRect(*window.Picture1, -1.9, 12.9, 11.5, 12.2) > 50);
        QVERIFY(CountTextInRect(*window.Picture2, -1.9, 5.9, 11.5, 5.5) > 50);
        // The published fit, labelled, at the reference depth of a 5 cm beam.
        QCOMPARE(window.Text7->text(), Fixed4(BurnsWaterAirRatio(5, BurnsReferenceDepth(5)).value()));
        QVERIFY(window.Label3->text().contains(QStringLiteral("Burns, Ding and Rogers")));
        QVERIFY(window.Label3->text().contains(QStringLiteral("not computed here")));
    }

    void everyChangeOfSourceShowsItsRatioAtOnce()
    {
        BeamRatioWindow& window = openFromCalculator();
        const RatioMedia media = Media(ESP_LIBRARY_DIR);

        TypeAndEnter(window.Text2, QStringLiteral("20"));
        QVERIFY(window.Option2->isChecked());
        QCOMPARE(window.Text4->text(),
                 Fixed4(MonoenergeticBeamRatio(20, media.medium, media.reference, {}).value().ratio.ratio));
        QVERIFY(window.Label1->text().contains(QStringLiteral("electrons of 20 MeV")));

        window.Option1->click();
        QCOMPARE(window.Text4->text(),
                 Fixed4(Cobalt60BeamRatio(media.medium, media.reference, {}).value().ratio.ratio));

        // A spectrum file: its own ratio, and only its total on the chart.
        const QString file = writeSpectrum(QStringLiteral("spectrum.csv"), "\xEF\xBB\xBF"
                                                                           "E,Phi\n0.005,1\n0.5,2\n2,0.5\n");
        SetSpectrumFileHandler([file](QWidget*) { return file; });
        Click(window.Command4);
        QVERIFY(window.Option3->isChecked());
        const std::vector<FluencePoint> points = ReadSpectrumFile(file.toStdString()).value();
        QCOMPARE(window.Text4->text(),
                 Fixed4(SpencerAttixStoppingPowerRatio(points, media.medium, media.reference, 0.01).value().ratio));
        QVERIFY(CurvePixels(*window.Picture1, Yellow) > 20);
        QCOMPARE(CurvePixels(*window.Picture1, Cyan), 0);
        QCOMPARE(CurvePixels(*window.Picture1, Red), 0);
        QVERIFY2(messages.isEmpty(), qPrintable(lastMessage()));

        // What cannot be used is one message, and no figure is shown.
        TypeAndEnter(window.Text3, scratch_.filePath(QStringLiteral("none.csv")));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(lastMessage().contains(QStringLiteral("cannot be read: it does not exist")),
                 qPrintable(lastMessage()));
        QCOMPARE(window.Text4->text(), QStringLiteral("---"));
        TypeAndEnter(window.Text2, QStringLiteral("60"));
        QCOMPARE(messages.size(), 2);
        QCOMPARE(window.Text2->text(), QStringLiteral("20"));
    }

    void aSpectrumBeyondTheAxesStaysInsideTheFrame()
    {
        BeamRatioWindow& window = openFromCalculator();
        const QString file =
            writeSpectrum(QStringLiteral("wide.csv"), "0.001,1e-9\n0.01,1\n10,1e-3\n500,1\n1000,1e-12\n");
        SetSpectrumFileHandler([file](QWidget*) { return file; });
        Click(window.Command4);
        QVERIFY2(messages.isEmpty(), qPrintable(lastMessage()));
        const ChartSurface& chart = *window.Picture1;
        const double edge = 5 * std::log(10.0);
        QVERIFY(CurvePixels(chart, Yellow) > 20);
        // Right of the frame and below it: no curve.
        QCOMPARE(CountInRect(chart, edge + 0.05, chart.chartWindow().top, chart.chartWindow().right, -0.05, Yellow), 0);
        QCOMPARE(CountInRect(chart, chart.chartWindow().left, -0.05, chart.chartWindow().right,
                             chart.chartWindow().bottom, Yellow),
                 0);
    }

    void theDataSetAndTheCutoffChangeEveryFigureAndItsLabel()
    {
        BeamRatioWindow& window = openFromCalculator();
        QVERIFY(Choose(window.Combo3, QStringLiteral("ICRU 90")));
        const RatioMedia icru90 = Media(ESP_LIBRARY_ICRU90_DIR);
        QCOMPARE(window.Text4->text(),
                 Fixed4(Cobalt60BeamRatio(icru90.medium, icru90.reference, {}).value().ratio.ratio));
        QVERIFY(window.Label1->text().contains(QStringLiteral("ICRU 90, \u0394 = 10 keV")));
        QCOMPARE(window.Combo1->currentText(), QStringLiteral("Water"));

        TypeAndEnter(window.Text1, QStringLiteral("5"));
        QCOMPARE(window.Text4->text(),
                 Fixed4(Cobalt60BeamRatio(icru90.medium, icru90.reference, {0.005}).value().ratio.ratio));
        QVERIFY(window.Label1->text().contains(QStringLiteral("ICRU 90, \u0394 = 5 keV")));
        TypeAndEnter(window.Text1, QStringLiteral("0.5"));
        QCOMPARE(messages.size(), 1);
        QVERIFY(lastMessage().contains(QStringLiteral("from 1 to 1000 keV")));
        QCOMPARE(window.Text1->text(), QStringLiteral("5"));
    }

    void theTableAgainstE0CopiesAndSavesWithItsOrigin()
    {
        BeamRatioWindow& window = openFromCalculator();
        QVERIFY(!window.Command2->isEnabled());
        Click(window.Command3);
        const RatioMedia media = Media(ESP_LIBRARY_DIR);
        const std::vector<double> energies(std::begin(ClassicSourceEnergies), std::end(ClassicSourceEnergies));
        const std::vector<RatioAtEnergy> rows =
            RatiosAgainstEnergy(energies, media.medium, media.reference, {}).value();
        QCOMPARE(window.List1->count(), 10);
        QVERIFY(window.Label2->text().contains(QStringLiteral("ICRU 37, \u0394 = 10 keV")));

        QApplication::clipboard()->clear();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.List1->setFocus();
        QTest::keyClick(window.List1, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines[0], QStringLiteral("E0 (MeV)\ts Water/Air (ICRU 37, \u0394 = 10 keV)"));
        QCOMPARE(lines[4], QStringLiteral("5.00\t") + Fixed4(rows[3].ratio.ratio));

        const QString saved = scratch_.filePath(QStringLiteral("table.csv"));
        SetSaveDialogHandler([saved](QWidget*, const SaveQuestion&) { return saved; });
        Click(window.Command2);
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("e0_MeV,ratio,medium,reference,data_set,cutoff_keV\r\n"));
        QVERIFY2(text.contains("1.00000E+01," + QByteArray::fromStdString(SixDigits(rows[5].ratio.ratio))
                               + ",Water,Air,ICRU 37,1.00000E+01\r\n"),
                 text.constData());

        // Another medium: the table of the previous one goes.
        QVERIFY(Choose(window.Combo1, QStringLiteral("Graphite")));
        QCOMPARE(window.List1->count(), 0);
        QVERIFY(!window.Command2->isEnabled());
        QVERIFY2(messages.isEmpty(), qPrintable(lastMessage()));
    }

    void thePublishedFitAnswersOnItsOwn()
    {
        BeamRatioWindow& window = openFromCalculator();
        const QString before = window.Text4->text();
        TypeAndEnter(window.Text5, QStringLiteral("8"));
        TypeAndEnter(window.Text6, QStringLiteral("3"));
        QCOMPARE(window.Text7->text(), Fixed4(BurnsWaterAirRatio(8, 3).value()));
        QCOMPARE(window.Text4->text(), before);  // the computed ratio is left alone
        TypeAndEnter(window.Text5, QStringLiteral("30"));
        QCOMPARE(window.Text7->text(), QStringLiteral("---"));
        QCOMPARE(messages.size(), 1);
        QVERIFY(lastMessage().contains(QStringLiteral("holds for R50 from 1 to 20 cm")));
    }

    void tabFollowsTheLeftColumnPastTheFiguresAndEscapeCloses()
    {
        BeamRatioWindow& window = openFromCalculator();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.Combo1->setFocus(Qt::TabFocusReason);
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int step = 1; step < 16; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        // The sources are one stop (the arrow keys move between them), and
        // Save CSV is disabled until a table is made: Tab passes over both.
        QCOMPARE(visited,
                 (QStringList{"Combo1", "Combo2", "Combo3", "Text1", "Option1", "Text2", "Text3", "Command4",
                              "Command3", "List1", "Text5", "Text6", "Command1", "Combo1", "Combo2", "Combo3"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    void aMaterialWithoutZOverAIsOneMessage()
    {
        // The committed fixtures name no Z/A.
        BeamRatioWindow& window = Window<BeamRatioWindow>();
        window.open(Library(ESP_FIXTURES), "Gas");
        QCOMPARE(messages.size(), 1);
        QVERIFY2(lastMessage().contains(QStringLiteral("names no Z/A")), qPrintable(lastMessage()));
        QCOMPARE(window.Text4->text(), QStringLiteral("---"));
        QCOMPARE(CurvePixels(*window.Picture1, Yellow), 0);
    }
};

QTEST_MAIN(BeamRatioWindowTest)
#include "BeamRatioWindowTest.moc"
