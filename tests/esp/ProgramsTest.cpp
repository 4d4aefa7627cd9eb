// esp and esp-libgen on the one base: each answers --version, every help text
// fits in 80 columns and lists the options its parser reads, and every
// command takes its options as --name value or --name=value.
#include "CommandLine.h"
#include "Esp.h"
#include "ToolError.h"
#include "Usage.h"

#include "core/ProgramName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

// Runs esp in-process with an empty standard input, so a command that reads standard input sees
// end of input at once. Its output and error text are captured as strings, and ESP_LIBRARY_DIR is
// the library it uses by default.
Outcome Esp(const std::vector<std::string>& args)
{
    std::istringstream in;
    std::ostringstream out, err;
    const esp::cli::Environment environment{in, out, err, ESP_LIBRARY_DIR, "/nonexistent/bin", LIBGEN_CATALOGUE};
    const int status = esp::cli::RunEsp(args, environment);
    return {status, out.str(), err.str()};
}

// Runs esp-libgen in-process with no standard input at all, capturing its two output streams and
// its exit status.
Outcome Libgen(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = esp::libgen::RunCommandLine(args, LIBGEN_CATALOGUE, out, err);
    return {status, out.str(), err.str()};
}

// The help of each command of both programs, and each program's own.
const std::vector<std::pair<std::string, std::vector<std::string>>> CommandHelps = {
    {"esp", {"query", "--help"}},          {"esp", {"range", "-h"}},           {"esp", {"ratio", "--help"}},
    {"esp", {"compare", "--help"}},        {"esp", {"library", "--help"}},     {"esp", {"material", "--help"}},
    {"esp-libgen", {"library", "--help"}}, {"esp-libgen", {"material", "-h"}},
};

// Any program name other than "esp" runs esp-libgen, so CommandHelps must spell both names
// exactly.
Outcome RunProgram(const std::string& program, const std::vector<std::string>& args)
{
    return program == "esp" ? Esp(args) : Libgen(args);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The options a help lists under "Options:": each as "--name", and whether it
// takes a value (its placeholder follows it after one blank).
struct ListedOption {
    std::string name;
    bool takesValue;
};

// Lines before "Options:" are skipped. After it, only lines that start "  --" count. For "
// --material NAME  the material", end is 12, so the name is "--material"; line[13] is 'N', so it
// takes a value. For "  --help    show", the character after the first blank is another blank, so
// it takes none.
std::vector<ListedOption> ListedOptions(const std::string& help)
{
    std::vector<ListedOption> options;
    bool inList = false;
    for (const std::string& line : Lines(help)) {
        // The flag latches: once "Options:" is seen, every later line of the help is searched, not
        // just the next few.
        inList = inList || line == "Options:";
        if (!inList || line.rfind("  --", 0) != 0)
            continue;
        // With no blank after the name, find gives npos and end becomes the line's length. The
        // name then runs to the end of the line, and takesValue is false because end + 1 is past
        // it.
        const std::size_t end = std::min(line.find(' ', 2), line.size());
        options.push_back({line.substr(2, end - 2), end + 1 < line.size() && line[end + 1] != ' '});
    }
    return options;
}

// Whether the usage shows the option as a word of its own.
bool ShowsOption(const std::string& usage, const std::string& option)
{
    // The search restarts one character after each match. So "--data" found inside "--data-set" is
    // passed over, and a later stand-alone "--data" is still found. The end of the text counts as
    // a blank.
    for (std::size_t at = usage.find(option); at != std::string::npos; at = usage.find(option, at + 1)) {
        const char after = at + option.size() < usage.size() ? usage[at + option.size()] : ' ';
        if (after == ' ' || after == ']' || after == ')' || after == '\n')
            return true;
    }
    return false;
}

// The path joins the process id and the test's name, so concurrent processes and different tests
// never share a folder. The constructor only clears any leftover of an earlier run and does not
// create the folder. The destructor removes everything written there.
class ScratchFolder {
public:
    ScratchFolder()
        : path_(fs::temp_directory_path()
                / ("esp-programs-" + std::to_string(::getpid()) + "-"
                   + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::remove_all(path_);
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

TEST(BothPrograms, AnswerVersion)
{
    const std::string version(esp::ProgramVersion);
    EXPECT_EQ(Esp({"--version"}).out, "esp " + version + "\n");
    const Outcome libgen = Libgen({"--version"});
    EXPECT_EQ(libgen.status, esp::tools::ExitSuccess) << libgen.err;
    EXPECT_EQ(libgen.out, "esp-libgen " + version + "\n");
}

TEST(BothPrograms, HelpSaysWhatTheProgramIsEndsWithTheExitStatusesAndFitsEightyColumns)
{
    for (const auto& [program, help] : {std::pair{"esp", Esp({"--help"})}, {"esp-libgen", Libgen({"--help"})}}) {
        EXPECT_EQ(help.status, esp::tools::ExitSuccess);
        // The help's first line starts with the program's name and a colon.
        EXPECT_EQ(help.out.rfind(std::string(program) + ": ", 0), 0u) << help.out;
        // Finds the last paragraph break. The check below then requires no blank line after it, so
        // "Exit status:" opens the final paragraph.
        const std::size_t exits = help.out.rfind("\n\nExit status: ");
        ASSERT_NE(exits, std::string::npos) << help.out;
        EXPECT_EQ(help.out.find("\n\n", exits + 2), std::string::npos) << "the exit statuses end the help";
    }
    // Run with no arguments, esp writes its usage to the error stream, so that text is held to the
    // width limit too.
    std::vector<std::string> texts = {Esp({"--help"}).out, Libgen({"--help"}).out, Esp({}).err};
    for (const auto& [program, args] : CommandHelps)
        texts.push_back(RunProgram(program, args).out);
    for (const std::string& text : texts) {
        // A lower bound on length, so an empty or one-line text cannot pass the width check
        // vacuously.
        EXPECT_GT(text.size(), 100u);
        for (const std::string& line : Lines(text))
            EXPECT_LE(line.size(), esp::tools::LineWidth) << line;
    }
}

TEST(BothPrograms, CommandHelpListsTheOptionsTheParserReads)
{
    for (const auto& [program, args] : CommandHelps) {
        const Outcome help = RunProgram(program, args);
        ASSERT_EQ(help.status, esp::tools::ExitSuccess) << program << " " << args[0] << ": " << help.err;
        EXPECT_EQ(help.out.rfind("usage: " + program + " ", 0), 0u) << help.out;
        const std::vector<ListedOption> options = ListedOptions(help.out);
        EXPECT_GE(options.size(), 3u) << help.out;
        for (const ListedOption& option : options) {
            // Listed, so the parser takes it (and the help still answers);
            // and the usage line shows it.
            const Outcome taken =
                RunProgram(program, {args[0], option.takesValue ? option.name + "=x" : option.name, "--help"});
            EXPECT_EQ(taken.status, esp::tools::ExitSuccess) << program << " " << args[0] << " " << taken.err;
            // The usage is the text up to the first blank line, and each listed option must appear
            // in it as a word of its own.
            EXPECT_TRUE(ShowsOption(help.out.substr(0, help.out.find("\n\n")), option.name)) << option.name;
        }
        // An unknown option is refused with ExitBadInput even when --help follows it, which shows
        // the checks above are not passing for every name.
        const Outcome unknown = RunProgram(program, {args[0], "--no-such-option=x", "--help"});
        EXPECT_EQ(unknown.status, esp::tools::ExitBadInput) << program << " " << args[0];
    }
}

TEST(BothPrograms, EveryCommandTakesOptionsInEitherForm)
{
    const Outcome spaced = Esp({"query", "--material", "Water", "--units", "linear", "1"});
    const Outcome joined = Esp({"query", "--material=Water", "--units=linear", "1"});
    ASSERT_EQ(spaced.status, 0) << spaced.err;
    EXPECT_EQ(joined.out, spaced.out);

    ScratchFolder folder;
    // The joined form is used for options of the library command. The file it writes shows whether
    // they took effect.
    const Outcome library = Esp({"library", "--cutoff=5", "--data-set=icru90", folder.path().string()});
    ASSERT_EQ(library.status, esp::tools::ExitSuccess) << library.err;
    std::ifstream air(folder.path() / "RSC" / "Air.rsc");
    const std::vector<std::string> lines = Lines({std::istreambuf_iterator<char>(air), {}});
    ASSERT_GT(lines.size(), 3u);
    // The generated file's second and third lines carry the data set and the cut-off that were
    // asked for.
    EXPECT_EQ(lines[1].rfind("Data set: ICRU 90; ", 0), 0u) << lines[1];
    EXPECT_NE(lines[2].find("cut-off 5 keV"), std::string::npos) << lines[2];

    // A name holding a blank passes intact through the joined form and becomes the file names of
    // both files written.
    const Outcome material =
        Libgen({"material", "--name=My water", "--density=1", "--formula=H2O", "--cutoff=2.5", folder.path().string()});
    ASSERT_EQ(material.status, esp::tools::ExitSuccess) << material.err;
    EXPECT_EQ(material.out.rfind("esp-libgen: wrote STC/My water.stc and RSC/My water.rsc", 0), 0u) << material.out;
    EXPECT_TRUE(fs::is_regular_file(folder.path() / "RSC" / "My water.rsc"));
}
