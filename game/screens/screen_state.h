// The screen state machine: which full-screen page is current, its entry step, its
// drawer and its input step, the overlays, the top menu and the in-game menu.
#pragma once

#include <cstdint>

#include "game/services/screen_number.h"

extern int16_t ReturnScreen;    // where the in-game menu returns to
extern uint8_t InGameMenuOpen;  // the Escape toggle
extern uint8_t QuitRequested;   // the frame loop ends at its next check

// Every change of ScreenId is followed at once by EnterScreen, in the same frame.
bool EnterScreen();
// ScreenId := screen, then its entry.
void GoToScreen(int16_t screen);
// Called by the frame loop after the frame is cleared.
void DrawScreen();
// Called by the frame loop after DrawScreen.
void UpdateScreen();

// Buttons 1..6 of the management screens and of the in-game menu: the top menu, from the
// menu picture.
void SetTopMenuButtons();

// Top-menu button 6 or Escape with the menu closed.
void OpenInGameMenu();
// Escape on the screens that take it (management screens, pre-fight, load/save).
void HandleEscape();

void ResetScreenState();
