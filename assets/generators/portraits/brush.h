// Painting helpers of the portraits: colours, a seeded dice, soft (blurred) shapes over a
// cairo canvas drawn at twice the picture's size and halved on the way out.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <cairo.h>

#include "common/image.h"

struct Colour {
    double r = 0, g = 0, b = 0;
};
Colour Mix(Colour a, Colour b, double t);
Colour Scale(Colour a, double k);
Colour Rgb255(int r, int g, int b);

// Same seed, same portrait: every choice comes from this dice, never from the clock.
class Dice {
public:
    explicit Dice(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t Next();
    double Unit();                          // 0 <= x < 1
    double Range(double lo, double hi);
    int Below(int n);                       // 0..n-1
    bool Chance(double p) { return Unit() < p; }

private:
    uint64_t state;
};

struct Point {
    double x = 0, y = 0;
};

// A smooth closed curve through the points (Catmull-Rom turned into Beziers).
void SmoothClosed(cairo_t* cr, const std::vector<Point>& points);
void SmoothOpen(cairo_t* cr, const std::vector<Point>& points);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
void SetColour(cairo_t* cr, Colour c, double alpha = 1.0);

using PathFunction = std::function<void(cairo_t*)>;

class Painter {
public:
    static constexpr int Size = 256;
    static constexpr int Scale = 2;  // drawn at 512 for clean fine lines, halved on output

    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    cairo_t* cr = nullptr;

    // Fills the path (or strokes it, when width > 0) blurred by `blur` picture pixels, under the
    // current clip: the airbrush of every shadow, highlight and rim light.
    void Soft(const PathFunction& path, Colour colour, double alpha, double blur, double width = 0);
    // Fine speckle inside the path: stubble, terry cloth, skin pores.
    void Speckle(const PathFunction& path, Colour colour, double alpha, double density, double dotSize, Dice& dice);
    void Grain(double amount, Dice& dice);
    Image ToImage();

private:
    cairo_surface_t* surface = nullptr;
    cairo_surface_t* mask = nullptr;
    cairo_surface_t* layer = nullptr;
};

// A band of varying width along a smooth centre line: towels, collars, braids.
void Ribbon(cairo_t* cr, const std::vector<Point>& centre, const std::vector<double>& widths);
