#pragma once
// The library the user last chose in the main menu, kept across starts in the
// program's settings (QSettings, where the save dialog keeps its folder too). A start opens it
// again unless --library names another for that start; a remembered library
// that can no longer be opened is passed over for the one the start found.

#include "StartOptions.h"

#include "calculators/LibraryChoice.h"

#include <optional>

namespace esp {

void RememberLibraryChoice(const LibraryChoice& choice);

// The choice remembered last; empty when none was, or what was kept cannot be
// read as a choice.
std::optional<LibraryChoice> RememberedLibraryChoice();

// The library a start opens: the one --library named; else the remembered
// choice while it opens; else the one the start options found.
Library StartLibrary(const StartRequest& start);

}  // namespace esp
