#pragma once
// A material library: a folder holding the four folders STP, STC, RST and RSC,
// with the data set and cut-off Δ its air reference RSC\Air.rsc names. The
// program's windows and the command-line tools find their files through it by
// one rule: the files of each list (FileListing.h), and a material by name.
//
// A Library is a small value: copying it copies a path and what its air file
// said when it was opened, never a table.

#include "LibraryFile.h"
#include "Result.h"
#include "TableOrigin.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace esp {

// The files of one library material: its unrestricted file and, when the
// library has one of the same name, its restricted file.
struct MaterialFiles {
    LibraryFile unrestricted;               // in STP or STC
    std::optional<LibraryFile> restricted;  // in RST or RSC
    bool element = false;
};

class Library {
public:
    // The library in `folder`; the empty path stands for the current folder.
    // Nothing is read: the air reference's origin stays unknown.
    explicit Library(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

    // The library in `folder`, with the data set and cut-off that its air
    // reference names when that file can be read.
    static Library Open(std::filesystem::path folder);

    // The same library, its files shown with `separator` between folder and
    // name (LibraryFile.h): every message about them then names them so.
    Library showingFilesWith(char separator) const;

    const std::filesystem::path& folder() const { return folder_; }
    // The folder of one of the four parts, such as `folder/STP`.
    std::filesystem::path partFolder(const LibraryFolder& part) const { return folder_ / part.name; }
    LibraryFile file(const LibraryFolder& part, std::string name) const
    {
        return {folder_, part, std::move(name), separator_};
    }
    LibraryFile airReferenceFile() const;

    // What RSC\Air.rsc names, when the library was opened and the file read.
    const std::optional<TableOrigin>& airOrigin() const { return airOrigin_; }

    // The files of one part as the windows list them.
    Result<std::vector<std::string>> fileNames(const LibraryFolder& part) const;

    // The names of the library's materials (file names without extension),
    // elements first, each part in the order of its list.
    Result<std::vector<std::string>> materialNames() const;

    // The files of the material `name`: an element's when STP holds it (even if
    // STC holds the same name), else a compound's; empty when neither does. A
    // part that cannot be read is a failure.
    Result<std::optional<MaterialFiles>> findMaterial(const std::string& name) const;

private:
    std::filesystem::path folder_;
    std::optional<TableOrigin> airOrigin_;
    char separator_ = WindowsSeparator;
};

}  // namespace esp
