// Kit-internal: the one open display, shared by the display, input and picture code.
#pragma once

#include <cstdint>

#include <SDL.h>

class KDisplay;

// Where the logical picture lands inside the drawable, in drawable pixels from the top left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The largest centred rectangle of the logical aspect that fits the drawable.
Viewport FitViewport(int drawableWidth, int drawableHeight, int logicalWidth, int logicalHeight);

// A window coordinate (SDL's or X's, which may differ from drawable pixels on dense
// screens) to a logical pixel, floored so points in the bars come out below 0 or at
// the logical size and above.
int WindowToLogical(int windowCoordinate, int windowSize, int drawableSize,
                    int viewportOffset, int viewportSize, int logicalSize);

struct DisplayState {
    const KDisplay* owner = nullptr;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool x11 = false;  // the x11 video driver, where Xlib calls are allowed
    int logicalWidth = 0;
    int logicalHeight = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
    Viewport viewport;
    bool active = true;
    bool quit = false;
    bool clearedSincePresent = false;
    float background[4] = {0, 0, 0, 1};
    uint64_t lastPresentNanoseconds = 0;
    // The last presented frame, copied before each swap: the back buffer's content after
    // a swap is undefined on many drivers.
    unsigned lastFrameTexture = 0;
    int lastFrameTextureWidth = 0;
    int lastFrameTextureHeight = 0;
    bool lastFrameValid = false;
    bool copyPresentedFrames = true;
    bool nonPowerOfTwo = false;
    bool clampToEdge = false;  // OpenGL 1.2 and later
    int maxTextureSize = 0;
    bool cursorShown = true;
};

// No X or Wayland display in the environment and no video driver asked for.
bool NoDisplayToShowOn();

// Null while no display is open.
extern DisplayState* OpenDisplayState;
// Bumped at every open and close: textures made for an earlier context are not freed in GL.
extern unsigned DisplayGeneration;

// Draws are gathered and sent to GL in batches. Whatever reads the frame, changes the
// view or the GL state the draws assume, or deletes a texture, flushes first.
void FlushDrawing();
// GL state was set outside the draw code (a texture bound, a new context): set it all
// again at the next draw.
void ForgetDrawState();

// Every pump handles its events here.
void HandleDisplayEvent(const SDL_Event& event);
// Takes in every pending event, without waiting.
void DrainDisplayEvents();

// After each pump: a fake input is released and counted; the real pointer is sampled.
void FinishPump();
// The cursor state the programs asked for, applied to a newly opened window.
void ApplyCursorWish();

uint64_t MonotonicNanoseconds();

// The keys a key id stands for: SDL key codes, found through the keyboard's layout (the
// key marked A types a on any layout), and the US-position scancode when the layout has
// no such key. Returns how many.
int KeyIdToKeys(int keyId, SDL_Keycode codes[2], SDL_Scancode usPositions[2]);

// Tests take the padded-texture path of drivers without non-power-of-two textures.
void SetPowerOfTwoTexturesForTests(bool on);

// Tests take the per-frame copy of the presented frame even where the back buffer keeps it.
void SetFrameCopiesForTests(bool always);
