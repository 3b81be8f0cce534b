/*
 * Draws styled text and free cairo paths into an Image, and lays one Image over another. Each
 * drawing call copies the whole picture into a temporary cairo surface, selects the font if there
 * is text, draws, and copies the result back, so many small calls on a large picture cost a full
 * round trip each. Blend and Copy skip cairo and work on the pixels directly. Font files are the
 * one thing kept between calls, in a cache behind a mutex.
 */
#include "type.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include <cairo.h>
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>

namespace type {

namespace {

// Holds the surface and context between Open and Close; there is no destructor, so every Open must
// be paired with a Close, which releases both.
struct Canvas {
    cairo_surface_t* surface;
    cairo_t* cr;
    int width, height;
};

// Image keeps straight alpha while cairo's ARGB32 wants colour multiplied by alpha, so each pixel
// is converted on the way in: 200 at alpha 128 is stored as 100.
Canvas Open(const Image& image)
{
    Canvas c{};
    c.width = image.width;
    c.height = image.height;
    c.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    unsigned char* data = cairo_image_surface_get_data(c.surface);
    const int stride = cairo_image_surface_get_stride(c.surface);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.Pixel(x, y);
            const uint32_t a = p[3];
            const uint32_t r = (p[0] * a + 127) / 255, g = (p[1] * a + 127) / 255, b = (p[2] * a + 127) / 255;
            // ARGB32 is defined as a 32-bit word in the machine's own byte order, so the pixel is
            // put together as an integer and copied whole instead of byte by byte.
            const uint32_t v = (a << 24) | (r << 16) | (g << 8) | b;
            std::memcpy(data + y * stride + x * 4, &v, 4);
        }
    }
    // The pixels were written behind cairo's back; it has to be told before it draws on them.
    cairo_surface_mark_dirty(c.surface);
    c.cr = cairo_create(c.surface);
    return c;
}

// Undoes the premultiplying and frees the canvas. Opaque pixels return unchanged, but translucent
// ones can shift by a step: the 200 stored as 100 at alpha 128 comes back as 199. The flush must
// come first, so that pending drawing has reached the memory read here.
void Close(Canvas& c, Image& image)
{
    cairo_surface_flush(c.surface);
    const unsigned char* data = cairo_image_surface_get_data(c.surface);
    const int stride = cairo_image_surface_get_stride(c.surface);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            uint32_t v;
            std::memcpy(&v, data + y * stride + x * 4, 4);
            const uint32_t a = v >> 24;
            uint8_t* p = image.Pixel(x, y);
            // Alpha 0 cannot be divided by, and no colour is left to recover, so such pixels
            // return as four zeros.
            if (a == 0) {
                p[0] = p[1] = p[2] = p[3] = 0;
                continue;
            }
            p[0] = static_cast<uint8_t>(std::min<uint32_t>(255, (((v >> 16) & 255) * 255 + a / 2) / a));
            p[1] = static_cast<uint8_t>(std::min<uint32_t>(255, (((v >> 8) & 255) * 255 + a / 2) / a));
            p[2] = static_cast<uint8_t>(std::min<uint32_t>(255, ((v & 255) * 255 + a / 2) / a));
            p[3] = static_cast<uint8_t>(a);
        }
    }
    cairo_destroy(c.cr);
    cairo_surface_destroy(c.surface);
}

// Font files opened once and kept for the whole run.
cairo_font_face_t* FileFace(const char* file)
{
    static std::mutex lock;
    static FT_Library library = nullptr;
    static std::map<std::string, cairo_font_face_t*> faces;
    const std::lock_guard<std::mutex> guard(lock);
    const auto found = faces.find(file);
    if (found != faces.end()) return found->second;
    // A failed start of FreeType is not cached, so the next call tries again.
    if (!library && FT_Init_FreeType(&library) != 0) return nullptr;
    FT_Face ft = nullptr;
    const std::string path = std::string(ASSETGEN_DISPLAY_FONT_DIR) + "/" + file;
    if (FT_New_Face(library, path.c_str(), 0, &ft) != 0) {
        std::fprintf(stderr, "type: cannot open %s\n", path.c_str());
        // The failure is stored as a null face, so a missing file is tried and reported once and
        // later calls get null straight from the map.
        return faces[file] = nullptr;
    }
    // Cairo does not take ownership of the FT_Face, which must outlive the cairo face, so neither
    // is released. The map keeps the reference, and callers must not destroy what they get.
    return faces[file] = cairo_ft_font_face_create_for_ft_face(ft, 0);
}

// A font file wins over the named family; if it cannot be opened, the text falls back to that
// family, where condensed and bold take effect. Call this before measuring, since extents depend
// on the face and size set here.
void SelectFace(cairo_t* cr, const Style& s)
{
    if (s.file) {
        if (cairo_font_face_t* face = FileFace(s.file)) {
            cairo_set_font_face(cr, face);
            cairo_set_font_size(cr, s.size);
            return;
        }
    }
    std::string face = s.face;
    if (s.condensed) face += " Condensed";
    cairo_select_font_face(cr, face.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           s.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, s.size);
}

// Builds the text outline as a path, letter by letter when spaced out.
void TextPath(cairo_t* cr, const std::string& text, double x, double baseline, const Style& s)
{
    if (s.letterSpacing == 0) {
        cairo_move_to(cr, x, baseline);
        cairo_text_path(cr, text.c_str());
        return;
    }
    double pen = x;
    for (char ch : text) {
        const char one[2] = {ch, 0};
        cairo_text_extents_t e;
        // The advance is measured in the context's current font, so pen positions match
        // MeasuredWidth only while the same face and size stay selected.
        cairo_text_extents(cr, one, &e);
        cairo_move_to(cr, pen, baseline);
        cairo_text_path(cr, one);
        pen += e.x_advance + s.letterSpacing;
    }
}

double MeasuredWidth(cairo_t* cr, const std::string& text, const Style& s)
{
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    double w = e.x_advance;
    // Gaps lie between letters only: seven letters at spacing 4 add 24. The empty check keeps
    // size() - 1 from wrapping round to a huge number.
    if (s.letterSpacing != 0 && !text.empty()) w += s.letterSpacing * static_cast<double>(text.size() - 1);
    return w;
}

// Paints from back to front: shadow, outline, then the filled letters, which cover the inner half
// of the outline.
void Paint(cairo_t* cr, const std::string& text, double x, double baseline, double capHeight, const Style& s)
{
    if (s.shadow[3] > 0 && s.shadowOffset != 0) {
        cairo_new_path(cr);
        TextPath(cr, text, x + s.shadowOffset, baseline + s.shadowOffset, s);
        cairo_set_source_rgba(cr, s.shadow[0], s.shadow[1], s.shadow[2], s.shadow[3]);
        if (s.outlineWidth > 0) {
            // A stroke is centred on its path, so twice the width leaves outlineWidth showing
            // outside the letter.
            cairo_set_line_width(cr, s.outlineWidth * 2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            // Keeps the path for the fill below, so the shadow takes the shape of letter and
            // outline together.
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    if (s.outlineWidth > 0) {
        cairo_new_path(cr);
        TextPath(cr, text, x, baseline, s);
        cairo_set_source_rgba(cr, s.outline[0], s.outline[1], s.outline[2], s.outline[3]);
        cairo_set_line_width(cr, s.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    TextPath(cr, text, x, baseline, s);
    // The gradient runs from the top of the capitals to the baseline; beyond either end cairo
    // carries on the end colour, so descenders take the bottom one.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, baseline - capHeight, 0, baseline);
    cairo_pattern_add_color_stop_rgba(g, 0, s.top[0], s.top[1], s.top[2], s.top[3]);
    cairo_pattern_add_color_stop_rgba(g, 1, s.bottom[0], s.bottom[1], s.bottom[2], s.bottom[3]);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // Drops only the local reference; the context holds its own to the source pattern.
    cairo_pattern_destroy(g);
}

// The pixels of `src` placed with its corner at (ox, oy) that fall inside `dst`, each with the
// pixel it lands on; the rest of `src` is clipped away.
template <typename Place>
void ForEachOverlap(Image& dst, const Image& src, int ox, int oy, Place place)
{
    for (int y = 0; y < src.height; ++y) {
        const int dy = y + oy;
        // Offsets may be negative: with oy = -6, source rows 0 to 5 are skipped and row 6 lands on
        // row 0.
        if (dy < 0 || dy >= dst.height) continue;
        for (int x = 0; x < src.width; ++x) {
            const int dx = x + ox;
            if (dx < 0 || dx >= dst.width) continue;
            place(dst.Pixel(dx, dy), src.Pixel(x, y));
        }
    }
}

}  // namespace

void DrawCentered(Image& image, const std::string& text, double x, double y, double w, double h, const Style& style)
{
    Canvas c = Open(image);
    SelectFace(c.cr, style);
    cairo_text_extents_t e;
    cairo_text_extents(c.cr, "H", &e);
    // Cairo's y runs downward, so the bearing of a letter standing on the baseline is negative.
    const double cap = -e.y_bearing;
    const double width = MeasuredWidth(c.cr, text, style);
    cairo_text_extents_t te;
    cairo_text_extents(c.cr, text.c_str(), &te);
    const double left = x + (w - width) / 2 - te.x_bearing * 0;
    // Centres the capitals, not the full line height, so descenders do not push the text up. With
    // y 200, h 112 and a cap height of 56 the baseline is 284, leaving 28 above and below.
    const double baseline = y + (h + cap) / 2;
    Paint(c.cr, text, left, baseline, cap, style);
    Close(c, image);
}

// The caller gives the baseline itself, so the cap height serves only to place the gradient.
void DrawLeft(Image& image, const std::string& text, double x, double baseline, const Style& style)
{
    Canvas c = Open(image);
    SelectFace(c.cr, style);
    cairo_text_extents_t e;
    cairo_text_extents(c.cr, "H", &e);
    Paint(c.cr, text, x, baseline, -e.y_bearing, style);
    Close(c, image);
}

double Width(const std::string& text, const Style& style)
{
    // Measuring needs a context but paints nothing, so a tiny scratch surface will do.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* cr = cairo_create(s);
    SelectFace(cr, style);
    const double w = MeasuredWidth(cr, text, style);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return w;
}

// Works on a copy: the drawing reaches the image only in Close, which overwrites every pixel, so
// draw must not change the image itself, nor keep the context after it returns.
void WithCairo(Image& image, const std::function<void(cairo_t*)>& draw)
{
    Canvas c = Open(image);
    draw(c.cr);
    Close(c, image);
}

// Source over destination in straight alpha. The colours are weighted by their alphas, then
// divided by the combined alpha: 200 at alpha 128 over an opaque 100 gives 150.
void Blend(Image& dst, const Image& src, int ox, int oy)
{
    ForEachOverlap(dst, src, ox, oy, [](uint8_t* d, const uint8_t* s) {
        const float a = static_cast<float>(s[3]) / 255.f;
        const float da = static_cast<float>(d[3]) / 255.f;
        const float oa = a + da * (1 - a);
        for (int k = 0; k < 3; ++k) {
            // When both pixels are fully transparent there is nothing to divide by, and the colour
            // becomes 0.
            const float v = oa > 0 ? (static_cast<float>(s[k]) * a + static_cast<float>(d[k]) * da * (1 - a)) / oa : 0;
            d[k] = static_cast<uint8_t>(std::lround(std::min(255.f, v)));
        }
        d[3] = static_cast<uint8_t>(std::lround(oa * 255));
    });
}

// Replaces alpha along with colour, so transparent source pixels punch through what was there,
// unlike in Blend.
void Copy(Image& dst, const Image& src, int ox, int oy)
{
    ForEachOverlap(dst, src, ox, oy, [](uint8_t* d, const uint8_t* s) { std::memcpy(d, s, 4); });
}

}  // namespace type
