#include "TableOrigin.h"

#include "DataSet.h"
#include "LibraryLayout.h"
#include "Limits.h"
#include "NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace esp {

bool SameCutoff(double aKeV, double bKeV) { return std::abs(aKeV - bKeV) <= 1e-9 * std::max(aKeV, bKeV); }

std::string TableOrigin::dataSetInWords() const
{
    return dataSet.empty() ? std::string("a data set it does not name") : dataSet;
}

std::string DataSetNamedIn(const std::string& line)
{
    const std::string prefix = DataSetPrefix;
    if (line.compare(0, prefix.size(), prefix) != 0)
        return {};
    const std::size_t end = line.find(';', prefix.size());
    std::string name = line.substr(prefix.size(), end == std::string::npos ? std::string::npos : end - prefix.size());
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

std::optional<double> CutoffNamedIn(const std::string& descriptionLine)
{
    const std::size_t label = descriptionLine.rfind(CutoffLabel);
    if (label == std::string::npos)
        return std::nullopt;
    std::size_t at = label + std::string(CutoffLabel).size();
    while (at < descriptionLine.size() && (descriptionLine[at] == '=' || descriptionLine[at] == ' '))
        ++at;
    double value = 0;
    const char* first = descriptionLine.data() + at;
    const char* last = descriptionLine.data() + descriptionLine.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error != std::errc() || end == first || !std::isfinite(value) || !(value > 0))
        return std::nullopt;
    return value;
}

std::string CutoffText(double keV) { return FormatGeneral(keV); }

std::string DescribeOrigin(const TableOrigin& origin)
{
    std::string words = origin.dataSet.empty() ? std::string("data set not named") : origin.dataSet;
    if (origin.cutoffKeV > 0)
        words += ", \u0394 = " + CutoffText(origin.cutoffKeV) + " keV";
    return words;
}

bool IsUsualOrigin(const TableOrigin& origin)
{
    const bool usualDataSet = origin.dataSet.empty() || origin.dataSet == DataSetName(UsualDataSet);
    const bool usualCutoff = !(origin.cutoffKeV > 0) || origin.cutoffKeV == DefaultCutoffKeV;
    return usualDataSet && usualCutoff;
}

}  // namespace esp
