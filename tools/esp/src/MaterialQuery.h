// One library material loaded for queries, as the windows load it: the
// unrestricted file with core's loader and, when the material has a
// restricted file, that file with the air reference of the same library, so
// that the ratio to air follows the windows' rule (one data set, one
// cut-off, one energy grid). Values come from the windows' own lookups.
#pragma once

#include "MaterialNames.h"

#include "core/MaterialTable.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace esp::cli {

struct LoadedMaterial {
    std::string name;
    MaterialFiles files;
    MaterialTable unrestricted;
    std::optional<MaterialTable> restricted;  // when the material has a restricted file
    // What the user should know although the load succeeded: why the ratio to
    // air is missing, say. One line each.
    std::vector<std::string> warnings;
};

// Loads the material `name` of the library, with its restricted file unless
// `withRestricted` is false. Throws a CommandError: exit status 2 for a name
// the library does not hold (with the close names), 1 for a file that cannot
// be read.
LoadedMaterial LoadMaterial(const std::filesystem::path& library, const std::string& name, bool withRestricted = true);

// What esp query gives for one energy, in the library's units (MeV, MeV cm2/g,
// g/cm2, keV). An empty value is one the windows show as "no data".
struct QueryRow {
    double energy = 0;
    std::optional<double> collision, radiative, total, csdaRange, radiationYield;
    std::optional<double> restricted, cutoffKeV, ratioToAir;
};

// Empty when the energy lies outside the unrestricted table (1 keV to 1000 MeV
// in a library): the windows answer "This energy is out of range." there.
std::optional<QueryRow> QueryEnergy(const LoadedMaterial& material, double energy);

// The energy (MeV) whose csda range is `range` g/cm2; empty outside the
// table's ranges.
std::optional<double> EnergyOfRange(const LoadedMaterial& material, double range);

}  // namespace esp::cli
