// A second library's curves over the first's on every chart of both chart
// windows: dashed in the same colours, named with the first in a legend, the
// ratio to air only when the two are compared. The fixtures follow power laws
// (Testium: collision 10 E^-0.5, csda range 0.5 E^1.5; Air's ratio to itself
// is 1 on every row); the compared tables are copies with one column scaled.

#include "charts/ChartExport.h"
#include "charts/ChartSurface.h"
#include "charts/Form12.h"
#include "charts/Form2.h"
#include "charts/RestrictedCharts.h"
#include "charts/UnrestrictedCharts.h"
#include "support/ChartTestSupport.h"
#include "toolkit/Fonts.h"
#include "toolkit/WindowRegistry.h"

#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace esp;

namespace {

const double Ln10 = std::log(10.0);

// The share of the pixel columns from x0 to x1 (chart units) that show the
// colour within a pixel above or below the curve y(x): about 1 for a solid
// curve, clearly less for a dashed one, 0 for none.
double shareDrawn(const ChartSurface& surface, double x0, double x1, const std::function<double(double)>& y,
                  const QColor& colour)
{
    const int first = ImagePixel(surface, x0, 0).x();
    const int last = ImagePixel(surface, x1, 0).x();
    const ChartWindow& w = surface.chartWindow();
    int drawn = 0;
    for (int column = first; column <= last; ++column) {
        const double x = w.left + (column + 0.5) / surface.image().width() * (w.right - w.left);
        const int row = ImagePixel(surface, x, y(x)).y();
        bool shown = false;
        for (int dy = -1; dy <= 1; ++dy)
            shown = shown || surface.image().pixelColor(column, row + dy) == colour;
        drawn += shown;
    }
    return static_cast<double>(drawn) / (last - first + 1);
}

// The texts of a chart as its SVG drawing holds them, joined by blanks (the
// drawing may cut a text into pieces).
QString svgTexts(const ChartSurface& surface)
{
    QStringList texts;
    QXmlStreamReader xml(ChartFileContents(surface, ChartFileType::Svg, ChartPictureParts{}));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            texts.append(xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    return texts.join(QLatin1Char(' '));
}

template <typename Column>
void scale(Column& column, double factor)
{
    for (int row = Column::first(); row <= Column::last(); ++row)
        column[row] *= factor;
}

}  // namespace

class ComparisonOverlayTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FixtureFolder> folder_;

private slots:
    void initTestCase()
    {
        InstallFontSubstitutions();
        folder_ = std::make_unique<FixtureFolder>();
    }
    void cleanupTestCase() { folder_.reset(); }
    void cleanup() { DestroyAllWindows(); }

    void unrestrictedChartsDrawTheSecondLibraryDashed()
    {
        UnrestrictedTable a = UnrestrictedFixture("STP", "Testium.stp");
        a.Origin.dataSet = "ICRU 37";
        UnrestrictedTable b = a;
        b.Origin.dataSet = "ICRU 90";
        scale(b.CollisionStp, 0.5);
        scale(b.CsdaRange, 2);
        // Collision 10 E^-0.5 and the range 0.5 E^1.5, in chart units.
        const auto collision = [](double factor) {
            return [factor](double x) { return std::log(factor * 10) - 0.5 * (x - 3 * Ln10) + 3 * Ln10; };
        };
        const auto range = [](double factor) {
            return [factor](double x) { return std::log(factor * 0.5) + 1.5 * (x - 3 * Ln10) + 4 * Ln10; };
        };

        DrawUnrestrictedCharts(a, b);
        const Form2& form = *ExistingWindow<Form2>();
        // Above 100 MeV, where no other curve comes near.
        QVERIFY(shareDrawn(*form.Picture1, 11.6, 13.4, collision(1), ChartColour::Yellow) > 0.95);
        const double dashed = shareDrawn(*form.Picture1, 11.6, 13.4, collision(0.5), ChartColour::Yellow);
        QVERIFY2(dashed > 0.3 && dashed < 0.85, qPrintable(QString::number(dashed)));
        QVERIFY(shareDrawn(*form.Picture2, 8, 10, range(1), ChartColour::Yellow) > 0.95);
        const double dashedRange = shareDrawn(*form.Picture2, 8, 10, range(2), ChartColour::Yellow);
        QVERIFY2(dashedRange > 0.3 && dashedRange < 0.85, qPrintable(QString::number(dashedRange)));
        // Both charts name both data sets; the range chart's note gives way to the legend.
        for (const ChartSurface* chart : {form.Picture1, form.Picture2}) {
            const QString texts = svgTexts(*chart);
            QVERIFY2(texts.contains(QStringLiteral("ICRU 37")) && texts.contains(QStringLiteral("ICRU 90")),
                     qPrintable(texts));
        }

        // Without a comparison: no dashed curve, no second name.
        DrawUnrestrictedCharts(a);
        QCOMPARE(shareDrawn(*form.Picture1, 11.6, 13.4, collision(0.5), ChartColour::Yellow), 0.0);
        QVERIFY(!svgTexts(*form.Picture1).contains(QStringLiteral("ICRU 90")));
        QVERIFY(svgTexts(*form.Picture2).contains(QStringLiteral("ICRU 37")));
    }

    // Air against itself has a ratio of 1; the compared copy 1.1 on every row.
    void ratioIsOverlaidOnlyWhenCompared_data()
    {
        QTest::addColumn<bool>("comparable");
        QTest::newRow("air of one cut-off") << true;
        QTest::newRow("air of different cut-offs") << false;
    }
    void ratioIsOverlaidOnlyWhenCompared()
    {
        QFETCH(bool, comparable);
        RestrictedTable a = RestrictedFixture("RSC\\Air.rsc", true);
        a.Origin.dataSet = "ICRU 37";
        RestrictedTable b = a;
        b.Origin.dataSet = "ICRU 90";
        scale(b.RestrictedStp, 1.1);
        scale(*b.MedAirRatio, 1.1);
        const auto flat = [](double value) { return [value](double) { return value; }; };
        const auto restricted = [](double factor) {
            // 8 E^-0.4 times 0.9 for Air, 0.1 MeV at x = 0 and 0.01 MeV at x = 0.
            return [factor](double x) { return std::log(factor * 7.2) - 0.4 * (x - 2 * Ln10) + Ln10; };
        };

        DrawRestrictedCharts(a, RestrictedComparison{b, comparable});
        const Form12& form = *ExistingWindow<Form12>();
        QVERIFY(shareDrawn(*form.Picture2, 1, 3, flat(1.0), ChartColour::Yellow) > 0.95);
        const double ratio = shareDrawn(*form.Picture2, 1, 3, flat(1.1), ChartColour::Yellow);
        if (comparable)
            QVERIFY2(ratio > 0.3 && ratio < 0.85, qPrintable(QString::number(ratio)));
        else
            QCOMPARE(ratio, 0.0);
        // The stopping powers are compared either way.
        const double dashed = shareDrawn(*form.Picture1, 8, 10, restricted(1.1), ChartColour::Red);
        QVERIFY2(dashed > 0.3 && dashed < 0.85, qPrintable(QString::number(dashed)));
        const QString texts = svgTexts(*form.Picture1);
        QVERIFY2(texts.contains(QStringLiteral("ICRU 37, Δ = 10 keV"))
                     && texts.contains(QStringLiteral("ICRU 90, Δ = 10 keV")),
                 qPrintable(texts));
        QVERIFY(form.ratioNote().isEmpty());
    }

    // A compared ratio outside the range is noted with its data set.
    void ratioNoteNamesTheDataSetOfEachCurve()
    {
        RestrictedTable a = RestrictedFixture("RSC\\Air.rsc", true);
        a.Origin.dataSet = "ICRU 37";
        RestrictedTable b = a;
        b.Origin.dataSet = "ICRU 90";
        scale(*b.MedAirRatio, 0.6);
        DrawRestrictedCharts(a, RestrictedComparison{b, true});
        QCOMPARE(ExistingWindow<Form12>()->ratioNote(),
                 QStringList{QStringLiteral("ICRU 90, Δ = 10 keV: ratio below 0.70 at every energy (0.60 to 0.60)")});
    }
};

QTEST_MAIN(ComparisonOverlayTest)
#include "ComparisonOverlayTest.moc"
