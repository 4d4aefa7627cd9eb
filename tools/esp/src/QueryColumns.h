// The columns of esp query after the energy, shared with esp compare: each
// quantity of a query row (core/MaterialQuery.h) named with its unit, and its
// value in that unit for a material of a given density. The options that
// choose the units, and the fields that say where the figures come from (the
// material, its data set and density; for the restricted columns their own
// data set when it differs, and the cut-off).
#pragma once

#include "CommandSyntax.h"
#include "TableWriter.h"
#include "Units.h"

#include "core/MaterialQuery.h"

#include <optional>
#include <string>
#include <vector>

namespace esp::cli {

struct QueryUnits {
    StoppingUnit stopping = StoppingUnit::Mass;
    RangeUnit range = RangeUnit::GramsPerCm2;
};

// The unit asked for with --range-unit; refused when unknown.
RangeUnit RangeUnitOf(const tools::Arguments& arguments);
// The units asked for with --units and --range-unit; refused when unknown.
QueryUnits QueryUnitsOf(const tools::Arguments& arguments);

// The quantities of a query row, in the order of its columns.
enum class Quantity { Collision, Radiative, Total, CsdaRange, RadiationYield, Restricted, Cutoff, RatioToAir };

// The quantities a material has: the unrestricted ones, and with a
// restricted file the restricted stopping power, its cut-off and the ratio to
// air (empty for an element, as the restricted calculator has it).
std::vector<Quantity> QuantitiesOf(const LoadedMaterial& material);

// "collision", "csda_range", "cutoff", "ratio_med_air": the quantity alone.
std::string QuantityName(Quantity quantity);

// The name with its unit: "collision_MeV_cm2_per_g", "csda_range_cm",
// "cutoff_keV", "ratio_med_air".
std::string ColumnName(Quantity quantity, const QueryUnits& units);

// What the library's values are multiplied by to give the units, for a
// material of `density` (g/cm3).
struct UnitFactors {
    double stopping = 1;  // MeV cm2/g to the stopping powers' unit
    double range = 1;     // g/cm2 to the ranges' unit
};
UnitFactors FactorsOf(const QueryUnits& units, double density);

// The row's value of the quantity in its unit.
std::optional<double> ValueIn(Quantity quantity, const QueryRow& row, const UnitFactors& factors);

// The material's density, refused (exit status 1) when the units need it and
// the file's is not a usable number.
void RequireDensity(const LoadedMaterial& material, const QueryUnits& units);

// Where the figures of the material come from, each field's name ending in
// `suffix` ("", "_a"): the material's data set (a column of CSV and TSV
// too) and density; with a restricted file the restricted tables' data set
// (a column too when it is not the unrestricted file's) and their cut-off.
std::vector<tools::TableField> ProvenanceFields(const LoadedMaterial& material, const std::string& suffix);

// Each warning of the load on the error stream, whole, on a line of its own.
void WriteWarnings(const LoadedMaterial& material, std::ostream& err);

}  // namespace esp::cli
