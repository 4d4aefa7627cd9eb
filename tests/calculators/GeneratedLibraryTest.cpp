// The windows on libraries the generator writes, the program started on each
// with --library: the two libraries of the build (ICRU 37 and ICRU 90), and in
// a folder of the test's own a whole library for a 5 keV cut-off and a 1 keV
// compound beside the usual 10 keV air reference, both written by the
// generator's own command line.

#include "app/Form6.h"
#include "app/StartOptions.h"
#include "calculators/Form1.h"
#include "calculators/Form7.h"
#include "charts/Form12.h"
#include "charts/Form2.h"
#include "core/NumberFormat.h"
#include "support/CalculatorTestSupport.h"
#include "support/ChartTestSupport.h"
#include "support/GeneratedLibraries.h"
#include "tables/Form11.h"
#include "tables/Form5.h"
#include "toolkit/Fonts.h"
#include "toolkit/OriginLine.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace esp;

namespace {

QString cutoffCaptionOf(const Form7& form)
{
    QStringList captions;
    for (const QLabel* label : form.findChildren<QLabel*>())
        if (label->text().startsWith(QStringLiteral("Cut-off energy")))
            captions.append(label->text());
    return captions.size() == 1 ? captions.first() : QStringLiteral("%1 captions").arg(captions.size());
}

}  // namespace

class GeneratedLibraryTest : public QObject, public MenuTestSupport {
    Q_OBJECT

    QTemporaryDir scratch_;
    QString fiveKeV_;  // esp-libgen library --cutoff 5
    QString mixed_;    // the usual air reference and esp-libgen material --cutoff 1

    // As the program starts: the library named on the command line.
    bool startOn(const QString& library)
    {
        const StartRequest start = ReadStartOptions({QStringLiteral("esp"), QStringLiteral("--library"), library});
        if (start.exitStatus || !messages.isEmpty())
            return false;
        Window<Form6>().setLibrary(start.library);
        return true;
    }

    Form7& openRestricted() { return OpenFromMenu<Form7>(); }

private slots:
    void initTestCase()
    {
        InstallFontSubstitutions();
        QVERIFY(scratch_.isValid());
        fiveKeV_ = scratch_.filePath(QStringLiteral("library-5keV"));
        QCOMPARE(RunLibraryGenerator({"library", "--cutoff", "5", fiveKeV_.toStdString()}), esp::tools::ExitSuccess);

        mixed_ = scratch_.filePath(QStringLiteral("library-mixed"));
        QVERIFY(MakeLibraryWithAirOnly(mixed_, QStringLiteral(ESP_LIBRARY_DIR)));
        QCOMPARE(RunLibraryGenerator({"material", "--name", "LiF dosimeter", "--density", "2.635", "--fractions",
                                      "Li:0.267585,F:0.732415", "--cutoff", "1", mixed_.toStdString()}),
                 esp::tools::ExitSuccess);
    }
    void init() { setUpWindowTest(); }
    void cleanup() { tearDownWindowTest(); }

    // Water in the restricted calculator: the caption names the library's
    // cut-off, the windows its data set, and the ratio is formed with the
    // library's own air at that cut-off. On the usual library every caption
    // stays as it always was.
    void restrictedCalculatorOnEachLibrary_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("titleEnd");
        QTest::newRow("ICRU 37") << ESP_LIBRARY_DIR << "Cut-off energy Δ = 10 (keV)"
                                 << "ICRU 37, Δ = 10 keV"
                                 << "";
        QTest::newRow("ICRU 90") << ESP_LIBRARY_ICRU90_DIR << "Cut-off energy Δ = 10 (keV)"
                                 << "ICRU 90, Δ = 10 keV"
                                 << "  :  ICRU 90, Δ = 10 keV";
        QTest::newRow("library --cutoff 5") << fiveKeV_ << "Cut-off energy Δ = 5 (keV)"
                                            << "ICRU 37, Δ = 5 keV"
                                            << "  :  ICRU 37, Δ = 5 keV";
    }
    void restrictedCalculatorOnEachLibrary()
    {
        QFETCH(QString, library);
        QFETCH(QString, caption);
        QFETCH(QString, origin);
        QFETCH(QString, titleEnd);
        QVERIFY(startOn(library));
        Form7& form = openRestricted();
        QCOMPARE(cutoffCaptionOf(form), caption);
        QVERIFY(ClickFile(form.File2, QStringLiteral("Water.rsc")));
        Click(form.Command2);

        QCOMPARE(cutoffCaptionOf(form), caption);
        QCOMPARE(form.Origin->wholeText(), QStringLiteral("Figures from RSC\\Water.rsc: ") + origin);
        QCOMPARE(Window<Form12>().windowTitle(),
                 QStringLiteral("RSC\\Water  :  Mass Collision Stopping Power") + titleEnd);
        ClickListLine(form.List1, 40);
        const Library files(QFile::encodeName(library).toStdString());
        const RestrictedTable water =
            Loaded(LoadRestrictedTable(files.file(RestrictedCompoundFolder, "Water.rsc"), std::nullopt, false));
        const double ratio = water.RestrictedStp[41] / Loaded(LoadAirReference(files)).Value[41];
        QCOMPARE(form.Text4->text(), QString::fromStdString(FormatNumber(ratio, NumberPattern::Fixed4)));
        QVERIFY(messages.isEmpty());

        Click(form.Command5);
        QCOMPARE(Window<Form11>().Origin->wholeText(), form.Origin->wholeText());
    }

    void oneKeVCompoundBesideTenKeVAirShowsNoRatio()
    {
        QVERIFY(startOn(mixed_));
        Form7& form = openRestricted();
        QCOMPARE(cutoffCaptionOf(form), QStringLiteral("Cut-off energy Δ = 10 (keV)"));
        QVERIFY(ClickFile(form.File2, QStringLiteral("LiF dosimeter.rsc")));
        Click(form.Command2);

        QCOMPARE(cutoffCaptionOf(form), QStringLiteral("Cut-off energy Δ = 1 (keV)"));
        QCOMPARE(form.Origin->wholeText(), QStringLiteral("Figures from RSC\\LiF dosimeter.rsc: ICRU 37, Δ = 1 keV"));
        QCOMPARE(form.Text4->text(), QStringLiteral("---"));
        for (int position : {0, 40, 80}) {
            ClickListLine(form.List1, position);
            QCOMPARE(form.Text4->text(), QStringLiteral("---"));
        }
        TypeAndEnter(form.Text3, QStringLiteral("0.5"));
        QCOMPARE(form.Text4->text(), QStringLiteral("---"));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().icon, MessageIcon::Warning);
        for (const char* named : {"RSC\\LiF dosimeter.rsc", "cut-off of 1 keV", "RSC\\Air.rsc", "cut-off of 10 keV"})
            QVERIFY2(messages.first().text.contains(QString::fromUtf8(named)), qPrintable(messages.first().text));
    }

    // The ratio chart keeps its range, 0.70 to 1.20. Glass lead lies below it
    // at every energy, Graphite of ICRU 90 only at the highest energies: no
    // curve is drawn beyond the plot area, and a note says what is not drawn.
    void ratioChartKeepsItsCurveInsideAndNotesTheRest_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("file");
        QTest::newRow("Glass lead") << ESP_LIBRARY_DIR << "Glass lead.rsc";
        QTest::newRow("Graphite, ICRU 90") << ESP_LIBRARY_ICRU90_DIR << "Graphite.rsc";
    }
    void ratioChartKeepsItsCurveInsideAndNotesTheRest()
    {
        QFETCH(QString, library);
        QFETCH(QString, file);
        QVERIFY(startOn(library));
        Form7& form = openRestricted();
        QVERIFY(PickAndLoad(form, true, file));
        const ChartSurface& chart = *Window<Form12>().Picture2;

        // The curve's pixels: yellow, or yellow blended into the navy.
        const auto yellowish = [](const QColor& c) { return c.red() > 100 && c.green() > 100 && c.blue() < 100; };
        const QRect plot = QRect(ImagePixel(chart, 0, 1.2), ImagePixel(chart, 11.5, 0.7)).adjusted(-1, -1, 1, 1);
        int outside = 0;
        int inside = 0;
        for (int y = 0; y < chart.image().height(); ++y)
            for (int x = 0; x < chart.image().width(); ++x)
                if (yellowish(chart.image().pixelColor(x, y)))
                    ++(plot.contains(x, y) ? inside : outside);
        QCOMPARE(outside, 0);

        const Library files(QFile::encodeName(library).toStdString());
        const RestrictedTable table =
            Loaded(LoadRestrictedTable(files.file(RestrictedCompoundFolder, QFile::encodeName(file).toStdString()),
                                       Loaded(LoadAirReference(files)), true));
        const RestrictedColumn& ratio = *table.MedAirRatio;
        int firstBelow = 1;
        while (firstBelow <= RestrictedRows && ratio[firstBelow] >= 0.7)
            ++firstBelow;
        QVERIFY(firstBelow <= RestrictedRows);
        const QStringList note = Window<Form12>().ratioNote();
        QCOMPARE(note.size(), 1);
        if (firstBelow == 1) {
            double lowest = ratio[1], highest = ratio[1];
            for (int row = 1; row <= RestrictedRows; ++row) {
                lowest = std::min(lowest, ratio[row]);
                highest = std::max(highest, ratio[row]);
            }
            QCOMPARE(note.first(), QStringLiteral("ratio below 0.70 at every energy (%1 to %2)")
                                       .arg(lowest, 0, 'f', 2)
                                       .arg(highest, 0, 'f', 2));
            QCOMPARE(inside, 0);
        } else {
            // Below from the crossing between the last row above 0.70 and the
            // next, on to the last row.
            for (int row = firstBelow; row <= RestrictedRows; ++row)
                QVERIFY(ratio[row] < 0.7);
            const QRegularExpression pattern(QStringLiteral("^ratio below 0\\.70 above ([0-9.]+) MeV$"));
            const QRegularExpressionMatch match = pattern.match(note.first());
            QVERIFY2(match.hasMatch(), qPrintable(note.first()));
            const double crossing = match.captured(1).toDouble();
            // Two significant digits of an energy between the two rows.
            QVERIFY(crossing >= 0.95 * table.Energy[firstBelow - 1] && crossing <= 1.05 * table.Energy[firstBelow]);
            QVERIFY(inside > 100);
        }
        QVERIFY(messages.isEmpty());
    }

    // ICRU 90's water: its density and I when picked, its data set beside the
    // figures, in the chart caption and in the equal-interval window.
    void unrestrictedCalculatorOnTheIcru90Library()
    {
        QVERIFY(startOn(QStringLiteral(ESP_LIBRARY_ICRU90_DIR)));
        ShowWindow(Window<Form6>());
        Click(Window<Form6>().Command1);
        Form1& form = Window<Form1>();
        QVERIFY(ClickFile(form.File2, QStringLiteral("Water.stc")));
        QCOMPARE(form.Text2->text(), QStringLiteral("0.998"));
        QCOMPARE(form.Text6->text(), QStringLiteral("I = 78.0 eV"));
        Click(form.Command2);

        QCOMPARE(form.Origin->wholeText(), QStringLiteral("Figures from STC\\Water.stc: ICRU 90"));
        QVERIFY2(Window<Form2>().windowTitle().endsWith(QStringLiteral("(S/ρ)     ICRU 90")),
                 qPrintable(Window<Form2>().windowTitle()));
        Click(form.Command5);
        QCOMPARE(Window<Form5>().Origin->wholeText(), form.Origin->wholeText());
        QVERIFY(messages.isEmpty());
    }
};

QTEST_MAIN(GeneratedLibraryTest)
#include "GeneratedLibraryTest.moc"
