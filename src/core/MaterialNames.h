#pragma once
// Material names as users type them: the name of a library material is its
// file name without the extension ("Water", "Iron", "Bone cortical (ICRP)").
// The name as the library spells it wins, else the one name that differs from
// it only in the case of its letters; a name that matches nothing is answered
// with the names that come close.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace esp {

// The longest text compared with the names for close names, in bytes: a file
// name, and so a library name, is no longer.
inline constexpr std::size_t LongestComparedName = 255;

// The name of `names` that `wanted` stands for: `wanted` itself when it is
// one, else the one name equal to it but for the case of its ASCII letters;
// none when there is no such name or several ("water" with both "Water" and
// "WATER" in the library).
std::optional<std::string> MatchingName(const std::string& wanted, const std::vector<std::string>& names);

// Up to `count` of `names` that come close to `wanted`, closest first: the
// same letters in another case, names that hold it or that it holds (ignoring
// case), then names within a few typing slips of it. None for a text longer
// than LongestComparedName, so that any text is answered at once.
std::vector<std::string> CloseNames(const std::string& wanted, const std::vector<std::string>& names,
                                    std::size_t count = 5);

// "unknown material 'Watr'; close names: Water, Water vapor" or, when none
// comes close, the sentence that says where the names come from.
std::string UnknownMaterialMessage(const std::string& wanted, const std::vector<std::string>& names,
                                   const std::string& whereNamesComeFrom);

}  // namespace esp
