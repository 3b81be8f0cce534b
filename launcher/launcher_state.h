// The two display options the launcher edits and hands to the game through `prefs`.
#pragma once

#include <cstdint>
#include <string>

// 1 plays in a window, 0 full screen; the launcher writes only 0 and 1.
extern int32_t windowed;
// 16 switches to 16-bit colour, -1 keeps the desktop's depth, 0 means never chosen.
extern int32_t colorDepth;
// Set by Play: ends the frame loop and makes the exit path start the game.
extern uint8_t StartRequested;

// Reads the 8-byte little-endian file. A missing file leaves both options as they are, and
// a short one fills only the options it holds whole. Values the launcher never writes
// become the ones the game reads them as (any other window flag a window, any other
// depth the desktop's).
void ReadPrefs(const std::string& path);
// False, with errno telling why, when the file could not be written whole; the choice is
// then lost and the old file left as it was.
bool WritePrefs(const std::string& path);
