// The list and file formats of an equal-interval table, and saving the file:
// complete or not at all, never over an existing file on failure; and the
// atomic write beneath (staged files, permissions, read-only files, links).

#include "core/AtomicFile.h"
#include "core/CsvFileWriter.h"
#include "core/EqualIntervalFormat.h"
#include "core/EqualIntervalSource.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <unistd.h>

using namespace esp;

namespace fs = std::filesystem;

namespace {

// Rows at 0.1 and 0.2 MeV with hand-picked values.
struct SmallTable {
    EqualIntervalTable table;
    EqualIntervalRequest request{100, 200, 100, 1, {}};

    SmallTable()
    {
        table.Rows[0][1] = 2.5;
        table.Rows[0][2] = 0.04;
        table.Rows[1][1] = 1.23456789;
        table.Rows[1][2] = 0.00012345;  // ties round away from zero in the last digit kept
    }
};

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class TemporaryFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path()
                 / ("csv-test-" + std::to_string(::getpid()) + "-"
                    + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

}  // namespace

TEST(EqualIntervalLines, ListAndFilePatterns)
{
    const SmallTable small;
    EXPECT_EQ(EqualIntervalListLine(small.table, small.request, 0), "1.0000E-01  2.5000E+00  4.0000E-02");
    EXPECT_EQ(EqualIntervalListLine(small.table, small.request, 1), "2.0000E-01  1.2346E+00  1.2345E-04");
    EXPECT_EQ(EqualIntervalCsvLine(small.table, small.request, 0), " 1.0000E-01, 2.5000E+00, 4.0000E-02");
}

TEST(EqualIntervalLines, FileBytes)
{
    SmallTable small;
    EXPECT_EQ(EqualIntervalCsvText(CsvHeader(EqualIntervalSource::Unrestricted), small.table, small.request),
              "MeV, Collision, Radiate\r\n"
              " 1.0000E-01, 2.5000E+00, 4.0000E-02\r\n"
              " 2.0000E-01, 1.2346E+00, 1.2345E-04\r\n");
    small.request.n = -1;  // end below start: the header alone
    EXPECT_EQ(EqualIntervalCsvText(CsvHeader(EqualIntervalSource::Restricted), small.table, small.request),
              "MeV, Unrestricted, Restricted\r\n");
}

TEST_F(TemporaryFolder, SaveWritesTheTextAndReplacesAnExistingFile)
{
    writeFile(folder / "table1.csv", "an older and longer table\r\n\r\n\r\n");
    EXPECT_TRUE(SaveCsvFile(folder, "table1", "MeV\r\n").ok());
    EXPECT_EQ(readFile(folder / "table1.csv"), "MeV\r\n");
    EXPECT_TRUE(SaveCsvFile(folder, "b l a n k s", "x\r\n").ok());
    EXPECT_EQ(entries(), (std::vector<std::string>{"b l a n k s.csv", "table1.csv"}));  // no temporary file left
}

TEST_F(TemporaryFolder, NamesThatAreNotFileNamesWriteNothing)
{
    const struct {
        std::string name;
        const char* message;
    } cases[] = {
        {"sub/table", "is not a file name"},
        {"..\\table", "is not a file name"},
        {"/table", "is not a file name"},
        {std::string("ta\0ble", 6), "is not a file name"},
        {"ta\nble", "\"ta\\x0Able\" is not a file name: it must not contain control characters"},
        {"table\t", "must not contain control characters"},
        {std::string(300, 'x'), "does not accept the file name"},
    };
    fs::create_directory(folder / "sub");
    for (const auto& c : cases) {
        const Result<void> refusal = SaveCsvFile(folder, c.name, "MeV\r\n");
        ASSERT_FALSE(refusal.ok()) << c.name;
        EXPECT_NE(refusal.error().find(c.message), std::string::npos) << refusal.error();
    }
    EXPECT_EQ(entries(), std::vector<std::string>{"sub"});
    EXPECT_TRUE(fs::is_empty(folder / "sub"));
}

TEST_F(TemporaryFolder, AFolderThatCannotBeWrittenIsReportedWithThePath)
{
    writeFile(folder / "plain", "a file, not a folder");
    fs::create_directory(folder / "table.csv");  // the target is a folder
    const struct {
        fs::path folder;
        std::string name;
    } cases[] = {{folder / "plain", "table"}, {folder / "missing", "table"}, {folder, "table"}};
    for (const auto& c : cases) {
        const Result<void> refusal = SaveCsvFile(c.folder, c.name, "MeV\r\n");
        ASSERT_FALSE(refusal.ok()) << c.folder;
        EXPECT_NE(refusal.error().find((c.folder / (c.name + ".csv")).string() + " cannot be written"),
                  std::string::npos)
            << refusal.error();
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{"plain", "table.csv"}));
    EXPECT_EQ(readFile(folder / "plain"), "a file, not a folder");
}

TEST_F(TemporaryFolder, AReadOnlyFolderKeepsItsFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser; the failed write below covers the kept file";
    writeFile(folder / "table.csv", "old");
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(SaveCsvFile(folder, "table", "new").ok());
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(readFile(folder / "table.csv"), "old");
}

TEST_F(TemporaryFolder, AWriteThatFailsHalfwayKeepsTheExistingFile)
{
    // Limit the size of any file this process writes, so the write itself
    // fails after the temporary file was created and partly written.
    writeFile(folder / "table.csv", "old");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const Result<void> refusal = SaveCsvFile(folder, "table", std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_FALSE(refusal.ok());
    EXPECT_NE(refusal.error().find("table.csv cannot be written"), std::string::npos) << refusal.error();
    EXPECT_EQ(readFile(folder / "table.csv"), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"table.csv"});
}

TEST_F(TemporaryFolder, StagedFilesReachTheirNamesOnlyWhenCommitted)
{
    writeFile(folder / "a.txt", "old a");
    {
        StagedFile a(folder / "a.txt"), b(folder / "b.txt");
        ASSERT_TRUE(a.write("new a").ok());
        ASSERT_TRUE(b.write("new b").ok());
        // Both are written in full, neither is in place yet.
        EXPECT_EQ(readFile(folder / "a.txt"), "old a");
        EXPECT_FALSE(fs::exists(folder / "b.txt"));
        EXPECT_EQ(entries().size(), 3u);
        ASSERT_TRUE(b.commit().ok());
    }
    // The uncommitted one is gone; the committed one is in place.
    EXPECT_EQ(entries(), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(readFile(folder / "a.txt"), "old a");
    EXPECT_EQ(readFile(folder / "b.txt"), "new b");
}

TEST_F(TemporaryFolder, KeepsPermissionsRefusesReadOnlyFilesAndReplacesLinks)
{
    writeFile(folder / "private.txt", "old");
    fs::permissions(folder / "private.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(ReplaceFileContents(folder / "private.txt", "new").ok());
    EXPECT_EQ(readFile(folder / "private.txt"), "new");
    EXPECT_EQ(fs::status(folder / "private.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // Read-only for everyone: refused even for the superuser, and kept as it is.
    writeFile(folder / "locked.txt", "old");
    fs::permissions(folder / "locked.txt", fs::perms::owner_read | fs::perms::group_read);
    const Result<void> refused = ReplaceFileContents(folder / "locked.txt", "new");
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("locked.txt cannot be written: it is read-only"), std::string::npos)
        << refused.error();
    EXPECT_EQ(readFile(folder / "locked.txt"), "old");

    // A link is replaced by a file of its own; what it pointed to is untouched.
    writeFile(folder / "victim.txt", "untouched");
    fs::create_symlink(folder / "victim.txt", folder / "link.txt");
    ASSERT_TRUE(ReplaceFileContents(folder / "link.txt", "new").ok());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "link.txt")));
    EXPECT_EQ(readFile(folder / "link.txt"), "new");
    EXPECT_EQ(readFile(folder / "victim.txt"), "untouched");
    EXPECT_EQ(entries(), (std::vector<std::string>{"link.txt", "locked.txt", "private.txt", "victim.txt"}));
}
