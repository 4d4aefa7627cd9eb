#include "RestrictedTable.h"

#include "DataFileReader.h"
#include "FileChecks.h"
#include "Library.h"
#include "Limits.h"
#include "NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace esp {

namespace {

struct RestrictedRowsRead {
    RestrictedColumn energy, collision, restricted;
};

RestrictedRowsRead readRestrictedRows(DataFileReader& reader)
{
    RestrictedRowsRead rows;
    for (int i = 1; i <= RestrictedRows; ++i) {
        rows.energy[i] = ReadEnergy(reader);
        rows.collision[i] = ReadValue(reader, CollisionRule);
        rows.restricted[i] = ReadValue(reader, RestrictedRule);
    }
    RequireAscendingEnergies(rows.energy, RestrictedRows);
    return rows;
}

// The header lines of a restricted file, and what they say of its origin.
TableOrigin readRestrictedHeader(DataFileReader& reader, const RestrictedLayout& layout)
{
    TableOrigin origin;
    for (int line = 1; line <= layout.headerLines; ++line) {
        const std::string text = reader.readLine();
        if (line == DataSetLine)
            origin.dataSet = DataSetNamedIn(text);
        if (line == layout.descriptionLine)
            origin.cutoffKeV = CutoffNamedIn(text).value_or(DefaultCutoffKeV);
    }
    return origin;
}

// Why a material's ratio to air cannot be formed although both tables were
// read: another data set or another cut-off; empty when the two compare.
std::string incomparableWithAir(const TableOrigin& material, const AirReference& air, const std::string& materialPath)
{
    const std::string airPath = air.File.displayPath();
    if (material.dataSet != air.Origin.dataSet)
        return "The ratio to air is not formed: " + materialPath + " comes from " + material.dataSetInWords() + ", "
               + airPath + " from " + air.Origin.dataSetInWords() + ".";
    if (!SameCutoff(material.cutoffKeV, air.Origin.cutoffKeV))
        return "The ratio to air is not formed: " + materialPath + " is for a cut-off of "
               + FormatGeneral(material.cutoffKeV) + " keV, " + airPath + " for a cut-off of "
               + FormatGeneral(air.Origin.cutoffKeV) + " keV.";
    return {};
}

// Two energies of one grid written with six significant digits agree far
// better than this.
bool sameGrid(const RestrictedColumn& a, const RestrictedColumn& b)
{
    for (int i = 1; i <= RestrictedRows; ++i)
        if (std::abs(a[i] - b[i]) > 1e-6 * std::abs(b[i]))
            return false;
    return true;
}

// The ratio of the table to air row by row, when every row of it can be shown
// in its pattern; otherwise the warning that says why there is none.
struct RatioFormed {
    std::optional<RestrictedColumn> ratio;
    std::string warning;
};

RatioFormed formRatio(const RestrictedTable& table, const AirReference& air)
{
    const std::string path = table.File.displayPath();
    if (!sameGrid(table.Energy, air.Energy))
        return {std::nullopt, "The energies of " + path + " differ from those of " + air.File.displayPath()
                                  + ": the ratio to air is not available."};
    if (std::string incomparable = incomparableWithAir(table.Origin, air, path); !incomparable.empty())
        return {std::nullopt, std::move(incomparable)};
    // Both values of every row are usable, or the files were refused; the
    // ratio is formed only where all of them can be shown in its pattern.
    RestrictedColumn ratio;
    for (int i = 1; i <= RestrictedRows; ++i) {
        ratio[i] = table.RestrictedStp[i] / air.Value[i];
        if (!FitsRatioPattern(ratio[i]))
            return {std::nullopt, "The restricted stopping power in row " + std::to_string(i) + " of " + path
                                      + " is not between " + FormatNumber(SmallestRatio, NumberPattern::Fixed4)
                                      + " and " + FormatNumber(std::nextafter(RatioLimit, 0.0), NumberPattern::Fixed4)
                                      + " times that of air: the ratio to air is not available."};
    }
    return {ratio, {}};
}

}  // namespace

Result<AirReference> LoadAirReference(const Library& library)
{
    AirReference air;
    air.File = library.airReferenceFile();
    try {
        DataFileReader reader = DataFileReader::open(air.File.path());
        air.Origin = readRestrictedHeader(reader, RestrictedCompoundLayout);
        const RestrictedRowsRead rows = readRestrictedRows(reader);
        air.Energy = rows.energy;
        air.Value = rows.restricted;
    } catch (const DataFileError& error) {
        return Result<AirReference>::failure(DescribeReadFailure(air.File.displayPath(), error)
                                                 + " The ratio to air is not available.",
                                             ReadFailureKind(error));
    }
    return Result<AirReference>::success(std::move(air));
}

Result<std::string> ReadLineOf(const LibraryFile& file, int lineNumber)
{
    try {
        DataFileReader reader = DataFileReader::open(file.path());
        reader.skipLines(lineNumber - 1);
        return Result<std::string>::success(reader.readLine());
    } catch (const DataFileError& error) {
        return Result<std::string>::failure(DescribeReadFailure(file.displayPath(), error), ReadFailureKind(error));
    }
}

Result<std::string> ReadDescriptionLine(const LibraryFile& file)
{
    return ReadLineOf(file, RestrictedLayoutOf(file).descriptionLine);
}

Result<TableOrigin> ReadRestrictedOrigin(const LibraryFile& file)
{
    try {
        DataFileReader reader = DataFileReader::open(file.path());
        return Result<TableOrigin>::success(readRestrictedHeader(reader, RestrictedLayoutOf(file)));
    } catch (const DataFileError& error) {
        return Result<TableOrigin>::failure(DescribeReadFailure(file.displayPath(), error), ReadFailureKind(error));
    }
}

Result<RestrictedTable> LoadRestrictedTable(const LibraryFile& file, const std::optional<AirReference>& air,
                                            bool ratioAsked)
{
    const RestrictedLayout& layout = RestrictedLayoutOf(file);
    RestrictedTable table;
    table.File = file;
    table.ElementLayout = &layout == &RestrictedElementLayout;
    table.RatioAsked = ratioAsked;
    try {
        DataFileReader reader = DataFileReader::open(file.path());
        table.Origin = readRestrictedHeader(reader, layout);
        const RestrictedRowsRead rows = readRestrictedRows(reader);
        table.Energy = rows.energy;
        table.CollisionStp = rows.collision;
        table.RestrictedStp = rows.restricted;
        // The trailing fields are optional: a file may end right after its last row.
        if (layout.trailingName && !reader.atEnd()) {
            reader.readField();
            if (!reader.atEnd())
                table.ElementName = reader.readField();
        }
    } catch (const DataFileError& error) {
        return Result<RestrictedTable>::failure(DescribeReadFailure(file.displayPath(), error), ReadFailureKind(error));
    }
    if (!ratioAsked || !air)
        return Result<RestrictedTable>::success(std::move(table));
    RatioFormed formed = formRatio(table, *air);
    table.MedAirRatio = formed.ratio;
    return Result<RestrictedTable>::success(std::move(table), std::move(formed.warning));
}

}  // namespace esp
