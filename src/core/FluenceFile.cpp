#include "FluenceFile.h"

#include "Limits.h"
#include "NumberFormat.h"
#include "NumberText.h"
#include "QuotedText.h"
#include "RegularFile.h"

#include <optional>

namespace esp {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The fields of a line: separated by commas, semicolons, tabs and blanks, a
// run of them counting as one separator.
std::vector<std::string_view> fieldsOf(std::string_view line)
{
    const auto separator = [](char c) { return c == ',' || c == ';' || c == ' ' || c == '\t'; };
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && separator(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !separator(line[i]))
            ++i;
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// Whether a field is meant as a number, readable or not: it starts with a
// digit, or a point or a sign before one ("1e-400", "-.5", "2,5"), or it is
// an infinity or not-a-number spelt out. A header's words are none of these.
bool looksLikeNumber(std::string_view field)
{
    if (!field.empty() && (field.front() == '+' || field.front() == '-'))
        field.remove_prefix(1);
    if (!field.empty() && field.front() == '.')
        field.remove_prefix(1);
    if (!field.empty() && IsDigit(field.front()))
        return true;
    std::string lower;
    for (char c : field)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower == "nan" || lower == "inf" || lower == "infinity";
}

bool holdsANumber(const std::vector<std::string_view>& fields)
{
    for (std::string_view field : fields)
        if (looksLikeNumber(field))
            return true;
    return false;
}

Result<std::vector<FluencePoint>> refusal(const std::string& message)
{
    return Result<std::vector<FluencePoint>>::failure(message, FailureKind::BadInput);
}

// The points of what was read, or why `what` ("the spectrum file 'x.csv'")
// could not be read.
Result<std::vector<FluencePoint>> spectrumOf(const FileContents& contents, const std::string& what,
                                             const std::string& name)
{
    if (!contents.refusal)
        return ReadSpectrumText(contents.text, name);
    const std::string why =
        *contents.refusal == FileRefusal::TooLarge
            ? "it is larger than " + std::to_string(SpectrumFileMaxSize >> 20) + " MB, too large to be a spectrum"
            : RefusalText(contents);
    return Result<std::vector<FluencePoint>>::failure(what + " cannot be read: " + why, FailureKind::FileUnusable);
}

}  // namespace

Result<std::vector<FluencePoint>> ReadSpectrumText(std::string_view text, const std::string& name)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    std::vector<FluencePoint> points;
    bool headerAllowed = true;
    std::size_t start = 0;
    for (long number = 1; start < text.size(); ++number) {
        const std::size_t newline = text.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        const std::string_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        const std::string where = name + " line " + std::to_string(number) + ": ";
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string_view> fields = fieldsOf(line);
        std::optional<double> energy, fluence;
        if (fields.size() == 2) {
            energy = ReadNumber(fields[0]);
            fluence = ReadNumber(fields[1]);
        }
        if (!energy || !fluence) {
            // Only the first line that is not blank may be a header, and only
            // one that holds no number at all.
            if (headerAllowed && !holdsANumber(fields)) {
                headerAllowed = false;
                continue;
            }
            return refusal(where + "'" + Quoted(line)
                           + "' is not an energy and a fluence (two numbers, such as 0.5,1.2e3)");
        }
        headerAllowed = false;
        if (*energy < 0)
            return refusal(where + "the energy " + Quoted(fields[0]) + " MeV is negative");
        if (*energy > EnergyMax)
            return refusal(where + "the energy " + Quoted(fields[0]) + " MeV lies above " + FormatGeneral(EnergyMax)
                           + " MeV, the end of the library's energies");
        if (*fluence < 0)
            return refusal(where + "the fluence " + Quoted(fields[1]) + " is negative");
        if (!points.empty() && !(*energy > points.back().energy))
            return refusal(where + "the energies do not ascend: " + Quoted(fields[0]) + " MeV follows "
                           + SixDigits(points.back().energy) + " MeV");
        points.push_back({*energy, *fluence});
    }
    if (points.empty())
        return refusal(name + " holds no spectrum: not one line of an energy and a fluence");
    return Result<std::vector<FluencePoint>>::success(std::move(points));
}

Result<std::vector<FluencePoint>> ReadSpectrumFile(const std::filesystem::path& file)
{
    return spectrumOf(ReadRegularFile(file, SpectrumFileMaxSize), "the spectrum file '" + Quoted(file.string()) + "'",
                      file.string());
}

Result<std::vector<FluencePoint>> ReadSpectrumStream(std::istream& in, const std::string& name)
{
    return spectrumOf(ReadWholeStream(in, SpectrumFileMaxSize), name, name);
}

}  // namespace esp
