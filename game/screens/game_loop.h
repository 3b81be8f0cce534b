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

// The global keys of a frame pass: F2 on the fight screen and Escape.
void HandleGlobalKeys();
