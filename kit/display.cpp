// The window, its OpenGL 1.1 context, frame pacing, focus and the quit flag.
#include "kit/display.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <time.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <GL/gl.h>

#include "kit/display_internal.h"
#include "kit/image_codec.h"
#include "kit/system.h"

// Keeps at most one window with its GL context open, all of it in a single static record that
// OpenDisplayState points to from a successful open until the close. Opening measures the window,
// fits a viewport of the logical shape into it and sets the GL state. A frame is then drawn under
// the view transform, flushed, held back by the pacing, perhaps copied to a texture, swapped, and
// followed by an event drain. Events change the size, focus and quit fields in the record, which
// presenting, screenshots and the quit queries read. Later calls on a KDisplay that is not the
// record's owner leave the window alone.
DisplayState* OpenDisplayState = nullptr;
// Goes up at a successful open and again at the close, so a number remembered with a GL object
// stops matching once that object's context is gone.
unsigned DisplayGeneration = 1;

namespace {

// Reused for one display after another and reset by assigning a fresh DisplayState, so its address
// says nothing about which display is open; the owner field does.
DisplayState TheDisplay;

// Doubles from 1 until the value is reached: 640 gives 1024, 512 stays 512, and zero or a negative
// value gives 1. The value must not exceed 2^30, the largest power of two a 32-bit int holds.
int NextPowerOfTwo(int value)
{
    int p = 1;
    while (p < value) {
        p *= 2;
    }
    return p;
}

// Null becomes an empty string, so results of glGetString and SDL_GetHint can be passed in
// unchecked.
std::string Lower(const char* text)
{
    std::string s = text ? text : "";
    for (char& c : s) {
        // tolower is undefined for negative values, which a plain char above 127 can be; hence the
        // cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// True when the video-driver hint names this driver (the hint may be a list).
bool HintNames(const char* driver)
{
    // The hint is cut at its commas and each part compared whole: "wayland,X11" names "x11", but
    // "x1" matches nothing. Spaces are not trimmed.
    std::string hint = Lower(SDL_GetHint(SDL_HINT_VIDEODRIVER));
    size_t start = 0;
    while (start <= hint.size()) {
        size_t comma = hint.find(',', start);
        if (comma == std::string::npos) {
            // The last part has no comma behind it and runs to the end; start then becomes size +
            // 1, which ends the loop.
            comma = hint.size();
        }
        if (hint.compare(start, comma - start, driver) == 0) {
            return true;
        }
        start = comma + 1;
    }
    return false;
}

// Takes a point in time on the MonotonicNanoseconds clock, not a duration. A signal can end
// nanosleep early, so the loop reads the clock again and sleeps the rest; a time already past
// returns at once.
void SleepUntil(uint64_t nanoseconds)
{
    for (;;) {
        uint64_t now = MonotonicNanoseconds();
        if (now >= nanoseconds) {
            return;
        }
        uint64_t rest = nanoseconds - now;
        timespec wait;
        wait.tv_sec = static_cast<time_t>(rest / 1000000000ull);
        // tv_nsec must stay below one second: a rest of 1,014,000,000 ns becomes 1 s and
        // 14,000,000 ns.
        wait.tv_nsec = static_cast<long>(rest % 1000000000ull);
        nanosleep(&wait, nullptr);
    }
}

// Without a window manager a full-screen request is never granted, yet SDL reports the
// desktop's size; the X server knows the window's true size.
bool MeasureX11Window(const DisplayState& d, int& width, int& height)
{
    SDL_SysWMinfo info;
    // SDL reads the version in the struct to know which layout the caller expects, so it must be
    // filled in before the query.
    SDL_VERSION(&info.version);
    if (!d.x11 || !SDL_GetWindowWMInfo(d.window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) {
        return false;
    }
    width = attributes.width;
    height = attributes.height;
    // A zero size counts as a failed measurement, and the caller then keeps what SDL reported.
    return width > 0 && height > 0;
}

// Asks SDL first and lets the X server overrule it. This only updates the record: GL's own
// viewport follows when ApplyView next runs.
void MeasureDrawable(DisplayState& d)
{
    SDL_GetWindowSize(d.window, &d.windowWidth, &d.windowHeight);
    SDL_GL_GetDrawableSize(d.window, &d.drawableWidth, &d.drawableHeight);
    int width = 0;
    int height = 0;
    if (MeasureX11Window(d, width, height)) {
        // The X window is measured in pixels, so the window and the drawable get the same size and
        // mouse coordinates need no extra scaling.
        d.windowWidth = d.drawableWidth = width;
        d.windowHeight = d.drawableHeight = height;
    }
    if (d.drawableWidth <= 0 || d.drawableHeight <= 0) {
        d.drawableWidth = d.windowWidth;
        d.drawableHeight = d.windowHeight;
    }
    d.viewport = FitViewport(d.drawableWidth, d.drawableHeight, d.logicalWidth, d.logicalHeight);
}

// Keeps a texture large enough for the viewport, to hold the last presented frame. It needs the
// viewport and the capability flags, so it runs after both are set. An unchanged size returns
// early and keeps the stored frame.
void PrepareLastFrameTexture(DisplayState& d)
{
    if (!d.copyPresentedFrames) {
        return;
    }
    // Without non-power-of-two support a 1000x750 viewport gets a 1024x1024 texture, of which only
    // the lower left 1000x750 is filled.
    int w = d.nonPowerOfTwo ? d.viewport.width : NextPowerOfTwo(d.viewport.width);
    int h = d.nonPowerOfTwo ? d.viewport.height : NextPowerOfTwo(d.viewport.height);
    if (w == d.lastFrameTextureWidth && h == d.lastFrameTextureHeight && d.lastFrameTexture) {
        return;
    }
    if (!d.lastFrameTexture) {
        GLuint name = 0;
        glGenTextures(1, &name);
        d.lastFrameTexture = name;
    }
    glBindTexture(GL_TEXTURE_2D, d.lastFrameTexture);
    // The default minifying filter expects mipmaps, and this texture has only level 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    ForgetDrawState();
    d.lastFrameTextureWidth = w;
    d.lastFrameTextureHeight = h;
    // glTexImage2D with null data leaves the content undefined, so the texture may not serve a
    // screenshot until the next present fills it.
    d.lastFrameValid = false;
}

void FixedState()
{
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_DITHER);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_SCISSOR_TEST);
    // Alignment 1 means rows of pixels follow each other without padding, whatever their width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Texels are multiplied by the current colour, so white draws a texture unchanged.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glLineWidth(1);
}

// Mesa's software renderers keep the back buffer through a swap (and a per-frame copy
// there costs as much as a clear); elsewhere its content after a swap is undefined.
bool IsSoftwareRenderer(const std::string& renderer)
{
    // Searches for a substring, because renderer strings carry more than the name; the caller must
    // pass the string in lower case.
    for (const char* software : {"llvmpipe", "softpipe", "software rasterizer", "swrast"}) {
        if (renderer.find(software) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Lives outside DisplayState so that resetting the record does not lose it.
bool CopyFramesAlways = false;

bool IsOpenBy(const KDisplay* display)
{
    return OpenDisplayState && OpenDisplayState->owner == display;
}

}  // namespace

// A driver hint of any kind counts as somewhere to show, so asking for "dummy" by name gets past
// this check.
bool NoDisplayToShowOn()
{
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"}) {
        const char* value = std::getenv(variable);
        // A variable set to an empty string counts as unset.
        if (value && *value) {
            return false;
        }
    }
    return !(asked && *asked);
}

// Finds the largest centred rectangle with the logical proportions; what is left over becomes
// bars. Sizes of zero or less give a default Viewport.
Viewport FitViewport(int drawableWidth, int drawableHeight, int logicalWidth, int logicalHeight)
{
    Viewport v;
    if (drawableWidth <= 0 || drawableHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0) {
        return v;
    }
    const long long dw = drawableWidth;
    const long long dh = drawableHeight;
    // Compares the proportions by cross-multiplying, in 64 bits against overflow. For 800x600 in
    // 1920x1080, 1920 * 600 = 1152000 exceeds 1080 * 800 = 864000, so the height limits: the view
    // is 1440x1080 with x = 240.
    if (dw * logicalHeight <= dh * logicalWidth) {
        v.width = drawableWidth;
        // Rounds down, and for a tiny drawable down to 0: a width of 1 at 800x600 gives height 0.
        // Users of the viewport therefore check its size.
        v.height = static_cast<int>(dw * logicalHeight / logicalWidth);
    } else {
        v.height = drawableHeight;
        v.width = static_cast<int>(dh * logicalWidth / logicalHeight);
    }
    v.x = (drawableWidth - v.width) / 2;
    v.y = (drawableHeight - v.height) / 2;
    return v;
}

// Goes from window units to drawable pixels, then takes off the bar and scales to logical units.
// With a 1920 wide window and drawable, offset 240 and view width 1440, 960 becomes (960 - 240) *
// 800 / 1440 = 400. The result is not clamped to the logical size.
int WindowToLogical(int windowCoordinate, int windowSize, int drawableSize,
                    int viewportOffset, int viewportSize, int logicalSize)
{
    if (windowSize <= 0 || viewportSize <= 0) {
        return windowCoordinate;
    }
    const double drawable = static_cast<double>(windowCoordinate) * drawableSize / windowSize;
    // Truncation would turn a spot just inside the left bar into 0; floor keeps it outside: 239
    // gives -0.56, hence -1.
    return static_cast<int>(std::floor((drawable - viewportOffset) * logicalSize / viewportSize));
}

void HandleDisplayEvent(const SDL_Event& event)
{
    DisplayState* d = OpenDisplayState;
    if (!d) {
        return;
    }
    if (event.type == SDL_QUIT) {
        d->quit = true;  // also SIGINT and SIGTERM, which SDL turns into this
        return;
    }
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(d->window)) {
        return;
    }
    // Exposed, resized, moved, shown, focused or not: the window may no longer show the last
    // frame swapped, so the next frames are drawn and swapped again.
    ForgetShownFrame();
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        d->quit = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        d->active = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        d->active = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        if (SDL_GetWindowFlags(d->window) & SDL_WINDOW_INPUT_FOCUS) {
            d->active = true;
        }
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        MeasureDrawable(*d);
        PrepareLastFrameTexture(*d);
        ForgetDrawState();  // the viewport
        break;
    default:
        break;
    }
}

void DrainDisplayEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleDisplayEvent(event);
    }
}

KDisplay::KDisplay() = default;

KDisplay::~KDisplay()
{
    // Does nothing unless this object owns the open display, so destroying a spare KDisplay leaves
    // another's window alone.
    CloseDisplay();
}

bool KDisplay::OpenDisplay(int width, int height, uint16_t depth, bool windowed, const char* title)
{
    CloseDisplay();
    if (OpenDisplayState) {
        ShowMessageBox("error", "Could not initialize openGL: another display is open");
        return false;
    }
    if (width <= 0 || height <= 0) {
        ShowMessageBox("error", "Could not initialize openGL: bad display size");
        return false;
    }
    // SDL's probing would only end at its invisible offscreen driver, after libwayland
    // has complained on stderr.
    if (NoDisplayToShowOn()) {
        ShowMessageBox("error", "Could not initialize openGL: no display available");
        return false;
    }
    // A full-screen window that lost the focus to a message box must stay up.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Video stays up between displays: the launcher replaces its window, and a fresh
    // connection right after the last one closed can meet an X server in its reset.
    // Only a driver no longer wanted is let go.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        const char* current = SDL_GetCurrentVideoDriver();
        const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        std::string name = current ? current : "";
        bool wanted = hint && *hint ? HintNames(name.c_str()) : name != "offscreen" && name != "dummy";
        if (!wanted || name.empty()) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::string reason = std::string("Could not initialize openGL: ") + SDL_GetError();
        ShowMessageBox("error", reason.c_str());
        return false;
    }
    // Without a display SDL falls back to an invisible window: the game would run unseen.
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string driverName = driver ? driver : "";
    if ((driverName == "offscreen" || driverName == "dummy") && !HintNames(driverName.c_str())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ShowMessageBox("error", "Could not initialize openGL: no display available");
        return false;
    }

    DisplayState& d = TheDisplay;
    d = DisplayState();
    d.logicalWidth = width;
    d.logicalHeight = height;
    d.x11 = driverName == "x11";

    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    // A 16-bit request only sets minima; never demand 8/8/8, which a 16-bit server lacks.
    if (depth == 16) {
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 5);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 6);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 5);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | (windowed ? 0u : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
    d.window = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, flags);
    if (d.window) {
        d.context = SDL_GL_CreateContext(d.window);
    }
    if (!d.window || !d.context || SDL_GL_MakeCurrent(d.window, d.context) != 0) {
        std::string reason = std::string("Could not initialize openGL: ") + SDL_GetError();
        if (d.context) {
            SDL_GL_DeleteContext(d.context);
        }
        if (d.window) {
            SDL_DestroyWindow(d.window);
        }
        d = DisplayState();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ShowMessageBox("error", reason.c_str());
        return false;
    }
    SDL_GL_SetSwapInterval(1);  // refused under Xvfb; the pacing covers it

    d.owner = this;
    ++DisplayGeneration;
    OpenDisplayState = &d;
    ForgetDrawState();  // a fresh context

    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    int major = 0;
    int minor = 0;
    if (version) {
        std::sscanf(version, "%d.%d", &major, &minor);
    }
    d.clampToEdge = major > 1 || (major == 1 && minor >= 2);
    d.nonPowerOfTwo = major >= 2 ||
                      (extensions && std::strstr(extensions, "GL_ARB_texture_non_power_of_two"));
    d.copyPresentedFrames =
        CopyFramesAlways || !IsSoftwareRenderer(Lower(reinterpret_cast<const char*>(glGetString(GL_RENDERER))));
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    d.maxTextureSize = maxSize > 0 ? maxSize : 1024;

    FixedState();
    MeasureDrawable(d);
    PrepareLastFrameTexture(d);
    DropRecordedFrames();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_StopTextInput();
    d.active = true;
    d.frameDue = MonotonicNanoseconds() + FramePeriodNanoseconds;
    DrainDisplayEvents();
    d.active = true;  // the mapping's own focus events come and go; start in front
    ApplyCursorWish();
    FinishPump();
    return true;
}

void KDisplay::CloseDisplay()
{
    if (!IsOpenBy(this)) {
        return;
    }
    DropRecordedFrames();
    DisplayState& d = *OpenDisplayState;
    SDL_ShowCursor(SDL_ENABLE);
    if (d.lastFrameTexture) {
        GLuint name = d.lastFrameTexture;
        glDeleteTextures(1, &name);
    }
    SDL_GL_MakeCurrent(d.window, nullptr);
    SDL_GL_DeleteContext(d.context);
    SDL_DestroyWindow(d.window);
    // Closing the last window queues a quit of the whole program; it belonged to this
    // window, and left queued it would close the next display as soon as it opens.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_QUIT);
    OpenDisplayState = nullptr;
    ++DisplayGeneration;
    d = DisplayState();
}

// Collects signs of software rendering, from the GL strings first and then from GLX, and answers
// true when none is found. A display that is not open gives false.
bool KDisplay::IsHardwareAccelerated() const
{
    if (!IsOpenBy(this)) {
        return false;
    }
    const std::string vendor = Lower(reinterpret_cast<const char*>(glGetString(GL_VENDOR)));
    const std::string renderer = Lower(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (vendor.find("microsoft corporation") != std::string::npos ||
        renderer.find("gdi generic") != std::string::npos) {
        return false;
    }
    if (IsSoftwareRenderer(renderer)) {
        return false;
    }
    // Mesa's own answer, only under GLX: through EGL the same entry point returns garbage.
    if (OpenDisplayState->x11) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(OpenDisplayState->window, &info) && info.subsystem == SDL_SYSWM_X11) {
            using QueryExtensions = const char* (*)(void*, int);
            using QueryRenderer = int (*)(int, unsigned int*);
            auto queryExtensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
            auto queryRenderer = reinterpret_cast<QueryRenderer>(SDL_GL_GetProcAddress("glXQueryCurrentRendererIntegerMESA"));
            Display* x = info.info.x11.display;
            const char* glx = queryExtensions ? queryExtensions(x, DefaultScreen(x)) : nullptr;
            // A non-null entry point does not prove support, since GLX may hand out pointers for
            // functions it lacks; the extension string has to list it too.
            if (glx && std::strstr(glx, "GLX_MESA_query_renderer") && queryRenderer) {
                // Starts as accelerated, so only an explicit zero from a successful query counts
                // as software.
                unsigned int accelerated = 1;
                const int rendererAccelerated = 0x8186;
                if (queryRenderer(rendererAccelerated, &accelerated) && accelerated == 0) {
                    return false;
                }
            }
        }
    }
    return true;
}

void KDisplay::SetBackgroundColor(float red, float green, float blue, float alpha)
{
    if (IsOpenBy(this)) {
        // Only stored here; the colour shows at the next SetViewTransform that clears.
        float* b = OpenDisplayState->background;
        b[0] = red;
        b[1] = green;
        b[2] = blue;
        b[3] = alpha;
    }
}

void KDisplay::ResetViewTransform()
{
    if (IsOpenBy(this)) {
        RecordView(ViewTransform());
    }
}

void KDisplay::SetViewTransform(float x, float y, float angle, float zoom, bool clear)
{
    if (!IsOpenBy(this)) {
        return;
    }
    DisplayState& d = *OpenDisplayState;
    ViewTransform view;
    view.x = x;
    view.y = y;
    view.angle = angle;
    view.zoom = zoom;
    RecordView(view);
    if (clear) {
        RecordClear(d.background);
        d.clearedSincePresent = true;
    }
}

void KDisplay::PresentFrame(bool waitWhileInactive)
{
    if (!IsOpenBy(this)) {
        FinishPump();  // a fake input still sees its pump
        return;
    }
    DisplayState& d = *OpenDisplayState;
    // A frame that draws just what the window shows is neither drawn nor swapped; the
    // back buffer keeps what it had, so the screenshot before the clear still holds.
    const bool show = FrameMustBeShown();
    if (show) {
        SubmitDrawing();
        if (d.copyPresentedFrames && d.lastFrameTexture && d.viewport.width > 0 && d.viewport.height > 0) {
            glBindTexture(GL_TEXTURE_2D, d.lastFrameTexture);
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, d.viewport.x,
                                d.drawableHeight - d.viewport.y - d.viewport.height,
                                d.viewport.width, d.viewport.height);
            glBindTexture(GL_TEXTURE_2D, 0);
            ForgetDrawState();
            d.lastFrameValid = true;
        }
        SDL_GL_SwapWindow(d.window);
        ++d.swappedFrames;
    }
    EndFrame(show);
    d.clearedSincePresent = false;
    // The wait comes after the swap, so the next frame's input and timers are read a
    // period apart however long the swap took (the fighters step at most once a frame).
    const FramePace pace = PaceFrame(d.frameDue, MonotonicNanoseconds());
    SleepUntil(pace.start);
    d.frameDue = pace.nextDue;
    DrainDisplayEvents();
    // In the background the game stands still, but a close or SIGTERM still ends it.
    while (waitWhileInactive && OpenDisplayState == &d && !d.active && !d.quit) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 100)) {
            HandleDisplayEvent(event);
        }
    }
    FinishPump();
}

bool KDisplay::QuitPending() const
{
    // Without an open display the answer is true, so a loop that runs until quit ends;
    // QuitPendingOnDisplay answers false in that case.
    return IsOpenBy(this) ? OpenDisplayState->quit : true;
}

void KDisplay::RequestQuit()
{
    if (IsOpenBy(this)) {
        OpenDisplayState->quit = true;
    }
}

bool KDisplay::SaveScreenImage(const char* path, int format, int width, int height)
{
    if (!IsOpenBy(this) || !path) {
        return false;
    }
    SubmitDrawing();
    DisplayState& d = *OpenDisplayState;
    const Viewport& v = d.viewport;
    if (v.width <= 0 || v.height <= 0) {
        return false;
    }
    DecodedImage shot;
    shot.width = v.width;
    shot.height = v.height;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(v.width) * static_cast<size_t>(v.height) * 4);
    if (!d.clearedSincePresent && d.lastFrameValid) {
        // Before the clear: the frame as presented, kept in the copy made at the present.
        std::vector<uint8_t> whole(static_cast<size_t>(d.lastFrameTextureWidth) *
                                   static_cast<size_t>(d.lastFrameTextureHeight) * 4);
        glBindTexture(GL_TEXTURE_2D, d.lastFrameTexture);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, whole.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        ForgetDrawState();
        for (int y = 0; y < v.height; ++y) {
            std::memcpy(&bottomUp[static_cast<size_t>(y) * static_cast<size_t>(v.width) * 4],
                        &whole[static_cast<size_t>(y) * static_cast<size_t>(d.lastFrameTextureWidth) * 4],
                        static_cast<size_t>(v.width) * 4);
        }
    } else {
        glReadPixels(v.x, d.drawableHeight - v.y - v.height, v.width, v.height, GL_RGBA,
                     GL_UNSIGNED_BYTE, bottomUp.data());
    }
    shot.rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(v.width) * 4;
    for (int y = 0; y < v.height; ++y) {
        std::memcpy(&shot.rgba[static_cast<size_t>(y) * row],
                    &bottomUp[static_cast<size_t>(v.height - 1 - y) * row], row);
    }
    // The screen has no alpha of its own; additive fills leave traces in the channel.
    for (size_t i = 3; i < shot.rgba.size(); i += 4) {
        shot.rgba[i] = 255;
    }
    int targetWidth = width > 0 && height > 0 ? width : d.logicalWidth;
    int targetHeight = width > 0 && height > 0 ? height : d.logicalHeight;
    if (targetWidth != shot.width || targetHeight != shot.height) {
        shot = ScaleImage(shot, targetWidth, targetHeight);
    }
    return EncodeImageFile(path, format, shot);
}

FramePace PaceFrame(uint64_t due, uint64_t now)
{
    if (now > due + FramePeriodNanoseconds) {
        return {now, now + FramePeriodNanoseconds};
    }
    return {std::max(due, now), due + FramePeriodNanoseconds};
}

void SetFrameCopiesForTests(bool always)
{
    // Read by OpenDisplay, so a change leaves an already open display as it is.
    CopyFramesAlways = always;
}

bool QuitPendingOnDisplay()
{
    return OpenDisplayState && OpenDisplayState->quit;
}

// Handles at most one event per call, unlike DrainDisplayEvents, and blocks for about 5 ms at
// most. FinishPump runs even when no event came or no display is open.
void PumpOneMessage()
{
    if (OpenDisplayState) {
        SDL_Event event;
        // Wait a little when nothing is queued, so release loops do not spin.
        if (SDL_PollEvent(&event) || SDL_WaitEventTimeout(&event, 5)) {
            HandleDisplayEvent(event);
        }
    }
    FinishPump();
}
