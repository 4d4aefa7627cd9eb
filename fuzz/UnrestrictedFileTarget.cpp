// Fuzz target: any bytes as an unrestricted material file (STP or STC), read
// first by the header read of a file pick and then by the full load.

#include "EarlierLoad.h"
#include "FuzzCheck.h"
#include "ScratchFolder.h"
#include "TableInvariants.h"

#include "core/MaterialFiles.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace esp;

namespace {

// A header read may change the pick (path, name, density, I) and nothing else;
// the density and I it keeps are shown as figures.
void checkHeaderRead(const Result<void>& outcome, const MaterialTable& before, const MaterialTable& after,
                     const std::string& path)
{
    if (!outcome.ok()) {
        Require(DifferenceBetween(before, after), "failed header read");
        Require(CheckMessage(outcome.error(), path), "header read message");
        return;
    }
    Require(after.FilePath == path, "a header read sets the path");
    Require(CheckMaterialHeader(after), "header read");
    MaterialTable rowsOnly = after;
    SetPickedFile(rowsOnly, before.PickedFile);
    rowsOnly.MaterialName = before.MaterialName;
    rowsOnly.Density = before.Density;
    rowsOnly.MeanExcitationEnergy = before.MeanExcitationEnergy;
    Require(DifferenceBetween(before, rowsOnly), "header read touched the rows");
}

// A full load replaces density, I, the six columns and the list lines, and
// marks the table as an unrestricted load; a failed one changes nothing.
void checkFullLoad(const Result<LoadNumber>& outcome, const MaterialTable& before, const MaterialTable& after,
                   int pendingEventRuns)
{
    if (!outcome.ok()) {
        Require(pendingEventRuns == 0, "pending events run for a failed load");
        Require(DifferenceBetween(before, after), "failed full load");
        Require(CheckMessage(outcome.error(), before.FilePath), "full load message");
        return;
    }
    Require(pendingEventRuns == 1, "pending events run exactly once per load");
    Require(after.Owner == TableOwner::Unrestricted && after.LoadCount == before.LoadCount + 1, "load marks the table");
    Require(CheckUnrestrictedTable(after), "loaded table");
    MaterialTable untouched = after;
    untouched.Density = before.Density;
    untouched.MeanExcitationEnergy = before.MeanExcitationEnergy;
    untouched.Energy = before.Energy;
    untouched.CollisionStp = before.CollisionStp;
    untouched.RadiativeStp = before.RadiativeStp;
    untouched.TotalStp = before.TotalStp;
    untouched.CsdaRange = before.CsdaRange;
    untouched.RadiationYield = before.RadiationYield;
    untouched.ListLines = before.ListLines;
    untouched.Owner = before.Owner;
    untouched.LoadCount = before.LoadCount;
    untouched.LoadedFrom = before.LoadedFrom;
    Require(after.LoadedFrom.FilePath == before.FilePath, "load records the file it read");
    Require(DifferenceBetween(before, untouched), "full load touched a field it does not own");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder scratch;
    // Both kinds share one layout; alternate the folder so both paths are used.
    const bool element = size % 2 == 0;
    const LibraryFile file{{}, element ? ElementFolder : CompoundFolder, element ? "Input.stp" : "Input.stc"};
    scratch.write(std::string(file.folder.name) + "/" + file.name,
                  std::string_view(reinterpret_cast<const char*>(data), size));

    MaterialTable table = EarlierMaterial();
    const MaterialTable beforeHeader = table;
    const Result<void> header = ReadMaterialHeader(table, file);
    checkHeaderRead(header, beforeHeader, table, file.displayPath());

    // The window loads only after a good pick; load a file whose header is
    // broken anyway, since the rest of it may still be read.
    SetPickedFile(table, file);
    const MaterialTable beforeLoad = table;
    int pendingEventRuns = 0;
    const Result<LoadNumber> load = LoadUnrestrictedTable(table, [&] { ++pendingEventRuns; });
    checkFullLoad(load, beforeLoad, table, pendingEventRuns);

    if (header.ok() && load.ok())
        Require(table.Density == beforeLoad.Density && table.MeanExcitationEnergy == beforeLoad.MeanExcitationEnergy,
                "header read and full load agree on density and I");
    return 0;
}
