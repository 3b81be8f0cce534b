// The crowd in the stands, painted: rows of people from the dark back of the hall down to
// the ringside seats, for the backdrops of the rendered scenes and the crowd photos.
#pragma once

#include <cstdint>
#include <functional>

#include <cairo.h>

#include "common/image.h"

// Where the rows of a painted crowd fall in a picture, and how the ring lights them.
struct StandsView {
    int width = 800, height = 600;
    double frontY = 420, backY = 150;    // shoulder lines of the nearest and furthest rows
    double frontSize = 14, backSize = 4; // their head sizes, pixels
    int rows = 9;
    double light = 1;                    // how much of the ring's light reaches them
    double focusBlur = 0, backBlur = 0;  // out of focus behind the action, pixels
    double ringX = 0.5;                  // where the ring lies across the picture, 0..1
    uint32_t seed = 1;
    bool flashes = true;
    // Painted over the finished stands, on the same canvas: whatever stands between them and
    // the camera.
    std::function<void(cairo_t*)> over;
};
// Rows behind the action, out of focus: the nearest at frontY with heads frontSize across,
// the furthest at backY with heads backSize, in a picture of 800 x 600.
StandsView Behind(double frontY, double backY, double frontSize, double backSize, int rows, double light, uint32_t seed);

// The crowd in the stands, painted from the back row forward; opaque.
Image PaintStands(const StandsView& view);
