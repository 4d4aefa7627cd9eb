#include "EqualIntervalFormat.h"

#include "NumberFormat.h"

namespace esp {

std::string EqualIntervalListLine(const EqualIntervalTable& table, const EqualIntervalRequest& request, int r)
{
    return FormatNumber(EqualIntervalEnergy(request.S, request.D, r), NumberPattern::Sci4)
           + FormatNumber(table.Rows[r][1], NumberPattern::Sci4Blank2)
           + FormatNumber(table.Rows[r][2], NumberPattern::Sci4Blank2);
}

std::string EqualIntervalCsvLine(const EqualIntervalTable& table, const EqualIntervalRequest& request, int r)
{
    return FormatNumber(EqualIntervalEnergy(request.S, request.D, r), NumberPattern::Sci4Blank1) + ","
           + FormatNumber(table.Rows[r][1], NumberPattern::Sci4Blank1) + ","
           + FormatNumber(table.Rows[r][2], NumberPattern::Sci4Blank1);
}

std::string EqualIntervalCsvText(const std::string& header, const EqualIntervalTable& table,
                                 const EqualIntervalRequest& request)
{
    static constexpr char lineEnd[] = "\r\n";
    std::string text = header + lineEnd;
    for (int r = 0; r <= request.n; ++r)
        text += EqualIntervalCsvLine(table, request, r) + lineEnd;
    return text;
}

}  // namespace esp
