#pragma once
// Saving a comma-separated file under a name the user typed, in a folder the
// user picked. The file appears complete or not at all: the text goes to a
// temporary file in the same folder, which replaces the target only once
// everything was written, so a failed save neither leaves a partial file nor
// destroys one that existed.

#include <filesystem>
#include <optional>
#include <string>

namespace esp {

// Refuses a name that is empty of meaning as a file name: one holding a path
// separator ("/" or "\") or a NUL character.
std::optional<std::string> CheckCsvFileName(const std::string& name);

// folder/name.csv.
std::filesystem::path CsvFilePath(const std::filesystem::path& folder, const std::string& name);

// Replaces the file at `target` with `text`, byte for byte. Returns the
// warning for the user when the file could not be written.
std::optional<std::string> ReplaceFileContents(const std::filesystem::path& target, const std::string& text);

// The name check, then ReplaceFileContents on folder/name.csv.
std::optional<std::string> SaveCsvFile(const std::filesystem::path& folder, const std::string& name,
                                       const std::string& text);

}  // namespace esp
