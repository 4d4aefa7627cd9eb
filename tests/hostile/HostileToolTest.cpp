// Hostile library files against the command-line calculator, the real esp
// program run as a script runs it: a pipe in place of the air reference is
// refused with a warning instead of holding the program in open(), a value
// no window could show refuses its file with one message naming the file and
// the line, and a pipe or a device given as a spectrum is refused at once
// instead of being read forever.

#include "ScratchFolder.h"

#include "core/LibraryLayout.h"
#include "support/HostileFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>

using namespace esp;
namespace fs = std::filesystem;

namespace {

struct EspRun {
    int status;  // 124: still running after 30 seconds
    std::string out, err;
};

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// esp with `arguments` (quoted for the shell), its output kept in `folder`.
EspRun runEsp(const std::string& arguments, const fs::path& folder)
{
    const fs::path out = folder / "out.txt";
    const fs::path err = folder / "err.txt";
    const std::string command = "timeout 30 '" + std::string(ESP_PROGRAM) + "' " + arguments + " >'" + out.string()
                                + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(out), readFile(err)};
}

// esp query on Testium at 1 MeV, over the library in `library`.
EspRun queryTestium(const fs::path& library)
{
    return runEsp("query --library '" + library.string() + "' --material Testium 1", library);
}

class HostileTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* file : {"STP/Testium.stp", "RST/Testium.rst", "RSC/Air.rsc"})
            library_.write(file, FixtureText(file));
    }

    ScratchFolder library_;
};

TEST_F(HostileTool, APipeAsTheAirReferenceIsRefusedWithAWarning)
{
    fs::remove(library_.path() / "RSC/Air.rsc");
    ASSERT_EQ(::mkfifo((library_.path() / "RSC/Air.rsc").c_str(), 0600), 0);
    const EspRun run = queryTestium(library_.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("RSC\\Air.rsc cannot be used: it is a pipe"), std::string::npos) << run.err;
    // The row at 1 MeV, its ratio to air left empty.
    const std::size_t row = run.out.find("\n1.00000E+00,");
    ASSERT_NE(row, std::string::npos) << run.out;
    EXPECT_EQ(run.out.substr(run.out.find('\n', row + 1) - 1, 2), ",\n") << run.out;
}

TEST_F(HostileTool, AValueNoWindowCouldShowRefusesItsFile)
{
    const struct {
        const char* file;
        int line;
        int field;
        const char* value;
        const char* message;
    } cases[] = {
        {"STP/Testium.stp", UnrestrictedLayout::FirstRowLine + 96, 5, "1.0",
         "STP\\Testium.stp cannot be used: line 107: the radiation yield is 1 or more"},
        {"STP/Testium.stp", UnrestrictedLayout::DensityLine, 1, "1.7E+308",
         "STP\\Testium.stp cannot be used: line 4: the mean excitation energy is too large to be shown"},
        {"RST/Testium.rst", RestrictedElementLayout.firstRowLine() + 20, 2, "-3",
         "RST\\Testium.rst cannot be used: line 30: the restricted collision stopping power is not positive"},
    };
    for (const auto& c : cases) {
        SetUp();
        library_.write(c.file, WithField(FixtureText(c.file), c.line, c.field, c.value));
        const EspRun run = queryTestium(library_.path());
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST_F(HostileTool, APipeOrADeviceAsTheSpectrumIsRefusedAtOnce)
{
    // Testium with the Z/A the ratio needs, as the generator writes it.
    library_.write("STP/Testium.stp",
                   WithLine(FixtureText("STP/Testium.stp"), 2, "Data set: ICRU 37; Z/A = 0.50000 mol/g"));
    const fs::path fifo = library_.path() / "spectrum.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string ratio =
        "ratio --library '" + library_.path().string() + "' --medium Testium --reference Testium --spectrum ";
    const struct {
        std::string arguments;
        const char* message;
    } cases[] = {
        {ratio + "'" + fifo.string() + "'", "cannot be read: it is a pipe or a device, not a file"},
        {ratio + "/dev/zero", "the spectrum file '/dev/zero' cannot be read: it is a pipe or a device, not a file"},
        {ratio + "- </dev/zero", "esp: standard input cannot be read: it is larger than 64 MB, too large to be a "
                                 "spectrum"},
    };
    for (const auto& c : cases) {
        const EspRun run = runEsp(c.arguments, library_.path());
        EXPECT_EQ(run.status, 1) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // The same library gives a ratio over a spectrum in a file.
    library_.write("good.csv", "0.005,1\n2,1\n");
    const EspRun good = runEsp(ratio + "'" + (library_.path() / "good.csv").string() + "'", library_.path());
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_NE(good.out.find("\nTestium,Testium,ICRU 37,1.00000E+01,1.00000E+00,"), std::string::npos) << good.out;
}

TEST_F(HostileTool, APipeAsACatalogueFileIsRefusedAtOnce)
{
    const fs::path catalogue = library_.path() / "catalogue";
    fs::create_directories(catalogue);
    ASSERT_EQ(::mkfifo((catalogue / "elements.csv").c_str(), 0600), 0);
    const EspRun run = runEsp("material --catalogue '" + catalogue.string()
                                  + "' --name Mine --formula H2O --density 1 '" + library_.path().string() + "'",
                              library_.path());
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("cannot read catalogue file " + (catalogue / "elements.csv").string()
                           + ": it is a pipe or a device, not a file"),
              std::string::npos)
        << run.err;
}

}  // namespace
