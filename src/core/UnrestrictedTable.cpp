#include "UnrestrictedTable.h"

#include "DataFileReader.h"
#include "FileChecks.h"

#include <string_view>

namespace esp {

namespace {

// The lines above the rows: title, data set, density and I.
MaterialHeader readHeader(DataFileReader& reader, const LibraryFile& file)
{
    MaterialHeader header;
    header.File = file;
    header.MaterialName = MaterialNameFromTitle(reader.readLine());
    const std::string dataSetLine = reader.readLine();
    header.Origin = {DataSetNamedIn(dataSetLine), 0};
    header.ZOverA = ZOverANamedIn(dataSetLine);
    reader.skipLines(UnrestrictedLayout::LinesBeforeDensity - DataSetLine);
    header.Density = ReadValue(reader, DensityRule);
    header.MeanExcitationEnergy = ReadValue(reader, MeanExcitationEnergyRule);
    return header;
}

void readRows(DataFileReader& reader, UnrestrictedTable& table)
{
    reader.skipLines(UnrestrictedLayout::LinesAfterDensity);
    for (int r = 1; r <= TableRows; ++r) {
        table.Energy[r] = ReadEnergy(reader);
        table.CollisionStp[r] = ReadValue(reader, CollisionRule);
        table.RadiativeStp[r] = ReadValue(reader, RadiativeRule);
        table.TotalStp[r] = ReadValue(reader, TotalRule);
        if (r > ShortRows) {
            table.CsdaRange[r] = ReadValue(reader, CsdaRangeRule);
            table.RadiationYield[r] = ReadValue(reader, RadiationYieldRule);
        }
        reader.readNumber();  // the density-effect parameter, not used
    }
    RequireAscendingEnergies(table.Energy, TableRows);
}

}  // namespace

std::optional<double> ZOverANamedIn(const std::string& line)
{
    constexpr std::string_view label = "Z/A = ";
    const std::size_t at = line.find(label);
    if (at == std::string::npos)
        return std::nullopt;
    const std::string_view rest = std::string_view(line).substr(at + label.size());
    const std::optional<double> value = ParseDataNumber(rest.substr(0, rest.find(' ')));
    if (!value || !(*value > 0))
        return std::nullopt;
    return value;
}

std::string MaterialNameFromTitle(const std::string& title)
{
    const std::size_t found = title.find(UnrestrictedLayout::TitleMarker);
    const long p = found == std::string::npos ? 0 : static_cast<long>(found) + 1;
    const long n = static_cast<long>(title.size()) - (p + 12);
    if (n <= 0)
        return {};
    return title.substr(title.size() - static_cast<std::size_t>(n));
}

Result<MaterialHeader> ReadMaterialHeader(const LibraryFile& file)
{
    try {
        DataFileReader reader = DataFileReader::open(file.path());
        return Result<MaterialHeader>::success(readHeader(reader, file));
    } catch (const DataFileError& error) {
        return Result<MaterialHeader>::failure(DescribeReadFailure(file.displayPath(), error), ReadFailureKind(error));
    }
}

Result<UnrestrictedTable> LoadUnrestrictedTable(const LibraryFile& file)
{
    try {
        DataFileReader reader = DataFileReader::open(file.path());
        UnrestrictedTable table;
        static_cast<MaterialHeader&>(table) = readHeader(reader, file);
        readRows(reader, table);
        return Result<UnrestrictedTable>::success(std::move(table));
    } catch (const DataFileError& error) {
        return Result<UnrestrictedTable>::failure(DescribeReadFailure(file.displayPath(), error),
                                                  ReadFailureKind(error));
    }
}

}  // namespace esp
