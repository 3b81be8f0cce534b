// Program-relative paths, the clock and starting other programs.
#include <gtest/gtest.h>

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

// Creates the file or cuts an existing one to nothing. The temporary stream closes at the end of
// the statement, so the text has left the stream's buffer when this returns.
void Touch(const std::string& path, const std::string& text = "")
{
    std::ofstream(path) << text;
}

// A missing file reads as an empty string: the stream fails to open and both iterators are at the
// end. AwaitFile relies on this while it polls.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Waits for a started program to leave its mark.
std::string AwaitFile(const std::string& path)
{
    for (int i = 0; i < 500; ++i) {
        std::string text = Slurp(path);
        // The shell creates the file before the stub writes to it, so mere existence proves
        // nothing. The closing newline marks a finished line; each mark must therefore end in one.
        if (!text.empty() && text.back() == '\n') {
            return text;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // After 500 tries 10 ms apart, about 5 s, the empty string makes the caller's comparison fail
    // instead of hanging the test.
    return std::string();
}

// Needs a file system that tells case apart, as A.txt and a.txt must exist side by side.
class ProgramFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        mkdir(scratch_.File("gfx").c_str(), 0755);
        mkdir(scratch_.File("Snd").c_str(), 0755);
        Touch(scratch_.File("gfx/Pointer2.tga"));
        Touch(scratch_.File("gfx/font.tga"));
        Touch(scratch_.File("gfx/A.txt"));
        Touch(scratch_.File("gfx/a.txt"));
        Touch(scratch_.File("Snd/Main.ogg"));
        SetProgramFolderForTests(scratch_.Path() + "/");
    }
    // The folder override outlives the fixture, so it is cleared before a later test can see a
    // scratch path.
    void TearDown() override { SetProgramFolderForTests(""); }

    ScratchFolder scratch_;
};

TEST_F(ProgramFolderTest, NamesMapIntoTheProgramFolder)
{
    const std::string root = scratch_.Path();
    EXPECT_EQ(ProgramFolder(), root);
    // For gfx\A.TXT no exact name exists, but A.txt and a.txt both match without case; 'A' (65)
    // sorts before 'a' (97), so A.txt is expected.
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
    // SetUp has already put the scratch folder in place; it has to go before the real one can be
    // checked.
    SetProgramFolderForTests("");
    ASSERT_TRUE(InitSystemTools());
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    EXPECT_NE(folder.back(), '/');
    // Ties the test to the program's file name: renaming the kit_tests binary breaks this line.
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
    // Unsigned subtraction stays right if the counter wraps between the readings: 0x0000000E -
    // 0xFFFFFFF0 is 30.
    uint32_t waited = ElapsedMilliseconds() - before;
    EXPECT_GE(waited, 30u);
    EXPECT_LT(waited, 1000u);

    SetClockForTests(FixedClock);
    EXPECT_EQ(ElapsedMilliseconds(), 4242u);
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
    // Copied because unsetenv may invalidate the text getenv returned; afterwards the pointer is
    // only tested for null.
    std::string saved = display ? display : "";
    unsetenv("DISPLAY");  // no box can show, and none may block the test
    testing::internal::CaptureStderr();
    ShowMessageBox("Can't find save directory", "Please create a 'save' directory in the application folder");
    std::string text = testing::internal::GetCapturedStderr();
    if (display) {
        setenv("DISPLAY", saved.c_str(), 1);
    }
    EXPECT_NE(text.find("Can't find save directory: Please create a 'save' directory in the application folder\n"),
              std::string::npos);
}

class ShellOpenTest : public testing::Test {
protected:
    void SetUp() override
    {
        const char* path = std::getenv("PATH");
        savedPath_ = path ? path : "";
        // Stubs that record how they were started.
        WriteScript("game", "echo \"$#\" > '" + scratch_.File("game.ran") + "'");
        WriteScript("xdg-open", "printf '%s\\n' \"$1\" > '" + scratch_.File("opener.ran") + "'");
        // The scratch folder comes first, so the stub xdg-open is found before an installed one.
        setenv("PATH", (scratch_.Path() + ":" + savedPath_).c_str(), 1);
    }
    void TearDown() override
    {
        setenv("PATH", savedPath_.c_str(), 1);
        // Collects children that have ended without blocking: waitpid gives 0 while the rest still
        // run and -1 when none are left.
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
    }
    void WriteScript(const std::string& name, const std::string& body)
    {
        Touch(scratch_.File(name), "#!/bin/sh\n" + body + "\n");
        // A new file has no execute bit. notice.txt is made with Touch alone, which keeps it a
        // document and not a program.
        chmod(scratch_.File(name).c_str(), 0755);
    }

    ScratchFolder scratch_;
    std::string savedPath_;
};

TEST_F(ShellOpenTest, StartsTheGameWithNoArguments)
{
    // The launcher asks for "game.exe"; the program here has no suffix.
    ASSERT_TRUE(ShellOpen(scratch_.File("game.exe").c_str(), false));
    EXPECT_EQ(AwaitFile(scratch_.File("game.ran")), "0\n");
}

TEST_F(ShellOpenTest, HandsAddressesAndDocumentsToTheOpenerWithoutAShell)
{
    // A shell would split this at the semicolon and run touch. The address arriving whole and the
    // absent file together show that it travelled as one argument.
    const std::string address = "http://www.example.invalid/download.php?name=nodriver;touch '" +
                                scratch_.File("pwned") + "'";
    ASSERT_TRUE(ShellOpen(address.c_str(), true));
    EXPECT_EQ(AwaitFile(scratch_.File("opener.ran")), address + "\n");
    EXPECT_FALSE(std::ifstream(scratch_.File("pwned")).good());

    // Without this, AwaitFile would return the address left by the first call at once.
    std::remove(scratch_.File("opener.ran").c_str());
    Touch(scratch_.File("notice.txt"), "not a program");
    ASSERT_TRUE(ShellOpen(scratch_.File("notice.txt").c_str(), false));
    EXPECT_EQ(AwaitFile(scratch_.File("opener.ran")), scratch_.File("notice.txt") + "\n");

    setenv("PATH", "/nonexistent", 1);  // no opener installed: a quiet failure
    EXPECT_FALSE(ShellOpen("http://www.example.invalid/", true));
    EXPECT_FALSE(ShellOpen("", false));
}

}  // namespace
