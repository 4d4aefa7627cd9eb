// Material names as users type them: the name a text stands for, and the
// close names offered for a name that matches nothing.
#include "core/MaterialNames.h"

#include <gtest/gtest.h>

using namespace esp;

TEST(CloseNames, SlipsCaseAndPartsOfNames)
{
    const std::vector<std::string> names = {
        "Iron", "Iridium", "Water", "Water vapor", "Bone compact (ICRU)", "Bone cortical (ICRP)", "Air", "Argon"};
    EXPECT_EQ(CloseNames("water", names).front(), "Water");
    EXPECT_EQ(CloseNames("Watr", names), (std::vector<std::string>{"Water"}));
    EXPECT_EQ(CloseNames("Irn", names), (std::vector<std::string>{"Iron"}));
    EXPECT_EQ(CloseNames("bone", names), (std::vector<std::string>{"Bone compact (ICRU)", "Bone cortical (ICRP)"}));
    EXPECT_EQ(CloseNames("Ari", names), (std::vector<std::string>{"Air"}));
    EXPECT_TRUE(CloseNames("Plutonium dioxide", names).empty());
    EXPECT_EQ(CloseNames("Water", names, 1), (std::vector<std::string>{"Water"}));
}

TEST(MatchingName, TheLibrarysSpellingElseTheOneThatDiffersOnlyInCase)
{
    const std::vector<std::string> names = {"Water", "Water vapor", "Iron", "IRON", "Air"};
    EXPECT_EQ(MatchingName("Water", names), "Water");
    EXPECT_EQ(MatchingName("water", names), "Water");
    EXPECT_EQ(MatchingName("WATER VAPOR", names), "Water vapor");
    EXPECT_EQ(MatchingName("IRON", names), "IRON");
    EXPECT_EQ(MatchingName("iron", names), std::nullopt);  // Iron or IRON: not one
    EXPECT_EQ(MatchingName("Watr", names), std::nullopt);
    EXPECT_EQ(MatchingName("", names), std::nullopt);
}

// A text longer than any name a library can hold comes close to none: even
// one that holds a name many times over (the comparison would otherwise take
// time in its length squared).
TEST(CloseNames, ATextLongerThanAnyFileNameComesCloseToNone)
{
    std::string longText;
    while (longText.size() < 128 * 1024)
        longText += "water";
    EXPECT_TRUE(CloseNames(longText, {"Water", "Air"}).empty());
    // Just within the length compared, the name still comes close.
    std::string withinReach(LongestComparedName - 5, 'x');
    withinReach.append("water");
    EXPECT_EQ(CloseNames(withinReach, {"Water"}), std::vector<std::string>{"Water"});
    EXPECT_LT(UnknownMaterialMessage(longText, {"Water"}, "none").size(), 200u);  // the text shortened
}
