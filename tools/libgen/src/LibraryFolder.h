// The folder a whole library is written into, all at once (core/StagedFolder.h):
// the new library is written into a temporary folder beside it and moved into
// place only when complete, so that a failure leaves the old library as it
// was and a power loss after success leaves the new one.
//
// What may stand there is checked before anything is computed: nothing, an
// empty folder, or (with --force only) a folder that holds a library, which
// is then replaced. In a library that is replaced, the files the generator
// makes are replaced and keep their permission bits (a read-only one refuses
// the whole write), and every other entry, such as a custom material or a
// note of the user's, is kept. A link to a folder is followed; anything else
// in the way is refused with one line (tools::CommandError).
#pragma once

#include "core/StagedFolder.h"

#include <filesystem>
#include <set>
#include <string>

namespace esp::libgen {

class LibraryFolderWriter {
public:
    // Checks `folder` as above; refused with exit status 2 (input the user
    // can correct) or 1 (a folder that cannot be read or written).
    LibraryFolderWriter(const std::filesystem::path& folder, bool force);

    // Writes one file of the library, such as "STP/Iron.stp".
    void write(const std::filesystem::path& relative, const std::string& text);

    // Carries the entries of a replaced library that were not written, then
    // puts the library in place.
    void commit();

    // Where the library goes (a link to a folder followed), and whether a
    // library stands there.
    struct Target {
        std::filesystem::path folder;
        bool replaces = false;
    };

private:
    void carryEntry(const std::filesystem::path& relative);

    Target target_;
    esp::StagedFolder staged_;
    std::set<std::filesystem::path> written_;
};

}  // namespace esp::libgen
