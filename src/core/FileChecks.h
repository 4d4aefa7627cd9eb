#pragma once
// Checks that a table read from a file is one the lookups, charts and windows
// can use: every value is one the windows can show as a figure in its number
// pattern (NumberFormat.h), and the energies ascend. A file that breaks a rule
// is refused whole, with the line it breaks it on, so no impossible value
// reaches a list, a query, a chart, an equal-interval table or a ratio.

#include "DataFileReader.h"
#include "FixedArray.h"

namespace esp {

// The scientific patterns ("0.000E+00" in the lists and value boxes,
// "0.0000E+00" in the equal-interval tables) have a two-digit exponent. Both
// show a positive value from 1E-99 up to, but not including, 9.9995E+99,
// which "0.000E+00" would round to "1.000E+100".
inline constexpr double SmallestScientific = 1e-99;
inline constexpr double ScientificLimit = 9.9995e99;

// The fixed patterns keep their width and show a figure that is not zero.
// The density: "#0.000" in the calculator (below 0.1 it is written
// "0.000E+00") and "#0.000###" in the chart caption, so from 0.000001 to
// below 99.9995 g/cm3. The mean excitation energy, "##0.0": from 0.1 to below
// 999.95 eV. The ratio to air, "0.0000": from 0.0001 to below 9.99995.
inline constexpr double SmallestDensity = 1e-6;
inline constexpr double DensityLimit = 99.9995;
inline constexpr double SmallestMeanExcitationEnergy = 0.1;
inline constexpr double MeanExcitationEnergyLimit = 999.95;
inline constexpr double SmallestRatio = 1e-4;
inline constexpr double RatioLimit = 9.99995;

// What one kind of value in a file may be: 0 where it means "no data", or a
// value from `smallest` up to, but not including, `limit`.
struct ValueRule {
    const char* name;  // as the refusal names it: "the csda range"
    double smallest;
    double limit;
    bool zeroMeansNoData;
    const char* atLimit;  // how the refusal describes a value at or above the limit
};

inline constexpr char TooLargeToShow[] = "is too large to be shown";

inline constexpr ValueRule DensityRule{"the density", SmallestDensity, DensityLimit, false, TooLargeToShow};
inline constexpr ValueRule MeanExcitationEnergyRule{"the mean excitation energy", SmallestMeanExcitationEnergy,
                                                    MeanExcitationEnergyLimit, false, TooLargeToShow};
inline constexpr ValueRule CollisionRule{"the collision stopping power", SmallestScientific, ScientificLimit, false,
                                         TooLargeToShow};
inline constexpr ValueRule RadiativeRule{"the radiative stopping power", SmallestScientific, ScientificLimit, false,
                                         TooLargeToShow};
inline constexpr ValueRule TotalRule{"the total stopping power", SmallestScientific, ScientificLimit, false,
                                     TooLargeToShow};
inline constexpr ValueRule RestrictedRule{"the restricted collision stopping power", SmallestScientific,
                                          ScientificLimit, false, TooLargeToShow};
// A csda range or a radiation yield of 0 stands for a value the table lacks.
inline constexpr ValueRule CsdaRangeRule{"the csda range", SmallestScientific, ScientificLimit, true, TooLargeToShow};
inline constexpr ValueRule RadiationYieldRule{"the radiation yield", SmallestScientific, 1, true, "is 1 or more"};

// Reads the next number; throws DataFileError naming its line unless `rule`
// accepts it.
double ReadValue(DataFileReader& reader, const ValueRule& rule);

// Reads the next energy; throws DataFileError naming its line when it is
// positive but beyond the scientific patterns. Whether the energies are
// positive and ascending is checked on the whole column, by
// RequireAscendingEnergies.
double ReadEnergy(DataFileReader& reader);

// Whether a value worked out from the table (interpolated, extrapolated, a
// ratio) can be shown in its pattern.
// Inline: a query of many energies checks every value it interpolates.
inline bool FitsScientificPatterns(double value) { return value >= SmallestScientific && value < ScientificLimit; }
inline bool FitsRatioPattern(double ratio) { return ratio >= SmallestRatio && ratio < RatioLimit; }

// Throws DataFileError unless energies 1..rows are positive and strictly
// ascending: the bracket search and the logarithms rely on both.
template <int Last>
void RequireAscendingEnergies(const FixedArray<double, 0, Last>& energy, int rows)
{
    for (int r = 1; r <= rows; ++r) {
        if (!(energy[r] > 0))
            throw DataFileError("the energy of row " + std::to_string(r) + " is not positive", 0);
        if (r > 1 && !(energy[r] > energy[r - 1]))
            throw DataFileError("the energies are not in ascending order at row " + std::to_string(r), 0);
    }
}

}  // namespace esp
