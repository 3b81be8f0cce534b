// Painting one portrait: arena backdrop, shoulders and neck, head, face, hair, marks and
// clothes, lit by a warm key light from the upper left with a rim light on the right.
#include <algorithm>
#include <cmath>

#include "portrait.h"

namespace {

// Where things sit on the head. The face is treated as a cylinder for the features, so a
// turned head shifts the nose more than the eyes and narrows the far eye.
struct Head {
    // width is half the head's breadth: the outline spans cx plus and minus u * width. theta is
    // the turn in radians and s its sine, positive towards the picture's right. Coordinates are
    // picture units with y growing downwards.
    double cx, top, length, width, theta, s;
    // The Y fields are heights in the picture. eyeHalf is half an eye's width and eyeHeight the
    // rise of its upper lid, both before Eye applies the turn and any swelling.
    double eyeY, browY, noseY, mouthY, chinY, eyeHalf, eyeHeight;
    std::vector<Point> outline;
    // The outline runs from the crown (0) down the right side to the jaw corner (5) and chin (9),
    // then up the left past the other jaw corner (13) to 17. jawRight + n and jawLeft - n are
    // mirror points. Shading, beard and rim light step from these indices, so adding an outline
    // point means setting them anew.
    size_t jawRight = 0, jawLeft = 0, chinIndex = 0;

    // a is the angle round the cylinder from the middle of the face, depth the distance from its
    // axis in units of width. With width 50 and theta 0.2, the nose bridge at depth 0.98 moves 9.7
    // to the right and the tip at depth 1.2 moves 11.9, so the tip swings out over the cheek.
    Point At(double a, double depth, double y) const { return {cx + width * depth * std::sin(a + theta), y}; }
    // 1 where the surface looks straight at the viewer, 0 at the silhouette and negative behind
    // it. Ear uses it to drop a hidden ear, Eye to narrow an eye that turns away.
    double Facing(double a) const { return std::cos(a + theta); }
};

// The palette of one portrait, worked out once and handed to the painting steps, so that ears,
// neck and face agree in tone. All but rim and lip are computed from the skin colour; lip is one
// of two fixed tints.
struct Shades {
    Colour base, shadow, deep, light, sheen, rim, lip, ink;
};

// Derives each tone by scaling or mixing the skin colour, so a new skin tone needs no table of its
// own.
Shades ShadesOf(const Traits& t)
{
    Shades s;
    s.base = t.skin;
    // Green and blue fall further than red, so shaded skin goes warm instead of grey: 0.8, 0.6,
    // 0.5 becomes 0.48, 0.276, 0.22.
    s.shadow = Colour{t.skin.r * 0.6, t.skin.g * 0.46, t.skin.b * 0.44};
    s.deep = Colour{t.skin.r * 0.34, t.skin.g * 0.24, t.skin.b * 0.22};
    // One minus the mean of the channels. Skin of 0.8, 0.6, 0.5 has a mean of 0.633 and a darkness
    // of 0.367, which gives a weight of 0.373 for light and 0.46 for sheen, and picks the lighter
    // lip because it is not above 0.5.
    const double darkness = 1.0 - (t.skin.r + t.skin.g + t.skin.b) / 3.0;
    s.light = Mix(t.skin, Colour{1.0, 0.92, 0.82}, 0.3 + 0.2 * darkness);
    // Dark skin shows its form through a brighter sheen.
    s.sheen = Mix(t.skin, Colour{1.0, 0.94, 0.88}, 0.35 + 0.3 * darkness);
    s.rim = Mix(Colour{0.7, 0.84, 1.0}, Colour{1.0, 0.8, 0.52}, t.rimWarm);
    // Lips are a tint laid over the shaded skin, so they darken with the light.
    s.lip = darkness > 0.5 ? Colour{0.24, 0.1, 0.12} : Colour{0.62, 0.22, 0.22};
    // Almost black, yet still tinted by the skin, for lashes, nostrils and the line of the mouth;
    // Brow also mixes some of it into the hair colour.
    s.ink = Colour{t.skin.r * 0.16, t.skin.g * 0.11, t.skin.b * 0.1};
    return s;
}

// Turns the traits' proportions into picture coordinates once, before anything is painted. The
// later steps read their positions from here, so a change of proportion moves a feature together
// with its shadows and highlights.
Head Measure(const Traits& t)
{
    Head h;
    h.cx = t.centreX;
    h.top = t.top;
    h.length = t.faceLength;
    h.width = t.headWidth;
    h.theta = t.turn;
    h.s = std::sin(t.turn);
    const double L = h.length, W = h.width;
    h.chinY = h.top + L;
    h.eyeY = h.top + 0.5 * L;
    h.eyeHalf = W * 0.2 * t.eyeSize;
    h.eyeHeight = h.eyeHalf * t.eyeOpen;
    // The brow rides on the upper lid: a wider open eye pushes it up, and a positive browLow
    // brings it down again, since y grows downwards.
    h.browY = h.eyeY - h.eyeHeight - 6.5 + t.browLow;
    // noseLength scales the whole distance from the crown, while the mouth gives way by only 6
    // units per 1.0. With a length of 120, going from 1.0 to 1.1 lowers the nose by 8.4 and the
    // mouth by 0.6, so the gap between them shrinks from 13.8 to 6.
    h.noseY = h.top + 0.7 * L * t.noseLength;
    h.mouthY = h.top + 0.815 * L + (t.noseLength - 1) * 6;
    // Right half from the crown down to the chin; the left half mirrors it.
    const double halfOutline[][2] = {{0, 0},
                                     {0.56, 0.035},
                                     {0.88, 0.15},
                                     {0.97, 0.31},
                                     {t.cheek, 0.5},
                                     {t.jaw * 1.02, 0.69},
                                     {t.jaw * 0.95, 0.79},  // a fighter's square jaw corner
                                     {t.jaw * 0.68 + t.chin * 0.36, 0.9},
                                     {t.chin, 0.975},
                                     {0, 1.0}};
    // u is a fraction of the half width, v a fraction of the length from crown to chin, side is 1
    // for the picture's right and -1 for its left. The sideways pull of the turn starts at v = 0.4
    // and is complete at v = 0.95.
    auto place = [&](double u, double v, int side) {
        // The lower face follows the turn; the skull barely moves.
        const double weight = std::clamp((v - 0.4) / 0.55, 0.0, 1.0);
        // The side the head turns away from follows less, which makes the jaw lopsided as in a
        // real turn. With s = 0.2 and W = 50, the jaw corner at v = 0.79 moves 6.2 on the right
        // but 4.9 on the left.
        const double near = (side * h.s < 0) ? 0.75 : 1.0;
        // The 0.12 is the share that the skull moves. HairCap shifts its outer edge by the same
        // 0.12, so the two must change together or the hair slides off the crown.
        return Point{h.cx + side * u * W + h.s * W * (0.12 + 0.7 * weight * near), h.top + v * L};
    };
    for (const auto& p : halfOutline)
        h.outline.push_back(place(p[0], p[1], 1));
    h.jawRight = 5;
    h.chinIndex = 9;
    // Goes back up from the point beside the chin and leaves out entries 9 and 0, because the chin
    // and the crown lie on the middle line and are already in the list. The result is 10 + 8 = 18
    // points.
    for (int i = 8; i >= 1; --i)
        h.outline.push_back(place(halfOutline[i][0], halfOutline[i][1], -1));
    // 18 - 5 = 13, the mirror of entry 5.
    h.jawLeft = h.outline.size() - 5;
    return h;
}

// Lays down the path and nothing more; the caller decides whether to fill it or clip to it.
void HeadPath(const Head& h, cairo_t* cr)
{
    SmoothClosed(cr, h.outline);
}

// Covers the whole canvas, so it has to come first. It is also the first to draw from the dice:
// one more or one fewer draw here changes every random detail painted later in the same portrait.
void Backdrop(Painter& p, const Traits& t, Dice& dice)
{
    cairo_t* cr = p.cr;
    const Colour warm = t.backdrop;
    // The inner circle sits 20 to the left of and 50 above the outer one, so the glow leans
    // towards the key light. Beyond the outer circle cairo carries on with the last stop, which
    // leaves no unpainted corner.
    cairo_pattern_t* glow = cairo_pattern_create_radial(t.centreX - 20, 60, 10, t.centreX, 110, 230);
    cairo_pattern_add_color_stop_rgb(glow, 0, warm.r, warm.g, warm.b);
    cairo_pattern_add_color_stop_rgb(glow, 0.45, warm.r * 0.42, warm.g * 0.36, warm.b * 0.34);
    cairo_pattern_add_color_stop_rgb(glow, 1, 0.04, 0.03, 0.03);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // Arena lamps out of focus.
    for (int i = 0; i < 14; ++i) {
        const double x = dice.Range(0, 256), y = dice.Range(0, 120), r = dice.Range(3, 11);
        const Colour lamp = Mix(Colour{1.0, 0.85, 0.55}, Colour{1.0, 0.6, 0.35}, dice.Unit());
        p.Soft([&](cairo_t* c) { Ellipse(c, x, y, r, r); }, lamp, dice.Range(0.05, 0.2), r * 0.6);
    }
    // A dim crowd at ringside.
    for (int i = 0; i < 16; ++i) {
        const double x = dice.Range(-10, 266), y = dice.Range(150, 190), r = dice.Range(9, 15);
        p.Soft(
            [&](cairo_t* c) {
                // Head and shoulders go into one path so that they are filled as a single figure.
                // The head ends at y + r and the shoulders begin at y + 0.8 r, an overlap that
                // would show as a darker patch if they were painted one after the other.
                Ellipse(c, x, y, r * 0.8, r);
                Ellipse(c, x, y + r * 2.2, r * 1.7, r * 1.4);
            },
            Colour{0.02, 0.015, 0.015}, 0.35, 5);
    }
    // The ring's ropes behind him, soft with depth.
    const Colour ropes[] = {Colour{0.7, 0.1, 0.08}, Colour{0.85, 0.82, 0.76}, Colour{0.12, 0.2, 0.55}};
    // One value for all three ropes, so they lean alike: the left end is raised by it and the
    // right end lowered. The smaller jitter in y below differs from rope to rope and keeps the
    // spacing from looking ruled.
    const double sag = dice.Range(-6, 6);
    for (int i = 0; i < 3; ++i) {
        const double y = 150 + i * 34 + dice.Range(-4, 4);
        // Rotates the order of the colours by the warmth of the rim light. A rimWarm of 0.5 gives
        // 1.5, cut to 1, so from top to bottom the ropes are white, blue and red.
        const Colour rope = ropes[(i + static_cast<int>(t.rimWarm * 3)) % 3];
        p.Soft(
            [&](cairo_t* c) {
                cairo_move_to(c, -10, y - sag);
                cairo_curve_to(c, 80, y + 4, 180, y + 4, 266, y + sag);
            },
            Scale(rope, 0.55), 0.8, 2.2, 5);
        // The same curve 1.5 higher, thinner and paler, which turns a flat stripe into a round
        // rope lit from above.
        p.Soft(
            [&](cairo_t* c) {
                cairo_move_to(c, -10, y - sag - 1.5);
                cairo_curve_to(c, 80, y + 2.5, 180, y + 2.5, 266, y + sag - 1.5);
            },
            Mix(rope, Colour{1, 0.9, 0.8}, 0.3), 0.3, 1.5, 1.2);
    }
}

// Body outline: neck, trapezius and shoulders down past the bottom edge.
std::vector<Point> BodyOutline(const Traits& t, const Head& h)
{
    // Half the neck's width. Body and Clothes repeat this formula, so a change here has to be made
    // there too, or collars and neck shadows no longer fit the neck.
    const double nh = h.width * 0.72 * t.neck;
    const double shift = h.s * h.width * 0.3;
    // Half of shift comes to s * width * 0.15, the same centre that Body and Clothes compute for
    // themselves. Those expressions have to stay equal.
    const double cx = h.cx + shift * 0.5;
    const double base = h.chinY;
    // Foreshortens the shoulder on the side the head turns to. With s = 0.2 the right one keeps 95
    // percent of its width and the left one all of it; with s = -0.2 it is the other way round.
    const double right = t.shoulders * (1 - 0.25 * std::max(0.0, h.s)), left = t.shoulders * (1 + 0.25 * std::min(0.0, h.s));
    // Six points down the left side, then six up the right, so entry i mirrors entry 11 - i. Body
    // and Clothes pick shoulders and edges by index, which makes the order part of the contract.
    // The points at y = 300 lie below the 256 picture and keep the bottom curve out of sight.
    return {{cx - nh * 1.02, h.top + 0.6 * h.length},
            {cx - nh * 1.08, base - 2},
            {cx - nh - 24, base + 16},
            {cx - left + 12, base + 32},
            {cx - left - 4, base + 54},
            {cx - left - 8, 300},
            {cx + right + 8, 300},
            {cx + right + 4, base + 54},
            {cx + right - 12, base + 32},
            {cx + nh + 24, base + 16},
            {cx + nh * 1.08, base - 2},
            {cx + nh * 1.02, h.top + 0.6 * h.length}};
}

// Fills neck and torso with a gradient, then clips to them and lays soft shadows and lights on
// top, broad ones first. Heights are measured from the chin. It is painted before the head, which
// later covers the upper end of the neck.
void Body(Painter& p, const Traits& t, const Head& h, const Shades& sh)
{
    cairo_t* cr = p.cr;
    const std::vector<Point> outline = BodyOutline(t, h);
    const double nh = h.width * 0.72 * t.neck;
    const double cx = h.cx + h.s * h.width * 0.15;
    const double base = h.chinY;
    auto body = [&](cairo_t* c) { SmoothClosed(c, outline); };
    // The clip set below would otherwise hold for everything painted afterwards; the restore at
    // the end lifts it.
    cairo_save(cr);
    body(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, base - 30, 0, 256);
    const Colour top = Scale(sh.base, 0.92), bottom = Mix(sh.base, sh.shadow, 0.55);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, fill);
    // Keeps the path, since the clip after it needs the same outline and a plain fill would
    // discard it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_clip(cr);
    // Away from the key light.
    p.Soft([&](cairo_t* c) { Ellipse(c, cx + t.shoulders * 0.95, base + 80, t.shoulders * 0.55, 90); }, sh.shadow, 0.6,
           28);
    // The head's shadow on the neck and chest.
    p.Soft([&](cairo_t* c) { Ellipse(c, h.cx + 5 + h.s * 12, base - 6, h.width * 0.95, 22); }, sh.deep, 0.7, 9);
    // Neck muscles down to the notch between the collarbones.
    for (int side = -1; side <= 1; side += 2) {
        // side is -1 on the lit left and 1 on the right. The same stroke therefore becomes a
        // highlight on one side of the neck and a shadow on the other.
        p.Soft(
            [&](cairo_t* c) {
                cairo_move_to(c, cx + side * nh * 0.85, base - 14);
                cairo_curve_to(c, cx + side * nh * 0.6, base + 6, cx + side * 10, base + 12, cx + side * 4, base + 20);
            },
            side > 0 ? sh.shadow : sh.light, side > 0 ? 0.5 : 0.35, 3, 3.5);
        // Collarbones.
        const Point a{cx + side * 6, base + 20}, b{cx + side * (t.shoulders - 24), base + 32};
        // A light stroke with a dark one 4 units below it makes the bone stand out. The light one
        // is weaker on the right, away from the key light.
        p.Soft(
            [&](cairo_t* c) {
                cairo_move_to(c, a.x, a.y - 1);
                cairo_curve_to(c, a.x + side * 20, a.y - 4, b.x - side * 20, b.y - 10, b.x, b.y - 2);
            },
            sh.light, side < 0 ? 0.45 : 0.2, 2, 2.5);
        p.Soft(
            [&](cairo_t* c) {
                cairo_move_to(c, a.x, a.y + 3);
                cairo_curve_to(c, a.x + side * 20, a.y + 1, b.x - side * 20, b.y - 5, b.x, b.y + 3);
            },
            sh.shadow, 0.4, 3, 3);
        // Trapezius crest.
        p.Soft(
            [&](cairo_t* c) {
                cairo_move_to(c, cx + side * (nh + 4), base + 2);
                cairo_curve_to(c, cx + side * (nh + 16), base + 14, cx + side * (t.shoulders - 30), base + 24,
                               cx + side * (t.shoulders - 12), base + 36);
            },
            sh.light, side < 0 ? 0.4 : 0.15, 5, 6);
    }
    p.Soft([&](cairo_t* c) { Ellipse(c, cx, base + 21, 5, 3.5); }, sh.deep, 0.5, 2.5);
    // Shoulder caps.
    p.Soft([&](cairo_t* c) { Ellipse(c, outline[3].x - 2, base + 56, 18, 22); }, sh.light, 0.4, 10);
    // Entry 8 mirrors entry 3, used for the left cap. The faint 0.12 against 0.4 keeps the right
    // shoulder in the shade.
    p.Soft([&](cairo_t* c) { Ellipse(c, outline[8].x + 2, base + 56, 18, 22); }, sh.light, 0.12, 10);
    // Chest: top of the pectorals.
    for (int side = -1; side <= 1; side += 2)
        p.Soft(
            [&](cairo_t* c) {
                cairo_move_to(c, cx + side * 3, base + 62);
                cairo_curve_to(c, cx + side * 20, base + 78, cx + side * 56, base + 80, cx + side * 74, base + 62);
            },
            sh.shadow, 0.3, 5, 5);
    // Rim light along the right edge.
    p.Soft(
        [&](cairo_t* c) {
            // Follows the right edge from the neck down, entry 11 to entry 6. Entries 9 and 8
            // serve as Bezier controls, so the stroke passes through 10 and 7 and only leans
            // towards the two between. The body clip cuts off whatever falls outside the edge.
            cairo_move_to(c, outline[11].x, outline[11].y + 10);
            cairo_line_to(c, outline[10].x, outline[10].y);
            cairo_curve_to(c, outline[9].x, outline[9].y, outline[8].x, outline[8].y, outline[7].x, outline[7].y);
            cairo_line_to(c, outline[6].x, 260);
        },
        sh.rim, 0.55, 2.5, 3);
    cairo_restore(cr);
}

// Painted before the head is filled, so the face covers the ear's inner edge and no seam has to be
// matched. An ear has its own clip, which keeps its shading off the backdrop.
void Ear(Painter& p, const Traits& t, const Head& h, const Shades& sh, int side)
{
    // Just short of a quarter turn round the cylinder. The test below drops an ear once the head
    // is turned more than about 0.54 radians towards its side, because cos(1.5 + 0.54) is about
    // -0.45.
    const double a = side * 1.5;
    if (h.Facing(a) < -0.45)
        return;
    const Point c = h.At(a, 1.0, (h.eyeY + h.noseY) / 2 + 1);
    // The ear narrows as it turns away, but the floor of 0.2 keeps it from shrinking to a line.
    // For a frontal face Facing is 0.07, giving 6.5 * 0.81 = 5.2 at normal size; the narrowest is
    // 6.5 * 0.64 = 4.2.
    const double rx = 6.5 * t.earSize * (0.55 + 0.45 * std::max(0.2, h.Facing(a) + 0.5)),
                 ry = (h.noseY - h.eyeY) * 0.62 * t.earSize;
    const double out = side * (t.cauliflower ? 2.5 : 1.5);
    auto ear = [&](cairo_t* cr) {
        SmoothClosed(cr, {{c.x - side * 2, c.y - ry}, {c.x + out + side * rx * 0.6, c.y - ry * 0.85},
                          {c.x + out + side * rx, c.y - ry * 0.2}, {c.x + out + side * rx * 0.6, c.y + ry * 0.5},
                          {c.x + side * rx * 0.1, c.y + ry}, {c.x - side * 3, c.y + ry * 0.6}});
    };
    cairo_t* cr = p.cr;
    cairo_save(cr);
    ear(cr);
    SetColour(cr, side > 0 ? Mix(sh.base, sh.shadow, 0.5) : sh.base);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    p.Soft([&](cairo_t* k) { Ellipse(k, c.x + out * 0.6, c.y + 1, rx * 0.45, ry * 0.5); }, sh.deep, 0.6, 2.5);
    // The fold along the ear's rim catches whichever light reaches that side: the rim light on the
    // right, the key light on the left.
    p.Soft(
        [&](cairo_t* k) {
            cairo_move_to(k, c.x, c.y - ry + 1);
            cairo_curve_to(k, c.x + out + side * rx, c.y - ry, c.x + out + side * rx, c.y + ry * 0.3, c.x + side * 2,
                           c.y + ry * 0.9);
        },
        side > 0 ? sh.rim : sh.light, side > 0 ? 0.5 : 0.45, 1.5, 1.8);
    if (t.cauliflower) {
        p.Soft([&](cairo_t* k) { Ellipse(k, c.x + out + side * rx * 0.5, c.y - ry * 0.4, 3, 4); }, sh.light, 0.5, 2);
        p.Soft([&](cairo_t* k) { Ellipse(k, c.x + out + side * rx * 0.3, c.y + ry * 0.1, 2.5, 3); }, sh.shadow, 0.5, 2);
    }
    // Darkens the root of the ear, so that it seems to go in behind the head.
    p.Soft([&](cairo_t* k) { Ellipse(k, c.x - side * 3, c.y, 4, ry); }, sh.deep, 0.5, 3);
    cairo_restore(cr);
}

// Models the bare skin before the features go on. It relies on the caller having clipped to the
// head, since many of these blurred shapes reach past the outline. Marks placed through At slide
// with the turn; the broad ones follow it roughly through h.s.
void HeadShading(Painter& p, const Traits& t, const Head& h, const Shades& sh)
{
    const double W = h.width, L = h.length;
    // Key light: a warm face, cooler and darker on the right.
    p.Soft([&](cairo_t* c) { Ellipse(c, h.cx + W * 1.2, h.top + 0.55 * L, W * 0.8, L * 0.75); }, sh.shadow, 0.6, 18);
    p.Soft([&](cairo_t* c) { Ellipse(c, h.cx - W * 0.2 + h.s * W * 0.3, h.top + 0.2 * L, W * 0.5, L * 0.12); }, sh.light,
           0.35, 10);
    p.Soft([&](cairo_t* c) { Ellipse(c, h.cx - W * 0.25 + h.s * W * 0.3, h.top + 0.24 * L, W * 0.22, L * 0.05); },
           sh.sheen, 0.3, 5);
    for (int side = -1; side <= 1; side += 2) {
        const Point temple = h.At(side * 1.05, 0.95, h.top + 0.38 * L);
        p.Soft([&](cairo_t* c) { Ellipse(c, temple.x, temple.y, 8, 14); }, sh.shadow, 0.35, 7);
        // Mirrored in angle and tilt but not in strength: 0.4 on the lit left and 0.16 on the
        // right. The small sheen after it is given to the left cheekbone alone.
        const Point cheekbone = h.At(side * 0.62, 0.95, h.eyeY + 0.11 * L);
        p.Soft([&](cairo_t* c) { Ellipse(c, cheekbone.x, cheekbone.y, 11, 6, side * -0.3); }, sh.light,
               side < 0 ? 0.4 : 0.16, 6);
        if (side < 0)
            p.Soft([&](cairo_t* c) { Ellipse(c, cheekbone.x, cheekbone.y - 1, 5, 2.5, 0.3); }, sh.sheen, 0.3, 3);
        // The hollow runs from below the cheekbone to near the corner of the mouth, and its
        // controls bow it outwards so that the cheek looks drawn in.
        const Point hollowTop = h.At(side * 0.78, 0.9, h.eyeY + 0.2 * L);
        const Point hollowEnd = h.At(side * 0.45, 0.92, h.mouthY - 2);
        p.Soft(
            [&](cairo_t* c) {
                cairo_move_to(c, hollowTop.x, hollowTop.y);
                cairo_curve_to(c, hollowTop.x - side * 2, hollowTop.y + 10, hollowEnd.x + side * 4, hollowEnd.y - 4,
                               hollowEnd.x, hollowEnd.y);
            },
            sh.shadow, side > 0 ? 0.4 : 0.28, 6, 6);
    }
    // Under the jaw, turning away from the light.
    p.Soft(
        [&](cairo_t* c) {
            // From cheek to cheek round the chin, entries 4, 5, 6, 7, 9, 11, 12, 13, 14. The two
            // points right beside the chin are left out. The stroke is centred on the outline, so
            // the head clip keeps its inner half. FacialHair walks the same list for the chin
            // strap.
            SmoothOpen(c, {h.outline[h.jawRight - 1], h.outline[h.jawRight], h.outline[h.jawRight + 1],
                           h.outline[h.jawRight + 2], h.outline[h.chinIndex], h.outline[h.jawLeft - 2],
                           h.outline[h.jawLeft - 1], h.outline[h.jawLeft], h.outline[h.jawLeft + 1]});
        },
        sh.shadow, 0.5, 6, 9);
    const Point chin = h.At(0, 0.98, h.top + 0.935 * L);
    p.Soft([&](cairo_t* c) { Ellipse(c, chin.x - 2, chin.y, 9, 5); }, sh.light, 0.3, 5);
    // Eye sockets under the brow ridge.
    for (int side = -1; side <= 1; side += 2) {
        // Uses the angle and depth that Eye uses for its own centre, so the socket stays round the
        // eye at any turn.
        const Point e = h.At(side * t.eyeGap, 0.93, h.eyeY - 1.5);
        p.Soft([&](cairo_t* c) { Ellipse(c, e.x, e.y, h.eyeHalf * 1.4, h.eyeHeight * 1.5 + 4.5); }, sh.shadow,
               side > 0 ? 0.55 : 0.42, 5);
        const Point ridge = h.At(side * 0.4, 0.97, h.browY - 4);
        p.Soft([&](cairo_t* c) { Ellipse(c, ridge.x, ridge.y, 11, 3.5); }, sh.light, side < 0 ? 0.3 : 0.12, 4);
    }
}

// Painted last inside the head clip, so the light also falls over beard, plaster and bruises
// instead of vanishing beneath them.
void RimLight(Painter& p, const Head& h, const Shades& sh)
{
    p.Soft(
        [&](cairo_t* c) {
            // The end of the range is exclusive: entries 1 to 7, from beside the crown to just
            // below the right jaw corner. The crown and the chin stay without a rim.
            std::vector<Point> edge(h.outline.begin() + 1, h.outline.begin() + static_cast<long>(h.jawRight) + 3);
            SmoothOpen(c, edge);
        },
        sh.rim, 0.65, 2.2, 3);
    // A weaker bounce on the lit side's jaw.
    p.Soft(
        [&](cairo_t* c) {
            SmoothOpen(c, {h.outline[h.jawLeft - 1], h.outline[h.jawLeft], h.outline[h.jawLeft + 1]});
        },
        sh.light, 0.12, 3, 3);
}

// Paints the eyeball inside a clip of the lid opening, then drops the clip and draws lashes,
// crease and lower lid over its edge. side is 1 for the picture's right. A swollen eye is opened
// less and gets a duller glint; the puffed skin above it comes from Marks.
void Eye(Painter& p, const Traits& t, const Head& h, const Shades& sh, int side, bool swollen)
{
    cairo_t* cr = p.cr;
    const double a = side * t.eyeGap;
    const Point c = h.At(a, 0.93, h.eyeY);
    const double facing = h.Facing(a);
    // Narrows the eye that turns away but keeps at least 0.3 while it faces the viewer. With
    // eyeGap 0.4 and a turn of 0.3, the right eye looks along 0.7 and keeps 0.84 of its width, the
    // left along -0.1 and keeps nearly all of it.
    const double ew = h.eyeHalf * (0.3 + 0.7 * facing);
    const double eh = h.eyeHeight * (swollen ? 0.55 : 1.0);
    // A positive tilt raises the outer corner by half of lift and lowers the inner one by the same
    // amount, so the eye turns about its centre.
    const double lift = t.eyeTilt * ew;
    const Point inner{c.x - side * ew, c.y + lift * 0.5}, outer{c.x + side * ew, c.y - lift * 0.5};
    const Point peak{c.x - side * ew * 0.1, c.y - eh - lift * 0.2};
    const Point low{c.x + side * ew * 0.1, c.y + eh * 0.55};
    // The upper lid as an open curve from the inner to the outer corner. The eye shape, the lid's
    // shadow and the lash line all use it, so they cannot drift apart.
    auto upper = [&](cairo_t* k) {
        cairo_move_to(k, inner.x, inner.y);
        cairo_curve_to(k, inner.x + side * ew * 0.3, peak.y, peak.x + side * ew * 0.5, peak.y, outer.x, outer.y);
    };
    // Continues from the outer corner, where upper ends, back along the lower lid. Calling upper
    // first is what gives the second curve its starting point.
    auto shape = [&](cairo_t* k) {
        upper(k);
        cairo_curve_to(k, outer.x - side * ew * 0.3, low.y, inner.x + side * ew * 0.4, low.y, inner.x, inner.y);
        cairo_close_path(k);
    };
    cairo_save(cr);
    shape(cr);
    const Colour white = Mix(Colour{0.93, 0.9, 0.86}, sh.base, 0.22);
    SetColour(cr, side > 0 ? Scale(white, 0.8) : white);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Iris and pupil look back at us when the head is turned.
    const double ri = h.eyeHalf * 0.5;
    // Shifts the iris against the turn: with s = 0.2 and ew = 10 it moves 1.1 to the left. The
    // last term sets the two eyes very slightly apart.
    const double ix = c.x - h.s * ew * 0.55 + side * ew * 0.04, iy = c.y - eh * 0.12;
    cairo_pattern_t* iris = cairo_pattern_create_radial(ix - ri * 0.2, iy - ri * 0.2, 0, ix, iy, ri);
    const Colour light = Mix(t.eyes, Colour{0.9, 0.8, 0.6}, 0.25), dark = Scale(t.eyes, 0.45);
    cairo_pattern_add_color_stop_rgb(iris, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(iris, 0.75, t.eyes.r, t.eyes.g, t.eyes.b);
    cairo_pattern_add_color_stop_rgb(iris, 1, dark.r, dark.g, dark.b);
    Ellipse(cr, ix, iy, ri * (0.4 + 0.6 * facing), ri);
    cairo_set_source(cr, iris);
    cairo_fill(cr);
    cairo_pattern_destroy(iris);
    Ellipse(cr, ix, iy, ri * 0.42 * (0.4 + 0.6 * facing), ri * 0.42);
    SetColour(cr, Colour{0.03, 0.02, 0.02});
    cairo_fill(cr);
    // The lid's shadow on the eyeball.
    p.Soft(
        [&](cairo_t* k) {
            upper(k);
            cairo_set_line_width(k, 3);
        },
        sh.deep, 0.6, 1.5, 3);
    // The glint sits up and to the left, towards the key light. It comes after the lid's shadow so
    // that the shadow does not dull it.
    Ellipse(cr, ix - ri * 0.35, iy - ri * 0.35, 0.9, 0.9);
    SetColour(cr, Colour{1, 1, 1}, swollen ? 0.4 : 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
    // Lash line, crease above, lower lid below.
    cairo_save(cr);
    // Stroked after the restore: inside the eye's clip the outer half of the lash line would be
    // lost.
    upper(cr);
    SetColour(cr, sh.ink, 0.9);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // A second, thicker stroke over the outer part of the lid, running 1.2 beyond the corner,
    // gives the lashes their weight there.
    cairo_move_to(cr, c.x + side * ew * 0.2, peak.y + 0.4);
    cairo_curve_to(cr, c.x + side * ew * 0.6, peak.y + 0.5, outer.x, outer.y - 0.5, outer.x + side * 1.2, outer.y + 0.4);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The crease lies 2.8 above the lid's peak, or 2.2 when the eye is swollen, and fades out
    // altogether as t.crease goes to 0.
    const double creaseY = peak.y - 2.2 - (swollen ? 0 : 0.6);
    p.Soft(
        [&](cairo_t* k) {
            cairo_move_to(k, inner.x + side * 1.5, inner.y - 2.5);
            cairo_curve_to(k, inner.x + side * ew * 0.4, creaseY, outer.x - side * ew * 0.3, creaseY, outer.x + side * 1.5,
                           outer.y - 1.5);
        },
        sh.deep, 0.5 * t.crease, 0.9, 1.1);
    p.Soft(
        [&](cairo_t* k) {
            cairo_move_to(k, outer.x, outer.y + 0.5);
            cairo_curve_to(k, outer.x - side * ew * 0.3, low.y + 1, inner.x + side * ew * 0.4, low.y + 1, inner.x + side,
                           inner.y + 0.5);
        },
        sh.shadow, 0.55, 0.8, 1.0);
    p.Soft(
        [&](cairo_t* k) {
            cairo_move_to(k, outer.x, outer.y + 2.5);
            cairo_curve_to(k, outer.x - side * ew * 0.3, low.y + 3.5, inner.x + side * ew * 0.4, low.y + 3.5, inner.x,
                           inner.y + 2.5);
        },
        sh.light, side < 0 ? 0.3 : 0.12, 1.5, 1.5);
    p.Soft([&](cairo_t* k) { Ellipse(k, inner.x + side * 0.8, inner.y, 1.1, 0.9); }, Colour{0.75, 0.4, 0.4}, 0.5, 0.5);
}

// Builds a closed shape round three points on the brow. Its thickness tapers from 3.8 k at the
// nose through 3 k in the middle to 0.9 k at the temple, where k is browThick.
void Brow(Painter& p, const Traits& t, const Head& h, const Shades& sh, int side, Colour hair)
{
    const Point inner = h.At(side * 0.13, 0.97, h.browY + 1.5);
    const Point mid = h.At(side * 0.38, 0.95, h.browY - t.browArch * 3);
    const Point outer = h.At(side * 0.68, 0.9, h.browY + 1.2);
    const double k = t.browThick;
    auto brow = [&](cairo_t* c) {
        SmoothClosed(c, {{inner.x, inner.y - 2.6 * k},
                         {mid.x, mid.y - 1.8 * k},
                         {outer.x, outer.y - 0.4 * k},
                         {outer.x - side * 1, outer.y + 0.5 * k},
                         {mid.x, mid.y + 1.2 * k},
                         {inner.x, inner.y + 1.2 * k}});
    };
    const Colour ink = Mix(Scale(hair, 0.7), sh.ink, 0.3);
    // Two passes of the same shape: the wide blur gives a hairy, fading edge, the tight one a firm
    // core.
    p.Soft(brow, ink, 0.55, 1.6);
    p.Soft(brow, ink, 0.7, 0.5);
    // A few hairs catching the light.
    p.Soft(
        [&](cairo_t* c) {
            cairo_move_to(c, inner.x + side * 2, inner.y - 0.5 * k);
            cairo_curve_to(c, mid.x, mid.y - 0.6 * k, mid.x, mid.y - 0.6 * k, outer.x - side * 3, outer.y);
        },
        Mix(hair, Colour{1, 1, 1}, 0.3), 0.25, 0.4, 0.5);
}

// The nose has no outline of its own. It appears from a shadow on its right, a light along the
// ridge and dark wings and nostrils, all hung on the bridge, middle, tip and wing points computed
// first.
void Nose(Painter& p, const Traits& t, const Head& h, const Shades& sh)
{
    const double W = h.width;
    const Point bridge = h.At(0, 0.98, h.eyeY - 2);
    Point tip = h.At(0, 1.2, h.noseY);
    tip.x += t.noseCrook;
    const Point mid{(bridge.x + tip.x) / 2 + t.noseCrook * 0.6, (bridge.y + tip.y) / 2};
    const double nw = t.noseWidth * W;
    const Point wingL = h.At(-t.noseWidth, 1.0, h.noseY - 0.5), wingR = h.At(t.noseWidth, 1.0, h.noseY - 0.5);
    // Shadow side of the bridge, and the silhouette edge against the far cheek.
    p.Soft(
        [&](cairo_t* c) {
            cairo_move_to(c, bridge.x + 3.5, bridge.y + 2);
            cairo_curve_to(c, mid.x + 4, mid.y, tip.x + 6, tip.y - 8, wingR.x + 1, wingR.y - 3);
        },
        sh.shadow, 0.55, 3, 4);
    // The side the head turns to, where the nose stands against the far cheek. The edge drawn
    // there has an alpha of 2.2 * |s|: none for a frontal face, 0.22 at s = 0.1 and the cap of
    // 0.55 from s = 0.25 on.
    const int far = h.s >= 0 ? 1 : -1;
    p.Soft(
        [&](cairo_t* c) {
            cairo_move_to(c, bridge.x + far * 2.5, bridge.y + 6);
            cairo_curve_to(c, mid.x + far * 3, mid.y + 2, tip.x + far * 4.5, tip.y - 4, tip.x + far * 3, tip.y + 1);
        },
        sh.deep, std::min(0.55, std::fabs(h.s) * 2.2), 1.2, 1.6);
    p.Soft(
        [&](cairo_t* c) {
            cairo_move_to(c, bridge.x - 1, bridge.y + 3);
            cairo_curve_to(c, mid.x - 1.5, mid.y, tip.x - 2, tip.y - 6, tip.x - 1, tip.y - 3);
        },
        sh.light, 0.45, 2, 2.5);
    p.Soft([&](cairo_t* c) { Ellipse(c, tip.x - 1, tip.y - 1, nw * 0.42, 3.6); }, sh.light, 0.35, 2.5);
    p.Soft([&](cairo_t* c) { Ellipse(c, tip.x - 1.5, tip.y - 2, 1.8, 1.3); }, sh.sheen, 0.6, 1);
    // Wings of the nose and the nostrils.
    for (int side = -1; side <= 1; side += 2) {
        const Point w = side < 0 ? wingL : wingR;
        p.Soft(
            [&](cairo_t* c) {
                cairo_move_to(c, w.x + side * 0.5, w.y - 5);
                cairo_curve_to(c, w.x + side * 4, w.y - 3, w.x + side * 3.5, w.y + 3, w.x - side * 1, w.y + 3);
            },
            sh.deep, 0.55, 1.0, 1.4);
        p.Soft([&](cairo_t* c) { Ellipse(c, w.x - side * 1.2, w.y - 1.5, 2.5, 2.6); },
               side < 0 ? sh.light : sh.shadow, side < 0 ? 0.35 : 0.3, 1.5);
        // A little over half way from the tip to the wing, so the nostrils spread and shift with
        // both when the nose is wide, crooked or turned.
        const Point hole{(w.x * 0.55 + tip.x * 0.45), tip.y + 2.6};
        p.Soft([&](cairo_t* c) { Ellipse(c, hole.x, hole.y, nw * 0.22, 1.3, side * 0.3); }, sh.ink, 0.8, 0.6);
    }
    // The nose's own shadow on the upper lip, set slightly right because the light comes from the
    // left.
    p.Soft([&](cairo_t* c) { Ellipse(c, tip.x + 1, tip.y + 6, nw * 0.9, 2.6); }, sh.shadow, 0.4, 2.5);
}

struct MouthPoints {
    Point left, right, centre;
};

// One source for the corners and centre of the mouth, shared by the lips and the beard shapes, so
// that hair keeps to the mouth when it is wide, turned or smirking.
MouthPoints MouthAt(const Traits& t, const Head& h)
{
    MouthPoints m;
    m.centre = h.At(0, 1.04, h.mouthY);
    // A positive smirk lowers the left corner and raises the right one. At 1 they sit 1.1 below
    // and 0.5 above mouthY.
    m.left = h.At(-t.mouthWidth, 0.95, h.mouthY + 0.3 + t.smirk * 0.8);
    m.right = h.At(t.mouthWidth, 0.95, h.mouthY + 0.3 - t.smirk * 0.8);
    return m;
}

// Lays the lips as translucent tints over the shaded skin, then draws the dark line between them.
// It comes after the stubble and before the moustache, so lips cover the one and are covered by
// the other.
void Mouth(Painter& p, const Traits& t, const Head& h, const Shades& sh)
{
    const MouthPoints m = MouthAt(t, h);
    const double up = 3.6 * t.lips, down = 6.6 * t.lips;
    auto line = [&](cairo_t* c) {
        cairo_move_to(c, m.left.x, m.left.y);
        cairo_curve_to(c, m.left.x + 6, m.centre.y + 0.8, m.right.x - 6, m.centre.y + 0.8, m.right.x, m.right.y);
    };
    // Upper lip, in the shade of the light from above.
    p.Soft(
        [&](cairo_t* c) {
            cairo_move_to(c, m.left.x, m.left.y);
            cairo_curve_to(c, m.left.x + 4, m.centre.y - up * 0.6, m.centre.x - 5, m.centre.y - up * 1.05,
                           m.centre.x - 2.8, m.centre.y - up);
            // The dip of the upper lip: with lips = 1 the two peaks stand 3.6 above the centre and
            // the dip between them 2.8.
            cairo_line_to(c, m.centre.x, m.centre.y - up * 0.78);
            cairo_line_to(c, m.centre.x + 2.8, m.centre.y - up);
            cairo_curve_to(c, m.centre.x + 5, m.centre.y - up * 1.05, m.right.x - 4, m.centre.y - up * 0.6, m.right.x,
                           m.right.y);
            // Returns along the curve that line draws, with its controls in reverse order. The
            // lower lip starts from line itself, so the two lips meet without a gap; change both
            // or neither.
            cairo_curve_to(c, m.right.x - 6, m.centre.y + 0.8, m.left.x + 6, m.centre.y + 0.8, m.left.x, m.left.y);
            cairo_close_path(c);
        },
        Scale(sh.lip, 0.8), 0.5, 0.8);
    p.Soft(
        [&](cairo_t* c) {
            line(c);
            cairo_curve_to(c, m.right.x - 3, m.centre.y + down * 0.9, m.left.x + 3, m.centre.y + down * 0.9, m.left.x,
                           m.left.y);
            cairo_close_path(c);
        },
        sh.lip, 0.36, 1.1);
    p.Soft([&](cairo_t* c) { Ellipse(c, m.centre.x - 1.5, m.centre.y + down * 0.4, 3.5, 1.1); }, sh.sheen, 0.3, 1.2);
    p.Soft([&](cairo_t* c) { Ellipse(c, m.centre.x - 1, m.centre.y + down * 0.75 + 3, 7, 2.4); }, sh.shadow, 0.55, 2.5);
    // The light catches the ridge above the upper lip.
    p.Soft(
        [&](cairo_t* c) {
            cairo_move_to(c, m.left.x + 4, m.centre.y - up * 0.75);
            cairo_curve_to(c, m.centre.x - 5, m.centre.y - up * 1.35, m.centre.x - 2, m.centre.y - up * 1.3, m.centre.x,
                           m.centre.y - up * 1.05);
        },
        sh.sheen, 0.3, 0.8, 1.0);
    // After both lips, so their tints do not wash over it.
    p.Soft(line, sh.ink, 0.85, 0.5, 1.1);
    p.Soft([&](cairo_t* c) { Ellipse(c, m.left.x, m.left.y, 1.3, 1.3); }, sh.ink, 0.5, 1);
    p.Soft([&](cairo_t* c) { Ellipse(c, m.right.x, m.right.y, 1.3, 1.3); }, sh.ink, 0.5, 1);
    // Philtrum and the folds from nose to mouth.
    p.Soft([&](cairo_t* c) { Ellipse(c, m.centre.x - 0.5, (m.centre.y + h.noseY) / 2 + 1.5, 2, 4); }, sh.light, 0.25,
           1.5);
    for (int side = -1; side <= 1; side += 2) {
        // 0.08 radians outside the wing of the nose, so the fold starts beside the wing and not on
        // top of it.
        const Point w = h.At(side * (t.noseWidth + 0.08), 1.0, h.noseY - 1);
        const Point corner = side < 0 ? m.left : m.right;
        p.Soft(
            [&](cairo_t* c) {
                cairo_move_to(c, w.x, w.y);
                cairo_curve_to(c, w.x + side * 6, w.y + 6, corner.x + side * 5, corner.y - 4, corner.x + side * 3.5,
                               corner.y + 4);
            },
            sh.shadow, side > 0 ? 0.4 : 0.3, 2, 2.2);
    }
}

// The lower face below the cheeks, where a beard grows.
void BeardArea(const Traits& t, const Head& h, cairo_t* c, double cheekLine)
{
    // cl and cr are the left and right cheek points; cr is not the canvas here, which is c.
    const Point cl = h.At(-0.86, 0.95, cheekLine), cr = h.At(0.86, 0.95, cheekLine);
    const MouthPoints m = MouthAt(t, h);
    std::vector<Point> pts;
    pts.push_back(cr);
    // Walks the outline from the right jaw corner through the chin to the left one. Together with
    // the points before and after it this makes one ring; another order would make the curve cross
    // itself. The jaw is lowered by 1.5 so that the beard reaches the edge, where the head clip
    // trims it.
    for (size_t i = h.jawRight; i <= h.jawLeft; ++i) {
        Point q = h.outline[i];
        q.y += 1.5;
        pts.push_back(q);
    }
    pts.push_back(cl);
    pts.push_back(h.At(-0.4, 1.0, h.noseY + 2));
    pts.push_back({m.centre.x, h.noseY + 5});
    pts.push_back(h.At(0.4, 1.0, h.noseY + 2));
    SmoothClosed(c, pts);
}

// Called twice, on either side of Mouth. The first call, with dense false, lays stubble, the mass
// of a full beard or a chin strap under the lips; the second adds the moustache and goatee over
// them. A full beard takes part in both.
void FacialHair(Painter& p, const Traits& t, const Head& h, const Shades& sh, Dice& dice, bool dense)
{
    const Colour hair = t.beardColour;
    const MouthPoints m = MouthAt(t, h);
    if (!dense) {
        if (t.beard == Beard::Stubble || t.beard == Beard::Full) {
            auto area = [&](cairo_t* c) { BeardArea(t, h, c, h.noseY - 2); };
            const bool full = t.beard == Beard::Full;
            // One area for two looks: a full beard nearly covers the skin, while stubble at 0.13
            // merely tints it and leaves the look to the speckle that follows.
            p.Soft(area, hair, full ? 0.85 : 0.13, full ? 2 : 4);
            p.Speckle(area, Scale(hair, 0.6), full ? 0.5 : 0.16, full ? 2.2 : 0.7, 0.35, dice);
            if (t.beard == Beard::Full)
                p.Speckle(area, Mix(hair, Colour{1, 1, 1}, 0.25), 0.4, 0.8, 0.35, dice);
        }
        if (t.beard == Beard::ChinStrap)
            p.Soft(
                [&](cairo_t* c) {
                    SmoothOpen(c, {h.outline[h.jawRight - 1], h.outline[h.jawRight], h.outline[h.jawRight + 1],
                                   h.outline[h.jawRight + 2], h.outline[h.chinIndex], h.outline[h.jawLeft - 2],
                                   h.outline[h.jawLeft - 1], h.outline[h.jawLeft], h.outline[h.jawLeft + 1]});
                },
                hair, 0.85, 1.5, 7);
        return;
    }
    (void)sh;
    if (t.beard == Beard::Moustache || t.beard == Beard::Goatee || t.beard == Beard::Full) {
        // Wider than the mouth and drooping past its corners, as a fighter wears it.
        const Point l{m.left.x - 5, m.left.y + 4}, r{m.right.x + 5, m.right.y + 4};
        // Runs along the top from left to right and back along the mouth, so its lower edge
        // follows the corners, smirk included.
        auto tache = [&](cairo_t* c) {
            SmoothClosed(c, {l,
                             {m.left.x - 1, m.centre.y - 3},
                             {m.left.x + 6, h.noseY + 5.5},
                             {m.centre.x, h.noseY + 4},
                             {m.right.x - 6, h.noseY + 5.5},
                             {m.right.x + 1, m.centre.y - 3},
                             r,
                             {m.right.x - 1, m.right.y},
                             {m.centre.x, m.centre.y - 1.5},
                             {m.left.x + 1, m.left.y}});
        };
        p.Soft(tache, hair, 0.92, 1.1);
        cairo_t* cr = p.cr;
        cairo_save(cr);
        tache(cr);
        cairo_clip(cr);
        for (int i = 0; i < 70; ++i) {
            const double f = dice.Unit();
            const double x = l.x + (r.x - l.x) * f, y = h.noseY + 4 + dice.Range(0, 3);
            // Hairs fan out from the middle: at the left end (f = 0) they lean 3 to the left, at
            // the right end 3 to the right, and at f = 0.5 they fall straight.
            const double out = (f - 0.5) * 6;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + out, y + dice.Range(4, 7));
            // One hair in three is light and the rest dark. The clip to the moustache trims those
            // that run past its edge.
            SetColour(cr, i % 3 ? Scale(hair, 0.55) : Mix(hair, Colour{1, 0.95, 0.85}, 0.3), 0.5);
            cairo_set_line_width(cr, 0.45);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
    if (t.beard == Beard::Goatee) {
        // Just above the tip of the chin; the shape runs from under the lip to 1.5 past the chin,
        // where the head clip ends it.
        const Point chin = h.At(0, 1.0, h.top + 0.93 * h.length);
        auto goatee = [&](cairo_t* c) {
            SmoothClosed(c, {{m.left.x + 1, m.left.y + 3},
                             {m.centre.x, m.centre.y + 6},
                             {m.right.x - 1, m.right.y + 3},
                             {chin.x + 9, chin.y + 1},
                             {chin.x, h.chinY + 1.5},
                             {chin.x - 9, chin.y + 1}});
        };
        p.Soft(goatee, hair, 0.85, 1.5);
        p.Speckle(goatee, Mix(hair, Colour{1, 1, 1}, 0.2), 0.4, 1.5, 0.3, dice);
    }
}

// A cap over the skull whose lower edge is the hairline; without sides it stops at the temples.
void HairCap(const Head& h, cairo_t* c, double volume, double hairline, double temple, double recede, bool sides = true)
{
    const double W = h.width, L = h.length;
    std::vector<Point> pts;
    // Outer edge, over the skull from the left sideburn to the right one.
    const double full[][2] = {{-0.99, 0.42}, {-1.02, 0.3}, {-0.9, 0.13}, {-0.56, 0.02}, {0, -0.01},
                              {0.56, 0.02},  {0.9, 0.13},  {1.02, 0.3},  {0.99, 0.42}};
    // The edge without sides: it stops at 0.27 of the head's length instead of running down to
    // 0.42, so the sideburns are missing.
    const double top[][2] = {{-0.99, 0.27}, {-0.9, 0.13}, {-0.56, 0.02}, {0, -0.01},
                             {0.56, 0.02},  {0.9, 0.13},  {0.99, 0.27}};
    auto outer = [&](double u, double v) {
        const double grow = volume * (1.0 - std::fabs(v - 0.1));
        // volume pushes the hair off the skull, most strongly near v = 0.1. At volume 5 the crown
        // point rises by 4.45; points from v = 0.2 down rise by only 0.3 of their growth and
        // mostly widen.
        pts.push_back({h.cx + u * (W + grow) + h.s * W * 0.12, h.top + v * L - grow * (v < 0.2 ? 1 : 0.3)});
    };
    if (sides) {
        for (const auto& r : full)
            outer(r[0], r[1]);
        // The inner edge of the right sideburn. Its twin at the end closes the left one, and both
        // are left out when there are no sides.
        pts.push_back(h.At(1.3, 0.96, h.top + 0.42 * L));
    } else {
        for (const auto& r : top)
            outer(r[0], r[1]);
    }
    // Hairline, from right to left, following the turn; a receding line climbs at the temples.
    const double r = recede / 2.6;
    // recede is measured against 2.6, so r is 1 at that value. With a length of 120 the temple
    // then climbs by 0.14 * 120 = 16.8 and moves 0.25 radians inwards. The middle point of the
    // hairline does not move, which leaves a peak over the forehead.
    pts.push_back(h.At(1.1 - r * 0.25, 0.96, h.top + (temple - r * 0.14) * L));
    pts.push_back(h.At(0.55 - r * 0.2, 0.99, h.top + (hairline - r * 0.09) * L));
    pts.push_back(h.At(0, 1.0, h.top + hairline * L));
    pts.push_back(h.At(-0.55 + r * 0.2, 0.99, h.top + (hairline - r * 0.09) * L));
    pts.push_back(h.At(-1.1 + r * 0.25, 0.96, h.top + (temple - r * 0.14) * L));
    if (sides)
        pts.push_back(h.At(-1.3, 0.96, h.top + 0.42 * L));
    SmoothClosed(c, pts);
}

// Gives a flat mass of hair its volume: dark on the right, light at the upper left, then dark and
// light speckle. The caller fills the mass first. texture is the density of the dark speckle, and
// the light one gets 0.6 of it.
void ShadeHairMass(Painter& p, const Head& h, const Shades& sh, const PathFunction& mass, Colour hair, Dice& dice,
                   double texture)
{
    cairo_t* cr = p.cr;
    cairo_save(cr);
    mass(cr);
    cairo_clip(cr);
    p.Soft([&](cairo_t* c) { Ellipse(c, h.cx + h.width * 0.9, h.top + 40, h.width * 0.7, 60); }, Scale(hair, 0.35), 0.7,
           14);
    p.Soft([&](cairo_t* c) { Ellipse(c, h.cx - h.width * 0.35, h.top + 10, h.width * 0.4, 12); },
           Mix(hair, Colour{1, 0.95, 0.85}, 0.45), 0.45, 9);
    p.Speckle(mass, Scale(hair, 0.45), 0.6, texture, 0.45, dice);
    p.Speckle(mass, Mix(hair, Colour{1, 0.95, 0.85}, 0.35), 0.35, texture * 0.6, 0.4, dice);
    // Rim light along the mass's own right edge.
    cairo_rectangle(cr, h.cx + h.width * 0.25, 0, 256, h.eyeY);
    // Clips add up, so this narrows the mass to its part right of centre and above the eyes. The
    // stroke below goes round the whole contour, but only that part of it shows.
    cairo_clip(cr);
    p.Soft(mass, sh.rim, 0.45, 2.5, 3);
    cairo_restore(cr);
}

// Tight curls: little arcs, lit from the upper left.
void Coils(cairo_t* cr, const Head& h, const PathFunction& area, Colour hair, int count, Dice& dice)
{
    cairo_save(cr);
    area(cr);
    double x0, y0, x1, y1;
    // The bounds have to be read before cairo_clip, which discards the path. Positions are drawn
    // from this box, so curls that land outside the area are clipped away and fewer than count may
    // be seen.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_clip(cr);
    for (int i = 0; i < count; ++i) {
        const double x = dice.Range(x0, x1), y = dice.Range(y0, y1);
        // Brightness falls to the right and downwards: 0.55 at the top of the middle line, 0.88
        // one head half-width to the left of it and 0.22 as far to the right.
        const double lit = std::clamp(0.55 - (x - h.cx) / (3 * h.width) - (y - h.top) / 200.0, 0.0, 1.0);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, dice.Range(1.1, 2.2), dice.Range(0, 3), dice.Range(4, 6.5));
        SetColour(cr, Mix(Scale(hair, 0.5), Mix(hair, Colour{0.9, 0.8, 0.7}, 0.35), lit), 0.5);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The part of an afro that stands behind the head, painted before ears and face so that they cover
// its middle. Other styles leave at once without drawing from the dice.
void HairBehind(Painter& p, const Traits& t, const Head& h, const Shades& sh, Dice& dice)
{
    if (t.hairStyle != Hair::Afro)
        return;
    const double W = h.width;
    auto mass = [&](cairo_t* c) {
        std::vector<Point> pts;
        for (int i = 0; i < 28; ++i) {
            const double a = i * 2 * M_PI / 28;
            // Two waves that do not fit evenly into the circle make the edge uneven, by at most
            // 0.055 of the radius, and without the dice: the outline is built anew for each use
            // and must come out the same.
            const double r = 1.0 + 0.035 * std::sin(i * 2.7) + 0.02 * std::cos(i * 5.1);
            pts.push_back({h.cx + h.s * W * 0.1 + std::cos(a) * W * 1.36 * r,
                           h.top + 0.24 * h.length + std::sin(a) * h.length * 0.44 * r});
        }
        SmoothClosed(c, pts);
    };
    p.Soft(mass, t.hair, 1.0, 2.2);
    ShadeHairMass(p, h, sh, mass, t.hair, dice, 0.0);
    // Curls.
    cairo_t* cr = p.cr;
    cairo_save(cr);
    mass(cr);
    cairo_clip(cr);
    for (int i = 0; i < 520; ++i) {
        // The box reaches about as far as the mass itself, so curls get right up to its edge;
        // those in the corners fall to the clip.
        const double x = h.cx + dice.Range(-1.45, 1.45) * W, y = h.top + dice.Range(-0.22, 0.7) * h.length;
        const double lit = std::clamp(0.55 - (x - h.cx) / (3 * W) - (y - h.top) / 220.0, 0.0, 1.0);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, dice.Range(1.2, 2.4), dice.Range(0, 3), dice.Range(4, 6.5));
        SetColour(cr, Mix(Scale(t.hair, 0.5), Mix(t.hair, Colour{0.9, 0.8, 0.7}, 0.35), lit), 0.5);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Runs after the head's clip is lifted, so hair can rise above the skull, but still under the
// head's tilt. Each style lays a base, then its texture. Parts that must stay on the scalp go
// through headClip.
void HairOnTop(Painter& p, const Traits& t, const Head& h, const Shades& sh, Dice& dice)
{
    cairo_t* cr = p.cr;
    const Colour hair = t.hair;
    const double W = h.width, L = h.length;
    // Saves the state but does not restore it: each use needs its own cairo_restore, or the clip
    // and the save stay behind for whatever is painted next.
    auto headClip = [&]() {
        cairo_save(cr);
        HeadPath(h, cr);
        cairo_clip(cr);
    };
    auto shine = [&](double alpha) {
        headClip();
        p.Soft([&](cairo_t* c) { Ellipse(c, h.cx - W * 0.3 + h.s * 8, h.top + 0.09 * L, W * 0.28, 7, -0.3); },
               Colour{1, 0.96, 0.9}, alpha, 6);
        cairo_restore(cr);
    };
    // Hair too short to have volume: a translucent cap, with speckle slightly stronger than the
    // cap itself, held inside the head's outline.
    auto stubbleCap = [&](double alpha, double hairline, double temple, double recede) {
        headClip();
        auto cap = [&](cairo_t* c) { HairCap(h, c, 0, hairline, temple, recede); };
        p.Soft(cap, hair, alpha, 2.5);
        p.Speckle(cap, Scale(hair, 0.7), alpha * 1.2, 1.4, 0.35, dice);
        cairo_restore(cr);
    };
    switch (t.hairStyle) {
    case Hair::Bald: shine(0.45); break;
    case Hair::Shaved:
        stubbleCap(0.28, 0.19, 0.33, 0);
        shine(0.3);
        break;
    case Hair::Buzz: {
        headClip();
        auto cap = [&](cairo_t* c) { HairCap(h, c, 0, 0.19, 0.32, 0); };
        p.Soft(cap, hair, 0.82, 1.6);
        cairo_restore(cr);
        // Shading uses a cap 1.2 larger than the base, so its rim light falls just off the skull
        // and the hair seems to have some thickness.
        auto grown = [&](cairo_t* c) { HairCap(h, c, 1.2, 0.19, 0.32, 0); };
        ShadeHairMass(p, h, sh, grown, hair, dice, 1.5);
        break;
    }
    case Hair::Crop:
    case Hair::Receding:
    case Hair::Swept: {
        // 2.6 is the full climb of the temples in HairCap; 1.8 gives about 0.69 of it.
        const double recede = t.hairStyle == Hair::Receding ? (t.ancestry == Ancestry::African ? 2.6 : 1.8) : 0;
        const double volume = t.hairStyle == Hair::Swept ? 5 : t.hairStyle == Hair::Crop ? 4 : 1.5;
        const bool sides = t.hairStyle != Hair::Crop;
        if (!sides) {
            // Faded sides under a fuller top.
            headClip();
            auto fade = [&](cairo_t* c) { HairCap(h, c, 1, 0.2, 0.31, 0); };
            p.Soft(fade, hair, 0.8, 1.8);
            p.Speckle(fade, Scale(hair, 0.7), 0.6, 1.2, 0.35, dice);
            cairo_restore(cr);
        }
        // Captures volume, recede and sides, so the fill, the shading and the strand clip below
        // all use one shape.
        auto cap = [&](cairo_t* c) {
            HairCap(h, c, volume, t.hairStyle == Hair::Swept ? 0.17 : 0.2, 0.31, recede, sides);
        };
        p.Soft(cap, hair, 1.0, sides ? 1.4 : 2.6);
        ShadeHairMass(p, h, sh, cap, hair, dice, 1.0);
        // Tight curls take the place of the combed strands here, so this branch leaves the switch
        // before they are drawn.
        if (t.ancestry == Ancestry::African) {
            Coils(cr, h, cap, hair, 140, dice);
            if (t.hairStyle == Hair::Receding)
                shine(0.2);
            break;
        }
        cairo_save(cr);
        cap(cr);
        cairo_clip(cr);
        // Strands: combed back, or swept to one side.
        const int strands = t.hairStyle == Hair::Swept ? 40 : 26;
        for (int i = 0; i < strands; ++i) {
            const double u = dice.Range(-1.0, 1.0);
            const double x0 = h.cx + u * W * 0.95 + h.s * W * 0.3, y0 = h.top + dice.Range(0.14, 0.24) * L;
            // Swept strands all bend the same way, by half a head half-width. Otherwise the bend
            // grows with the distance from the middle, up to 8 outwards, and strands fan back from
            // the forehead.
            const double bend = t.hairStyle == Hair::Swept ? W * 0.5 : u * 8;
            cairo_move_to(cr, x0, y0);
            cairo_curve_to(cr, x0 + bend * 0.3, y0 - 12, x0 + bend * 0.8, h.top + 4, x0 + bend, h.top - 6);
            const bool light = i % 3 == 0;
            SetColour(cr, light ? Mix(hair, Colour{1, 0.95, 0.85}, 0.35) : Scale(hair, 0.5), light ? 0.35 : 0.5);
            cairo_set_line_width(cr, dice.Range(0.4, 0.9));
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        if (t.hairStyle == Hair::Receding)
            shine(0.2);
        break;
    }
    case Hair::Mohawk: {
        stubbleCap(0.22, 0.19, 0.33, 0);
        const double x = h.cx + h.s * W * 0.35, half = W * 0.24;
        auto strip = [&](cairo_t* c) {
            // A fin of short spikes from the forehead back over the crown.
            std::vector<Point> pts = {{x - half * 0.7, h.top + 0.2 * L}, {x - half, h.top + 0.04 * L}};
            // Seven points across the fin, with each odd one 5 lower, which makes the spikes. The
            // heights above the crown are 12, 10, 17.2, 13, 17.2, 10 and 12.
            for (int i = 0; i <= 6; ++i) {
                const double f = i / 6.0;
                const double px = x - half + 2 * half * f;
                const double rise = 12 + 6 * std::sin(f * M_PI);
                pts.push_back({px, h.top - rise + (i % 2) * 5});
            }
            pts.push_back({x + half, h.top + 0.04 * L});
            pts.push_back({x + half * 0.7, h.top + 0.2 * L});
            pts.push_back({x, h.top + 0.22 * L});
            SmoothClosed(c, pts);
        };
        p.Soft(strip, hair, 1.0, 0.8);
        ShadeHairMass(p, h, sh, strip, hair, dice, 1.6);
        break;
    }
    case Hair::HighTop: {
        stubbleCap(0.55, 0.19, 0.32, 0);
        const double x = h.cx + h.s * W * 0.15;
        // A flat-topped block up to 29 above the crown. Its lower edge rests on the forehead, over
        // the short sides that stubbleCap has just laid.
        auto block = [&](cairo_t* c) {
            SmoothClosed(c, {{x - W * 0.92, h.top + 0.2 * L},
                             {x - W * 0.95, h.top - 6},
                             {x - W * 0.85, h.top - 26},
                             {x, h.top - 29},
                             {x + W * 0.85, h.top - 26},
                             {x + W * 0.95, h.top - 6},
                             {x + W * 0.92, h.top + 0.2 * L},
                             {x, h.top + 0.17 * L}});
        };
        p.Soft(block, hair, 1.0, 1.0);
        ShadeHairMass(p, h, sh, block, hair, dice, 2.4);
        break;
    }
    case Hair::Afro: {
        // Only the front edge; the mass behind the head is already there from HairBehind, in the
        // same hair colour.
        auto front = [&](cairo_t* c) { HairCap(h, c, 0, 0.18, 0.3, 0); };
        p.Soft(front, hair, 1.0, 1.2);
        Coils(cr, h, front, hair, 160, dice);
        break;
    }
    case Hair::Cornrows: {
        auto cap = [&](cairo_t* c) { HairCap(h, c, 1.5, 0.19, 0.31, 0); };
        p.Soft(cap, hair, 1.0, 0.8);
        cairo_save(cr);
        cap(cr);
        cairo_clip(cr);
        // Rows run from the hairline back over the crown; the scalp shows in the partings.
        const int rows = 7;
        for (int i = 0; i < rows; ++i) {
            // Spreads the rows evenly from -0.9 to 0.9 in steps of 0.3. Outer rows start lower, at
            // 0.281 of the length for 0.9 against 0.2 in the middle, following the curve of the
            // hairline.
            const double u = -0.9 + 1.8 * i / (rows - 1);
            const Point start = h.At(u * 1.05, 1.0, h.top + (0.2 + 0.1 * u * u) * L);
            const Point end{h.cx + u * W * 0.45 + h.s * W * 0.1, h.top - 4};
            const Point mid{(start.x + end.x) / 2 + u * 6, (start.y + end.y) / 2};
            cairo_move_to(cr, start.x - 3.5, start.y);
            cairo_curve_to(cr, mid.x - 3.5, mid.y, end.x - 2, end.y + 10, end.x - 2, end.y);
            SetColour(cr, Scale(sh.base, 0.7), 0.55);
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
            for (int k = 0; k < 9; ++k) {
                const double f = k / 8.0;
                // A point on the quadratic Bezier with mid as its control; at f = 0.5 it is a
                // quarter start, half mid and a quarter end. Nine slanted ovals along it read as
                // the links of a braid.
                const double bx = (1 - f) * (1 - f) * start.x + 2 * f * (1 - f) * mid.x + f * f * end.x;
                const double by = (1 - f) * (1 - f) * start.y + 2 * f * (1 - f) * mid.y + f * f * end.y;
                const double lit = std::clamp(0.6 - (bx - h.cx) / (2.2 * W), 0.0, 1.0);
                Ellipse(cr, bx, by, 2.6, 1.6, 0.6);
                SetColour(cr, Mix(Scale(hair, 0.6), Mix(hair, Colour{0.9, 0.85, 0.8}, 0.35), lit), 0.8);
                cairo_fill(cr);
            }
        }
        cairo_restore(cr);
        break;
    }
    case Hair::Twists: {
        auto cap = [&](cairo_t* c) { HairCap(h, c, 3.5, 0.19, 0.31, 0); };
        p.Soft(cap, hair, 1.0, 1.0);
        ShadeHairMass(p, h, sh, cap, hair, dice, 0.6);
        // No clip here, so the twists can stick out beyond the cap.
        cairo_save(cr);
        for (int i = 0; i < 95; ++i) {
            const double u = dice.Range(-1.05, 1.05);
            const double x = h.cx + u * W + h.s * W * 0.15;
            // Twists near the middle may rise by up to 8; towards u = 1 or -1 the lift fades to
            // nothing and the base line drops by 0.2 of the length, round the skull.
            const double y = h.top + (0.02 + 0.2 * u * u) * L - dice.Range(0, 8) * (1 - u * u);
            const double lit = std::clamp(0.6 - u * 0.5, 0.0, 1.0);
            Ellipse(cr, x, y, 1.8, 5.0, u * 0.8 + dice.Range(-0.2, 0.2));
            SetColour(cr, Mix(Scale(hair, 0.55), Mix(hair, Colour{0.95, 0.85, 0.7}, 0.4), lit), 0.9);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        break;
    }
    }
}

// Lays injuries over the finished face, still inside the head clip. The swelling goes on
// swollenSide; bruise, scar and cut go on the other side, so they do not pile up on the swollen
// eye.
void Marks(Painter& p, const Traits& t, const Head& h, const Shades& sh, int swollenSide)
{
    cairo_t* cr = p.cr;
    const int side = -swollenSide;
    if (t.swollen) {
        const Point e = h.At(swollenSide * t.eyeGap, 0.95, h.eyeY - h.eyeHeight - 2);
        const Colour puff = Mix(sh.base, Colour{0.55, 0.16, 0.3}, 0.4);
        p.Soft([&](cairo_t* c) { Ellipse(c, e.x, e.y + 1, h.eyeHalf * 1.4, 6.5); }, puff, 0.75, 3.5);
        p.Soft([&](cairo_t* c) { Ellipse(c, e.x, e.y + 4.5, h.eyeHalf * 1.1, 2); }, sh.deep, 0.35, 1.5);
        p.Soft([&](cairo_t* c) { Ellipse(c, e.x - 2, e.y - 1.5, h.eyeHalf * 0.8, 2.5); }, sh.light, 0.5, 2.5);
        p.Soft([&](cairo_t* c) { Ellipse(c, e.x + swollenSide * 2, e.y + h.eyeHeight + 9, h.eyeHalf, 4); }, puff, 0.45,
               4);
    }
    if (t.bruise) {
        const Point e = h.At(side * t.eyeGap, 0.95, h.eyeY + h.eyeHeight + 4);
        p.Soft([&](cairo_t* c) { Ellipse(c, e.x, e.y, h.eyeHalf, 3.5); }, Colour{0.35, 0.2, 0.35}, 0.4, 3);
    }
    if (t.scar) {
        // Slants through the brow, from 7 above it to 3 below. The wide dark stroke leaves a
        // margin round the thin pale one, so the scar looks raised.
        const Point a = h.At(side * 0.6, 0.95, h.browY - 7), b = h.At(side * 0.4, 0.95, h.browY + 3);
        p.Soft(
            [&](cairo_t* c) {
                cairo_move_to(c, a.x, a.y);
                cairo_line_to(c, b.x, b.y);
            },
            sh.shadow, 0.5, 0.6, 2.2);
        p.Soft(
            [&](cairo_t* c) {
                cairo_move_to(c, a.x, a.y);
                cairo_line_to(c, b.x, b.y);
            },
            Mix(sh.light, Colour{0.95, 0.7, 0.7}, 0.3), 0.8, 0.3, 0.9);
    }
    if (t.cut) {
        const Point a = h.At(side * 0.5, 0.96, h.browY - 2);
        p.Soft(
            [&](cairo_t* c) {
                cairo_move_to(c, a.x - 4, a.y + 1);
                cairo_line_to(c, a.x + 4, a.y - 1);
            },
            Colour{0.45, 0.04, 0.04}, 0.9, 0.5, 1.4);
        p.Soft(
            [&](cairo_t* c) {
                // A trickle from the cut, 8 units down and drifting towards the outside of the
                // face.
                cairo_move_to(c, a.x + side, a.y);
                cairo_curve_to(c, a.x + side * 1.5, a.y + 4, a.x + side * 2.5, a.y + 6, a.x + side * 2.5, a.y + 8);
            },
            Colour{0.55, 0.05, 0.05}, 0.7, 0.5, 1.0);
    }
    if (t.plaster) {
        // Over the brow, across the bridge of the nose, or on the cheekbone.
        const int spot = t.plasterSpot;
        // 0 is the brow, 1 the bridge of the nose, and any other value the cheekbone.
        const Point a = spot == 0   ? h.At(side * 0.5, 0.96, h.browY - 3)
                        : spot == 1 ? h.At(0, 1.05, h.eyeY + 4)
                                    : h.At(side * 0.6, 0.95, h.eyeY + 0.13 * h.length);
        cairo_save(cr);
        // Moves the origin to the plaster's middle, so that the turn and the scaling below act
        // about it and the band can be given as a plain box from -10 to 10.
        cairo_translate(cr, a.x, a.y);
        cairo_rotate(cr, spot == 1 ? 0.1 * side : side * (spot == 0 ? 0.45 : -0.5));
        if (spot == 1)
            cairo_scale(cr, 0.85, 0.9);
        p.Soft([&](cairo_t* c) { cairo_rectangle(c, -10, -3 + 1.5, 20, 7); }, sh.deep, 0.4, 2);
        cairo_new_path(cr);
        cairo_rectangle(cr, -10, -3.5, 20, 7);
        cairo_pattern_t* band = cairo_pattern_create_linear(0, -3.5, 0, 3.5);
        cairo_pattern_add_color_stop_rgb(band, 0, 0.93, 0.82, 0.68);
        cairo_pattern_add_color_stop_rgb(band, 1, 0.76, 0.63, 0.5);
        cairo_set_source(cr, band);
        cairo_fill(cr);
        cairo_pattern_destroy(band);
        cairo_rectangle(cr, -3.5, -2.5, 7, 5);
        SetColour(cr, Colour{0.97, 0.95, 0.9});
        cairo_fill(cr);
        for (int i = 0; i < 6; ++i) {
            // i % 3 steps along a group and the whole-number i / 3 jumps to the other end. The
            // holes fall at -8, -6.4 and -4.8, then at 5.5, 7.1 and 8.7, clear of the pad between
            // -3.5 and 3.5.
            cairo_arc(cr, -8 + (i % 3) * 1.6 + (i / 3) * 13.5, -1 + (i % 2) * 2, 0.35, 0, 2 * M_PI);
            SetColour(cr, Colour{0.5, 0.4, 0.3}, 0.6);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

// Dresses the body in body coordinates, outside the head's tilt. PaintPortrait calls it before the
// head for a robe and after it for a towel or vest, so a collar goes behind the jaw while a towel
// lies in front.
void Clothes(Painter& p, const Traits& t, const Head& h, Dice& dice)
{
    cairo_t* cr = p.cr;
    const double nh = h.width * 0.72 * t.neck;
    const double cx = h.cx + h.s * h.width * 0.15;
    const double base = h.chinY;
    const Colour cloth = t.cloth;
    const Colour clothDark = Scale(cloth, 0.45), clothLight = Mix(cloth, Colour{1, 1, 1}, 0.3);
    if (t.wear == Wear::Towel) {
        for (int side = -1; side <= 1; side += 2) {
            const std::vector<Point> centre = {{cx + side * (nh - 2), base - 8},
                                               {cx + side * (nh + 10), base + 14},
                                               {cx + side * (nh + 4), base + 44},
                                               {cx + side * (nh - 8), 270}};
            // One width for each point of centre; the two lists belong together and must keep the
            // same length.
            const std::vector<double> widths = {16, 27, 30, 30};
            auto band = [&](cairo_t* c) { Ribbon(c, centre, widths); };
            p.Soft(
                [&](cairo_t* c) {
                    // The towel's shadow: the same band moved outwards by a few units and blurred,
                    // painted first so that the cloth covers most of it.
                    Ribbon(c, {{centre[0].x + side * 3, centre[0].y + 4}, {centre[1].x + side * 4, centre[1].y + 3},
                               {centre[2].x + side * 4, centre[2].y}, {centre[3].x + side * 4, 270}},
                           widths);
                },
                Colour{0, 0, 0}, 0.5, 6);
            cairo_save(cr);
            band(cr);
            SetColour(cr, cloth);
            cairo_fill_preserve(cr);
            cairo_clip(cr);
            p.Soft(
                [&](cairo_t* c) {
                    // A dark stroke towards the outer edge here and a light one nearer the neck
                    // below make the flat band look rolled.
                    SmoothOpen(c, {{centre[0].x + side * 8, centre[0].y}, {centre[1].x + side * 12, centre[1].y},
                                   {centre[2].x + side * 14, centre[2].y}, {centre[3].x + side * 14, 270}});
                },
                clothDark, side > 0 ? 0.75 : 0.5, 5, 10);
            p.Soft(
                [&](cairo_t* c) {
                    SmoothOpen(c, {{centre[0].x - side * 2, centre[0].y}, {centre[1].x - side * 4, centre[1].y},
                                   {centre[2].x - side * 5, centre[2].y}, {centre[3].x - side * 5, 270}});
                },
                clothLight, side < 0 ? 0.55 : 0.25, 4, 6);
            // Terry loops and a woven stripe.
            p.Speckle(band, clothDark, 0.3, 2.0, 0.45, dice);
            p.Speckle(band, clothLight, 0.3, 1.2, 0.4, dice);
            for (int stripe = 0; stripe < 2; ++stripe)
                p.Soft(
                    [&](cairo_t* c) {
                        // Two stripes 5 apart that sag in the middle with the cloth. They are
                        // drawn wide and left to the band's clip to trim.
                        cairo_move_to(c, centre[2].x - 18, base + 54 + stripe * 5);
                        cairo_curve_to(c, centre[2].x - 6, base + 57 + stripe * 5, centre[2].x + 6, base + 57 + stripe * 5,
                                       centre[2].x + 18, base + 55 + stripe * 5);
                    },
                    t.trim, 0.55, 0.8, 2.2);
            cairo_restore(cr);
        }
    } else if (t.wear == Wear::Robe) {
        // The robe follows the shoulders by taking entries 2 to 5 of the body outline for its left
        // half and 9 down to 6 for the right, moved a few units outwards so that no skin shows
        // along the edge.
        const std::vector<Point> body = BodyOutline(t, h);
        auto robe = [&](cairo_t* c) {
            SmoothClosed(c, {{cx - nh - 8, base - 2},
                             {body[2].x - 4, body[2].y - 2},
                             {body[3].x - 3, body[3].y - 3},
                             {body[4].x - 4, body[4].y},
                             {body[5].x - 4, 300},
                             {cx - 10, 300},
                             {cx - 4, base + 60},
                             {cx - nh * 0.7, base + 14}});
            SmoothClosed(c, {{cx + nh + 8, base - 2},
                             {body[9].x + 4, body[9].y - 2},
                             {body[8].x + 3, body[8].y - 3},
                             {body[7].x + 4, body[7].y},
                             {body[6].x + 4, 300},
                             {cx + 10, 300},
                             {cx + 4, base + 60},
                             {cx + nh * 0.7, base + 14}});
        };
        p.Soft(robe, Colour{0, 0, 0}, 0.5, 5);
        cairo_save(cr);
        robe(cr);
        SetColour(cr, cloth);
        cairo_fill_preserve(cr);
        cairo_clip(cr);
        // Satin: dark folds and long sheen.
        p.Soft([&](cairo_t* c) { Ellipse(c, cx + t.shoulders, base + 70, 50, 70); }, clothDark, 0.8, 20);
        for (int i = 0; i < 4; ++i) {
            // Four folds 52 apart, at -78, -26, 26 and 78 from the centre before the jitter. The
            // two on the left are light and the two on the right dark.
            const double x = cx + (i - 1.5) * 52 + dice.Range(-8, 8);
            p.Soft(
                [&](cairo_t* c) {
                    cairo_move_to(c, x - 6, base + 20);
                    cairo_curve_to(c, x, base + 40, x - 4, base + 60, x + 2, 270);
                },
                i < 2 ? clothLight : clothDark, 0.45, 4, 5);
        }
        // The shawl collar.
        for (int side = -1; side <= 1; side += 2) {
            const std::vector<Point> lapel = {
                {cx + side * (nh + 2), base - 6}, {cx + side * (nh * 0.85), base + 16}, {cx + side * 10, base + 58}, {cx + side * 6, 270}};
            const std::vector<double> widths = {13, 18, 21, 22};
            cairo_save(cr);
            // Lifts the robe's clip so that the collar can stand over the open chest and the neck.
            // The restore at the end of the loop body brings the clip back for the next lapel.
            cairo_reset_clip(cr);
            Ribbon(cr, lapel, widths);
            SetColour(cr, t.trim);
            cairo_fill_preserve(cr);
            cairo_clip(cr);
            p.Soft(
                [&](cairo_t* c) {
                    SmoothOpen(c, {{lapel[0].x + side * 5, lapel[0].y}, {lapel[1].x + side * 6, lapel[1].y},
                                   {lapel[2].x + side * 7, lapel[2].y}, {lapel[3].x + side * 7, 270}});
                },
                Scale(t.trim, 0.4), 0.7, 3, 5);
            p.Soft(
                [&](cairo_t* c) {
                    SmoothOpen(c, {{lapel[0].x - side * 2, lapel[0].y}, {lapel[1].x - side * 3, lapel[1].y},
                                   {lapel[2].x - side * 3, lapel[2].y}, {lapel[3].x - side * 3, 270}});
                },
                Mix(t.trim, Colour{1, 1, 1}, 0.5), 0.5, 2, 2);
            cairo_restore(cr);
        }
        cairo_restore(cr);
    } else if (t.wear == Wear::Vest) {
        // The sides run 30 inside the shoulders, which leaves them bare. The last three points and
        // the first and eighth form the neckline.
        auto vest = [&](cairo_t* c) {
            SmoothClosed(c, {{cx - nh - 6, base + 12},
                             {cx - nh - 24, base + 22},
                             {cx - t.shoulders + 34, base + 60},
                             {cx - t.shoulders + 30, 300},
                             {cx + t.shoulders - 30, 300},
                             {cx + t.shoulders - 34, base + 60},
                             {cx + nh + 24, base + 22},
                             {cx + nh + 6, base + 12},
                             {cx + nh * 0.6, base + 40},
                             {cx, base + 48},
                             {cx - nh * 0.6, base + 40}});
        };
        p.Soft(vest, Colour{0, 0, 0}, 0.45, 4);
        cairo_save(cr);
        vest(cr);
        SetColour(cr, cloth);
        cairo_fill_preserve(cr);
        cairo_clip(cr);
        p.Soft([&](cairo_t* c) { Ellipse(c, cx + t.shoulders * 0.8, base + 70, 45, 70); }, clothDark, 0.7, 18);
        p.Soft([&](cairo_t* c) { Ellipse(c, cx - t.shoulders * 0.5, base + 40, 20, 30); }, clothLight, 0.35, 12);
        p.Soft(
            [&](cairo_t* c) {
                // Repeats the five neckline points of the vest so that the trim sits on its edge;
                // move both together. The clip keeps the inner half of the stroke.
                SmoothOpen(c, {{cx - nh - 6, base + 12}, {cx - nh * 0.6, base + 40}, {cx, base + 48},
                               {cx + nh * 0.6, base + 40}, {cx + nh + 6, base + 12}});
            },
            t.trim, 0.9, 0.6, 3.5);
        p.Speckle(vest, clothDark, 0.12, 1.0, 0.4, dice);
        cairo_restore(cr);
    }
}

// Darkens the edges of the whole picture and then adds grain, so the grain lies over figure,
// backdrop and vignette alike. It must come last, because anything painted later would lack both.
void Finish(Painter& p, Dice& dice)
{
    cairo_t* cr = p.cr;
    cairo_pattern_t* vignette = cairo_pattern_create_radial(128, 118, 90, 128, 128, 200);
    // Clear inside the first circle and up to 0.6 black at the second. The corners are 181 from
    // the middle, short of the radius of 200, so they stay a little below 0.6.
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.6);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
    p.Grain(4, dice);
}

}  // namespace

// Paints from back to front on a canvas of its own: backdrop, body, robe, then the tilted head,
// then towel or vest. Canvas and dice are local, so calls on several threads share neither.
Image PaintPortrait(const Traits& t, int number)
{
    Painter p;
    // Seeded by the portrait's number alone. The steps below draw from it in turn, so changing
    // their order or their number of draws alters the later details of this portrait but not of
    // the others.
    Dice dice(static_cast<uint64_t>(number) * 104729u + 3u);
    const Head h = Measure(t);
    const Shades sh = ShadesOf(t);
    cairo_t* cr = p.cr;
    Backdrop(p, t, dice);
    Body(p, t, h, sh);
    if (t.wear == Wear::Robe)
        Clothes(p, t, h, dice);
    // Two saves are nested. This outer one holds the tilt for all that belongs to the head; the
    // inner one below adds the clip to the face.
    cairo_save(cr);
    // The head tilts about the neck.
    cairo_translate(cr, h.cx, h.chinY + 10);
    cairo_rotate(cr, t.roll);
    // Completes the turn about a fixed point 10 below the chin: cairo applies the last call first,
    // moving that point to the origin, turning, and moving it back.
    cairo_translate(cr, -h.cx, -(h.chinY + 10));
    HairBehind(p, t, h, sh, dice);
    Ear(p, t, h, sh, -1);
    Ear(p, t, h, sh, 1);
    cairo_save(cr);
    HeadPath(h, cr);
    SetColour(cr, sh.base);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    HeadShading(p, t, h, sh);
    // Odd portraits have the swelling on the right and even ones on the left. Marks receives the
    // same value, so the puffed skin lands on the eye that Eye has narrowed.
    const int swollenSide = number % 2 ? 1 : -1;
    for (int side = -1; side <= 1; side += 2) {
        Eye(p, t, h, sh, side, t.swollen && side == swollenSide);
        Brow(p, t, h, sh, side, t.beardColour);
    }
    Nose(p, t, h, sh);
    FacialHair(p, t, h, sh, dice, false);
    Mouth(p, t, h, sh);
    FacialHair(p, t, h, sh, dice, true);
    Marks(p, t, h, sh, swollenSide);
    RimLight(p, h, sh);
    // Ends the face clip but not the tilt, so that hair can stand out beyond the skull and still
    // lean with the head.
    cairo_restore(cr);
    HairOnTop(p, t, h, sh, dice);
    // Back to the upright canvas: towel and vest hang from the shoulders, which do not tilt.
    cairo_restore(cr);
    if (t.wear == Wear::Towel || t.wear == Wear::Vest)
        Clothes(p, t, h, dice);
    Finish(p, dice);
    return p.ToImage();
}
