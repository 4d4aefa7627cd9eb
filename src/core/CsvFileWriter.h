#pragma once
// Saving a comma-separated file under a name the user typed, in a folder the
// user picked. The file appears complete or not at all (AtomicFile.h): a failed
// save or a power loss neither leaves a partial file nor destroys one that
// existed.

#include "AtomicFile.h"
#include "Result.h"

#include <filesystem>
#include <string>

namespace esp {

// Refuses a name that is empty of meaning as a file name: one holding a path
// separator ("/" or "\") or a NUL character, or any other control character
// (a line feed, a tab), which the field shows as a blank.
Result<void> CheckCsvFileName(const std::string& name);

// folder/name.csv.
std::filesystem::path CsvFilePath(const std::filesystem::path& folder, const std::string& name);

// The name check, then ReplaceFileContents on folder/name.csv.
Result<void> SaveCsvFile(const std::filesystem::path& folder, const std::string& name, const std::string& text);

}  // namespace esp
