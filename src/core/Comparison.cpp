#include "Comparison.h"

#include "DelimitedCell.h"
#include "EnergyLookup.h"
#include "NumberText.h"

#include <cmath>
#include <cstdio>

namespace esp {

namespace {

const std::string MassUnit = "MeV cm\u00b2/g";

// A row value that stands for "no data" when it is not positive.
std::optional<double> present(double value)
{
    return value > 0 && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// B's values at A's row `row`: B's own row when it holds the same energy,
// else B looked up there. The lookups give exactly what the windows show
// for a typed energy.
template <typename Table, typename FromRow, typename FromLookup, typename Lookup>
auto valuesOfB(const Table& a, const Table& b, int row, FromRow fromRow, FromLookup fromLookup, Lookup lookup)
{
    if (b.Energy[row] == a.Energy[row])
        return fromRow(b, row);
    return fromLookup(lookup(b, a.Energy[row]));
}

std::vector<std::optional<double>> unrestrictedRowValues(const UnrestrictedTable& table, int row)
{
    const RangeValues range = RowRangeValues(table, row);
    return {present(table.CollisionStp[row]), present(table.RadiativeStp[row]), present(table.TotalStp[row]),
            range.CsdaRange, range.RadiationYield};
}

std::vector<std::optional<double>> unrestrictedLookupValues(const EnergyLookupResult& result)
{
    return {result.CollisionStp, result.RadiativeStp, result.TotalStp, result.CsdaRange, result.RadiationYield};
}

std::vector<std::optional<double>> restrictedRowValues(const RestrictedTable& table, int row)
{
    std::vector<std::optional<double>> values{present(table.CollisionStp[row]), present(table.RestrictedStp[row])};
    if (table.RatioAsked)
        values.push_back(table.MedAirRatio ? std::optional<double>((*table.MedAirRatio)[row]) : std::nullopt);
    return values;
}

std::vector<std::optional<double>> restrictedLookupValues(const RestrictedLookupResult& result, bool ratioAsked)
{
    std::vector<std::optional<double>> values{result.CollisionStp, result.RestrictedStp};
    if (ratioAsked)
        values.push_back(result.MedAirRatio);
    return values;
}

// Pairs A's values with B's, as many as A has; B's ratio (the third restricted
// value) is dropped unless ratios are compared.
ComparisonRow pairValues(double energy, const std::vector<std::optional<double>>& a,
                         const std::vector<std::optional<double>>& b, std::size_t uncomparedFrom)
{
    ComparisonRow row{energy, {}};
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool compared = i < uncomparedFrom && i < b.size();
        row.values.push_back({a[i], compared ? b[i] : std::nullopt});
    }
    return row;
}

constexpr std::size_t RatioIndex = 2;

std::size_t restrictedComparedCount(bool ratiosComparable) { return ratiosComparable ? RatioIndex + 1 : RatioIndex; }

std::string valueText(const std::optional<double>& value) { return value ? SixDigits(*value) : std::string("---"); }

// A CSV field is quoted when it holds the separator, a quote or a line end.
std::string joined(const std::vector<std::string>& fields, char separator, const std::string& lineEnd)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += separator;
        line += DelimitedCell(fields[i], separator);
    }
    return line + lineEnd;
}

std::vector<std::string> headerFields(const ComparisonTable& table)
{
    std::vector<std::string> fields{"Kinetic energy (MeV)"};
    for (const ComparedQuantity& quantity : table.quantities) {
        const std::string unit = quantity.unit.empty() ? std::string() : " (" + quantity.unit + ")";
        fields.push_back(quantity.name + ", " + table.names.a + unit);
        fields.push_back(quantity.name + ", " + table.names.b + unit);
        fields.push_back(quantity.name + ", difference (%)");
    }
    return fields;
}

std::vector<std::string> rowFields(const ComparisonRow& row)
{
    std::vector<std::string> fields{SixDigits(row.energy)};
    for (const ComparedValue& value : row.values) {
        fields.push_back(valueText(value.a));
        fields.push_back(valueText(value.b));
        fields.push_back(PercentText(value.percent()));
    }
    return fields;
}

}  // namespace

std::optional<double> PercentDifference(const std::optional<double>& a, const std::optional<double>& b)
{
    if (!a || !b || *a == 0 || !std::isfinite(*a) || !std::isfinite(*b))
        return std::nullopt;
    return 100 * (*b - *a) / *a;
}

std::string PercentText(const std::optional<double>& percent)
{
    if (!percent)
        return "---";
    char text[48];
    std::snprintf(text, sizeof text, "%+.3f", *percent);
    // A difference that rounds to nothing carries no sign.
    const std::string written = text;
    return written == "+0.000" || written == "-0.000" ? std::string("0.000") : written;
}

ComparisonNames NamesOfOrigins(const TableOrigin& a, const TableOrigin& b)
{
    const std::string nameA = DescribeOrigin(a);
    const std::string nameB = DescribeOrigin(b);
    if (nameA != nameB)
        return {nameA, nameB};
    return {nameA + " (A)", nameB + " (B)"};
}

bool AirReferencesShareCutoff(const std::optional<TableOrigin>& airA, const std::optional<TableOrigin>& airB)
{
    return airA && airB && airA->cutoffKeV > 0 && airA->cutoffKeV == airB->cutoffKeV;
}

const std::vector<ComparedQuantity>& UnrestrictedQuantities()
{
    static const std::vector<ComparedQuantity> quantities{{"Collision", MassUnit},
                                                          {"Radiative", MassUnit},
                                                          {"Total", MassUnit},
                                                          {"csda range", "g/cm\u00b2"},
                                                          {"Radiation yield", ""}};
    return quantities;
}

ComparisonRow CompareUnrestrictedRow(const UnrestrictedTable& a, const UnrestrictedTable& b, int row)
{
    const auto valuesB = valuesOfB(a, b, row, unrestrictedRowValues, unrestrictedLookupValues, LookupEnergy);
    return pairValues(a.Energy[row], unrestrictedRowValues(a, row), valuesB, valuesB.size());
}

ComparisonRow CompareUnrestrictedAt(const UnrestrictedTable& a, const UnrestrictedTable& b, double energy)
{
    const std::vector<std::optional<double>> valuesB = unrestrictedLookupValues(LookupEnergy(b, energy));
    return pairValues(energy, unrestrictedLookupValues(LookupEnergy(a, energy)), valuesB, valuesB.size());
}

std::vector<ComparedQuantity> RestrictedQuantities(const RestrictedTable& a)
{
    std::vector<ComparedQuantity> quantities{{"Unrestricted S/\u03c1", MassUnit}, {"Restricted L/\u03c1", MassUnit}};
    if (a.RatioAsked)
        quantities.push_back({"(L/\u03c1) ratio med/air", ""});
    return quantities;
}

ComparisonRow CompareRestrictedRow(const RestrictedTable& a, const RestrictedTable& b, int row, bool ratiosComparable)
{
    const auto lookupB = [&](const RestrictedLookupResult& result) {
        return restrictedLookupValues(result, b.RatioAsked);
    };
    const auto valuesB = valuesOfB(a, b, row, restrictedRowValues, lookupB, LookupRestrictedEnergy);
    return pairValues(a.Energy[row], restrictedRowValues(a, row), valuesB, restrictedComparedCount(ratiosComparable));
}

ComparisonRow CompareRestrictedAt(const RestrictedTable& a, const RestrictedTable& b, double energy,
                                  bool ratiosComparable)
{
    return pairValues(energy, restrictedLookupValues(LookupRestrictedEnergy(a, energy), a.RatioAsked),
                      restrictedLookupValues(LookupRestrictedEnergy(b, energy), b.RatioAsked),
                      restrictedComparedCount(ratiosComparable));
}

ComparisonTable CompareUnrestrictedTables(const UnrestrictedTable& a, const UnrestrictedTable& b)
{
    ComparisonTable table{NamesOfOrigins(a.Origin, b.Origin), UnrestrictedQuantities(), {}};
    for (int row = 1; row <= TableRows; ++row)
        table.rows.push_back(CompareUnrestrictedRow(a, b, row));
    return table;
}

ComparisonTable CompareRestrictedTables(const RestrictedTable& a, const RestrictedTable& b, bool ratiosComparable)
{
    ComparisonTable table{NamesOfOrigins(a.Origin, b.Origin), RestrictedQuantities(a), {}};
    for (int row = 1; row <= RestrictedRows; ++row)
        table.rows.push_back(CompareRestrictedRow(a, b, row, ratiosComparable));
    return table;
}

QueryComparison CompareQueryRows(const QueryRow& a, const QueryRow& b, bool ratiosComparable)
{
    return {a.energy,
            {a.collision, b.collision},
            {a.radiative, b.radiative},
            {a.total, b.total},
            {a.csdaRange, b.csdaRange},
            {a.radiationYield, b.radiationYield},
            {a.restricted, b.restricted},
            {a.ratioToAir, ratiosComparable ? b.ratioToAir : std::nullopt}};
}

std::string ComparisonText(const ComparisonTable& table, char separator, const std::string& lineEnd,
                           const std::vector<int>& rows)
{
    std::string text = joined(headerFields(table), separator, lineEnd);
    const auto append = [&](const ComparisonRow& row) { text += joined(rowFields(row), separator, lineEnd); };
    if (rows.empty())
        for (const ComparisonRow& row : table.rows)
            append(row);
    for (int position : rows)
        if (position >= 0 && static_cast<std::size_t>(position) < table.rows.size())
            append(table.rows[static_cast<std::size_t>(position)]);
    return text;
}

}  // namespace esp
