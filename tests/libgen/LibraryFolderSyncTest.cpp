// A whole library reaches the disk with one sync of the file system, before
// it is moved into place, and the move with a sync of the folder that holds
// it: no file is synced one by one (each sync is a journal commit of its
// own), and no moment leaves a mix of the old library and the new. This
// binary stands in for syncfs and fsync (its own definitions take the place
// of the C library's for the code linked into it), notes what each call
// synced and what the library folder held at that moment, and passes the
// call on to the kernel.

#include "LibraryFolder.h"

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
    std::string call;     // "syncfs" or "fsync"
    fs::path path;        // what the descriptor was open on
    std::string staged;   // what the new library's iron file held there ("-" for nothing)
    std::string library;  // what the library folder's iron file held at that moment
};

std::vector<Synced> synced;
fs::path library;

std::string readFile(const fs::path& path)
{
    if (!fs::exists(path))
        return "-";
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void note(const char* call, int fd)
{
    std::error_code error;
    const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
    synced.push_back({call, path, readFile(path / "STP" / "Iron.stp"), readFile(library / "STP" / "Iron.stp")});
}

}  // namespace

extern "C" int syncfs(int fd)
{
    note("syncfs", fd);
    return static_cast<int>(::syscall(SYS_syncfs, fd));
}

extern "C" int fsync(int fd)
{
    note("fsync", fd);
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

TEST(LibraryFolderSync, TheWholeLibraryIsOnTheDiskBeforeItReplacesTheOld)
{
    const fs::path made = fs::temp_directory_path() / ("libgen-folder-sync-" + std::to_string(::getpid()));
    fs::remove_all(made);
    fs::create_directories(made / "library" / "STP");
    library = fs::canonical(made / "library");  // as the descriptors name it
    std::ofstream(library / "STP" / "Iron.stp") << "old";

    esp::libgen::LibraryFolderWriter writer(library, true);
    writer.write("STP/Iron.stp", "new");
    writer.commit();

    // One sync of the file system, on the new library while the old stood in
    // place; then the folder holding the library, with the new one in place.
    ASSERT_EQ(synced.size(), 2u);
    EXPECT_EQ(synced[0].call, "syncfs");
    EXPECT_EQ(synced[0].path.parent_path(), library.parent_path());
    EXPECT_EQ(synced[0].path.filename().string().rfind(".library.", 0), 0u) << synced[0].path;
    EXPECT_EQ(synced[0].staged, "new");
    EXPECT_EQ(synced[0].library, "old");
    EXPECT_EQ(synced[1].call, "fsync");
    EXPECT_EQ(synced[1].path, library.parent_path());
    EXPECT_EQ(synced[1].library, "new");
    EXPECT_EQ(readFile(library / "STP" / "Iron.stp"), "new");
    fs::remove_all(made);
}
