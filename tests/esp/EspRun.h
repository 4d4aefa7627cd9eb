#pragma once
// What the tests of esp's commands share: esp run in-process as a script runs
// it, a scratch folder of the test's own, and the cells of CSV output.

#include "Esp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace esp::cli::test {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string out, err;
};

// A folder of its own for a test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() / ("esp-command-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

    fs::path write(const std::string& name, const std::string& text) const
    {
        const fs::path file = path_ / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    fs::path path_;
};

// Runs esp started in `folder`, the program standing in `programFolder`.
inline Outcome Esp(const std::vector<std::string>& args, const std::string& input = {},
                   const fs::path& folder = ESP_LIBRARY_DIR, const fs::path& programFolder = "/nonexistent/bin")
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const Environment environment{in, out, err, folder, programFolder, LIBGEN_CATALOGUE};
    const int status = RunEsp(args, environment);
    return {status, out.str(), err.str()};
}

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

}  // namespace esp::cli::test
