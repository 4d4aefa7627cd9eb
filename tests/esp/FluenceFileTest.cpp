// Reading fluence spectra: the layouts accepted, and every rule broken
// refused with the line that breaks it.
#include "FluenceFile.h"

#include "CommandError.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace esp::cli;

namespace {

// Every error message starts with the name passed here, so the cases below match it as a prefix.
std::vector<SpectrumPoint> read(const std::string& text)
{
    std::istringstream in(text);
    return ReadSpectrum(in, "spectrum.csv");
}

}  // namespace

TEST(Spectrum, HeaderCommentsBlankLinesAndSeparators)
{
    // Covers CRLF line ends, a header line, a # comment, a blank line, comma, comma with a space,
    // semicolon, tab and bare spaces with padding.
    const std::vector<SpectrumPoint> points =
        read("energy_MeV,fluence_per_MeV\r\n# from the Monte Carlo run\r\n0,1.5\r\n\r\n0.01, 2e3\r\n0.02;7\n"
             "0.5\t0\n  1.25   3.5  \n");
    ASSERT_EQ(points.size(), 5u);
    // Compared exactly, since each of these decimals parses to one fixed double; 2e3 is 2000.
    const double expected[][2] = {{0, 1.5}, {0.01, 2000}, {0.02, 7}, {0.5, 0}, {1.25, 3.5}};
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].energy, expected[i][0]) << i;
        EXPECT_EQ(points[i].fluence, expected[i][1]) << i;
    }
    EXPECT_EQ(read("0.5,1").size(), 1u);  // no header, no final line end
}

TEST(Spectrum, RefusesEachBrokenRuleNamingItsLine)
{
    // Line numbers count every line, header and comments included. Equal energies are refused,
    // because energies must strictly ascend. The previous energy is echoed in six-digit form and
    // the offending one as written. A header is accepted only on the first line, and a decimal
    // comma does not parse.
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
    };
    for (const auto& c : cases) {
        try {
            read(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const CommandError& error) {
            // Each refusal is a CommandError carrying ExitBadInput.
            EXPECT_EQ(error.status(), ExitBadInput) << c.text;
            // Matched as a prefix, so a message may go on past the text pinned here.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
}
