// Flat art for the scene pictures: panels, insets and gradients in the game's dark-leather
// look, drawn per pixel with anti-aliased rounded rectangles.
#pragma once

#include "common/image.h"
#include "common/render3d.h"

namespace paint {

struct Rgba {
    float r, g, b, a;
};

// Display-space colour from bytes.
Rgba Color(int r, int g, int b, int a = 255);

// Anti-aliased rounded rectangle filled with a vertical gradient, blended.
void RoundRect(Image& image, float x, float y, float w, float h, float radius, Rgba top, Rgba bottom);
// A leather panel: grain, a bevel that catches the lamp, a dark rim.
void Panel(Image& image, int x, int y, int w, int h, float radius, Rgba tint);
// A recessed box for numbers and bars.
void Inset(Image& image, int x, int y, int w, int h, float radius);
// A thin bright line: the brass trim around panels.
void Trim(Image& image, float x, float y, float w, float h, float radius, Rgba color, float width);
// Darkens toward the edges of the rectangle.
void Vignette(Image& image, int x, int y, int w, int h, float strength);
// Resamples src (box filter) to w x h.
Image Resize(const Image& src, int w, int h);
// Fills the whole picture opaque black.
void Clear(Image& image, Rgba color);

}  // namespace paint
