// The comparison in both calculators, through their controls, on the two
// libraries of the build (ICRU 37 open, ICRU 90 compared with), a library of
// the generator's for a 5 keV cut-off, and a library lacking the material.
// Every expected value and difference is worked out here from the two files.

#include "app/Form6.h"
#include "calculators/Form1.h"
#include "calculators/Form7.h"
#include "charts/ChartExport.h"
#include "charts/Form12.h"
#include "charts/Form2.h"
#include "core/EnergyLookup.h"
#include "core/NumberFormat.h"
#include "core/NumberText.h"
#include "support/CalculatorTestSupport.h"
#include "support/ChartTestSupport.h"
#include "support/DesktopTestSupport.h"
#include "support/GeneratedLibraries.h"
#include "toolkit/FolderDialog.h"
#include "toolkit/Fonts.h"
#include "toolkit/SaveDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

using namespace esp;

namespace {

const QString Icru37Folder = QStringLiteral(ESP_LIBRARY_DIR);
const QString Icru90Folder = QStringLiteral(ESP_LIBRARY_ICRU90_DIR);

std::filesystem::path pathOf(const QString& folder) { return QFile::encodeName(folder).toStdString(); }

// 100 (b - a) / a with three decimals and its sign, as the readout writes it.
QString percentText(double a, double b)
{
    const QString text = QString::asprintf("%+.3f", 100 * (b - a) / a);
    return text == QStringLiteral("+0.000") || text == QStringLiteral("-0.000") ? QStringLiteral("0.000") : text;
}

QString sci3(double value) { return QString::fromStdString(FormatNumber(value, NumberPattern::Sci3)); }

// The readout's line for `label`, split at its blanks: the label, A, B and
// the difference.
QStringList readoutLine(const CalculatorWindow& form, const QString& label)
{
    for (const QString& line : form.CompareReadout->text().split(QLatin1Char('\n')))
        if (line.startsWith(label + QLatin1Char(' ')))
            return QStringList{label} + line.mid(label.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return {};
}

// The dashed strokes of a chart, counted in its SVG drawing.
int dashedStrokes(const ChartSurface& chart)
{
    return static_cast<int>(
        ChartFileContents(chart, ChartFileType::Svg, ChartPictureParts{}).count("stroke-dasharray"));
}

}  // namespace

class ComparisonWindowTest : public QObject, public MenuTestSupport {
    Q_OBJECT

    QTemporaryDir scratch_;
    QString fiveKeV_;    // esp-libgen library --cutoff 5
    QString onlyAir_;    // a library holding Air and nothing else
    QString savedPath_;  // what the save dialog answers

    // The calculator on the ICRU 37 library with `file` listed from the
    // compounds.
    template <typename Form>
    Form& openOnIcru37(const QString& file)
    {
        Window<Form6>().setLibrary(Library(pathOf(Icru37Folder)));
        Form* form = OpenAndLoad<Form>(true, file);
        if (!form)
            qFatal("%s is not listed", qPrintable(file));
        return *form;
    }

    // The library in `folder` picked in the menu of libraries to compare with.
    static void pickComparison(CalculatorWindow& form, const QString& folder)
    {
        SetFolderDialogHandler([folder](QWidget*, const QString&) { return folder; });
        form.CompareChoice->menu()->findChild<QAction*>(QStringLiteral("chooseFolder"))->trigger();
    }

private slots:
    void initTestCase()
    {
        InstallFontSubstitutions();
        QVERIFY(scratch_.isValid());
        fiveKeV_ = scratch_.filePath(QStringLiteral("library-5keV"));
        QCOMPARE(RunLibraryGenerator({"library", "--cutoff", "5", fiveKeV_.toStdString()}), esp::tools::ExitSuccess);
        onlyAir_ = scratch_.filePath(QStringLiteral("library-air"));
        QVERIFY(MakeLibraryWithAirOnly(onlyAir_, Icru90Folder));
        savedPath_ = scratch_.filePath(QStringLiteral("comparison.csv"));
    }
    void init() { setUpWindowTest(); }
    void cleanup()
    {
        SetFolderDialogHandler({});
        SetSaveDialogHandler({});
        tearDownWindowTest();
    }

    // Ticking the box compares with the other data set's library that comes
    // with the program: its curves dashed on both charts, both data sets in
    // the legend, and the readout of a row and of a typed energy.
    void unrestrictedCalculatorComparesWater()
    {
        Form1& form = openOnIcru37<Form1>(QStringLiteral("Water.stc"));
        QCOMPARE(form.CompareCheck->text(), QStringLiteral("Compare with ICRU 90"));
        const Form2& charts = Window<Form2>();
        const int dashedBefore = dashedStrokes(*charts.Picture1) + dashedStrokes(*charts.Picture2);
        QTest::mouseClick(form.CompareCheck, Qt::LeftButton);
        QVERIFY(form.CompareCheck->isChecked());
        QVERIFY(messages.isEmpty());
        for (const ChartSurface* chart : {charts.Picture1, charts.Picture2}) {
            QVERIFY(dashedStrokes(*chart) > 0);
            const QString texts = QString::fromUtf8(ChartFileContents(*chart, ChartFileType::Svg, ChartPictureParts{}));
            QVERIFY(texts.contains(QStringLiteral("ICRU 37")) && texts.contains(QStringLiteral("ICRU 90")));
        }
        QVERIFY(dashedStrokes(*charts.Picture1) + dashedStrokes(*charts.Picture2) > dashedBefore);

        const Library a(pathOf(Icru37Folder)), b(pathOf(Icru90Folder));
        const UnrestrictedTable tableA = Loaded(LoadUnrestrictedTable(a.file(CompoundFolder, "Water.stc")));
        const UnrestrictedTable tableB = Loaded(LoadUnrestrictedTable(b.file(CompoundFolder, "Water.stc")));
        QVERIFY(form.CompareReadout->isVisible());
        QVERIFY(form.CompareReadout->text().startsWith(QStringLiteral("A: ICRU 37\nB: ICRU 90\n")));

        // Row 60 under the pointer.
        ClickListLine(form.List1, 59);
        QCOMPARE(readoutLine(form, QStringLiteral("Collision")),
                 (QStringList{QStringLiteral("Collision"), form.Text7->text(), sci3(tableB.CollisionStp[60]),
                              percentText(tableA.CollisionStp[60], tableB.CollisionStp[60])}));
        QCOMPARE(readoutLine(form, QStringLiteral("Total")),
                 (QStringList{QStringLiteral("Total"), form.Text4->text(), sci3(tableB.TotalStp[60]),
                              percentText(tableA.TotalStp[60], tableB.TotalStp[60])}));

        // A typed energy between two rows.
        TypeAndEnter(form.Text3, QStringLiteral("2.345"));
        const EnergyLookupResult atA = LookupEnergy(tableA, 2.345), atB = LookupEnergy(tableB, 2.345);
        QCOMPARE(readoutLine(form, QStringLiteral("Collision")),
                 (QStringList{QStringLiteral("Collision"), form.Text7->text(), sci3(*atB.CollisionStp),
                              percentText(*atA.CollisionStp, *atB.CollisionStp)}));
        QCOMPARE(readoutLine(form, QStringLiteral("csda range")).mid(2),
                 (QStringList{sci3(*atB.CsdaRange), percentText(*atA.CsdaRange, *atB.CsdaRange)}));

        // Off again: no dashed curve, no readout.
        QTest::mouseClick(form.CompareCheck, Qt::LeftButton);
        QCOMPARE(dashedStrokes(*charts.Picture1) + dashedStrokes(*charts.Picture2), dashedBefore);
        QVERIFY(!form.CompareReadout->isVisible());
    }

    // The restricted calculator on a compound: the ratio to air is compared
    // when both air references share Δ (ICRU 90 at 10 keV), and reads "---"
    // against a library at 5 keV.
    void restrictedCalculatorComparesTheRatioOnlyAtOneCutoff_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("ratioCompared");
        QTest::newRow("ICRU 90, 10 keV") << Icru90Folder << true;
        QTest::newRow("ICRU 37, 5 keV") << fiveKeV_ << false;
    }
    void restrictedCalculatorComparesTheRatioOnlyAtOneCutoff()
    {
        QFETCH(QString, folder);
        QFETCH(bool, ratioCompared);
        Form7& form = openOnIcru37<Form7>(QStringLiteral("Water.rsc"));
        pickComparison(form, folder);
        QVERIFY2(messages.isEmpty(), qPrintable(lastMessage()));
        QVERIFY(form.CompareCheck->isChecked());
        QVERIFY(dashedStrokes(*Window<Form12>().Picture1) > 0);

        const Library a(pathOf(Icru37Folder)), b(pathOf(folder));
        const RestrictedTable tableA = Loaded(
            LoadRestrictedTable(a.file(RestrictedCompoundFolder, "Water.rsc"), Loaded(LoadAirReference(a)), true));
        const RestrictedTable tableB = Loaded(
            LoadRestrictedTable(b.file(RestrictedCompoundFolder, "Water.rsc"), Loaded(LoadAirReference(b)), true));
        ClickListLine(form.List1, 40);
        QCOMPARE(readoutLine(form, QStringLiteral("L/\u03c1")),
                 (QStringList{QStringLiteral("L/\u03c1"), form.Text8->text(), sci3(tableB.RestrictedStp[41]),
                              percentText(tableA.RestrictedStp[41], tableB.RestrictedStp[41])}));
        const QStringList ratio = readoutLine(form, QStringLiteral("ratio"));
        QCOMPARE(ratio.value(1), form.Text4->text());
        if (ratioCompared)
            QCOMPARE(ratio.mid(2), (QStringList{QString::number((*tableB.MedAirRatio)[41], 'f', 4),
                                                percentText((*tableA.MedAirRatio)[41], (*tableB.MedAirRatio)[41])}));
        else
            QCOMPARE(ratio.mid(2), (QStringList{QStringLiteral("---"), QStringLiteral("---")}));
    }

    // The comparison table: copied with Ctrl+C under a header naming both data
    // sets, and saved whole as CSV.
    void comparisonTableIsCopiedAndSaved()
    {
        Form1& form = openOnIcru37<Form1>(QStringLiteral("Water.stc"));
        pickComparison(form, Icru90Folder);
        const UnrestrictedTable tableB =
            Loaded(LoadUnrestrictedTable(Library(pathOf(Icru90Folder)).file(CompoundFolder, "Water.stc")));

        ClickListLine(form.List1, 59);
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.List1->setFocus();
        QApplication::clipboard()->clear();
        QTest::keyClick(form.List1, Qt::Key_C, Qt::ControlModifier);
        const QStringList copied = ClipboardLines();
        QCOMPARE(copied.size(), 2);
        const QStringList header = copied[0].split(QLatin1Char('\t'));
        QCOMPARE(header.size(), 1 + 5 * 3);
        QVERIFY2(header[1].contains(QStringLiteral("ICRU 37")) && header[2].contains(QStringLiteral("ICRU 90")),
                 qPrintable(copied[0]));
        const QStringList row = copied[1].split(QLatin1Char('\t'));
        QCOMPARE(row.size(), header.size());
        QCOMPARE(row[2].toDouble(), QString::fromStdString(SixDigits(tableB.CollisionStp[60])).toDouble());

        SetSaveDialogHandler([this](QWidget*, const SaveQuestion&) { return savedPath_; });
        QAction* save = form.List1->findChild<QAction*>(QStringLiteral("saveComparison"));
        QVERIFY(save && form.List1->actions().contains(save));
        save->trigger();
        QFile saved(savedPath_);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(saved.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + TableRows);
        QVERIFY(lines[0].contains(QStringLiteral("ICRU 37")) && lines[0].contains(QStringLiteral("ICRU 90")));
        QCOMPARE(lines[60], copied[1].split(QLatin1Char('\t')).join(QLatin1Char(',')));
    }

    // A library without the material: one message naming the file, the box
    // unticked, nothing dashed, no readout.
    void missingMaterialTurnsTheComparisonOff()
    {
        Form1& form = openOnIcru37<Form1>(QStringLiteral("Water.stc"));
        const int dashedBefore = dashedStrokes(*Window<Form2>().Picture1);
        pickComparison(form, onlyAir_);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().text.contains(QStringLiteral("Water.stc")), qPrintable(lastMessage()));
        QVERIFY(!form.CompareCheck->isChecked());
        QCOMPARE(dashedStrokes(*Window<Form2>().Picture1), dashedBefore);
        QVERIFY(!form.CompareReadout->isVisible());
    }
};

QTEST_MAIN(ComparisonWindowTest)
#include "ComparisonWindowTest.moc"
