/*
 * Loads one library material into a LoadedMaterial and answers lookups from its tables.
 * LoadMaterial finds the material's files and reads the unrestricted header and table. When asked,
 * and when the material has a restricted file, it also loads the library's air reference and the
 * restricted table. Failures that stop the load throw; a missing air reference or a restricted
 * load's warning is kept in warnings instead. QueryEnergy and EnergyOfRange only read the tables
 * already loaded, so LoadMaterial comes first.
 */
#include "MaterialQuery.h"

#include "CommandError.h"

#include "core/EnergyLookup.h"
#include "core/MaterialFiles.h"
#include "core/RestrictedFiles.h"

namespace esp::cli {

LoadedMaterial LoadMaterial(const std::filesystem::path& library, const std::string& name, bool withRestricted)
{
    // Empty when no file matches the name; the refusal passes the library's names so the message
    // can offer close ones.
    const std::optional<MaterialFiles> files = FindMaterialFiles(library, name);
    if (!files)
        throw BadInput(UnknownMaterialMessage(name, LibraryMaterialNames(library),
                                              "the names are those of the files in STP and STC without extension"));
    // restricted and warnings start empty; restricted stays empty unless the branch below fills
    // it.
    LoadedMaterial material{name, *files, {}, {}, {}};

    // The header goes into the same table that LoadUnrestrictedTable then fills.
    const Result<void> header = ReadMaterialHeader(material.unrestricted, files->unrestricted);
    if (!header.ok())
        throw FileFailure(header.error());
    const Result<LoadNumber> loaded = LoadUnrestrictedTable(material.unrestricted, nullptr);
    if (!loaded.ok())
        throw FileFailure(loaded.error());

    if (withRestricted && files->restricted) {
        AirReference air;
        const Result<void> airLoaded = LoadAirReference(air, library);
        // A failed air reference does not stop the load: the restricted table is still loaded, and
        // the error becomes a warning.
        if (!airLoaded.ok())
            material.warnings.push_back(airLoaded.error());
        // emplace builds the table in place, so the settings below reach the stored table.
        MaterialTable& restricted = material.restricted.emplace();
        SetPickedFile(restricted, *files->restricted);
        // The windows form the ratio for the compounds' list only; here every
        // material with a restricted file gets it, elements too.
        restricted.CompoundSelected = true;
        const Result<RestrictedLoad> restrictedLoaded = LoadRestrictedTable(restricted, air);
        if (!restrictedLoaded.ok())
            throw FileFailure(restrictedLoaded.error());
        if (!restrictedLoaded.warning().empty())
            material.warnings.push_back(restrictedLoaded.warning());
    }
    return material;
}

std::optional<QueryRow> QueryEnergy(const LoadedMaterial& material, double energy)
{
    const EnergyLookupResult found = LookupEnergy(material.unrestricted, energy);
    // Outside the unrestricted table, no row is made and the restricted table is not consulted.
    if (!found.InRange)
        return std::nullopt;
    QueryRow row;
    row.energy = energy;
    row.collision = found.CollisionStp;
    row.radiative = found.RadiativeStp;
    row.total = found.TotalStp;
    row.csdaRange = found.CsdaRange;
    row.radiationYield = found.RadiationYield;
    if (material.restricted) {
        const RestrictedLookupResult restricted = LookupRestrictedEnergy(*material.restricted, energy);
        if (restricted.InRange) {
            row.restricted = restricted.RestrictedStp;
            row.ratioToAir = restricted.MedAirRatio;
        }
        // The cut-off is set whenever a restricted table exists, even when the energy lies outside
        // it; restricted and ratioToAir then stay empty.
        row.cutoffKeV = material.restricted->Origin.cutoffKeV;
    }
    return row;
}

std::optional<double> EnergyOfRange(const LoadedMaterial& material, double range)
{
    // Only the unrestricted table's csda ranges are searched.
    return LookupCsdaRangeEnergy(material.unrestricted, range);
}

}  // namespace esp::cli
