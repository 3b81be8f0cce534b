/*
 * Works on 8-bit pictures in place, changing the three colour bytes and leaving alpha as it was.
 * Brush and Contours hand their rows to ForRows, so each of them reads from a copy or a finished
 * buffer and not from pixels another thread may be writing. Coverage feeds StrokeSizes, whose
 * result is the mask Brush takes as a radius per pixel. Contours and StrokeSizes look up the
 * render's layers by pixel index, so picture and layers must have the same size. Grain and Palette
 * go through the pixels one by one on the calling thread.
 */
#include "common/finish.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace finish {

namespace {

constexpr int Sectors = 8;

// Runs rows of the picture on a few threads; each row is written by one thread only.
template <typename Row>
void ForRows(int height, Row row)
{
    // Thread t takes rows t, t + 8, t + 16 and so on: with 20 rows, thread 3 does 3, 11 and 19.
    // Interleaving spreads costly regions over the threads.
    const int count = 8;
    std::vector<std::thread> pool;
    for (int t = 0; t < count; ++t)
        pool.emplace_back([&, t]() {
            for (int y = t; y < height; y += count) row(y);
        });
    // The threads hold height and row by reference, so they must end before this call returns.
    for (std::thread& th : pool) th.join();
}

// Brightness from 0 to 1; the weights add up to 1, so white gives 1.
float Luma(const uint8_t* p) { return (0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]) / 255.f; }

}  // namespace

// Takes a mean and a variance for each sector around a pixel, then mixes the means in favour of
// the sectors with the least variance.
void Brush(Image& image, int radius, const std::vector<uint8_t>* mask)
{
    if (radius < 1) return;
    // Each sector's weight over the window, for each stroke size: a wedge, softened, under a
    // round falloff.
    const int d = 2 * radius + 1;
    // Indexed by stroke size, with entry 0 left empty. Every table has the row length d of the
    // largest radius, so one index formula serves all sizes.
    std::vector<std::vector<float>> weights(static_cast<size_t>(radius + 1));
    for (int r = 1; r <= radius; ++r) {
        std::vector<float>& wr = weights[static_cast<size_t>(r)];
        wr.assign(static_cast<size_t>(Sectors * d * d), 0.f);
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x) {
                const float dist = std::sqrt(static_cast<float>(x * x + y * y));
                // The half pixel of slack keeps the corners at r = 1: their distance is 1.41,
                // under 1.5.
                if (dist > static_cast<float>(r) + 0.5f) continue;
                const float fall = std::exp(-dist * dist / (0.5f * static_cast<float>(r * r) + 0.5f));
                const float angle = std::atan2(static_cast<float>(y), static_cast<float>(x));
                for (int k = 0; k < Sectors; ++k) {
                    const float centre = (static_cast<float>(k) + 0.5f) * 6.2831853f / Sectors;
                    // Wraps the difference into half a turn either way: -170 degrees against a
                    // centre at 157.5 is 32.5 degrees, not 327.5.
                    const float off = std::remainder(angle - centre, 6.2831853f);
                    float wedge = std::exp(-off * off / (2 * 0.42f * 0.42f));
                    // The middle pixel has no direction, so the sectors share it equally. This
                    // also keeps each sector's weight sum above zero for the division below.
                    if (dist < 0.5f) wedge = 1.f / Sectors;
                    wr[static_cast<size_t>((k * d + (y + radius)) * d + (x + radius))] = fall * wedge;
                }
            }
    }
    // Rows read neighbours from this copy; reading the picture itself would mix in strokes already
    // painted.
    const Image src = image;
    const int w = image.width, h = image.height;
    ForRows(h, [&](int y) {
        for (int x = 0; x < w; ++x) {
            // A mask value above radius is cut down, as there is no weight table for it.
            const int r = mask ? std::min<int>(radius, (*mask)[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]) : radius;
            if (r <= 0) continue;
            float sum[3] = {0, 0, 0}, total = 0;
            for (int k = 0; k < Sectors; ++k) {
                float m[3] = {0, 0, 0}, s2[3] = {0, 0, 0}, ws = 0;
                const float* wk = &weights[static_cast<size_t>(r)][static_cast<size_t>(k * d * d)];
                for (int dy = -r; dy <= r; ++dy) {
                    // Beyond the border the nearest edge pixel is repeated.
                    const int yy = std::clamp(y + dy, 0, h - 1);
                    for (int dx = -r; dx <= r; ++dx) {
                        const float wt = wk[(dy + radius) * d + (dx + radius)];
                        if (wt <= 0) continue;
                        const uint8_t* p = src.Pixel(std::clamp(x + dx, 0, w - 1), yy);
                        for (int c = 0; c < 3; ++c) {
                            const float v = p[c] / 255.f;
                            m[c] += wt * v;
                            s2[c] += wt * v * v;
                        }
                        ws += wt;
                    }
                }
                float variance = 0;
                for (int c = 0; c < 3; ++c) {
                    m[c] /= ws;
                    // Mean of squares minus square of mean; rounding can push it slightly below
                    // zero, hence the max.
                    variance += std::max(0.f, s2[c] / ws - m[c] * m[c]);
                }
                // The calmest sectors win: strokes run along edges, never across them.
                const float v = variance * 400.f + 1e-4f;
                // The fourth power makes the choice sharp: variances of 0.0025 and 0.01 give v of
                // about 1 and 4, so the calmer sector counts 256 times as much. The small term in
                // v prevents a division by zero in flat areas.
                const float weight = 1.f / (v * v * v * v);
                for (int c = 0; c < 3; ++c) sum[c] += weight * m[c];
                total += weight;
            }
            uint8_t* out = image.Pixel(x, y);
            for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(std::lround(std::clamp(sum[c] / total, 0.f, 1.f) * 255));
        }
    });
}

// The first pass fills edge with line strengths from 0 to 1, the second spreads them and darkens
// the picture. The first must be complete, since the second reads the rows above and below.
void Contours(Image& image, const render3d::Layers& layers, const render3d::Scene& scene, float strength)
{
    const int w = layers.width, h = layers.height;
    auto at = [&](int x, int y) { return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x); };
    // Materials outside the table, such as -1 where no surface was hit, count as ink 0.
    auto ink = [&](int m) { return m >= 0 && static_cast<size_t>(m) < scene.materials.size() ? scene.materials[static_cast<size_t>(m)].ink : 0; };
    auto isInked = [&](int m) { return ink(m) > 0; };
    std::vector<float> edge(static_cast<size_t>(w) * static_cast<size_t>(h), 0.f);
    ForRows(h, [&](int y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = at(x, y);
            const int m = layers.material[i];
            // A pixel without ink starts no line, but the second pass can still darken it beside
            // one that does.
            if (!isInked(m)) continue;
            const float z = layers.depth[i];
            float e = 0;
            const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
                const size_t j = at(nx[k], ny[k]);
                const float zj = layers.depth[j];
                // Negative depth means the ray hit nothing, so this is the outer outline and gets
                // full strength.
                if (zj < 0) {
                    e = 1;
                    continue;
                }
                // The nearer side of a jump carries the line.
                const float jump = (zj - z) / std::max(1.f, z * 0.012f);
                if (jump > 1) e = std::max(e, std::min(1.f, jump - 1));
                // Where inks meet, the farther side is left out; surfaces within half a unit of
                // each other both get the line.
                if (ink(layers.material[j]) != ink(m) && zj >= z - 0.5f) e = std::max(e, 0.55f);
                // Sharp turns of the surface, though not across a face's small forms.
                if (!scene.materials[static_cast<size_t>(m)].fine) {
                    // Bend is 0.5 at a turn of 60 degrees, where the line begins; a right angle
                    // gives 0.75, capped at 0.6.
                    const float bend = 1 - render3d::Dot(layers.normal[i], layers.normal[j]);
                    e = std::max(e, std::clamp((bend - 0.5f) * 1.5f, 0.f, 0.6f));
                }
            }
            // Over a face the lines stay light: a chin, not a choker.
            edge[i] = scene.materials[static_cast<size_t>(m)].fine ? e * 0.5f : e;
        }
    });
    // Soften the line a little, so it reads as a brush line and not as jagged pixels.
    ForRows(h, [&](int y) {
        for (int x = 0; x < w; ++x) {
            // A full edge keeps 0.6, its side neighbours get 0.35 and its diagonals 0.2. Taking
            // the maximum and not the sum stops crowded edges from adding up.
            float e = edge[at(x, y)] * 0.6f;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dy == 0) || x + dx < 0 || y + dy < 0 || x + dx >= w || y + dy >= h) continue;
                    e = std::max(e, edge[at(x + dx, y + dy)] * (dx == 0 || dy == 0 ? 0.35f : 0.2f));
                }
            if (e <= 0) continue;
            uint8_t* p = image.Pixel(x, y);
            const float k = 1 - strength * std::min(1.f, e);
            // Dark lines keep a little of the colour under them, like ink over paint.
            p[0] = static_cast<uint8_t>(std::lround(p[0] * k * 0.92f + 8 * (1 - k)));
            p[1] = static_cast<uint8_t>(std::lround(p[1] * k * 0.9f + 4 * (1 - k)));
            p[2] = static_cast<uint8_t>(std::lround(p[2] * k * 0.9f + 4 * (1 - k)));
        }
    });
}

std::vector<uint8_t> Coverage(const Image& rendered)
{
    std::vector<uint8_t> mask(static_cast<size_t>(rendered.width) * static_cast<size_t>(rendered.height));
    // Any alpha above zero counts, so partly covered pixels at the outline are included.
    for (int y = 0; y < rendered.height; ++y)
        for (int x = 0; x < rendered.width; ++x)
            mask[static_cast<size_t>(y) * static_cast<size_t>(rendered.width) + static_cast<size_t>(x)] = rendered.Pixel(x, y)[3] > 0 ? 1 : 0;
    return mask;
}

std::vector<uint8_t> StrokeSizes(const Image& rendered, const render3d::Layers& layers, const render3d::Scene& scene, int radius)
{
    std::vector<uint8_t> sizes = Coverage(rendered);
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i] == 0) continue;
        const int m = layers.material[i];
        const bool fine = m >= 0 && static_cast<size_t>(m) < scene.materials.size() && scene.materials[static_cast<size_t>(m)].fine;
        // Material comes from the pixel's centre ray but coverage from all its samples, so an
        // outline pixel may have material -1; it takes the full radius. The radius is stored in a
        // byte and must fit one.
        sizes[i] = static_cast<uint8_t>(fine ? 1 : radius);
    }
    return sizes;
}

void Grain(Image& image, float amount, uint32_t seed)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // One value from -0.5 to 0.5 serves all three channels, so the grain shifts brightness
            // rather than hue. An amount of 0.04 moves a byte by at most about 5.
            const float n = render3d::Hash3(x, y, static_cast<int>(seed)) - 0.5f;
            uint8_t* p = image.Pixel(x, y);
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::clamp(std::lround(p[c] + n * amount * 255), 0L, 255L));
        }
}

void Palette(Image& image, float warmth)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uint8_t* p = image.Pixel(x, y);
            const float l = Luma(p);
            // Brightness 0.45 is the pivot that stays unchanged. White at warmth 1 gives t = 0.55:
            // red +9.9, green +2.75 and blue -8.8 before the clamp.
            const float t = (l - 0.45f) * warmth;
            const float shift[3] = {t * 18, t * 5, -t * 16};
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::clamp(std::lround(p[c] + shift[c]), 0L, 255L));
        }
}

}  // namespace finish
