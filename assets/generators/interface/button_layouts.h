// The records of data\GUI1 (main menu) and data\GUI2 (new manager): the pictures draw their
// buttons from these same numbers. Every value keeps its bytes clear of 0x0A, 0x0D and 0x1A,
// so the text-mode files hold the plain records.
#pragma once

#include <cstdint>

struct LayoutRecord {
    int16_t srcX, srcY, width, height, x, y, state, highlight, slot;
};

// Slot 0 is mainmenu.jpg; the lit faces lie below the 800 x 600 screen part.
inline constexpr LayoutRecord MainMenuButtons[5] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 600, 220, 50, 290, 250, 1, 1, 0},    // new manager
    {220, 600, 220, 50, 290, 315, 1, 1, 0},  // load game
    {440, 600, 220, 50, 290, 380, 1, 1, 0},  // quick start
    {660, 600, 220, 50, 290, 445, 1, 1, 0},  // quit
};

// Slot 5 is create.jpg; the cells avoid its list background and slider knob.
inline constexpr LayoutRecord NewManagerButtons[4] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {250, 600, 160, 36, 150, 490, 1, 1, 5},  // reset
    {250, 640, 160, 36, 490, 490, 1, 1, 5},  // start the career
    {420, 600, 20, 20, 703, 183, 1, 1, 5},   // open or close the nationality list
};
