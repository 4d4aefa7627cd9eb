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

std::optional<std::string> CheckTableSource(const MaterialTable& material, EqualIntervalSource source)
{
    if (material.Owner == ownerOf(source))
        return std::nullopt;
    const std::string load = "Pick a material in " + calculatorOf(source) + " and press OK first.";
    if (material.Owner == TableOwner::None)
        return "No material has been loaded. " + load;
    return "The other calculator has loaded a material since, so no " + kindOf(source) + " table is loaded now. "
           + load;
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

PreparedTable PrepareEqualIntervalTable(EqualIntervalSource source, const EqualIntervalFields& fields,
                                        const MaterialTable& material, EqualIntervalTable& out)
{
    RequestReading reading = ReadEqualIntervalRequest(fields);
    if (!reading.request)
        return {std::nullopt, reading.message};
    if (std::optional<std::string> refusal = CheckTableSource(material, source))
        return {std::nullopt, *refusal};
    const EqualIntervalRequest& request = *reading.request;
    if (std::optional<std::string> refusal = CheckRowEnergies(request, material.Energy[lastRowOf(source)]))
        return {std::nullopt, *refusal};
    if (std::optional<int> row = BuildFromSource(source, material, request, out))
        return {std::nullopt, "The loaded table has no positive value to interpolate at "
                                  + FormatGeneral(EqualIntervalEnergy(request.S, request.D, *row)) + " MeV."};
    return {request, {}};
}

}  // namespace esp
