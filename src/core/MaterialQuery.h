#pragma once
// The query layer: one library material found by name and loaded as the
// windows load it, its values at any energy, and the energy of a csda range.
// The unrestricted file is read with the core's loader and, when the material
// has a restricted file, that file with the air reference of the same library,
// so that the ratio to air follows the windows' rule (one data set, one
// cut-off, one energy grid). Values come from the windows' own lookups.
// Failures are Result messages with their kind: an unknown material, an
// energy or range outside the table, a file that cannot be used.

#include "Library.h"
#include "RestrictedTable.h"
#include "UnrestrictedTable.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace esp {

struct LoadedMaterial {
    std::string name;
    MaterialFiles files;
    UnrestrictedTable unrestricted;
    std::optional<RestrictedTable> restricted;  // when the material has a restricted file
    // What the user should know although the load succeeded: why the ratio to
    // air is missing, say. One line each.
    std::vector<std::string> warnings;
};

// Loads the material `name` of the library, with its restricted file unless
// `withRestricted` is false. Fails for a name the library does not hold
// (FailureKind::UnknownMaterial, the message naming the close names) and for a
// file that cannot be used (FailureKind::FileUnusable).
Result<LoadedMaterial> LoadMaterial(const Library& library, const std::string& name, bool withRestricted = true);

// What a query gives for one energy, in the library's units (MeV, MeV cm2/g,
// g/cm2, keV). An empty value is one the windows show as "no data".
struct QueryRow {
    double energy = 0;
    std::optional<double> collision, radiative, total, csdaRange, radiationYield;
    std::optional<double> restricted, cutoffKeV, ratioToAir;
};

// The values at `energy` (MeV). Outside the unrestricted table (1 keV to 1000
// MeV in a library), where the windows answer "This energy is out of range.",
// a failure of kind FailureKind::OutOfRange whose message completes "energy
// ... ": "lies outside the table's energies, 1.00000E-03 to 1.00000E+03 MeV".
Result<QueryRow> QueryEnergy(const LoadedMaterial& material, double energy);

// A query of many energies: QueryEnergy at each, written column by column, NaN
// where QueryEnergy's value is empty ("no data"). The tables' logarithms are
// taken once for all the energies, so every value is the one QueryEnergy
// gives, to the last bit, in a fraction of its time.
struct QueryColumns {
    std::span<double> collision, radiative, total, csdaRange, radiationYield;
    // Only when the material has a restricted table; empty spans otherwise.
    std::span<double> restricted, ratioToAir;
};

// What becomes of an energy outside the table: it ends the query, or gives
// NaN in every column as an energy without data does.
enum class OutsideTable { Refuse, NoData };

// The energy that ended a query, with QueryEnergy's failure for it.
struct QueryRefusal {
    std::size_t index = 0;  // in the energies given
    std::string message;
    FailureKind kind = FailureKind::BadInput;
};

// Writes QueryEnergy's values at `energies` (MeV) into `columns`, each span as
// long as `energies`. Stops at the first energy QueryEnergy refuses, unless it
// lies outside the table and `outside` is NoData: an energy that is not
// positive is always refused. The columns' values before a refusal are
// written; those after it are not.
std::optional<QueryRefusal> QueryEnergies(const LoadedMaterial& material, std::span<const double> energies,
                                          const QueryColumns& columns, OutsideTable outside = OutsideTable::Refuse);

// The energy (MeV) whose csda range is `range` g/cm2. Outside the table's
// ranges a failure of kind FailureKind::OutOfRange whose message completes
// "range ... " with the table's first or last range, in g/cm2 times
// `rangeFactor` and named `rangeUnit` (how the caller's unit writes ranges).
Result<double> EnergyOfRange(const LoadedMaterial& material, double range, double rangeFactor = 1,
                             const std::string& rangeUnit = "g/cm2");

}  // namespace esp
