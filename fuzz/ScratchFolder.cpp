#include "ScratchFolder.h"

#include "core/LibraryLayout.h"

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace esp {

namespace {

std::filesystem::path uniqueFolder()
{
    static std::atomic<int> counter{0};
    return std::filesystem::temp_directory_path()
           / ("esp-scratch-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

}  // namespace

ScratchFolder::ScratchFolder() : previous_(std::filesystem::current_path()), path_(uniqueFolder())
{
    for (const LibraryFolder& kind : LibraryFolders)
        std::filesystem::create_directories(path_ / kind.name);
    std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::write(const std::string& relativePath, std::string_view content) const
{
    std::ofstream out(path_ / relativePath, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out)
        throw std::runtime_error("cannot write " + relativePath + " in the scratch folder");
}

}  // namespace esp
