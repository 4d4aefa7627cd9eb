#include "Library.h"

#include "FileListing.h"
#include "RestrictedTable.h"

namespace esp {

namespace {

// The stem of a listed file: its name without the part's extension.
std::string stemOf(const std::string& fileName, const LibraryFolder& part)
{
    return fileName.substr(0, fileName.size() - std::string(part.extension).size() - 1);
}

// The file of `part` whose stem is `name`, the first in the list's order.
Result<std::optional<LibraryFile>> fileNamed(const Library& library, const LibraryFolder& part, const std::string& name)
{
    using Found = Result<std::optional<LibraryFile>>;
    const Result<std::vector<std::string>> names = library.fileNames(part);
    if (!names.ok())
        return PassFailure<std::optional<LibraryFile>>(names);
    for (const std::string& fileName : names.value())
        if (stemOf(fileName, part) == name)
            return Found::success(library.file(part, fileName));
    return Found::success(std::nullopt);
}

}  // namespace

Library Library::Open(std::filesystem::path folder)
{
    Library library(std::move(folder));
    if (const Result<TableOrigin> origin = ReadRestrictedOrigin(library.airReferenceFile()); origin.ok())
        library.airOrigin_ = origin.value();
    return library;
}

Library Library::showingFilesWith(char separator) const
{
    Library library = *this;
    library.separator_ = separator;
    return library;
}

LibraryFile Library::airReferenceFile() const { return AirReferenceFile(folder_, separator_); }

Result<std::vector<std::string>> Library::fileNames(const LibraryFolder& part) const
{
    return ListFileNames(partFolder(part), std::string(".") + part.extension, SuffixCase::Ignored);
}

Result<std::vector<std::string>> Library::materialNames() const
{
    std::vector<std::string> names;
    for (const LibraryFolder& part : {ElementFolder, CompoundFolder}) {
        const Result<std::vector<std::string>> files = fileNames(part);
        if (!files.ok())
            return files;
        for (const std::string& fileName : files.value())
            names.push_back(stemOf(fileName, part));
    }
    return Result<std::vector<std::string>>::success(std::move(names));
}

Result<std::optional<MaterialFiles>> Library::findMaterial(const std::string& name) const
{
    using Found = Result<std::optional<MaterialFiles>>;
    for (const auto& [unrestrictedPart, restrictedPart, element] :
         {std::tuple{ElementFolder, RestrictedElementFolder, true},
          std::tuple{CompoundFolder, RestrictedCompoundFolder, false}}) {
        const Result<std::optional<LibraryFile>> unrestricted = fileNamed(*this, unrestrictedPart, name);
        if (!unrestricted.ok())
            return PassFailure<std::optional<MaterialFiles>>(unrestricted);
        if (!unrestricted.value())
            continue;
        const Result<std::optional<LibraryFile>> restricted = fileNamed(*this, restrictedPart, name);
        if (!restricted.ok())
            return PassFailure<std::optional<MaterialFiles>>(restricted);
        return Found::success(MaterialFiles{*unrestricted.value(), restricted.value(), element});
    }
    return Found::success(std::nullopt);
}

}  // namespace esp
