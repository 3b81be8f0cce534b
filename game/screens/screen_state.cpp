#include "game/screens/screen_state.h"

#include <cstdio>

#include "game/screens/boxers_screen.h"
#include "game/screens/finance_screen.h"
#include "game/screens/new_manager_screen.h"
#include "game/screens/rankings_screen.h"
#include "game/screens/search_screen.h"
#include "game/screens/corner_screen.h"
#include "game/screens/fight_result_screen.h"
#include "game/screens/fight_screen.h"
#include "game/fight/fight_state.h"
#include "game/screens/pre_fight_screen.h"
#include "game/screens/load_save_screen.h"
#include "game/services/buttons.h"
#include "game/services/game_font.h"
#include "game/screens/game_loop.h"
#include "game/screens/main_menu.h"
#include "game/services/picture_slots.h"
#include "game/services/popups.h"
#include "game/services/sounds.h"
#include "game/world/tables.h"
#include "game/world/world_generation.h"
#include "kit/graphic.h"
#include "kit/input.h"
#include "kit/system.h"
#include "shared/pointer_helpers.h"

int16_t ScreenId = MainMenuScreen;
int16_t ReturnScreen = MainMenuScreen;
uint8_t InGameMenuOpen = 0;
int16_t PointerX = 0;
int16_t PointerY = 0;
int16_t HoveredButton = 0;
int16_t PreviousHoveredButton = 0;
int16_t TipOfTheMonth = 0;
int16_t RepeatDelay = 300;
uint8_t QuitRequested = 0;

namespace {

// Only the screens that are built have steps; the others show nothing yet.
struct ScreenSteps {
    void (*enter)();
    void (*draw)();
    void (*update)();
};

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
        return {RecordFightResult, DrawFightResultScreen, UpdateFightResultScreen};
    case PreFightScreen:
        return {EnterPreFightScreen, DrawPreFightScreen, UpdatePreFightScreen};
    default:
        return {nullptr, nullptr, nullptr};
    }
}

bool IsManagementScreen(int id)
{
    return (id >= BoxersScreen && id <= SearchScreen) || id == PreFightScreen;
}

const int16_t TopMenuTargets[6] = {PreFightScreen, BoxersScreen, FinanceScreen, RankingsScreen,
                                   SearchScreen, LoadSaveScreen};

const char* const TipLines[9][4] = {
    {"Remember to train your boxers", "or their skills will get poor", "as time passes.", nullptr},
    {"If your boxer fitness isn't", "really high, better wait some", "time before fighting again.", nullptr},
    {"Watch the cash in your bank", "balance, if it goes in red", "for 6 months the game is over!", nullptr},
    {"Advertising is a good way to", "earn cash. You can accept the", "first offer made or wait and",
     "see if a better one shows up."},
    {"Your old boxers (over 35 years", "old) can retire soon, so don't", "invest too much on those.", nullptr},
    {"You won't be much successfull in", "hiring new boxers until your", "fame is below average.", nullptr},
    {"After a fight, the boxer's", "fitness value will go down.", "Train him or wait some months",
     "to raise it again."},
    {"Fights in lower weights can", "be very long and annoying.", "But as you go up in ranks,",
     "you'll see more KO's."},
    {"Remember to renew the boxers", "contract in time, or you", "will lose them!", nullptr},
};

void DrawManagerSkillsWindow()
{
    KGraphic* menu = PictureSlots[6].picture.get();
    if (menu) {
        menu->BlendRegionTransformed(0, 1015, 375, 1024, 229, 318, 0, 1, 0.6f);
        menu->BlendRegionTransformed(1000, 0, 1005, 110, 599, 210, 0, 1, 0.6f);
        menu->CopyRegion(453, 841, 828, 959, 224, 205);
        menu->CopyRegion(328, 712, 339, 724, 584, 208);
        for (int i = 0; i < 5; ++i)
            menu->BlendRegionTransformed(459, 815, 565, 831, 230, static_cast<float>(229 + 18 * i), 0, 1, 0.7f);
    }
    DrawTextCentered(GameFont, "Manager Skills", 235, 585, 209, 0);
    struct Row {
        const char* label;
        int value;
        int pointsY;
        int labelY;
    };
    const Row rows[5] = {
        {"Training", TheManager.training, 229, 231},
        {"Scouting", TheManager.scouting, 247, 249},
        {"Charisma", TheManager.charisma, 266, 267},
        {"Negotiating", TheManager.negotiating, 284, 285},
        {"Luck", TheManager.luck, 302, 303},
    };
    for (const Row& row : rows) {
        for (int i = 0; i < row.value; ++i)
            DrawPictureSlot(3, 337 + 12 * i, row.pointsY, DrawBlended, 0, 1.0f);
        DrawTextCentered(GameFont, row.label, 235, 330, row.labelY, 0);
    }
}

void DrawTipOfTheMonth()
{
    DrawPictureSlot(21, 272, 172, DrawOpaque, 0, 1.0f);
    char date[64];
    const char* month = GameMonth >= 0 && GameMonth < 12 ? MonthNames[GameMonth] : "";
    std::snprintf(date, sizeof date, "%s %d", month, GameYear);
    DrawTextCentered(GameFont, date, 0, 800, 305, 0);
    DrawTextCentered(GameFont, "Tip of the Month", 0, 800, 330, 0);
    if (TipOfTheMonth < 1 || TipOfTheMonth > 9)
        return;
    for (int line = 0; line < 4; ++line) {
        const char* text = TipLines[TipOfTheMonth - 1][line];
        if (text)
            DrawTextCentered(GameFont, text, 0, 800, 350 + 15 * line, 0);
    }
}

void TakeTgaScreenshot()
{
    if (GameDisplay && IsKeyDown(KeyF12))
        GameDisplay->SaveScreenImage(ProgramRelativePath("screenshot.tga").c_str(), 2, 0, 0);
}

}  // namespace

bool EnterScreen()
{
    HoveredButton = 0;
    PreviousHoveredButton = -1;
    if (ScreenId < 3)
        FreePictureSlots();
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
        PopupId = 0;
        WaitMouseUp();
        if (GameOver == 1) {
            if (!NewWorld()) {
                WorldUnusable = true;
                QuitRequested = 1;
                return;
            }
            ScreenId = MainMenuScreen;
            EnterScreen();
            GameOver = 0;
        }
        return;
    }
    if (MouseClick == 1 && ManagerSkillsWindow == 1) {
        ManagerSkillsWindow = 0;
        WaitMouseUp();
        return;
    }

    MouseClick = LeftButtonPressed() ? 1 : 0;
    PointerX = CursorX();
    PointerY = CursorY();
    UpdateHoveredButton();
    TakeTgaScreenshot();

    if (MouseClick == 1 && (IsManagementScreen(ScreenId) || ScreenId == LoadSaveScreen) && HoveredButton < 7) {
        WaitMouseUp();
        if (HoveredButton >= 1 && HoveredButton <= 5) {
            PlaySound(ClickSample);
            ScreenId = TopMenuTargets[HoveredButton - 1];
            EnterScreen();
        } else if (HoveredButton == 6) {
            PlaySound(ClickSample);
            OpenInGameMenu();
            return;
        }
    }

    const int16_t before = ScreenId;
    if (const auto update = StepsOf(ScreenId).update)
        update();

    // An input step that changed the screen has ended the frame's input.
    if (ScreenId == before && MouseClick == 1 && ScreenId >= BoxersScreen && ScreenId <= SearchScreen &&
        PointInRect(PointerX, PointerY, 490, 64, 760, 85)) {
        WaitMouseUp();
        ManagerSkillsWindow = ManagerSkillsWindow == 0 ? 1 : 0;
    }
}

void SetTopMenuButtons()
{
    for (int16_t b = 1; b <= 6; ++b)
        SetButton(b, static_cast<int16_t>(75 * (b - 1)), 600, 76, 75, static_cast<int16_t>(75 * (b - 1) + 25), 19, 1,
                  1, 6);
}

void OpenInGameMenu()
{
    if (ScreenId != LoadSaveScreen)
        ReturnScreen = ScreenId;
    ScreenId = LoadSaveScreen;
    InGameMenuOpen = 1;
    EnterScreen();
}

void HandleEscape()
{
    const bool takesEscape = (ScreenId >= BoxersScreen && ScreenId <= SearchScreen) || ScreenId >= PreFightScreen;
    // The game-over message can only be closed by the click that makes the new world.
    if (!takesEscape || GameOver == 1)
        return;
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
    ScreenId = ReturnScreen;
    EnterScreen();
}

bool ArrowRepeatDue(int shrink, int floor)
{
    const uint32_t now = ElapsedMilliseconds();
    if (now - FightState.LastStepTime <= static_cast<uint32_t>(RepeatDelay > 0 ? RepeatDelay : 0))
        return false;
    FightState.LastStepTime = now;
    int delay = RepeatDelay - shrink;
    if (delay < 100)
        delay = floor;
    RepeatDelay = static_cast<int16_t>(delay);
    return true;
}

bool ArrowLimitSoundDue()
{
    const uint32_t now = ElapsedMilliseconds();
    if (now - FightState.LastStepTime <= 750)
        return false;
    FightState.LastStepTime = now;
    return true;
}
