// esp query and esp range: values of one library material at the energies or
// csda ranges given.

#include "CommandError.h"
#include "Commands.h"
#include "QueryColumns.h"
#include "SharedOptions.h"
#include "TableWriter.h"
#include "ValueRows.h"

#include "core/MaterialQuery.h"

#include <ostream>

namespace esp::cli {

namespace {

const ValueNames Energies{"energy", "energies"};
const ValueNames Ranges{"range", "ranges"};

// The fields of a table of one material: its name, then where its figures
// come from.
std::vector<tools::TableField> materialFields(const LoadedMaterial& material)
{
    std::vector<tools::TableField> fields = {{"material", material.name, std::nullopt}};
    for (tools::TableField& field : ProvenanceFields(material, ""))
        fields.push_back(std::move(field));
    return fields;
}

}  // namespace

int RunQuery(const tools::Arguments& arguments, const Environment& environment)
{
    const Library library = LibraryFor(arguments, environment);
    const std::string name = arguments.required("material");
    const QueryUnits units = QueryUnitsOf(arguments);
    const tools::OutputFormat format = tools::OutputFormatOf(arguments);
    RequireValues(arguments, Energies);

    const LoadedMaterial material = Required(LoadMaterial(library, name));
    RequireDensity(material, units);
    WriteWarnings(material, environment.err);

    const std::vector<Quantity> quantities = QuantitiesOf(material);
    std::vector<std::string> columns = {"energy_MeV"};
    for (const Quantity quantity : quantities)
        columns.push_back(ColumnName(quantity, units));
    tools::TableWriter writer(environment.out, tools::TableLayout(format, columns, materialFields(material)));
    const UnitFactors factors = FactorsOf(units, material.unrestricted.Density);
    WriteValueRows(
        arguments, environment, Energies,
        [&](double energy, std::span<std::optional<double>> cells) -> std::string {
            const Result<QueryRow> row = QueryEnergy(material, energy);
            if (!row.ok())
                return row.error();
            cells[0] = energy;
            for (std::size_t i = 0; i < quantities.size(); ++i)
                cells[i + 1] = ValueIn(quantities[i], row.value(), factors);
            return {};
        },
        writer);
    return ExitSuccess;
}

int RunRange(const tools::Arguments& arguments, const Environment& environment)
{
    const Library library = LibraryFor(arguments, environment);
    const std::string name = arguments.required("material");
    const QueryUnits units{StoppingUnit::Mass, RangeUnitOf(arguments)};
    const tools::OutputFormat format = tools::OutputFormatOf(arguments);
    RequireValues(arguments, Ranges);

    const LoadedMaterial material = Required(LoadMaterial(library, name, false));
    RequireDensity(material, units);
    // Ranges in the unit asked for, to g/cm2 and back.
    const double r = RangeFactor(units.range, material.unrestricted.Density);
    const std::string unitText = units.range == RangeUnit::GramsPerCm2 ? "g/cm2" : UnitSuffix(units.range);
    tools::TableWriter writer(
        environment.out,
        tools::TableLayout(format, {ColumnName(Quantity::CsdaRange, units), "energy_MeV"}, materialFields(material)));
    WriteValueRows(
        arguments, environment, Ranges,
        [&](double range, std::span<std::optional<double>> cells) -> std::string {
            const Result<double> energy = EnergyOfRange(material, range / r, r, unitText);
            if (!energy.ok())
                return energy.error();
            cells[0] = range;
            cells[1] = energy.value();
            return {};
        },
        writer);
    return ExitSuccess;
}

}  // namespace esp::cli
