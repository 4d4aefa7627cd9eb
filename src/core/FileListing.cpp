#include "FileListing.h"

#include "Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace esp {

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), lowerAscii);
    return lower;
}

// Whether a folder entry is a file, or a link to one: the entry's own type
// answers for most, a stat only for links and for entries of unknown type.
bool isFileEntry(DIR* folder, const dirent& entry)
{
    if (entry.d_type == DT_REG)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat status;
    return fstatat(dirfd(folder), entry.d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

bool HasSuffix(std::string_view name, std::string_view suffix, SuffixCase suffixCase)
{
    if (name.size() <= suffix.size())
        return false;
    const std::string_view end = name.substr(name.size() - suffix.size());
    return suffixCase == SuffixCase::Exact ? end == suffix : lowerCase(end) == lowerCase(suffix);
}

Result<std::vector<std::string>> ListFileNames(const std::filesystem::path& folder, std::string_view suffix,
                                               SuffixCase suffixCase)
{
    using Listed = Result<std::vector<std::string>>;
    struct Entry {
        std::string key;  // the name in lower case
        std::string name;
    };
    std::vector<Entry> entries;
    DIR* opened = opendir(folder.empty() ? "." : folder.c_str());
    if (!opened) {
        if (errno == ENOENT || errno == ENOTDIR)
            return Listed::success({});
        return Listed::failure("The folder " + folder.string() + " cannot be read: " + std::strerror(errno) + ".",
                               FailureKind::FileUnreadable);
    }
    while (const dirent* entry = readdir(opened)) {
        const std::string_view name(entry->d_name);
        if (name.starts_with('.') || !HasSuffix(name, suffix, suffixCase) || !IsValidUtf8(name))
            continue;
        if (!isFileEntry(opened, *entry))
            continue;
        entries.push_back({lowerCase(name), std::string(name)});
    }
    closedir(opened);
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key != b.key ? a.key < b.key : a.name < b.name; });
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (Entry& entry : entries)
        names.push_back(std::move(entry.name));
    return Listed::success(std::move(names));
}

}  // namespace esp
