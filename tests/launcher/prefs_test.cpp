/*
 * Checks how the launcher's two options are kept on disc: WritePrefs and ReadPrefs carry the
 * globals windowed and colorDepth to and from eight bytes, two little-endian 32-bit values with
 * the window flag first. The globals outlive a test, so those that compare values or bytes set
 * both beforehand. For writing, the state of the folder matters as much as the bytes: a failure
 * keeps the old file and leaves no temporary, and a link is replaced, not followed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "launcher/launcher_state.h"
#include "support/temp_folder.h"

namespace {

std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct PrefsCase {
    const char* what;
    bool present;
    std::string file;
    int32_t windowed;
    int32_t colorDepth;
};

// A field counts only when all four of its bytes are there: six bytes give the flag but leave the
// depth at 0. A flag of 7 becomes 1 and a depth of 32 becomes -1. The bytes 16, 0, 1, 0 make
// 65552, whose low 16 bits are 16.
TEST(Prefs, ReadsWhatTheFileHoldsAndKeepsTheRestAtZero)
{
    const PrefsCase cases[] = {
        {"no file", false, "", 0, 0},
        {"window, desktop depth", true, Bytes({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}), 1, -1},
        {"full screen, 16-bit", true, Bytes({0, 0, 0, 0, 16, 0, 0, 0}), 0, 16},
        {"only the window flag", true, Bytes({1, 0, 0, 0}), 1, 0},
        {"six bytes", true, Bytes({1, 0, 0, 0, 16, 0}), 1, 0},
        {"three bytes", true, Bytes({1, 0, 0}), 0, 0},
        {"empty file", true, std::string(), 0, 0},
        {"longer file", true, Bytes({1, 0, 0, 0, 16, 0, 0, 0, 9, 9}), 1, 16},
        // Values only another writer makes, read as the game reads them.
        {"odd window flag", true, Bytes({7, 0, 0, 0, 32, 0, 0, 0}), 1, -1},
        {"depth with high bits", true, Bytes({0, 0, 0, 0, 16, 0, 1, 0}), 0, 16},
    };
    for (const PrefsCase& c : cases) {
        TempFolder folder;
        const std::string path = folder.Path() + "/prefs";
        if (c.present)
            folder.Write("prefs", c.file);
        windowed = 0;
        colorDepth = 0;
        ReadPrefs(path);
        EXPECT_EQ(windowed, c.windowed) << c.what;
        EXPECT_EQ(colorDepth, c.colorDepth) << c.what;
    }
}

TEST(Prefs, WritesEightLittleEndianBytesThatReadBack)
{
    TempFolder folder;
    const std::string path = folder.Path() + "/prefs";
    folder.Write("prefs", "an older, longer file that must not survive");
    windowed = 1;
    colorDepth = -1;
    ASSERT_TRUE(WritePrefs(path));
    EXPECT_EQ(ReadWhole(path), Bytes({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));

    windowed = 0;
    colorDepth = 16;
    ASSERT_TRUE(WritePrefs(path));
    // Both values differ from those just written, so the checks pass only if ReadPrefs sets them.
    windowed = 1;
    colorDepth = 0;
    ReadPrefs(path);
    EXPECT_EQ(windowed, 0);
    EXPECT_EQ(colorDepth, 16);
}

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The directory iterator promises no order, and the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Prefs, AWriteCutShortLeavesTheOldFileWhole)
{
    TempFolder folder;
    const std::string path = folder.Path() + "/prefs";
    const std::string old = Bytes({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    folder.Write("prefs", old);
    windowed = 0;
    colorDepth = 16;

    // A disc that takes only half of the file: the first write stops short, the next fails.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit half = saved;
    // Only the soft limit drops, so it can be raised again without privileges.
    half.rlim_cur = 4;
    // By default this signal ends the process; ignored, it lets the write fail with EFBIG.
    void (*savedHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &half), 0);
    errno = 0;
    const bool written = WritePrefs(path);
    // Taken at once, because the calls that restore the limit and the handler may change errno.
    const int error = errno;
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(error, EFBIG) << "the reason reaches the report";
    EXPECT_EQ(ReadWhole(path), old);
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"prefs"}) << "no temporary is left";
}

TEST(Prefs, TheFileIsReplacedAndNeverWrittenThroughALink)
{
    TempFolder folder;
    const std::string elsewhere = folder.Write("elsewhere", "another program's file");
    const std::string path = folder.Path() + "/prefs";
    ASSERT_EQ(symlink(elsewhere.c_str(), path.c_str()), 0);
    windowed = 1;
    colorDepth = 16;
    ASSERT_TRUE(WritePrefs(path));
    EXPECT_EQ(ReadWhole(elsewhere), "another program's file");
    // symlink_status looks at the path itself; status would follow a link and report a regular
    // file either way.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    EXPECT_EQ(ReadWhole(path), Bytes({1, 0, 0, 0, 16, 0, 0, 0}));
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"elsewhere", "prefs"}));
}

TEST(Prefs, TheNewFileHasTheModeOfAnOrdinaryCreate)
{
    TempFolder folder;
    const std::string path = folder.Path() + "/prefs";
    // With this mask an ordinary create gives 0666 less 022, which is 0644. The mask belongs to
    // the whole process, so it is put back before an ASSERT can leave the test.
    const mode_t saved = umask(022);
    const bool written = WritePrefs(path);
    umask(saved);
    ASSERT_TRUE(written);
    const auto permissions = std::filesystem::status(path).permissions();
    EXPECT_EQ(static_cast<unsigned>(permissions), 0644u);
}

TEST(Prefs, AFolderThatCannotHoldTheFileIsReportedAndLeavesNothing)
{
    TempFolder folder;
    const std::string path = folder.Path() + "/missing/prefs";
    EXPECT_FALSE(WritePrefs(path));
    EXPECT_FALSE(std::ifstream(path).good());
}

}  // namespace
