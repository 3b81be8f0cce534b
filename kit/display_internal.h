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
    uint64_t frameDue = 0;  // when PresentFrame is to return
    uint64_t swappedFrames = 0;  // frames that showed nothing new are not swapped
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

// SetViewTransform's values; the plain view is the default.
struct ViewTransform {
    float x = 0;
    float y = 0;
    float angle = 0;
    float zoom = 1;
};

// A frame's clears and draws are recorded, and reach GL only at its present, unless the
// frame draws exactly the picture already on screen: software GL would spend nearly all of
// an idle screen's time drawing that picture again.

// Draws from now on are made in this view.
void RecordView(const ViewTransform& view);
// The whole drawable, bars too, cleared to the colour.
void RecordClear(const float colour[4]);
// Sends what the frame has recorded so far to GL, for whatever reads the back buffer or
// deletes a texture. A frame partly sent is always shown.
void SubmitDrawing();
// At the present: false when the frame began with a clear and recorded exactly the frame
// on screen, so nothing needs drawing or swapping.
bool FrameMustBeShown();
// After the present, whether the frame was swapped or not; the next frame records afresh.
void EndFrame(bool swapped);
// The picture on screen may no longer be the last frame recorded (expose, resize, focus,
// a texture loaded or deleted, whose name may come back for another picture): this frame
// and the next are shown whatever they draw.
void ForgetShownFrame();
// At open and close: no record survives a context.
void DropRecordedFrames();
// GL state was set outside the draw code (a texture bound, a new context, a new drawable
// size): set it all again at the next draw.
void ForgetDrawState();

// Frames are due every 14 ms: the next one a period after this one was due, whatever the
// swap took; a frame more than a period late starts a new schedule instead of rushing to
// catch up.
constexpr uint64_t FramePeriodNanoseconds = 14000000ull;
struct FramePace {
    uint64_t start;    // when the next frame begins
    uint64_t nextDue;  // when it is due
};
FramePace PaceFrame(uint64_t due, uint64_t now);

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
