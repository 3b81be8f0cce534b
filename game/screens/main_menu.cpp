#include "game/screens/main_menu.h"

#include <algorithm>
#include <cstdio>

#include "game/career/search_list.h"
#include "game/fight/fight_state.h"
#include "game/services/buttons.h"
#include "game/services/game_font.h"
#include "game/screens/game_loop.h"
#include "game/services/picture_slots.h"
#include "game/screens/screen_state.h"
#include "game/services/sounds.h"
#include "game/world/random.h"
#include "game/world/tables.h"
#include "kit/sound.h"
#include "kit/system.h"
#include "shared/pointer_helpers.h"

KSoundClip* ThemeMusic = nullptr;

namespace {

const char* const HoverTexts[] = {
    nullptr,
    "This option let you create a new manager and start a new career",
    "Resume playing from a saved game",
    "Automatically create a manager for you and get started into the game",
    "Are you sure you want to go back to real world?",
};

bool IsManagedBoxer(int boxer)
{
    for (int16_t managed : TheManager.managedBoxers) {
        if (managed == boxer)
            return true;
    }
    return false;
}

// A portrait 1..37 that no other managed boxer shows.
int16_t FreshPortrait(int boxer)
{
    for (;;) {
        const int portrait = NextRandom() % 37 + 1;
        bool taken = false;
        for (int16_t other : TheManager.managedBoxers) {
            if (other != -1 && other != boxer && Boxers[other].portrait == portrait)
                taken = true;
        }
        if (!taken)
            return static_cast<int16_t>(portrait);
    }
}

} // namespace

void EnterMainMenuScreen()
{
    if (GameDisplay)
        GameDisplay->SetBackgroundColor(0, 0, 0, 1);
    // Exactly one theme plays, always from its beginning.
    delete ThemeMusic;
    ThemeMusic = new KSoundClip();
    ThemeMusic->LoadStream(ProgramRelativePath("snd\\theme.ogg").c_str());
    ThemeMusic->PlayStream(true);
    SetMasterVolumes(99, 80);
    FightState.LastStepTime = ElapsedMilliseconds();
    LoadPictureSlot(0, "gfx\\mainmenu.jpg");
    LoadPictureSlot(1, "gfx\\PTK.tga");
    ButtonCount = 5;
    ReadButtonLayoutFile(MainMenuScreen, 5);
}

void DrawMainMenuScreen()
{
    DrawPictureSlot(0, 0, 0, DrawOpaque, 0, 1);
    if (HoveredButton >= 1 && HoveredButton <= 4)
        DrawTextCentered(GameFont, HoverTexts[HoveredButton], 0, 800, 570, 0);
    DrawPictureSlot(1, 735, 530, DrawOpaque, 0, 1);
    DrawHoveredButton();
}

void UpdateMainMenuScreen()
{
    if (MouseClick != 1 || HoveredButton <= 0)
        return;
    WaitMouseUp();
    PlaySound(ClickSample);
    switch (HoveredButton) {
    case 1:
        ScreenId = NewManagerScreen;
        EnterScreen();
        break;
    case 2:
        ReturnScreen = MainMenuScreen;
        ScreenId = LoadSaveScreen;
        EnterScreen();
        LoadPictureSlot(6, "gfx\\menu.jpg");
        break;
    case 3:
        QuickStart();
        break;
    case 4:
        QuitRequested = 1;
        break;
    default:
        break;
    }
}

void QuickStart()
{
    const int surnames = std::max<int>(std::min<int>(770, SurnameCount), 1);
    const int surname = NextRandom() % surnames + 1;
    const int firstName = NextRandom() % std::max<int>(FirstNameCount, 1) + 1;
    // Bounded: the name field holds 31 characters and its zero.
    std::snprintf(ManagerName, sizeof ManagerName, "%s %s", FirstNames[firstName].name,
                  Surnames[surname].name);

    int16_t* const skills[] = {&TheManager.charisma, &TheManager.luck, &TheManager.negotiating,
                               &TheManager.scouting, &TheManager.training};
    for (int point = 0; point < 21; ++point)
        ++*skills[NextRandom() % 5];

    std::fill(std::begin(TheManager.managedBoxers), std::end(TheManager.managedBoxers), int16_t{-1});
    const int wanted = std::clamp<int>(ManagedBoxerCount, 0, SlotCount);
    for (int count = 0; count < wanted;) {
        // Boxers 2450..2499 are never drawn.
        const int boxer = NextRandom() % 2450;
        const Boxer& candidate = Boxers[boxer];
        if (candidate.weightClass <= 14 || candidate.managerId != FreeBoxer ||
            candidate.rank < 91 || candidate.rank > 100 || IsManagedBoxer(boxer))
            continue;
        TheManager.managedBoxers[count] = static_cast<int16_t>(boxer);
        Boxer& signed_ = Boxers[boxer];
        signed_.managerId = ManagedByPlayer;
        signed_.contractMonths = static_cast<int16_t>(NextRandom() % 12 + 12);
        signed_.shares = static_cast<int16_t>(NextRandom() % 8 + 2);
        if (ManagedBoxerCount > 1)
            signed_.portrait = FreshPortrait(boxer);
        ++count;
    }

    OpenCareer();
}

void OpenCareer()
{
    LoadPictureSlot(6, "gfx\\menu.jpg");
    LoadPictureSlot(8, "gfx\\PANLEFT01.jpg");
    LoadPictureSlot(9, "gfx\\PANRIGHT02.jpg");
    BuildSearchList();
    SortSearchList(SortBySurname);
    TheManager.reputation = static_cast<int16_t>(TheManager.age / 30 + NextRandom() % 2);
    ScreenId = BoxersScreen;
    EnterScreen();
}
