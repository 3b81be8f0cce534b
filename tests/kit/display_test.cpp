// The display without drawing: full-screen scaling and the pointer, key ids, fake input,
// a missing display, and pictures that outlive their display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "kit/display.h"
#include "kit/display_internal.h"
#include "kit/graphic.h"
#include "kit/image_codec.h"
#include "kit/input.h"
#include "kit_test_support.h"

namespace {

TEST(ViewportTest, PictureIsCentredAndKeepsItsAspect)
{
    struct Case { int drawW, drawH, logW, logH, x, y, w, h; } cases[] = {
        {800, 600, 800, 600, 0, 0, 800, 600},     {1024, 768, 800, 600, 0, 0, 1024, 768},
        {1920, 1080, 800, 600, 240, 0, 1440, 1080}, {800, 1000, 800, 600, 0, 200, 800, 600},
        {1280, 1024, 320, 240, 0, 32, 1280, 960},  {1366, 768, 640, 480, 171, 0, 1024, 768},
        {0, 0, 800, 600, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Viewport v = FitViewport(c.drawW, c.drawH, c.logW, c.logH);
        EXPECT_EQ(v.x, c.x) << c.drawW << "x" << c.drawH;
        EXPECT_EQ(v.y, c.y) << c.drawW << "x" << c.drawH;
        EXPECT_EQ(v.width, c.w) << c.drawW << "x" << c.drawH;
        EXPECT_EQ(v.height, c.h) << c.drawW << "x" << c.drawH;
    }
}

// Points in the bars come out negative or past the picture, which makes the game show
// the system cursor there.
TEST(ViewportTest, PointerGoesBackThroughTheSameTransform)
{
    struct Case { int window, windowSize, drawableSize, offset, size, logical, expected; } cases[] = {
        {400, 800, 800, 0, 800, 800, 400},      // windowed: one to one
        {-302, 800, 800, 0, 800, 800, -302},    // outside the window, to the left
        {1023, 1024, 1024, 0, 1024, 800, 799},  // scaled 1.28: the last pixel is still inside
        {240, 1920, 1920, 240, 1440, 800, 0},   // first pixel after the left bar
        {239, 1920, 1920, 240, 1440, 800, -1},  // in the bar
        {1680, 1920, 1920, 240, 1440, 800, 800},
        {120, 960, 1920, 240, 1440, 800, 0},    // a dense screen: window units are two pixels
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowToLogical(c.window, c.windowSize, c.drawableSize, c.offset, c.size, c.logical), c.expected)
            << c.window;
    }
}

// Frames are due a period after the previous one was due, however long the swap took; a
// frame more than a period late starts a new schedule rather than a burst of short frames.
TEST(FramePaceTest, FramesAreDueOnAScheduleThatALateFrameRestarts)
{
    constexpr uint64_t ms = 1000000;
    struct Case { uint64_t due, now, start, nextDue; } cases[] = {
        {100 * ms, 90 * ms, 100 * ms, 114 * ms},   // early: waits for its time
        {100 * ms, 100 * ms, 100 * ms, 114 * ms},
        {100 * ms, 109 * ms, 109 * ms, 114 * ms},  // a slow swap: the next frame is still due at 114
        {100 * ms, 114 * ms, 114 * ms, 114 * ms},  // a whole period late: caught up once
        {100 * ms, 114 * ms + 1, 114 * ms + 1, 128 * ms + 1},  // later: the schedule starts again
        {100 * ms, 900 * ms, 900 * ms, 914 * ms},  // after a pause in the background
    };
    for (const Case& c : cases) {
        const FramePace pace = PaceFrame(c.due, c.now);
        EXPECT_EQ(pace.start, c.start) << "finished at " << c.now;
        EXPECT_EQ(pace.nextDue, c.nextDue) << "finished at " << c.now;
    }
}

TEST(KeyIdTest, IdsStandForTheKeysThePlayerPresses)
{
    struct Case { int id; SDL_Keycode first; SDL_Scancode position; SDL_Keycode second; } cases[] = {
        {KeySpace, SDLK_SPACE, SDL_SCANCODE_SPACE, 0},
        {KeyLeftShift, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 0},
        {KeyRightShift, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 0},
        {KeyReturn, SDLK_RETURN, SDL_SCANCODE_RETURN, SDLK_KP_ENTER},
        {KeyF2, SDLK_F2, SDL_SCANCODE_F2, 0},
        {KeyF12, SDLK_F12, SDL_SCANCODE_F12, 0},
        {KeyBackspace, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0},
        {KeyEscape, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0},
        {25, SDLK_a, SDL_SCANCODE_A, 0},
        {38, SDLK_n, SDL_SCANCODE_N, 0},
        {50, SDLK_z, SDL_SCANCODE_Z, 0},
        {KeyFullStop, SDLK_PERIOD, SDL_SCANCODE_PERIOD, 0},  // the main keyboard's, not the keypad's
    };
    for (const Case& c : cases) {
        SDL_Keycode codes[2] = {};
        SDL_Scancode positions[2] = {};
        ASSERT_EQ(KeyIdToKeys(c.id, codes, positions), c.second ? 2 : 1) << c.id;
        EXPECT_EQ(codes[0], c.first) << c.id;
        EXPECT_EQ(positions[0], c.position) << c.id;
        if (c.second) {
            EXPECT_EQ(codes[1], c.second);
            EXPECT_EQ(positions[1], SDL_SCANCODE_KP_ENTER);
        }
    }
    for (int unused : {0, 10, 12, 20, 23, 51, 85, 87, 500, -1}) {
        SDL_Keycode codes[2] = {};
        SDL_Scancode positions[2] = {};
        EXPECT_EQ(KeyIdToKeys(unused, codes, positions), 0) << unused;
    }
}

TEST(FakeInputTest, EveryPumpLetsGoOfTheButtonAndKeys)
{
    FakeInput fake;
    fake.cursorX = 5;
    fake.cursorY = -3;
    fake.leftButton = true;
    fake.keys[KeyEscape] = true;
    fake.keys[KeyA] = true;
    SetFakeInput(&fake);
    EXPECT_EQ(CursorX(), 5);
    EXPECT_EQ(CursorY(), -3);
    EXPECT_TRUE(LeftButtonPressed());
    EXPECT_TRUE(IsKeyDown(KeyEscape));
    EXPECT_FALSE(IsKeyDown(KeyF12));
    EXPECT_FALSE(IsKeyDown(500));

    AwaitKeyUp(KeyEscape);
    EXPECT_EQ(fake.pumps, 1);
    EXPECT_FALSE(IsKeyDown(KeyEscape));
    EXPECT_FALSE(IsKeyDown(KeyA));
    EXPECT_FALSE(LeftButtonPressed());
    EXPECT_EQ(CursorX(), 5);

    AwaitKeyUp(KeyEscape);  // already up: no pump
    EXPECT_EQ(fake.pumps, 1);
    fake.leftButton = true;
    PumpOneMessage();
    EXPECT_EQ(fake.pumps, 2);
    EXPECT_FALSE(LeftButtonPressed());

    SetFakeInput(nullptr);
    fake.keys[KeyEscape] = true;
    EXPECT_FALSE(IsKeyDown(KeyEscape));  // no display: nothing is held
    EXPECT_FALSE(LeftButtonPressed());
}

// Sets environment variables for one test and puts the old values back.
class EnvironmentGuard {
public:
    void Set(const char* name, const char* value)
    {
        if (saved_.find(name) == saved_.end()) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvironmentGuard()
    {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(NoDisplayTest, OpenDisplayFailsWithAClearMessage)
{
    struct Case { const char* driver; const char* message; } cases[] = {
        // Without a display SDL would pick its invisible offscreen window by itself.
        {nullptr, "Could not initialize openGL: no display available"},
        // Asked for, the dummy driver is used, and it has no OpenGL.
        {"dummy", "Could not initialize openGL: "},
    };
    for (const Case& c : cases) {
        EnvironmentGuard environment;
        environment.Set("DISPLAY", nullptr);
        environment.Set("WAYLAND_DISPLAY", nullptr);
        environment.Set("SDL_VIDEODRIVER", c.driver);
        KDisplay display;
        testing::internal::CaptureStderr();
        bool opened = display.OpenDisplay(800, 600, 0, true, "PUGNARA");
        std::string stderrText = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(opened);
        EXPECT_NE(stderrText.find(std::string("error: ") + c.message), std::string::npos) << stderrText;
        // One line naming what failed, and no driver probe's complaint before it.
        EXPECT_EQ(std::count(stderrText.begin(), stderrText.end(), '\n'), 1) << stderrText;
        EXPECT_TRUE(display.QuitPending());
        display.PresentFrame(true);  // harmless on a display that never opened
    }
}

// Wait loops without a display object ask the kit whether the window is closing: the close
// box and SIGTERM (which SDL turns into a quit event) both say so.
TEST(QuitPendingTest, TheCloseBoxAndSigtermAreSeenWithoutTheDisplayObject)
{
    EnvironmentGuard environment;
    environment.Set("SDL_VIDEODRIVER", "offscreen");
    environment.Set("LIBGL_ALWAYS_SOFTWARE", "1");
    for (bool closeBox : {false, true}) {
        EXPECT_FALSE(QuitPendingOnDisplay());
        KDisplay display;
        if (!display.OpenDisplay(80, 60, 0, true, "PUGNARA")) {
            GTEST_SKIP() << "no GL context can be made here";
        }
        PumpOneMessage();
        EXPECT_FALSE(QuitPendingOnDisplay());
        SDL_Event event = {};
        if (closeBox) {
            event.type = SDL_WINDOWEVENT;
            event.window.event = SDL_WINDOWEVENT_CLOSE;
            event.window.windowID = SDL_GetWindowID(OpenDisplayState->window);
        } else {
            event.type = SDL_QUIT;
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        display.PresentFrame(false);
        EXPECT_TRUE(QuitPendingOnDisplay()) << "close box " << closeBox;
        display.CloseDisplay();
        EXPECT_FALSE(QuitPendingOnDisplay());
    }
}

// The launcher replaces its test display with another; pictures of the first must not
// touch the second's context.
TEST(DisplayLifetimeTest, PicturesOutliveTheirDisplay)
{
    EnvironmentGuard environment;
    environment.Set("SDL_VIDEODRIVER", "offscreen");
    environment.Set("LIBGL_ALWAYS_SOFTWARE", "1");
    ScratchFolder scratch;
    std::string picturePath = scratch.File("white.tga");
    ASSERT_TRUE(EncodeImageFile(picturePath, 2, SolidImage(8, 8, 255, 255, 255)));

    auto first = std::make_unique<KDisplay>();
    if (!first->OpenDisplay(640, 480, 0xFFFF, true, "PGR")) {
        GTEST_SKIP() << "no GL context can be made here";
    }
    auto early = std::make_unique<KGraphic>();
    auto kept = std::make_unique<KGraphic>();
    ASSERT_TRUE(early->LoadImageFile(picturePath.c_str(), true, true));
    ASSERT_TRUE(kept->LoadImageFile(picturePath.c_str(), true, true));
    first.reset();
    early.reset();  // its context is gone: only the memory is freed

    KDisplay second;
    ASSERT_TRUE(second.OpenDisplay(320, 240, 0xFFFF, true, "PGR"));
    EXPECT_FALSE(second.QuitPending());
    KGraphic fresh;
    ASSERT_TRUE(fresh.LoadImageFile(picturePath.c_str(), true, true));
    second.SetViewTransform(0, 0, 0, 1, true);
    kept->CopyRegion(0, 0, 8, 8, 0, 0);
    fresh.CopyRegion(0, 0, 8, 8, 10, 0);
    std::string shotPath = scratch.File("shot.tga");
    ASSERT_TRUE(second.SaveScreenImage(shotPath.c_str(), 2, 0, 0));
    DecodedImage shot;
    ASSERT_TRUE(DecodeImageFile(shotPath, shot));
    EXPECT_EQ(shot.width, 320);
    EXPECT_EQ(PixelAt(shot, 4, 4)[0], 0);
    EXPECT_EQ(PixelAt(shot, 14, 4)[0], 255);
    EXPECT_FALSE(KGraphic().LoadImageFile(scratch.File("missing.tga").c_str(), true, true));

    second.RequestQuit();
    EXPECT_TRUE(second.QuitPending());
    second.CloseDisplay();
    EXPECT_FALSE(fresh.LoadImageFile(picturePath.c_str(), true, true));  // needs a display
}

}  // namespace
