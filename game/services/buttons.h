// The current screen's buttons: places that react to the pointer, each with the
// rectangle of a picture slot copied over it while hovered.
#pragma once

#include <cstdint>

struct Button {
    int16_t srcX;  // highlight rectangle in the slot's picture; width/height also size the button
    int16_t srcY;
    int16_t width;
    int16_t height;
    int16_t x;  // top-left corner on the screen
    int16_t y;
    int16_t state;      // -1 off: never hovered nor clicked
    int16_t highlight;  // 1 draws the highlight while hovered
    int16_t slot;
    int16_t reserved[3];  // kept as a layout file left them
};
static_assert(sizeof(Button) == 24, "a ButtonLayoutFile record is 24 bytes");

constexpr int ButtonTableSize = 50;

extern Button ButtonTable[ButtonTableSize];
extern int16_t ButtonCount;  // buttons 1..ButtonCount-1 are live; record 0 never is
extern uint8_t MouseClick;   // the left button was down when last sampled

// Writes the nine fields; the reserved values stay as they are.
void SetButton(int index, int16_t srcX, int16_t srcY, int16_t width, int16_t height, int16_t x,
               int16_t y, int16_t state, int16_t highlight, int16_t slot);

// The last call of every screen drawer but the fight result's: samples MouseClick, then
// copies the hovered button's highlight.
void DrawHoveredButton();

// The first live button whose area (edges included) holds the point, 0 for none.
int FindHoveredButton(int pointerX, int pointerY);
// The hover step of the input: updates HoveredButton and sounds the hover sample when the
// pointer reaches a button other than the last one hovered.
void UpdateHoveredButton();

// Reads "data\GUI<screenId>" into records 0..count-1 (count at most 50). The file went
// through text-mode line ends: each stored CR LF is one LF byte, a 0x1A ends the data.
// Only whole records are filled; returns how many.
int ReadButtonLayoutFile(int screenId, int count);
// The same over bytes as stored on disk.
int DecodeButtonLayout(const unsigned char* stored, int storedLength, Button* records, int count);
