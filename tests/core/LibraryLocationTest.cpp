#include "core/LibraryLocation.h"

#include "support/OrdinaryUser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <unistd.h>

using namespace esp;

namespace fs = std::filesystem;

class LibraryLocation : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() / ("esp-location-" + std::to_string(::getpid()));
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path folderWith(const std::string& name, std::initializer_list<const char*> parts)
    {
        const fs::path folder = root_ / name;
        fs::create_directories(folder);
        for (const char* part : parts)
            fs::create_directories(folder / part);
        return folder;
    }

    fs::path root_;
};

TEST_F(LibraryLocation, AChosenFolderMustHoldALibrary)
{
    const fs::path full = folderWith("full", {"STP", "STC", "RST", "RSC"});
    const fs::path partial = folderWith("partial", {"STP", "RST"});
    EXPECT_EQ(ChooseLibrary(full, root_, {}).value(), full);

    const Result<fs::path> missing = ChooseLibrary(root_ / "nowhere", full, {});
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("nowhere does not exist"), std::string::npos) << missing.error();

    const Result<fs::path> lacking = ChooseLibrary(partial, full, {});
    ASSERT_FALSE(lacking.ok());
    EXPECT_NE(lacking.error().find("has no STC and RSC folders"), std::string::npos) << lacking.error();
}

TEST_F(LibraryLocation, WithoutAChoiceTheStartFolderThenTheInstalledLibrary)
{
    const fs::path start = folderWith("start", {"STP", "STC", "RST", "RSC"});
    const fs::path empty = folderWith("empty", {});
    const fs::path installed = folderWith("share/electron-stopping-powers/library", {"STP", "STC", "RST", "RSC"});
    EXPECT_EQ(ChooseLibrary(std::nullopt, start, installed).value(), fs::path());
    EXPECT_EQ(ChooseLibrary(std::nullopt, empty, installed).value(), installed);
    EXPECT_EQ(ChooseLibrary(std::nullopt, empty, root_ / "none").value(), fs::path());
    EXPECT_EQ(InstalledLibraryBeside(root_ / "bin"), installed);
}

// Each data set's library that comes with the program: installed beside it,
// else the one the build wrote.
TEST_F(LibraryLocation, TheBundledLibraryOfEachDataSet)
{
    const fs::path bin = root_ / "bin";
    const fs::path icru90 = folderWith("share/electron-stopping-powers/library-icru90", {"STP", "STC", "RST", "RSC"});
    EXPECT_EQ(BundledLibrary(DataSet::Icru90, bin).value(), icru90);
    // None installed for ICRU 37 here: the build's own, when the build wrote one.
    const Result<fs::path> icru37 = BundledLibrary(DataSet::Icru37, bin);
    if (icru37.ok())
        EXPECT_EQ(icru37.value().filename(), "library");
    else
        EXPECT_NE(icru37.error().find("ICRU 37 library is not installed"), std::string::npos) << icru37.error();
    EXPECT_EQ(DataSetLibraryFolder(DataSet::Icru37), "library");
    EXPECT_EQ(DataSetLibraryFolder(DataSet::Icru90), "library-icru90");
}

// A folder that is there but cannot be read is said to be so: neither "does
// not exist" nor "holds no material library".
TEST_F(LibraryLocation, AFolderThatCannotBeReadIsSaidToBeSo)
{
    const fs::path locked = folderWith("locked", {"STP", "STC", "RST", "RSC"});
    const fs::path outer = folderWith("outer/library", {"STP", "STC", "RST", "RSC"}).parent_path();
    const struct {
        fs::path made;
        fs::path chosen;
        std::string says;
    } cases[] = {
        {locked, locked, "The folder " + locked.string() + " cannot be read: Permission denied."},
        {outer, outer / "library", "The library folder " + (outer / "library").string() + " cannot be read"},
    };
    for (const auto& c : cases) {
        const fs::perms permissions = fs::status(c.made).permissions();
        fs::permissions(c.made, fs::perms::none);
        std::optional<Result<fs::path>> chosen, bundled;
        {
            const OrdinaryUser user;
            if (!user.enforced())
                GTEST_SKIP() << "permissions cannot be enforced here";
            chosen = ChooseLibrary(c.chosen, root_, {});
            EXPECT_FALSE(LibraryFoldersLacking(c.chosen).ok());
        }
        fs::permissions(c.made, permissions);
        ASSERT_FALSE(chosen->ok());
        EXPECT_EQ(chosen->kind(), FailureKind::FileUnreadable);
        EXPECT_NE(chosen->error().find(c.says), std::string::npos) << chosen->error();
    }
}
