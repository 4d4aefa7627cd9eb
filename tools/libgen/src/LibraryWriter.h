// The library's file layouts. Each material gets an unrestricted file
// (STP/<name>.stp for elements, STC/<name>.stc for compounds and mixtures)
// and a restricted file (RST/<name>.rst or RSC/<name>.rsc). Lines end in
// CR LF; numbers have six significant digits (1.00000E-02).
#pragma once

#include "Catalogue.h"
#include "Material.h"
#include "MaterialTables.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace esp::libgen {

inline constexpr const char* LineEnd = "\r\n";

// The text of the unrestricted file: title "Electrons in  <name>", two
// lines, density and I on line 4, six heading lines, then 97 rows (rows 1 to
// 16: E, collision, radiative, total, delta; rows 17 to 97 also csda range
// and radiation yield before delta).
std::string UnrestrictedFileText(const Material& material, const MaterialTables& tables);

// The text of the restricted file. Elements: description on line 5, nine
// header lines, 81 rows "E S L", then "Z Name A". Compounds: description on
// line 3, four header lines, 81 rows, then Z/A.
std::string RestrictedFileText(const Catalogue& catalogue, const Material& material, const MaterialTables& tables);

// The description line of the restricted file: state, name, density, I, cut-off.
std::string DescriptionLine(const Material& material, double cutoffMeV);

// Longest material name in bytes: with its four-character extension the
// file name stays within the 255 bytes that common file systems allow.
inline constexpr std::size_t MaxNameBytes = 251;

// Why a material name cannot serve as a file name, or empty when it can:
// valid UTF-8 without control characters, no path separators, colons,
// commas or other characters that some file systems refuse, no blanks at
// either end, no point at the start (hidden files) or end, and short enough.
std::string FileNameProblem(const std::string& name);

// Whether anything at all is at this path: a file, a folder, or a symbolic
// link, even one that points nowhere.
bool EntryExists(const std::filesystem::path& path);

// Writes the files all or none, each through the core's atomic write
// (AtomicFile.h): each is written completely under a temporary name in its
// destination folder (created if missing) and forced to the disk, and only
// when all are complete are they renamed onto their names, replacing what is
// there (a link included, never written through; an existing file keeps its
// permission bits, a read-only one refuses the whole write). On failure the
// temporary files and the folders made for them are removed and the exception
// (std::runtime_error, saying which file and why) passed on. The renames last
// through a power loss once the folders are synced (SyncLibraryFolders).
void WriteFilesTogether(const std::vector<std::pair<std::filesystem::path, std::string>>& files);

// Both files of the material, each by its path in a library ("STP/Iron.stp")
// with its text.
std::vector<std::pair<std::filesystem::path, std::string>> MaterialFiles(const Catalogue& catalogue,
                                                                         const Material& material,
                                                                         const MaterialTables& tables);

// Writes both files of the material into the library folder, creating the
// STP/STC/RST/RSC folder it needs, both or neither. Throws on I/O failure.
void WriteMaterialFiles(const std::filesystem::path& libraryFolder, const Catalogue& catalogue,
                        const Material& material, const MaterialTables& tables);

// Makes the renames into the library's four folders, and the folders made in
// it, last through a power loss. A run syncs them once, after its last file:
// a sync a material would cost as much again as the files' own syncs, and a
// power loss between the two renames of a pair is not guarded by it either.
void SyncLibraryFolders(const std::filesystem::path& libraryFolder);

// Six significant digits in the form 1.00000E-02.
std::string FormatTableNumber(double value);
// Up to six significant digits, plain where short (7.874, 286, 8.3748E-05).
std::string FormatHeaderNumber(double value);

}  // namespace esp::libgen
