// Each of the crowd has a face, hair, clothes and a way of cheering of his own; the rows are
// lit from the ring and fade into the haze with distance.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <cairo.h>

#include "common/stands.h"

namespace {

// Paints a hall of spectators with cairo, from the back row to the front, and returns it as an
// opaque image. One seeded Dice feeds row brightness, fan designs, placing and flashes in turn, so
// the order of the draws is part of the picture: one draw more or less changes what is painted
// after it. Each row gets a Light from its depth and a transparent layer of its own, where DrawFan
// paints arms, body, neck and head over one another through Lit and ShadeFill. The layer is
// blurred and laid over the farther rows; flashes and the caller's own drawing come last.
constexpr double Pi = 3.14159265358979;

struct Colour {
    double r = 0, g = 0, b = 0;
};
// Linear step from a at t = 0 to b at t = 1; t is not clamped.
Colour Mix(Colour a, Colour b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
// Can push a component above 1; cairo clamps colours when they are set, so highlights simply
// saturate.
Colour Scale(Colour a, double k) { return {a.r * k, a.g * k, a.b * k}; }
Colour Bytes(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// A xorshift generator with a multiplied output, kept here so that a seed gives the same sequence
// with any standard library.
class Dice {
public:
    // The added constant keeps seed 0 from starting at state 0, which xorshift could never leave.
    explicit Dice(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    double Unit()
    {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        // The shift leaves the top 53 bits, and the divisor is 2^53, so the result fits a double
        // exactly and lies in 0 up to but not including 1.
        return static_cast<double>((state * 0x2545F4914F6CDD1Dull) >> 11) / 9007199254740992.0;
    }
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    // Gives 0..n-1. The min holds that bound even if the product were to round up to n.
    int Below(int n) { return std::min(n - 1, static_cast<int>(Unit() * n)); }
    // Takes one draw whatever p is; p = 0 never succeeds and p = 1 always does.
    bool Chance(double p) { return Unit() < p; }

private:
    uint64_t state;
};

enum class Hair { Bald, Short, Long, Curly, Cap, Beanie, Ponytail };
enum class Top { Tee, Vee, Shirt, Jacket, Hoodie, Jersey };
enum class Cheer { Watch, BothUp, OneUp, Clap, Phone, Point };

struct Fan {
    // cloth2 colours jersey stripes, the shirt inside a jacket, and caps and beanies.
    Colour skin, hair, cloth, cloth2;
    Hair hair_ = Hair::Short;
    Top top = Top::Tee;
    Cheer cheer = Cheer::Watch;
    double turn = 0;       // head turned, -1..1
    // Raises head and shoulders together, and decides who is drawn in front within a row.
    double lift = 0;       // standing up, in head sizes
    double width = 1;      // build
    bool mouthOpen = false, beard = false, woman = false;
    // Both run 0..1. For a single raised arm, armA also picks the side: above 0.5 is the right of
    // the picture.
    double armA = 0, armB = 0;  // how high and how wide the arms go
};

// Rolls one fan. The draws run in a fixed order, but the beard is rolled only for men, so the
// number of draws per fan varies. The constants given to Below must match the table lengths: 8
// skins, 8 hair colours, 12 cloths.
Fan DesignFan(Dice& d)
{
    static const int skins[][3] = {{240, 200, 172}, {226, 176, 140}, {206, 150, 112}, {178, 120, 84},
                                   {144, 94, 64},   {110, 70, 48},   {84, 54, 38},    {232, 190, 150}};
    static const int hairs[][3] = {{22, 16, 14}, {48, 32, 22}, {90, 60, 36}, {156, 116, 70}, {210, 170, 104},
                                   {120, 56, 30}, {140, 136, 130}, {30, 24, 22}};
    // Fans wear their colours: strong shirts, a few dark jackets among them.
    static const int cloths[][3] = {{196, 28, 32}, {30, 64, 176}, {230, 226, 214}, {34, 34, 38},  {52, 128, 60},
                                    {220, 160, 30}, {128, 44, 140}, {30, 120, 160}, {150, 24, 30}, {226, 96, 30},
                                    {60, 60, 66},  {240, 206, 50}};
    Fan f;
    const int s = d.Below(8);
    f.skin = Bytes(skins[s][0], skins[s][1], skins[s][2]);
    // Skins 4 to 6 take only the dark hair colours 0 and 7; the others choose among all eight.
    // Either branch costs one draw.
    const int h = s >= 4 && s != 7 ? (d.Chance(0.8) ? 0 : 7) : d.Below(8);
    f.hair = Bytes(hairs[h][0], hairs[h][1], hairs[h][2]);
    const int c = d.Below(12);
    f.cloth = Bytes(cloths[c][0], cloths[c][1], cloths[c][2]);
    const int c2 = d.Below(12);
    f.cloth2 = Bytes(cloths[c2][0], cloths[c2][1], cloths[c2][2]);
    f.woman = d.Chance(0.3);
    // One roll is cut into bands by running totals. For men 0.18, 0.6, 0.72 and 0.9 mean 18% bald,
    // 42% short, 12% curly, 18% caps and 10% beanies; a roll of 0.65 gives curly hair.
    const double hr = d.Unit();
    if (f.woman)
        f.hair_ = hr < 0.55 ? Hair::Long : (hr < 0.75 ? Hair::Ponytail : (hr < 0.9 ? Hair::Curly : Hair::Short));
    else
        f.hair_ = hr < 0.18 ? Hair::Bald : (hr < 0.6 ? Hair::Short : (hr < 0.72 ? Hair::Curly : (hr < 0.9 ? Hair::Cap : Hair::Beanie)));
    const double tp = d.Unit();
    f.top = tp < 0.35 ? Top::Tee : (tp < 0.5 ? Top::Vee : (tp < 0.62 ? Top::Shirt : (tp < 0.8 ? Top::Jacket : (tp < 0.9 ? Top::Hoodie : Top::Jersey))));
    const double ch = d.Unit();
    // The bands give 30% watching, 22% both arms up, 18% one arm, 12% clapping, 10% phones and 8%
    // pointing.
    f.cheer = ch < 0.3 ? Cheer::Watch : (ch < 0.52 ? Cheer::BothUp : (ch < 0.7 ? Cheer::OneUp : (ch < 0.82 ? Cheer::Clap : (ch < 0.92 ? Cheer::Phone : Cheer::Point))));
    f.turn = d.Range(-0.6, 0.6);
    // Just over half stand, 0.6 to 1.3 head sizes up; the rest differ by at most 0.25, so seated
    // heads do not form a ruled line.
    f.lift = d.Chance(0.55) ? d.Range(0.6, 1.3) : d.Range(0, 0.25);
    f.width = d.Range(0.88, 1.18) * (f.woman ? 0.9 : 1);
    // Depends on the cheer, so it must be rolled after it: three in four of those cheering shout,
    // but only 15% of those who watch.
    f.mouthOpen = f.cheer != Cheer::Watch ? d.Chance(0.75) : d.Chance(0.15);
    f.beard = !f.woman && d.Chance(0.22);
    f.armA = d.Unit();
    f.armB = d.Unit();
    return f;
}

// How one row is lit: the ring's warm light from below the picture, the cool lamps above, the
// haze of the hall between.
struct Light {
    double bright = 1;     // ring light reaching the row
    double haze = 0;       // 0 clear .. 1 lost in the haze
    Colour hazeColour;
    double ringX = 400;    // the ring's middle, across the picture
    double detail = 1;     // faces drawn at all
};

// Tints and scales the base first and fades to the haze afterwards, so the haze is not dimmed with
// the row. At haze 0.75 only a quarter of the fan's own colour is left, however bright the shade.
Colour Lit(Colour base, double shade, const Light& l)
{
    const Colour warm{1.0, 0.93, 0.84};
    Colour c{base.r * warm.r * shade * l.bright, base.g * warm.g * shade * l.bright, base.b * warm.b * shade * l.bright};
    return Mix(c, l.hazeColour, l.haze);
}

void SetColour(cairo_t* cr, Colour c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Adds an ellipse to the current path without painting it. The path survives the restore while the
// scale does not, so a later stroke keeps an even width. Both radii must be non-zero, since cairo
// rejects a scale it cannot invert and the context then stays in error.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
}

// A rounded limb from a to b.
void Limb(cairo_t* cr, double ax, double ay, double bx, double by, double width, Colour c)
{
    // The round cap, the width and the colour stay set on the context afterwards, so each later
    // stroke sets its own width and colour.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    SetColour(cr, c);
    cairo_stroke(cr);
}

// Fills the current path with a colour lit from the side toward the ring and from above.
void ShadeFill(cairo_t* cr, double cx, double cy, double rx, double ry, Colour base, double side, const Light& l)
{
    // The small bright circle sits 35% of the radii toward the ring and upward, inside a larger
    // centred one. A gradient pads beyond its last stop, so parts of the path outside the outer
    // circle take the dark tone. The path itself may differ from the ellipse described by the
    // arguments.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx + side * rx * 0.35, cy - ry * 0.35, rx * 0.1, cx, cy, std::max(rx, ry) * 1.25);
    const Colour hi = Lit(base, 1.25, l), mid = Lit(base, 0.9, l), lo = Lit(base, 0.45, l);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this drops only the local one.
    cairo_pattern_destroy(p);
}

// Paints from back to front: hair behind, ears, face with its features, then hair or hat on top.
// Here x, y is the centre of the head, r its half height, and side is 1 or -1 toward the ring.
void DrawHead(cairo_t* cr, const Fan& f, double x, double y, double r, double side, const Light& l)
{
    const double rx = r * 0.82, ry = r;
    const double t = f.turn;
    // Hair behind the head first: long hair falls to the shoulders.
    if (f.hair_ == Hair::Long) {
        cairo_move_to(cr, x - rx * 1.15, y - ry * 0.2);
        cairo_curve_to(cr, x - rx * 1.3, y + ry * 1.2, x - rx * 0.9, y + ry * 1.7, x - rx * 0.2, y + ry * 1.6);
        cairo_line_to(cr, x + rx * 0.2, y + ry * 1.6);
        cairo_curve_to(cr, x + rx * 0.9, y + ry * 1.7, x + rx * 1.3, y + ry * 1.2, x + rx * 1.15, y - ry * 0.2);
        cairo_close_path(cr);
        ShadeFill(cr, x, y + ry * 0.5, rx * 1.3, ry * 1.4, f.hair, side, l);
    }
    if (f.hair_ == Hair::Curly) {
        Ellipse(cr, x, y - ry * 0.25, rx * 1.3, ry * 1.1);
        ShadeFill(cr, x, y - ry * 0.25, rx * 1.3, ry * 1.1, f.hair, side, l);
    }
    if (f.hair_ == Hair::Ponytail) {
        // Moves against the turn: with the face toward the right, the tail shows on the left.
        Ellipse(cr, x - t * rx * 0.9, y - ry * 0.1, rx * 0.45, ry * 0.55);
        ShadeFill(cr, x - t * rx, y, rx * 0.5, ry * 0.6, f.hair, side, l);
    }
    // Ears, then the head itself.
    Ellipse(cr, x - rx * (0.95 + 0.1 * t), y + ry * 0.05, rx * 0.2, ry * 0.26);
    // Joins the path of the first ear. Cairo links the two arcs with a line, but closing the shape
    // runs back along it, so the fill gains no area between the ears.
    Ellipse(cr, x + rx * (0.95 - 0.1 * t), y + ry * 0.05, rx * 0.2, ry * 0.26);
    SetColour(cr, Lit(f.skin, 0.7, l));
    cairo_fill(cr);
    Ellipse(cr, x, y, rx, ry);
    ShadeFill(cr, x, y, rx, ry, f.skin, side, l);
    // The shadow side of the face, away from the ring.
    cairo_save(cr);
    Ellipse(cr, x, y, rx, ry);
    // Holds the shadow, beard and features inside the outline of the face. It must be lifted
    // before the hair, which reaches beyond that outline.
    cairo_clip(cr);
    Ellipse(cr, x - side * rx * 0.95, y + ry * 0.1, rx * 0.7, ry * 1.2);
    SetColour(cr, Lit(Scale(f.skin, 0.5), 1, l), 0.55);
    cairo_fill(cr);
    if (f.beard) {
        Ellipse(cr, x + t * rx * 0.2, y + ry * 0.65, rx * 0.85, ry * 0.5);
        SetColour(cr, Lit(f.hair, 0.9, l), 0.75);
        cairo_fill(cr);
    }
    // Features, only where the face is big enough to show them.
    if (l.detail > 0 && r > 3.5) {
        // The features slide with the turn by more than the ears do, which makes the head look
        // round.
        const double fx = x + t * rx * 0.38;
        // Fades the features in with size instead of switching them on: r = 5.5 with detail 0.7
        // gives 0.5 * 0.7 = 0.35, and from r = 7.5 only detail limits them.
        const double a = std::min(1.0, (r - 3.5) / 4) * l.detail;
        // Brows and the shadow of the eye sockets.
        for (int e = -1; e <= 1; e += 2) {
            // Foreshortens the side turned away. At t = 0.6 the eyes lie 0.308 rx to the right and
            // 0.452 rx to the left of the face's middle line.
            const double ex = fx + e * rx * (0.38 - 0.12 * e * t);
            Ellipse(cr, ex, y - ry * 0.06, rx * 0.2, ry * 0.11);
            SetColour(cr, Lit(Scale(f.skin, 0.35), 1, l), 0.8 * a);
            cairo_fill(cr);
            Ellipse(cr, ex, y - ry * 0.05, rx * 0.09, ry * 0.06);
            SetColour(cr, Lit(Bytes(20, 14, 12), 1, l), a);
            cairo_fill(cr);
            cairo_move_to(cr, ex - rx * 0.2, y - ry * 0.22);
            cairo_line_to(cr, ex + rx * 0.18, y - ry * 0.25 - (f.mouthOpen ? ry * 0.05 : 0));
            // The floor takes over below r = 6, where a tenth of r would be too thin to show.
            cairo_set_line_width(cr, std::max(0.6, r * 0.1));
            SetColour(cr, Lit(Scale(f.hair, 0.8), 1, l), 0.85 * a);
            cairo_stroke(cr);
        }
        // Nose: a lit ridge and its shadow.
        cairo_move_to(cr, fx + t * rx * 0.1, y + ry * 0.0);
        cairo_line_to(cr, fx + t * rx * 0.18 - side * rx * 0.05, y + ry * 0.3);
        cairo_set_line_width(cr, std::max(0.6, r * 0.13));
        SetColour(cr, Lit(Scale(f.skin, 0.55), 1, l), 0.6 * a);
        cairo_stroke(cr);
        Ellipse(cr, fx + side * rx * 0.06, y + ry * 0.22, rx * 0.08, ry * 0.07);
        SetColour(cr, Lit(Scale(f.skin, 1.35), 1, l), 0.6 * a);
        cairo_fill(cr);
        // Mouth: wide open and shouting, or shut.
        if (f.mouthOpen) {
            Ellipse(cr, fx, y + ry * 0.55, rx * 0.24, ry * 0.17);
            SetColour(cr, Lit(Bytes(50, 14, 16), 1, l), a);
            cairo_fill(cr);
        } else {
            cairo_move_to(cr, fx - rx * 0.22, y + ry * 0.52);
            cairo_line_to(cr, fx + rx * 0.22, y + ry * 0.5);
            cairo_set_line_width(cr, std::max(0.5, r * 0.08));
            SetColour(cr, Lit(Scale(f.skin, 0.4), 1, l), 0.8 * a);
            cairo_stroke(cr);
        }
        if (f.woman) {
            // Drawn thinly over either mouth, so the lips colour an open mouth without hiding it.
            Ellipse(cr, fx, y + ry * 0.55, rx * 0.22, ry * 0.08);
            SetColour(cr, Lit(Bytes(170, 40, 50), 1, l), 0.6 * a);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    // Hair on top, caps and hats.
    switch (f.hair_) {
    case Hair::Short:
    case Hair::Long:
    case Hair::Ponytail:
    case Hair::Curly:
        cairo_save(cr);
        // Clipping to an ellipse slightly larger than the head gives the hair a little thickness
        // and lets the path below run well outside the skull.
        Ellipse(cr, x, y, rx * 1.06, ry * 1.04);
        cairo_clip(cr);
        // Short hair starts higher at the temples; the other styles come down almost to eye level
        // and meet the hair painted behind the head.
        cairo_move_to(cr, x - rx * 1.2, y - ry * (f.hair_ == Hair::Short ? 0.25 : 0.05));
        cairo_curve_to(cr, x - rx * 0.6, y - ry * 0.62, x + rx * 0.4, y - ry * 0.5 - t * ry * 0.1, x + rx * 1.2,
                       y - ry * (f.hair_ == Hair::Short ? 0.3 : 0.05));
        cairo_line_to(cr, x + rx * 1.2, y - ry * 1.2);
        cairo_line_to(cr, x - rx * 1.2, y - ry * 1.2);
        cairo_close_path(cr);
        ShadeFill(cr, x, y - ry * 0.6, rx, ry * 0.6, f.hair, side, l);
        cairo_restore(cr);
        break;
    case Hair::Cap:
    case Hair::Beanie: {
        // A dome over the crown; a cap has its peak turned toward the ring.
        const bool cap = f.hair_ == Hair::Cap;
        // These are heights in ry, but crown places control points, and the curve peaks at a
        // quarter of rim plus three quarters of crown: 1.0 for a cap, level with the skull, and
        // about 1.09 for a beanie.
        const double rim = cap ? 0.25 : 0.3, crown = cap ? 1.25 : 1.35;
        cairo_move_to(cr, x - rx * 1.03, y - ry * rim);
        cairo_curve_to(cr, x - rx, y - ry * crown, x + rx, y - ry * crown, x + rx * 1.03, y - ry * rim);
        cairo_close_path(cr);
        ShadeFill(cr, x, y - ry * 0.65, rx, ry * 0.7, f.cloth2, side, l);
        if (cap) {
            // The peak shifts with the head's turn, as the face does.
            Ellipse(cr, x + t * rx * 0.5, y - ry * 0.22, rx * 0.75, ry * 0.14);
            SetColour(cr, Lit(Scale(f.cloth2, 0.6), 1, l));
            cairo_fill(cr);
        }
        break;
    }
    case Hair::Bald:
        Ellipse(cr, x + side * rx * 0.3, y - ry * 0.6, rx * 0.28, ry * 0.16);
        SetColour(cr, Lit(Scale(f.skin, 1.5), 1, l), 0.45);
        cairo_fill(cr);
        break;
    }
}

// Here y is the shoulder line of a fan with no lift and r half the height of the head. The arms go
// first so that the body covers their shoulder ends; the head goes last, over the top of the neck.
void DrawFan(cairo_t* cr, const Fan& f, double x, double y, double r, const Light& l)
{
    // Lit on the side that faces the ring.
    const double side = x < l.ringX ? 1 : -1;
    // The head's centre stays 1.45 r above the shoulders whatever the lift, which leaves 0.45 r of
    // neck below the chin.
    const double headY = y - r * (1.45 + f.lift);
    const double shoulderY = y - r * f.lift;
    // Half the shoulder width, not the whole: the outline below runs to about w on either side of
    // x.
    const double w = r * 2.0 * f.width;
    // Arms up behind and beside the head.
    const double sleeveW = r * 0.82 * f.width, fore = r * 0.62;
    // Draws one raised arm and returns where the forearm ends. dir is -1 or 1 for the side; height
    // 0..1 puts that end 1.2 to 2.8 r above the head's centre, and spread moves it outward.
    auto arm = [&](double dir, double height, double spread) {
        const double sx = x + dir * w * 0.78, sy = shoulderY + r * 0.35;
        const double hx = x + dir * (w * 0.5 + r * (0.4 + 1.3 * spread)), hy = headY - r * (1.2 + 1.6 * height);
        // The elbow is the midpoint pushed outward and a little down, so the arm bends and does
        // not run straight.
        const double ex = (sx + hx) / 2 + dir * r * 0.5, ey = (sy + hy) / 2 + r * 0.2;
        Limb(cr, sx, sy, ex, ey, sleeveW, Lit(f.cloth, 0.85, l));
        Limb(cr, ex, ey, hx, hy, fore, Lit(f.skin, 0.95, l));
        // A fist: knuckles across the top, the thumb folded over the front.
        Ellipse(cr, hx, hy - r * 0.15, r * 0.4, r * 0.36);
        ShadeFill(cr, hx, hy - r * 0.15, r * 0.4, r * 0.36, f.skin, side, l);
        if (r > 5) {
            cairo_move_to(cr, hx - r * 0.28, hy - r * 0.05);
            cairo_line_to(cr, hx + r * 0.2, hy - r * 0.12);
            cairo_set_line_width(cr, r * 0.08);
            SetColour(cr, Lit(Scale(f.skin, 0.55), 1, l), 0.7);
            cairo_stroke(cr);
        }
        return std::pair<double, double>(hx, hy);
    };
    switch (f.cheer) {
    case Cheer::BothUp:
        // Swapping the same two values makes the arms uneven without further draws.
        arm(-1, f.armA, f.armB);
        arm(1, f.armB, f.armA);
        break;
    case Cheer::OneUp:
    case Cheer::Point:
        // Pointing keeps the arm lower, with height 0.2 to 0.5, against 0.6 to 1 for one arm up.
        arm(f.armA > 0.5 ? 1 : -1, f.cheer == Cheer::Point ? 0.2 + 0.3 * f.armB : 0.6 + 0.4 * f.armB, 0.3 * f.armA);
        break;
    case Cheer::Phone: {
        const auto hand = arm(f.armA > 0.5 ? 1 : -1, 0.1, 0.0);
        // The phone's screen glows in the dark.
        cairo_rectangle(cr, hand.first - r * 0.32, hand.second - r * 0.85, r * 0.64, r * 0.95);
        SetColour(cr, Bytes(20, 20, 26));
        cairo_fill(cr);
        cairo_rectangle(cr, hand.first - r * 0.25, hand.second - r * 0.78, r * 0.5, r * 0.8);
        // Skips Lit, so the screen keeps its glow in a dim row, and takes only half the row's
        // haze: 0.375 where the haze is 0.75.
        SetColour(cr, Mix(Colour{0.75, 0.85, 1.0}, l.hazeColour, l.haze * 0.5));
        cairo_fill(cr);
        break;
    }
    default:
        break;
    }
    // Body and shoulders.
    cairo_move_to(cr, x - w * 0.28, shoulderY - r * 0.3);
    cairo_curve_to(cr, x - w * 0.75, shoulderY - r * 0.25, x - w, shoulderY - r * 0.05, x - w * 1.02, shoulderY + r * 0.6);
    cairo_line_to(cr, x - w * 1.08, shoulderY + r * 5);
    cairo_line_to(cr, x + w * 1.08, shoulderY + r * 5);
    cairo_line_to(cr, x + w * 1.02, shoulderY + r * 0.6);
    cairo_curve_to(cr, x + w, shoulderY - r * 0.05, x + w * 0.75, shoulderY - r * 0.25, x + w * 0.28, shoulderY - r * 0.3);
    cairo_close_path(cr);
    // The cloth table is mostly strong colours, so a jacket darkens its own; cloth2 shows in the
    // open front.
    const Colour cloth = f.top == Top::Jacket ? Scale(f.cloth, 0.45) : f.cloth;
    ShadeFill(cr, x + side * w * 0.3, shoulderY + r * 0.5, w * 1.2, r * 2.2, cloth, side, l);
    cairo_save(cr);
    cairo_rectangle(cr, x - w * 1.2, shoulderY - r, w * 2.4, r * 6);
    cairo_clip(cr);
    switch (f.top) {
    case Top::Jersey:
        for (int k = -2; k <= 2; ++k) {
            cairo_rectangle(cr, x + k * w * 0.42 - w * 0.1, shoulderY - r * 0.3, w * 0.2, r * 5);
            SetColour(cr, Lit(f.cloth2, 0.9, l), 0.9);
            cairo_fill(cr);
        }
        break;
    case Top::Shirt:
        for (int k = -1; k <= 1; k += 2) {
            cairo_move_to(cr, x + k * w * 0.05, shoulderY + r * 0.5);
            cairo_line_to(cr, x + k * w * 0.34, shoulderY - r * 0.3);
            cairo_line_to(cr, x + k * w * 0.36, shoulderY + r * 0.2);
            cairo_close_path(cr);
            SetColour(cr, Lit(Scale(f.cloth, 1.15), 1, l));
            cairo_fill(cr);
        }
        break;
    case Top::Jacket:
        cairo_move_to(cr, x - w * 0.3, shoulderY - r * 0.3);
        cairo_line_to(cr, x, shoulderY + r * 2.0);
        cairo_line_to(cr, x + w * 0.3, shoulderY - r * 0.3);
        cairo_close_path(cr);
        SetColour(cr, Lit(f.cloth2, 0.9, l));
        cairo_fill(cr);
        break;
    case Top::Hoodie:
        Ellipse(cr, x, shoulderY - r * 0.1, w * 0.55, r * 0.5);
        SetColour(cr, Lit(Scale(f.cloth, 0.7), 1, l));
        cairo_fill(cr);
        break;
    default:
        break;
    }
    // Fold shadows and the lit edge of the shoulder toward the ring.
    cairo_move_to(cr, x - side * w * 0.95, shoulderY + r * 0.6);
    cairo_line_to(cr, x - side * w * 0.95, shoulderY + r * 5);
    cairo_set_line_width(cr, w * 0.35);
    // Plain translucent black, not a lit colour, so it darkens whatever cloth or pattern lies
    // under it.
    SetColour(cr, Bytes(0, 0, 0), 0.25);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Neck and the skin of the neckline.
    cairo_move_to(cr, x - r * 0.42, headY + r * 0.5);
    cairo_line_to(cr, x - r * 0.48, shoulderY - r * 0.05);
    // The V reaches 0.9 r below the shoulder line; the round neckline bottoms out at about 0.25 r.
    if (f.top == Top::Vee) {
        cairo_line_to(cr, x, shoulderY + r * 0.9);
    } else {
        cairo_curve_to(cr, x - r * 0.4, shoulderY + r * 0.35, x + r * 0.4, shoulderY + r * 0.35, x + r * 0.48, shoulderY - r * 0.05);
    }
    cairo_line_to(cr, x + r * 0.48, shoulderY - r * 0.05);
    cairo_line_to(cr, x + r * 0.42, headY + r * 0.5);
    cairo_close_path(cr);
    SetColour(cr, Lit(f.skin, 0.62, l));
    cairo_fill(cr);
    // Clapping hands in front of the chest.
    if (f.cheer == Cheer::Clap) {
        Ellipse(cr, x + side * r * 0.3, shoulderY + r * 1.3, r * 0.55, r * 0.45);
        ShadeFill(cr, x, shoulderY + r * 1.3, r * 0.55, r * 0.45, f.skin, side, l);
    }
    DrawHead(cr, f, x + f.turn * r * 0.1, headY, r, side, l);
}

// Blurs the premultiplied ARGB surface by three box passes each way.
void Blur(cairo_surface_t* surface, double radius)
{
    const int r = static_cast<int>(std::lround(radius));
    // A radius below 0.5 rounds to 0 and leaves the surface untouched.
    if (r < 1) return;
    // Cairo must finish pending drawing before the bytes are read directly; mark_dirty at the end
    // tells it that they have changed.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Working in floats leaves a single rounding at the end instead of one per pass.
    std::vector<float> a(static_cast<size_t>(w) * static_cast<size_t>(h) * 4), b(a.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                a[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c)] =
                    data[y * stride + x * 4 + c];
    // One pass along rows or columns. A running sum makes the cost per pixel independent of the
    // radius. src and dst must be different buffers, because pixels already passed are read again
    // when they leave the window.
    auto pass = [&](std::vector<float>& src, std::vector<float>& dst, bool horizontal) {
        const int n = horizontal ? w : h, lines = horizontal ? h : w;
        const float norm = 1.f / static_cast<float>(2 * r + 1);
        for (int line = 0; line < lines; ++line) {
            auto at = [&](int i) {
                // Indices beyond an end repeat the edge pixel, so borders do not fade: with r = 3
                // the first window counts pixel 0 four times.
                const int clamped = std::clamp(i, 0, n - 1);
                const int x = horizontal ? clamped : line, y = horizontal ? line : clamped;
                return (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            };
            float sum[4] = {0, 0, 0, 0};
            for (int i = -r; i <= r; ++i)
                for (int c = 0; c < 4; ++c) sum[c] += src[at(i) + static_cast<size_t>(c)];
            for (int i = 0; i < n; ++i) {
                for (int c = 0; c < 4; ++c) dst[at(i) + static_cast<size_t>(c)] = sum[c] * norm;
                // Slides the window from i-r..i+r to i+1-r..i+1+r by adding the pixel that enters
                // and taking off the one that leaves.
                for (int c = 0; c < 4; ++c) sum[c] += src[at(i + r + 1) + static_cast<size_t>(c)] - src[at(i - r) + static_cast<size_t>(c)];
            }
        }
    };
    for (int k = 0; k < 3; ++k) {
        pass(a, b, true);
        // The vertical pass writes back into a, so the result is there after any number of rounds.
        pass(b, a, false);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                data[y * stride + x * 4 + c] = static_cast<unsigned char>(std::clamp(
                    std::lround(a[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c)]),
                    0L, 255L));
    cairo_surface_mark_dirty(surface);
}

}  // namespace

// The values are given by position and must follow the order of the fields in StandsView.
StandsView Behind(double frontY, double backY, double frontSize, double backSize, int rows, double light, uint32_t seed)
{
    // Three pixels of blur in front, two at the back: close enough to keep the faces.
    return StandsView{800, 600, frontY, backY, frontSize, backSize, rows, light, 3, 2, 0.5, seed, true, {}};
}

Image PaintStands(const StandsView& v)
{
    cairo_surface_t* hall = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, v.width, v.height);
    cairo_t* cr = cairo_create(hall);
    const Colour haze = Scale(Bytes(70, 52, 44), 0.35 + 0.4 * v.light);
    // The hall: black above, the haze of the lamps over the far stands.
    cairo_pattern_t* back = cairo_pattern_create_linear(0, 0, 0, v.height);
    cairo_pattern_add_color_stop_rgb(back, 0, 0.015, 0.013, 0.018);
    // The clamp keeps this stop between the two end stops even when backY lies outside the
    // picture.
    cairo_pattern_add_color_stop_rgb(back, std::clamp(v.backY / v.height, 0.05, 0.95), haze.r * 0.8, haze.g * 0.8, haze.b * 0.8);
    cairo_pattern_add_color_stop_rgb(back, 1, 0.03, 0.02, 0.02);
    cairo_set_source(cr, back);
    cairo_paint(cr);
    cairo_pattern_destroy(back);
    // Widening the seed before the multiplication keeps it from wrapping at 32 bits.
    Dice dice(static_cast<uint64_t>(v.seed) * 7919u + 17u);
    const double ringX = v.ringX * v.width;
    // Back to front, so that nearer rows cover farther ones; row 0 is the front.
    for (int row = v.rows - 1; row >= 0; --row) {
        // 0 at the front and 1 at the back. A single row counts as the front, which also avoids
        // dividing by zero.
        const double t = v.rows > 1 ? static_cast<double>(row) / (v.rows - 1) : 0.0;
        // Sizes shrink evenly in depth; rows sit where their size puts them.
        const double size = v.frontSize * std::pow(v.backSize / v.frontSize, t);
        // Places the row by its size, not its number. With sizes 40 to 10 over three rows the
        // middle one is 20, a third of the way from back to front: between 300 and 600 it lands at
        // 400. Equal sizes give a zero numerator over the 0.01 floor, so the rows then stand at
        // backY.
        const double y = v.backY + (v.frontY - v.backY) * (size - v.backSize) / std::max(0.01, v.frontSize - v.backSize);
        Light l;
        // The back row gets 45% of the light, and the draw varies each row by 15% either way.
        l.bright = v.light * (1.0 - 0.55 * t) * (0.85 + 0.3 * dice.Unit());
        l.haze = 0.15 + 0.6 * t;
        l.hazeColour = haze;
        l.ringX = ringX;
        l.detail = 1 - 0.6 * t;
        // A layer for each row lets it be blurred by its own amount without smearing into the rows
        // already painted.
        cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, v.width, v.height);
        cairo_t* lc = cairo_create(layer);
        // A step of the stands behind the row.
        cairo_rectangle(lc, 0, y - size * 0.2, v.width, size * 6);
        const Colour step = Lit(Bytes(34, 26, 26), 1, l);
        cairo_set_source_rgb(lc, step.r * 0.6, step.g * 0.6, step.b * 0.6);
        cairo_fill(lc);
        // Starts off the left edge so that the picture begins with fans partly in view; the shift
        // on odd rows sets heads roughly between those of the next row.
        double x = -2.5 * size + (row % 2) * size * 1.2 + dice.Range(0, size);
        std::vector<std::pair<double, Fan>> fans;
        while (x < v.width + 2.5 * size) {
            fans.push_back({x, DesignFan(dice)});
            // Needs a size above zero, or the loop would not end. Even two of the slightest
            // builds, about 3.4 sizes across, overlap at the widest step of 2.9, so a row has no
            // gaps between bodies.
            x += size * dice.Range(2.25, 2.9);
        }
        // Seated ones first, so those standing up stand in front of their neighbours.
        std::stable_sort(fans.begin(), fans.end(), [](const auto& a, const auto& b) { return a.second.lift < b.second.lift; });
        // The small offset in height is drawn after the sort, so it follows the painting order and
        // not the order along the row.
        for (const auto& [fx, fan] : fans) DrawFan(lc, fan, fx, y + dice.Range(-0.15, 0.15) * size, size, l);
        cairo_destroy(lc);
        Blur(layer, v.focusBlur + (v.backBlur - v.focusBlur) * t);
        cairo_set_source_surface(cr, layer, 0, 0);
        cairo_paint(cr);
        cairo_surface_destroy(layer);
    }
    // Camera flashes and the glow of the lamps in the haze.
    if (v.flashes) {
        // Adding brightens what lies beneath and saturates at white. OVER must come back before
        // the caller's drawing below.
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        // One flash for each full 40 pixels of width: 20 at 800, none below 40.
        for (int i = 0; i < v.width / 40; ++i) {
            const double fx = dice.Range(0, v.width), fy = dice.Range(v.backY - v.backSize * 2, v.frontY);
            const double fr = dice.Range(0.1, 0.25) * v.frontSize;
            cairo_pattern_t* g = cairo_pattern_create_radial(fx, fy, 0, fx, fy, fr * 2.5);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.95, 0.9);
            cairo_pattern_add_color_stop_rgba(g, 0.2, 1, 0.95, 0.85, 0.35);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.8, 0);
            cairo_set_source(cr, g);
            cairo_arc(cr, fx, fy, fr * 2.5, 0, 2 * Pi);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    // Runs on the finished scene in plain pixel coordinates, after the blurring, so what it draws
    // stays sharp.
    if (v.over) v.over(cr);
    cairo_destroy(cr);
    cairo_surface_flush(hall);
    Image image(v.width, v.height);
    const unsigned char* data = cairo_image_surface_get_data(hall);
    const int stride = cairo_image_surface_get_stride(hall);
    for (int y = 0; y < v.height; ++y)
        for (int x = 0; x < v.width; ++x) {
            uint32_t px;
            // ARGB32 is a 32-bit word in the machine's byte order; reading it whole and shifting
            // gives the same channels on either order.
            std::memcpy(&px, data + y * stride + x * 4, 4);
            uint8_t* o = image.Pixel(x, y);
            o[0] = static_cast<uint8_t>((px >> 16) & 255);
            o[1] = static_cast<uint8_t>((px >> 8) & 255);
            o[2] = static_cast<uint8_t>(px & 255);
            // The background was painted opaque over the whole surface, so premultiplied colours
            // equal plain ones and need no division, provided the caller's drawing leaves it
            // opaque.
            o[3] = 255;
        }
    cairo_surface_destroy(hall);
    return image;
}
