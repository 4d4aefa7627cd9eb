// The table of ratios against E0 as the ratio window lists, copies and saves
// it: every copy and every saved line names its materials, data set and Delta,
// and names that hold a comma or a quote stay one CSV field.
#include "core/RatioTableText.h"

#include <gtest/gtest.h>

namespace {

using namespace esp;

RatioAtEnergy Row(double energy, double ratio)
{
    RatioAtEnergy row;
    row.energy = energy;
    row.ratio.ratio = ratio;
    return row;
}

TEST(RatioTableText, ListCopyAndFileNameTheirOrigin)
{
    const RatioTable table{"Water", "Air", "ICRU 90", 5, {Row(1, 1.130819), Row(50, 0.96922)}};
    EXPECT_EQ(RatioTableLine(table.rows[0]), "    1.00    1.1308");
    EXPECT_EQ(RatioTableLine(table.rows[1]), "   50.00    0.9692");
    EXPECT_EQ(RatioTableColumns(table),
              (std::vector<std::string>{"E0 (MeV)", "s Water/Air (ICRU 90, \u0394 = 5 keV)"}));
    EXPECT_EQ(RatioTableCsv(table), "e0_MeV,ratio,medium,reference,data_set,cutoff_keV\r\n"
                                    "1.00000E+00,1.13082E+00,Water,Air,ICRU 90,5.00000E+00\r\n"
                                    "5.00000E+01,9.69220E-01,Water,Air,ICRU 90,5.00000E+00\r\n");
}

TEST(RatioTableText, NamesWithACommaOrAQuoteStayOneField)
{
    const RatioTable table{"Bone, \"dense\"", "Air", "", 10, {Row(2, 1.1)}};
    EXPECT_EQ(RatioTableCsv(table), "e0_MeV,ratio,medium,reference,data_set,cutoff_keV\r\n"
                                    "2.00000E+00,1.10000E+00,\"Bone, \"\"dense\"\"\",Air,,1.00000E+01\r\n");
    EXPECT_EQ(RatioTableColumns(table)[1], "s Bone, \"dense\"/Air (data set not named, \u0394 = 10 keV)");
}

}  // namespace
