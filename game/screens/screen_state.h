// The screen state machine: which full-screen page is current, its entry step, its
// drawer and its input step, the overlays, the top menu and the in-game menu.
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

extern int16_t ScreenId;               // 1 at program start
extern int16_t ReturnScreen;           // where the in-game menu returns to
extern uint8_t InGameMenuOpen;         // the Escape toggle
extern int16_t PointerX;               // sampled by the input step; one frame old in drawers
extern int16_t PointerY;
extern int16_t HoveredButton;          // 0 none
extern int16_t PreviousHoveredButton;  // last hovered since the screen was entered, -1 none
extern uint8_t ManagerSkillsWindow;    // saved with the career, so it lives with the tables
extern int16_t TipOfTheMonth;          // tip 1..9 on show, 0 none
extern int16_t RepeatDelay;            // ms a held arrow waits before acting again
extern uint8_t QuitRequested;          // the frame loop ends at its next check

// Every change of ScreenId is followed at once by EnterScreen, in the same frame.
bool EnterScreen();
// Called by the frame loop after the frame is cleared.
void DrawScreen();
// Called by the frame loop after DrawScreen.
void UpdateScreen();

// Buttons 1..6 of the management screens and of the in-game menu: the top menu, from the
// menu picture in slot 6.
void SetTopMenuButtons();

// Top-menu button 6 or Escape with the menu closed.
void OpenInGameMenu();
// Escape on the screens that take it (management screens, pre-fight, load/save).
void HandleEscape();

// The arrow auto-repeat of the new-manager, boxers and search screens, applied while the
// arrow is held and its value is not at its limit: true when more than RepeatDelay ms have
// passed since FightState.LastStepTime; then LastStepTime is now and RepeatDelay has shrunk
// by `shrink`, a result below 100 becoming `floor` (new-manager and boxers: 25, 100; search
// minima: 10, 50; search offer terms: 10, 100).
bool ArrowRepeatDue(int shrink, int floor);
// At a limit on the new-manager and boxers screens: true (and LastStepTime reset) when the
// cancel sample is due, at most every 750 ms while held.
bool ArrowLimitSoundDue();
