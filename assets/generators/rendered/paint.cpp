/*
 * Draws rounded shapes, gradients and grain straight into an image, one pixel at a time. Shapes
 * take their coverage from a signed distance measured at the pixel centre, then go through one
 * blending routine that also clips to the picture. Panels and recessed boxes first lay a slightly
 * larger rim and then fill over it, so the order of drawing decides what stays visible. Darkening,
 * resampling and clearing work on the bytes directly, without blending.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

namespace paint {

namespace {

// Shrinks the box by r, measures the distance to that core and takes r off again, which rounds the
// corners. With half sizes 10, r 2 and a point 13 right of the centre, qx is 5 and qy -8, giving 5
// - 2 = 3 outside.
float BoxDistance(float px, float py, float cx, float cy, float hw, float hh, float r)
{
    const float qx = std::fabs(px - cx) - hw + r;
    const float qy = std::fabs(py - cy) - hh + r;
    const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    // The min term counts only inside the core; without it every point there would read -r,
    // however deep.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

// Every pixel of the box (x, y, w, h) with rounded corners that the box covers at all: its
// signed distance to the edge (negative inside) and how much of it is covered.
template <typename Shade>
void ForEachCovered(int x, int y, int w, int h, float radius, Shade shade)
{
    const float fx = static_cast<float>(x), fy = static_cast<float>(y), fw = static_cast<float>(w),
                fh = static_cast<float>(h);
    for (int py = y; py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) {
            const float d = BoxDistance(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f, fx + fw / 2,
                                        fy + fh / 2, fw / 2, fh / 2, radius);
            // Coverage falls from 1 at half a pixel inside the edge to 0 at half a pixel outside,
            // with 0.5 on the edge itself.
            const float cover = std::clamp(0.5f - d, 0.f, 1.f);
            if (cover <= 0) continue;
            shade(px, py, d, cover);
        }
    }
}

void BlendPixel(Image& image, int x, int y, float r, float g, float b, float a)
{
    // Clipping here lets the shape loops run past the picture's borders.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height || a <= 0) return;
    uint8_t* p = image.Pixel(x, y);
    const float da = p[3] / 255.f;
    // Colours are stored unmultiplied, so the weighted sum is divided by the resulting alpha.
    // Half-opaque white over opaque black gives alpha 1 and 127.5, rounded to 128.
    const float oa = a + da * (1 - a);
    auto mix = [&](uint8_t d, float s) {
        const float v = oa > 0 ? (s * 255 * a + d * da * (1 - a)) / oa : 0;
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 255.f)));
    };
    p[0] = mix(p[0], r);
    p[1] = mix(p[1], g);
    p[2] = mix(p[2], b);
    p[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

}  // namespace

Rgba Color(int r, int g, int b, int a)
{
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
            static_cast<float>(a) / 255.f};
}

void RoundRect(Image& image, float x, float y, float w, float h, float radius, Rgba top, Rgba bottom)
{
    const float cx = x + w / 2, cy = y + h / 2;
    // One pixel of margin catches the partly covered pixels when the box has fractional edges.
    for (int py = static_cast<int>(std::floor(y)) - 1; py <= static_cast<int>(std::ceil(y + h)) + 1; ++py) {
        const float t = std::clamp((static_cast<float>(py) + 0.5f - y) / std::max(1.f, h), 0.f, 1.f);
        const Rgba c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                     top.a + (bottom.a - top.a) * t};
        for (int px = static_cast<int>(std::floor(x)) - 1; px <= static_cast<int>(std::ceil(x + w)) + 1; ++px) {
            const float d = BoxDistance(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f, cx, cy, w / 2,
                                        h / 2, radius);
            const float cover = std::clamp(0.5f - d, 0.f, 1.f);
            BlendPixel(image, px, py, c.r, c.g, c.b, c.a * cover);
        }
    }
}

void Trim(Image& image, float x, float y, float w, float h, float radius, Rgba c, float width)
{
    const float cx = x + w / 2, cy = y + h / 2;
    for (int py = static_cast<int>(y) - 2; py <= static_cast<int>(y + h) + 2; ++py) {
        for (int px = static_cast<int>(x) - 2; px <= static_cast<int>(x + w) + 2; ++px) {
            const float d = BoxDistance(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f, cx, cy, w / 2,
                                        h / 2, radius);
            // The line is centred on the box's edge, half its width on either side. At width 2 it
            // is solid up to 0.5 pixels from the edge and gone at 1.5.
            const float cover = std::clamp(width / 2 + 0.5f - std::fabs(d), 0.f, 1.f);
            // Brass catches light on the top edge more than the bottom.
            const float lit = 0.75f + 0.35f * (1 - (static_cast<float>(py) - y) / std::max(1.f, h));
            BlendPixel(image, px, py, std::min(1.f, c.r * lit), std::min(1.f, c.g * lit), std::min(1.f, c.b * lit),
                       c.a * cover);
        }
    }
}

void Panel(Image& image, int x, int y, int w, int h, float radius, Rgba tint)
{
    const float fx = static_cast<float>(x), fy = static_cast<float>(y), fw = static_cast<float>(w),
                fh = static_cast<float>(h);
    // The rim reaches one pixel beyond the panel and must come first, since the leather then
    // covers all but that ring.
    RoundRect(image, fx - 1, fy - 1, fw + 2, fh + 2, radius + 1, Color(0, 0, 0, 230), Color(0, 0, 0, 230));
    ForEachCovered(x, y, w, h, radius, [&](int px, int py, float d, float cover) {
        // Grain is sampled at image coordinates, so panels in different places show different
        // patches of it.
        const render3d::Vec3 q(static_cast<float>(px) * 0.35f, static_cast<float>(py) * 0.35f, 3);
        const float grain = render3d::Fbm(q, 3);
        const float t = (static_cast<float>(py) - fy) / fh;
        float shade = 1.15f - 0.45f * t + 0.22f * (grain - 0.5f);
        // Bevel: light along the top and left edges, dark along the bottom and right.
        const float edge = -d;
        // The bevel fades over three pixels: 0.35 at the edge, 0.175 at 1.5 pixels in, nothing
        // from 3.
        if (edge < 3) {
            const float toward = (static_cast<float>(py) - fy < fh / 2 && static_cast<float>(px) - fx < fw - 3) ? 1.f : -1.f;
            shade += toward * 0.35f * (1 - edge / 3);
        }
        BlendPixel(image, px, py, std::clamp(tint.r * shade, 0.f, 1.f), std::clamp(tint.g * shade, 0.f, 1.f),
                   std::clamp(tint.b * shade, 0.f, 1.f), cover * tint.a);
    });
}

void Inset(Image& image, int x, int y, int w, int h, float radius)
{
    const float fx = static_cast<float>(x), fy = static_cast<float>(y), fw = static_cast<float>(w),
                fh = static_cast<float>(h);
    RoundRect(image, fx - 1, fy - 1, fw + 2, fh + 2, radius + 1, Color(0, 0, 0, 200), Color(120, 110, 90, 120));
    ForEachCovered(x, y, w, h, radius, [&](int px, int py, float, float cover) {
        // Inner shadow under the top edge.
        const float top = std::clamp((static_cast<float>(py) - fy) / 4.f, 0.f, 1.f);
        // Grey rises from 0.035 in the top row to 0.065 four rows down, then stays level.
        const float v = 0.035f + 0.03f * top;
        BlendPixel(image, px, py, v, v, v * 1.1f, cover);
    });
}

void Vignette(Image& image, int x, int y, int w, int h, float strength)
{
    for (int py = y; py < y + h; ++py) {
        for (int px = x; px < x + w; ++px) {
            const float u = (static_cast<float>(px - x) + 0.5f) / static_cast<float>(w) * 2 - 1;
            const float v = (static_cast<float>(py - y) + 0.5f) / static_cast<float>(h) * 2 - 1;
            // At strength 0.4 the centre keeps its full brightness, the middle of a side about 0.8
            // and a corner about 0.6. Alpha is untouched. Pixels are reached without clipping, so
            // the rectangle must lie inside the image.
            const float k = 1 - strength * std::clamp((u * u + v * v) * 0.5f, 0.f, 1.f);
            uint8_t* p = image.Pixel(px, py);
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::lround(p[c] * k));
        }
    }
}

Image Resize(const Image& src, int w, int h)
{
    Image out(w, h);
    const float sx = static_cast<float>(src.width) / static_cast<float>(w);
    const float sy = static_cast<float>(src.height) / static_cast<float>(h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Blocks are whole source pixels: 5 columns into 2 gives blocks of 2 and 3. When
            // enlarging, the max keeps at least one pixel in each block, so that pixel is
            // repeated.
            const int x0 = static_cast<int>(static_cast<float>(x) * sx), x1 = std::max(x0 + 1, static_cast<int>(static_cast<float>(x + 1) * sx));
            const int y0 = static_cast<int>(static_cast<float>(y) * sy), y1 = std::max(y0 + 1, static_cast<int>(static_cast<float>(y + 1) * sy));
            float acc[4] = {0, 0, 0, 0};
            int n = 0;
            for (int yy = y0; yy < std::min(y1, src.height); ++yy) {
                for (int xx = x0; xx < std::min(x1, src.width); ++xx) {
                    const uint8_t* p = src.Pixel(xx, yy);
                    const float a = p[3] / 255.f;
                    // Weighting by alpha keeps the hidden colour of transparent pixels from
                    // bleeding into the edges.
                    acc[0] += p[0] * a;
                    acc[1] += p[1] * a;
                    acc[2] += p[2] * a;
                    acc[3] += a;
                    ++n;
                }
            }
            uint8_t* o = out.Pixel(x, y);
            // A fully transparent block has no colour to recover, and dividing by its zero alpha
            // must be avoided.
            if (acc[3] > 0) {
                for (int c = 0; c < 3; ++c) o[c] = static_cast<uint8_t>(std::lround(std::min(255.f, acc[c] / acc[3])));
            }
            // Alpha is averaged over the whole block: one opaque red and one transparent pixel
            // give pure red at alpha 128.
            o[3] = static_cast<uint8_t>(std::lround(255 * acc[3] / static_cast<float>(std::max(1, n))));
        }
    }
    return out;
}

// Replaces alpha along with colour instead of blending, so nothing drawn earlier shows through.
// Components must lie in 0 to 1, as they are not clamped.
void Clear(Image& image, Rgba c)
{
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            uint8_t* p = image.Pixel(x, y);
            p[0] = static_cast<uint8_t>(std::lround(c.r * 255));
            p[1] = static_cast<uint8_t>(std::lround(c.g * 255));
            p[2] = static_cast<uint8_t>(std::lround(c.b * 255));
            p[3] = static_cast<uint8_t>(std::lround(c.a * 255));
        }
    }
}

}  // namespace paint
