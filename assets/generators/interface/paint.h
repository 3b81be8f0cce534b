// Drawing kit of the interface pictures: one cairo canvas per picture, the house
// materials (leather, canvas, brass), plates, buttons and display lettering.
#pragma once

#include <cstdint>
#include <string>

#include <cairo.h>

#include "common/image.h"

struct Rgb {
    double r = 0, g = 0, b = 0;
};
constexpr Rgb Hex(uint32_t value)
{
    return Rgb{((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb a, double k);

// The house palette: every screen draws from it so they read as one game.
namespace Palette {
constexpr Rgb Night = Hex(0x0d0a09);
constexpr Rgb Leather = Hex(0x4a2418);
constexpr Rgb DarkLeather = Hex(0x24130e);
constexpr Rgb Oxblood = Hex(0x7a1c16);
constexpr Rgb Red = Hex(0xb8261c);
constexpr Rgb Blue = Hex(0x1f4fa8);
constexpr Rgb Gold = Hex(0xe3b04b);
constexpr Rgb PaleGold = Hex(0xf6dd9a);
constexpr Rgb Brass = Hex(0xa87a34);
constexpr Rgb Canvas = Hex(0xd9cdb4);
constexpr Rgb Cream = Hex(0xf4ead2);
constexpr Rgb Ink = Hex(0x120c08);
constexpr Rgb Steel = Hex(0x2a2d33);
}  // namespace Palette

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr = nullptr;
    cairo_surface_t* surface = nullptr;
    int width = 0;
    int height = 0;

    // Straight (not premultiplied) RGBA for the writers.
    Image ToImage();
    // Per-pixel passes work on the premultiplied ARGB words.
    uint32_t* Row(int y);
};

enum class Face { Display, DisplayBold, Sans, SansCondensed, Serif };
// Loads the faces once, before any thread draws.
bool LoadFaces();
cairo_font_face_t* FontFace(Face face);

double Noise(double x, double y, uint32_t seed);        // smooth value noise, 0..1
double Fractal(double x, double y, uint32_t seed, int octaves);
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed);

// Material surfaces, owned by the caller (cairo_surface_destroy).
cairo_surface_t* LeatherTexture(int width, int height, Rgb base, uint32_t seed, double grain = 1.0);
cairo_surface_t* CanvasTexture(int width, int height, Rgb base, uint32_t seed);
cairo_surface_t* BrushedTexture(int width, int height, Rgb base, uint32_t seed);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void FillRgb(cairo_t* cr, Rgb c, double alpha = 1.0);
void FillTexture(cairo_t* cr, cairo_surface_t* texture, double x, double y);

// A leather plate with a bevel and a stitched seam; the workhorse of every panel.
struct PlateStyle {
    Rgb base = Palette::Leather;
    double radius = 8;
    double stitchInset = 5;  // 0: no stitches
    Rgb stitch = Hex(0xc9a46a);
    double bevel = 1.0;
    uint32_t seed = 1;
    double grain = 1.0;
    bool shadow = true;  // off inside atlases, where it would spill into the next region
};
void Plate(Canvas& canvas, double x, double y, double w, double h, const PlateStyle& style);
// A sunken dark field where code writes text.
void Well(cairo_t* cr, double x, double y, double w, double h, double radius = 3, Rgb fill = Hex(0x0b0807),
          double alpha = 1.0);
// Gold rim line.
void Rim(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb colour, double width = 1.5);

enum class Align { Left, Centre, Right };
struct TextStyle {
    Face face = Face::Display;
    double size = 24;
    Rgb fill = Palette::Cream;
    Rgb fillBottom = Palette::Cream;  // vertical gradient from fill to this
    double outline = 0;               // stroke width under the fill
    Rgb outlineColour = Palette::Ink;
    double shadow = 0;  // drop-shadow distance
    double shadowAlpha = 0.6;
    double glow = 0;  // soft halo radius
    Rgb glowColour = Palette::Gold;
    double glowAlpha = 0.35;
    double tracking = 0;  // extra pixels between letters
};
// y is the baseline. Returns the text's width.
double Text(cairo_t* cr, const std::string& text, double x, double y, Align align, const TextStyle& style);
double TextAdvance(cairo_t* cr, const std::string& text, const TextStyle& style);
// Centres the capitals of the text vertically on cy.
double TextMiddle(cairo_t* cr, const std::string& text, double x, double cy, Align align, const TextStyle& style);
// The gold lettering of the career screens' panels; small sizes are tracked tighter.
TextStyle Caption(double size, Rgb fill = Palette::PaleGold);

// A button face: leather or lacquer body, rim, label. Lit is the hover look.
struct ButtonStyle {
    Rgb body = Palette::Oxblood;
    Rgb litBody = Hex(0xc23a22);
    Rgb rim = Palette::Brass;
    Rgb litRim = Palette::PaleGold;
    Rgb label = Palette::Cream;
    Rgb litLabel = Hex(0xfff6dc);
    double radius = 6;
    double labelSize = 22;
    Face face = Face::Display;
    uint32_t seed = 7;
};
void ButtonFace(Canvas& canvas, double x, double y, double w, double h, const std::string& label, bool lit,
                const ButtonStyle& style);

// Soft light: radial gradients added over what is there.
void Spotlight(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha);
void Vignette(cairo_t* cr, int width, int height, double strength);
// A five-pointed star path.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, double rotation = 0);
// Simple glove silhouette seen from the side, fist to the right, fitted to (x,y,w,h).
void GlovePath(cairo_t* cr, double x, double y, double w, double h);
void Glove(cairo_t* cr, double x, double y, double w, double h, Rgb colour);
// The arena behind the screens: dark hall, crowd, lamps and a ring seen from above.
void ArenaBackdrop(Canvas& canvas, int width, int height, uint32_t seed, bool withRing);
// Adds fine grain everywhere (film look and JPEG-friendly dithering).
void Grain(Canvas& canvas, int x, int y, int w, int h, double amount, uint32_t seed);

// Writes and reports; the generators keep going and fail at the end.
bool Save(Canvas& canvas, const std::string& dist, const std::string& relative, bool opaque = false);
// Copies a rectangle of the canvas elsewhere in it (a hover cell starts as the very
// background its button covers, so rounded corners match when the cell is copied back).
void CopyArea(Canvas& canvas, int sx, int sy, int w, int h, int dx, int dy);

// The main menu's bottom bar, which the engine logo is drawn over opaque.
constexpr Rgb BottomBar = Hex(0x0f0b0a);

// Small square controls: arrows, minus and plus, the close cross and the tick.
enum class Symbol { None, Up, Down, Left, Right, Minus, Plus, Cross, Tick };
void SymbolPath(cairo_t* cr, Symbol symbol, double cx, double cy, double size);
void SmallButton(Canvas& canvas, double x, double y, double w, double h, Symbol symbol, bool lit);
