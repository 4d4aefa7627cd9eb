#include "MaterialQuery.h"

#include "EnergyLookup.h"
#include "Interpolation.h"
#include "MaterialNames.h"
#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace esp {

namespace {

// The first and last energy the unrestricted lookup answers.
std::string energyLimits(const UnrestrictedTable& table)
{
    return SixDigits(std::max(EnergyMin, table.Energy[1])) + " to "
           + SixDigits(std::min(EnergyMax, table.Energy[TableRows])) + " MeV";
}

}  // namespace

Result<LoadedMaterial> LoadMaterial(const Library& library, const std::string& name, bool withRestricted)
{
    using Loaded = Result<LoadedMaterial>;
    const Result<std::optional<MaterialFiles>> found = library.findMaterial(name);
    if (!found.ok())
        return PassFailure<LoadedMaterial>(found);
    if (!found.value()) {
        const Result<std::vector<std::string>> names = library.materialNames();
        return Loaded::failure(UnknownMaterialMessage(name, names.ok() ? names.value() : std::vector<std::string>{},
                                                      "the names are those of the files in STP and STC without "
                                                      "extension"),
                               FailureKind::UnknownMaterial);
    }
    const MaterialFiles& files = *found.value();

    Result<UnrestrictedTable> unrestricted = LoadUnrestrictedTable(files.unrestricted);
    if (!unrestricted.ok())
        return PassFailure<LoadedMaterial>(unrestricted);
    LoadedMaterial material{name, files, unrestricted.value(), std::nullopt, {}};

    if (withRestricted && files.restricted) {
        const Result<AirReference> air = LoadAirReference(library);
        if (!air.ok())
            material.warnings.push_back(air.error());
        // The windows form the ratio for the compounds' list only; a query
        // forms it for every material with a restricted file, elements too.
        const Result<RestrictedTable> restricted = LoadRestrictedTable(
            *files.restricted, air.ok() ? std::optional<AirReference>(air.value()) : std::nullopt, true);
        if (!restricted.ok())
            return PassFailure<LoadedMaterial>(restricted);
        if (!restricted.warning().empty())
            material.warnings.push_back(restricted.warning());
        material.restricted = restricted.value();
    }
    return Loaded::success(std::move(material));
}

Result<QueryRow> QueryEnergy(const LoadedMaterial& material, double energy)
{
    if (!(energy > 0))
        return Result<QueryRow>::failure("is not positive", FailureKind::BadInput);
    const EnergyLookupResult found = LookupEnergy(material.unrestricted, energy);
    if (!found.InRange)
        return Result<QueryRow>::failure("lies outside the table's energies, " + energyLimits(material.unrestricted),
                                         FailureKind::OutOfRange);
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
        row.cutoffKeV = material.restricted->Origin.cutoffKeV;
    }
    return Result<QueryRow>::success(row);
}

namespace {

// The logarithms of a material's tables, taken once for a query of many
// energies (EnergyLookup.h).
struct MaterialLogs {
    UnrestrictedLogs unrestricted;
    std::optional<RestrictedLogs> restricted;
};

MaterialLogs logsOf(const LoadedMaterial& material)
{
    return {LogsOf(material.unrestricted),
            material.restricted ? std::optional<RestrictedLogs>(LogsOf(*material.restricted)) : std::nullopt};
}

// Row k of the columns: QueryEnergy's values at a positive energy inside the
// table, as numbers (a lookup outside the restricted table gives NaN there);
// false for an energy outside the table.
bool writeRow(const LoadedMaterial& material, const MaterialLogs& logs, double energy, const QueryColumns& columns,
              std::size_t k)
{
    const double lnE = std::log(energy);
    const EnergyValues found = LookupEnergyValues(material.unrestricted, logs.unrestricted, energy, lnE);
    if (!found.InRange)
        return false;
    columns.collision[k] = found.CollisionStp;
    columns.radiative[k] = found.RadiativeStp;
    columns.total[k] = found.TotalStp;
    columns.csdaRange[k] = found.CsdaRange;
    columns.radiationYield[k] = found.RadiationYield;
    if (!columns.restricted.empty()) {
        const RestrictedValues restricted =
            material.restricted ? LookupRestrictedValues(*material.restricted, *logs.restricted, energy, lnE)
                                : RestrictedValues{};
        columns.restricted[k] = restricted.RestrictedStp;
        columns.ratioToAir[k] = restricted.MedAirRatio;
    }
    return true;
}

void writeNoData(const QueryColumns& columns, std::size_t k)
{
    for (const std::span<double> column : {columns.collision, columns.radiative, columns.total, columns.csdaRange,
                                           columns.radiationYield, columns.restricted, columns.ratioToAir})
        if (!column.empty())
            column[k] = NoLookupValue;
}

}  // namespace

std::optional<QueryRefusal> QueryEnergies(const LoadedMaterial& material, std::span<const double> energies,
                                          const QueryColumns& columns, OutsideTable outside)
{
    // A column too short for the energies is the caller's mistake, never a
    // write past its end.
    const auto tooShort = [&](std::span<double> column) { return column.size() < energies.size(); };
    if (tooShort(columns.collision) || tooShort(columns.radiative) || tooShort(columns.total)
        || tooShort(columns.csdaRange) || tooShort(columns.radiationYield)
        || (!columns.restricted.empty() && (tooShort(columns.restricted) || tooShort(columns.ratioToAir))))
        throw std::invalid_argument("a query's column is shorter than its energies");
    const MaterialLogs logs = logsOf(material);
    for (std::size_t k = 0; k < energies.size(); ++k) {
        const double energy = energies[k];
        if (energy > 0 && writeRow(material, logs, energy, columns, k))
            continue;
        // QueryEnergy's refusal, with its message.
        const Result<QueryRow> refused = QueryEnergy(material, energy);
        if (refused.kind() != FailureKind::OutOfRange || outside == OutsideTable::Refuse)
            return QueryRefusal{k, refused.error(), refused.kind()};
        writeNoData(columns, k);
    }
    return std::nullopt;
}

Result<double> EnergyOfRange(const LoadedMaterial& material, double range, double rangeFactor,
                             const std::string& rangeUnit)
{
    if (!(range > 0))
        return Result<double>::failure("is not positive", FailureKind::BadInput);
    if (const std::optional<double> energy = LookupCsdaRangeEnergy(material.unrestricted, range))
        return Result<double>::success(*energy);
    const UnrestrictedTable& table = material.unrestricted;
    const bool above = range > table.CsdaRange[TableRows];
    const double limit = above ? table.CsdaRange[TableRows] : table.CsdaRange[ShortRows + 1];
    return Result<double>::failure(std::string("lies ") + (above ? "above the table's last" : "below the table's first")
                                       + " csda range, " + SixDigits(limit * rangeFactor) + " " + rangeUnit + " at "
                                       + SixDigits(table.Energy[above ? TableRows : ShortRows + 1]) + " MeV",
                                   FailureKind::OutOfRange);
}

}  // namespace esp
