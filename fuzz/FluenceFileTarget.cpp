// Fuzz target: any bytes as a fluence spectrum file (esp ratio --spectrum, the
// ratio window's spectrum file). A spectrum read is sound; a byte-order mark
// in front changes nothing; a refusal is one line naming where; and the
// Spencer-Attix ratio over what was read is a finite weighted mean of the
// stopping-power ratios, whatever the unit of the fluences.

#include "FuzzCheck.h"

#include "core/Limits.h"
#include "core/FluenceFile.h"
#include "core/SpencerAttixRatio.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace esp;

namespace {

constexpr double Cutoff = 0.01;  // MeV

// Two media with stopping powers defined at every energy of a spectrum.
const MediumStoppingPowers Medium(
    "medium", [](double e) { return 2.0 + 1.0 / (0.1 + e); }, [](double) { return 0.0; }, 0.55);
const MediumStoppingPowers Reference(
    "reference", [](double e) { return 1.5 + std::log1p(e); }, [](double) { return 0.0; }, 0.5);

void checkPoints(const std::vector<FluencePoint>& points)
{
    Require(!points.empty(), "a spectrum read has a point");
    for (std::size_t i = 0; i < points.size(); ++i) {
        const FluencePoint& p = points[i];
        Require(std::isfinite(p.energy) && p.energy >= 0 && p.energy <= EnergyMax, "energies within the library");
        Require(std::isfinite(p.fluence) && p.fluence >= 0, "fluences finite and not negative");
        Require(i == 0 || p.energy > points[i - 1].energy, "energies ascend");
    }
}

void checkMessage(const std::string& message)
{
    Require(!message.empty(), "a refusal says why");
    Require(message.find('\n') == std::string::npos && message.find('\r') == std::string::npos,
            "a refusal is one line");
    Require(message.rfind("spectrum.csv", 0) == 0, "a refusal names the input");
}

// The ratio over the spectrum lies between the smallest and the largest ratio
// of the two media's stopping powers where the spectrum weighs them.
void checkRatio(const std::vector<FluencePoint>& points)
{
    const Result<SpencerAttixResult> result = SpencerAttixStoppingPowerRatio(points, Medium, Reference, Cutoff);
    if (!result.ok())
        return;
    const double ratio = result.value().ratio;
    Require(std::isfinite(ratio) && ratio > 0, "the ratio is a finite positive number");
    double low = Medium.collision(Cutoff) / Reference.collision(Cutoff), high = low;
    for (const FluencePoint& p : points) {
        const double each = Medium.restricted(p.energy, Cutoff) / Reference.restricted(p.energy, Cutoff);
        if (p.energy >= Cutoff) {
            low = std::min(low, each);
            high = std::max(high, each);
        }
    }
    Require(ratio >= low * (1 - 1e-12) && ratio <= high * (1 + 1e-12), "the ratio is a weighted mean");

    // Twice the fluence, or half of it: the same digits, as long as the
    // fluences are multiplied exactly (no overflow, no subnormal halved).
    double largest = 0, smallest = DBL_MAX;
    for (const FluencePoint& p : points) {
        largest = std::max(largest, p.fluence);
        if (p.fluence > 0)
            smallest = std::min(smallest, p.fluence);
    }
    for (const double factor : {2.0, 0.5}) {
        if (factor * largest > DBL_MAX || factor * smallest < DBL_MIN)
            continue;
        std::vector<FluencePoint> scaled = points;
        for (FluencePoint& p : scaled)
            p.fluence *= factor;
        const Result<SpencerAttixResult> again = SpencerAttixStoppingPowerRatio(scaled, Medium, Reference, Cutoff);
        Require(again.ok() && again.value().ratio == ratio, "the unit of the fluence cancels");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Result<std::vector<FluencePoint>> read = ReadSpectrumText(text, "spectrum.csv");
    if (!text.starts_with("\xEF\xBB\xBF")) {
        const Result<std::vector<FluencePoint>> marked = ReadSpectrumText("\xEF\xBB\xBF" + text, "spectrum.csv");
        Require(marked.ok() == read.ok() && marked.error() == read.error(), "a byte-order mark changes nothing");
        if (read.ok()) {
            Require(marked.value().size() == read.value().size(), "a byte-order mark loses no point");
        }
    }
    if (!read.ok()) {
        Require(read.kind() == FailureKind::BadInput, "a text is refused as bad input");
        checkMessage(read.error());
        return 0;
    }
    checkPoints(read.value());
    checkRatio(read.value());
    return 0;
}
