// Program-relative paths, the clock, starting other programs and opening web pages.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kit/system.h"
#include "kit_test_support.h"

namespace {

// The temporary stream closes at the end of the statement, so the text is on disk when this
// returns. An existing file is truncated, and the default empty text still creates the file.
void Touch(const std::string& path, const std::string& text = "")
{
    std::ofstream(path) << text;
}

// A file that cannot be opened gives an empty string, just as an empty file does; AwaitFile relies
// on this to keep polling until the file appears.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Waits for a started program to leave its mark.
std::string AwaitFile(const std::string& path)
{
    // 500 tries of 10 ms give a started program about 5 seconds.
    for (int i = 0; i < 500; ++i) {
        std::string text = Slurp(path);
        // The shell creates the redirected file before the script writes into it, so existence
        // alone proves nothing. The closing newline marks a complete record.
        if (!text.empty() && text.back() == '\n') {
            return text;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // On a timeout the empty result fails the caller's comparison instead of hanging the test.
    return std::string();
}

class ProgramFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The mixed case is deliberate, and A.txt beside a.txt needs a case-sensitive file system
        // to be two files.
        mkdir(scratch_.File("gfx").c_str(), 0755);
        mkdir(scratch_.File("Snd").c_str(), 0755);
        Touch(scratch_.File("gfx/Pointer2.tga"));
        Touch(scratch_.File("gfx/font.tga"));
        Touch(scratch_.File("gfx/A.txt"));
        Touch(scratch_.File("gfx/a.txt"));
        Touch(scratch_.File("Snd/Main.ogg"));
        // Passed with a trailing slash, while ProgramFolder() is expected to answer without one.
        SetProgramFolderForTests(scratch_.Path() + "/");
    }
    // Drops the override, so later tests do not resolve paths into a scratch folder that is gone.
    void TearDown() override { SetProgramFolderForTests(""); }

    ScratchFolder scratch_;
};

TEST_F(ProgramFolderTest, NamesMapIntoTheProgramFolder)
{
    const std::string root = scratch_.Path();
    EXPECT_EQ(ProgramFolder(), root);
    // For "snd\theme.ogg" the backslash becomes a slash, "snd" has no exact match and takes the
    // existing "Snd", and "theme.ogg" matches nothing there, so it stays as given.
    struct Case { const char* relative; std::string expected; } cases[] = {
        {"prefs", root + "/prefs"},
        {"gfx\\font.tga", root + "/gfx/font.tga"},
        {"gfx//random01.jpg", root + "/gfx/random01.jpg"},        // missing: as given
        {"gfx\\\\/Pointer2.tga", root + "/gfx/Pointer2.tga"},
        {"gfx\\pointer2.TGA", root + "/gfx/Pointer2.tga"},         // another case, on a miss only
        {"snd\\main.ogg", root + "/Snd/Main.ogg"},
        {"snd\\theme.ogg", root + "/Snd/theme.ogg"},               // the folder matches, the file is new
        {"save\\slot3", root + "/save/slot3"},
        {"gfx\\a.txt", root + "/gfx/a.txt"},                       // the exact name wins
        {"gfx\\A.TXT", root + "/gfx/A.txt"},                       // else the first by name
        {"\\gfx\\font.tga", root + "/gfx/font.tga"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgramRelativePath(c.relative), c.expected) << c.relative;
    }
    // Each call returns its own text: a deep folder cannot overflow a shared buffer.
    std::string deep(3000, 'x');
    EXPECT_EQ(ProgramRelativePath(deep.c_str()), root + "/" + deep);
}

TEST_F(ProgramFolderTest, TheRealFolderIsTheExecutables)
{
    // SetUp has already installed the scratch folder; it must be cleared for the real one to show.
    SetProgramFolderForTests("");
    ASSERT_TRUE(InitSystemTools());
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    EXPECT_NE(folder.back(), '/');
    // Ties the test to its binary's name: the program must be built as kit_tests.
    EXPECT_EQ(access((folder + "/kit_tests").c_str(), X_OK), 0) << folder;
}

uint32_t FixedClock()
{
    return 4242;
}

TEST(ClockTest, MillisecondsYearAndByteOrder)
{
    uint32_t before = ElapsedMilliseconds();
    WaitMilliseconds(30);
    // Unsigned subtraction keeps the difference right even if the counter wraps between the two
    // readings.
    uint32_t waited = ElapsedMilliseconds() - before;
    EXPECT_GE(waited, 30u);
    // The loose upper bound tolerates a busy machine but still catches a wait in the wrong unit.
    EXPECT_LT(waited, 1000u);

    SetClockForTests(FixedClock);
    EXPECT_EQ(ElapsedMilliseconds(), 4242u);
    // Puts the real clock back; the replacement is global and would otherwise reach later tests.
    SetClockForTests(nullptr);
    EXPECT_NE(ElapsedMilliseconds(), 4242u);

    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(CurrentYear(), local.tm_year + 1900);

    const uint8_t bytes[2] = {0x34, 0x12};
    uint16_t stored = 0;
    // Copying the bytes gives 0x1234 on a little-endian host and 0x3412 on a big-endian one; the
    // conversion must yield 0x1234 on both.
    std::memcpy(&stored, bytes, 2);
    EXPECT_EQ(LittleEndianToHost16(stored), 0x1234);
}

TEST(MessageBoxTest, AlwaysLeavesALineOnStderr)
{
    const char* display = std::getenv("DISPLAY");
    // Copied because changing the environment may invalidate the pointer getenv returned.
    std::string saved = display ? display : "";
    unsetenv("DISPLAY");  // no box can show, and none may block the test
    testing::internal::CaptureStderr();
    ShowMessageBox("Can't find save directory", "Please create a 'save' directory in the application folder");
    std::string text = testing::internal::GetCapturedStderr();
    // A variable that was unset before stays unset, rather than coming back as an empty one.
    if (display) {
        setenv("DISPLAY", saved.c_str(), 1);
    }
    EXPECT_NE(text.find("Can't find save directory: Please create a 'save' directory in the application folder\n"),
              std::string::npos);
}

// Each stub script writes a .ran file into the scratch folder, which tells a test which program
// was started and with what arguments.
class StartingTest : public testing::Test {
protected:
    void SetUp() override
    {
        const char* path = std::getenv("PATH");
        savedPath_ = path ? path : "";
        // Stubs that record how they were started; a `game` on PATH must never be the one run.
        WriteScript("game", "printf '%s %s\\n' \"$0\" \"$#\" > '" + scratch_.File("game.ran") + "'");
        mkdir(scratch_.File("bin").c_str(), 0755);
        WriteScript("bin/game", "echo wrong > '" + scratch_.File("wrong.ran") + "'");
        // Writes the argument count before the first argument, so an address split in two would
        // show up as a count other than 1.
        WriteScript("bin/xdg-open", "printf '%s %s\\n' \"$#\" \"$1\" > '" + scratch_.File("opener.ran") + "'");
        // The stub folder goes first, so its xdg-open hides an installed one.
        setenv("PATH", (scratch_.File("bin") + ":" + savedPath_).c_str(), 1);
    }
    void TearDown() override
    {
        setenv("PATH", savedPath_.c_str(), 1);
        // Collects children that have ended, without blocking: the loop stops at 0 when the rest
        // still run and at -1 when none are left.
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
    }
    void WriteScript(const std::string& name, const std::string& body)
    {
        Touch(scratch_.File(name), "#!/bin/sh\n" + body + "\n");
        // A file made through a stream has no execute permission, so the script could not be
        // started without this.
        chmod(scratch_.File(name).c_str(), 0755);
    }
    // True as soon as the file can be opened, even if it is still empty.
    bool Ran(const std::string& name) const { return std::ifstream(scratch_.File(name)).good(); }

    ScratchFolder scratch_;
    std::string savedPath_;
};

TEST_F(StartingTest, StartsTheProgramAtItsPathWithNoArguments)
{
    const std::string game = scratch_.File("game");
    ASSERT_TRUE(StartProgram(game.c_str()));
    // The stub prints its own path and its argument count, hence the path followed by 0.
    EXPECT_EQ(AwaitFile(scratch_.File("game.ran")), game + " 0\n");
}

TEST_F(StartingTest, AProgramThatCannotStartFailsAndIsNeverOpenedOtherwise)
{
    Touch(scratch_.File("notice.txt"), "not a program");
    mkdir(scratch_.File("folder").c_str(), 0755);
    struct Case {
        std::string path;
        int error;  // 0: any reason
    } cases[] = {
        {scratch_.File("missing"), ENOENT},
        {scratch_.File("notice.txt"), EACCES},
        {scratch_.File("folder"), EACCES},
        {"game", EINVAL},  // relative: neither the working folder nor PATH is searched
        {"", EINVAL},
    };
    for (const Case& c : cases) {
        // Two neighbouring cases expect EACCES, so a value left over from the first must not
        // satisfy the second.
        errno = 0;
        EXPECT_FALSE(StartProgram(c.path.c_str())) << c.path;
        EXPECT_EQ(errno, c.error) << c.path;
    }
    EXPECT_FALSE(StartProgram(nullptr));
    // The desktop's opener would have opened the document or run something for it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(Ran("opener.ran"));
    EXPECT_FALSE(Ran("wrong.ran"));
}

TEST_F(StartingTest, OnlyAnHttpsAddressReachesTheOpenerAsOneArgument)
{
    // A shell would end the command at the semicolon, expand $IFS to whitespace and run touch,
    // creating the file "pwned". Its absence, with the address recorded unchanged, shows that no
    // shell interpreted it.
    const std::string address = "https://www.example.invalid/download.php?name=nodriver;touch$IFS'" +
                                scratch_.File("pwned") + "'";
    ASSERT_TRUE(OpenWebPage(address.c_str()));
    EXPECT_EQ(AwaitFile(scratch_.File("opener.ran")), "1 " + address + "\n");
    EXPECT_FALSE(Ran("pwned"));

    // Removes the record of the accepted address, so the later check speaks only for the refused
    // ones.
    std::remove(scratch_.File("opener.ran").c_str());
    // Covers plain paths, other schemes, an upper-case scheme, a missing host, and a space or
    // newline that could smuggle in a second argument or address.
    const std::string refused[] = {
        scratch_.File("notice.txt"),
        scratch_.File("game"),
        "file://" + scratch_.File("game"),
        "http://www.example.invalid/",
        "HTTPS://www.example.invalid/",
        "https://",
        "https://www.example.invalid/ --help",
        "https://www.example.invalid/\nfile:///etc/passwd",
        "",
    };
    for (const std::string& target : refused) {
        EXPECT_FALSE(OpenWebPage(target.c_str())) << target;
    }
    EXPECT_FALSE(OpenWebPage(nullptr));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(Ran("opener.ran"));

    setenv("PATH", "/nonexistent", 1);  // no opener installed: a quiet failure
    EXPECT_FALSE(OpenWebPage("https://www.example.invalid/"));
}

}  // namespace
