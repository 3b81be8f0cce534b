/*
 * Runs the main menu: entry loads its pictures, music and buttons, drawing adds a help line for
 * the hovered button, and the update turns a click into a screen change, a quick start or a quit.
 * New career hands over to the new-manager screen, while quick start builds its career at once.
 * Both routes end in OpenCareer, which goes to the boxers screen.
 */
#include "game/screens/main_menu.h"

#include "game/career/career_start.h"
#include "game/screens/game_loop.h"
#include "game/screens/screen_state.h"
#include "game/services/buttons.h"
#include "game/services/game_font.h"
#include "game/services/picture_slots.h"
#include "game/services/screen_buttons.h"
#include "game/services/sounds.h"
#include "game/world/tables.h"
#include "kit/system.h"
#include "shared/pointer_helpers.h"

namespace {

// Indexed by button number, so the order must follow the button ids; entry 0 stands for no button.
const char* const HoverTexts[] = {
    nullptr,
    "This option let you create a new manager and start a new career",
    "Resume playing from a saved game",
    "Automatically create a manager for you and get started into the game",
    "Are you sure you want to go back to real world?",
};

}  // namespace

void EnterMainMenuScreen()
{
    if (GameDisplay)
        GameDisplay->SetBackgroundColor(0, 0, 0, 1);
    // Exactly one theme plays, always from its beginning.
    PlayThemeMusic();
    LastStepTime = ElapsedMilliseconds();
    LoadPictureSlot(MainMenuSlot, "gfx\\mainmenu.jpg");
    LoadPictureSlot(LogoSlot, "gfx\\PTK.tga");
    ButtonCount = 5;
    ReadButtonLayoutFile(MainMenuScreen, 5);
}

void DrawMainMenuScreen()
{
    DrawPictureSlot(MainMenuSlot, 0, 0, DrawOpaque, 0, 1);
    if (HoveredButton >= NewCareerButton && HoveredButton <= QuitButton)
        Centered(HoverTexts[HoveredButton], 0, 800, 570);
    DrawPictureSlot(LogoSlot, 735, 530, DrawOpaque, 0, 1);
    DrawHoveredButton();
}

void UpdateMainMenuScreen()
{
    if (MouseClick != 1 || HoveredButton <= 0)
        return;
    WaitMouseUp();
    PlaySound(ClickSample);
    switch (HoveredButton) {
    case NewCareerButton:
        GoToScreen(NewManagerScreen);
        break;
    case LoadGameButton:
        // Set before the change of screen: EnterLoadSaveScreen leaves out the top menu buttons
        // when ReturnScreen is the main menu.
        ReturnScreen = MainMenuScreen;
        GoToScreen(LoadSaveScreen);
        // DrawLoadSaveScreen paints its background from MenuSlot, which its own entry step does
        // not load.
        LoadPictureSlot(MenuSlot, "gfx\\menu.jpg");
        break;
    case QuickStartButton:
        QuickStart();
        break;
    case QuitButton:
        QuitRequested = 1;
        break;
    default:
        break;
    }
}

void QuickStart()
{
    QuickStartCareer();
    OpenCareer();
}

void OpenCareer()
{
    GoToScreen(BoxersScreen);
}
