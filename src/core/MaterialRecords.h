#pragma once
// The program's one material record and air reference, with the operations
// that change them. The windows read the records and change them only through
// these operations: a pick in a file list, a load of either kind, the air
// reference read when the restricted calculator opens, and clearing the pick.

#include "MaterialTable.h"
#include "RestrictedFiles.h"
#include "Result.h"

#include <filesystem>
#include <functional>
#include <string>

namespace esp {

class MaterialRecords {
public:
    MaterialRecords() = default;
    // Records as they stand, for a start from a known state.
    MaterialRecords(MaterialTable table, AirReference air) : table_(std::move(table)), air_(std::move(air)) {}

    const MaterialTable& table() const { return table_; }
    const AirReference& air() const { return air_; }

    // The library the files are picked from; empty: the current folder.
    const std::filesystem::path& library() const { return library_; }
    void setLibrary(std::filesystem::path folder) { library_ = std::move(folder); }
    std::filesystem::path folderPath(const LibraryFolder& folder) const { return library_ / folder.name; }

    // A pick in an unrestricted list reads the file's header; a file that
    // cannot be read leaves the previous pick in force.
    Result<void> pickUnrestricted(const LibraryFolder& folder, const std::string& fileName);
    // A pick in a restricted list; the compounds' list selects the ratio to air.
    void pickRestricted(const LibraryFolder& folder, const std::string& fileName);
    void clearPick();

    Result<LoadNumber> loadUnrestricted(const std::function<void()>& processPendingEvents);
    Result<RestrictedLoad> loadRestricted();
    Result<void> loadAirReference();

private:
    std::filesystem::path library_;
    MaterialTable table_;
    AirReference air_;
};

MaterialRecords& SharedMaterialRecords();

}  // namespace esp
