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

// Refuses the file when `rule` refuses `value`, naming the line it stood on.
void refuseIfBroken(const DataFileReader& reader, const ValueRule& rule, double value)
{
    if (const std::string why = refusal(rule, value); !why.empty())
        throw DataFileError(std::string(rule.name) + " " + why, reader.fieldLine());
}

}  // namespace

double ReadValue(DataFileReader& reader, const ValueRule& rule)
{
    const double value = reader.readNumber();
    refuseIfBroken(reader, rule, value);
    return value;
}

double ReadEnergy(DataFileReader& reader)
{
    constexpr ValueRule energyRule{"the energy", SmallestScientific, ScientificLimit, false, TooLargeToShow};
    const double value = reader.readNumber();
    if (value > 0)
        refuseIfBroken(reader, energyRule, value);
    return value;
}

}  // namespace esp
