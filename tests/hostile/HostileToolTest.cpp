// Hostile library files against the command-line calculator, the real esp
// program run as a script runs it: a pipe in place of the air reference is
// refused with a warning instead of holding the program in open(), and a
// value no window could show refuses its file with one message naming the
// file and the line.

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

// esp query on Testium at 1 MeV, over the library in `library`.
EspRun queryTestium(const fs::path& library)
{
    const fs::path out = library / "out.txt";
    const fs::path err = library / "err.txt";
    const std::string command = "timeout 30 '" + std::string(ESP_PROGRAM) + "' query --library '" + library.string()
                                + "' --material Testium 1 >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(out), readFile(err)};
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

}  // namespace
