// The display on a real X server of its own (Xvfb, no window manager), driven by
// xdotool: where SDL alone gets the pointer and full screen wrong.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <string>
#include <thread>

#include <SDL.h>

#include <unistd.h>

#include "kit/display.h"
#include "kit/graphic.h"
#include "kit/image_codec.h"
#include "kit/input.h"
#include "kit/system.h"
#include "kit_test_support.h"
#include "xvfb_server.h"

// Last: Xlib's macros would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

bool OnPath(const char* program)
{
    std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

class X11Test : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!OnPath("Xvfb") || !OnPath("xdotool")) {
            return;
        }
        display_ = StartXvfb(server_);
    }
    static void TearDownTestSuite()
    {
        // The kit keeps video up between displays; it must let go before its server ends.
        while (SDL_WasInit(SDL_INIT_VIDEO)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        StopXvfb(server_);
    }
    void SetUp() override
    {
        if (display_.empty()) {
            GTEST_SKIP() << "Xvfb and xdotool are needed";
        }
        const char* old = std::getenv("DISPLAY");
        savedDisplay_ = old ? old : "";
        hadDisplay_ = old != nullptr;
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        savedDriver_ = driver ? driver : "";
        hadDriver_ = driver != nullptr;
        setenv("DISPLAY", display_.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    }
    void TearDown() override
    {
        if (hadDisplay_) {
            setenv("DISPLAY", savedDisplay_.c_str(), 1);
        } else {
            unsetenv("DISPLAY");
        }
        if (hadDriver_) {
            setenv("SDL_VIDEODRIVER", savedDriver_.c_str(), 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
    }

    static void Xdotool(const std::string& arguments)
    {
        std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // A few pumps, so the server has seen the move.
    static void Settle(KDisplay& display)
    {
        for (int i = 0; i < 4; ++i) {
            display.PresentFrame(false);
        }
    }

    static pid_t server_;
    static std::string display_;
    std::string savedDisplay_;
    std::string savedDriver_;
    bool hadDisplay_ = false;
    bool hadDriver_ = false;
};

pid_t X11Test::server_ = -1;
std::string X11Test::display_;

// A pixel of the screen as the X server holds it: what the player sees, 0xRRGGBB.
unsigned long ScreenPixel(const std::string& display, int x, int y)
{
    ::Display* server = XOpenDisplay(display.c_str());
    if (!server) {
        return ~0ul;
    }
    XImage* image = XGetImage(server, DefaultRootWindow(server), x, y, 1, 1, AllPlanes, ZPixmap);
    unsigned long pixel = image ? XGetPixel(image, 0, 0) & 0xFFFFFF : ~0ul;
    if (image) {
        XDestroyImage(image);
    }
    XCloseDisplay(server);
    return pixel;
}

// The window is centred on the 1024 x 768 screen at (112, 84).
TEST_F(X11Test, PointerOutsideTheWindowHasTrueNegativeCoordinates)
{
    KDisplay display;
    ASSERT_TRUE(display.OpenDisplay(800, 600, 0xFFFF, true, "PUGNARA"));
    EXPECT_FALSE(display.IsHardwareAccelerated());  // Mesa's own answer under GLX
    Xdotool("mousemove 512 384");
    Settle(display);
    EXPECT_EQ(CursorX(), 400);
    EXPECT_EQ(CursorY(), 300);
    EXPECT_FALSE(LeftButtonPressed());

    Xdotool("mousedown 1");
    Settle(display);
    EXPECT_TRUE(LeftButtonPressed());
    Xdotool("mousemove 10 20");
    Settle(display);
    EXPECT_EQ(CursorX(), 10 - 112);
    EXPECT_EQ(CursorY(), 20 - 84);
    EXPECT_TRUE(LeftButtonPressed());
    Xdotool("mouseup 1");
    Settle(display);
    EXPECT_FALSE(LeftButtonPressed());  // released outside, still seen

    Xdotool("mousemove 1000 700");
    Settle(display);
    EXPECT_GE(CursorX(), 800);
    EXPECT_GE(CursorY(), 600);
}

TEST_F(X11Test, KeysAreHeldUntilReleased)
{
    KDisplay display;
    ASSERT_TRUE(display.OpenDisplay(800, 600, 0xFFFF, true, "PUGNARA"));
    Xdotool("mousemove 512 384");
    Xdotool("keydown Escape");
    Settle(display);
    EXPECT_TRUE(IsKeyDown(KeyEscape));
    EXPECT_FALSE(IsKeyDown(KeyF12));
    Xdotool("keyup Escape");
    AwaitKeyUp(KeyEscape);
    EXPECT_FALSE(IsKeyDown(KeyEscape));

    Xdotool("keydown shift keydown a");
    Settle(display);
    EXPECT_TRUE(IsKeyDown(KeyA));
    EXPECT_TRUE(IsKeyDown(KeyLeftShift) || IsKeyDown(KeyRightShift));
    Xdotool("keyup a keyup shift");
    Settle(display);
    EXPECT_FALSE(IsKeyDown(KeyA));
}

// Without a window manager nothing grants a full-screen request; the picture must still
// fill the window that exists and the pointer map onto it.
TEST_F(X11Test, FullScreenWithoutAWindowManagerStaysConsistent)
{
    ScratchFolder scratch;
    KDisplay display;
    ASSERT_TRUE(display.OpenDisplay(800, 600, 16, false, "PUGNARA"));
    Settle(display);
    display.SetViewTransform(0, 0, 0, 1, true);
    FillRectangle(0, 0, 800, 600, 0, 1, 0, 1);
    FillRectangle(0, 0, 1, 1, 1, 0, 0, 1);
    DecodedImage shot = Screenshot(display, scratch);
    ASSERT_EQ(shot.width, 800);
    ASSERT_EQ(shot.height, 600);
    EXPECT_EQ(PixelAt(shot, 0, 0)[0], 255);
    EXPECT_EQ(PixelAt(shot, 799, 599)[1], 255);
    EXPECT_EQ(PixelAt(shot, 799, 599)[0], 0);

    Xdotool("mousemove 512 384");
    Settle(display);
    EXPECT_EQ(CursorX(), 400);
    EXPECT_EQ(CursorY(), 300);
}

// A window that maps takes the focus (a message box does); the game then stands still in
// its present until it is in front again, yet a SIGTERM still ends the wait.
TEST_F(X11Test, PresentWaitsInTheBackgroundAndEndsOnSigterm)
{
    KDisplay display;
    ASSERT_TRUE(display.OpenDisplay(800, 600, 0xFFFF, true, "PUGNARA"));
    Settle(display);
    SDL_Window* other = SDL_CreateWindow("other", 0, 0, 64, 64, SDL_WINDOW_SHOWN);
    ASSERT_NE(other, nullptr);
    SDL_SetWindowInputFocus(other);
    Xdotool("search --name '^other$' windowfocus --sync");

    using Clock = std::chrono::steady_clock;
    std::thread refocus([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        std::system("xdotool search --name '^PUGNARA$' windowfocus >/dev/null 2>&1");
    });
    auto start = Clock::now();
    display.PresentFrame(true);
    auto waited = Clock::now() - start;
    refocus.join();
    EXPECT_GE(waited, std::chrono::milliseconds(500));
    EXPECT_LT(waited, std::chrono::seconds(5));
    EXPECT_FALSE(display.QuitPending());

    Xdotool("search --name '^other$' windowfocus --sync");
    for (int i = 0; i < 10; ++i) {  // let the focus change arrive
        PumpOneMessage();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::thread terminate([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(getpid(), SIGTERM);
    });
    start = Clock::now();
    display.PresentFrame(true);
    waited = Clock::now() - start;
    terminate.join();
    EXPECT_GE(waited, std::chrono::milliseconds(250));
    EXPECT_TRUE(display.QuitPending());
    SDL_DestroyWindow(other);
}

// A window that another program's window covered gets its picture back, though the frames
// after go on drawing the same picture and none of them would be swapped for itself.
TEST_F(X11Test, ACoveredWindowGetsItsPictureBack)
{
    KDisplay display;
    ASSERT_TRUE(display.OpenDisplay(800, 600, 0xFFFF, true, "PUGNARA"));
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            display.SetViewTransform(0, 0, 0, 1, true);
            FillRectangle(0, 0, 800, 600, 0, 1, 0, 1);
            display.PresentFrame(false);
        }
    };
    frames(5);
    EXPECT_EQ(ScreenPixel(display_, 512, 384), 0x00FF00u);
    ::Display* other = XOpenDisplay(display_.c_str());
    ASSERT_NE(other, nullptr);
    XSetWindowAttributes attributes;
    attributes.background_pixel = 0xFF0000;
    attributes.override_redirect = True;
    Window cover = XCreateWindow(other, DefaultRootWindow(other), 412, 284, 200, 200, 0, CopyFromParent,
                                 InputOutput, CopyFromParent, CWBackPixel | CWOverrideRedirect, &attributes);
    XMapWindow(other, cover);
    XSync(other, False);
    frames(10);
    EXPECT_EQ(ScreenPixel(display_, 512, 384), 0xFF0000u) << "covered";
    XDestroyWindow(other, cover);
    XSync(other, False);
    XCloseDisplay(other);
    frames(10);
    EXPECT_EQ(ScreenPixel(display_, 512, 384), 0x00FF00u) << "uncovered";
}

}  // namespace
