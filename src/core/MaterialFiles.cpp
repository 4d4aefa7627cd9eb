#include "MaterialFiles.h"

#include "DataFileReader.h"
#include "FileChecks.h"
#include "NumberFormat.h"

#include <cstring>

namespace esp {

namespace {

struct UnrestrictedRows {
    std::string dataSet;
    double density = 0;
    double meanExcitationEnergy = 0;
    TableColumn energy, collision, radiative, total, range, yield;
};

UnrestrictedRows readUnrestrictedFile(DataFileReader& reader)
{
    UnrestrictedRows rows;
    reader.skipLines(DataSetLine - 1);
    rows.dataSet = DataSetNamedIn(reader.readLine());
    reader.skipLines(UnrestrictedLayout::LinesBeforeDensity - DataSetLine);
    rows.density = ReadValue(reader, DensityRule);
    rows.meanExcitationEnergy = ReadValue(reader, MeanExcitationEnergyRule);
    reader.skipLines(UnrestrictedLayout::LinesAfterDensity);
    for (int r = 1; r <= TableRows; ++r) {
        rows.energy[r] = ReadEnergy(reader);
        rows.collision[r] = ReadValue(reader, CollisionRule);
        rows.radiative[r] = ReadValue(reader, RadiativeRule);
        rows.total[r] = ReadValue(reader, TotalRule);
        if (r > ShortRows) {
            rows.range[r] = ReadValue(reader, CsdaRangeRule);
            rows.yield[r] = ReadValue(reader, RadiationYieldRule);
        }
        reader.readNumber();  // the density-effect parameter, not used
    }
    RequireAscendingEnergies(rows.energy, TableRows);
    return rows;
}

}  // namespace

std::string MaterialNameFromTitle(const std::string& title)
{
    const std::size_t found = title.find(UnrestrictedLayout::TitleMarker);
    const long p = found == std::string::npos ? 0 : static_cast<long>(found) + 1;
    const long n = static_cast<long>(title.size()) - (p + 12);
    if (n <= 0)
        return {};
    return title.substr(title.size() - static_cast<std::size_t>(n));
}

Result<void> ReadMaterialHeader(MaterialTable& table, const LibraryFile& file)
{
    try {
        DataFileReader reader = DataFileReader::open(file.path());
        const std::string title = reader.readLine();
        const std::string dataSet = DataSetNamedIn(reader.readLine());
        reader.skipLines(UnrestrictedLayout::LinesBeforeDensity - DataSetLine);
        const double density = ReadValue(reader, DensityRule);
        const double meanExcitationEnergy = ReadValue(reader, MeanExcitationEnergyRule);
        SetPickedFile(table, file);
        table.MaterialName = MaterialNameFromTitle(title);
        table.Origin = {dataSet, 0};
        table.Density = density;
        table.MeanExcitationEnergy = meanExcitationEnergy;
        return Result<void>::success();
    } catch (const DataFileError& error) {
        return Result<void>::failure(DescribeReadFailure(file.displayPath(), error));
    }
}

Result<LoadNumber> LoadUnrestrictedTable(MaterialTable& table, const std::function<void()>& processPendingEvents)
{
    if (!table.PickedFile)
        return Result<LoadNumber>::failure("No file is picked.");
    UnrestrictedRows rows;
    try {
        DataFileReader reader = DataFileReader::open(table.PickedFile->path());
        rows = readUnrestrictedFile(reader);
    } catch (const DataFileError& error) {
        return Result<LoadNumber>::failure(DescribeReadFailure(table.FilePath, error));
    }

    table.Origin = {rows.dataSet, 0};
    table.Density = rows.density;
    table.MeanExcitationEnergy = rows.meanExcitationEnergy;
    table.Energy = rows.energy;
    table.CollisionStp = rows.collision;
    table.RadiativeStp = rows.radiative;
    table.TotalStp = rows.total;
    table.CsdaRange = rows.range;
    table.RadiationYield = rows.yield;
    table.Owner = TableOwner::Unrestricted;
    table.LoadedFrom = {table.FilePath, table.Origin};
    const LoadNumber number = ++table.LoadCount;

    if (processPendingEvents)
        processPendingEvents();

    for (int r = 1; r <= TableRows; ++r)
        table.ListLines[r] = UnrestrictedListLine(table, r);
    return Result<LoadNumber>::success(number);
}

std::string UnrestrictedListLine(const MaterialTable& table, int row)
{
    const auto f = [](double v) { return FormatNumber(v, NumberPattern::Sci3); };
    return " " + f(table.Energy[row]) + "  " + f(table.CollisionStp[row]) + "  " + f(table.RadiativeStp[row]) + "  "
           + f(table.TotalStp[row]);
}

}  // namespace esp
