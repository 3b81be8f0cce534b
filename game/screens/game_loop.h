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

// RunGame's parts, which the frame benchmark runs as the program does. StartGame opens the
// display as `prefs` asks, loads what every screen needs and makes the first world: 0, or
// the failure status with everything already released.
int StartGame();
enum class FramePass { Go, Quit, Failed };
// One pass of the frame loop: input, the screen drawn and updated, sounds, the pointer, the
// present paced to the frame period.
FramePass RunFramePass();
// Releases what StartGame made, the display last.
void EndGame();

// Everything a run holds back at its start-up value: the rules' tables and state, the
// services' buttons, pointer, overlays and pictures, and the screens' own values. Start-up
// calls it first; so does every test of the screens.
void ResetRun();

// The management screens' own values (cursors, scrolls, listed rows) as a fresh career finds
// them: part of a run's reset, and what a load starts the screens with.
void ResetCareerScreens();

// The new world after a game over or the in-game menu's main-menu button, then the main
// menu. False when the data files cannot make one: the message naming the file has been
// shown and the program ends at the next check.
bool NewWorldThenMainMenu();

// The global keys of a frame pass: F2 on the fight screen and Escape.
void HandleGlobalKeys();
