#pragma once
// Which files of a folder a list shows, decided once for the windows' file
// lists and for looking materials up by name: files, and links to files,
// whose names end in the suffix asked for (in any case, or exactly), are valid
// UTF-8 (a name that does not decode could not be opened under the name
// shown) and do not start with a dot (hidden files and our own temporary
// files); sorted by name ignoring case, then by name.
//
// Listing costs no system call per file: a folder's entries carry their type,
// and only links (and entries of unknown type) are looked up to see whether
// they lead to a file. A file that cannot be read is listed all the same; its
// loader says so when it is opened.

#include "Result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace esp {

enum class SuffixCase { Ignored, Exact };

// The names as the file system spells them. A folder that does not exist gives
// no names; one that exists but cannot be read is a failure
// (FailureKind::FileUnreadable) saying so.
Result<std::vector<std::string>> ListFileNames(const std::filesystem::path& folder, std::string_view suffix,
                                               SuffixCase suffixCase);

// Whether `name` ends in `suffix` with something before it.
bool HasSuffix(std::string_view name, std::string_view suffix, SuffixCase suffixCase);

}  // namespace esp
