#include "ChartCaptions.h"

#include "NumberFormat.h"

namespace esp {

std::string UnrestrictedChartCaption(const MaterialTable& table)
{
    return "  " + table.MaterialName + "     Density = " + FormatNumber(table.Density, NumberPattern::Fixed3To6)
           + "[g/cm3]     (S/\u03c1)";
}

std::string RestrictedChartCaption(const std::string& filePath)
{
    // A path too short to carry an extension leaves nothing of itself.
    const std::string stem = filePath.size() > 4 ? filePath.substr(0, filePath.size() - 4) : std::string();
    return stem + "  :  Mass Collision Stopping Power";
}

}  // namespace esp
