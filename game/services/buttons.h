// The current screen's buttons and the pointer over them: places that react to the pointer,
// each with the rectangle of a picture slot copied over it while hovered.
#pragma once

#include <cstdint>
#include <string>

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

extern int16_t PointerX;               // sampled by the input step; one frame old in drawers
extern int16_t PointerY;
extern int16_t HoveredButton;          // 0 none
extern int16_t PreviousHoveredButton;  // last hovered since the screen was entered, -1 none
extern int16_t RepeatDelay;            // ms a held arrow waits before acting again

// The pointer (as last sampled) inside the rectangle, edges included.
bool PointerWithin(int x1, int y1, int x2, int y2);

// Writes the nine fields; the reserved values stay as they are.
void SetButton(int index, int16_t srcX, int16_t srcY, int16_t width, int16_t height, int16_t x,
               int16_t y, int16_t state, int16_t highlight, int16_t slot);

// The last call of every screen drawer but the fight result's: samples MouseClick, then
// copies the hovered button's highlight.
void DrawHoveredButton();

// The button's highlight rectangle from its slot's picture, at the button, with the
// picture's alpha times `alpha`.
void BlendButton(int index, float alpha);

// The first live button whose area (edges included) holds the point, 0 for none.
int FindHoveredButton(int pointerX, int pointerY);
// The hover step of the input: updates HoveredButton and sounds the hover sample when the
// pointer reaches a button other than the last one hovered.
void UpdateHoveredButton();

// The twelve down and up arrows beside six skills in two columns of three, as the training
// tab and the search screen lay them out: buttons first..first+11 are the left column's
// down arrows, its up arrows, then the right column's down and up arrows.
void SetSkillArrowGrid(int first);
struct SkillArrow {
    int row;    // 0..2 the left column, 3..5 the right
    bool up;
};
SkillArrow SkillArrowOf(int button, int first);

// The arrow auto-repeat of the new-manager, boxers and search screens, applied while the
// arrow is held and its value is not at its limit: true when more than RepeatDelay ms have
// passed since LastStepTime; then LastStepTime is now and RepeatDelay has shrunk by `shrink`,
// a result below 100 becoming `floor` (new-manager and boxers: 25, 100; search minima: 10,
// 50; search offer terms: 10, 100).
bool ArrowRepeatDue(int shrink, int floor);
// At a limit on the new-manager and boxers screens: true (and LastStepTime reset) when the
// cancel sample is due, at most every 750 ms while held.
bool ArrowLimitSoundDue();

// Reads "data\GUI<screenId>" into records 0..count-1 (count at most 50). The file went
// through text-mode line ends: each stored CR LF is one LF byte, a 0x1A ends the data.
// Only whole records are filled; returns how many.
int ReadButtonLayoutFile(int screenId, int count);
// The same over bytes as stored on disk.
int DecodeButtonLayout(const unsigned char* stored, int storedLength, Button* records, int count);

// What the check of a layout file found.
enum ButtonLayoutCheck {
    LayoutUsable,
    LayoutMissing,    // no file to read
    LayoutCutShort,   // fewer whole records than the screen reads
    LayoutOffScreen,  // a record the screen uses is empty or not wholly on the 800 x 600 screen
};

// The check over bytes as stored on disk, for a screen that reads `count` records (at most 50)
// and uses records 1..count-1.
ButtonLayoutCheck CheckButtonLayout(const unsigned char* stored, int storedLength, int count);

// Start-up's check of data\GUI1 and data\GUI2, the main menu's and the new-manager screen's
// buttons: a bad one would leave those buttons doing nothing. False, with `problem` naming
// the file and what is wrong with it, when either cannot serve its screen.
bool CheckButtonLayoutFiles(std::string* problem);

// No buttons, no pointer, no hover, the repeat at its first delay.
void ResetButtons();
