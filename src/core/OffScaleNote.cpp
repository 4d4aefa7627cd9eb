#include "OffScaleNote.h"

#include "NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace esp {

namespace {

enum class Side { Inside, Below, Above, NoPoint };

Side sideOf(double value, const DrawnRange& range)
{
    if (!std::isfinite(value))
        return Side::NoPoint;
    if (value < range.low)
        return Side::Below;
    return value > range.high ? Side::Above : Side::Inside;
}

// Two significant digits, written without trailing zeros: 290, 0.047, 1.5.
std::string twoDigits(double energy)
{
    if (!(energy > 0))
        return FormatGeneral(energy);
    const double scale = std::pow(10.0, std::floor(std::log10(energy)) - 1);
    return FormatGeneral(std::round(energy / scale) * scale);
}

// Where the chart's line from row `inside` to row `outside` meets `bound`.
double crossingEnergy(const std::vector<double>& energies, const std::vector<double>& values, std::size_t inside,
                      std::size_t outside, double bound)
{
    const double t = (bound - values[inside]) / (values[outside] - values[inside]);
    const double logE = std::log(energies[inside]) + t * (std::log(energies[outside]) - std::log(energies[inside]));
    return std::exp(logE);
}

struct Run {
    Side side;
    std::size_t first, last;
};

std::vector<Run> runsOutside(const std::vector<double>& values, const DrawnRange& range)
{
    std::vector<Run> runs;
    for (std::size_t row = 0; row < values.size(); ++row) {
        const Side side = sideOf(values[row], range);
        if (side == Side::Inside || side == Side::NoPoint)
            continue;
        if (!runs.empty() && runs.back().side == side && runs.back().last + 1 == row)
            runs.back().last = row;
        else
            runs.push_back({side, row, row});
    }
    return runs;
}

std::string phrase(const Run& run, const std::vector<double>& energies, const std::vector<double>& values,
                   const DrawnRange& range, const std::string& quantity)
{
    const bool below = run.side == Side::Below;
    const double bound = below ? range.low : range.high;
    std::string words = quantity + (below ? " below " : " above ") + FormatFixed(bound, range.decimals) + " ";
    // A neighbour row inside the range gives a crossing; a row without a
    // point, or the end of the table, does not.
    const auto insideAt = [&](std::size_t row) { return sideOf(values[row], range) == Side::Inside; };
    const std::optional<double> from =
        run.first > 0 && insideAt(run.first - 1)
            ? std::optional(crossingEnergy(energies, values, run.first - 1, run.first, bound))
            : std::nullopt;
    const std::optional<double> to =
        run.last + 1 < values.size() && insideAt(run.last + 1)
            ? std::optional(crossingEnergy(energies, values, run.last + 1, run.last, bound))
            : std::nullopt;
    if (from && to)
        return words + "from " + twoDigits(*from) + " to " + twoDigits(*to) + " MeV";
    if (from)
        return words + "above " + twoDigits(*from) + " MeV";
    if (to)
        return words + "below " + twoDigits(*to) + " MeV";
    const auto [lowest, highest] = std::minmax_element(values.begin() + static_cast<std::ptrdiff_t>(run.first),
                                                       values.begin() + static_cast<std::ptrdiff_t>(run.last) + 1);
    const std::string span =
        " (" + FormatFixed(*lowest, range.decimals) + " to " + FormatFixed(*highest, range.decimals) + ")";
    if (run.first == 0 && run.last + 1 == values.size())
        return words + "at every energy" + span;
    return words + "from " + twoDigits(energies[run.first]) + " to " + twoDigits(energies[run.last]) + " MeV" + span;
}

}  // namespace

std::string OffScaleNote(const std::vector<double>& energies, const std::vector<double>& values,
                         const DrawnRange& range, const std::string& quantity)
{
    std::string note;
    for (const Run& run : runsOutside(values, range))
        note += (note.empty() ? "" : "; ") + phrase(run, energies, values, range, quantity);
    return note;
}

}  // namespace esp
