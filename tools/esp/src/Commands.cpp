#include "Commands.h"

#include "CommandError.h"
#include "CommandLine.h"
#include "SharedOptions.h"

#include "core/LibraryLocation.h"

namespace esp::cli {

namespace fs = std::filesystem;

namespace {

// The folder of a choice, or of none (the current folder or the installed
// library), before it is checked.
Result<fs::path> chosenFolder(const LibraryChoice& choice, const Environment& environment)
{
    if (choice.dataSet)
        return BundledLibrary(*choice.dataSet, environment.programFolder);
    return ChooseLibrary(choice.folder ? std::optional<fs::path>(*choice.folder) : std::nullopt,
                         environment.currentFolder, InstalledLibraryBeside(environment.programFolder));
}

// Why no library was found for a run without a choice: the current folder
// cannot be read, or it holds none and none is installed.
CommandError noLibrary(const Environment& environment)
{
    const Result<std::vector<std::string>> current = LibraryFoldersLacking(environment.currentFolder);
    if (!current.ok())
        return FailureOf(current.kind(), current.error() + " Give a library with --library DIR.");
    return BadInput("no material library: the current folder has no STP, STC, RST and RSC folders and none is "
                    "installed in "
                    + InstalledLibraryBeside(environment.programFolder).string() + "; give one with --library DIR");
}

}  // namespace

Library LibraryOf(const LibraryChoice& choice, const Environment& environment)
{
    const fs::path chosen = Required(chosenFolder(choice, environment));
    // The empty path is the folder the run started in.
    const fs::path library = chosen.empty() ? environment.currentFolder : chosen;
    if (!MissingLibraryFolders(library).empty())
        throw noLibrary(environment);
    return Library::Open(library).showingFilesWith(TerminalSeparator);
}

std::vector<LibraryChoice> LibraryChoices(const tools::Arguments& arguments)
{
    std::vector<LibraryChoice> choices;
    for (const auto& [name, value] : arguments.inOrder) {
        if (name == "library")
            choices.push_back({value, std::nullopt});
        else if (name == "data-set")
            choices.push_back({std::nullopt, *DataSetFromOption(arguments.choiceOf("data-set", value, "data set"))});
    }
    return choices;
}

Library LibraryFor(const tools::Arguments& arguments, const Environment& environment)
{
    const std::vector<LibraryChoice> choices = LibraryChoices(arguments);
    if (choices.size() > 1)
        throw BadInput("give either --library or --data-set, not both");
    return LibraryOf(choices.empty() ? LibraryChoice{} : choices.front(), environment);
}

fs::path CatalogueFor(const Environment& environment)
{
    return libgen::DefaultCatalogue(environment.programFolder, environment.builtCatalogue);
}

}  // namespace esp::cli
