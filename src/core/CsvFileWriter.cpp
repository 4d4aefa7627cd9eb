#include "CsvFileWriter.h"

#include "QuotedText.h"

namespace esp {

Result<void> CheckCsvFileName(const std::string& name)
{
    if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        return Result<void>::failure("\"" + Quoted(name) + "\" is not a file name: it must not contain / or \\.");
    // A line feed, a tab or another control character would be a blank in
    // the field that shows the name, and a name no list shows as typed.
    for (std::size_t i = 0; i < name.size(); ++i)
        if (ControlCharacterAt(name, i))
            return Result<void>::failure("\"" + Quoted(name)
                                         + "\" is not a file name: it must not contain control characters such as "
                                           "a line feed or a tab.");
    return Result<void>::success();
}

std::filesystem::path CsvFilePath(const std::filesystem::path& folder, const std::string& name)
{
    return folder / (name + ".csv");
}

Result<void> SaveCsvFile(const std::filesystem::path& folder, const std::string& name, const std::string& text)
{
    if (Result<void> named = CheckCsvFileName(name); !named.ok())
        return named;
    return ReplaceFileContents(CsvFilePath(folder, name), text);
}

}  // namespace esp
