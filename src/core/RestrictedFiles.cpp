#include "RestrictedFiles.h"

#include "DataFileReader.h"
#include "FileChecks.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace esp {

namespace {

constexpr int ElementHeaderLines = 9;
constexpr int CompoundHeaderLines = 4;

struct RestrictedRowsRead {
    RestrictedColumn energy, collision, restricted;
};

RestrictedRowsRead readRestrictedRows(DataFileReader& reader)
{
    RestrictedRowsRead rows;
    for (int i = 1; i <= RestrictedRows; ++i) {
        rows.energy[i] = reader.readNumber();
        rows.collision[i] = reader.readNumber();
        rows.restricted[i] = reader.readNumber();
    }
    RequireAscendingEnergies(rows.energy, RestrictedRows);
    return rows;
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

}  // namespace

LoadOutcome LoadAirReference(AirReference& air)
{
    air.Loaded = false;
    RestrictedRowsRead rows;
    try {
        DataFileReader reader = DataFileReader::open(NativePath(AirReferencePath));
        reader.skipLines(CompoundHeaderLines);
        rows = readRestrictedRows(reader);
    } catch (const DataFileError& error) {
        return LoadOutcome::failure(DescribeReadFailure(AirReferencePath, error)
                                    + " The ratio to air is not available.");
    }
    for (int i = 1; i <= RestrictedRows; ++i)
        if (!(rows.restricted[i] > 0))
            return LoadOutcome::failure("The file " + std::string(AirReferencePath) + " cannot be used: row "
                                        + std::to_string(i)
                                        + " holds a restricted stopping power that is not positive."
                                          " The ratio to air is not available.");
    air.Value = rows.restricted;
    air.Energy = rows.energy;
    air.Loaded = true;
    return LoadOutcome::success();
}

std::optional<std::string> ReadDescriptionLine(const std::string& displayPath, int lineNumber)
{
    try {
        DataFileReader reader = DataFileReader::open(NativePath(displayPath));
        reader.skipLines(lineNumber - 1);
        return reader.readLine();
    } catch (const DataFileError&) {
        return std::nullopt;
    }
}

bool UsesElementLayout(const std::string& displayPath)
{
    if (displayPath.size() < 3)
        return false;
    std::string extension = displayPath.substr(displayPath.size() - 3);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "rst";
}

RestrictedLoadOutcome LoadRestrictedTable(MaterialTable& table, const AirReference& air)
{
    RestrictedLoadOutcome outcome;
    outcome.elementLayout = UsesElementLayout(table.FilePath);
    RestrictedRowsRead rows;
    std::optional<std::string> elementName;
    try {
        DataFileReader reader = DataFileReader::open(NativePath(table.FilePath));
        reader.skipLines(outcome.elementLayout ? ElementHeaderLines : CompoundHeaderLines);
        rows = readRestrictedRows(reader);
        // The trailing fields are optional: a file may end right after its last row.
        if (outcome.elementLayout && !reader.atEnd()) {
            reader.readField();
            if (!reader.atEnd())
                elementName = reader.readField();
        }
    } catch (const DataFileError& error) {
        outcome.ok = false;
        outcome.message = DescribeReadFailure(table.FilePath, error);
        return outcome;
    }

    for (int i = 1; i <= RestrictedRows; ++i) {
        table.Energy[i] = rows.energy[i];
        table.CollisionStp[i] = rows.collision[i];
    }
    table.RestrictedStp = rows.restricted;
    if (elementName)
        table.MaterialName = *elementName;

    const bool onAirGrid = air.Loaded && sameGrid(rows.energy, air.Energy);
    RestrictedColumn ratio;
    int overflowRow = 0;  // a value so large that its ratio to air is no number
    for (int i = 1; onAirGrid && i <= RestrictedRows; ++i) {
        ratio[i] = rows.restricted[i] / air.Value[i];
        if (!std::isfinite(ratio[i]) && overflowRow == 0)
            overflowRow = i;
    }
    table.MedAirRatioAvailable = onAirGrid && overflowRow == 0;
    table.MedAirRatio = table.MedAirRatioAvailable ? ratio : RestrictedColumn{};
    if (!table.MedAirRatioAvailable && air.Loaded && table.CompoundSelected) {
        if (overflowRow != 0)
            outcome.message = "The restricted stopping power in row " + std::to_string(overflowRow) + " of "
                              + table.FilePath
                              + " is too large to be divided by that of air: the ratio to air"
                                " is not available.";
        else
            outcome.message = "The energies of " + table.FilePath + " differ from those of "
                              + std::string(AirReferencePath) + ": the ratio to air is not available.";
    }
    table.Owner = TableOwner::Restricted;
    ++table.LoadCount;
    return outcome;
}

}  // namespace esp
