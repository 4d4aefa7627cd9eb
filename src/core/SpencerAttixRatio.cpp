#include "SpencerAttixRatio.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace esp {

namespace {

// The points the trapezoid rule runs over: Delta and every point above it.
struct IntegrationGrid {
    std::vector<FluencePoint> points;
    double fluenceAtCutoff = 0;  // Phi_E(Delta), for the track ends
};

IntegrationGrid GridAbove(const std::vector<FluencePoint>& spectrum, double cutoff)
{
    IntegrationGrid grid;
    std::size_t above = 0;  // the first point above the cut-off
    while (above < spectrum.size() && !(spectrum[above].energy > cutoff))
        ++above;
    if (above > 0) {
        // The spectrum reaches down to Delta: Phi_E(Delta) lies on the line
        // between the points around it, or is the last point's when Delta is it.
        const FluencePoint& low = spectrum[above - 1];
        if (above == spectrum.size() || low.energy == cutoff) {
            grid.fluenceAtCutoff = low.fluence;
        } else {
            const FluencePoint& high = spectrum[above];
            const double t = (cutoff - low.energy) / (high.energy - low.energy);
            grid.fluenceAtCutoff = low.fluence + t * (high.fluence - low.fluence);
        }
        grid.points.push_back({cutoff, grid.fluenceAtCutoff});
    }
    grid.points.insert(grid.points.end(), spectrum.begin() + static_cast<std::ptrdiff_t>(above), spectrum.end());
    return grid;
}

// A stopping power the ratio may use, or the reason it may not.
class CheckedValues {
public:
    double operator()(double value, const MediumStoppingPowers& material, double energy)
    {
        if ((!(value > 0) || !std::isfinite(value)) && failure_.empty())
            failure_ = "the collision stopping power of '" + material.name() + "' is not positive at "
                       + SixDigits(energy) + " MeV";
        return value;
    }
    const std::string& failure() const { return failure_; }

private:
    std::string failure_;
};

// The points the ratio reads: the last at or below the cut-off, which gives
// the fluence at the cut-off, and every point above it.
std::vector<FluencePoint> PointsFromCutoff(const std::vector<FluencePoint>& spectrum, double cutoff)
{
    std::size_t above = 0;
    while (above < spectrum.size() && !(spectrum[above].energy > cutoff))
        ++above;
    return {spectrum.begin() + static_cast<std::ptrdiff_t>(above > 0 ? above - 1 : 0), spectrum.end()};
}

// The exponent of the power of two that brings the largest fluence to between
// 1 and 2; 0 for a spectrum without fluence.
int ScaleExponent(const std::vector<FluencePoint>& spectrum)
{
    double largest = 0;
    for (const FluencePoint& p : spectrum)
        largest = std::max(largest, p.fluence);
    return largest > 0 ? -std::ilogb(largest) : 0;
}

// The spectrum with every fluence times 2^exponent. A power of two scales a
// number without rounding it, so the ratio's digits stay those of the
// spectrum as given, whatever its unit: fluences near the largest double can
// no longer overflow the sums, nor subnormal ones lose digits in them.
std::vector<FluencePoint> Scaled(std::vector<FluencePoint> spectrum, int exponent)
{
    for (FluencePoint& p : spectrum)
        p.fluence = std::ldexp(p.fluence, exponent);
    return spectrum;
}

SpencerAttixSide Unscaled(SpencerAttixSide side, int exponent)
{
    return {std::ldexp(side.integral, -exponent), std::ldexp(side.trackEnds, -exponent)};
}

}  // namespace

Result<SpencerAttixResult> SpencerAttixStoppingPowerRatio(const std::vector<FluencePoint>& given,
                                                          const MediumStoppingPowers& medium,
                                                          const MediumStoppingPowers& reference, double cutoff)
{
    if (given.empty() || given.back().energy < cutoff)
        return Result<SpencerAttixResult>::failure(
            "the spectrum ends below the cut-off: its last energy is "
            + (given.empty() ? std::string("missing") : SixDigits(given.back().energy) + " MeV") + ", the cut-off "
            + SixDigits(cutoff) + " MeV");
    // Scaled by the fluences the ratio reads: large ones below the cut-off
    // must not push those above it down among the subnormal numbers, where
    // the sums would keep only a few of their digits.
    const std::vector<FluencePoint> read = PointsFromCutoff(given, cutoff);
    const int exponent = ScaleExponent(read);
    const std::vector<FluencePoint> spectrum = Scaled(read, exponent);
    CheckedValues checked;
    SpencerAttixResult result;
    if (given.size() == 1) {
        const FluencePoint& only = spectrum.front();
        result.medium.integral = only.fluence * checked(medium.restricted(only.energy, cutoff), medium, only.energy);
        result.reference.integral =
            only.fluence * checked(reference.restricted(only.energy, cutoff), reference, only.energy);
    } else {
        const IntegrationGrid grid = GridAbove(spectrum, cutoff);
        double previousEnergy = 0, previousMedium = 0, previousReference = 0;
        for (std::size_t k = 0; k < grid.points.size(); ++k) {
            const FluencePoint& p = grid.points[k];
            const double med = p.fluence * checked(medium.restricted(p.energy, cutoff), medium, p.energy);
            const double ref = p.fluence * checked(reference.restricted(p.energy, cutoff), reference, p.energy);
            if (k > 0) {
                const double width = p.energy - previousEnergy;
                result.medium.integral += 0.5 * width * (previousMedium + med);
                result.reference.integral += 0.5 * width * (previousReference + ref);
            }
            previousEnergy = p.energy;
            previousMedium = med;
            previousReference = ref;
        }
        if (grid.fluenceAtCutoff > 0) {
            result.medium.trackEnds = grid.fluenceAtCutoff * checked(medium.collision(cutoff), medium, cutoff) * cutoff;
            result.reference.trackEnds =
                grid.fluenceAtCutoff * checked(reference.collision(cutoff), reference, cutoff) * cutoff;
        }
    }
    if (!checked.failure().empty())
        return Result<SpencerAttixResult>::failure(checked.failure());
    if (!(result.reference.total() > 0))
        return Result<SpencerAttixResult>::failure("the spectrum has no fluence at or above the cut-off of "
                                                   + SixDigits(cutoff) + " MeV");
    result.ratio = result.medium.total() / result.reference.total();
    if (!std::isfinite(result.ratio))
        return Result<SpencerAttixResult>::failure("the ratio over the spectrum cannot be formed: it is not a finite "
                                                   "number");
    result.medium = Unscaled(result.medium, exponent);
    result.reference = Unscaled(result.reference, exponent);
    return Result<SpencerAttixResult>::success(result);
}

std::vector<FluencePoint> FluencePoints(const ElectronSpectrum& spectrum)
{
    std::vector<FluencePoint> points(spectrum.energy.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = {spectrum.energy[i], spectrum.fluence[i]};
    return points;
}

}  // namespace esp
