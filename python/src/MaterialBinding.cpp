/*
 * Binds a loaded material as esp.Material and gives its values as NumPy arrays. table and
 * restricted_table copy the file's columns row by row, scaled by the factors of the units named.
 * query and energy_from_range walk the caller's array in chunks through ForEachChunk: they call
 * the core's lookups on each chunk, scale the results, and turn the first refusal into a Python
 * exception through RaiseRefusal. Every unit name and out_of_range name is parsed before any
 * lookup, so a bad name raises ValueError without touching the table.
 */
#include "MaterialBinding.h"

#include "Arrays.h"
#include "Errors.h"

#include "core/EnergyLookup.h"
#include "core/QuotedText.h"
#include "core/Units.h"

#include <cmath>
#include <limits>
#include <pybind11/stl.h>

namespace esp::python {

namespace py = pybind11;

namespace {

// NaN is the value every output column uses for a row or energy that has no value.
constexpr double NoData = std::numeric_limits<double>::quiet_NaN();

// The units a caller names, as esp's --units and --range-unit name them.
StoppingUnit stoppingUnitNamed(const std::string& name)
{
    const std::optional<StoppingUnit> unit = StoppingUnitNamed(name);
    // An unknown name raises ValueError listing the three accepted names.
    if (!unit)
        throw py::value_error("unknown units '" + Quoted(name) + "': use mass, linear or kev-per-um");
    return *unit;
}

RangeUnit rangeUnitNamed(const std::string& name)
{
    const std::optional<RangeUnit> unit = RangeUnitNamed(name);
    // An unknown unit raises ValueError in the same way, listing g/cm2, cm and mm.
    if (!unit)
        throw py::value_error("unknown range unit '" + Quoted(name) + "': use g/cm2, cm or mm");
    return *unit;
}

OutsideTable outsideTableNamed(const std::string& name)
{
    // The match is exact, so "NaN" or "Raise" fall through to the ValueError.
    if (name == "raise")
        return OutsideTable::Refuse;
    if (name == "nan")
        return OutsideTable::NoData;
    throw py::value_error("out_of_range is 'raise' or 'nan', not '" + Quoted(name) + "'");
}

// Every unit factor takes this one density from the unrestricted table, including the factors
// applied to restricted columns.
double densityOf(const Material& material) { return material.loaded.unrestricted.Density; }

// A column of a table, row by row, times `factor`; NaN where a row has no value.
template <typename Row>
DoubleArray columnOf(int rows, double factor, const Row& valueOfRow)
{
    // The callback receives table rows numbered 1 to rows, and row r is stored at index r-1. For
    // rows=97, row 1 goes to out[0] and row 97 goes to out[96].
    DoubleArray column(rows);
    double* out = column.mutable_data();
    for (int r = 1; r <= rows; ++r) {
        const std::optional<double> value = valueOfRow(r);
        // The factor scales only present values; a missing value becomes NaN without scaling.
        out[r - 1] = value ? *value * factor : NoData;
    }
    return column;
}

py::dict table(const Material& material, const std::string& units, const std::string& rangeUnit)
{
    const UnrestrictedTable& t = material.loaded.unrestricted;
    // Only stopping powers take s and only csda ranges take r. Energy and radiation yield use
    // factor 1 because they do not depend on units.
    const double s = StoppingFactor(stoppingUnitNamed(units), t.Density);
    const double r = RangeFactor(rangeUnitNamed(rangeUnit), t.Density);
    py::dict columns;
    columns["energy"] = columnOf(TableRows, 1, [&](int row) { return std::optional(t.Energy[row]); });
    columns["collision"] = columnOf(TableRows, s, [&](int row) { return std::optional(t.CollisionStp[row]); });
    columns["radiative"] = columnOf(TableRows, s, [&](int row) { return std::optional(t.RadiativeStp[row]); });
    columns["total"] = columnOf(TableRows, s, [&](int row) { return std::optional(t.TotalStp[row]); });
    // Range and yield as the program shows a row: both, or neither.
    columns["csda_range"] = columnOf(TableRows, r, [&](int row) { return RowRangeValues(t, row).CsdaRange; });
    // RowRangeValues is evaluated a second time for each row, once for this column and once for
    // csda_range.
    columns["radiation_yield"] = columnOf(TableRows, 1, [&](int row) { return RowRangeValues(t, row).RadiationYield; });
    return columns;
}

std::optional<py::dict> restrictedTable(const Material& material, const std::string& units)
{
    // The units name is parsed only after this test, so a material without a restricted table
    // returns None even for a bad units name.
    if (!material.loaded.restricted)
        return std::nullopt;
    const RestrictedTable& t = *material.loaded.restricted;
    const double s = StoppingFactor(stoppingUnitNamed(units), densityOf(material));
    py::dict columns;
    columns["energy"] = columnOf(RestrictedRows, 1, [&](int row) { return std::optional(t.Energy[row]); });
    columns["collision"] = columnOf(RestrictedRows, s, [&](int row) { return std::optional(t.CollisionStp[row]); });
    columns["restricted"] = columnOf(RestrictedRows, s, [&](int row) { return std::optional(t.RestrictedStp[row]); });
    // With no MedAirRatio, every row of ratio_to_air is NaN.
    columns["ratio_to_air"] = columnOf(RestrictedRows, 1, [&](int row) {
        return t.MedAirRatio ? std::optional((*t.MedAirRatio)[row]) : std::nullopt;
    });
    return columns;
}

// The values of one chunk of a query, scaled to the units asked for as esp
// scales them (the value times the unit's factor).
std::optional<QueryRefusal> queryChunk(const LoadedMaterial& material, std::span<const double> energies,
                                       const QueryColumns& columns, std::size_t begin, std::size_t end,
                                       OutsideTable outside, double s, double r)
{
    // An empty column, such as a restricted column of a material without a restricted table, stays
    // empty. Any other column is cut to the chunk [begin, end).
    const auto part = [&](std::span<double> column) {
        return column.empty() ? column : column.subspan(begin, end - begin);
    };
    const QueryColumns chunk = {part(columns.collision), part(columns.radiative),      part(columns.total),
                                part(columns.csdaRange), part(columns.radiationYield), part(columns.restricted),
                                part(columns.ratioToAir)};
    // The core sees only this chunk's energies and columns, so any refusal index it reports counts
    // from begin.
    std::optional<QueryRefusal> refusal = QueryEnergies(material, energies.subspan(begin, end - begin), chunk, outside);
    // Radiation yield and ratio to air are missing from this list because they are unitless. A
    // factor of 1 skips the loop. Values are scaled even when the chunk was refused.
    for (const auto& [column, factor] :
         {std::pair{chunk.collision, s}, std::pair{chunk.radiative, s}, std::pair{chunk.total, s},
          std::pair{chunk.csdaRange, r}, std::pair{chunk.restricted, s}})
        if (factor != 1)
            for (double& value : column)
                value *= factor;
    // This shifts the index to the whole array. With begin 1000 and a refusal at chunk index 3,
    // the reported index is 1003.
    if (refusal)
        refusal->index += begin;
    return refusal;
}

py::dict query(const Material& material, const DoubleArray& energies, const std::string& units,
               const std::string& rangeUnit, const std::string& outOfRange)
{
    // Units and out_of_range are parsed before any array is made, so a bad name allocates nothing.
    const double s = StoppingFactor(stoppingUnitNamed(units), densityOf(material));
    const double r = RangeFactor(rangeUnitNamed(rangeUnit), densityOf(material));
    const OutsideTable outside = outsideTableNamed(outOfRange);
    const bool restricted = material.loaded.restricted.has_value();

    // The energies, the five unrestricted columns and the restricted two.
    std::vector<DoubleArray> arrays = ArraysShapedAs(energies, restricted ? 8 : 6);
    // The array count is 8 with a restricted table and 6 without. The first array receives the
    // copied energies, and every array has the shape of energies.
    DoubleArray &energy = arrays[0], &collision = arrays[1], &radiative = arrays[2], &total = arrays[3],
                &csdaRange = arrays[4], &radiationYield = arrays[5];
    // Without a restricted table, zero-size arrays give empty spans. part() keeps these empty, and
    // QueryEnergies receives empty restricted columns.
    DoubleArray restrictedStp = restricted ? arrays[6] : DoubleArray(0);
    DoubleArray ratioToAir = restricted ? arrays[7] : DoubleArray(0);
    const QueryColumns columns = {ElementsOf(collision), ElementsOf(radiative),      ElementsOf(total),
                                  ElementsOf(csdaRange), ElementsOf(radiationYield), ElementsOf(restrictedStp),
                                  ElementsOf(ratioToAir)};
    // The result's own copy of the energies, made chunk by chunk beside the
    // values, so that later changes to the caller's array leave it alone.
    const std::span<double> copied = ElementsOf(energy);
    const std::span<const double> given = ElementsOf(energies);
    // Each chunk first copies its own energies into the result, then queries them. The copy runs
    // inside the same callback as the query.
    const std::optional<QueryRefusal> refusal = ForEachChunk(given.size(), [&](std::size_t begin, std::size_t end) {
        std::copy(given.begin() + static_cast<std::ptrdiff_t>(begin), given.begin() + static_cast<std::ptrdiff_t>(end),
                  copied.begin() + static_cast<std::ptrdiff_t>(begin));
        return queryChunk(material.loaded, given, columns, begin, end, outside, s, r);
    });
    // The refusal's index is already absolute, so RaiseRefusal can name the caller's own element.
    if (refusal)
        RaiseRefusal("energy", energies, *refusal);

    py::dict result;
    result["energy"] = energy;
    result["collision"] = collision;
    result["radiative"] = radiative;
    result["total"] = total;
    result["csda_range"] = csdaRange;
    result["radiation_yield"] = radiationYield;
    // The two restricted keys exist only when the material has a restricted table, so callers must
    // test for them.
    if (restricted) {
        result["restricted"] = restrictedStp;
        result["ratio_to_air"] = ratioToAir;
    }
    return result;
}

DoubleArray energyFromRange(const Material& material, const DoubleArray& ranges, const std::string& unit,
                            const std::string& outOfRange)
{
    // Ranges in the unit asked for, to g/cm2 and back, as esp range does; the
    // unit's name is how a refusal writes the table's limits.
    const double r = RangeFactor(rangeUnitNamed(unit), densityOf(material));
    const OutsideTable outside = outsideTableNamed(outOfRange);
    // The output array has the shape of ranges. Each element is written either with an energy,
    // with NaN, or not at all when a refusal stops the chunk.
    DoubleArray energies = ArrayShapedAs(ranges);
    const std::span<const double> given = ElementsOf(ranges);
    const std::span<double> out = ElementsOf(energies);
    const std::optional<QueryRefusal> refusal = ForEachChunk(given.size(), [&](std::size_t begin, std::size_t end) {
        for (std::size_t k = begin; k < end; ++k) {
            // Dividing by r undoes the factor that query applies to csda ranges, giving the value
            // in g/cm2. r and unit are also passed through for the refusal's wording.
            const Result<double> energy = EnergyOfRange(material.loaded, given[k] / r, r, unit);
            if (energy.ok())
                out[k] = energy.value();
            else if (energy.kind() == FailureKind::OutOfRange && outside == OutsideTable::NoData)
                out[k] = NoData;
            else
                return std::optional<QueryRefusal>({k, energy.error(), energy.kind()});
        }
        // An empty optional tells ForEachChunk that the chunk finished without refusal.
        return std::optional<QueryRefusal>();
    });
    if (refusal)
        RaiseRefusal("range", ranges, *refusal);
    return energies;
}

std::optional<std::string> dataSetOf(const Material& material)
{
    const std::string& dataSet = material.loaded.unrestricted.Origin.dataSet;
    // The empty string becomes None.
    return dataSet.empty() ? std::nullopt : std::optional(dataSet);
}

std::optional<double> cutoffOf(const Material& material)
{
    if (!material.loaded.restricted)
        return std::nullopt;
    // The cut-off comes from the restricted table's origin, not from the library's air reference.
    return material.loaded.restricted->Origin.cutoffKeV;
}

std::string representation(const Material& material)
{
    const std::optional<std::string> dataSet = dataSetOf(material);
    // A missing data set is written as Python's None, as in esp.Material('Water', data_set=None).
    return "esp.Material(" + std::string(py::repr(py::str(material.loaded.name))) + ", data_set="
           + std::string(py::repr(dataSet ? py::object(py::str(*dataSet)) : py::object(py::none()))) + ")";
}

// The units' arguments, documented once for every method that takes them.
constexpr char UnitsText[] = R"doc(`units` is how stopping powers are given, as esp's --units: "mass"
(MeV cm2/g, the library's), "linear" (MeV/cm, times the density) or
"kev-per-um" (keV/um).)doc";
constexpr char RangeUnitText[] = R"doc(`range_unit` is how csda ranges are given, as esp's --range-unit: "g/cm2"
(the library's), "cm" or "mm" (divided by the density).)doc";

std::string withUnits(const std::string& text, bool range = true)
{
    // restricted_table passes range=false because it takes no range_unit.
    return text + "\n\n" + UnitsText + (range ? std::string("\n") + RangeUnitText : std::string());
}

}  // namespace

Material LoadMaterialOf(const Library& library, const std::string& name)
{
    // The braces wrap the core's LoadedMaterial into the Python-owned Material, and a failure is
    // raised through Checked.
    return {Checked(LoadMaterial(library, name))};
}

void AddMaterial(py::module_& module)
{
    using namespace pybind11::literals;
    // py::kw_only makes every argument after energies or ranges keyword-only, so units and
    // out_of_range must be named.
    py::class_<Material>(module, "Material", R"doc(One material of a library, its tables read (Library.material(name)).

Its values at any energies come from the program's own lookups (log-log
interpolation between the tabulated rows), so every figure is the one
`esp query` prints and the calculator windows show. NaN stands where the
program shows "no data".)doc")
        .def_property_readonly(
            "name", [](const Material& m) { return m.loaded.name; }, "The material's name, as asked for.")
        .def_property_readonly("density", &densityOf, "The density in g/cm3.")
        .def_property_readonly(
            "mean_excitation_energy", [](const Material& m) { return m.loaded.unrestricted.MeanExcitationEnergy; },
            "The mean excitation energy I in eV.")
        .def_property_readonly(
            "z_over_a", [](const Material& m) { return m.loaded.unrestricted.ZOverA; },
            "Z/A in mol/g, as the file names it; None when it names none.")
        .def_property_readonly("data_set", &dataSetOf,
                               R"doc(The data set the material's file names, "ICRU 37" or "ICRU 90"; None when
it names none.)doc")
        .def_property_readonly("cutoff_kev", &cutoffOf,
                               R"doc(The cut-off energy Delta (keV) of the material's restricted table; None when
the material has no restricted table.)doc")
        .def_property_readonly(
            "warnings", [](const Material& m) { return m.loaded.warnings; },
            R"doc(What the program would warn about although the material loaded (why its
ratio to air is missing, say), one line each. The module never prints them.)doc")
        .def("table", &table, "units"_a = "mass", "range_unit"_a = "g/cm2",
             withUnits(R"doc(The unrestricted table as the file holds it, 97 rows from 1 keV to 1000 MeV.

Returns a dict of NumPy arrays: "energy" (MeV), "collision", "radiative"
and "total" (stopping powers), "csda_range" and "radiation_yield" (NaN in
the rows without them, as the program shows them).)doc")
                 .c_str())
        .def("restricted_table", &restrictedTable, "units"_a = "mass",
             withUnits(R"doc(The restricted table as the file holds it, from 10 keV to 1000 MeV; None
when the material has none.

Returns a dict of NumPy arrays: "energy" (MeV), "collision" (unrestricted
collision stopping power), "restricted" (restricted collision stopping
power at cutoff_kev) and "ratio_to_air" (NaN when the ratio is not
formed; warnings says why).)doc",
                       false)
                 .c_str())
        .def("query", &query, "energies"_a, py::kw_only(), "units"_a = "mass", "range_unit"_a = "g/cm2",
             "out_of_range"_a = "raise",
             withUnits(R"doc(The values at `energies` (MeV, any array-like), as `esp query` gives them.

Returns a dict of NumPy arrays of the shape of `energies`: "energy",
"collision", "radiative", "total", "csda_range", "radiation_yield" and,
when the material has a restricted table, "restricted" and
"ratio_to_air". NaN stands where the program shows "no data" (no csda
range in the lowest rows, no restricted value below 10 keV).

An energy outside the table (1 keV to 1000 MeV) raises OutOfRangeError
naming the first one, or gives NaN in every column with
out_of_range="nan"; an energy that is not positive raises ValueError.
The loop over the energies runs in C++ on every core.

The arrays lie side by side in one block of memory, freed when the last
of them is: a column kept on its own keeps the others' memory too, until
it is copied (column.copy()).)doc")
                 .c_str())
        .def("energy_from_range", &energyFromRange, "ranges"_a, py::kw_only(), "unit"_a = "g/cm2",
             "out_of_range"_a = "raise",
             R"doc(The energies (MeV) whose csda range is `ranges`, as `esp range` gives them.

`unit` is "g/cm2", "cm" or "mm". Returns a NumPy array of the shape of
`ranges`. A range outside the table's ranges raises OutOfRangeError
naming the first one, or gives NaN with out_of_range="nan"; a range that
is not positive raises ValueError.)doc")
        .def("__repr__", &representation);
}

}  // namespace esp::python
