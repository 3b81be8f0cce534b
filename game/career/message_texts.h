// The texts of the messages, formatted from the current state.
#pragma once

#include <string>
#include <vector>

// One line of a message, at its height on the screen.
struct PopupLine {
    int y;
    std::string text;
};

// The lines of a message as they are drawn this frame; empty for an id without lines.
std::vector<PopupLine> PopupLines(int id);
