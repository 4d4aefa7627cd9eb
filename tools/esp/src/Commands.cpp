#include "Commands.h"

#include "CommandError.h"
#include "CommandLine.h"
#include "SharedOptions.h"

#include "core/LibraryLocation.h"
#include "core/NumberText.h"

#include <istream>

namespace esp::cli {

namespace fs = std::filesystem;

Library LibraryFor(const tools::Arguments& arguments, const Environment& environment)
{
    const std::optional<std::string> option = arguments.option("library");
    const fs::path installed = InstalledLibraryBeside(environment.programFolder);
    const Result<fs::path> chosen =
        ChooseLibrary(option ? std::optional<fs::path>(*option) : std::nullopt, environment.currentFolder, installed);
    if (!chosen.ok())
        throw BadInput(chosen.error());
    // The empty path is the folder the run started in.
    const fs::path library = chosen.value().empty() ? environment.currentFolder : chosen.value();
    if (!MissingLibraryFolders(library).empty())
        throw BadInput("no material library: the current folder has no STP, STC, RST and RSC folders and none is "
                       "installed in "
                       + installed.string() + "; give one with --library DIR");
    return Library(library);
}

Library LibraryOfDataSetFor(const tools::Arguments& arguments, const Environment& environment)
{
    if (!arguments.option("data-set"))
        return LibraryFor(arguments, environment);
    if (arguments.option("library"))
        throw BadInput("--data-set and --library both choose the library: give one of them");
    return Library(Required(BundledLibrary(tools::DataSetOf(arguments), environment.programFolder)));
}

fs::path CatalogueFor(const Environment& environment)
{
    return libgen::DefaultCatalogue(environment.programFolder, environment.builtCatalogue);
}

namespace {

// Where a number of the list stands: line `position` of standard input, or
// value `position` on the command line.
std::string originOf(bool fromInput, long position)
{
    return fromInput ? "line " + std::to_string(position) + " of standard input"
                     : "value " + std::to_string(position) + " on the command line";
}

double checkedNumber(std::string_view text, bool fromInput, long position, const std::string& what,
                     const std::function<std::string(double)>& problem)
{
    const std::optional<double> value = ReadNumber(text);
    const std::string refused = !value ? std::string("is not a number") : problem ? problem(*value) : std::string();
    if (!refused.empty())
        throw BadInput(what + " '" + Quoted(std::string(Trimmed(text))) + "' (" + originOf(fromInput, position) + ") "
                       + refused);
    return *value;
}

}  // namespace

std::vector<double> ReadNumberList(const tools::Arguments& arguments, const Environment& environment,
                                   const std::string& what, const std::function<std::string(double)>& problem)
{
    const std::vector<std::string>& given = arguments.positionals;
    std::vector<double> numbers;
    if (given.size() == 1 && given.front() == "-") {
        // Standard input, read whole: a million lines take a few megabytes.
        std::string text;
        char chunk[1 << 16];
        while (environment.in.read(chunk, sizeof chunk) || environment.in.gcount() > 0)
            text.append(chunk, static_cast<std::size_t>(environment.in.gcount()));
        if (environment.in.bad())
            throw FileFailure("standard input cannot be read");
        const std::string_view all(text);
        std::size_t start = 0;
        for (long line = 1; start < all.size(); ++line) {
            const std::size_t newline = all.find('\n', start);
            const std::size_t end = newline == std::string_view::npos ? all.size() : newline;
            const std::string_view content = all.substr(start, end - start);
            if (!Trimmed(content).empty())
                numbers.push_back(checkedNumber(content, true, line, what, problem));
            start = end + 1;
        }
        return numbers;
    }
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given[i] == "-")
            throw BadInput("'-' reads the " + what + " values from standard input and stands alone");
        numbers.push_back(checkedNumber(given[i], false, static_cast<long>(i + 1), what, problem));
    }
    return numbers;
}

}  // namespace esp::cli
