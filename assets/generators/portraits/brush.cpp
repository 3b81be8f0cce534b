/*
 * Builds smooth paths, a seeded random stream and a painter that draws portraits oversampled and
 * averages them down. Path builders such as SmoothClosed and Ribbon only add to the current path,
 * and the painter's methods take a path as a callback so they can replay it on whichever context
 * they need. Soft and Speckle prepare pixels in scratch surfaces shared between calls, then lay
 * them on the main surface under its current transform and clip. Grain and ToImage work on the
 * finished surface directly, so they belong after the drawing, with ToImage last.
 */
#include "brush.h"

#include <algorithm>
#include <cmath>

Colour Mix(Colour a, Colour b, double t)
{
    // The weight t is not clamped: 0 gives a, 1 gives b, and values outside that range
    // extrapolate.
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Scale(Colour a, double k)
{
    // Each channel is capped on its own, so strong brightening can shift the hue. There is no
    // lower cap, so k should not be negative.
    return Colour{std::min(1.0, a.r * k), std::min(1.0, a.g * k), std::min(1.0, a.b * k)};
}

Colour Rgb255(int r, int g, int b)
{
    return Colour{r / 255.0, g / 255.0, b / 255.0};
}

// Every call advances the state, so results depend on the number and order of draws. Adding one
// draw shifts all the later ones taken from the same Dice.
uint64_t Dice::Next()
{
    // splitmix64: the same numbers on every machine and compiler.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Dice::Unit()
{
    // The top 53 bits fill a double's mantissa exactly and are divided by 2^53, so the result can
    // be 0 but never reaches 1.
    return static_cast<double>(Next() >> 11) / 9007199254740992.0;
}

double Dice::Range(double lo, double hi)
{
    return lo + (hi - lo) * Unit();
}

int Dice::Below(int n)
{
    // Gives 0 to n - 1. n must be positive, since it is the divisor.
    return static_cast<int>(Next() % static_cast<uint64_t>(n));
}

namespace {

// Draws the Catmull-Rom piece from p1 to p2 as a Bezier, and needs the current point to be at p1
// already. The control points lie a sixth of the neighbours' chord away: p0 (0,0), p1 (6,0) and p2
// (12,6) put the first one at (8,1).
void CatmullSegment(cairo_t* cr, const Point& p0, const Point& p1, const Point& p2, const Point& p3)
{
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
}

// Three box passes make a near-Gaussian blur of the alpha rows and columns in the box.
void BlurAlpha(unsigned char* data, int stride, int x0, int y0, int x1, int y1, int radius)
{
    if (radius < 1 || x1 <= x0 || y1 <= y0)
        return;
    const int w = x1 - x0, h = y1 - y0;
    std::vector<int> line(static_cast<size_t>(std::max(w, h)));
    const int span = 2 * radius + 1;
    // Blurs one row or column in place, with step being 1 for rows and the stride for columns. The
    // values are copied to line first, because the window still needs originals that have been
    // overwritten by then.
    auto pass = [&](unsigned char* start, int count, int step) {
        for (int i = 0; i < count; ++i)
            line[static_cast<size_t>(i)] = start[i * step];
        int sum = 0;
        // Positions beyond either end repeat the end pixel, so the window always holds span
        // values.
        for (int i = -radius; i <= radius; ++i)
            sum += line[static_cast<size_t>(std::clamp(i, 0, count - 1))];
        for (int i = 0; i < count; ++i) {
            start[i * step] = static_cast<unsigned char>(sum / span);
            sum += line[static_cast<size_t>(std::min(i + radius + 1, count - 1))];
            sum -= line[static_cast<size_t>(std::max(i - radius, 0))];
        }
    };
    for (int round = 0; round < 3; ++round) {
        for (int y = y0; y < y1; ++y)
            pass(data + y * stride + x0, w, 1);
        for (int x = x0; x < x1; ++x)
            pass(data + y0 * stride + x, h, stride);
    }
}

}  // namespace

void SmoothClosed(cairo_t* cr, const std::vector<Point>& p)
{
    // p must not be empty. Indices wrap round, so with four points the first segment uses points
    // 3, 0, 1, 2 and the last one ends back at p[0].
    const size_t n = p.size();
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i)
        CatmullSegment(cr, p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n]);
    cairo_close_path(cr);
}

void SmoothOpen(cairo_t* cr, const std::vector<Point>& p)
{
    const size_t n = p.size();
    cairo_move_to(cr, p[0].x, p[0].y);
    // The end points stand in for their missing neighbours. A single point yields only a move, and
    // an empty list is not allowed.
    for (size_t i = 0; i + 1 < n; ++i)
        CatmullSegment(cr, p[i == 0 ? 0 : i - 1], p[i], p[i + 1], p[std::min(i + 2, n - 1)]);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // A zero scale would make the matrix singular and put the context into an error state, hence
    // the tiny minimum radius.
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    // Without a new sub-path, cairo would join the previous point to the start of the arc with a
    // line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path keeps its shape after the restore, so a later stroke has an even width instead of
    // one stretched by rx and ry.
    cairo_restore(cr);
}

void SetColour(cairo_t* cr, Colour c, double alpha)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

Painter::Painter()
{
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Size * Scale, Size * Scale);
    mask = cairo_image_surface_create(CAIRO_FORMAT_A8, Size * Scale, Size * Scale);
    layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Size * Scale, Size * Scale);
    cr = cairo_create(surface);
    // Callers draw in units of Size, while the surfaces hold Scale pixels per unit.
    cairo_scale(cr, Scale, Scale);
}

Painter::~Painter()
{
    cairo_destroy(cr);
    cairo_surface_destroy(mask);
    cairo_surface_destroy(layer);
    cairo_surface_destroy(surface);
}

// Paints the path in one colour with a blurred edge. A positive width strokes it; otherwise it is
// filled.
void Painter::Soft(const PathFunction& path, Colour colour, double alpha, double blur, double width)
{
    cairo_t* m = cairo_create(mask);
    // The mask shares the canvas's transform, so a tilted head tilts its shading too.
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_set_matrix(m, &matrix);
    path(m);
    double ux0, uy0, ux1, uy1;
    if (width > 0) {
        cairo_set_line_width(m, width);
        cairo_set_line_cap(m, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_extents(m, &ux0, &uy0, &ux1, &uy1);
    } else {
        cairo_fill_extents(m, &ux0, &uy0, &ux1, &uy1);
    }
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    // Under rotation any corner of the user-space box may become an extreme, so all four are
    // mapped to pixels.
    for (int corner = 0; corner < 4; ++corner) {
        double x = corner & 1 ? ux1 : ux0, y = corner & 2 ? uy1 : uy0;
        cairo_user_to_device(m, &x, &y);
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    const int radius = static_cast<int>(std::lround(blur * Scale / 2.0));
    // Each of the three blur passes spreads by radius, and two pixels are spare for rounding. At a
    // Scale of 2, a blur of 3 gives radius 3 and margin 11.
    const int margin = 3 * radius + 2;
    const int limit = Size * Scale;
    const int bx0 = std::clamp(static_cast<int>(x0) - margin, 0, limit);
    const int by0 = std::clamp(static_cast<int>(y0) - margin, 0, limit);
    const int bx1 = std::clamp(static_cast<int>(x1) + margin + 1, 0, limit);
    const int by1 = std::clamp(static_cast<int>(y1) + margin + 1, 0, limit);
    if (bx1 <= bx0 || by1 <= by0) {
        cairo_destroy(m);
        return;
    }
    // Only the box this shape can reach is cleared, blurred and laid down.
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    for (int y = by0; y < by1; ++y)
        std::fill(data + y * stride + bx0, data + y * stride + bx1, static_cast<unsigned char>(0));
    cairo_surface_mark_dirty(mask);
    // The mask stores alpha only, so just the 1 matters here; the real colour comes in when the
    // mask is laid down.
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    if (width > 0)
        cairo_stroke(m);
    else
        cairo_fill(m);
    cairo_destroy(m);
    cairo_surface_flush(mask);
    BlurAlpha(data, stride, bx0, by0, bx1, by1, radius);
    cairo_surface_mark_dirty(mask);
    cairo_save(cr);
    // Mask pixels match surface pixels one to one, so the transform must be off here. The caller's
    // clip still applies, and the added rectangle keeps out leftovers of earlier shapes elsewhere
    // in the mask.
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, bx0, by0, bx1 - bx0, by1 - by0);
    cairo_clip(cr);
    SetColour(cr, colour, alpha);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
}

void Painter::Speckle(const PathFunction& path, Colour colour, double alpha, double density, double dotSize,
                      Dice& dice)
{
    // Dots are set straight into a layer, which is then laid through the path and the clip:
    // thousands of tiny cairo fills would cost seconds.
    cairo_save(cr);
    path(cr);
    double ux0, uy0, ux1, uy1;
    cairo_fill_extents(cr, &ux0, &uy0, &ux1, &uy1);
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (int corner = 0; corner < 4; ++corner) {
        double x = corner & 1 ? ux1 : ux0, y = corner & 2 ? uy1 : uy0;
        cairo_user_to_device(cr, &x, &y);
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    const int limit = Size * Scale;
    const int bx0 = std::clamp(static_cast<int>(x0) - 2, 0, limit), by0 = std::clamp(static_cast<int>(y0) - 2, 0, limit);
    const int bx1 = std::clamp(static_cast<int>(x1) + 2, 0, limit), by1 = std::clamp(static_cast<int>(y1) + 2, 0, limit);
    if (bx1 <= bx0 || by1 <= by0) {
        cairo_restore(cr);
        return;
    }
    cairo_surface_flush(layer);
    unsigned char* data = cairo_image_surface_get_data(layer);
    const int stride = cairo_image_surface_get_stride(layer);
    for (int y = by0; y < by1; ++y)
        std::fill(reinterpret_cast<uint32_t*>(data + y * stride) + bx0, reinterpret_cast<uint32_t*>(data + y * stride) + bx1,
                  0u);
    const int block = std::max(1, static_cast<int>(std::lround(dotSize * Scale * 1.2)));
    // Density counts dots per square unit of the bounding box, not of the path. At a Scale of 2, a
    // box of 80 by 40 pixels is 800 units, so density 0.5 gives 400 dots.
    const int count = static_cast<int>((bx1 - bx0) * (by1 - by0) / double(Scale * Scale) * density);
    for (int i = 0; i < count; ++i) {
        // The + 1 lets a block touch the far edge: a box 10 wide with a block of 2 gives offsets 0
        // to 8.
        const int x = bx0 + static_cast<int>(dice.Unit() * (bx1 - bx0 - block + 1));
        const int y = by0 + static_cast<int>(dice.Unit() * (by1 - by0 - block + 1));
        const double a = alpha * dice.Range(0.4, 1.0);
        const uint32_t alpha8 = static_cast<uint32_t>(std::lround(a * 255));
        // Cairo's ARGB words are premultiplied, so each channel carries the dot's alpha.
        // Overlapping dots replace each other rather than build up.
        const uint32_t pixel = (alpha8 << 24) | (static_cast<uint32_t>(std::lround(colour.r * a * 255)) << 16) |
                               (static_cast<uint32_t>(std::lround(colour.g * a * 255)) << 8) |
                               static_cast<uint32_t>(std::lround(colour.b * a * 255));
        for (int dy = 0; dy < block && y + dy < by1; ++dy) {
            uint32_t* row = reinterpret_cast<uint32_t*>(data + (y + dy) * stride);
            for (int dx = 0; dx < block && x + dx < bx1; ++dx)
                row[x + dx] = pixel;
        }
    }
    cairo_surface_mark_dirty(layer);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(layer);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    // A pattern matrix maps user space to pattern space, so using the current transform cancels it
    // and layer pixels land on the same surface pixels. The fill then uses the path set at the
    // start and drops the dots outside it.
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
}

void Painter::Grain(double amount, Dice& dice)
{
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < Size * Scale; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < Size * Scale; ++x) {
            // One offset serves all three channels, so the grain changes lightness rather than
            // tint. The cast truncates towards zero, so an amount below 1 changes nothing.
            const int d = static_cast<int>((dice.Unit() - 0.5) * 2 * amount);
            uint32_t p = row[x];
            uint32_t out = p & 0xff000000u;
            for (int shift = 0; shift < 24; shift += 8) {
                const int c = std::clamp(static_cast<int>((p >> shift) & 0xff) + d, 0, 255);
                out |= static_cast<uint32_t>(c) << shift;
            }
            row[x] = out;
        }
    }
    cairo_surface_mark_dirty(surface);
}

Image Painter::ToImage()
{
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Image image(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Averages each Scale by Scale block into one pixel, rounding down: four samples of
            // 255, 255, 0, 0 give 127.
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < Scale; ++dy) {
                const uint32_t* row = reinterpret_cast<const uint32_t*>(data + (y * Scale + dy) * stride);
                for (int dx = 0; dx < Scale; ++dx) {
                    const uint32_t p = row[x * Scale + dx];
                    sum[0] += static_cast<int>((p >> 16) & 0xff);
                    sum[1] += static_cast<int>((p >> 8) & 0xff);
                    sum[2] += static_cast<int>(p & 0xff);
                }
            }
            uint8_t* out = image.Pixel(x, y);
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<uint8_t>(sum[c] / (Scale * Scale));
            // Output is always opaque and the premultiplied colours are taken as they are, so the
            // drawing needs to cover the whole canvas; bare spots come out black.
            out[3] = 255;
        }
    }
    return image;
}

// Adds the outline of a band of varying width along centre. It needs at least one point, and a
// width for each.
void Ribbon(cairo_t* cr, const std::vector<Point>& centre, const std::vector<double>& widths)
{
    std::vector<Point> left, right;
    const size_t n = centre.size();
    for (size_t i = 0; i < n; ++i) {
        const Point& a = centre[i == 0 ? 0 : i - 1];
        const Point& b = centre[std::min(i + 1, n - 1)];
        double dx = b.x - a.x, dy = b.y - a.y;
        // The floor avoids dividing by zero when neighbours coincide; the offset is then zero and
        // both sides meet on the centre line.
        const double len = std::max(1e-6, std::hypot(dx, dy));
        dx /= len, dy /= len;
        const double h = widths[i] / 2;
        left.push_back({centre[i].x - dy * h, centre[i].y + dx * h});
        right.push_back({centre[i].x + dy * h, centre[i].y - dx * h});
    }
    std::vector<Point> outline = left;
    // The right side is added backwards so the outline goes out along one edge and returns along
    // the other without crossing. Centre (0,0), (10,0) with width 4 gives (0,2), (10,2), (10,-2),
    // (0,-2).
    outline.insert(outline.end(), right.rbegin(), right.rend());
    SmoothClosed(cr, outline);
}
