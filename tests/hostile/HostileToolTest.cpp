// Hostile library files and input against the command-line calculator, the
// real esp program run as a script runs it: a pipe in place of the air
// reference is refused with a warning instead of holding the program in
// open(), a value no window could show refuses its file with one message
// naming the file and the line, a pipe or a device given as a spectrum is
// refused at once instead of being read forever, and an input that does not
// end is answered as it comes, in memory that stays the same.

#include "ScratchFolder.h"

#include "core/LibraryLayout.h"
#include "support/HostileFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// esp query on `material` at 1 MeV, over the library in `library`.
EspRun query(const fs::path& library, const std::string& material = "Testium")
{
    return runEsp("query --library '" + library.string() + "' --material '" + material + "' 1", library);
}

class HostileTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* file : {"STP/Testium.stp", "RST/Testium.rst", "RSC/Air.rsc", "RSC/Water.rsc"})
            library_.write(file, FixtureText(file));
        // A compound, whose ratio to air is asked for.
        library_.write("STC/Water.stc", FixtureText("STC/PerLine.stc"));
    }

    ScratchFolder library_;
};

TEST_F(HostileTool, APipeAsTheAirReferenceIsRefusedWithAWarning)
{
    fs::remove(library_.path() / "RSC/Air.rsc");
    ASSERT_EQ(::mkfifo((library_.path() / "RSC/Air.rsc").c_str(), 0600), 0);
    const EspRun run = query(library_.path(), "Water");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("RSC/Air.rsc cannot be used: it is a pipe"), std::string::npos) << run.err;
    // The row at 1 MeV, its ratio to air left empty (and its data set,
    // which the hand-made files do not name).
    const std::size_t row = run.out.find("\n1.00000E+00,");
    ASSERT_NE(row, std::string::npos) << run.out;
    EXPECT_EQ(run.out.substr(run.out.find('\n', row + 1) - 2, 3), ",,\n") << run.out;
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
         "STP/Testium.stp cannot be used: line 107: the radiation yield is 1 or more"},
        {"STP/Testium.stp", UnrestrictedLayout::DensityLine, 1, "1.7E+308",
         "STP/Testium.stp cannot be used: line 4: the mean excitation energy is too large to be shown"},
        {"RST/Testium.rst", RestrictedElementLayout.firstRowLine() + 20, 2, "-3",
         "RST/Testium.rst cannot be used: line 30: the restricted collision stopping power is not positive"},
    };
    for (const auto& c : cases) {
        SetUp();
        library_.write(c.file, WithField(FixtureText(c.file), c.line, c.field, c.value));
        const EspRun run = query(library_.path());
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

namespace {

// esp query on Testium of the hand-made library, reading standard input from
// a pipe this test writes into and writing to one it reads from.
class StreamingEsp {
public:
    StreamingEsp()
    {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            for (int fd : {in[0], in[1], out[0], out[1]})
                ::close(fd);
            ::execl(ESP_PROGRAM, ESP_PROGRAM, "query", "--library", ESP_FIXTURES, "--material", "Testium", "-",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        input_ = in[1];
        output_ = out[0];
        ::fcntl(input_, F_SETFL, O_NONBLOCK);
        ::fcntl(output_, F_SETFL, O_NONBLOCK);
    }
    ~StreamingEsp()
    {
        endInput();
        if (output_ >= 0)
            ::close(output_);
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    bool started() const { return pid_ > 0 && input_ >= 0; }

    // Writes `line` over and over and reads what comes back, for at most
    // `seconds`, until `enough` says that what was read will do.
    void feed(const std::string& line, double seconds, const std::function<bool(const std::string&)>& enough)
    {
        std::string lines;
        while (lines.size() < 65536)
            lines += line;
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end && !enough(output)) {
            pollfd fds[2] = {{input_, POLLOUT, 0}, {output_, POLLIN, 0}};
            ::poll(fds, 2, 50);
            if (fds[0].revents & POLLOUT)
                (void)::write(input_, lines.data(), lines.size());
            char buffer[65536];
            const ssize_t count = ::read(output_, buffer, sizeof buffer);
            if (count > 0) {
                read_ += static_cast<std::size_t>(count);
                if (output.size() < 4096)
                    output.append(buffer, static_cast<std::size_t>(count));
            }
        }
    }

    void endInput()
    {
        if (input_ >= 0)
            ::close(input_);
        input_ = -1;
    }

    // The most memory the program has held so far, in kB (VmHWM).
    long peakMemoryKb() const
    {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0)
                return std::stol(line.substr(6));
        return -1;
    }

    std::size_t bytesRead() const { return read_; }

    std::string output;  // the first few kilobytes written

private:
    pid_t pid_ = -1;
    int input_ = -1, output_ = -1;
    std::size_t read_ = 0;
};

}  // namespace

// Standard input is answered as it comes: the first rows are out while the
// input is still open, and memory stays the same however long it runs.
TEST(StreamingInput, TheFirstRowsComeOutAtOnceAndMemoryStaysFlat)
{
    StreamingEsp esp;
    ASSERT_TRUE(esp.started());
    esp.feed("0.5\n", 30, [](const std::string& out) { return std::count(out.begin(), out.end(), '\n') >= 2; });
    ASSERT_GE(std::count(esp.output.begin(), esp.output.end(), '\n'), 2) << esp.output;
    EXPECT_EQ(esp.output.rfind("energy_MeV,", 0), 0u) << esp.output;
    EXPECT_NE(esp.output.find("\n5.00000E-01,"), std::string::npos) << esp.output;

#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back in quarantine, so the resident
    // size of an instrumented esp grows with what it has freed: the memory
    // check belongs to the normal build.
    return;
#endif
    // Once the blocks in flight have reached their size (a block of these
    // short lines makes about 2 MB of rows, and a few are in flight), twenty
    // megabytes of rows more: the memory held grows by no more than the
    // blocks in flight would take once more.
    esp.feed("0.5\n", 120, [&](const std::string&) { return esp.bytesRead() > (12u << 20); });
    const long settled = esp.peakMemoryKb();
    esp.feed("0.5\n", 120, [&](const std::string&) { return esp.bytesRead() > (32u << 20); });
    EXPECT_GT(esp.bytesRead(), 32u << 20);
    EXPECT_GT(settled, 0);
    EXPECT_LT(esp.peakMemoryKb() - settled, 10 * 1024) << "from " << settled << " kB";
}
