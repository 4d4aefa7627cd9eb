#include "LibraryMedium.h"

#include "EnergyLookup.h"
#include "Limits.h"
#include "MaterialQuery.h"

#include <limits>
#include <memory>

namespace esp {

namespace {

// Where a curve has no value.
constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

}  // namespace

Result<MediumStoppingPowers> MediumOf(const UnrestrictedTable& table, const std::string& name)
{
    if (!table.ZOverA)
        return Result<MediumStoppingPowers>::failure(
            "The file " + table.File.displayPath() + " names no Z/A on its second line, so the knock-on electrons "
                + "and the restricted stopping power of " + name
                + " at a cut-off are unknown: no stopping-power ratio can be formed for it.",
            FailureKind::FileUnusable);
    // The curves share one copy of the table.
    const auto shared = std::make_shared<const UnrestrictedTable>(table);
    const auto collision = [shared](double e) { return LookupEnergy(*shared, e).CollisionStp.value_or(NoValue); };
    const auto radiative = [shared](double e) { return LookupEnergy(*shared, e).RadiativeStp.value_or(NoValue); };
    return Result<MediumStoppingPowers>::success(MediumStoppingPowers(name, collision, radiative, *table.ZOverA));
}

namespace {

struct LoadedMedium {
    MediumStoppingPowers medium;
    std::string dataSet;
};

Result<LoadedMedium> loadMedium(const Library& library, const std::string& name)
{
    const Result<LoadedMaterial> material = LoadMaterial(library, name, false);
    if (!material.ok())
        return PassFailure<LoadedMedium>(material);
    const Result<MediumStoppingPowers> medium = MediumOf(material.value().unrestricted, name);
    if (!medium.ok())
        return PassFailure<LoadedMedium>(medium);
    return Result<LoadedMedium>::success({medium.value(), material.value().unrestricted.Origin.dataSet});
}

}  // namespace

double LibraryCutoffKeV(const Library& library)
{
    const Library opened = Library::Open(library.folder());
    const double keV = opened.airOrigin() ? opened.airOrigin()->cutoffKeV : 0.0;
    return keV > 0 ? keV : DefaultCutoffKeV;
}

Result<RatioMedia> LoadRatioMedia(const Library& library, const std::string& medium, const std::string& reference)
{
    const Result<LoadedMedium> first = loadMedium(library, medium);
    if (!first.ok())
        return PassFailure<RatioMedia>(first);
    const Result<LoadedMedium> second = loadMedium(library, reference);
    if (!second.ok())
        return PassFailure<RatioMedia>(second);
    if (first.value().dataSet != second.value().dataSet) {
        const auto named = [](const std::string& set) { return set.empty() ? std::string("no data set") : set; };
        return Result<RatioMedia>::failure("the files of " + medium + " and " + reference + " name different data "
                                               + "sets, " + named(first.value().dataSet) + " and "
                                               + named(second.value().dataSet)
                                               + ": a ratio compares two materials of one data set",
                                           FailureKind::BadInput);
    }
    return Result<RatioMedia>::success({first.value().medium, second.value().medium, first.value().dataSet});
}

}  // namespace esp
