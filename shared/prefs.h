// The display options the launcher writes and the game reads: the file `prefs` in the
// program folder, two little-endian 32-bit values and no header.
#pragma once

#include <cstdint>
#include <string>

struct Prefs {
    int32_t windowed = 0;    // 1 a window, 0 full screen
    int32_t colorDepth = 0;  // 16, -1 the desktop's, 0 never chosen
};

// Fills the values the file holds whole, in order, and leaves the others as they are.
// Returns how many it filled: 0 for a missing or empty file.
int ReadPrefsFile(const std::string& path, Prefs& prefs);
// Replaces the file in one rename. False, with errno telling why, when it could not be
// written whole; the old file is then left as it was.
bool WritePrefsFile(const std::string& path, const Prefs& prefs);
