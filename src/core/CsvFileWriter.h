#pragma once
// Saving a comma-separated file under a name the user typed, in a folder the
// user picked. The file appears complete or not at all: the text goes to a
// temporary file in the same folder, which is forced to the disk and replaces
// the target only once everything was written, so a failed save or a power
// loss neither leaves a partial file nor destroys one that existed.

#include "Result.h"

#include <filesystem>
#include <string>

namespace esp {

// Refuses a name that is empty of meaning as a file name: one holding a path
// separator ("/" or "\") or a NUL character.
Result<void> CheckCsvFileName(const std::string& name);

// folder/name.csv.
std::filesystem::path CsvFilePath(const std::filesystem::path& folder, const std::string& name);

// Replaces the file at `target` with `text`, byte for byte; a failure says why
// the file could not be written. A file that is there already keeps its
// permission bits; a read-only one is refused and left as it is.
Result<void> ReplaceFileContents(const std::filesystem::path& target, const std::string& text);

// The name check, then ReplaceFileContents on folder/name.csv.
Result<void> SaveCsvFile(const std::filesystem::path& folder, const std::string& name, const std::string& text);

}  // namespace esp
