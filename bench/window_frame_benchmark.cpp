// What a frame of the real game costs in a real window, swap included: an X server of our
// own (Xvfb) unless DISPLAY names one, Mesa's software GL, the shipped pictures, the theme
// music on the dummy sound driver. Each iteration is one pass of the game's frame loop,
// paced by the kit as for a player, on the main menu, the boxers screen and a fight.
// CPU is the whole process's (the renderer's and the music's threads too).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <time.h>

#include "bench/presents.h"
#include "game/fight/fight_state.h"
#include "game/screens/game_loop.h"
#include "game/screens/main_menu.h"
#include "game/screens/pre_fight_screen.h"
#include "game/screens/screen_state.h"
#include "game/world/random.h"
#include "game/world/tables.h"
#include "game/world/world_generation.h"
#include "kit/system.h"
#include "shared/prefs.h"
#include "tests/kit/xvfb_server.h"
#include "tests/support/temp_folder.h"

// Last: Xlib's macros would clash with the names above.
#include <X11/Xlib.h>

namespace {

pid_t Server = -1;

void StopServer()
{
    StopXvfb(Server);
}

bool StartServer()
{
    const std::string display = StartXvfb(Server);
    if (display.empty())
        return false;
    setenv("DISPLAY", display.c_str(), 1);
    std::atexit(StopServer);
    return true;
}

double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The game as its start-up leaves it, windowed at 800 x 600 by its `prefs`, in a program
// folder of its own beside the shipped pictures, sounds and data files.
struct Game {
    TempFolder folder;
    ::Display* server = nullptr;  // our own connection, to move the real pointer
    bool ready = false;

    Game()
    {
        const char* named = std::getenv("DISPLAY");
        if ((!named || !*named) && !StartServer())
            return;
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        std::error_code failed;
        for (const char* shipped : {"gfx", "snd", "data"})
            std::filesystem::create_directory_symlink(std::string(PUGNARA_DIST_DIR) + "/" + shipped,
                                                      folder.File(shipped), failed);
        Prefs window;
        window.windowed = 1;
        window.colorDepth = 16;
        if (failed || !WritePrefsFile(folder.File("prefs"), window))
            return;
        SetProgramFolderForTests(folder.Path());
        if (StartGame() != 0)
            return;
        std::atexit(EndGame);
        // The same world on every run.
        SeedRandom(20240101);
        server = XOpenDisplay(nullptr);
        ready = server && NewWorld();
    }

    // The X server's own pointer, as the player moves it; the window is centred on the
    // screen (no window manager places it elsewhere under Xvfb).
    void MovePointer(int x, int y)
    {
        const int left = (DisplayWidth(server, DefaultScreen(server)) - 800) / 2;
        const int top = (DisplayHeight(server, DefaultScreen(server)) - 600) / 2;
        XWarpPointer(server, 0, DefaultRootWindow(server), 0, 0, 0, 0, left + x, top + y);
        XFlush(server);
    }

    // One pass of the game's frame loop, the program's own.
    void Frame() { (void)RunFramePass(); }
};

Game& TheGame()
{
    static Game game;
    return game;
}

constexpr int OffButtons[2] = {600, 590};  // below the status strip, over no button

void EnterMainMenu()
{
    ScreenId = MainMenuScreen;
    EnterScreen();
}

void EnterBoxersScreen()
{
    EnterMainMenu();
    QuickStart();
}

// An interactive fight of the player's first boxer against another of his class, from the
// bell of its first round.
bool EnterFight(int16_t matchSpeed)
{
    EnterBoxersScreen();
    const int16_t own = TheManager.managedBoxers[0];
    if (own < 0)
        return false;
    int16_t opponent = -1;
    for (int16_t b = 0; b < BoxerCount && opponent < 0; ++b) {
        if (b != own && Boxers[b].managerId != ManagedByPlayer && Boxers[b].managerId != RetiredBoxer &&
            Boxers[b].weightClass == Boxers[own].weightClass)
            opponent = b;
    }
    int16_t free = -1;
    for (int16_t f = 0; f < FightCount && free < 0; ++f) {
        if (Fights[f].boxerA < 0)
            free = f;
    }
    if (opponent < 0 || free < 0)
        return false;
    Fight fight{};
    fight.boxerA = own;
    fight.boxerB = opponent;
    fight.month = static_cast<int16_t>((GameMonth + 1) % 12);
    fight.year = GameYear;
    fight.winner = -1;
    fight.rounds = 12;
    Fights[free] = fight;
    StartInteractiveFight(free);
    ScreenId = FightScreen;
    EnterScreen();
    FightState.MatchSpeed = matchSpeed;
    return ScreenId == FightScreen;
}

enum class Pointer { Still, Moving };

// Runs the screen's frames; screens that leave (a fight's round ends) are entered again
// outside the timing.
void Frames(benchmark::State& state, bool (*enter)(), Pointer pointer, int16_t stayOn)
{
    Game& game = TheGame();
    if (!game.ready) {
        state.SkipWithError("no window, or the shipped pictures and data files are missing");
        return;
    }
    game.MovePointer(OffButtons[0], OffButtons[1]);
    if (!enter()) {
        state.SkipWithError("the screen could not be entered");
        return;
    }
    for (int i = 0; i < 10; ++i)  // the screen's first frames and the pointer's arrival
        game.Frame();
    const uint64_t presentsBefore = PresentedFrames();
    const double cpuBefore = ProcessCpuSeconds();
    uint32_t lastStep = LastStepTime;
    int64_t steps = 0;
    int64_t frame = 0;
    for (auto _ : state) {
        if (pointer == Pointer::Moving) {
            // Slowly across the top left, over the menu picture and the boxers list.
            game.MovePointer(150 + static_cast<int>(frame % 60), 120 + static_cast<int>((frame / 2) % 30));
        }
        game.Frame();
        ++frame;
        steps += LastStepTime != lastStep;
        lastStep = LastStepTime;
        if (ScreenId != stayOn) {
            state.PauseTiming();
            enter();
            state.ResumeTiming();
        }
    }
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    const double presents = static_cast<double>(PresentedFrames() - presentsBefore);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frame), benchmark::Counter::kIsRate);
    state.counters["presents/s"] = benchmark::Counter(presents, benchmark::Counter::kIsRate);
    state.counters["CPU ms/present"] = presents > 0 ? 1000 * cpu / presents : 0;
    if (stayOn == FightScreen)
        state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}

void MainMenuStill(benchmark::State& state)
{
    Frames(state, [] { EnterMainMenu(); return true; }, Pointer::Still, MainMenuScreen);
}

void MainMenuPointerMoving(benchmark::State& state)
{
    Frames(state, [] { EnterMainMenu(); return true; }, Pointer::Moving, MainMenuScreen);
}

void BoxersScreenStill(benchmark::State& state)
{
    Frames(state, [] { EnterBoxersScreen(); return ScreenId == BoxersScreen; }, Pointer::Still, BoxersScreen);
}

void BoxersScreenPointerMoving(benchmark::State& state)
{
    Frames(state, [] { EnterBoxersScreen(); return ScreenId == BoxersScreen; }, Pointer::Moving, BoxersScreen);
}

// NORMAL speed, the game's own: the fighters step every third frame.
void FightNormalSpeed(benchmark::State& state)
{
    Frames(state, [] { return EnterFight(3); }, Pointer::Still, FightScreen);
}

// FAST: a step, and so a new picture, every frame.
void FightFastSpeed(benchmark::State& state)
{
    Frames(state, [] { return EnterFight(1); }, Pointer::Still, FightScreen);
}

}  // namespace

// A fixed number of frames, five seconds of play each, real time per frame beside the CPU.
BENCHMARK(MainMenuStill)->Iterations(350)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MainMenuPointerMoving)->Iterations(350)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BoxersScreenStill)->Iterations(350)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BoxersScreenPointerMoving)->Iterations(350)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FightNormalSpeed)->Iterations(350)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FightFastSpeed)->Iterations(350)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
