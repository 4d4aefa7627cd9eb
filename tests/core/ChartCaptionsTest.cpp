// The captions of the two chart windows.

#include "core/ChartCaptions.h"

#include <gtest/gtest.h>

using namespace esp;

TEST(ChartCaptions, UnrestrictedCaptionShowsNameAndDensity)
{
    struct Case {
        const char* name;
        double density;
        const char* caption;
    };
    const Case cases[] = {
        {" WATER", 1.0, "   WATER     Density = 1.000[g/cm3]     (S/\u03c1)"},
        {" IRON", 7.874, "   IRON     Density = 7.874[g/cm3]     (S/\u03c1)"},
        {" GAS", 0.00125, "   GAS     Density = 0.00125[g/cm3]     (S/\u03c1)"},
        {" HYDROGEN", 0.0000834, "   HYDROGEN     Density = 0.000083[g/cm3]     (S/\u03c1)"},
    };
    for (const Case& c : cases) {
        MaterialTable table;
        table.MaterialName = c.name;
        table.Density = c.density;
        EXPECT_EQ(UnrestrictedChartCaption(table), c.caption);
    }
}

TEST(ChartCaptions, RestrictedCaptionKeepsTheFolderAndDropsTheExtension)
{
    EXPECT_EQ(RestrictedChartCaption("RSC\\Water.rsc"), "RSC\\Water  :  Mass Collision Stopping Power");
    EXPECT_EQ(RestrictedChartCaption("RST\\Fe.rst"), "RST\\Fe  :  Mass Collision Stopping Power");
    // Exactly four characters go, whatever they are.
    EXPECT_EQ(RestrictedChartCaption("RSC\\Air.rs"), "RSC\\Ai  :  Mass Collision Stopping Power");
    EXPECT_EQ(RestrictedChartCaption(".rst"), "  :  Mass Collision Stopping Power");
}
