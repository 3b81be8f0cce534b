// The display: one window with its OpenGL context, frame presenting and the quit flag.
#pragma once

#include <cstdint>

class KDisplay {
public:
    KDisplay();
    ~KDisplay();  // closes the display
    KDisplay(const KDisplay&) = delete;
    KDisplay& operator=(const KDisplay&) = delete;

    // Opens a window of width x height logical pixels. Full screen scales the picture into
    // the desktop, keeping its aspect. False after the kit has shown its own message.
    bool OpenDisplay(int width, int height, uint16_t depth, bool windowed, const char* title);
    void CloseDisplay();

    bool IsHardwareAccelerated() const;

    void SetBackgroundColor(float red, float green, float blue, float alpha);
    void ResetViewTransform();
    void SetViewTransform(float x, float y, float angle, float zoom, bool clear);

    // Shows the frame at least 14 ms after the previous one; with waitWhileInactive it
    // holds while the window is not in front.
    void PresentFrame(bool waitWhileInactive);

    bool QuitPending() const;
    void RequestQuit();

    // Format 0 BMP, 1 JPEG, 2 TGA, 3 PNG. Scaled to width x height when both are above 0.
    bool SaveScreenImage(const char* path, int format, int width, int height);
};

// Removes and handles one pending window message, waiting a little when there is none.
void PumpOneMessage();
// True once the open display's window is closing (close box, SIGTERM, RequestQuit), for
// wait loops that have no display at hand. False while no display is open.
bool QuitPendingOnDisplay();
