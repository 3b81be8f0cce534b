// Which full-screen page is current: the one number the dispatcher switches on and the
// services read to know where they draw.
#pragma once

#include <cstdint>

enum ScreenNumber : int16_t {
    MainMenuScreen = 1,
    NewManagerScreen = 2,
    BoxersScreen = 3,
    // 4 is not used
    FinanceScreen = 5,
    RankingsScreen = 6,
    SearchScreen = 7,
    CornerScreen = 8,
    FightScreen = 9,
    FightResultScreen = 10,
    PreFightScreen = 11,
    LoadSaveScreen = 12,
};

extern int16_t ScreenId;  // MainMenuScreen at program start

// The five career screens that the top menu's first five buttons lead to, with its status
// strip and help; the load/save screen shares the top menu while a career runs.
bool IsManagementScreen(int screen);
// Those and the load/save screen: the screens that draw and take the top menu.
bool HasTopMenu(int screen);
// The four whose header opens the manager skills window.
bool OpensManagerSkillsWindow(int screen);

void ResetScreenNumber();
