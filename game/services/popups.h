// The one message window of the game, chosen by PopupId and drawn over the current screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// 0 or below: no message; 1..41 a message id. Setting a new id replaces the one on show.
extern int16_t PopupId;

// Set with popups 13, 33 and 41: the click that closes the window ends the career.
extern uint8_t GameOver;

// Called by DrawScreen after the screen's own drawing while PopupId > 0 and no tip is on show.
void DrawPopup();

// One line of a message, formatted from the current state.
struct PopupLine {
    int y;
    std::string text;
};

// The lines of a message as they are drawn this frame; empty for an id without lines.
std::vector<PopupLine> PopupLines(int id);
