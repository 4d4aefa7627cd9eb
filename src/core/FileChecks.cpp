#include "FileChecks.h"

#include <string>

namespace esp {

namespace {

// Why `rule` refuses `value`; empty when it accepts it.
std::string refusal(const ValueRule& rule, double value)
{
    if (value == 0 && rule.zeroMeansNoData)
        return {};
    if (value < 0 && rule.zeroMeansNoData)
        return "is negative";
    if (!(value > 0))
        return "is not positive";
    if (value < rule.smallest)
        return "is too small to be shown";
    if (value >= rule.limit)
        return rule.atLimit;
    return {};
}

}  // namespace

double ReadValue(DataFileReader& reader, const ValueRule& rule)
{
    const double value = reader.readNumber();
    if (const std::string why = refusal(rule, value); !why.empty())
        throw DataFileError(std::string(rule.name) + " " + why, reader.fieldLine());
    return value;
}

double ReadEnergy(DataFileReader& reader)
{
    constexpr ValueRule energyRule{"the energy", SmallestScientific, ScientificLimit, false, TooLargeToShow};
    const double value = reader.readNumber();
    if (value > 0) {
        if (const std::string why = refusal(energyRule, value); !why.empty())
            throw DataFileError(std::string(energyRule.name) + " " + why, reader.fieldLine());
    }
    return value;
}

bool FitsScientificPatterns(double value) { return value >= SmallestScientific && value < ScientificLimit; }

bool FitsRatioPattern(double ratio) { return ratio >= SmallestRatio && ratio < RatioLimit; }

}  // namespace esp
