/*
 * Draws the pieces of an interface with Cairo: procedural textures, panels, buttons, text, symbols
 * and an arena scene. Shapes are appended to the context's current path and then filled or
 * stroked, while textures are computed pixel by pixel from a seeded hash, so the same seed gives
 * the same picture. Drawing lands on a Canvas in premultiplied ARGB, which is converted to
 * straight-alpha RGBA when the picture is saved. Font faces live in file-level state, so LoadFaces
 * has to succeed before text is measured or drawn. Code that touches pixels directly must flush
 * the surface first and mark it dirty after writing, because Cairo may hold pending drawing or
 * cached contents.
 */
#include "interface/paint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

constexpr double Pi = 3.14159265358979323846;

FT_Library FreeType = nullptr;
// Slots follow the numeric values of the Face enum, which FontFace uses as the index. Slots 0 and
// 1 may hold the same pointer as slot 3, with no extra reference taken, so the entries can't be
// destroyed one by one.
cairo_font_face_t* Faces[5] = {};

// Rounds to the nearest integer before clamping, so values outside 0 to 255 saturate instead of
// wrapping: 254.6 gives 255, 300 gives 255 and -4 gives 0.
uint8_t Byte(double v)
{
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// Cubic ease for t from 0 to 1 with zero slope at both ends, so neighbouring noise cells join
// without a visible kink. For example 0.25 becomes 0.0625 * 2.5 = 0.156.
double Smooth(double t)
{
    return t * t * (3 - 2 * t);
}

// Returns null, after a message on stderr, when the file can't be opened. The FreeType library
// must be initialised first.
cairo_font_face_t* LoadFace(const std::string& path)
{
    FT_Face face = nullptr;
    if (FT_New_Face(FreeType, path.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "cannot load the font %s\n", path.c_str());
        return nullptr;
    }
    cairo_font_face_t* result = cairo_ft_font_face_create_for_ft_face(face, 0);
    static const cairo_user_data_key_t key{};
    // Cairo doesn't take ownership of the FT_Face, so its release is tied to the Cairo face
    // through user data. Freeing it earlier would leave Cairo with a dangling face. Cairo
    // identifies the entry by the address of the key, which is why the key is static.
    cairo_font_face_set_user_data(result, &key, face, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    return result;
}

// Shared by the textures: writes an opaque premultiplied pixel.
void Put(uint32_t* row, int x, double r, double g, double b)
{
    row[x] = 0xff000000u | (static_cast<uint32_t>(Byte(r * 255)) << 16) | (static_cast<uint32_t>(Byte(g * 255)) << 8) |
             static_cast<uint32_t>(Byte(b * 255));
}

// Shared by the textures: an opaque surface of `base`, each pixel scaled by shade(x, y).
template <typename Shade>
cairo_surface_t* ShadedSurface(int width, int height, Rgb base, Shade shade)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height; ++y) {
        // The stride is in bytes and may be larger than width * 4, so the row address is computed
        // on the byte pointer before the cast.
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        for (int x = 0; x < width; ++x) {
            const double k = shade(x, y);
            Put(row, x, base.r * k, base.g * k, base.b * k);
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

}  // namespace

// Linear blend per channel: t = 0 gives a and t = 1 gives b. t isn't clamped, so values outside
// that range extrapolate.
Rgb Mix(Rgb a, Rgb b, double t)
{
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(Rgb a, double k)
{
    return Rgb{a.r * k, a.g * k, a.b * k};
}

// A new ARGB32 surface starts fully transparent, so whatever isn't painted stays at alpha 0.
Canvas::Canvas(int w, int h) : width(w), height(h)
{
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(surface);
}

Canvas::~Canvas()
{
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// The flush completes pending Cairo drawing so the caller reads current pixels. A caller that
// writes through the pointer must call cairo_surface_mark_dirty afterwards, as Grain does. y must
// lie within 0 to height - 1; it isn't checked here.
uint32_t* Canvas::Row(int y)
{
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    return reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(cairo_image_surface_get_stride(surface)));
}

// Undoes the premultiplication, since Cairo stores colour already multiplied by alpha while the
// Image receives straight RGBA bytes.
Image Canvas::ToImage()
{
    cairo_surface_flush(surface);
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = Row(y);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            uint8_t* out = image.Pixel(x, y);
            out[3] = static_cast<uint8_t>(a);
            // Zero alpha carries no colour to recover, and dividing by it must be avoided.
            if (a == 0) {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                // Shifts 16, 8 and 0 pick red, green and blue, so the output bytes come out in
                // RGBA order.
                const uint32_t v = (p >> (16 - 8 * c)) & 0xff;
                // Adding a / 2 rounds to nearest. With alpha 128 and a stored value of 64 this is
                // (16320 + 64) / 128 = 128. The cap covers a stored colour larger than its alpha,
                // which would otherwise wrap in the byte cast.
                out[c] = static_cast<uint8_t>(std::min<uint32_t>(255, (v * 255 + a / 2) / a));
            }
        }
    }
    return image;
}

bool LoadFaces()
{
    // The library handle doubles as the mark of an earlier run, so the fonts aren't opened again.
    if (FreeType)
        return true;
    if (FT_Init_FreeType(&FreeType) != 0)
        return false;
    const std::string dejavu = ASSETGEN_FONT_DIR;
    const std::string display = ASSETGEN_DISPLAY_FONT_DIR;
    Faces[0] = LoadFace(display + "/BebasNeue-Regular.otf");
    Faces[1] = LoadFace(display + "/BebasNeue-Bold.otf");
    Faces[2] = LoadFace(dejavu + "/DejaVuSans-Bold.ttf");
    Faces[3] = LoadFace(dejavu + "/DejaVuSansCondensed-Bold.ttf");
    Faces[4] = LoadFace(dejavu + "/DejaVuSerif-Bold.ttf");
    // Without the display face the condensed sans stands in.
    if (!Faces[0])
        Faces[0] = Faces[3];
    if (!Faces[1])
        Faces[1] = Faces[3];
    // A missing display font is tolerated because of the fallback above, but the three DejaVu
    // faces are required.
    return Faces[2] && Faces[3] && Faces[4];
}

// The returned face is borrowed from the table and must not be destroyed by the caller. The enum
// values must stay in step with the order in which LoadFaces fills the slots.
cairo_font_face_t* FontFace(Face face)
{
    return Faces[static_cast<int>(face)];
}

// Mixes a lattice position and a seed into 32 bits. It relies on unsigned arithmetic wrapping on
// overflow, and callers take separate bit ranges from one result as independent random values.
// Changing a constant changes every texture and scene built on it.
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed)
{
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// Value noise in the range 0 to 1: hashes the four lattice corners around the point and blends
// them, first along x and then along y. At whole coordinates the result is exactly that corner's
// value.
double Noise(double x, double y, uint32_t seed)
{
    // Floor rather than truncation keeps the cells even across zero: -0.5 belongs to cell -1 with
    // a fraction of 0.5.
    const double fx = std::floor(x), fy = std::floor(y);
    // The step through int32_t matters for negative cells, because converting a negative double
    // straight to an unsigned type is undefined.
    const auto ix = static_cast<uint32_t>(static_cast<int32_t>(fx));
    const auto iy = static_cast<uint32_t>(static_cast<int32_t>(fy));
    const double tx = Smooth(x - fx), ty = Smooth(y - fy);
    auto v = [&](uint32_t a, uint32_t b) { return (Hash(a, b, seed) & 0xffff) / 65535.0; };
    const double top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * tx;
    const double bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

// Sums octaves of noise, each with about twice the frequency and half the weight of the one
// before. Dividing by the summed weights keeps the result within 0 to 1; for three octaves that
// sum is 0.5 + 0.25 + 0.125 = 0.875. octaves must be at least 1, or the division is zero by zero.
double Fractal(double x, double y, uint32_t seed, int octaves)
{
    double sum = 0, amplitude = 0.5, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += Noise(x, y, seed + static_cast<uint32_t>(o) * 101u) * amplitude;
        total += amplitude;
        // A factor slightly off 2 keeps the lattices of successive octaves from lining up, which
        // would show as a grid.
        x *= 2.03;
        y *= 2.03;
        amplitude *= 0.5;
    }
    return sum / total;
}

// Cellular noise forms the pebbles, with slow mottling and per-pixel grit on top. grain sets how
// strongly this departs from the flat base colour, and the caller owns the returned surface.
cairo_surface_t* LeatherTexture(int width, int height, Rgb base, uint32_t seed, double grain)
{
    const double cell = 4.2;
    return ShadedSurface(width, height, base, [&](int x, int y) {
        // Pebbles: distance to the nearest jittered cell centre.
        const double px = x / cell, py = y / cell;
        const int cx = static_cast<int>(std::floor(px)), cy = static_cast<int>(std::floor(py));
        // These are squared distances in cell units. The centre in the pixel's own cell is at most
        // 2 away and one in a side neighbour at most 5, so both starting values of 9 are always
        // replaced.
        double best = 9, second = 9;
        // Centres are jittered across their cell, so the nearest one can lie in an adjacent cell
        // and the neighbours must be searched too.
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i) {
                const uint32_t h = Hash(static_cast<uint32_t>(cx + i), static_cast<uint32_t>(cy + j), seed);
                const double ox = cx + i + (h & 0xff) / 255.0, oy = cy + j + ((h >> 8) & 0xff) / 255.0;
                const double d = (px - ox) * (px - ox) + (py - oy) * (py - oy);
                if (d < best) {
                    second = best;
                    best = d;
                } else if (d < second) {
                    second = d;
                }
            }
        // On the border between two pebbles both distances are equal, giving 0 and the darkest
        // shade. Once they differ by a third of a cell the value saturates at 1.
        const double crease = std::clamp((std::sqrt(second) - std::sqrt(best)) * 3.0, 0.0, 1.0);
        const double mottle = Fractal(x / 90.0, y / 90.0, seed + 7, 3);
        const double fine = (Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed + 3) & 0xff) / 255.0;
        const double k = 0.78 + 0.22 * crease + (mottle - 0.5) * 0.35 + (fine - 0.5) * 0.05;
        // Blends between 1 and k, so grain 0 leaves the plain base. For k = 0.78 and grain 0.5 the
        // shade is 0.89.
        return 1 + (k - 1) * grain;
    });
}

// Combines a fine weave with broad stains. The shade stays between 0.72 and 1.12, so the base
// colour can be brightened a little as well as darkened.
cairo_surface_t* CanvasTexture(int width, int height, Rgb base, uint32_t seed)
{
    return ShadedSurface(width, height, base, [&](int x, int y) {
        // A factor of 2.1 radians per pixel repeats about every three pixels, which reads as
        // crossing threads.
        const double weave = 0.5 + 0.25 * std::sin(x * 2.1) * std::sin(y * 2.1 + 0.6);
        const double stain = Fractal(x / 140.0, y / 140.0, seed, 4);
        const double fine = (Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed) & 0xff) / 255.0;
        return 0.86 + weave * 0.12 + (stain - 0.5) * 0.28 + (fine - 0.5) * 0.06;
    });
}

cairo_surface_t* BrushedTexture(int width, int height, Rgb base, uint32_t seed)
{
    return ShadedSurface(width, height, base, [&](int x, int y) {
        // Noise is stretched 40 pixels along x but moves 1.7 cells per row, so values run smoothly
        // sideways and change sharply from row to row. That makes horizontal streaks.
        const double streak = Noise(x / 40.0, y * 1.7, seed);
        return 0.85 + streak * 0.25 + 0.1 * std::sin(y * 0.09);
    });
}

// Appends a closed outline to the current path and leaves filling or stroking to the caller. The
// four arcs run clockwise from the top right, and Cairo joins them with the straight sides.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // A radius above half of either side would make the corner arcs overlap; a 40 by 10 box asked
    // for radius 8 gets 5.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path, cairo_arc would draw a line from any existing current point to the
    // first corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -Pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, Pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, Pi / 2, Pi);
    cairo_arc(cr, x + r, y + r, r, Pi, 3 * Pi / 2);
    cairo_close_path(cr);
}

void FillRgb(cairo_t* cr, Rgb c, double alpha)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
    cairo_fill(cr);
}

// x and y place the texture's top-left corner. Outside the surface the source is transparent, so
// the texture must cover the whole path being filled.
void FillTexture(cairo_t* cr, cairo_surface_t* texture, double x, double y)
{
    cairo_set_source_surface(cr, texture, x, y);
    cairo_fill(cr);
}

// Paints from back to front: shadow, leather, top-to-bottom shading, edge lines, then optional
// stitching. Each fill and stroke consumes the path, which is why the outline is rebuilt for each
// layer.
void Plate(Canvas& canvas, double x, double y, double w, double h, const PlateStyle& style)
{
    cairo_t* cr = canvas.cr;
    cairo_save(cr);
    // Drop shadow first so the plate sits on the scene.
    if (style.shadow) {
        RoundedRect(cr, x + 2, y + 3, w, h, style.radius);
        FillRgb(cr, Hex(0x000000), 0.45);
    }
    // The two spare pixels cover the shift from flooring the origin. With x = 10.6 and w = 20.3
    // the texture runs from 10 to 33, while the plate ends at 30.9.
    cairo_surface_t* texture = LeatherTexture(static_cast<int>(std::ceil(w)) + 2, static_cast<int>(std::ceil(h)) + 2,
                                              style.base, style.seed, style.grain);
    RoundedRect(cr, x, y, w, h, style.radius);
    // A whole-pixel origin keeps the texture from being resampled and blurred.
    FillTexture(cr, texture, std::floor(x), std::floor(y));
    cairo_surface_destroy(texture);
    // Light from above: the top is lit, the bottom falls into shade.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 0.92, 0.8, 0.10 * style.bevel);
    cairo_pattern_add_color_stop_rgba(shade, 0.45, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.35 * style.bevel);
    RoundedRect(cr, x, y, w, h, style.radius);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    // Bevel: light top-left edge, dark bottom-right edge.
    cairo_set_line_width(cr, 1.0);
    // A one-pixel line centred on a half coordinate covers exactly one pixel row or column; on
    // whole coordinates it would smear over two.
    RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, style.radius);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.85);
    cairo_stroke(cr);
    RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, std::max(0.0, style.radius - 1));
    cairo_pattern_t* edge = cairo_pattern_create_linear(x, y, x + w * 0.3, y + h);
    cairo_pattern_add_color_stop_rgba(edge, 0, 1, 0.9, 0.75, 0.35 * style.bevel);
    cairo_pattern_add_color_stop_rgba(edge, 1, 1, 0.9, 0.75, 0.03);
    cairo_set_source(cr, edge);
    cairo_stroke(cr);
    cairo_pattern_destroy(edge);
    if (style.stitchInset > 0) {
        const double in = style.stitchInset;
        const double dashes[] = {3.0, 2.5};
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_set_line_width(cr, 1.0);
        // The same dashes are stroked in black one pixel lower first, so the coloured thread drawn
        // next appears to stand above the plate.
        RoundedRect(cr, x + in + 0.5, y + in + 1.5, w - 2 * in - 1, h - 2 * in - 1, std::max(1.0, style.radius - in / 2));
        cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
        cairo_stroke(cr);
        RoundedRect(cr, x + in + 0.5, y + in + 0.5, w - 2 * in - 1, h - 2 * in - 1, std::max(1.0, style.radius - in / 2));
        cairo_set_source_rgba(cr, style.stitch.r, style.stitch.g, style.stitch.b, 0.8);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    cairo_restore(cr);
}

void Well(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb fill, double alpha)
{
    cairo_save(cr);
    RoundedRect(cr, x, y, w, h, radius);
    FillRgb(cr, fill, alpha);
    // Inner shadow at the top edge, a lit lip at the bottom edge: a sunken field.
    cairo_set_line_width(cr, 1.0);
    // The lines stop short by the radius at both ends so they don't cross the rounded corners.
    cairo_move_to(cr, x + radius, y + 0.5);
    cairo_line_to(cr, x + w - radius, y + 0.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.9);
    cairo_stroke(cr);
    cairo_move_to(cr, x + radius, y + h - 0.5);
    cairo_line_to(cr, x + w - radius, y + h - 0.5);
    cairo_set_source_rgba(cr, 1, 0.9, 0.7, 0.22);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Strokes a frame whose gradient goes from bright through dark to the plain colour, which reads as
// polished metal.
void Rim(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb colour, double width)
{
    cairo_save(cr);
    cairo_set_line_width(cr, width);
    // A stroke spreads half its width to each side of the path, so insetting by width / 2 keeps it
    // inside the given box. With x = 10 and width 2 the path runs at 11 and the ink covers 10 to
    // 12.
    RoundedRect(cr, x + width / 2, y + width / 2, w - width, h - width, radius);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, colour.r * 1.25), std::min(1.0, colour.g * 1.25), std::min(1.0, colour.b * 1.25));
    cairo_pattern_add_color_stop_rgb(p, 0.5, colour.r * 0.7, colour.g * 0.7, colour.b * 0.7);
    cairo_pattern_add_color_stop_rgb(p, 1, colour.r, colour.g, colour.b);
    cairo_set_source(cr, p);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

namespace {

// Measuring and drawing both go through here, so widths from TextAdvance match what TextPath lays
// out. It changes the context's font state; callers wrap it in cairo_save and cairo_restore.
void SetFont(cairo_t* cr, const TextStyle& style)
{
    cairo_set_font_face(cr, FontFace(style.face));
    cairo_set_font_size(cr, style.size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    // Unrounded advances keep fractional spacing, so letters aren't pushed to whole-pixel steps.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Appends the glyph outlines with y as the baseline. With tracking each byte is placed as a
// separate glyph, so such text must be ASCII: a multi-byte UTF-8 character would be split into
// invalid pieces.
void TextPath(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style)
{
    if (style.tracking == 0) {
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, text.c_str());
        return;
    }
    double pen = x;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string one(1, text[i]);
        cairo_text_extents_t e;
        cairo_text_extents(cr, one.c_str(), &e);
        cairo_move_to(cr, pen, y);
        cairo_text_path(cr, one.c_str());
        pen += e.x_advance + style.tracking;
    }
}

}  // namespace

double TextAdvance(cairo_t* cr, const std::string& text, const TextStyle& style)
{
    cairo_save(cr);
    SetFont(cr, style);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_restore(cr);
    // Tracking goes between letters and not after the last one: four letters at 1.5 add 4.5. The
    // empty check is needed because size() - 1 on an unsigned zero would wrap to a huge number.
    return e.x_advance + style.tracking * static_cast<double>(text.empty() ? 0 : text.size() - 1);
}

// Draws glow, shadow, outline and fill in that order, so each layer covers part of the one
// beneath. x is the left edge, centre or right edge depending on align, and y is the baseline. The
// returned width is the advance, without the spread of glow, shadow or outline.
double Text(cairo_t* cr, const std::string& text, double x, double y, Align align, const TextStyle& style)
{
    const double width = TextAdvance(cr, text, style);
    if (align == Align::Centre)
        x -= width / 2;
    else if (align == Align::Right)
        x -= width;
    cairo_save(cr);
    SetFont(cr, style);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (style.glow > 0) {
        // Four strokes from wide to narrow, each at a quarter of the alpha, overlap most near the
        // letters, so the glow fades outward. A glow of 2.5 gives widths 5, 3.75, 2.5 and 1.25.
        for (int i = 4; i >= 1; --i) {
            TextPath(cr, text, x, y, style);
            cairo_set_line_width(cr, style.glow * i / 2.0);
            cairo_set_source_rgba(cr, style.glowColour.r, style.glowColour.g, style.glowColour.b, style.glowAlpha / 4);
            cairo_stroke(cr);
        }
    }
    if (style.shadow > 0) {
        for (int i = 0; i < 3; ++i) {
            TextPath(cr, text, x + style.shadow, y + style.shadow, style);
            // The three passes widen by 1.2 each for a soft edge, and the outline width is added
            // so the shadow isn't hidden behind an outlined letter.
            cairo_set_line_width(cr, 1.0 + i * 1.2 + style.outline);
            cairo_set_source_rgba(cr, 0, 0, 0, style.shadowAlpha / 3);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
        }
    }
    if (style.outline > 0) {
        TextPath(cr, text, x, y, style);
        // Half of the stroke falls inside the letter and is covered by the fill, so the width is
        // doubled to leave the requested outline visible.
        cairo_set_line_width(cr, style.outline * 2);
        cairo_set_source_rgb(cr, style.outlineColour.r, style.outlineColour.g, style.outlineColour.b);
        cairo_stroke(cr);
    }
    TextPath(cr, text, x, y, style);
    // The gradient spans roughly the height of the capitals, from 0.72 of the font size above the
    // baseline down to it. Parts beyond that, such as descenders, take the nearest end colour.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y - style.size * 0.72, 0, y);
    cairo_pattern_add_color_stop_rgb(p, 0, style.fill.r, style.fill.g, style.fill.b);
    cairo_pattern_add_color_stop_rgb(p, 1, style.fillBottom.r, style.fillBottom.g, style.fillBottom.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    return width;
}

double TextMiddle(cairo_t* cr, const std::string& text, double x, double cy, Align align, const TextStyle& style)
{
    cairo_save(cr);
    SetFont(cr, style);
    cairo_text_extents_t e;
    // Centring on a capital H instead of the actual text keeps the baseline the same for every
    // label of one style, whether or not it has descenders.
    cairo_text_extents(cr, "H", &e);
    cairo_restore(cr);
    // y_bearing is negative for ink above the baseline. With a bearing of -10 and a height of 10
    // the baseline lands at cy + 5, which centres the H on cy.
    return Text(cr, text, x, cy - (e.y_bearing + e.height / 2), align, style);
}

// Sizes above 15 get wider letter spacing. Tracking is nonzero in both cases, so captions are laid
// out byte by byte and must be ASCII.
TextStyle Caption(double size, Rgb fill)
{
    TextStyle t;
    t.size = size;
    t.fill = fill;
    t.fillBottom = Mix(fill, Palette::Brass, 0.5);
    t.tracking = size > 15 ? 1.5 : 0.8;
    t.shadow = 1.2;
    t.shadowAlpha = 0.9;
    return t;
}

void ButtonFace(Canvas& canvas, double x, double y, double w, double h, const std::string& label, bool lit,
                const ButtonStyle& style)
{
    cairo_t* cr = canvas.cr;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // Clipping to the button's box keeps the label's glow and shadow from spilling over whatever
    // is next to it.
    cairo_clip(cr);
    const Rgb body = lit ? style.litBody : style.body;
    cairo_surface_t* texture = LeatherTexture(static_cast<int>(w) + 2, static_cast<int>(h) + 2, body, style.seed, 0.7);
    RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, style.radius);
    FillTexture(cr, texture, x, y);
    cairo_surface_destroy(texture);
    // A lacquer sheen: bright upper half, darker lower half.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, lit ? 0.32 : 0.20);
    // The stops at 0.48 and 0.52 sit close together, so the sheen flips from light to dark almost
    // at once and leaves a crisp line across the middle.
    cairo_pattern_add_color_stop_rgba(sheen, 0.48, 1, 1, 1, 0.04);
    cairo_pattern_add_color_stop_rgba(sheen, 0.52, 0, 0, 0, 0.05);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 0, 0, 0, 0.40);
    RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, style.radius);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
    if (lit) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(x + w / 2, y + h / 2, 0, x + w / 2, y + h / 2, w / 2);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.85, 0.5, 0.30);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.5, 0);
        RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, style.radius);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    }
    RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, style.radius);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The frame starts one pixel in, so the dark outline stroked just before stays visible around
    // it.
    Rim(cr, x + 1, y + 1, w - 2, h - 2, std::max(1.0, style.radius - 1), lit ? style.litRim : style.rim, lit ? 2.0 : 1.5);
    if (!label.empty()) {
        TextStyle t;
        t.face = style.face;
        t.size = style.labelSize;
        t.fill = lit ? Hex(0xffffff) : style.label;
        t.fillBottom = lit ? style.litLabel : Mix(style.label, Palette::Gold, 0.35);
        t.outline = 0;
        t.shadow = 1.5;
        t.shadowAlpha = 0.9;
        // Tracking is nonzero at either size, so labels must be ASCII.
        t.tracking = style.labelSize > 16 ? 1.5 : 0.6;
        if (lit) {
            t.glow = 2.5;
            t.glowColour = Hex(0xffd27a);
            t.glowAlpha = 0.45;
        }
        TextMiddle(cr, label, x + w / 2, y + h / 2, Align::Centre, t);
    }
    cairo_restore(cr);
}

// Adds light that falls off from the centre to nothing at the radius. Call it with no path
// pending: cairo_save doesn't store the path, so the circle would join onto it.
void Spotlight(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha)
{
    cairo_save(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.5, colour.r, colour.g, colour.b, alpha * 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    // Adding can only brighten what is already there, so overlapping lights build up. The
    // surrounding save and restore keep the operator from leaking into later drawing.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void Vignette(cairo_t* cr, int width, int height, double strength)
{
    cairo_save(cr);
    const double cx = width / 2.0, cy = height / 2.0;
    // Half the diagonal, so the corners get the full strength. For 640 by 480 this is 400, and
    // everything within 180 of the centre stays untouched.
    const double r = std::hypot(cx, cy);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.45, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, double rotation)
{
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart alternate between the outer and inner radius. Starting at
        // -Pi / 2 puts the first tip at the top, since y grows downward; rotation is in radians.
        const double a = -Pi / 2 + rotation + i * Pi / 5;
        const double r = (i % 2 == 0) ? outer : inner;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// The outline is designed in a box of 100 by 80 units and stretched to w by h, neither of which
// may be zero because Cairo rejects a singular matrix.
void GlovePath(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / 100.0, h / 80.0);
    // Cuff on the left, fist on the right, thumb over the top front.
    cairo_move_to(cr, 4, 30);
    cairo_curve_to(cr, 4, 22, 10, 20, 22, 20);
    cairo_curve_to(cr, 34, 6, 60, 0, 80, 6);
    cairo_curve_to(cr, 98, 12, 102, 34, 96, 52);
    cairo_curve_to(cr, 90, 70, 70, 78, 50, 74);
    cairo_curve_to(cr, 38, 72, 28, 66, 22, 62);
    cairo_curve_to(cr, 12, 62, 4, 58, 4, 50);
    cairo_close_path(cr);
    // Points are transformed as they are added and the path isn't part of the saved state.
    // Restoring therefore keeps the outline in place but drops the uneven scale, so a later stroke
    // has an even width.
    cairo_restore(cr);
}

void Glove(cairo_t* cr, double x, double y, double w, double h, Rgb colour)
{
    cairo_save(cr);
    GlovePath(cr, x, y, w, h);
    cairo_pattern_t* body = cairo_pattern_create_radial(x + w * 0.62, y + h * 0.28, w * 0.05, x + w * 0.55, y + h * 0.5, w * 0.65);
    // The added constants give even a black glove a visible highlight, and the caps keep bright
    // colours within range.
    cairo_pattern_add_color_stop_rgb(body, 0, std::min(1.0, colour.r * 1.9 + 0.25), std::min(1.0, colour.g * 1.9 + 0.2),
                                     std::min(1.0, colour.b * 1.9 + 0.2));
    cairo_pattern_add_color_stop_rgb(body, 0.35, colour.r, colour.g, colour.b);
    cairo_pattern_add_color_stop_rgb(body, 1, colour.r * 0.3, colour.g * 0.3, colour.b * 0.3);
    cairo_set_source(cr, body);
    // The path is preserved because the outline stroke below uses it again.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    cairo_set_line_width(cr, std::max(1.0, w / 60));
    cairo_set_source_rgba(cr, 0, 0, 0, 0.85);
    cairo_stroke(cr);
    // Cuff band and thumb seam.
    cairo_translate(cr, x, y);
    // Here the scale stays active while stroking, so coordinates and line widths are in design
    // units and grow with the glove: at w = 200 and h = 160 a width of 1.5 becomes 3.
    cairo_scale(cr, w / 100.0, h / 80.0);
    cairo_rectangle(cr, 4, 24, 16, 34);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.82);
    cairo_fill(cr);
    cairo_move_to(cr, 20, 24);
    cairo_line_to(cr, 20, 58);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 40, 46);
    cairo_curve_to(cr, 52, 36, 70, 36, 82, 46);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Paints the scene from far to near: hall, crowd, flashes, lamps with their beams and, if wanted,
// the ring. width and height should match the canvas, since positions are mostly fractions of
// them.
void ArenaBackdrop(Canvas& canvas, int width, int height, uint32_t seed, bool withRing)
{
    cairo_t* cr = canvas.cr;
    // Hall: warm black falling to deep red-brown at the floor.
    cairo_pattern_t* hall = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(hall, 0, 0.03, 0.025, 0.03);
    cairo_pattern_add_color_stop_rgb(hall, 0.55, 0.09, 0.045, 0.035);
    cairo_pattern_add_color_stop_rgb(hall, 1, 0.05, 0.025, 0.02);
    cairo_set_source(cr, hall);
    cairo_paint(cr);
    cairo_pattern_destroy(hall);
    // Crowd: rows of heads and shoulders in the dark, lit from the ring.
    for (int rowIndex = 0; rowIndex < 9; ++rowIndex) {
        const double rowY = height * 0.30 + rowIndex * height * 0.055;
        const double size = 7 + rowIndex * 1.6;
        const double light = 0.05 + rowIndex * 0.012;
        for (double x = -10; x < width + 10;) {
            // The offset keeps the value positive, as x starts at -10 and converting a negative
            // double to unsigned is undefined. Separate bits of the hash then drive size and
            // spacing, height and tone.
            const uint32_t h = Hash(static_cast<uint32_t>(x + 500), static_cast<uint32_t>(rowIndex), seed);
            const double jitter = (h & 0xff) / 255.0;
            const double hy = rowY + ((h >> 8) & 0x1f) / 31.0 * size * 0.6;
            const double tone = light * (0.6 + 0.8 * ((h >> 13) & 0xff) / 255.0);
            cairo_set_source_rgb(cr, tone * 1.3, tone * 0.9, tone * 0.8);
            cairo_arc(cr, x, hy, size * (0.8 + 0.3 * jitter), 0, 2 * Pi);
            cairo_fill(cr);
            RoundedRect(cr, x - size * 1.6, hy + size * 0.7, size * 3.2, size * 3, size);
            cairo_fill(cr);
            // The step is always at least twice the head size, so the loop moves on; the jitter
            // breaks up even spacing.
            x += size * (2.0 + jitter * 1.2);
        }
    }
    // Camera flashes in the stands.
    for (int i = 0; i < 38; ++i) {
        // The fixed second input lies outside the crowd's row numbers 0 to 8, so flashes don't
        // reuse the crowd's hash inputs.
        const uint32_t h = Hash(static_cast<uint32_t>(i), 77u, seed);
        const double fx = (h & 0xffff) / 65535.0 * width;
        const double fy = height * 0.28 + ((h >> 16) & 0xff) / 255.0 * height * 0.45;
        Spotlight(cr, fx, fy, 3 + ((h >> 24) & 0x7), Hex(0xfff4e0), 0.5);
    }
    // Lamp rig above the ring and the haze under it.
    for (int i = 0; i < 6; ++i) {
        const double lx = width * (0.14 + i * 0.145);
        Spotlight(cr, lx, height * 0.05, width * 0.07, Hex(0xffe7b8), 0.55);
        cairo_save(cr);
        cairo_move_to(cr, lx - 8, height * 0.05);
        cairo_line_to(cr, lx + 8, height * 0.05);
        // The foot of each beam is pulled toward the middle to 0.45 of the lamp's distance. At a
        // width of 1000 the first lamp is at 140 and its beam lands around 338, spreading 60 to
        // each side.
        cairo_line_to(cr, width * 0.5 + (lx - width * 0.5) * 0.45 + 60, height * 0.75);
        cairo_line_to(cr, width * 0.5 + (lx - width * 0.5) * 0.45 - 60, height * 0.75);
        cairo_close_path(cr);
        cairo_pattern_t* beam = cairo_pattern_create_linear(0, height * 0.05, 0, height * 0.75);
        cairo_pattern_add_color_stop_rgba(beam, 0, 1, 0.92, 0.75, 0.10);
        cairo_pattern_add_color_stop_rgba(beam, 1, 1, 0.92, 0.75, 0.0);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        cairo_set_source(cr, beam);
        cairo_fill(cr);
        cairo_pattern_destroy(beam);
        cairo_restore(cr);
    }
    if (withRing) {
        // The ring in perspective: apron, canvas, ropes and posts.
        const double top = height * 0.62, bottom = height * 1.02;
        const double cx = width / 2.0;
        const double topHalf = width * 0.30, bottomHalf = width * 0.56;
        // The apron is drawn wider than the canvas and before it, so a border of it remains
        // visible around the mat.
        cairo_move_to(cr, cx - topHalf - 18, top - 6);
        cairo_line_to(cr, cx + topHalf + 18, top - 6);
        cairo_line_to(cr, cx + bottomHalf + 40, bottom);
        cairo_line_to(cr, cx - bottomHalf - 40, bottom);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.22, 0.05, 0.04);
        cairo_fill(cr);
        cairo_surface_t* canvasTexture = CanvasTexture(width, height, Hex(0x9a8f7c), seed + 5);
        cairo_move_to(cr, cx - topHalf, top);
        cairo_line_to(cr, cx + topHalf, top);
        cairo_line_to(cr, cx + bottomHalf, bottom);
        cairo_line_to(cr, cx - bottomHalf, bottom);
        cairo_close_path(cr);
        FillTexture(cr, canvasTexture, 0, 0);
        cairo_surface_destroy(canvasTexture);
        Spotlight(cr, cx, top + (bottom - top) * 0.45, width * 0.35, Hex(0xffe9c4), 0.22);
        const Rgb ropes[3] = {Hex(0xc0201a), Hex(0xe8e2d6), Hex(0x1d47a0)};
        for (int r = 0; r < 3; ++r) {
            // Heights above the mat are fixed pixels: 34, 64 and 94 at the near end. The far end
            // uses 0.7 of that for perspective, so the top rope there sits 65.8 above the mat,
            // below the top of the 100-pixel posts.
            const double lift = 34 + r * 30;
            cairo_set_line_width(cr, 5 + r);
            cairo_move_to(cr, cx - topHalf, top - lift * 0.7);
            cairo_line_to(cr, cx + topHalf, top - lift * 0.7);
            cairo_set_source_rgb(cr, ropes[r].r * 0.8, ropes[r].g * 0.8, ropes[r].b * 0.8);
            cairo_stroke(cr);
            // The side ropes are drawn thicker and brighter than the far rope, which makes them
            // look closer.
            cairo_set_line_width(cr, 7 + r * 2);
            cairo_move_to(cr, cx - topHalf, top - lift * 0.7);
            cairo_line_to(cr, cx - bottomHalf, bottom - lift);
            cairo_move_to(cr, cx + topHalf, top - lift * 0.7);
            cairo_line_to(cr, cx + bottomHalf, bottom - lift);
            cairo_set_source_rgb(cr, ropes[r].r, ropes[r].g, ropes[r].b);
            cairo_stroke(cr);
        }
        // The step of 2 visits just the left and right sides. The posts come after the ropes so
        // that they cover the corners where the ropes meet.
        for (int side = -1; side <= 1; side += 2) {
            cairo_rectangle(cr, cx + side * topHalf - 5, top - 100, 10, 100);
            cairo_set_source_rgb(cr, 0.55, 0.55, 0.58);
            cairo_fill(cr);
            cairo_rectangle(cr, cx + side * topHalf - 7, top - 104, 14, 10);
            cairo_set_source_rgb(cr, 0.8, 0.1, 0.08);
            cairo_fill(cr);
        }
    }
}

// Adds seeded noise to the part of the rectangle that lies on the canvas. The hash uses canvas
// coordinates, so adjoining areas with the same seed and amount join without a seam.
void Grain(Canvas& canvas, int x0, int y0, int w, int h, double amount, uint32_t seed)
{
    for (int y = std::max(0, y0); y < std::min(canvas.height, y0 + h); ++y) {
        uint32_t* row = canvas.Row(y);
        for (int x = std::max(0, x0); x < std::min(canvas.width, x0 + w); ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            // Pixels that aren't fully opaque are left alone: their colour is premultiplied and
            // must not exceed alpha, which added noise could break.
            if (a != 255)
                continue;
            // One offset serves all three channels, so brightness varies but hue mostly holds. An
            // amount of 0.1 gives at most 12.75 levels up or down.
            const double n = ((Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed) & 0xff) / 255.0 - 0.5) * amount * 255;
            uint32_t out = 0xff000000u;
            for (int c = 0; c < 3; ++c) {
                const double v = ((p >> (16 - 8 * c)) & 0xff) + n;
                out |= static_cast<uint32_t>(Byte(v)) << (16 - 8 * c);
            }
            row[x] = out;
        }
    }
    cairo_surface_mark_dirty(canvas.surface);
}

// Writes the canvas under the dist directory and returns the result of WriteImage. With opaque
// set, only alpha is overwritten after conversion, so untouched transparent pixels turn into solid
// black.
bool Save(Canvas& canvas, const std::string& dist, const std::string& relative, bool opaque)
{
    Image image = canvas.ToImage();
    if (opaque)
        for (size_t i = 3; i < image.rgba.size(); i += 4)
            image.rgba[i] = 255;
    return WriteImage(image, dist + "/" + relative);
}

// Goes through a temporary surface, so the source and target areas may overlap without reading
// pixels that were already replaced.
void CopyArea(Canvas& canvas, int sx, int sy, int w, int h, int dx, int dy)
{
    cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* pc = cairo_create(part);
    cairo_set_source_surface(pc, canvas.surface, -sx, -sy);
    // The source operator copies alpha as it is instead of blending, so transparent pixels also
    // overwrite the target.
    cairo_set_operator(pc, CAIRO_OPERATOR_SOURCE);
    cairo_paint(pc);
    cairo_destroy(pc);
    cairo_save(canvas.cr);
    cairo_rectangle(canvas.cr, dx, dy, w, h);
    // The clip is essential: with the source operator, paint would otherwise clear everything
    // outside the copied part to transparent.
    cairo_clip(canvas.cr);
    cairo_set_operator(canvas.cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(canvas.cr, part, dx, dy);
    cairo_paint(canvas.cr);
    cairo_restore(canvas.cr);
    cairo_surface_destroy(part);
}

// Appends the symbol centred on cx, cy with s as its nominal full size; the caller fills it. For
// Up with s = 20 the tip is at cy - 8 and the base at cy + 6. Rectangle-based symbols return early
// because their outlines are already closed, and None adds nothing.
void SymbolPath(cairo_t* cr, Symbol symbol, double cx, double cy, double s)
{
    const double h = s / 2;
    switch (symbol) {
    case Symbol::Up:
        cairo_move_to(cr, cx, cy - h * 0.8);
        cairo_line_to(cr, cx + h, cy + h * 0.6);
        cairo_line_to(cr, cx - h, cy + h * 0.6);
        break;
    case Symbol::Down:
        cairo_move_to(cr, cx, cy + h * 0.8);
        cairo_line_to(cr, cx + h, cy - h * 0.6);
        cairo_line_to(cr, cx - h, cy - h * 0.6);
        break;
    case Symbol::Left:
        cairo_move_to(cr, cx - h * 0.8, cy);
        cairo_line_to(cr, cx + h * 0.6, cy - h);
        cairo_line_to(cr, cx + h * 0.6, cy + h);
        break;
    case Symbol::Right:
        cairo_move_to(cr, cx + h * 0.8, cy);
        cairo_line_to(cr, cx - h * 0.6, cy - h);
        cairo_line_to(cr, cx - h * 0.6, cy + h);
        break;
    case Symbol::Minus:
        cairo_rectangle(cr, cx - h, cy - s * 0.12, s, s * 0.24);
        return;
    case Symbol::Plus:
        cairo_rectangle(cr, cx - h, cy - s * 0.12, s, s * 0.24);
        // Both bars run in the same direction, so under Cairo's default winding rule their overlap
        // stays filled.
        cairo_rectangle(cr, cx - s * 0.12, cy - h, s * 0.24, s);
        return;
    case Symbol::Cross:
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, 3.14159265358979323846 / 4);
        cairo_rectangle(cr, -h, -s * 0.11, s, s * 0.22);
        cairo_rectangle(cr, -s * 0.11, -h, s * 0.22, s);
        cairo_restore(cr);
        return;
    case Symbol::Tick:
        // The tick is a closed six-point outline rather than a stroked line, so it can be filled
        // like the other symbols.
        cairo_move_to(cr, cx - h, cy);
        cairo_line_to(cr, cx - h * 0.35, cy + h * 0.7);
        cairo_line_to(cr, cx + h, cy - h * 0.8);
        cairo_line_to(cr, cx + h * 0.8, cy - h);
        cairo_line_to(cr, cx - h * 0.35, cy + h * 0.25);
        cairo_line_to(cr, cx - h * 0.75, cy - h * 0.25);
        break;
    case Symbol::None:
        return;
    }
    cairo_close_path(cr);
}

void SmallButton(Canvas& canvas, double x, double y, double w, double h, Symbol symbol, bool lit)
{
    ButtonStyle style;
    style.radius = 3;
    // An empty label makes ButtonFace skip its text, leaving the face free for the symbol.
    ButtonFace(canvas, x, y, w, h, "", lit, style);
    cairo_t* cr = canvas.cr;
    // Sizing from the shorter side keeps the symbol inside narrow buttons: 24 by 20 gives 9.2.
    const double s = std::min(w, h) * 0.46;
    cairo_save(cr);
    // A dark copy, shifted slightly right and down, goes first as the shadow. Filling consumes the
    // path, so the symbol is built again for the coloured pass.
    SymbolPath(cr, symbol, x + w / 2 + 0.5, y + h / 2 + 1.2, s);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
    cairo_fill(cr);
    SymbolPath(cr, symbol, x + w / 2, y + h / 2, s);
    if (lit)
        cairo_set_source_rgb(cr, 1, 0.97, 0.86);
    else
        cairo_set_source_rgb(cr, Palette::PaleGold.r, Palette::PaleGold.g, Palette::PaleGold.b);
    cairo_fill(cr);
    cairo_restore(cr);
}
