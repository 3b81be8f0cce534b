// The game program's start-up, frame loop and shutdown.
#pragma once

#include "kit/display.h"

// The one display of the run; absent before start-up opened it and after shutdown.
extern KDisplay* GameDisplay;

// Set when a new world could not be made from the data files (the message naming the
// file has been shown): the program ends with a failure status.
extern bool WorldUnusable;

// The whole program. 0 after a normal quit; otherwise non-zero, after one line on stderr
// naming what failed, with the display already closed.
int RunGame();

// Everything a run holds back at its start-up value: the rules' tables and state, the
// services' buttons, pointer, overlays and pictures, and the screens' own values. Start-up
// calls it first; so does every test of the screens.
void ResetRun();

// The new world after a game over or the in-game menu's main-menu button, then the main
// menu. False when the data files cannot make one: the message naming the file has been
// shown and the program ends at the next check.
bool NewWorldThenMainMenu();

// The global keys of a frame pass: F2 on the fight screen and Escape.
void HandleGlobalKeys();
