// Which library and material a query reads, and how its output says where its
// figures come from: --data-set picks the library that comes with the
// program, a name is matched as the library spells it or in another case, the
// data set (and the restricted file's own when it differs) is named in every
// row, and a folder or file that cannot be read is exit status 1 saying so.
#include "EspRun.h"
#include "ToolError.h"

#include "core/Utf8.h"
#include "support/OrdinaryUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace esp::cli::testing;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A library of its own holding copies of files of the generated libraries,
// each given as "STC/Water.stc" of `from`.
void CopyInto(const ScratchFolder& library, const fs::path& from, std::initializer_list<const char*> files)
{
    for (const char* part : {"STP", "STC", "RST", "RSC"})
        fs::create_directories(library.path() / part);
    for (const char* file : files)
        library.write(file, ReadFile(from / file));
}

}  // namespace

TEST(DataSetOption, PicksTheLibraryOfThatDataSetThatComesWithTheProgram)
{
    for (const auto& [option, folder, name] :
         {std::tuple{"icru37", ESP_LIBRARY_DIR, "ICRU 37"}, std::tuple{"icru90", ESP_LIBRARY_ICRU90_DIR, "ICRU 90"}}) {
        for (const char* command : {"query", "range"}) {
            const Outcome chosen = Esp({command, "--data-set", option, "--material", "Graphite", "0.5"});
            const Outcome byFolder = Esp({command, "--library", folder, "--material", "Graphite", "0.5"});
            ASSERT_EQ(chosen.status, 0) << chosen.err;
            EXPECT_EQ(chosen.out, byFolder.out) << option << " " << command;
            const auto rows = Cells(chosen.out);
            ASSERT_EQ(rows.size(), 2u);
            EXPECT_EQ(rows[0].back(), "data_set");
            EXPECT_EQ(rows[1].back(), name);
        }
    }
}

TEST(MaterialNames, TheLibrarysSpellingWinsElseTheOneNameThatDiffersOnlyInCase)
{
    const Outcome typed = Esp({"query", "--material", "water", "--format", "json", "1"});
    ASSERT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(typed.out, Esp({"query", "--material", "Water", "--format", "json", "1"}).out);
    EXPECT_EQ(typed.out.rfind("{\"material\": \"Water\", ", 0), 0u) << typed.out;

    // Two names that differ only in case: the exact one is taken, another
    // spelling matches both and is refused with both among the close names.
    ScratchFolder library;
    CopyInto(library, ESP_LIBRARY_DIR, {"STC/Water.stc"});
    library.write("STC/WATER.stc", ReadFile(fs::path(ESP_LIBRARY_ICRU90_DIR) / "STC/Water.stc"));
    const std::string folder = library.path().string();
    const Outcome exact = Esp({"query", "--library", folder, "--material", "WATER", "1"});
    ASSERT_EQ(exact.status, 0) << exact.err;
    EXPECT_EQ(Cells(exact.out)[1].back(), "ICRU 90");
    const Outcome ambiguous = Esp({"query", "--library", folder, "--material", "wAtEr", "1"});
    EXPECT_EQ(ambiguous.status, esp::tools::ExitBadInput);
    EXPECT_EQ(ambiguous.err, "esp: unknown material 'wAtEr'; close names: WATER, Water\n");
}

// The restricted file of another data set than the unrestricted one: the
// rows name both, and JSON names the data set and cut-off of each part.
TEST(Provenance, TheRestrictedColumnsNameTheirOwnDataSetWhereItDiffers)
{
    ScratchFolder library;
    CopyInto(library, ESP_LIBRARY_DIR, {"STC/Water.stc"});
    CopyInto(library, ESP_LIBRARY_ICRU90_DIR, {"RSC/Water.rsc", "RSC/Air.rsc"});
    const std::string folder = library.path().string();
    const Outcome csv = Esp({"query", "--library", folder, "--material", "Water", "1"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const auto rows = Cells(csv.out);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].size(), 11u);
    EXPECT_EQ(std::vector<std::string>(rows[0].begin() + 7, rows[0].end()),
              (std::vector<std::string>{"cutoff_keV", "ratio_med_air", "data_set", "restricted_data_set"}));
    EXPECT_EQ(std::vector<std::string>(rows[1].begin() + 7, rows[1].end()),
              (std::vector<std::string>{"1.00000E+01", rows[1][8], "ICRU 37", "ICRU 90"}));
    EXPECT_NE(rows[1][8], "");  // the air reference is ICRU 90's too: the ratio is formed

    const Outcome json = Esp({"query", "--library", folder, "--material", "Water", "--format", "json", "1"});
    EXPECT_EQ(json.out.rfind("{\"material\": \"Water\", \"data_set\": \"ICRU 37\", \"density_g_per_cm3\": 1.00000E+00, "
                             "\"restricted_data_set\": \"ICRU 90\", \"cutoff_keV\": 1.00000E+01, \"rows\": [\n",
                             0),
              0u)
        << json.out;
}

// Whatever bytes a file names its data set with, JSON output stays UTF-8.
TEST(Provenance, JsonStaysUtf8WhateverTheFileHolds)
{
    ScratchFolder library;
    CopyInto(library, ESP_LIBRARY_DIR, {});
    std::string water = ReadFile(fs::path(ESP_LIBRARY_DIR) / "STC/Water.stc");
    water.replace(water.find("ICRU 37"), 7, "IC\xFFRU \x1B");
    library.write("STC/Water.stc", water);
    const Outcome json =
        Esp({"query", "--library", library.path().string(), "--material", "Water", "--format", "json", "1"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_TRUE(esp::IsValidUtf8(json.out));
    EXPECT_EQ(json.out.rfind("{\"material\": \"Water\", \"data_set\": \"IC\\ufffdRU \\u001b\", ", 0), 0u) << json.out;
}

// A folder or file that is there but cannot be read is said to be so, with
// exit status 1: never "does not exist", "holds no material library" or a
// row with columns left out.
TEST(Unreadable, FoldersAndFilesThatCannotBeReadAreExitStatusOne)
{
    ScratchFolder scratch;
    const fs::path library = scratch.path() / "library", outer = scratch.path() / "outer";
    const struct {
        fs::path locked;  // made unreadable for the case
        fs::path libraryFolder;
        const char* material;
        std::string says;
    } cases[] = {
        {library / "RSC", library, "Water", "The folder " + (library / "RSC").string() + " cannot be read"},
        {library / "STP", library, "Iron", "The folder " + (library / "STP").string() + " cannot be read"},
        {library, library, "Water", "The folder " + library.string() + " cannot be read: Permission denied."},
        {outer, outer / "library", "Water",
         "The library folder " + (outer / "library").string() + " cannot be read: Permission denied."},
        {library / "STC/Water.stc", library, "Water", "STC/Water.stc cannot be used: the file cannot be read"},
        {library / "RSC/Air.rsc", library, "Water", "RSC/Air.rsc cannot be used: the file cannot be read"},
    };
    for (const auto& c : cases) {
        for (const fs::path& folder : {library, outer / "library"}) {
            fs::create_directories(folder);
            for (const char* part : {"STP", "STC", "RST", "RSC"})
                fs::create_directories(folder / part);
            for (const char* file : {"STP/Iron.stp", "RST/Iron.rst", "STC/Water.stc", "RSC/Water.rsc", "RSC/Air.rsc"})
                std::ofstream(folder / file, std::ios::binary) << ReadFile(fs::path(ESP_LIBRARY_DIR) / file);
        }
        const fs::perms permissions = fs::status(c.locked).permissions();
        fs::permissions(c.locked, fs::perms::none);
        Outcome run;
        {
            const esp::OrdinaryUser user;
            if (!user.enforced())
                GTEST_SKIP() << "permissions cannot be enforced here";
            run = Esp({"query", "--library", c.libraryFolder.string(), "--material", c.material, "1"});
        }
        fs::permissions(c.locked, permissions);
        EXPECT_EQ(run.status, esp::tools::ExitFailure) << c.says << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // An element forms no ratio to air: an unreadable air reference does not
    // concern it.
    const fs::path air = library / "RSC/Air.rsc";
    const fs::perms permissions = fs::status(air).permissions();
    fs::permissions(air, fs::perms::none);
    {
        const esp::OrdinaryUser user;
        const Outcome iron = Esp({"query", "--library", library.string(), "--material", "Iron", "1"});
        EXPECT_EQ(iron.status, 0) << iron.err;
        EXPECT_EQ(iron.err, "");
    }
    fs::permissions(air, permissions);
}
