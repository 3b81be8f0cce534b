// Keyboard and mouse as of the last event pump (PresentFrame, PumpOneMessage, AwaitKeyUp).
#pragma once

#include <cstdint>

// The key ids the programs ask for.
enum KeyId : int {
    KeySpace = 4,
    KeyLeftShift = 5,
    KeyRightShift = 6,
    KeyReturn = 7,
    KeyF2 = 11,
    KeyF12 = 21,
    KeyBackspace = 22,
    KeyEscape = 24,
    KeyA = 25,  // letters run on to KeyZ
    KeyZ = 50,
    KeyFullStop = 86,
};

bool IsKeyDown(int keyId);

// Returns once the key is up (or the window is closing); pumps events meanwhile.
void AwaitKeyUp(int keyId);

// Pointer in logical screen pixels; negative or past the screen size outside the picture.
int16_t CursorX();
int16_t CursorY();
bool LeftButtonPressed();

void ConcealCursor();
void RevealCursor();

// Tests drive input without a window. While a fake is set, the functions above read it,
// and every pump releases the button and all keys, as if the player let go (after
// heldPumps pumps, for a player who holds on).
struct FakeInput {
    int16_t cursorX = 0;
    int16_t cursorY = 0;
    bool leftButton = false;
    bool keys[128] = {};
    int heldPumps = 0;
    int pumps = 0;  // counts the pumps made while the fake is set
};
void SetFakeInput(FakeInput* input);  // nullptr returns to the real devices
