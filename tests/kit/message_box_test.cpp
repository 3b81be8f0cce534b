// Message boxes on an X server of the test's own. SDL shows a box from a forked helper
// process and waits for it; the program must still end on SIGTERM.
#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/system.h"
#include "kit_test_support.h"
#include "xvfb_server.h"

namespace {

// xwininfo lists the box by its title, where xdotool's search does not find it.
bool WindowShown(const std::string& display, const std::string& name)
{
    const std::string command =
        "xwininfo -display " + display + " -root -tree | grep -qF '\"" + name + "\"'";
    return std::system(command.c_str()) == 0;
}

// Polls for up to twenty seconds: a loaded machine (the whole suite at once) can take
// several to start a box.
bool WindowBecomes(const std::string& display, const std::string& name, bool shown)
{
    for (int attempt = 0; attempt < 400; ++attempt) {
        if (WindowShown(display, name) == shown) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Ends the test's child process with a reason on stderr.
void Fail(const char* reason)
{
    std::fprintf(stderr, "%s\n", reason);
    std::exit(1);
}

struct SigtermCase {
    const char* caption;
    bool sdlHandlesSignals;  // the game's case: SDL turns SIGTERM into its quit event
};

// In a fresh process of its own (no threads of other tests to fork with): a program shows
// a box on $DISPLAY, gets SIGTERM, and ends as it would without a box.
void RunSigtermCase(const SigtermCase& c)
{
    const std::string display = std::getenv("DISPLAY");
    const pid_t program = fork();
    if (program == 0) {
        if (c.sdlHandlesSignals && SDL_Init(SDL_INIT_EVENTS) != 0) {
            _exit(4);
        }
        ShowMessageBox(c.caption, "SIGTERM closes this box");
        SDL_PumpEvents();
        _exit(c.sdlHandlesSignals && SDL_HasEvent(SDL_QUIT) ? 0 : 3);
    }
    if (!WindowBecomes(display, c.caption, true)) {
        Fail("the box never showed");
    }
    kill(program, SIGTERM);
    int status = 0;
    if (!AwaitExit(program, 20, status)) {
        Fail("the program went on waiting for the box");
    }
    if (c.sdlHandlesSignals ? !(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                            : !(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM)) {
        Fail("the program did not end as SIGTERM ends it without a box");
    }
    if (!WindowBecomes(display, c.caption, false)) {
        Fail("the box stayed open after its program");
    }
}

TEST(MessageBoxTest, SigtermClosesTheBoxAndEndsTheProgramAsWithoutOne)
{
    pid_t server = -1;
    const bool tools = std::system("{ command -v Xvfb && command -v xwininfo && command -v xlsfonts; } >/dev/null 2>&1") == 0;
    const std::string display = tools ? StartXvfb(server) : std::string();
    if (display.empty()) {
        GTEST_SKIP() << "Xvfb, xwininfo and xlsfonts are needed";
    }
    // SDL draws its boxes with the X server's own fonts.
    if (std::system(("xlsfonts -display " + display + " -fn '-*-*-medium-r-normal--*-120-*' >/dev/null 2>&1").c_str()) != 0) {
        StopXvfb(server);
        GTEST_SKIP() << "the X core fonts (xfonts-base) are needed";
    }
    const char* old = std::getenv("DISPLAY");
    const std::string savedDisplay = old ? old : "";
    setenv("DISPLAY", display.c_str(), 1);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const SigtermCase cases[] = {{"Pugnara box, SDL started", true}, {"Pugnara box, no SDL", false}};
    for (const SigtermCase& c : cases) {
        EXPECT_EXIT(
            {
                RunSigtermCase(c);
                std::exit(0);
            },
            testing::ExitedWithCode(0), "")
            << c.caption;
    }
    if (old) {
        setenv("DISPLAY", savedDisplay.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
    StopXvfb(server);
}

}  // namespace
