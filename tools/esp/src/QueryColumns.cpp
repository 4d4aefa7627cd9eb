/*
 * Turns command options into units, and turns a loaded material's query rows into named, scaled
 * columns. QueryUnitsOf and RangeUnitOf read --units and --range-unit, defaulting to mass and
 * g/cm2, and throw BadInput for unknown names. QuantitiesOf fixes the column order, and ColumnName
 * labels each quantity with its unit. FactorsOf and ValueIn convert a row's library values using
 * the density, which RequireDensity checks first when a unit needs it. ProvenanceFields and
 * WriteWarnings report where the figures come from and what the load flagged.
 */
#include "QueryColumns.h"

#include "CommandError.h"

#include "core/NumberFormat.h"

#include <cmath>
#include <ostream>

namespace esp::cli {

namespace {

std::optional<double> scaled(const std::optional<double>& value, double factor)
{
    // An empty value stays empty; only a present one is multiplied.
    return value ? std::optional<double>(*value * factor) : std::nullopt;
}

std::optional<std::string> textOrNone(const std::string& text)
{
    // An empty data-set name becomes no value, so its field is left empty rather than holding
    // empty text.
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

}  // namespace

RangeUnit RangeUnitOf(const tools::Arguments& arguments)
{
    const std::string name = arguments.option("range-unit").value_or("g/cm2");
    const std::optional<RangeUnit> unit = RangeUnitNamed(name);
    if (!unit)
        throw BadInput("unknown range unit '" + Quoted(name) + "': use g/cm2, cm or mm");
    return *unit;
}

QueryUnits QueryUnitsOf(const tools::Arguments& arguments)
{
    const std::string name = arguments.option("units").value_or("mass");
    const std::optional<StoppingUnit> stopping = StoppingUnitNamed(name);
    if (!stopping)
        throw BadInput("unknown units '" + Quoted(name) + "': use mass, linear or kev-per-um");
    // The stopping unit is checked first, so a bad --units is reported even when --range-unit is
    // also bad.
    return {*stopping, RangeUnitOf(arguments)};
}

std::vector<Quantity> QuantitiesOf(const LoadedMaterial& material)
{
    std::vector<Quantity> quantities = {Quantity::Collision, Quantity::Radiative, Quantity::Total, Quantity::CsdaRange,
                                        Quantity::RadiationYield};
    // The three restricted quantities follow the five unrestricted ones, giving 8 columns with a
    // restricted file and 5 without.
    if (material.restricted)
        quantities.insert(quantities.end(), {Quantity::Restricted, Quantity::Cutoff, Quantity::RatioToAir});
    return quantities;
}

std::string QuantityName(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Collision: return "collision";
    case Quantity::Radiative: return "radiative";
    case Quantity::Total: return "total";
    case Quantity::CsdaRange: return "csda_range";
    case Quantity::RadiationYield: return "radiation_yield";
    case Quantity::Restricted: return "restricted_collision";
    case Quantity::Cutoff: return "cutoff";
    case Quantity::RatioToAir: return "ratio_med_air";
    }
    // Reached only for a value outside the enum's cases.
    return {};
}

std::string ColumnName(Quantity quantity, const QueryUnits& units)
{
    switch (quantity) {
    case Quantity::Collision:
    case Quantity::Radiative:
    case Quantity::Total:
    // All four stopping powers share the stopping unit's suffix, e.g. "collision_" plus the mass
    // unit's suffix.
    case Quantity::Restricted: return QuantityName(quantity) + "_" + UnitSuffix(units.stopping);
    case Quantity::CsdaRange: return QuantityName(quantity) + "_" + UnitSuffix(units.range);
    case Quantity::Cutoff: return "cutoff_keV";
    case Quantity::RadiationYield:
    // The radiation yield and the ratio have no unit, so they fall through to the bare name.
    case Quantity::RatioToAir: break;
    }
    return QuantityName(quantity);
}

UnitFactors FactorsOf(const QueryUnits& units, double density)
{
    return {StoppingFactor(units.stopping, density), RangeFactor(units.range, density)};
}

std::optional<double> ValueIn(Quantity quantity, const QueryRow& row, const UnitFactors& factors)
{
    switch (quantity) {
    case Quantity::Collision: return scaled(row.collision, factors.stopping);
    case Quantity::Radiative: return scaled(row.radiative, factors.stopping);
    case Quantity::Total: return scaled(row.total, factors.stopping);
    case Quantity::CsdaRange: return scaled(row.csdaRange, factors.range);
    // Yield, cut-off and ratio pass through unscaled: only stopping powers and ranges depend on
    // the units.
    case Quantity::RadiationYield: return row.radiationYield;
    case Quantity::Restricted: return scaled(row.restricted, factors.stopping);
    case Quantity::Cutoff: return row.cutoffKeV;
    case Quantity::RatioToAir: return row.ratioToAir;
    }
    return std::nullopt;
}

void RequireDensity(const LoadedMaterial& material, const QueryUnits& units)
{
    const double density = material.unrestricted.Density;
    const bool needed = NeedsDensity(units.stopping) || NeedsDensity(units.range);
    // Written as a negated test so that NaN fails too, since NaN > 0 is false; zero, negative and
    // infinite densities are also refused, but only when a chosen unit needs the density.
    if (needed && !(density > 0 && std::isfinite(density)))
        throw FileFailure("the density in " + material.files.unrestricted.displayPath() + " is "
                          + FormatGeneral(density) + ", not a positive number: the unit asked for needs it");
}

std::vector<tools::TableField> ProvenanceFields(const LoadedMaterial& material, const std::string& suffix)
{
    const std::string& dataSet = material.unrestricted.Origin.dataSet;
    std::vector<tools::TableField> fields = {
        {"data_set" + suffix, textOrNone(dataSet), std::nullopt, true},
        {"density_g_per_cm3" + suffix, std::nullopt, material.unrestricted.Density},
    };
    if (material.restricted) {
        const TableOrigin& origin = material.restricted->Origin;
        fields.push_back(
            {"restricted_data_set" + suffix, textOrNone(origin.dataSet), std::nullopt, origin.dataSet != dataSet});
        fields.push_back({"cutoff_keV" + suffix, std::nullopt, origin.cutoffKeV});
    }
    return fields;
}

void WriteWarnings(const LoadedMaterial& material, std::ostream& err)
{
    for (const std::string& warning : material.warnings)
        err << "esp: warning: " << OneLine(warning) << '\n';
}

}  // namespace esp::cli
