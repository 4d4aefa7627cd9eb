#pragma once
// The two charts of the ratio window, as descriptions that the charts' one
// drawing routine (DrawChart) draws:
//  - the electron fluence spectrum in the medium, Phi(E) relative to its
//    largest value, on log-log axes from 1 keV to 100 MeV and from 1e-5 to 1:
//    the total and, for a computed spectrum, its primaries and its knock-ons
//    as separate curves;
//  - L_Delta,med / L_Delta,ref against energy, from Delta to 100 MeV, on a
//    linear axis that fits the curve.
// Each chart's title names the data set and Delta of its figures. A point
// outside a chart's axes breaks the curve there, so no curve leaves the
// frame.

#include "charts/ChartDescription.h"
#include "charts/ChartSurface.h"
#include "core/BeamRatios.h"
#include "core/MediumStoppingPowers.h"

#include <QString>

#include <vector>

namespace esp {

// The chart coordinates each chart's surface shows.
extern const ChartWindow SpectrumChartWindow;
extern const ChartWindow RatioChartWindow;

// What the titles say.
struct ChartTitles {
    QString spectrum;  // "Φ(E) in Water, Co-60 · ICRU 37, Δ = 10 keV"
    QString ratio;     // "L_Δ Water / Air · ICRU 37, Δ = 10 keV"
};

// The spectrum's curves: Phi/Phi_max of the total, the primaries and the
// knock-ons (the last two only for a computed spectrum).
std::vector<ChartSeries> SpectrumSeries(const SourceRatio& answer);
ChartDescription SpectrumChart(bool withComponents, const QString& title);

// L_Delta,med / L_Delta,ref from Delta to the end of the chart, and the
// linear axis that holds it: from `low` to `high` in steps of `step`.
struct RatioCurve {
    std::vector<double> energy;
    std::vector<double> ratio;
    double low = 0, high = 0, step = 0;
};
RatioCurve StoppingPowerRatioCurve(const MediumStoppingPowers& medium, const MediumStoppingPowers& reference,
                                   double cutoff);
ChartDescription RatioChart(const RatioCurve& curve, const QString& title);
std::vector<ChartSeries> RatioSeries(const RatioCurve& curve);

// Both charts drawn; an answer of none clears the spectrum chart, a curve of
// none the ratio chart (the grids and titles stay).
void DrawSpectrumChart(ChartSurface& surface, const SourceRatio* answer, const QString& title);
void DrawRatioChart(ChartSurface& surface, const RatioCurve* curve, const QString& title);

}  // namespace esp
