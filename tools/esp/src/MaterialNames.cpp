#include "MaterialNames.h"

#include "CommandError.h"

#include <algorithm>
#include <cctype>

namespace esp::cli {

namespace fs = std::filesystem;

namespace {

std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The stem of `fileName` when it ends in "." and the folder's extension, in
// any case.
std::optional<std::string> stemIn(const std::string& fileName, const LibraryFolder& folder)
{
    const std::string ending = std::string(".") + folder.extension;
    if (fileName.size() <= ending.size())
        return std::nullopt;
    const std::string stem = fileName.substr(0, fileName.size() - ending.size());
    if (lowerCase(fileName.substr(stem.size())) != ending)
        return std::nullopt;
    return stem;
}

// The names of the files of a folder that carry its extension: stem and file
// name.
std::vector<std::pair<std::string, std::string>> filesOf(const fs::path& library, const LibraryFolder& folder)
{
    std::vector<std::pair<std::string, std::string>> files;
    std::error_code error;
    for (fs::directory_iterator it(library / folder.name, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        const std::string fileName = it->path().filename().string();
        if (const std::optional<std::string> stem = stemIn(fileName, folder))
            files.emplace_back(*stem, fileName);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<LibraryFile> fileNamed(const fs::path& library, const LibraryFolder& folder, const std::string& name)
{
    for (const auto& [stem, fileName] : filesOf(library, folder))
        if (stem == name)
            return LibraryFile{library, folder, fileName};
    return std::nullopt;
}

// Levenshtein distance with adjacent transpositions, on bytes.
std::size_t editDistance(const std::string& a, const std::string& b)
{
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

}  // namespace

std::optional<MaterialFiles> FindMaterialFiles(const fs::path& library, const std::string& name)
{
    for (const auto& [unrestrictedFolder, restrictedFolder, element] :
         {std::tuple{ElementFolder, RestrictedElementFolder, true},
          std::tuple{CompoundFolder, RestrictedCompoundFolder, false}}) {
        if (std::optional<LibraryFile> file = fileNamed(library, unrestrictedFolder, name))
            return MaterialFiles{*file, fileNamed(library, restrictedFolder, name), element};
    }
    return std::nullopt;
}

std::vector<std::string> LibraryMaterialNames(const fs::path& library)
{
    std::vector<std::string> names;
    for (const LibraryFolder& folder : {ElementFolder, CompoundFolder})
        for (const auto& file : filesOf(library, folder))
            names.push_back(file.first);
    return names;
}

std::vector<std::string> CloseNames(const std::string& wanted, const std::vector<std::string>& names, std::size_t count)
{
    const std::string key = lowerCase(wanted);
    // Slips allowed: one for short names, about one in four letters for longer ones.
    const std::size_t allowed = std::max<std::size_t>(1, key.size() / 4);
    struct Candidate {
        std::size_t rank;
        std::string name;
    };
    std::vector<Candidate> candidates;
    for (const std::string& name : names) {
        const std::string lower = lowerCase(name);
        std::size_t rank = 0;
        if (lower == key)
            rank = 0;
        else if (key.size() >= 3 && (lower.find(key) != std::string::npos || key.find(lower) != std::string::npos))
            rank = 1;
        else if (const std::size_t distance = editDistance(key, lower); distance <= allowed)
            rank = 1 + distance;
        else
            continue;
        candidates.push_back({rank, name});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
    std::vector<std::string> close;
    for (std::size_t i = 0; i < candidates.size() && i < count; ++i)
        close.push_back(candidates[i].name);
    return close;
}

std::string UnknownMaterialMessage(const std::string& wanted, const std::vector<std::string>& names,
                                   const std::string& whereNamesComeFrom)
{
    const std::vector<std::string> close = CloseNames(wanted, names);
    std::string message = "unknown material '" + Quoted(wanted) + "'";
    if (close.empty())
        return message + "; no name comes close (" + whereNamesComeFrom + ")";
    message += "; close names: ";
    for (std::size_t i = 0; i < close.size(); ++i)
        message += (i == 0 ? "" : ", ") + Quoted(close[i]);
    return message;
}

}  // namespace esp::cli
