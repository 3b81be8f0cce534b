/*
 * Drives the launcher's options window with a fake pointer and reads the outcome from the
 * launcher's globals: the two options, the start request and the hovered button. Sounds and drawn
 * glyphs reach the tests through watcher functions that append to two file-wide containers, so
 * these have to be emptied before a step is measured. The fixture installs its watcher last and
 * removes it first, before the sounds go. The page for a missing driver is tested without the
 * fixture: its click area, what a closing window does, and the download address made from
 * launcher.ini.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>

#include "kit/input.h"
#include "kit/system.h"
#include "launcher/launcher_state.h"
#include "launcher/no_driver_page.h"
#include "launcher/options_window.h"
#include "shared/glyph_tables.h"
#include "support/temp_folder.h"

namespace {

std::vector<const KSoundClip*> Heard;
// Keyed by the y a glyph is drawn at, so labels at one height run together: Play and Quit, both at
// 204, read as "PlayQuit".
std::map<int, std::string> TextByLine;

void Hear(const KSoundClip* clip)
{
    Heard.push_back(clip);
}

// Glyphs arrive left to right, one line at a time.
void CollectText(int glyphIndex, int, int y)
{
    TextByLine[y] += static_cast<char>(LauncherGlyphTable[glyphIndex].code & 0xFF);
}

class OptionsWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // The final 0 keeps a driver already named in the environment. SDL reads the variable when
        // audio starts, so it is set before the sounds load.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SetProgramFolderForTests(folder_.Path());
        SetFakeInput(&input_);
        SetUpLauncherButtons();
        LoadLauncherSounds();
        SetLauncherSoundWatcher(Hear);
        Heard.clear();
        windowed = 0;
        colorDepth = 0;
        StartRequested = 0;
        // Both globals outlive a test. A remembered button would silence the first hover on that
        // same button in the next one.
        HoveredLauncherButton = 0;
        PreviousLauncherButton = 0;
    }
    void TearDown() override
    {
        SetLauncherSoundWatcher(nullptr);
        FreeLauncherSounds();
        // The launcher reads through this pointer at every update, so it must be withdrawn before
        // the fixture and its input_ are destroyed.
        SetFakeInput(nullptr);
        SetProgramFolderForTests("");
    }

    void MoveTo(int x, int y)
    {
        input_.cursorX = static_cast<int16_t>(x);
        input_.cursorY = static_cast<int16_t>(y);
        input_.leftButton = false;
        UpdateLauncherInput();
    }
    // One update sees the button down. The release after it gets no update of its own, yet a
    // second ClickAt still counts as a new press.
    void ClickAt(int x, int y)
    {
        input_.cursorX = static_cast<int16_t>(x);
        input_.cursorY = static_cast<int16_t>(y);
        input_.leftButton = true;
        UpdateLauncherInput();
        input_.leftButton = false;
    }
    // Counts the tick clip alone, by address, so a hover sound heard during the same step does not
    // add to it.
    int Ticks() const
    {
        int ticks = 0;
        for (const KSoundClip* clip : Heard)
            ticks += clip == LauncherTickSample.get();
        return ticks;
    }

    TempFolder folder_;
    FakeInput input_;
};

// The options before a click and what must stand after it. A windowed of 0 is full screen; a depth
// of -1 keeps the desktop's.
struct BoxCase {
    int32_t windowed;
    int32_t colorDepth;
    int x, y;  // where the click lands
    int32_t expectWindowed;
    int32_t expectColorDepth;
    int expectTicks;
};

TEST_F(OptionsWindow, TheTwoBoxesChangeTheOptionsAsTheGameNeedsThem)
{
    // The edge pixels belong to a box: x 177 hits the full-screen box and 178 misses, 17 hits the
    // 16-bit box and 16 misses. In a window the 16-bit box turns 16 into -1, and either -1 or 0
    // into 16.
    const BoxCase cases[] = {
        // The full-screen box: leaving full screen keeps the depth, choosing it brings 16-bit.
        {0, 0, 167, 159, 1, 0, 1},
        {1, -1, 167, 159, 0, 16, 1},
        {0, 16, 157, 149, 1, 16, 1},
        {1, 0, 177, 169, 0, 16, 1},
        // The 16-bit box is disabled in full screen: no change, no tick.
        {0, 0, 27, 159, 0, 0, 0},
        {0, 16, 27, 159, 0, 16, 0},
        {1, 16, 27, 159, 1, -1, 1},
        {1, -1, 37, 169, 1, 16, 1},
        {1, 0, 17, 149, 1, 16, 1},
        // Just outside a box nothing happens.
        {0, 0, 178, 159, 0, 0, 0},
        {1, 16, 16, 159, 1, 16, 0},
    };
    for (const BoxCase& c : cases) {
        windowed = c.windowed;
        colorDepth = c.colorDepth;
        Heard.clear();
        ClickAt(c.x, c.y);
        const std::string where = std::to_string(c.x) + "," + std::to_string(c.y) + " from " +
                                  std::to_string(c.windowed) + "/" + std::to_string(c.colorDepth);
        EXPECT_EQ(windowed, c.expectWindowed) << where;
        EXPECT_EQ(colorDepth, c.expectColorDepth) << where;
        EXPECT_EQ(Ticks(), c.expectTicks) << where;
        EXPECT_EQ(StartRequested, 0) << where;
        EXPECT_FALSE(LeftButtonPressed()) << "one press acts once: " << where;
    }
}

// StartRequested is not reset between the clicks, so Play has to come last: after it the earlier
// zeros could no longer be checked.
TEST_F(OptionsWindow, PlayRequestsTheGameAndQuitDoesNot)
{
    windowed = 1;
    colorDepth = -1;
    ClickAt(233, 211);  // Quit
    EXPECT_EQ(StartRequested, 0);
    EXPECT_EQ(Ticks(), 0);
    ClickAt(149, 211);  // just left of Play
    EXPECT_EQ(StartRequested, 0);
    ClickAt(227, 228);  // Play's bottom right corner
    EXPECT_EQ(StartRequested, 1);
    EXPECT_EQ(Ticks(), 1);
    EXPECT_EQ(windowed, 1);
    EXPECT_EQ(colorDepth, -1);
}

TEST_F(OptionsWindow, TheHoverSoundPlaysOnlyForADifferentButton)
{
    struct Step {
        int x, y;
        int16_t hovered;
        bool sound;
    };
    // One continuous path, not to be reordered: the background sets the hovered button to 0 but
    // not the remembered one, so Play, background, Play is silent while Play, Quit, Play sounds.
    // The 16-bit box sounds even in full screen, where clicking it does nothing.
    const Step path[] = {
        {188, 211, PlayButton, true},
        {188, 212, PlayButton, false},  // still on it
        {100, 50, 0, false},            // the background
        {188, 211, PlayButton, false},  // back onto the same button: silent
        {271, 211, QuitButton, true},
        {188, 211, PlayButton, true},
        {177, 169, FullScreenBox, true},  // the box's right and bottom edges belong to it
        {178, 169, 0, false},
        {17, 149, ColorDepthBox, true},
    };
    for (const Step& step : path) {
        Heard.clear();
        MoveTo(step.x, step.y);
        EXPECT_EQ(HoveredLauncherButton, step.hovered) << step.x << "," << step.y;
        const bool over = Heard.size() == 1 && Heard[0] == LauncherOverSample.get();
        EXPECT_EQ(over, step.sound) << step.x << "," << step.y;
        EXPECT_TRUE(Heard.size() <= 1u);
    }
}

// Full screen decides first and hides the depth. In a window only 16 gets the memory text; -1 and
// 0 share the other.
TEST_F(OptionsWindow, TheExplanationFollowsTheOptions)
{
    struct TextCase {
        int32_t windowed;
        int32_t colorDepth;
        const char* lines[3];
    };
    const TextCase cases[] = {
        {0, 0, {"In fullscreen", "mode this option", "is disabled."}},
        {0, 16, {"In fullscreen", "mode this option", "is disabled."}},
        {1, 16, {"The game will", "use less video", "memory."}},
        {1, -1, {"The game won't", "change the", "screen depth."}},
        {1, 0, {"The game won't", "change the", "screen depth."}},
    };
    LoadFont(LauncherFont, "gfx\\font.tga", LauncherGlyphTable);
    SetGlyphWatcher(CollectText);
    for (const TextCase& c : cases) {
        windowed = c.windowed;
        colorDepth = c.colorDepth;
        // CollectText appends, so without this the second case would find each label twice.
        TextByLine.clear();
        DrawLauncher();
        EXPECT_EQ(TextByLine[155], "Play FullScreen16-bit color");
        EXPECT_EQ(TextByLine[204], "PlayQuit");
        EXPECT_EQ(TextByLine[180], c.lines[0]);
        EXPECT_EQ(TextByLine[195], c.lines[1]);
        EXPECT_EQ(TextByLine[210], c.lines[2]);
    }
    // The checks above are all EXPECTs, so the watcher and font are released even when a text is
    // wrong.
    SetGlyphWatcher(nullptr);
    FreeFont(LauncherFont);
}

// The area runs from x 504 to 638 and from y 362, edges included: 503, 639 and 361 already miss.
TEST(NoDriverPage, OnlyTheDownloadAreaOpensThePage)
{
    struct AreaCase {
        int x, y;
        bool download;
    };
    const AreaCase cases[] = {
        {504, 362, true}, {638, 479, true}, {570, 420, true},   {503, 400, false},
        {639, 400, false}, {570, 361, false}, {400, 361, false}, {400, 420, false},
        {334, 362, false}, {0, 0, false},
    };
    for (const AreaCase& c : cases)
        EXPECT_EQ(IsInDownloadArea(c.x, c.y), c.download) << c.x << "," << c.y;
}

TEST(NoDriverPage, ClosingTheWindowGoesOnWhereverThePointerRests)
{
    // An opener that would tell whether the page was handed on.
    TempFolder folder;
    folder.Write("xdg-open", "#!/bin/sh\necho \"$@\" > '" + folder.File("opened") + "'\n");
    chmod(folder.File("xdg-open").c_str(), 0755);
    const char* path = std::getenv("PATH");
    const std::string savedPath = path ? path : "";
    // In front of the old PATH, so this script is found before the desktop's own xdg-open.
    setenv("PATH", (folder.Path() + ":" + savedPath).c_str(), 1);
    SetProgramFolderForTests(folder.Path());

    // The last three places lie inside the download area, the first two outside it; a close must
    // open nothing from either.
    const int restingPlaces[][2] = {{400, 361}, {400, 420}, {504, 362}, {570, 420}, {638, 479}};
    for (const auto& place : restingPlaces) {
        FakeInput input;
        input.cursorX = static_cast<int16_t>(place[0]);
        input.cursorY = static_cast<int16_t>(place[1]);
        SetFakeInput(&input);
        KDisplay closed;  // never opened: its quit is pending at once
        EXPECT_FALSE(ShowNoDriverPage(closed)) << place[0] << "," << place[1];
        SetFakeInput(nullptr);
    }
    // An opener would run as a process of its own, so it gets time to write its file before the
    // check that there is none.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(std::ifstream(folder.File("opened")).good()) << "a close opened the download page";

    SetProgramFolderForTests("");
    setenv("PATH", savedPath.c_str(), 1);
    // Collects children that have ended. WNOHANG makes the loop stop at 0 for one still running
    // and at -1 when none is left.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

TEST(NoDriverPage, TheDownloadSiteIsASettingLimitedToPlainHttpsSites)
{
    const std::string page = "download.php?name=nodriver";
    const std::string fallback = "https://www.pugnara.example/" + page;
    // Hosts of short labels, so that only the length decides.
    std::string longest = "https://";
    // From length 8 on, a dot goes in wherever the length leaves 1 when divided by 3: at 10, 13
    // and so on to 253. The labels are therefore "aa", and the 256th character is a letter, as a
    // host's last must be.
    while (longest.size() < 256)
        longest += longest.size() % 3 == 1 ? '.' : 'a';
    ASSERT_EQ(longest.size(), 256u);
    ASSERT_NE(longest.back(), '.');
    // 257 characters, one more than is accepted. Cutting the value to 256 would make it pass, so
    // it must be refused whole.
    std::string overLong = longest.substr(0, 254) + "aaa";  // its first 256 characters make a host
    std::string farTooLong = longest + ".aa" + std::string(3000, 'a');
    struct SiteCase {
        std::string settings;  // empty: no launcher.ini
        std::string address;
        bool refused;
    };
    // The lines end in CR LF, so a CR left on the value would spoil the addresses expected below.
    const auto setting = [](const std::string& site) { return "[Launcher]\r\nDriverSite=" + site + "\r\n"; };
    // A key in another section counts as not set and falls back silently; a refused value falls
    // back too but must be reported. Letter case is kept, and one closing slash is not doubled.
    const SiteCase cases[] = {
        {"", fallback, false},
        {"[Other]\r\nDriverSite=https://drivers.test\r\n", fallback, false},
        {setting("https://drivers.test"), "https://drivers.test/" + page, false},
        {setting("https://www.Drivers-1.test/"), "https://www.Drivers-1.test/" + page, false},
        {setting(longest), longest + "/" + page, false},
        {setting(overLong), fallback, true},
        {setting(farTooLong), fallback, true},
        // A plain http page can be replaced on the way.
        {setting("http://drivers.test"), fallback, true},
        // Only a host: no port, user, path, query or odd host name.
        {setting("https://www.drivers.test:8080/"), fallback, true},
        {setting("https://user@drivers.test/"), fallback, true},
        {setting("https://drivers.test/other"), fallback, true},
        {setting("https://drivers.test?x=1"), fallback, true},
        {setting("https://drivers..test"), fallback, true},
        {setting("https://.drivers.test"), fallback, true},
        {setting("https://drivers.test."), fallback, true},
        {setting("https://-drivers.test"), fallback, true},
        {setting("https://drivers-.test"), fallback, true},
        {setting("https://" + std::string(64, 'a') + ".test"), fallback, true},
        // Anything the desktop's opener would treat as a program, a file or a script.
        {setting("/usr/bin/xterm"), fallback, true},
        {setting("file:///etc/"), fallback, true},
        {setting("javascript:alert(1)"), fallback, true},
        {setting("https://drivers.test/../x"), fallback, true},
        {setting("https://drivers.test/ --help"), fallback, true},
        {setting("https://"), fallback, true},
        {setting(""), fallback, true},
    };
    for (const SiteCase& c : cases) {
        TempFolder folder;
        if (!c.settings.empty())
            folder.Write("launcher.ini", c.settings);
        SetProgramFolderForTests(folder.Path());
        testing::internal::CaptureStderr();
        const std::string address = DriverDownloadAddress();
        const std::string said = testing::internal::GetCapturedStderr();
        // Cut to 300 characters, so the setting of over 3000 does not flood a failure message.
        const std::string what = c.settings.empty() ? "no settings" : c.settings.substr(0, 300);
        EXPECT_EQ(address, c.address) << what;
        if (c.refused)
            EXPECT_NE(said.find("DriverSite"), std::string::npos) << what;
        else
            EXPECT_EQ(said, "") << what;
    }
    SetProgramFolderForTests("");
}

}  // namespace
