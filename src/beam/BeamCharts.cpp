/*
 * Turns the ratio window's data into chart descriptions and series for DrawChart. The energy axis
 * is log10 of energy in MeV, shifted so that 1 keV is at 0. The fluence axis is shifted so that
 * 1e-5 of the largest fluence is at 0. Both axes span five decades, so both end at Edge. Any point
 * that cannot be drawn becomes NaN, and the curve breaks there. StoppingPowerRatioCurve samples
 * the ratio on log-spaced energies and picks a rounded linear axis that RatioChart draws and
 * RatioSeries maps into. The Draw functions fall back to empty series or a placeholder axis when
 * given nothing.
 */
#include "BeamCharts.h"

#include "core/ChartMapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace esp {

namespace {

// 100 MeV is log10(100) + 3 = 5 decades from the left edge, which is why Edge is five decades.
constexpr int EnergyDecades = 3;                   // 1 keV at x = 0
constexpr int FluenceDecades = 5;                  // 1e-5 of the largest fluence at y = 0
constexpr double HighestEnergy = 100;              // MeV, at the right edge
const auto Edge = static_cast<float>(5 * Decade);  // five decades on either axis
constexpr float RatioHeight = 5;                   // the linear axis, from its low to its high value
constexpr double LabelSize = 9;
constexpr double TitleSize = 9.75;
// For Δ = 10 keV: log10(100 / 0.01) = 4 decades, so 80 intervals and 81 points.
constexpr int RatioPointsPerDecade = 20;

// NaN marks a point that is not drawn; a series keeps its length so its values stay paired with
// their energies.
constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

// The energy axis's labels and title, `below` chart units under the frame.
void appendEnergyLabels(std::vector<ChartText>& texts, float below, float titleBelow)
{
    // The power labels stand 2.3 chart units apart, one for each power of ten from -3 to 2, and
    // sit `below` units under the frame.
    AppendPowerLabels(texts,
                      {{-0.45f, -below, "-3"},
                       {1.85f, -below, "-2"},
                       {4.15f, -below, "-1"},
                       {6.45f, -below, " 0"},
                       {8.75f, -below, " 1"},
                       {11.05f, -below, " 2"}},
                      LabelSize);
    texts.push_back(PlainText{3.6f, -titleBelow, QStringLiteral("Electron kinetic energy,  MeV"), LabelSize});
}

std::vector<ChartText> spectrumTexts(const QString& title)
{
    std::vector<ChartText> texts;
    appendEnergyLabels(texts, 0.15f, 0.95f);
    // The fluence powers from -5 to 0 use the same 2.3 spacing, left of the frame.
    AppendPowerLabels(texts,
                      {{-1.75f, 0.3f, "-5"},
                       {-1.75f, 2.6f, "-4"},
                       {-1.75f, 4.9f, "-3"},
                       {-1.75f, 7.2f, "-2"},
                       {-1.75f, 9.5f, "-1"},
                       {-1.75f, 11.8f, " 0"}},
                      LabelSize);
    texts.push_back(PlainText{-1.9f, 12.85f, title, TitleSize});
    return texts;
}

// The legend stands in the lower left corner, where no spectrum reaches:
// every spectrum is highest at its lowest energies.
constexpr float LegendBottom = 0.3f;
constexpr float LegendStep = 0.8f;  // between entries

// Position 0 is the top entry. With 3 entries, position 0 is at 0.3 + 0.45 + 0.8 × 2 = 2.35 and
// position 2 is at 0.75. The entry's second height is 0.3 above its line.
LegendEntry legendEntry(std::size_t position, std::size_t entries, const QColor& colour, const QString& text)
{
    const float line = LegendBottom + 0.45f + LegendStep * static_cast<float>(entries - 1 - position);
    return {line, colour, line + 0.3f, text};
}

// Phi/Phi_max where the chart's axes hold it, no value elsewhere.
std::vector<double> relativeToLargest(const std::vector<double>& fluence, const std::vector<double>& energy,
                                      double largest)
{
    std::vector<double> relative(fluence.size());
    for (std::size_t i = 0; i < fluence.size(); ++i) {
        const double value = fluence[i] / largest;
        // Only points below 1e-5 or above 100 MeV are dropped here; a NaN fluence fails the
        // comparison and becomes NaN too.
        const bool onChart = value >= std::pow(10.0, -FluenceDecades) && energy[i] <= HighestEnergy;
        relative[i] = onChart ? value : NoValue;
    }
    return relative;
}

// A step of 1, 2 or 5 times a power of ten that cuts `span` into at most five.
double tickStep(double span)
{
    // The steps run 1e-3, 2e-3, 5e-3, 1e-2, … (×2, ×2.5, ×2). A span of 0.13 stops at 0.05
    // (0.13/0.05 = 2.6). A span of 0 keeps 1e-3, and 30 rounds cap the step near 1e7.
    double step = 1e-3;
    for (int i = 0; span / step > 5 && i < 30; ++i)
        step *= (i % 3 == 1) ? 2.5 : 2;
    return step;
}

// Enough decimals to tell neighbouring ticks apart: a step of 0.05 gives two, as in "1.15".
int decimalsOf(double step) { return step >= 0.1 ? 1 : step >= 0.01 ? 2 : 3; }

float ratioY(const RatioCurve& curve, double ratio)
{
    // Maps curve.low to 0 and curve.high to RatioHeight. StoppingPowerRatioCurve keeps high above
    // low, so this never divides by zero for its curves.
    return static_cast<float>((ratio - curve.low) / (curve.high - curve.low) * RatioHeight);
}

}  // namespace

// The windows reach past the frame on the left and below it, where the labels stand at negative
// coordinates, and above it for the title.
const ChartWindow SpectrumChartWindow{-2.1f, 13.0f, 12.0f, -1.75f};
const ChartWindow RatioChartWindow{-2.1f, 5.95f, 12.0f, -1.15f};

std::vector<ChartSeries> SpectrumSeries(const SourceRatio& answer)
{
    std::vector<double> energy, total;
    for (const FluencePoint& p : answer.fluence) {
        energy.push_back(p.energy);
        total.push_back(p.fluence);
    }
    const double largest = *std::max_element(total.begin(), total.end());
    // !(largest > 0) also catches NaN, so a spectrum with no positive fluence gives an empty chart
    // rather than a division by zero.
    if (!(largest > 0))
        return {};
    // The total last, over its parts: where the primaries are all there is,
    // it is the curve that shows.
    std::vector<ChartSeries> series;
    if (answer.spectrum) {
        series.push_back({energy, relativeToLargest(answer.spectrum->primaries, energy, largest), {Cyan}});
        series.push_back({energy, relativeToLargest(answer.spectrum->knockOns, energy, largest), {Red}});
    }
    series.push_back({energy, relativeToLargest(total, energy, largest), {Yellow}});
    return series;
}

ChartDescription SpectrumChart(bool withComponents, const QString& title)
{
    // The legend has three entries when the spectrum has components, otherwise only "all
    // electrons".
    const std::size_t count = withComponents ? 3 : 1;
    std::vector<LegendEntry> entries{legendEntry(0, count, Yellow, QStringLiteral("all electrons"))};
    if (withComponents) {
        entries.push_back(legendEntry(1, count, Cyan, QStringLiteral("primaries")));
        entries.push_back(legendEntry(2, count, Red, QStringLiteral("knock-ons")));
    }
    // The box's top clears the highest entry by 0.45: 2.35 + 0.45 = 2.8 with three entries, 0.75 +
    // 0.45 = 1.2 with one.
    const float top = entries.front().lineY + 0.45f;
    return {{{}, 4, 4, Edge, 0, Edge},
            {EnergyDecades, FluenceDecades},
            LegendBox{0.3f, LegendBottom, 4.4f, top, 0.5f, 1.4f, 1.6f, LabelSize, entries},
            {0, 0, Edge, Edge},
            spectrumTexts(title),
            false};
}

RatioCurve StoppingPowerRatioCurve(const MediumStoppingPowers& medium, const MediumStoppingPowers& reference,
                                   double cutoff)
{
    RatioCurve curve;
    const int points = static_cast<int>(std::ceil(RatioPointsPerDecade * std::log10(HighestEnergy / cutoff)));
    // low starts at +∞ and high at −∞; only finite positive ratios move them.
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (int i = 0; i <= points; ++i) {
        const double e = cutoff * std::pow(HighestEnergy / cutoff, static_cast<double>(i) / points);
        const double ratio = medium.restricted(e, cutoff) / reference.restricted(e, cutoff);
        curve.energy.push_back(e);
        // A zero or infinite stopping power in either medium gives a non-finite or non-positive
        // ratio, which breaks the curve instead of stretching the axis.
        curve.ratio.push_back(std::isfinite(ratio) && ratio > 0 ? ratio : NoValue);
        if (std::isfinite(ratio) && ratio > 0) {
            low = std::min(low, ratio);
            high = std::max(high, ratio);
        }
    }
    // With no valid ratio, high stays below low, and the axis falls back around 1: step 1e-3,
    // widened below to about 1 to 1.001.
    if (!(high >= low))
        low = high = 1;
    curve.step = tickStep(high - low);
    // The bounds round outward to multiples of the step. Ratios from 1.103 to 1.134 give a step of
    // 0.01 and an axis from 1.10 to 1.14.
    curve.low = std::floor(low / curve.step) * curve.step;
    curve.high = std::ceil(high / curve.step) * curve.step;
    // When low and high round to the same multiple, for a flat ratio lying exactly on one, the
    // axis is widened by one step so it is never zero high.
    if (curve.high - curve.low < curve.step / 2)
        curve.high = curve.low + curve.step;
    return curve;
}

ChartDescription RatioChart(const RatioCurve& curve, const QString& title)
{
    std::vector<float> lines;
    std::vector<ChartText> texts;
    appendEnergyLabels(texts, 0.08f, 0.5f);
    // lround absorbs floating error in (high − low) / step: 0.04 / 0.01 gives 4 intervals and 5
    // grid lines.
    const int ticks = static_cast<int>(std::lround((curve.high - curve.low) / curve.step));
    for (int k = 0; k <= ticks; ++k) {
        const double value = curve.low + k * curve.step;
        const float y = ratioY(curve, value);
        lines.push_back(y);
        // Each value label sits 0.14 above its grid line.
        texts.push_back(PlainText{-1.75f, y + 0.14f, QString::number(value, 'f', decimalsOf(curve.step)), LabelSize});
    }
    texts.push_back(PlainText{-1.9f, 5.85f, title, TitleSize});
    return {{lines, std::nullopt, 4, Edge, 0, RatioHeight},
            {EnergyDecades, std::nullopt},
            std::nullopt,
            {0, 0, Edge, RatioHeight},
            texts,
            true};
}

std::vector<ChartSeries> RatioSeries(const RatioCurve& curve)
{
    std::vector<double> values;
    for (const double ratio : curve.ratio)
        values.push_back(std::isfinite(ratio) ? ratioY(curve, ratio) : NoValue);
    return {{curve.energy, values, {Yellow}}};
}

void DrawSpectrumChart(ChartSurface& surface, const SourceRatio* answer, const QString& title)
{
    // Components are drawn only for a computed spectrum. With no answer, the grid, legend and
    // title are drawn with no curves.
    DrawChart(surface, SpectrumChart(answer && answer->spectrum, title),
              answer ? SpectrumSeries(*answer) : std::vector<ChartSeries>{});
}

void DrawRatioChart(ChartSurface& surface, const RatioCurve* curve, const QString& title)
{
    if (curve)
        DrawChart(surface, RatioChart(*curve, title), RatioSeries(*curve));
    else
        DrawChart(surface, RatioChart(RatioCurve{{}, {}, 1, 1.1, 0.1}, title), {});
}

}  // namespace esp
