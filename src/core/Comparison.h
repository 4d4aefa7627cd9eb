#pragma once
// Two data sets side by side: the values of one material from two libraries
// (A, the open one, and B, the one compared with it) and their difference in
// percent of A. The windows' comparison overlay and the command line's
// comparison share these rules:
//  - the difference is 100 (B - A) / A, and none where either value is
//    missing ("no data") or A is zero;
//  - B's values stand at A's energies: B's row where B tabulates the same
//    energy, else B's table looked up at that energy;
//  - a ratio to air is compared only when both libraries' air references name
//    the same cut-off Δ; otherwise B's ratio and the difference are missing;
//  - the columns of a text are energy, then for each quantity A, B and the
//    difference, under a header that names both data sets.

#include "MaterialQuery.h"
#include "RestrictedTable.h"
#include "TableOrigin.h"
#include "UnrestrictedTable.h"

#include <optional>
#include <string>
#include <vector>

namespace esp {

// 100 (b - a) / a; empty when either is missing, or a is zero or not finite.
std::optional<double> PercentDifference(const std::optional<double>& a, const std::optional<double>& b);

// A difference as the windows and the texts write it: a sign and three
// decimals ("+0.431", "-1.250", "0.000"); "---" for none.
std::string PercentText(const std::optional<double>& percent);

// One quantity of one row in both libraries.
struct ComparedValue {
    std::optional<double> a;
    std::optional<double> b;

    std::optional<double> percent() const { return PercentDifference(a, b); }
};

// A quantity compared: "Collision" in "MeV cm²/g" (UTF-8).
struct ComparedQuantity {
    std::string name;
    std::string unit;
};

// The values of all quantities at one energy (MeV), in the quantities' order.
struct ComparisonRow {
    double energy = 0;
    std::vector<ComparedValue> values;
};

// The names of A and B as the texts head their columns: where each table's
// figures come from ("ICRU 37", "ICRU 90, Δ = 10 keV"); marked "(A)" and "(B)"
// when they would read alike.
struct ComparisonNames {
    std::string a;
    std::string b;
};
ComparisonNames NamesOfOrigins(const TableOrigin& a, const TableOrigin& b);

// True when both air references were read and name the same cut-off: only
// then are ratios to air compared.
bool AirReferencesShareCutoff(const std::optional<TableOrigin>& airA, const std::optional<TableOrigin>& airB);

// The unrestricted quantities: collision, radiative and total stopping power,
// csda range, radiation yield.
const std::vector<ComparedQuantity>& UnrestrictedQuantities();

// Row `row` (1..TableRows) of A against B; at `energy` (MeV), both looked up.
// A value is missing where its table has none (the short rows' range, an
// energy outside B's table).
ComparisonRow CompareUnrestrictedRow(const UnrestrictedTable& a, const UnrestrictedTable& b, int row);
ComparisonRow CompareUnrestrictedAt(const UnrestrictedTable& a, const UnrestrictedTable& b, double energy);

// The restricted quantities: unrestricted and restricted collision stopping
// power and, when A's table was loaded with a ratio asked for (a compound),
// the ratio to air.
std::vector<ComparedQuantity> RestrictedQuantities(const RestrictedTable& a);

// As for unrestricted tables; the ratio's B value (and so its difference) is
// there only with `ratiosComparable` and a ratio formed in B's table.
ComparisonRow CompareRestrictedRow(const RestrictedTable& a, const RestrictedTable& b, int row, bool ratiosComparable);
ComparisonRow CompareRestrictedAt(const RestrictedTable& a, const RestrictedTable& b, double energy,
                                  bool ratiosComparable);

// A whole comparison: every row of A's table.
struct ComparisonTable {
    ComparisonNames names;
    std::vector<ComparedQuantity> quantities;
    std::vector<ComparisonRow> rows;
};
ComparisonTable CompareUnrestrictedTables(const UnrestrictedTable& a, const UnrestrictedTable& b);
ComparisonTable CompareRestrictedTables(const RestrictedTable& a, const RestrictedTable& b, bool ratiosComparable);

// The values of two queries at one energy, in the order of the query's
// fields: collision, radiative, total, csda range, radiation yield, restricted
// collision, ratio to air (the last compared only with `ratiosComparable`).
struct QueryComparison {
    double energy = 0;
    ComparedValue collision, radiative, total, csdaRange, radiationYield, restricted, ratioToAir;
};
QueryComparison CompareQueryRows(const QueryRow& a, const QueryRow& b, bool ratiosComparable);

// The table as text: a header line, then the rows whose positions (from 0) are
// in `rows`, or every row when it is empty. Fields are joined by `separator`;
// with ',' a field holding a comma or a quote is quoted. Energies and values
// are written with six significant digits, differences by PercentText,
// missing values as "---". Every line ends with `lineEnd`.
std::string ComparisonText(const ComparisonTable& table, char separator, const std::string& lineEnd,
                           const std::vector<int>& rows = {});

}  // namespace esp
