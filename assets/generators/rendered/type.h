// Display type drawn with cairo straight into our RGBA pictures.
#pragma once

#include <functional>
#include <string>

#include <cairo.h>

#include "common/image.h"

namespace type {

struct Style {
    const char* face = "DejaVu Sans";
    // A font file of the display fonts' folder, in place of face: the interface's titling.
    const char* file = nullptr;
    bool bold = true;
    bool condensed = false;
    double size = 32;
    // Fill runs from top to bottom colour; an outline and a drop shadow read on any ground.
    double top[4] = {1, 1, 1, 1};
    double bottom[4] = {0.8, 0.8, 0.8, 1};
    double outline[4] = {0, 0, 0, 1};
    double outlineWidth = 0;
    double shadow[4] = {0, 0, 0, 0.6};
    double shadowOffset = 0;
    double letterSpacing = 0;
};

// Draws text centred in the box (x, y, w, h), blended over the picture.
void DrawCentered(Image& image, const std::string& text, double x, double y, double w, double h, const Style& style);
// Draws text with its left end at x and its baseline at y.
void DrawLeft(Image& image, const std::string& text, double x, double baseline, const Style& style);
// The width of the text in this style.
double Width(const std::string& text, const Style& style);

// Runs drawing code on a cairo context over the picture.
void WithCairo(Image& image, const std::function<void(cairo_t*)>& draw);

// Alpha-blends src over dst at (x, y).
void Blend(Image& dst, const Image& src, int x, int y);
// Copies src into dst at (x, y), alpha included.
void Copy(Image& dst, const Image& src, int x, int y);

}  // namespace type
