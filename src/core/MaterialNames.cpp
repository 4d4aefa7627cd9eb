#include "MaterialNames.h"

#include "QuotedText.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace esp {

namespace {

std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Levenshtein distance with adjacent transpositions, on bytes, in three rows
// of the usual table (a transposition looks two rows back).
std::size_t editDistance(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> twoBack(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], twoBack[j - 2] + 1);
        }
        std::swap(twoBack, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

}  // namespace

std::vector<std::string> CloseNames(const std::string& wanted, const std::vector<std::string>& names, std::size_t count)
{
    // No library name is longer than a file name can be: a longer text comes
    // close to none, and comparing it would cost time in its length squared.
    if (wanted.size() > LongestComparedName)
        return {};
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
        // Names that differ in length by more than the slips allowed are
        // further apart than that.
        const std::size_t lengthGap = std::max(lower.size(), key.size()) - std::min(lower.size(), key.size());
        std::size_t rank = 0;
        if (lower == key)
            rank = 0;
        else if (key.size() >= 3 && (lower.find(key) != std::string::npos || key.find(lower) != std::string::npos))
            rank = 1;
        else if (const std::size_t distance = lengthGap <= allowed ? editDistance(key, lower) : allowed + 1;
                 distance <= allowed)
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

std::optional<std::string> MatchingName(const std::string& wanted, const std::vector<std::string>& names)
{
    if (std::find(names.begin(), names.end(), wanted) != names.end())
        return wanted;
    const std::string key = lowerCase(wanted);
    std::set<std::string> matches;
    for (const std::string& name : names)
        if (name.size() == wanted.size() && lowerCase(name) == key)
            matches.insert(name);
    if (matches.size() != 1)
        return std::nullopt;
    return *matches.begin();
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

}  // namespace esp
