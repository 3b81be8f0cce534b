/*
 * Holds the current screen's number and answers from fixed lists what a given screen offers.
 */
#include "game/services/screen_number.h"

// Zero-initialised, which matches no ScreenNumber; ResetScreenNumber puts the main menu here.
int16_t ScreenId;

bool IsManagementScreen(int screen)
{
    switch (screen) {
    case BoxersScreen:
    case FinanceScreen:
    case RankingsScreen:
    case SearchScreen:
    case PreFightScreen:
        return true;
    default:
        return false;
    }
}

bool HasTopMenu(int screen)
{
    return IsManagementScreen(screen) || screen == LoadSaveScreen;
}

bool OpensManagerSkillsWindow(int screen)
{
    return screen == BoxersScreen || screen == FinanceScreen || screen == RankingsScreen || screen == SearchScreen;
}

void ResetScreenNumber()
{
    ScreenId = MainMenuScreen;
}
