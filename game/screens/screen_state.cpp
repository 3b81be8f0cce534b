/*
 * Maps the current ScreenId to its entry, draw and input functions and runs them, with the tip,
 * popup and skills window handled around them. A screen change goes through EnterScreen, which
 * clears the buttons before the new screen sets its own. DrawScreen paints the page and then the
 * overlays; UpdateScreen gives overlays the first claim on a click, then samples the mouse, serves
 * the top menu and runs the screen's input step. The in-game menu is the load/save screen plus
 * ReturnScreen and InGameMenuOpen, which let Escape go back.
 */
#include "game/screens/screen_state.h"

#include "game/screens/boxers_screen.h"
#include "game/screens/corner_screen.h"
#include "game/screens/fight_result_screen.h"
#include "game/screens/fight_screen.h"
#include "game/screens/finance_screen.h"
#include "game/screens/game_loop.h"
#include "game/screens/load_save_screen.h"
#include "game/screens/main_menu.h"
#include "game/screens/new_manager_screen.h"
#include "game/screens/pre_fight_screen.h"
#include "game/screens/rankings_screen.h"
#include "game/screens/search_screen.h"
#include "game/services/buttons.h"
#include "game/services/picture_slots.h"
#include "game/services/popups.h"
#include "game/services/screen_buttons.h"
#include "game/services/sounds.h"
#include "game/world/messages.h"
#include "game/world/tables.h"
#include "kit/graphic.h"
#include "kit/input.h"
#include "kit/system.h"
#include "shared/pointer_helpers.h"

int16_t ReturnScreen;
uint8_t InGameMenuOpen;
uint8_t QuitRequested;

namespace {

// Screen 4 has no steps: nothing ever goes there.
struct ScreenSteps {
    void (*enter)();
    void (*draw)();
    void (*update)();
};

// An id without a case gives three null pointers, so each caller tests its pointer before the
// call. A new screen needs a case here, or it is neither entered, drawn nor updated.
ScreenSteps StepsOf(int id)
{
    switch (id) {
    case MainMenuScreen:
        return {EnterMainMenuScreen, DrawMainMenuScreen, UpdateMainMenuScreen};
    case NewManagerScreen:
        return {EnterNewManagerScreen, DrawNewManagerScreen, UpdateNewManagerScreen};
    case BoxersScreen:
        return {EnterBoxersScreen, DrawBoxersScreen, UpdateBoxersScreen};
    case FinanceScreen:
        return {EnterFinanceScreen, DrawFinanceScreen, UpdateFinanceScreen};
    case RankingsScreen:
        return {EnterRankingsScreen, DrawRankingsScreen, UpdateRankingsScreen};
    case SearchScreen:
        return {EnterSearchScreen, DrawSearchScreen, UpdateSearchScreen};
    case LoadSaveScreen:
        return {EnterLoadSaveScreen, DrawLoadSaveScreen, UpdateLoadSaveScreen};
    case CornerScreen:
        return {EnterCornerScreen, DrawCornerScreen, UpdateCornerScreen};
    case FightScreen:
        return {EnterFightScreen, DrawFightScreen, UpdateFightScreen};
    case FightResultScreen:
        return {EnterFightResultScreen, DrawFightResultScreen, UpdateFightResultScreen};
    case PreFightScreen:
        return {EnterPreFightScreen, DrawPreFightScreen, UpdatePreFightScreen};
    default:
        return {nullptr, nullptr, nullptr};
    }
}

// Indexed by the button's distance from FirstTopMenuButton, so the order must match the buttons.
// The in-game menu button goes through OpenInGameMenu instead, because ReturnScreen has to be
// recorded first.
const int16_t TopMenuTargets[6] = {PreFightScreen, BoxersScreen, FinanceScreen, RankingsScreen,
                                   SearchScreen, LoadSaveScreen};

void TakeTgaScreenshot()
{
    if (GameDisplay && IsKeyDown(KeyF12))
        GameDisplay->SaveScreenImage(ProgramRelativePath("screenshot.tga").c_str(), 2, 0, 0);
}

}  // namespace

bool EnterScreen()
{
    HoveredButton = 0;
    // The test relies on the numeric order of the screen ids: those below BoxersScreen drop the
    // pictures.
    PreviousHoveredButton = -1;
    // The main menu and the new-manager screen start from no pictures at all.
    if (ScreenId < BoxersScreen)
        FreePictureSlots();
    // Switches off every button of the screen being left; the entry step below turns on its own,
    // so it has to run after this loop.
    for (Button& button : ButtonTable)
        button.state = -1;
    SetSmoothing(false);
    if (const auto enter = StepsOf(ScreenId).enter)
        enter();
    return true;
}

void DrawScreen()
{
    if (const auto draw = StepsOf(ScreenId).draw)
        draw();
    // A tip hides the popup and the skills window, which appear once it is closed. UpdateScreen
    // closes them in the matching order: tip, popup, skills window.
    if (TipOfTheMonth < 1) {
        if (PopupId > 0)
            DrawPopup();
        if (ManagerSkillsWindow == 1)
            DrawManagerSkillsWindow();
    } else {
        DrawTipOfTheMonth();
    }
}

void UpdateScreen()
{
    // One click closes one overlay, and does nothing else.
    if (MouseClick == 1 && TipOfTheMonth > 0) {
        WaitMouseUp();
        TipOfTheMonth = 0;
        return;
    }
    if (MouseClick == 1 && PopupId > 0) {
        PopupId = NoMessage;
        WaitMouseUp();
        // GameOver is cleared only when the new world was made. If that fails it stays 1, and
        // HandleEscape keeps refusing.
        if (GameOver == 1 && NewWorldThenMainMenu())
            GameOver = 0;
        return;
    }
    if (MouseClick == 1 && ManagerSkillsWindow == 1) {
        ManagerSkillsWindow = 0;
        WaitMouseUp();
        return;
    }

    // Refreshes the click, the pointer and then the hovered button; the top menu and the screen's
    // input step below depend on these values.
    MouseClick = LeftButtonPressed() ? 1 : 0;
    PointerX = CursorX();
    PointerY = CursorY();
    UpdateHoveredButton();
    TakeTgaScreenshot();

    if (MouseClick == 1 && HasTopMenu(ScreenId) && HoveredButton <= InGameMenuButton) {
        WaitMouseUp();
        if (HoveredButton >= FirstTopMenuButton && HoveredButton < InGameMenuButton) {
            PlaySound(ClickSample);
            GoToScreen(TopMenuTargets[HoveredButton - FirstTopMenuButton]);
        } else if (HoveredButton == InGameMenuButton) {
            PlaySound(ClickSample);
            OpenInGameMenu();
            return;
        }
    }

    // Taken after the top menu has acted, so the comparison below detects only a change made by
    // the screen's own input step.
    const int16_t before = ScreenId;
    if (const auto update = StepsOf(ScreenId).update)
        update();

    // An input step that changed the screen has ended the frame's input.
    if (ScreenId == before && MouseClick == 1 && OpensManagerSkillsWindow(ScreenId) &&
        PointerWithin(490, 64, 760, 85)) {
        WaitMouseUp();
        ManagerSkillsWindow = ManagerSkillsWindow == 0 ? 1 : 0;
    }
}

void SetTopMenuButtons()
{
    // Neighbouring buttons are 75 pixels apart in the picture and on the screen, where the row
    // starts at 25: button 3 is cut from x = 150 and placed at x = 175.
    for (int16_t b = FirstTopMenuButton; b <= InGameMenuButton; ++b)
        SetButton(b, static_cast<int16_t>(75 * (b - 1)), 600, 76, 75, static_cast<int16_t>(75 * (b - 1) + 25), 19, 1,
                  1, MenuSlot);
}

void OpenInGameMenu()
{
    // Already on the load/save screen, the old ReturnScreen is kept; otherwise the menu would
    // return to itself.
    if (ScreenId != LoadSaveScreen)
        ReturnScreen = ScreenId;
    ScreenId = LoadSaveScreen;
    InGameMenuOpen = 1;
    EnterScreen();
}

void HandleEscape()
{
    // The game-over message can only be closed by the click that makes the new world.
    if (!HasTopMenu(ScreenId) || GameOver == 1)
        return;
    // Waits for the key to be released, so one press doesn't open the menu and close it again.
    AwaitKeyUp(KeyEscape);
    PopupId = -1;
    TipOfTheMonth = 0;
    ManagerSkillsWindow = 0;
    // A career screen whose menu was opened from the main menu would close back to it and
    // lose the career: it opens the menu instead.
    if (InGameMenuOpen == 0 || (ReturnScreen == MainMenuScreen && ScreenId != LoadSaveScreen)) {
        OpenInGameMenu();
        return;
    }
    InGameMenuOpen = 0;
    GoToScreen(ReturnScreen);
}

void GoToScreen(int16_t screen)
{
    ScreenId = screen;
    EnterScreen();
}

// Resets the menu and quit state only; ScreenId is left alone and no entry step runs.
void ResetScreenState()
{
    ReturnScreen = MainMenuScreen;
    InGameMenuOpen = 0;
    QuitRequested = 0;
}
