// Two data sets side by side: the difference in percent, B's values at A's
// energies (its own row or a lookup), the ratio compared only between air
// references of one cut-off, and the text a copy or a saved file holds.

#include "core/Comparison.h"

#include "core/EnergyLookup.h"
#include "core/NumberText.h"
#include "core/RestrictedTable.h"
#include "support/FixtureLibrary.h"

#include <cmath>

using namespace esp;

namespace {

// Every value of a column times `factor`.
template <typename Column>
void scale(Column& column, double factor)
{
    for (int row = Column::first(); row <= Column::last(); ++row)
        column[row] *= factor;
}

std::vector<std::string> linesOf(const std::string& text, const std::string& lineEnd)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find(lineEnd, start)) != std::string::npos;
         start = end + lineEnd.size())
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::vector<std::string> fieldsOf(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find(separator, start)) != std::string::npos; start = end + 1)
        fields.push_back(line.substr(start, end - start));
    fields.push_back(line.substr(start));
    return fields;
}

}  // namespace

TEST(PercentDifferenceTest, IsTheChangeFromAInPercentOfA)
{
    const struct {
        std::optional<double> a, b;
        std::string text;
    } cases[] = {{2.0, 2.02, "+1.000"},         {4.0, 3.0, "-25.000"},     {1.0, 1.0, "0.000"},
                 {1.0, 1.0000001, "0.000"},     {1.0, 0.9999999, "0.000"}, {std::nullopt, 1.0, "---"},
                 {1.0, std::nullopt, "---"},    {0.0, 1.0, "---"},         {1.0, std::nan(""), "---"},
                 {1.234567, 1.240000, "+0.440"}};
    for (const auto& c : cases)
        EXPECT_EQ(PercentText(PercentDifference(c.a, c.b)), c.text) << c.text;
    EXPECT_DOUBLE_EQ(*PercentDifference(8.0, 10.0), 25.0);
}

TEST(ComparisonNamesTest, NameTheOriginsAndTellEqualOnesApart)
{
    const ComparisonNames differ = NamesOfOrigins({"ICRU 37", 10}, {"ICRU 90", 10});
    EXPECT_EQ(differ.a, "ICRU 37, \u0394 = 10 keV");
    EXPECT_EQ(differ.b, "ICRU 90, \u0394 = 10 keV");
    const ComparisonNames alike = NamesOfOrigins({"ICRU 37", 0}, {"ICRU 37", 0});
    EXPECT_EQ(alike.a, "ICRU 37 (A)");
    EXPECT_EQ(alike.b, "ICRU 37 (B)");
}

TEST(ComparisonNamesTest, RatiosAreComparedOnlyBetweenAirOfOneCutoff)
{
    const TableOrigin tenA{"ICRU 37", 10}, tenB{"ICRU 90", 10}, five{"ICRU 90", 5};
    EXPECT_TRUE(AirReferencesShareCutoff(tenA, tenB));
    EXPECT_FALSE(AirReferencesShareCutoff(tenA, five));
    EXPECT_FALSE(AirReferencesShareCutoff(tenA, std::nullopt));
    EXPECT_FALSE(AirReferencesShareCutoff(std::nullopt, std::nullopt));
}

class UnrestrictedComparisonTest : public FixtureLibrary {
protected:
    void SetUp() override
    {
        FixtureLibrary::SetUp();
        const Result<UnrestrictedTable> loaded = LoadUnrestrictedTable(FileIn("STP", "Testium.stp"));
        ASSERT_TRUE(loaded.ok());
        a = loaded.value();
        a.Origin.dataSet = "ICRU 37";
        b = a;
        b.Origin.dataSet = "ICRU 90";
        scale(b.CollisionStp, 1.02);
        scale(b.CsdaRange, 0.95);
    }

    UnrestrictedTable a, b;
};

TEST_F(UnrestrictedComparisonTest, SameGridTakesBsOwnRows)
{
    for (int row : {1, ShortRows, ShortRows + 1, 50, TableRows}) {
        const ComparisonRow compared = CompareUnrestrictedRow(a, b, row);
        ASSERT_EQ(compared.values.size(), UnrestrictedQuantities().size());
        EXPECT_EQ(compared.energy, a.Energy[row]);
        EXPECT_EQ(compared.values[0].a, a.CollisionStp[row]);
        EXPECT_EQ(compared.values[0].b, b.CollisionStp[row]);
        EXPECT_EQ(PercentText(compared.values[0].percent()), "+2.000") << row;
        EXPECT_EQ(PercentText(compared.values[1].percent()), "0.000") << row;
        // The short rows hold no range: nothing to compare there.
        EXPECT_EQ(PercentText(compared.values[3].percent()), row <= ShortRows ? "---" : "-5.000") << row;
    }
}

TEST_F(UnrestrictedComparisonTest, OtherGridIsLookedUpAtAsEnergies)
{
    // B tabulated on energies 1 % lower: its values at A's energies come
    // from its lookup, as a typed energy's would.
    scale(b.Energy, 0.99);
    const int row = 60;
    const ComparisonRow compared = CompareUnrestrictedRow(a, b, row);
    const EnergyLookupResult lookedUp = LookupEnergy(b, a.Energy[row]);
    ASSERT_TRUE(lookedUp.InRange);
    EXPECT_EQ(compared.values[0].b, lookedUp.CollisionStp);
    EXPECT_EQ(compared.values[3].b, lookedUp.CsdaRange);
    EXPECT_NE(compared.values[0].b, b.CollisionStp[row]);
    // A's last energy lies above B's table: B has nothing there.
    EXPECT_FALSE(CompareUnrestrictedRow(a, b, TableRows).values[0].b.has_value());
    EXPECT_TRUE(CompareUnrestrictedRow(a, b, TableRows).values[0].a.has_value());
}

TEST_F(UnrestrictedComparisonTest, TypedEnergyLooksUpBoth)
{
    const ComparisonRow at = CompareUnrestrictedAt(a, b, 0.7);
    EXPECT_EQ(at.energy, 0.7);
    EXPECT_EQ(at.values[2].a, LookupEnergy(a, 0.7).TotalStp);
    EXPECT_EQ(at.values[2].b, LookupEnergy(b, 0.7).TotalStp);
    EXPECT_EQ(PercentText(at.values[0].percent()), "+2.000");
    const ComparisonRow outside = CompareUnrestrictedAt(a, b, 2000);
    EXPECT_FALSE(outside.values[0].a.has_value());
    EXPECT_EQ(PercentText(outside.values[0].percent()), "---");
}

TEST_F(UnrestrictedComparisonTest, TextHasAHeaderNamingBothDataSetsAndOneLinePerRow)
{
    const ComparisonTable table = CompareUnrestrictedTables(a, b);
    ASSERT_EQ(table.rows.size(), static_cast<std::size_t>(TableRows));

    const std::vector<std::string> lines = linesOf(ComparisonText(table, '\t', "\n"), "\n");
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(TableRows) + 1);
    const std::vector<std::string> header = fieldsOf(lines[0], '\t');
    ASSERT_EQ(header.size(), 1 + 3 * UnrestrictedQuantities().size());
    EXPECT_EQ(header[0], "Kinetic energy (MeV)");
    EXPECT_EQ(header[1], "Collision, ICRU 37 (MeV cm\u00b2/g)");
    EXPECT_EQ(header[2], "Collision, ICRU 90 (MeV cm\u00b2/g)");
    EXPECT_EQ(header[3], "Collision, difference (%)");
    EXPECT_EQ(header[15], "Radiation yield, difference (%)");

    const std::vector<std::string> first = fieldsOf(lines[1], '\t');
    EXPECT_EQ(first[0], SixDigits(a.Energy[1]));
    EXPECT_EQ(first[1], SixDigits(a.CollisionStp[1]));
    EXPECT_EQ(first[2], SixDigits(b.CollisionStp[1]));
    EXPECT_EQ(first[3], "+2.000");
    EXPECT_EQ(first[10], "---");  // no csda range in a short row

    // Chosen rows only, in the order given; CR LF on request.
    const std::string chosen = ComparisonText(table, '\t', "\r\n", {40, 2});
    const std::vector<std::string> chosenLines = linesOf(chosen, "\r\n");
    ASSERT_EQ(chosenLines.size(), 3u);
    EXPECT_EQ(fieldsOf(chosenLines[1], '\t')[0], SixDigits(a.Energy[41]));
    EXPECT_EQ(fieldsOf(chosenLines[2], '\t')[0], SixDigits(a.Energy[3]));
}

TEST(ComparisonTextTest, QuotesTheFieldsThatHoldTheSeparatorOrAQuote)
{
    const ComparisonTable table{{"ICRU 37, \u0394 = 10 keV", "say \"B\""}, {{"L", "MeV"}}, {{1.0, {{2.0, 2.5}}}}};
    const std::string text = ComparisonText(table, ',', "\r\n");
    EXPECT_EQ(text, "Kinetic energy (MeV),\"L, ICRU 37, \u0394 = 10 keV (MeV)\",\"L, say \"\"B\"\" (MeV)\","
                    "\"L, difference (%)\"\r\n"
                    "1.00000E+00,2.00000E+00,2.50000E+00,+25.000\r\n");
    // Tab-separated, commas stay as they are; a quote is still quoted, so
    // that a spreadsheet reads the cell back whole.
    EXPECT_EQ(ComparisonText(table, '\t', "\r\n"),
              "Kinetic energy (MeV)\tL, ICRU 37, \u0394 = 10 keV (MeV)\t\"L, say \"\"B\"\" (MeV)\"\t"
              "L, difference (%)\r\n"
              "1.00000E+00\t2.00000E+00\t2.50000E+00\t+25.000\r\n");
}

class RestrictedComparisonTest : public FixtureLibrary {
protected:
    void SetUp() override
    {
        FixtureLibrary::SetUp();
        const Result<AirReference> air = LoadAirReference(Library());
        ASSERT_TRUE(air.ok());
        const Result<RestrictedTable> water = LoadRestrictedTable(FileIn("RSC", "Water.rsc"), air.value(), true);
        ASSERT_TRUE(water.ok());
        a = water.value();
        b = a;
        scale(b.RestrictedStp, 1.01);
        scale(*b.MedAirRatio, 1.01);
    }

    RestrictedTable a, b;
};

TEST_F(RestrictedComparisonTest, RatioIsComparedOnlyWhenAirSharesTheCutoff)
{
    ASSERT_EQ(RestrictedQuantities(a).size(), 3u);
    const ComparisonRow shared = CompareRestrictedRow(a, b, 33, true);
    EXPECT_EQ(PercentText(shared.values[0].percent()), "0.000");
    EXPECT_EQ(PercentText(shared.values[1].percent()), "+1.000");
    EXPECT_EQ(PercentText(shared.values[2].percent()), "+1.000");

    const ComparisonRow apart = CompareRestrictedRow(a, b, 33, false);
    EXPECT_EQ(apart.values[2].a, (*a.MedAirRatio)[33]);
    EXPECT_FALSE(apart.values[2].b.has_value());
    EXPECT_EQ(PercentText(apart.values[2].percent()), "---");
    EXPECT_EQ(PercentText(apart.values[1].percent()), "+1.000");

    const ComparisonRow typed = CompareRestrictedAt(a, b, 3.3, false);
    EXPECT_EQ(typed.values[2].a, LookupRestrictedEnergy(a, 3.3).MedAirRatio);
    EXPECT_FALSE(typed.values[2].b.has_value());
}

TEST_F(RestrictedComparisonTest, AnElementHasNoRatioColumn)
{
    a.RatioAsked = false;
    a.MedAirRatio.reset();
    EXPECT_EQ(RestrictedQuantities(a).size(), 2u);
    EXPECT_EQ(CompareRestrictedTables(a, b, true).rows[5].values.size(), 2u);
}

TEST(QueryComparisonTest, PairsEveryFieldAndDropsRatiosOfOtherCutoffs)
{
    QueryRow a, b;
    a.energy = b.energy = 1;
    a.collision = 1.8;
    b.collision = 1.9;
    a.csdaRange = 0.4;
    a.ratioToAir = 1.1;
    b.ratioToAir = 1.12;
    const QueryComparison shared = CompareQueryRows(a, b, true);
    EXPECT_EQ(shared.collision.b, 1.9);
    EXPECT_FALSE(shared.csdaRange.b.has_value());
    EXPECT_EQ(shared.ratioToAir.b, 1.12);
    EXPECT_FALSE(CompareQueryRows(a, b, false).ratioToAir.b.has_value());
}
