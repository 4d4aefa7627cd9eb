#include "RatioTableText.h"

#include "DelimitedCell.h"
#include "NumberFormat.h"
#include "NumberText.h"
#include "TableOrigin.h"

#include <cstdio>

namespace esp {

std::string RatioTableOrigin(const RatioTable& table) { return DescribeOrigin({table.dataSet, table.cutoffKeV}); }

std::string RatioTableLine(const RatioAtEnergy& row)
{
    char energy[32];
    std::snprintf(energy, sizeof energy, "%8.2f", row.energy);
    return std::string(energy) + "    " + FormatNumber(row.ratio.ratio, NumberPattern::Fixed4);
}

std::vector<std::string> RatioTableColumns(const RatioTable& table)
{
    return {"E0 (MeV)", "s " + table.medium + "/" + table.reference + " (" + RatioTableOrigin(table) + ")"};
}

std::string RatioTableCsv(const RatioTable& table)
{
    std::string text = "e0_MeV,ratio,medium,reference,data_set,cutoff_keV\r\n";
    const std::string described = DelimitedCell(table.medium, ',') + "," + DelimitedCell(table.reference, ',') + ","
                                  + DelimitedCell(table.dataSet, ',') + "," + SixDigits(table.cutoffKeV);
    for (const RatioAtEnergy& row : table.rows)
        text += SixDigits(row.energy) + "," + SixDigits(row.ratio.ratio) + "," + described + "\r\n";
    return text;
}

}  // namespace esp
