// The commands of esp and what they share: the library a run uses, the
// catalogue, the lists of numbers given as arguments or on standard input.
#pragma once

#include "CommandSyntax.h"
#include "Esp.h"

#include "core/Library.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace esp::cli {

int RunQuery(const tools::Arguments& arguments, const Environment& environment);
int RunRange(const tools::Arguments& arguments, const Environment& environment);
int RunRatio(const tools::Arguments& arguments, const Environment& environment);

// The library of a query: --library DIR when given (it must hold the four
// folders), else the current folder when it holds a library, else the one
// installed beside the program; refused when there is none.
Library LibraryFor(const tools::Arguments& arguments, const Environment& environment);

// The library of a command that also takes --data-set: with it, the library
// of that data set that comes with the program (installed beside it, else
// the build's); else LibraryFor. --data-set and --library together are
// refused: each chooses the library.
Library LibraryOfDataSetFor(const tools::Arguments& arguments, const Environment& environment);

// The catalogue of the generator's physics, for esp library and esp material:
// the installed one beside the program, else the source tree's.
std::filesystem::path CatalogueFor(const Environment& environment);

// The numbers of the positional arguments, or of the lines of standard input
// for a lone "-" (blank lines skipped). Each is read with ReadNumber and then
// given to `problem`, which says what is wrong with it ("is not positive") or
// returns nothing. The first number refused ends the run with one message
// naming it and where it stands: "energy 'abc' (line 7 of standard input) is
// not a number". `what` names the numbers ("energy").
std::vector<double> ReadNumberList(const tools::Arguments& arguments, const Environment& environment,
                                   const std::string& what, const std::function<std::string(double)>& problem);

}  // namespace esp::cli
