#include "EqualIntervalSource.h"

#include "NumberFormat.h"

namespace esp {

namespace {

TableOwner ownerOf(EqualIntervalSource source)
{
    return source == EqualIntervalSource::Unrestricted ? TableOwner::Unrestricted : TableOwner::Restricted;
}

int lastRowOf(EqualIntervalSource source)
{
    return source == EqualIntervalSource::Unrestricted ? TableRows : RestrictedRows;
}

std::string kindOf(EqualIntervalSource source)
{
    return source == EqualIntervalSource::Unrestricted ? "unrestricted" : "restricted";
}

std::string calculatorOf(EqualIntervalSource source)
{
    return source == EqualIntervalSource::Unrestricted ? "the mass stopping power window"
                                                       : "the restricted mass collision stopping power window";
}

}  // namespace

std::string CsvHeader(EqualIntervalSource source)
{
    return source == EqualIntervalSource::Unrestricted ? "MeV, Collision, Radiate" : "MeV, Unrestricted, Restricted";
}

Result<void> CheckTableSource(const MaterialTable& material, EqualIntervalSource source)
{
    if (material.Owner == ownerOf(source))
        return Result<void>::success();
    const std::string load = "Pick a material in " + calculatorOf(source) + " and press OK first.";
    if (material.Owner == TableOwner::None)
        return Result<void>::failure("No material has been loaded. " + load);
    return Result<void>::failure("The other calculator has loaded a material since, so no " + kindOf(source)
                                 + " table is loaded now. " + load);
}

std::optional<int> BuildFromSource(EqualIntervalSource source, const MaterialTable& material,
                                   const EqualIntervalRequest& request, EqualIntervalTable& out)
{
    if (source == EqualIntervalSource::Unrestricted)
        return BuildEqualIntervalTable(out, material.Energy, request.S, request.D, request.n, material.CollisionStp,
                                       material.RadiativeStp);
    return BuildEqualIntervalTable(out, material.Energy, request.S, request.D, request.n, material.CollisionStp,
                                   material.RestrictedStp);
}

Result<EqualIntervalRequest> PrepareEqualIntervalTable(EqualIntervalSource source, const EqualIntervalFields& fields,
                                                       const MaterialTable& material, EqualIntervalTable& out)
{
    using Prepared = Result<EqualIntervalRequest>;
    const Prepared reading = ReadEqualIntervalRequest(fields);
    if (!reading.ok())
        return reading;
    if (const Result<void> loaded = CheckTableSource(material, source); !loaded.ok())
        return PassFailure<EqualIntervalRequest>(loaded);
    const EqualIntervalRequest& request = reading.value();
    if (const Result<void> energies = CheckRowEnergies(request, material.Energy[lastRowOf(source)]); !energies.ok())
        return PassFailure<EqualIntervalRequest>(energies);
    if (const std::optional<int> row = BuildFromSource(source, material, request, out))
        return Prepared::failure("The loaded table has no positive value to interpolate at "
                                 + FormatGeneral(EqualIntervalEnergy(request.S, request.D, *row)) + " MeV.");
    return reading;
}

}  // namespace esp
