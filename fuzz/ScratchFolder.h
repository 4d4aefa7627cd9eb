#pragma once
// A private folder laid out like the program's library folder (STP, STC, RST,
// RSC), made the current folder while it lives, so the loaders find files
// written into it under the relative paths they use. Removed again on
// destruction, and the previous current folder restored.

#include <filesystem>
#include <string>
#include <string_view>

namespace esp {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Writes `content` byte for byte to `relativePath` ("STP/Iron.stp").
    void write(const std::string& relativePath, std::string_view content) const;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace esp
