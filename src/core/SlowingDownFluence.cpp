#include "SlowingDownFluence.h"

#include "GaussLegendre.h"
#include "MollerCrossSection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace esp {

namespace {

std::string Formatted(const char* format, double a, double b = 0)
{
    char text[200];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

Result<void> CheckInput(const ElectronSource& source, const MediumStoppingPowers& medium,
                        const SpectrumOptions& options)
{
    if (!(medium.zOverA() > 0) || !std::isfinite(medium.zOverA()))
        return Result<void>::failure("the Z/A of " + medium.name()
                                     + Formatted(" must be positive, not %g", medium.zOverA()));
    if (!(options.cutoff > 0) || !std::isfinite(options.cutoff))
        return Result<void>::failure(Formatted("the cut-off must be a positive energy, not %g MeV", options.cutoff));
    if (options.pointsPerDecade < 10)
        return Result<void>::failure(
            Formatted("the grid needs 10 points per decade at least, not %g", options.pointsPerDecade));
    const double top = source.maximumEnergy();
    if (!(top >= options.cutoff))
        return Result<void>::failure(Formatted(
            "the source sets no electron in motion at or above the cut-off: its highest energy is %g MeV, the cut-off "
            "%g MeV",
            top, options.cutoff));
    if (source.line && !source.edges.empty() && source.line->energy < source.edges.back())
        return Result<void>::failure("the source's line lies below the top of its density");
    return Result<void>::success();
}

// The energies where the spectrum, its source or the production of knock-ons
// jumps or bends, within [Delta, top].
std::vector<double> Knots(const ElectronSource& source, double cutoff)
{
    const double top = source.maximumEnergy();
    std::vector<double> candidates{cutoff, 2.0 * cutoff, 0.5 * top, top};
    candidates.insert(candidates.end(), source.edges.begin(), source.edges.end());
    std::vector<double> knots;
    for (const double e : candidates)
        if (e >= cutoff && e <= top)
            knots.push_back(e);
    std::sort(knots.begin(), knots.end());
    knots.erase(std::unique(knots.begin(), knots.end()), knots.end());
    return knots;
}

// The electrons per gram the source sets in motion at or above each grid
// energy. A line counts at its own energy: the fluence at a grid point is the
// one just below it.
std::vector<double> SourceAbove(const ElectronSource& source, const std::vector<double>& grid)
{
    std::vector<double> above(grid.size(), 0.0);
    double sum = 0;
    for (std::size_t i = grid.size(); i-- > 0;) {
        if (source.density && i + 1 < grid.size())
            sum += IntegrateGaussLegendre(source.density, grid[i], grid[i + 1]);
        above[i] = sum;
        if (source.line && source.line->energy >= grid[i])
            above[i] += source.line->electrons;
    }
    return above;
}

// Solves the slowing-down equation from the top of the grid down. Each step
// needs the fluence only at energies of twice its own and more, all known by
// then.
class DownwardMarch {
public:
    DownwardMarch(const std::vector<double>& grid, const std::vector<double>& stoppingPower, double zOverA)
        : grid_(grid), stoppingPower_(stoppingPower), zOverA_(zOverA), fluence_(grid.size(), 0.0)
    {
        producers_.reserve(grid.size());
        for (const double e : grid)
            producers_.emplace_back(e, zOverA);
    }

    void run(const std::vector<double>& sourceAbove, std::vector<double>& primaries, std::vector<double>& knockOns)
    {
        const std::size_t n = grid_.size();
        primaries.assign(n, 0.0);
        knockOns.assign(n, 0.0);
        double knockOnsAbove = 0;  // knock-ons per gram set in motion above the current energy
        double previousProduction = 0;
        for (std::size_t i = n; i-- > 0;) {
            const double production = knockOnProduction(i);
            if (i + 1 < n)
                knockOnsAbove += 0.5 * (grid_[i + 1] - grid_[i]) * (production + previousProduction);
            previousProduction = production;
            primaries[i] = sourceAbove[i] / stoppingPower_[i];
            knockOns[i] = knockOnsAbove / stoppingPower_[i];
            fluence_[i] = primaries[i] + knockOns[i];
        }
    }

private:
    // k(T) at T = grid[i]: knock-ons of energy T per gram per MeV from every
    // electron of energy 2T and more, by the trapezoid rule in E over the grid
    // points above 2T and the piece from 2T to the first of them.
    double knockOnProduction(std::size_t i) const
    {
        const double t = grid_[i];
        const double lowest = 2.0 * t;
        if (lowest >= grid_.back())
            return 0;
        const auto first = std::upper_bound(grid_.begin(), grid_.end(), lowest);
        const auto j = static_cast<std::size_t>(first - grid_.begin());  // grid[j - 1] <= 2T < grid[j], j - 1 > i
        const double share = (lowest - grid_[j - 1]) / (grid_[j] - grid_[j - 1]);
        const double fluenceAtLowest = fluence_[j - 1] + share * (fluence_[j] - fluence_[j - 1]);
        double previous = fluenceAtLowest * MollerCrossSection(lowest, zOverA_).knockOnDensity(t);
        double previousEnergy = lowest;
        double sum = 0;
        for (std::size_t m = j; m < grid_.size(); ++m) {
            const double value = fluence_[m] * producers_[m].knockOnDensity(t);
            sum += 0.5 * (grid_[m] - previousEnergy) * (value + previous);
            previous = value;
            previousEnergy = grid_[m];
        }
        return sum;
    }

    const std::vector<double>& grid_;
    const std::vector<double>& stoppingPower_;
    double zOverA_;
    std::vector<double> fluence_;
    std::vector<MollerCrossSection> producers_;  // the cross section of each grid energy
};

}  // namespace

double SlowingDownPower(const MediumStoppingPowers& medium, SlowingDown slowingDown, double energy)
{
    return slowingDown == SlowingDown::Total ? medium.total(energy) : medium.collision(energy);
}

std::vector<double> SpectrumGrid(const ElectronSource& source, const SpectrumOptions& options)
{
    const std::vector<double> knots = Knots(source, options.cutoff);
    std::vector<double> grid;
    for (std::size_t k = 0; k + 1 < knots.size(); ++k) {
        const double ratio = knots[k + 1] / knots[k];
        const int steps = std::max(1, static_cast<int>(std::ceil(options.pointsPerDecade * std::log10(ratio))));
        for (int s = 0; s < steps; ++s)
            grid.push_back(knots[k] * std::pow(ratio, static_cast<double>(s) / steps));
    }
    grid.push_back(knots.back());
    return grid;
}

Result<ElectronSpectrum> ComputeSlowingDownSpectrum(const ElectronSource& source, const MediumStoppingPowers& medium,
                                                    const SpectrumOptions& options)
{
    if (const Result<void> checked = CheckInput(source, medium, options); !checked.ok())
        return PassFailure<ElectronSpectrum>(checked);
    ElectronSpectrum spectrum;
    spectrum.options = options;
    spectrum.energy = SpectrumGrid(source, options);
    std::vector<double> stoppingPower;
    stoppingPower.reserve(spectrum.energy.size());
    for (const double e : spectrum.energy) {
        const double s = SlowingDownPower(medium, options.slowingDown, e);
        if (!(s > 0) || !std::isfinite(s))
            return Result<ElectronSpectrum>::failure("the stopping power of " + medium.name()
                                                     + Formatted(" is not positive at %g MeV", e));
        stoppingPower.push_back(s);
    }
    DownwardMarch(spectrum.energy, stoppingPower, medium.zOverA())
        .run(SourceAbove(source, spectrum.energy), spectrum.primaries, spectrum.knockOns);
    spectrum.fluence.resize(spectrum.energy.size());
    for (std::size_t i = 0; i < spectrum.energy.size(); ++i)
        spectrum.fluence[i] = spectrum.primaries[i] + spectrum.knockOns[i];
    spectrum.sourceEnergy = source.kineticEnergy;
    spectrum.sourceEnergyBelowCutoff = source.kineticEnergyBelow(options.cutoff);
    return Result<ElectronSpectrum>::success(std::move(spectrum));
}

}  // namespace esp
