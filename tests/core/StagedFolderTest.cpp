// A folder's new contents put in place all at once: into a new folder or over
// one with contents, never a mix, and nothing left behind either way.
#include "core/StagedFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

using namespace esp;
namespace fs = std::filesystem;

namespace {

class StagedFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent_ = fs::temp_directory_path() / ("esp-staged-" + std::to_string(::getpid()));
        fs::remove_all(parent_);
        fs::create_directories(parent_);
    }
    void TearDown() override { fs::remove_all(parent_); }

    // Every entry below the parent, as paths relative to it.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> all;
        for (const auto& entry : fs::recursive_directory_iterator(parent_))
            all.push_back(entry.path().lexically_relative(parent_).generic_string());
        std::sort(all.begin(), all.end());
        return all;
    }

    static std::string read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Stages "STP/a.stp" and "note", with the given permissions of the file.
    static void stage(StagedFolder& staged, int permissions = -1)
    {
        ASSERT_TRUE(staged.create(0755).ok());
        ASSERT_TRUE(staged.makeFolder("STP", 0750).ok());
        ASSERT_TRUE(staged.writeFile("STP/a.stp", "new a", permissions).ok());
        ASSERT_TRUE(staged.writeFile("note", "new note", -1).ok());
    }

    fs::path parent_;
};

}  // namespace

TEST_F(StagedFolderTest, ANewFolderAppearsWhole)
{
    StagedFolder staged(parent_ / "library");
    stage(staged, 0640);
    EXPECT_EQ(entries().size(), 4u);  // the hidden folder and what it holds
    EXPECT_FALSE(fs::exists(parent_ / "library"));
    ASSERT_TRUE(staged.commit().ok());
    EXPECT_EQ(entries(), (std::vector<std::string>{"library", "library/STP", "library/STP/a.stp", "library/note"}));
    EXPECT_EQ(read(parent_ / "library/STP/a.stp"), "new a");
    EXPECT_EQ(fs::status(parent_ / "library/STP/a.stp").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(fs::status(parent_ / "library/STP").permissions(),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

TEST_F(StagedFolderTest, AFolderWithContentsIsReplacedWhole)
{
    fs::create_directories(parent_ / "library/STC");
    std::ofstream(parent_ / "library/STC/old.stc") << "old";
    StagedFolder staged(parent_ / "library");
    stage(staged);
    ASSERT_TRUE(staged.commit().ok());
    EXPECT_EQ(entries(), (std::vector<std::string>{"library", "library/STP", "library/STP/a.stp", "library/note"}));
    EXPECT_EQ(read(parent_ / "library/note"), "new note");
}

TEST_F(StagedFolderTest, WithoutCommitTheTargetIsAsItWasAndNothingIsLeft)
{
    fs::create_directories(parent_ / "library");
    std::ofstream(parent_ / "library/note") << "old note";
    {
        StagedFolder staged(parent_ / "library");
        stage(staged);
        const Result<void> refused = staged.writeFile("missing/b.stp", "b", -1);
        ASSERT_FALSE(refused.ok());
        EXPECT_NE(
            refused.error().find("The file " + (parent_ / "library/missing/b.stp").string() + " cannot be written"),
            std::string::npos)
            << refused.error();
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{"library", "library/note"}));
    EXPECT_EQ(read(parent_ / "library/note"), "old note");
}
