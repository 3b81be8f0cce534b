// Keyboard and pointer, as of the last pump.
#include "kit/input.h"

#include <algorithm>
#include <iterator>

#include <SDL.h>
#include <SDL_syswm.h>

#include "kit/display_internal.h"

namespace {

// Borrowed from the caller of SetFakeInput, so it must stay alive until it is replaced or cleared.
FakeInput* Fake = nullptr;

struct PointerSnapshot {
    int16_t x = 0;
    int16_t y = 0;
    bool left = false;
};
// Replaced whole by SamplePointer, so position and button come from the same sample until the next
// one.
PointerSnapshot Pointer;

// Outlives the display: a wish made while no window is open is kept here until ApplyCursorWish
// hands it to SDL.
bool CursorWanted = true;

int16_t ToInt16(int value)
{
    // Saturates instead of wrapping: 40000 becomes 32767, where a bare cast would give -25536 and
    // put the pointer on the opposite side.
    return static_cast<int16_t>(std::clamp(value, -32768, 32767));
}

// SDL's own pointer state stops at the window's border; the X server knows where the
// pointer really is, which the game needs to show the system cursor outside.
bool QueryX11Pointer(const DisplayState& d, int& x, int& y, bool& left)
{
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the caller has filled in the version first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(d.window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    unsigned int mask = 0;
    // Fails when the pointer is on another X screen; x and y are relative to the window and may be
    // negative.
    if (!XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &rootX, &rootY,
                       &x, &y, &mask)) {
        return false;
    }
    left = (mask & Button1Mask) != 0;
    return true;
}

void SamplePointer()
{
    const DisplayState* d = OpenDisplayState;
    if (!d) {
        // With no display the button reads as released, so a press cannot outlast its window.
        Pointer = PointerSnapshot();
        return;
    }
    int x = 0;
    int y = 0;
    bool left = false;
    if (!d->x11 || !QueryX11Pointer(*d, x, y, left)) {
        // Overwrites x and y as well, so nothing from a failed X query remains.
        left = (SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK) != 0;
    }
    Pointer.x = ToInt16(WindowToLogical(x, d->windowWidth, d->drawableWidth, d->viewport.x,
                                        d->viewport.width, d->logicalWidth));
    Pointer.y = ToInt16(WindowToLogical(y, d->windowHeight, d->drawableHeight, d->viewport.y,
                                        d->viewport.height, d->logicalHeight));
    Pointer.left = left;
}

}  // namespace

// Returns how many slots were filled, 0 for an id it does not know; slots past that count are left
// untouched. The keycode names what the key types, the fallback its physical place.
int KeyIdToKeys(int keyId, SDL_Keycode codes[2], SDL_Scancode fallback[2])
{
    if (keyId >= KeyA && keyId <= KeyZ) {
        // Letters are consecutive in all three numberings: id 27 is 2 past KeyA, giving SDLK_c and
        // SDL_SCANCODE_C.
        codes[0] = SDLK_a + (keyId - KeyA);
        fallback[0] = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (keyId - KeyA));
        return 1;
    }
    switch (keyId) {
    case KeySpace: codes[0] = SDLK_SPACE; fallback[0] = SDL_SCANCODE_SPACE; return 1;
    case KeyLeftShift: codes[0] = SDLK_LSHIFT; fallback[0] = SDL_SCANCODE_LSHIFT; return 1;
    case KeyRightShift: codes[0] = SDLK_RSHIFT; fallback[0] = SDL_SCANCODE_RSHIFT; return 1;
    case KeyReturn:  // the keypad's Enter is the same key to the programs
        codes[0] = SDLK_RETURN;
        fallback[0] = SDL_SCANCODE_RETURN;
        codes[1] = SDLK_KP_ENTER;
        fallback[1] = SDL_SCANCODE_KP_ENTER;
        return 2;
    case KeyF2: codes[0] = SDLK_F2; fallback[0] = SDL_SCANCODE_F2; return 1;
    case KeyF12: codes[0] = SDLK_F12; fallback[0] = SDL_SCANCODE_F12; return 1;
    case KeyBackspace: codes[0] = SDLK_BACKSPACE; fallback[0] = SDL_SCANCODE_BACKSPACE; return 1;
    case KeyEscape: codes[0] = SDLK_ESCAPE; fallback[0] = SDL_SCANCODE_ESCAPE; return 1;
    case KeyFullStop: codes[0] = SDLK_PERIOD; fallback[0] = SDL_SCANCODE_PERIOD; return 1;
    default: return 0;
    }
}

void FinishPump()
{
    if (Fake) {
        ++Fake->pumps;
        // With heldPumps at 2, the first two pumps keep the input and the third releases it.
        if (Fake->heldPumps > 0) {
            --Fake->heldPumps;
            return;
        }
        Fake->leftButton = false;
        std::fill(std::begin(Fake->keys), std::end(Fake->keys), false);
        return;
    }
    SamplePointer();
}

void ApplyCursorWish()
{
    DisplayState* d = OpenDisplayState;
    if (d) {
        // Unconditional, unlike ConcealCursor and RevealCursor, so SDL and cursorShown agree
        // whatever the flag held before.
        SDL_ShowCursor(CursorWanted ? SDL_ENABLE : SDL_DISABLE);
        d->cursorShown = CursorWanted;
    }
}

void SetFakeInput(FakeInput* input)
{
    Fake = input;
    if (!Fake) {
        // Samples at once, so readers do not see a position from before the fake was set.
        SamplePointer();
    }
}

bool IsKeyDown(int keyId)
{
    if (Fake) {
        return keyId >= 0 && keyId < static_cast<int>(std::size(Fake->keys)) && Fake->keys[keyId];
    }
    if (!OpenDisplayState) {
        return false;
    }
    SDL_Keycode codes[2] = {};
    SDL_Scancode fallback[2] = {};
    int count = KeyIdToKeys(keyId, codes, fallback);
    int length = 0;
    const Uint8* state = SDL_GetKeyboardState(&length);
    for (int i = 0; i < count; ++i) {
        // Follows the keyboard layout: on a French one KeyA finds the key that types "a", not the
        // one at the US position. A layout without that letter yields UNKNOWN, and the position
        // decides.
        SDL_Scancode code = SDL_GetScancodeFromKey(codes[i]);
        if (code == SDL_SCANCODE_UNKNOWN) {
            code = fallback[i];
        }
        if (code > 0 && code < length && state[code]) {
            return true;
        }
    }
    return false;
}

void AwaitKeyUp(int keyId)
{
    while (IsKeyDown(keyId)) {
        // Ends by itself: each pass uses up one held pump or clears the keys, so heldPumps of 3
        // takes four passes.
        if (Fake) {
            FinishPump();
            continue;
        }
        // Tested on each pass because the events drained below may change the display's state
        // while the key is still held.
        if (!OpenDisplayState || OpenDisplayState->quit) {
            return;
        }
        // Refreshes the key array that IsKeyDown reads; without it the loop would keep seeing the
        // old state.
        SDL_PumpEvents();
        DrainDisplayEvents();
        FinishPump();
        // Sleeps only while the key is still down, so a release returns without the extra 5 ms.
        if (IsKeyDown(keyId)) {
            SDL_Delay(5);
        }
    }
}

int16_t CursorX()
{
    // A fake is read directly, so a test's change shows without a pump.
    return Fake ? Fake->cursorX : Pointer.x;
}

int16_t CursorY()
{
    return Fake ? Fake->cursorY : Pointer.y;
}

bool LeftButtonPressed()
{
    return Fake ? Fake->leftButton : Pointer.left;
}

void ConcealCursor()
{
    // Recorded before the display is checked, so the call also counts with no window open.
    CursorWanted = false;
    DisplayState* d = OpenDisplayState;
    if (d && d->cursorShown) {
        SDL_ShowCursor(SDL_DISABLE);
        d->cursorShown = false;
    }
}

void RevealCursor()
{
    CursorWanted = true;
    DisplayState* d = OpenDisplayState;
    if (d && !d->cursorShown) {
        SDL_ShowCursor(SDL_ENABLE);
        d->cursorShown = true;
    }
}
