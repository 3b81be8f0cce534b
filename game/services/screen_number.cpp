#include "game/services/screen_number.h"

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

void ResetScreenNumber()
{
    ScreenId = MainMenuScreen;
}
