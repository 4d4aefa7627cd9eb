// A saved file reaches the disk before it replaces the old one, so a power
// loss leaves either the old or the new file, never an empty one. This binary
// stands in for fsync (its own definition takes the place of the C library's
// for the code linked into it), notes what each call synced, and passes the
// call on to the kernel.

#include "core/CsvFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Synced {
    fs::path path;         // what the descriptor was open on
    bool folder = false;   // a folder rather than a file
    std::string contents;  // what a file held when synced
    std::string target;    // what the target held at that moment
};

std::vector<Synced> synced;
fs::path watchedTarget;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int fsync(int fd)
{
    std::error_code error;
    const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
    if (!error && fs::is_directory(path, error))
        synced.push_back({path, true, {}, readFile(watchedTarget)});
    else if (!error && fs::is_regular_file(path, error))
        synced.push_back({path, false, readFile(path), readFile(watchedTarget)});
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

TEST(CsvSync, TheNewFileIsOnTheDiskBeforeItReplacesTheOld)
{
    const fs::path made = fs::temp_directory_path() / ("csv-sync-" + std::to_string(::getpid()));
    fs::remove_all(made);
    fs::create_directories(made);
    const fs::path folder = fs::canonical(made);  // as the descriptors name it
    watchedTarget = folder / "table.csv";
    std::ofstream(watchedTarget, std::ios::binary) << "old";

    ASSERT_TRUE(esp::SaveCsvFile(folder, "table", "MeV\r\n1\r\n").ok());

    // The synced file held the whole new text while the target still held the
    // old one, and it is the file that became the target; then the folder was
    // synced, with the new file in place.
    ASSERT_EQ(synced.size(), 2u);
    EXPECT_FALSE(synced[0].folder);
    EXPECT_EQ(synced[0].contents, "MeV\r\n1\r\n");
    EXPECT_EQ(synced[0].target, "old");
    EXPECT_EQ(synced[0].path.parent_path(), folder);
    EXPECT_FALSE(fs::exists(synced[0].path));
    EXPECT_TRUE(synced[1].folder);
    EXPECT_EQ(synced[1].path, folder);
    EXPECT_EQ(synced[1].target, "MeV\r\n1\r\n");
    EXPECT_EQ(readFile(watchedTarget), "MeV\r\n1\r\n");
    fs::remove_all(folder);
}
