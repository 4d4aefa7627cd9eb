// Reading fluence spectra: the layouts accepted, a byte-order mark and a
// header told apart from a first point, every rule broken refused with the
// line that breaks it, and what is not a file refused without reading it.
#include "core/FluenceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace esp;

namespace {

Result<std::vector<FluencePoint>> read(const std::string& text) { return ReadSpectrumText(text, "spectrum.csv"); }

}  // namespace

TEST(Spectrum, HeaderCommentsBlankLinesAndSeparators)
{
    const Result<std::vector<FluencePoint>> points =
        read("energy_MeV,fluence_per_MeV\r\n# from the Monte Carlo run\r\n0,1.5\r\n\r\n0.01, 2e3\r\n0.02;7\n"
             "0.5\t0\n  1.25   3.5  \n");
    ASSERT_TRUE(points.ok()) << points.error();
    ASSERT_EQ(points.value().size(), 5u);
    const double expected[][2] = {{0, 1.5}, {0.01, 2000}, {0.02, 7}, {0.5, 0}, {1.25, 3.5}};
    for (std::size_t i = 0; i < points.value().size(); ++i) {
        EXPECT_EQ(points.value()[i].energy, expected[i][0]) << i;
        EXPECT_EQ(points.value()[i].fluence, expected[i][1]) << i;
    }
    EXPECT_EQ(read("0.5,1").value().size(), 1u);  // no header, no final line end
}

TEST(Spectrum, AByteOrderMarkIsNotPartOfTheFirstLine)
{
    // The mark once turned the first point into a header, dropped silently.
    const std::string bom = "\xEF\xBB\xBF";
    for (const std::string& text : {bom + "0.001,100\n1,1\n", bom + "E (MeV),Phi (1/MeV)\n0.001,100\n1,1\n"}) {
        const Result<std::vector<FluencePoint>> points = read(text);
        ASSERT_TRUE(points.ok()) << points.error();
        ASSERT_EQ(points.value().size(), 2u) << text;
        EXPECT_EQ(points.value().front().energy, 0.001);
        EXPECT_EQ(points.value().front().fluence, 100);
    }
}

TEST(Spectrum, RefusesEachBrokenRuleNamingItsLine)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "spectrum.csv holds no spectrum: not one line of an energy and a fluence"},
        {"energy,fluence\n# nothing\n", "spectrum.csv holds no spectrum: not one line of an energy and a fluence"},
        {"0.1,1\n0.2,2\n0.2,3\n", "spectrum.csv line 3: the energies do not ascend: 0.2 MeV follows 2.00000E-01 MeV"},
        {"0.1,1\n0.05,2\n", "spectrum.csv line 2: the energies do not ascend: 0.05 MeV follows 1.00000E-01 MeV"},
        {"0.1,1\n0.2,-1e-3\n", "spectrum.csv line 2: the fluence -1e-3 is negative"},
        {"-0.1,1\n", "spectrum.csv line 1: the energy -0.1 MeV is negative"},
        {"0.1,1\n1500,1\n", "spectrum.csv line 2: the energy 1500 MeV lies above 1000 MeV, the end of the library's "
                            "energies"},
        {"E,F\nx,y\n", "spectrum.csv line 2: 'x,y' is not an energy and a fluence (two numbers, such as 0.5,1.2e3)"},
        {"0.1,1\nenergy,fluence\n", "spectrum.csv line 2: 'energy,fluence' is not an energy and a fluence"},
        {"0.1,1,2\n", "spectrum.csv line 1: '0.1,1,2' is not an energy and a fluence"},
        {"0,5;1,2\n", "spectrum.csv line 1: '0,5;1,2' is not an energy and a fluence"},
        {"0.1\n", "spectrum.csv line 1: '0.1' is not an energy and a fluence"},
        {"0.1,nan\n", "spectrum.csv line 1: '0.1,nan' is not an energy and a fluence"},
        // A first line that holds a number is a point, never a header.
        {"nan,1\n1,1\n", "spectrum.csv line 1: 'nan,1' is not an energy and a fluence"},
        {"1e-400,5\n1,1\n", "spectrum.csv line 1: '1e-400,5' is not an energy and a fluence"},
        {"Inf,-\n1,1\n", "spectrum.csv line 1: 'Inf,-' is not an energy and a fluence"},
        {"\xEF\xBB\xBF.5;x\n1,1\n", "spectrum.csv line 1: '.5;x' is not an energy and a fluence"},
        {"# comment\n\n2,5,MeV\n1,1\n", "spectrum.csv line 3: '2,5,MeV' is not an energy and a fluence"},
    };
    for (const auto& c : cases) {
        const Result<std::vector<FluencePoint>> points = read(c.text);
        ASSERT_FALSE(points.ok()) << "accepted: " << c.text;
        EXPECT_EQ(points.kind(), FailureKind::BadInput) << c.text;
        EXPECT_EQ(points.error().rfind(c.message, 0), 0u) << points.error();
    }
}

TEST(Spectrum, WhatIsNotAFileIsRefusedWithoutReadingIt)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("esp-spectrum-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "large.csv") << std::string(SpectrumFileMaxSize + 1, '#');
    const struct {
        std::filesystem::path file;
        const char* reason;
    } cases[] = {
        {folder / "none.csv", "it does not exist"},
        {folder, "it is a folder, not a file"},
        {"/dev/null", "it is a pipe or a device, not a file"},
        {folder / "large.csv", "too large to be a spectrum"},
    };
    for (const auto& c : cases) {
        const Result<std::vector<FluencePoint>> points = ReadSpectrumFile(c.file);
        ASSERT_FALSE(points.ok()) << c.file;
        EXPECT_EQ(points.kind(), FailureKind::FileUnusable);
        EXPECT_EQ(points.error().rfind("the spectrum file '" + c.file.string() + "' cannot be read: ", 0), 0u)
            << points.error();
        EXPECT_NE(points.error().find(c.reason), std::string::npos) << points.error();
    }
    std::filesystem::remove_all(folder);
}
