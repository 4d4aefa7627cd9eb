// esp query and esp range: values of one library material at the energies or
// csda ranges given.

#include "CommandError.h"
#include "Commands.h"
#include "QueryColumns.h"
#include "SharedOptions.h"
#include "TableWriter.h"
#include "ValueRows.h"

#include "core/MaterialQuery.h"

#include <cmath>
#include <ostream>
#include <vector>

namespace esp::cli {

namespace {

// The fields of a table of one material: its name, then where its figures
// come from.
std::vector<tools::TableField> materialFields(const LoadedMaterial& material)
{
    // The material's name comes first, then the provenance fields with no suffix.
    std::vector<tools::TableField> fields = {{"material", material.name, std::nullopt}};
    for (tools::TableField& field : ProvenanceFields(material, ""))
        fields.push_back(std::move(field));
    return fields;
}

// The values of a query at a block of energies, looked up in one call
// (core/MaterialQuery.h: QueryEnergies, every value QueryEnergy's to the last
// bit), up to the first energy refused.
class QueryColumnValues {
public:
    // store_ holds seven columns end to end, each count_ long: with 3 energies, column 5 occupies
    // indices 15 to 17.
    QueryColumnValues(const LoadedMaterial& material, std::span<const double> energies)
        : material_(material), energies_(energies), count_(energies.size()), store_(7 * count_)
    {
        // Without a restricted table the last two spans stay empty, so only five columns are
        // filled. The cut-off is not stored per energy.
        QueryColumns columns{column(0), column(1), column(2), column(3), column(4), {}, {}};
        if (material.restricted) {
            columns.restricted = column(5);
            columns.ratioToAir = column(6);
        }
        // A refusal carries the index of the first energy refused; the rows before it hold
        // answers.
        refusal = QueryEnergies(material, energies, columns);
    }

    // The query row of energy k, as QueryEnergy gives it.
    QueryRow row(std::size_t k) const
    {
        QueryRow row;
        row.energy = energies_[k];
        row.collision = valueOf(0, k);
        row.radiative = valueOf(1, k);
        row.total = valueOf(2, k);
        row.csdaRange = valueOf(3, k);
        row.radiationYield = valueOf(4, k);
        if (material_.restricted) {
            row.restricted = valueOf(5, k);
            row.ratioToAir = valueOf(6, k);
            // The cut-off comes from the restricted table's origin for every energy, as
            // QueryEnergy gives it.
            row.cutoffKeV = material_.restricted->Origin.cutoffKeV;
        }
        return row;
    }

    std::optional<QueryRefusal> refusal;

private:
    // store_ is sized once, in the initializer, and never resized, so these spans stay valid.
    std::span<double> column(std::size_t c) { return std::span<double>(store_).subspan(c * count_, count_); }
    // NaN is the batched query's "no data".
    std::optional<double> valueOf(std::size_t c, std::size_t k) const
    {
        const double value = store_[c * count_ + k];
        // NaN marks a missing value in the batched results and becomes an empty optional here.
        return std::isnan(value) ? std::nullopt : std::optional<double>(value);
    }

    const LoadedMaterial& material_;
    std::span<const double> energies_;
    // count_ is declared before store_, so it is already set when store_ is sized from it.
    std::size_t count_;
    std::vector<double> store_;
};

}  // namespace

int RunQuery(const tools::Arguments& arguments, const Environment& environment)
{
    const Library library = LibraryFor(arguments, environment);
    const std::string name = arguments.required("material");
    const QueryUnits units = QueryUnitsOf(arguments);
    const tools::OutputFormat format = tools::OutputFormatOf(arguments);
    // Every option is checked before the library is read.
    RequireValues(arguments, Energies);

    const LoadedMaterial material = Required(LoadMaterial(library, name));
    // The density is checked before any warning or table output, so a refused unit writes nothing
    // to the output.
    RequireDensity(material, units);
    WriteWarnings(material, environment.err);

    const std::vector<Quantity> quantities = QuantitiesOf(material);
    std::vector<std::string> columns = {"energy_MeV"};
    for (const Quantity quantity : quantities)
        columns.push_back(ColumnName(quantity, units));
    tools::TableWriter writer(environment.out, tools::TableLayout(format, columns, materialFields(material)));
    // The factors are computed once and reused for every row of every block.
    const UnitFactors factors = FactorsOf(units, material.unrestricted.Density);
    WriteValueRows(
        arguments, environment, Energies,
        [&](std::span<const double> energies, std::span<std::optional<double>> cells) -> std::optional<ValueRefusal> {
            const QueryColumnValues values(material, energies);
            // Only energies before a refusal are written; with no refusal, all of them are.
            const std::size_t answered = values.refusal ? values.refusal->index : energies.size();
            // One energy cell plus one cell per quantity: with 5 quantities, row k starts at cell
            // k*6.
            const std::size_t width = quantities.size() + 1;
            for (std::size_t k = 0; k < answered; ++k) {
                const QueryRow row = values.row(k);
                cells[k * width] = row.energy;
                for (std::size_t i = 0; i < quantities.size(); ++i)
                    cells[k * width + i + 1] = ValueIn(quantities[i], row, factors);
            }
            // Filled rows stay written; the refusal is handed back with its index and message.
            if (values.refusal)
                return ValueRefusal{values.refusal->index, values.refusal->message};
            return std::nullopt;
        },
        writer);
    return ExitSuccess;
}

int RunRange(const tools::Arguments& arguments, const Environment& environment)
{
    const Library library = LibraryFor(arguments, environment);
    const std::string name = arguments.required("material");
    // The stopping unit is fixed, since ranges are the only unit-bearing column here.
    const QueryUnits units{StoppingUnit::Mass, RangeUnitOf(arguments)};
    const tools::OutputFormat format = tools::OutputFormatOf(arguments);
    RequireValues(arguments, Ranges);

    // Only the unrestricted table is needed to turn ranges into energies.
    const LoadedMaterial material = Required(LoadMaterial(library, name, false));
    RequireDensity(material, units);
    // Ranges in the unit asked for, to g/cm2 and back.
    const double r = RangeFactor(units.range, material.unrestricted.Density);
    // g/cm2 is spelled as in the option, and other units by their column suffix.
    const std::string unitText = units.range == RangeUnit::GramsPerCm2 ? "g/cm2" : UnitSuffix(units.range);
    tools::TableWriter writer(
        environment.out,
        tools::TableLayout(format, {ColumnName(Quantity::CsdaRange, units), "energy_MeV"}, materialFields(material)));
    WriteValueRows(arguments, environment, Ranges,
                   EachValue([&](double range, std::span<std::optional<double>> cells) -> std::string {
                       const Result<double> energy = EnergyOfRange(material, range / r, r, unitText);
                       // A non-empty returned text refuses this range.
                       if (!energy.ok())
                           return energy.error();
                       // The range is echoed as given in the asked unit, beside its energy in MeV.
                       cells[0] = range;
                       cells[1] = energy.value();
                       return {};
                   }),
                   writer);
    return ExitSuccess;
}

}  // namespace esp::cli
