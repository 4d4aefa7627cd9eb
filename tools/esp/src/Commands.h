// The commands of esp and what they share: the library a run uses, the
// catalogue.
#pragma once

#include "CommandSyntax.h"
#include "Esp.h"

#include "core/DataSet.h"
#include "core/Library.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace esp::cli {

int RunQuery(const tools::Arguments& arguments, const Environment& environment);
int RunRange(const tools::Arguments& arguments, const Environment& environment);
int RunCompare(const tools::Arguments& arguments, const Environment& environment);
int RunRatio(const tools::Arguments& arguments, const Environment& environment);

// A library named on the command line: a folder (--library DIR), or the
// library of a data set that comes with the program (--data-set SET).
struct LibraryChoice {
    std::optional<std::string> folder;
    std::optional<DataSet> dataSet;
};

// The library of a choice: the folder (it must hold the four folders), or
// the data set's library installed beside the program or written by the
// build; without either, the current folder when it holds a library, else the
// one installed beside the program. Refused when there is none; a folder that
// is there but cannot be read is exit status 1. Its files are named with "/"
// in every message.
Library LibraryOf(const LibraryChoice& choice, const Environment& environment);

// The library of esp query and esp range: --library DIR or --data-set SET,
// not both.
Library LibraryFor(const tools::Arguments& arguments, const Environment& environment);

// The libraries named by --library and --data-set, in the order given.
std::vector<LibraryChoice> LibraryChoices(const tools::Arguments& arguments);

// The catalogue of the generator's physics, for esp library and esp material:
// the installed one beside the program, else the source tree's.
std::filesystem::path CatalogueFor(const Environment& environment);

}  // namespace esp::cli
