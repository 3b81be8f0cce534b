#include "game/screens/game_loop.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "game/career/run_state.h"
#include "game/fight/fight_state.h"
#include "game/screens/boxers_screen.h"
#include "game/screens/finance_screen.h"
#include "game/screens/load_save_screen.h"
#include "game/screens/new_manager_screen.h"
#include "game/screens/pre_fight_screen.h"
#include "game/screens/rankings_screen.h"
#include "game/screens/screen_state.h"
#include "game/services/buttons.h"
#include "game/services/game_font.h"
#include "game/services/picture_slots.h"
#include "game/services/popups.h"
#include "game/services/rules_host.h"
#include "game/services/screen_number.h"
#include "game/services/sounds.h"
#include "game/services/status_help.h"
#include "game/world/random.h"
#include "game/world/tables.h"
#include "game/world/world_generation.h"
#include "kit/graphic.h"
#include "kit/input.h"
#include "kit/system.h"
#include "shared/pointer_helpers.h"
#include "shared/prefs.h"

KDisplay* GameDisplay = nullptr;
bool WorldUnusable = false;

namespace {

constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;

std::unique_ptr<KGraphic> Pointer;
std::unique_ptr<KGraphic> HoverPointer;
std::unique_ptr<KGraphic> PointerShadow;

std::unique_ptr<KGraphic> LoadPointer(const char* relativePath)
{
    auto picture = std::make_unique<KGraphic>();
    if (!picture->LoadImageFile(ProgramRelativePath(relativePath).c_str(), true, true))
        return nullptr;
    return picture;
}

// Everything start-up made, released in reverse; the display last, so the desktop gets
// its cursor back whichever way the program ends.
void ReleaseAll()
{
    FreeFont(GameFont);
    FreePictureSlots();
    FreeSounds();
    Pointer.reset();
    HoverPointer.reset();
    PointerShadow.reset();
    if (GameDisplay) {
        GameDisplay->RequestQuit();
        delete GameDisplay;
        GameDisplay = nullptr;
    }
}

int Fail(const char* caption, const char* text)
{
    if (caption)
        ShowMessageBox(caption, text);
    ReleaseAll();
    return 1;
}

// A new world from the data files, or the message that names the file it could not use.
bool MakeNewWorld()
{
    std::string problem;
    if (NewWorld(&problem))
        return true;
    ShowMessageBox("error", problem.c_str());
    return false;
}

}  // namespace

void ResetRun()
{
    ResetRunState();
    ResetButtons();
    ResetScreenNumber();
    ResetPopups();
    ResetStatusHelp();
    FreePictureSlots();
    StopThemeMusic();
    ResetScreenState();
    ResetCareerScreens();
    ResetNewManagerScreen();
    ResetLoadSaveScreen();
}

void ResetCareerScreens()
{
    ResetBoxersScreen();
    ResetFinanceScreen();
    ResetRankingsScreen();
    ResetPreFightScreen();
}

bool NewWorldThenMainMenu()
{
    if (!MakeNewWorld()) {
        WorldUnusable = true;
        QuitRequested = 1;
        return false;
    }
    GoToScreen(MainMenuScreen);
    return true;
}

void HandleGlobalKeys()
{
    // F2 makes the round in progress the fight's last; held, it repeats every frame.
    if (IsKeyDown(KeyF2) && ScreenId == FightScreen && IsFight(FightState.CurrentFight))
        FightState.CurrentRound = static_cast<int16_t>(Fights[FightState.CurrentFight].rounds - 1);
    // The JPEG comes from the previous present, before this frame is cleared.
    if (IsKeyDown(KeyF12) && GameDisplay)
        GameDisplay->SaveScreenImage(ProgramRelativePath("screenshot.jpg").c_str(), 1, ScreenWidth, ScreenHeight);
    if (IsKeyDown(KeyEscape))
        HandleEscape();
}

int StartGame()
{
    if (!InitSystemTools()) {
        std::fprintf(stderr, "game: could not find the program folder\n");
        return 1;
    }
    ConnectRulesToKit();
    ResetRun();
    LastStepTime = ElapsedMilliseconds();

    GameDisplay = new KDisplay();
    // No file means full screen at depth 0.
    Prefs prefs;
    ReadPrefsFile(ProgramRelativePath("prefs"), prefs);
    if (!GameDisplay->OpenDisplay(ScreenWidth, ScreenHeight, static_cast<uint16_t>(prefs.colorDepth & 0xFFFF),
                                  prefs.windowed != 0, "PUGNARA")) {
        // The kit has said what failed.
        return Fail(nullptr, nullptr);
    }
    ConcealCursor();

    EnterScreen();
    // Without its picture the font draws nothing and the game runs on.
    LoadFont(GameFont, "gfx\\font.tga", GameGlyphTable);
    LoadSounds();
    SeedRandom(ElapsedMilliseconds());
    GameDisplay->SetBackgroundColor(0, 0, 0, 1);

    const char* const pointerFiles[3] = {"gfx\\pointer.tga", "gfx\\Pointer2.tga", "gfx\\Pointer_s.tga"};
    std::unique_ptr<KGraphic>* const pointers[3] = {&Pointer, &HoverPointer, &PointerShadow};
    for (int i = 0; i < 3; ++i) {
        *pointers[i] = LoadPointer(pointerFiles[i]);
        if (!*pointers[i]) {
            char text[300];
            std::snprintf(text, sizeof text, "Could not load the pointer picture %s", pointerFiles[i]);
            return Fail("Pugnara", text);
        }
    }

    // The button layouts are data files too: a bad one would leave the main menu's or the
    // new-manager screen's buttons doing nothing, and the player caught on the latter.
    std::string layoutProblem;
    if (!CheckButtonLayoutFiles(&layoutProblem))
        return Fail("error", layoutProblem.c_str());
    if (!MakeNewWorld())
        return Fail(nullptr, nullptr);

    return 0;
}

FramePass RunFramePass()
{
    GameDisplay->ResetViewTransform();
    const int x = CursorX();
    const int y = CursorY();
    // The system cursor shows only outside the picture or on its left and top edge lines.
    if (x > 0 && x < ScreenWidth && y > 0 && y < ScreenHeight)
        ConcealCursor();
    else
        RevealCursor();
    HandleGlobalKeys();
    if (QuitRequested == 1)
        return FramePass::Quit;
    GameDisplay->SetViewTransform(0, 0, 0, 1, true);
    DrawScreen();
    UpdateScreen();
    PlayQueuedSounds();
    if (WorldUnusable)
        return FramePass::Failed;
    DrawPointer(HoveredButton >= 1 ? HoverPointer.get() : Pointer.get(), PointerShadow.get(), x, y);
    GameDisplay->PresentFrame(true);
    return GameDisplay->QuitPending() ? FramePass::Quit : FramePass::Go;
}

void EndGame()
{
    ReleaseAll();
}

int RunGame()
{
    if (const int status = StartGame())
        return status;
    for (;;) {
        switch (RunFramePass()) {
        case FramePass::Go:
            break;
        case FramePass::Quit:
            EndGame();
            return 0;
        case FramePass::Failed:
            return Fail(nullptr, nullptr);
        }
    }
}
