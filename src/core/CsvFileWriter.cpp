#include "CsvFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace esp {

namespace {

std::string cannotWrite(const std::filesystem::path& target, const std::error_code& error)
{
    return "The file " + target.string() + " cannot be written: " + error.message() + ".";
}

std::string nameRefused(const std::filesystem::path& target, const std::error_code& error)
{
    return "The file system does not accept the file name " + target.filename().string() + ": " + error.message() + ".";
}

bool isNameError(const std::error_code& error)
{
    return error == std::errc::filename_too_long || error == std::errc::invalid_argument
           || error == std::errc::illegal_byte_sequence;
}

std::error_code lastError() { return {errno, std::generic_category()}; }

// A temporary file of its own in `folder`, created exclusively so that no other
// file is ever overwritten. Its name is short and fixed in length, so a target
// name the file system accepts never fails here for being too long.
std::FILE* createTemporaryFile(const std::filesystem::path& folder, std::filesystem::path& created,
                               std::error_code& error)
{
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = folder / (".csv-save-" + std::to_string(random() % 100000000) + ".tmp");
        if (std::FILE* file = std::fopen(created.c_str(), "wbx"))
            return file;
        error = lastError();
        if (error != std::errc::file_exists)
            return nullptr;
    }
    return nullptr;
}

// Writes all of `text` and closes the file; the first failure wins.
std::error_code writeAndClose(std::FILE* file, const std::string& text)
{
    std::error_code error;
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0)
        error = lastError();
    if (std::fclose(file) != 0 && !error)
        error = lastError();
    return error;
}

}  // namespace

Result<void> CheckCsvFileName(const std::string& name)
{
    if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        return Result<void>::failure("\"" + name + "\" is not a file name: it must not contain / or \\.");
    return Result<void>::success();
}

std::filesystem::path CsvFilePath(const std::filesystem::path& folder, const std::string& name)
{
    return folder / (name + ".csv");
}

Result<void> ReplaceFileContents(const std::filesystem::path& target, const std::string& text)
{
    std::filesystem::path temporary;
    std::error_code error;
    std::FILE* file = createTemporaryFile(target.parent_path(), temporary, error);
    if (!file)
        return Result<void>::failure(cannotWrite(target, error));

    error = writeAndClose(file, text);
    if (!error)
        std::filesystem::rename(temporary, target, error);
    if (!error)
        return Result<void>::success();

    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return Result<void>::failure(isNameError(error) ? nameRefused(target, error) : cannotWrite(target, error));
}

Result<void> SaveCsvFile(const std::filesystem::path& folder, const std::string& name, const std::string& text)
{
    if (Result<void> named = CheckCsvFileName(name); !named.ok())
        return named;
    return ReplaceFileContents(CsvFilePath(folder, name), text);
}

}  // namespace esp
