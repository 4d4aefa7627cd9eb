// esp compare: one material in two libraries, A and B, at the energies
// given: both values of every quantity esp query prints, each from its own
// library exactly as esp query prints it, and how far B lies from A in
// percent. A difference is formed only between values of the same kind: the
// restricted stopping powers when both are for the same cut-off, the ratios
// to air when both libraries' air references are for the same cut-off.

#include "CommandError.h"
#include "Commands.h"
#include "QueryColumns.h"
#include "SharedOptions.h"
#include "TableWriter.h"
#include "ValueRows.h"

#include "core/Comparison.h"
#include "core/MaterialQuery.h"
#include "core/NumberFormat.h"
#include "core/TableOrigin.h"

#include <algorithm>
#include <ostream>

namespace esp::cli {

namespace {

// One of the two libraries: its letter, the library and its material.
struct Side {
    std::string letter;  // "a" or "b"
    Library library;
    LoadedMaterial material;
};

std::string upper(const std::string& letter) { return letter == "a" ? "A" : "B"; }

Side loadSide(const std::string& letter, const LibraryChoice& choice, const std::string& name,
              const Environment& environment)
{
    const Library library = LibraryOf(choice, environment);
    const Result<LoadedMaterial> material = LoadMaterial(library, name);
    if (!material.ok())
        throw FailureOf(material.kind(),
                        "library " + upper(letter) + " (" + library.folder().string() + "): " + material.error());
    return {letter, library, material.value()};
}

// The quantities both sides have, in the order of esp query's columns.
std::vector<Quantity> commonQuantities(const Side& a, const Side& b)
{
    std::vector<Quantity> common;
    const std::vector<Quantity> inB = QuantitiesOf(b.material);
    for (const Quantity quantity : QuantitiesOf(a.material))
        if (std::find(inB.begin(), inB.end(), quantity) != inB.end())
            common.push_back(quantity);
    return common;
}

// Why a quantity's values are not compared although both are printed, or
// empty when they are: another cut-off on each side.
std::string notComparable(Quantity quantity, const Side& a, const Side& b)
{
    if (quantity == Quantity::Restricted) {
        const double da = a.material.restricted->Origin.cutoffKeV, db = b.material.restricted->Origin.cutoffKeV;
        if (!SameCutoff(da, db))
            return "the restricted stopping powers are not compared: library A's are for a cut-off of "
                   + FormatGeneral(da) + " keV, library B's for " + FormatGeneral(db) + " keV";
    }
    if (quantity == Quantity::RatioToAir) {
        const std::optional<TableOrigin>& airA = a.library.airOrigin();
        const std::optional<TableOrigin>& airB = b.library.airOrigin();
        if (!airA || !airB)
            return "the ratios to air are not compared: library " + std::string(airA ? "B" : "A")
                   + " has no air reference that can be read";
        if (!AirReferencesShareCutoff(airA, airB))
            return "the ratios to air are not compared: the air reference of library A is for a cut-off of "
                   + FormatGeneral(airA->cutoffKeV) + " keV, that of library B for " + FormatGeneral(airB->cutoffKeV)
                   + " keV";
    }
    return {};
}

// A column of the comparison: a quantity's value on one side, or the
// difference of its values in percent.
struct Column {
    Quantity quantity;
    enum class Part { A, B, Difference } part;
};

std::vector<tools::TableField> comparisonFields(const Side& a, const Side& b)
{
    std::vector<tools::TableField> fields = {{"material", a.material.name, std::nullopt}};
    for (const Side* side : {&a, &b}) {
        fields.push_back({"library_" + side->letter, side->library.folder().string(), std::nullopt});
        for (tools::TableField& field : ProvenanceFields(side->material, "_" + side->letter))
            fields.push_back(std::move(field));
    }
    return fields;
}

}  // namespace

int RunCompare(const tools::Arguments& arguments, const Environment& environment)
{
    const std::vector<LibraryChoice> choices = LibraryChoices(arguments);
    if (choices.size() != 2)
        throw BadInput("esp compare compares two libraries: give --library or --data-set twice, not "
                       + std::to_string(choices.size()) + " times");
    const std::string name = arguments.required("material");
    const QueryUnits units = QueryUnitsOf(arguments);
    const tools::OutputFormat format = tools::OutputFormatOf(arguments);
    RequireValues(arguments, Energies);

    const Side a = loadSide("a", choices[0], name, environment);
    const Side b = loadSide("b", choices[1], name, environment);
    for (const Side* side : {&a, &b}) {
        RequireDensity(side->material, units);
        for (const std::string& warning : side->material.warnings)
            environment.err << "esp: warning: library " << upper(side->letter) << ": " << OneLine(warning) << '\n';
    }

    std::vector<Column> columns;
    std::vector<std::string> names = {"energy_MeV"};
    for (const Quantity quantity : commonQuantities(a, b)) {
        for (const Side* side : {&a, &b}) {
            columns.push_back({quantity, side == &a ? Column::Part::A : Column::Part::B});
            names.push_back(ColumnName(quantity, units) + "_" + side->letter);
        }
        if (quantity == Quantity::Cutoff)
            continue;
        if (const std::string why = notComparable(quantity, a, b); !why.empty()) {
            environment.err << "esp: warning: " << why << '\n';
            continue;
        }
        columns.push_back({quantity, Column::Part::Difference});
        names.push_back(QuantityName(quantity) + "_difference_percent");
    }

    tools::TableWriter writer(environment.out, tools::TableLayout(format, names, comparisonFields(a, b)));
    const UnitFactors factorsA = FactorsOf(units, a.material.unrestricted.Density);
    const UnitFactors factorsB = FactorsOf(units, b.material.unrestricted.Density);
    WriteValueRows(arguments, environment, Energies,
                   EachValue([&](double energy, std::span<std::optional<double>> cells) -> std::string {
                       const Result<QueryRow> rowA = QueryEnergy(a.material, energy);
                       if (!rowA.ok())
                           return rowA.error();
                       const Result<QueryRow> rowB = QueryEnergy(b.material, energy);
                       if (!rowB.ok())
                           return rowB.error();
                       cells[0] = energy;
                       for (std::size_t i = 0; i < columns.size(); ++i) {
                           const Column& column = columns[i];
                           const ComparedValue compared{ValueIn(column.quantity, rowA.value(), factorsA),
                                                        ValueIn(column.quantity, rowB.value(), factorsB)};
                           cells[i + 1] = column.part == Column::Part::A   ? compared.a
                                          : column.part == Column::Part::B ? compared.b
                                                                           : compared.percent();
                       }
                       return {};
                   }),
                   writer);
    return ExitSuccess;
}

}  // namespace esp::cli
