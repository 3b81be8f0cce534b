// FIGHT.jpg: the ring seen from above (the same view as the sprites), the statistics, clock and
// condition-bar panels, the commentary box, and below the screen the speed buttons and the
// three crowd photos.
#include <algorithm>
#include <cmath>
#include <string>

#include "paint.h"
#include "rendered.h"
#include "scenery.h"
#include "type.h"

using render3d::Mat3;
using render3d::Material;
using render3d::Mix;
using render3d::Rgb;
using render3d::Texture;
using render3d::Vec3;

namespace {

constexpr float Pi = 3.14159265f;

float Clamp(float v) { return render3d::Clamp01(v); }

// The ring's print: an emblem in the centre of the canvas, sampled from a cairo mask.
Image CanvasEmblem()
{
    Image mask(512, 512);
    type::WithCairo(mask, [](cairo_t* cr) {
        // SampleMask reads only the alpha channel, so coverage is what counts here; the canvas
        // paint chooses the colour.
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_set_line_width(cr, 14);
        cairo_arc(cr, 256, 256, 236, 0, 2 * Pi);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 5);
        cairo_arc(cr, 256, 256, 210, 0, 2 * Pi);
        cairo_stroke(cr);
        for (int i = 0; i < 10; ++i) {
            // Ten stars sit 36 degrees apart, starting at the top. None falls on the horizontal
            // line through the centre: the nearest are 18 degrees off it, 172 * sin(18°) or about
            // 53 pixels above and below, which leaves the middle to the lettering.
            const double a = static_cast<double>(i) * 2 * 3.14159265 / 10 - 3.14159265 / 2;
            const double cx = 256 + 172 * std::cos(a), cy = 256 + 172 * std::sin(a);
            cairo_new_path(cr);
            for (int k = 0; k < 10; ++k) {
                // Ten corners alternate between radius 13 and 5.5, which makes a five-pointed
                // star. Its outer reach of 172 + 13 = 185 stays inside the inner ring at 210.
                const double r = (k % 2 == 0) ? 13 : 5.5;
                const double b = static_cast<double>(k) * 3.14159265 / 5 - 3.14159265 / 2;
                cairo_line_to(cr, cx + r * std::cos(b), cy + r * std::sin(b));
            }
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    });
    type::Style s;
    s.size = 78;
    s.condensed = true;
    s.letterSpacing = 4;
    s.top[3] = s.bottom[3] = 1;
    s.bottom[0] = s.bottom[1] = s.bottom[2] = 1;
    type::DrawCentered(mask, "PUGNARA", 0, 200, 512, 112, s);
    return mask;
}

float SampleMask(const Image& mask, float u, float v)
{
    // Blends the alpha of the four neighbouring pixels, with u and v from 0 to 1 across the mask,
    // and returns 0 to 1.
    const float x = u * static_cast<float>(mask.width), y = v * static_cast<float>(mask.height);
    // floor rather than a bare cast matters just below zero: -0.2 becomes -1 and is rejected,
    // where a cast would give 0 and smear the border pixel outward.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    // Anything outside counts as empty. The last row and column do too, since the blend needs a
    // neighbour at ix + 1 and iy + 1.
    if (ix < 0 || iy < 0 || ix + 1 >= mask.width || iy + 1 >= mask.height) return 0;
    const float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
    auto at = [&](int xx, int yy) { return static_cast<float>(mask.Pixel(xx, yy)[3]) / 255.f; };
    return (at(ix, iy) * (1 - fx) + at(ix + 1, iy) * fx) * (1 - fy) + (at(ix, iy + 1) * (1 - fx) + at(ix + 1, iy + 1) * fx) * fy;
}

// Ring metrics in centimetres, 0.8 screen pixels each at canvas level.
constexpr float PostAt = 270;
// At 0.8 pixels each, 330 is 264 pixels from the centre, beyond the picture's border, so canvas
// and apron fill the frame. The posts at 270 come out 216 pixels from the centre.
constexpr float ApronEdge = 330;

Image RenderRing()
{
    // Being static, the emblem is drawn once and can be used by the paint function below without
    // being captured.
    static const Image emblem = CanvasEmblem();
    render3d::Scene scene;
    Material canvas;
    canvas.specular = 0.05f;
    canvas.shininess = 6;
    // Colours the canvas by position in layers, each over the last: cloth, scuffs, emblem, apron.
    // The apron must come last because it replaces the colour instead of mixing with it.
    canvas.paint = [](const Vec3& p) {
        const float n = render3d::Fbm(p * 0.012f, 4);
        // The two sines together stay within -2 to 2, so weave stays within 0 to 1 and shifts the
        // mix by at most a tenth.
        const float weave = 0.5f + 0.25f * (std::sin(p.x * 3.1f) + std::sin(p.y * 3.1f));
        Vec3 c = Mix(Rgb(192, 196, 198), Rgb(156, 160, 162), Clamp(0.9f * n + 0.1f * weave));
        // Scuffs where the boxers work, in the middle of the ring.
        const float r = std::sqrt(p.x * p.x + p.y * p.y);
        const float scuff = render3d::Fbm(p * 0.05f + Vec3(3, 1, 0), 3);
        // Scuffs appear where the noise passes 0.55 and fade out linearly toward 260 from the
        // centre. Noise of 0.8 at a distance of 130 gives 0.55 * 0.5 * 0.7, a mix of about 0.19.
        c = Mix(c, Rgb(150, 144, 136), Clamp((scuff - 0.55f) * 2.2f) * Clamp(1 - r / 260) * 0.7f);
        // Maps -250 to 250 on the canvas onto the mask's 0 to 1. The emblem's outer ring, at 236
        // of 512 pixels, therefore lies about 230 from the centre, inside the ropes. The print is
        // mixed in at no more than half strength so that the cloth shows through.
        const float m = SampleMask(emblem, p.x / 250 * 0.5f + 0.5f, p.y / 250 * 0.5f + 0.5f);
        c = Mix(c, Rgb(128, 26, 30), m * 0.5f);
        // The apron cover outside the ropes.
        const float edge = std::max(std::fabs(p.x), std::fabs(p.y));
        // The larger of the two distances gives a square border rather than a round one. It starts
        // 4 outside the post line, so the cloth still runs under the ropes.
        if (edge > PostAt + 4) c = Mix(Rgb(24, 34, 78), Rgb(18, 24, 58), n);
        return c;
    };
    const int canvasM = scene.AddMaterial(canvas);
    Material skirt;
    skirt.color = Rgb(20, 26, 60);
    const int skirtM = scene.AddMaterial(skirt);
    Material floor;
    floor.color = Rgb(16, 14, 14);
    floor.color2 = Rgb(30, 26, 24);
    floor.texture = Texture::Fabric;
    floor.textureScale = 0.05f;
    const int floorM = scene.AddMaterial(floor);
    Material post;
    post.color = Rgb(190, 192, 198);
    post.color2 = Rgb(120, 122, 130);
    post.texture = Texture::Metal;
    post.specular = 1.2f;
    post.shininess = 90;
    const int postM = scene.AddMaterial(post);
    auto ropeMaterial = [&](Vec3 colour) {
        Material m;
        m.color = colour;
        m.specular = 0.5f;
        m.shininess = 30;
        m.sheen = 0.2f;
        return scene.AddMaterial(m);
    };
    // Listed from the lowest rope to the highest, in step with the heights array further down.
    const int ropes[3] = {ropeMaterial(Rgb(30, 60, 170)), ropeMaterial(Rgb(235, 235, 230)), ropeMaterial(Rgb(190, 24, 26))};
    auto padMaterial = [&](Vec3 colour) {
        Material m;
        m.color = colour;
        m.color2 = colour * 0.7f;
        m.texture = Texture::Leather;
        m.specular = 0.6f;
        m.shininess = 40;
        return scene.AddMaterial(m);
    };
    const int padRed = padMaterial(Rgb(196, 20, 24));
    const int padBlue = padMaterial(Rgb(24, 58, 190));
    const int padWhite = padMaterial(Rgb(236, 234, 226));
    Material tie;
    tie.color = Rgb(230, 228, 220);
    const int tieM = scene.AddMaterial(tie);

    scene.Plane(Vec3(0, 0, 1), -128, floorM);
    // The skirt spans z -126 to -2 and stands 2 in from the apron's edge, so the canvas slab, from
    // -8 to 0, overhangs it a little.
    scene.Box(Vec3(0, 0, -64), Vec3(ApronEdge - 2, ApronEdge - 2, 62), 2, skirtM);
    scene.Box(Vec3(0, 0, -4), Vec3(ApronEdge, ApronEdge, 4), 3, canvasM);
    const float heights[3] = {48, 88, 128};
    // The corners go round the ring, so each one and the next share a side. In another order the
    // ropes would cross the ring, and since 0 and 2 are opposite, the red and blue pads face each
    // other.
    const Vec3 corners[4] = {{-PostAt, -PostAt, 0}, {PostAt, -PostAt, 0}, {PostAt, PostAt, 0}, {-PostAt, PostAt, 0}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 a = corners[i], b = corners[(i + 1) % 4];
        for (int k = 0; k < 3; ++k) {
            scene.Capsule(a + Vec3(0, 0, heights[k]), b + Vec3(0, 0, heights[k]), 2.8f, 2.8f, ropes[k]);
        }
        // Rope ties at the middle of each side.
        const Vec3 mid = (a + b) * 0.5f;
        // Runs from 4 below the lowest rope to 4 above the highest, so it crosses all three.
        scene.Capsule(mid + Vec3(0, 0, 44), mid + Vec3(0, 0, 132), 1.6f, 1.6f, tieM, 0.5f);
        scene.Cylinder(a + Vec3(0, 0, -2), a + Vec3(0, 0, 150), 6, postM);
        const int pad = i == 0 ? padRed : (i == 2 ? padBlue : padWhite);
        const Vec3 inward = render3d::Normalize(Vec3(-a.x, -a.y, 0));
        // The box takes a world-to-local rotation, hence the outer minus. For the corner at (-270,
        // -270) inward points at 45 degrees, the result is a turn of +45, and inward becomes the
        // box's local y. That is its thin side, 6.5, so the pad's broad face looks at the ring's
        // centre.
        const Mat3 turn = Mat3::RotateZ(-(std::atan2(inward.y, inward.x) - Pi / 2));
        scene.Box(a + inward * 8 + Vec3(0, 0, 88), Vec3(11, 6.5f, 50), 5, pad, 0, turn);
    }
    scene.Finish();

    render3d::Camera cam;
    cam.orthographic = false;
    cam.position = Vec3(0, 0, 4000);
    cam.forward = Vec3(0, 0, -1);
    // Solves for 0.8 pixels per centimetre at z 0, seen from 4000 up in a picture 500 wide; the
    // result is 12.8. From so high the perspective is slight: the top rope, at z 128, is drawn
    // only about 3 percent larger than the canvas below it.
    cam.focal = 2 * 4000 * 0.8f / 500;
    // Places the world's origin at pixel 247.5, the same centre the lamp pool below uses. Change
    // them together.
    cam.centreX = 247.5f / 500;
    cam.centreY = 247.5f / 500;
    render3d::Settings st;
    st.samples = 2;
    render3d::Light key;
    key.direction = Vec3(0.12f, -0.22f, 1);
    key.color = Vec3(1.1f, 1.05f, 0.95f);
    key.softness = 10;
    render3d::Light fill;
    fill.direction = Vec3(-0.5f, 0.4f, 0.6f);
    fill.color = Vec3(0.15f, 0.16f, 0.22f);
    fill.shadows = false;
    st.lights = {key, fill};
    st.ambient = Vec3(0.2f, 0.2f, 0.24f);
    st.occlusion = 0.6f;
    Image ring = render3d::Render(scene, cam, 500, 500, st);
    // The lamp pools on the canvas; the corners fall into the dark.
    for (int y = 0; y < 500; ++y) {
        for (int x = 0; x < 500; ++x) {
            const float dx = (static_cast<float>(x) - 247.5f) / 330, dy = (static_cast<float>(y) - 247.5f) / 330;
            // Brightness falls from 1.1 at the centre to about 0.75 at the middle of an edge,
            // where the distance squared is 0.75 * 0.75. In the corners the sum passes 1 and is
            // clamped, so it stops at 0.48.
            const float k = 1.1f - 0.62f * Clamp(dx * dx + dy * dy);
            uint8_t* p = ring.Pixel(x, y);
            // The cap at 255 is needed because the centre is brightened by a tenth and would
            // otherwise overflow the byte. Alpha, the fourth channel, is left as it is.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::min(255.f, std::round(static_cast<float>(p[c]) * k)));
        }
    }
    return ring;
}

void DrawLightning(cairo_t* cr, double x, double y, double s)
{
    cairo_new_path(cr);
    // Corners in a unit square, scaled by s from the top left at x, y, so the bolt's height is s.
    const double pts[][2] = {{0.55, 0}, {0.15, 0.55}, {0.45, 0.55}, {0.3, 1}, {0.85, 0.38}, {0.55, 0.38}, {0.8, 0}};
    for (const auto& p : pts) cairo_line_to(cr, x + p[0] * s, y + p[1] * s);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x, y + s);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.95, 0.5);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.95, 0.6, 0.05);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgba(cr, 0.25, 0.12, 0, 1);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void DrawHeart(cairo_t* cr, double x, double y, double s)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x + 0.5 * s, y + 0.95 * s);
    // Goes from the tip up the left side to the notch; the next curve returns down the right.
    // Their control points mirror each other about 0.5, as with -0.15 and 1.15. They lie outside
    // the unit square, but the curve itself stays inside it.
    cairo_curve_to(cr, x - 0.15 * s, y + 0.45 * s, x + 0.05 * s, y - 0.05 * s, x + 0.5 * s, y + 0.25 * s);
    cairo_curve_to(cr, x + 0.95 * s, y - 0.05 * s, x + 1.15 * s, y + 0.45 * s, x + 0.5 * s, y + 0.95 * s);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(x + 0.35 * s, y + 0.3 * s, 0, x + 0.5 * s, y + 0.5 * s, 0.6 * s);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.55, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.7, 0.02, 0.05);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgba(cr, 0.2, 0, 0, 1);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void DrawLabel(Image& image, const std::string& text, double x, double y, double w, double h, double size,
               bool gold = true)
{
    type::Style s;
    s.size = size;
    s.condensed = true;
    s.letterSpacing = 0.6;
    // Without gold the style keeps its default letter colours; the speed buttons use that.
    if (gold) {
        s.top[0] = 1; s.top[1] = 0.9; s.top[2] = 0.6;
        s.bottom[0] = 0.85; s.bottom[1] = 0.62; s.bottom[2] = 0.25;
    }
    s.shadowOffset = 1;
    s.shadow[3] = 0.8;
    type::DrawCentered(image, text, x, y, w, h, s);
}

// A bar of value v reaches from y 370 up to 370 - v, on a track 200 high. In the fights of a
// world the bars mostly stand between 10 and 75 (a tenth of the time lower, a tenth higher),
// seldom above 100: that stretch of the track is lit and finely marked, the rest only sparsely.
constexpr int BarBase = 370;
constexpr int UsualLow = 10, UsualHigh = 75;

void BarScale(Image& screen, int barX)
{
    const float x = static_cast<float>(barX);
    auto level = [](int v) { return static_cast<float>(BarBase - v); };
    // The usual stretch glows faintly behind the bar, fading out at both ends.
    for (int v = UsualLow - 4; v <= UsualHigh + 8; ++v) {
        const float fadeIn = static_cast<float>(v - UsualLow + 4) / 8.f, fadeOut = static_cast<float>(UsualHigh + 8 - v) / 16.f;
        const float in = std::clamp(std::min(fadeIn, fadeOut), 0.f, 1.f);
        const paint::Rgba glow = paint::Color(160, 128, 72, static_cast<int>(std::lround(70 * in)));
        paint::RoundRect(screen, x - 1, level(v), 16, 1, 0, glow, glow);
    }
    // Guide lines across the track, so a bar's top is read against the marks beside it.
    for (int v : {25, 50, 100}) {
        paint::RoundRect(screen, x - 2, level(v), 18, 1, 0, paint::Color(210, 180, 110, v == 100 ? 40 : 60),
                         paint::Color(210, 180, 110, v == 100 ? 40 : 60));
    }
    // The ruler: every 5 up to 50, every 10 up to 100, then only 150 and 200.
    for (int v = 0; v <= 200; v += 5) {
        if ((v > 50 && v % 10 != 0) || (v > 100 && v % 50 != 0)) continue;
        const bool major = v % 50 == 0, middle = v == 25 || v == 75;
        const float length = major ? 6.f : (middle ? 5.f : 3.f);
        const int alpha = v > 100 ? 120 : (major || middle ? 235 : 190);
        const paint::Rgba colour = paint::Color(225, 190, 112, alpha);
        paint::RoundRect(screen, x + 18, level(v), length, 1, 0, colour, colour);
    }
}

void SpeedButton(Image& image, int x, int y, const std::string& label)
{
    paint::Panel(image, x, y, 78, 40, 7, paint::Color(120, 22, 24));
    paint::Trim(image, static_cast<float>(x) + 2, static_cast<float>(y) + 2, 74, 36, 6, paint::Color(220, 180, 90), 1.3f);
    DrawLabel(image, label, x, y, 78, 40, 14, false);
}

}  // namespace

bool MakeFightScreen(const std::string& gfx)
{
    Image screen(1024, 1024);
    paint::Clear(screen, paint::Color(10, 9, 9));
    type::Copy(screen, RenderRing(), 0, 0);

    // Right column: statistics, clock, bars, speed buttons and help, on dark leather.
    paint::Panel(screen, 500, 0, 300, 600, 0, paint::Color(46, 36, 30));
    const paint::Rgba red = paint::Color(92, 16, 18), blue = paint::Color(18, 34, 96);
    paint::Panel(screen, 503, 4, 145, 122, 8, red);
    paint::Panel(screen, 652, 4, 145, 122, 8, blue);
    const Image gloveRed = RenderGloveIcon(true, 22);
    const Image gloveBlue = RenderGloveIcon(false, 22);
    const char* rows[3] = {"MISSED", "LANDED", "DOWNS"};
    for (int side = 0; side < 2; ++side) {
        const int x0 = 500 + 150 * side;
        for (int r = 0; r < 3; ++r) {
            const int y = 17 + 30 * r;
            type::Blend(screen, side == 0 ? gloveRed : gloveBlue, x0 + 4, y - 6);
            paint::Inset(screen, x0 + 26, y - 4, 26, 19, 3);
            DrawLabel(screen, rows[r], x0 + 55, y - 4, 90, 19, 12);
        }
        paint::Inset(screen, x0 + 6, 105, 138, 19, 4);
    }
    // Clock frame: the red bar runs 550..764 and the time is written over it.
    paint::Panel(screen, 503, 128, 294, 34, 6, paint::Color(40, 40, 44));
    paint::Inset(screen, 548, 137, 218, 23, 3);
    // Condition bars: slots for the white bars, icons beneath.
    paint::Panel(screen, 503, 165, 145, 252, 8, red);
    paint::Panel(screen, 652, 165, 145, 252, 8, blue);
    const int barX[6] = {519, 569, 619, 669, 719, 769};
    for (int i = 0; i < 6; ++i) {
        paint::Inset(screen, barX[i] - 3, 168, 20, 205, 3);
        BarScale(screen, barX[i]);
        const double ix = barX[i] - 8, iy = 380;
        type::WithCairo(screen, [&](cairo_t* cr) {
            if (i % 3 == 0) DrawLightning(cr, ix, iy, 28);
            if (i % 3 == 1) DrawHeart(cr, ix, iy + 2, 28);
        });
        if (i % 3 == 2) type::Blend(screen, RenderBootIcon(30), static_cast<int>(ix) - 1, static_cast<int>(iy) - 1);
    }
    // Speed buttons are drawn from the cells below over this recess.
    paint::Inset(screen, 508, 424, 286, 48, 6);
    // Help text runs here: keep it plain.
    paint::Inset(screen, 503, 476, 294, 121, 6);

    // Bottom band: the crowd-photo frame and the commentary box.
    paint::Panel(screen, 0, 500, 500, 100, 0, paint::Color(40, 32, 28));
    type::Copy(screen, RenderCrowd(7, 125, 100, 0.35f), 0, 502);
    paint::Trim(screen, 1, 503, 123, 97, 3, paint::Color(220, 180, 90), 2);
    paint::Inset(screen, 130, 506, 366, 90, 6);

    // Below the screen: the speed buttons and the three crowd photos. Photo 0 is never shown,
    // and its place is shared with the right end of the FAST button.
    SpeedButton(screen, 8, 645, "NORMAL");
    SpeedButton(screen, 108, 645, "QUICK");
    SpeedButton(screen, 208, 645, "FAST");
    for (int f = 1; f < 4; ++f) {
        type::Copy(screen, RenderCrowd(f + 1, 125, 100, 1.0f), 250 + 125 * f, 625);
    }
    return WriteJpeg(screen, gfx + "/FIGHT.jpg", 92);
}
