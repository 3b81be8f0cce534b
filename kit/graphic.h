// Pictures and drawing. Source rectangles are picture pixels with right and bottom
// exclusive; destinations are the top-left corner in screen pixels; regions draw 1:1.
#pragma once

#include <cstdint>

class KGraphic {
public:
    KGraphic();
    ~KGraphic();
    KGraphic(const KGraphic&) = delete;
    KGraphic& operator=(const KGraphic&) = delete;

    // JPEG, PNG or TGA. Needs an open display.
    bool LoadImageFile(const char* path, bool sizedFormat, bool keepAlpha);

    float GetWidth() const;
    float GetHeight() const;

    void CopyRegion(float x1, float y1, float x2, float y2, float destX, float destY,
                    bool flipX = false, bool flipY = false);
    void BlendRegion(float x1, float y1, float x2, float y2, float destX, float destY,
                     bool flipX = false, bool flipY = false);
    // Turned about the drawn rectangle's centre (positive angles counter-clockwise as
    // seen), zoomed about it and faded by alpha.
    void BlendRegionTransformed(float x1, float y1, float x2, float y2, float destX, float destY,
                                float angle, float zoom, float alpha,
                                bool flipX = false, bool flipY = false);

    struct Texture;  // the kit's own

private:
    Texture* texture_;
};

// Alpha 1 draws opaque; below 1 the colour times alpha is added to the screen.
void FillRectangle(float x1, float y1, float x2, float y2, float red, float green, float blue, float alpha);
// A one-pixel line blended normally.
void StrokeLine(float x1, float y1, float x2, float y2, float red, float green, float blue, float alpha);
// Linear or nearest filtering for the pictures loaded from now on.
void SetSmoothing(bool on);
