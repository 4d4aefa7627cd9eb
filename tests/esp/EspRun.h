#pragma once
// esp run in-process as a script runs it, on the generated libraries: its
// exit status and what it wrote on each stream; the cells of its CSV output;
// a scratch folder of a test's own.

#include "Esp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace esp::cli::testing {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string out, err;
};

// Runs esp started in `folder`, the program standing in `programFolder`
// (where nothing is installed, unless a test puts it there).
inline Outcome Esp(const std::vector<std::string>& args, const std::string& input = {},
                   const std::filesystem::path& folder = ESP_LIBRARY_DIR,
                   const std::filesystem::path& programFolder = "/nonexistent/bin")
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const Environment environment{in, out, err, folder, programFolder, LIBGEN_CATALOGUE};
    const int status = RunEsp(args, environment);
    return {status, out.str(), err.str()};
}

// The cells of each line of CSV (or TSV) output, split at the separator.
inline std::vector<std::vector<std::string>> Cells(const std::string& text, char separator = ',')
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t end; (end = line.find(separator, start)) != std::string::npos; start = end + 1)
            cells.push_back(line.substr(start, end - start));
        cells.push_back(line.substr(start));
        rows.push_back(cells);
    }
    return rows;
}

// A folder of its own for a test, readable by everyone, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path()
                / ("esp-command-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path write(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

}  // namespace esp::cli::testing
