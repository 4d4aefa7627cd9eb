// Fuzz target: any bytes as the air reference RSC\Air.rsc, and as a restricted
// material file in both layouts (element .rst, compound .rsc).

#include "EarlierLoad.h"
#include "FuzzCheck.h"
#include "ScratchFolder.h"
#include "TableInvariants.h"

#include "core/RestrictedFiles.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace esp;

namespace {

// A failed air read leaves the reference marked unusable; a good one is sound.
void checkAirRead(const Result<void>& outcome, const AirReference& air)
{
    if (!outcome.ok()) {
        Require(!air.Loaded, "a failed air read leaves the reference unusable");
        Require(CheckMessage(outcome.error(), AirReferenceFile({}).displayPath()), "air message");
        return;
    }
    Require(CheckAirReference(air), "air reference");
}

// A restricted load owns rows 1..81 of Energy and CollisionStp, the restricted
// columns and, for elements, the name; a failed one changes nothing.
void checkRestrictedLoad(const Result<RestrictedLoad>& outcome, const MaterialTable& before, const MaterialTable& after)
{
    if (!outcome.ok()) {
        Require(DifferenceBetween(before, after), "failed restricted load");
        Require(CheckMessage(outcome.error(), before.FilePath), "restricted load message");
        return;
    }
    const bool elementLayout = &RestrictedLayoutOf(*before.PickedFile) == &RestrictedElementLayout;
    Require(outcome.value().elementLayout == elementLayout, "layout follows the extension");
    if (!outcome.warning().empty())
        Require(CheckMessage(outcome.warning(), before.FilePath), "restricted load warning");
    Require(after.Owner == TableOwner::Restricted && after.LoadCount == before.LoadCount + 1, "load marks the table");
    Require(CheckRestrictedTable(after), "restricted table");
    MaterialTable untouched = after;
    for (int i = 1; i <= RestrictedRows; ++i) {
        untouched.Energy[i] = before.Energy[i];
        untouched.CollisionStp[i] = before.CollisionStp[i];
    }
    untouched.RestrictedStp = before.RestrictedStp;
    untouched.MedAirRatio = before.MedAirRatio;
    untouched.MedAirRatioAvailable = before.MedAirRatioAvailable;
    if (elementLayout)
        untouched.MaterialName = before.MaterialName;
    untouched.Owner = before.Owner;
    untouched.LoadCount = before.LoadCount;
    untouched.LoadedFrom = before.LoadedFrom;
    Require(after.LoadedFrom.FilePath == before.FilePath, "load records the file it read");
    Require(DifferenceBetween(before, untouched), "restricted load touched a field it does not own");
}

MaterialTable loadAs(const LibraryFile& file, bool compound, const AirReference& air)
{
    MaterialTable table = EarlierMaterial();
    SetPickedFile(table, file);
    table.CompoundSelected = compound;
    const MaterialTable before = table;
    const Result<RestrictedLoad> outcome = LoadRestrictedTable(table, air);
    checkRestrictedLoad(outcome, before, table);
    return table;
}

// The air reference on the library's grid with its values divided by
// 10^exponent: the ratio to air then reaches the ends of the double range
// without needing an air file and a material file in one input.
AirReference scaledAir(int exponent)
{
    AirReference air = EarlierAir();
    for (int i = 1; i <= RestrictedRows; ++i)
        air.Value[i] /= std::pow(10.0, exponent);
    return air;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder scratch;
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    scratch.write("RSC/Air.rsc", content);
    scratch.write("RST/Input.rst", content);
    scratch.write("RSC/Input.rsc", content);

    AirReference fuzzedAir = EarlierAir();
    checkAirRead(LoadAirReference(fuzzedAir, {}), fuzzedAir);

    // The last byte also picks the air scale, 10^0 to 10^255.
    const AirReference air = scaledAir(size > 0 ? data[size - 1] : 0);
    const LibraryFile element{{}, RestrictedElementFolder, "Input.rst"};
    const LibraryFile compound{{}, RestrictedCompoundFolder, "Input.rsc"};
    loadAs(element, false, air);
    loadAs(compound, true, air);
    if (fuzzedAir.Loaded) {
        // The air file loaded as a material is air over air: exactly 1 in every row.
        const MaterialTable airOverAir = loadAs(compound, true, fuzzedAir);
        Require(airOverAir.MedAirRatioAvailable, "air over air has a ratio");
        for (int i = 1; i <= RestrictedRows; ++i)
            Require(airOverAir.MedAirRatio[i] == 1.0, "air over air is 1");
    }
    return 0;
}
