#include "MaterialRecords.h"

#include "MaterialFiles.h"

namespace esp {

Result<void> MaterialRecords::pickUnrestricted(const LibraryFolder& folder, const std::string& fileName)
{
    return ReadMaterialHeader(table_, {library_, folder, fileName});
}

void MaterialRecords::pickRestricted(const LibraryFolder& folder, const std::string& fileName)
{
    SetPickedFile(table_, LibraryFile{library_, folder, fileName});
    table_.CompoundSelected = folder == RestrictedCompoundFolder;
}

void MaterialRecords::clearPick() { SetPickedFile(table_, std::nullopt); }

Result<LoadNumber> MaterialRecords::loadUnrestricted(const std::function<void()>& processPendingEvents)
{
    return LoadUnrestrictedTable(table_, processPendingEvents);
}

Result<RestrictedLoad> MaterialRecords::loadRestricted() { return LoadRestrictedTable(table_, air_); }

Result<void> MaterialRecords::loadAirReference() { return LoadAirReference(air_, library_); }

MaterialRecords& SharedMaterialRecords()
{
    static MaterialRecords records;
    return records;
}

}  // namespace esp
