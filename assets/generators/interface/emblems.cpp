/*
 * Draws small pictures as cairo paths around a centre point, scaled to a requested size, in a
 * plain or a lit look. DrawEmblem picks the shape and measures it in units of one fortieth of the
 * size. Shapes with a metallic finish leave their path current and pass it to Metal, which shades,
 * outlines and clears it, while the others set flat colours themselves. Parts are painted back to
 * front, so the order of steps within a case decides what overlaps what.
 */
#include "interface/emblems.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Consumes the current path. y0 and y1 should span the shape's top and bottom, as cairo carries on
// the end colours beyond them. The outline is 1.2 in the current transform and does not grow with
// the emblem, so undo any scaling before calling.
void Metal(cairo_t* cr, double y0, double y1, bool lit)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    if (lit) {
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.97, 0.8);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 1, 0.78, 0.3);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.7, 0.42, 0.1);
    } else {
        cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.86, 0.62);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 0.78, 0.58, 0.26);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.3, 0.1);
    }
    cairo_set_source(cr, p);
    // Preserving the path lets the stroke below outline the same shape; a plain fill would clear
    // it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgba(cr, 0.1, 0.05, 0.02, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

}  // namespace

// Of the cases, Ring and Calendar do not read lit; elsewhere it changes colour or opacity, not
// geometry. s must not be zero, because Money scales by it and cairo puts the context into a
// lasting error state on a singular matrix. Start with no pending path: cairo_save does not set
// the path aside, and Boxer's first arc would be joined to it.
void DrawEmblem(cairo_t* cr, Emblem emblem, double cx, double cy, double s, bool lit)
{
    cairo_save(cr);
    // A size of 62 gives u = 1.55, so a shape 30 units wide comes out 46.5 pixels wide.
    const double u = s / 40.0;
    switch (emblem) {
    case Emblem::Gloves: {
        const Rgb red = lit ? Hex(0xe0392a) : Palette::Red;
        const Rgb blue = lit ? Hex(0x3d72d8) : Palette::Blue;
        // Two gloves meeting fist to fist: the opponent's red and the player's blue.
        cairo_save(cr);
        cairo_translate(cr, cx - 16 * u, cy + 3 * u);
        cairo_rotate(cr, -0.35);
        Glove(cr, -16 * u, -12 * u, 30 * u, 24 * u, red);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, cx + 16 * u, cy + 3 * u);
        // Mirroring before the rotation makes the same angle and box give the opposite tilt, so
        // the second glove is a reflection of the first.
        cairo_scale(cr, -1, 1);
        cairo_rotate(cr, -0.35);
        Glove(cr, -16 * u, -12 * u, 30 * u, 24 * u, blue);
        cairo_restore(cr);
        break;
    }
    case Emblem::Boxer: {
        cairo_arc(cr, cx, cy - 8 * u, 8.5 * u, 0, 2 * Pi);
        Metal(cr, cy - 17 * u, cy, lit);
        // The shoulders are two mirrored curves meeting at the neck, and closing the path gives
        // the flat base. Metal has already cleared the head's path, so the two shapes stay
        // separate.
        cairo_move_to(cr, cx - 17 * u, cy + 17 * u);
        cairo_curve_to(cr, cx - 16 * u, cy + 4 * u, cx - 8 * u, cy + 2 * u, cx, cy + 2 * u);
        cairo_curve_to(cr, cx + 8 * u, cy + 2 * u, cx + 16 * u, cy + 4 * u, cx + 17 * u, cy + 17 * u);
        cairo_close_path(cr);
        Metal(cr, cy, cy + 17 * u, lit);
        break;
    }
    case Emblem::Money: {
        // Coins are painted from the top, centred at cy - 3u, down to cy + 12u. Each is 8u tall on
        // a step of 5u, so every lower coin overlaps the one above by 3u.
        for (int i = 3; i >= 0; --i) {
            cairo_save(cr);
            cairo_translate(cr, cx - 7 * u, cy + 12 * u - i * 5 * u);
            cairo_scale(cr, 12 * u, 4 * u);
            cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
            // The ellipse keeps its shape after the restore because cairo has already transformed
            // the path. Calling Metal before it would stretch the outline: at u = 1, to 14.4
            // across and 4.8 down.
            cairo_restore(cr);
            Metal(cr, cy - 8 * u, cy + 16 * u, lit);
        }
        cairo_arc(cr, cx + 8 * u, cy - 2 * u, 11 * u, 0, 2 * Pi);
        Metal(cr, cy - 13 * u, cy + 9 * u, lit);
        TextStyle t;
        t.face = Face::DisplayBold;
        t.size = 19 * u;
        t.fill = Hex(0x5a3208);
        t.fillBottom = Hex(0x3a1e04);
        TextMiddle(cr, "$", cx + 8 * u, cy - 2 * u, Align::Centre, t);
        break;
    }
    case Emblem::Trophy: {
        // Traced clockwise from the left of the lip, down the right side, across the foot and back
        // up. Each right-hand point has a mirrored partner, so edit them in pairs.
        cairo_move_to(cr, cx - 12 * u, cy - 15 * u);
        cairo_line_to(cr, cx + 12 * u, cy - 15 * u);
        cairo_curve_to(cr, cx + 12 * u, cy + 2 * u, cx + 6 * u, cy + 5 * u, cx + 2.5 * u, cy + 6 * u);
        cairo_line_to(cr, cx + 3 * u, cy + 11 * u);
        cairo_line_to(cr, cx + 9 * u, cy + 13 * u);
        cairo_line_to(cr, cx + 9 * u, cy + 17 * u);
        cairo_line_to(cr, cx - 9 * u, cy + 17 * u);
        cairo_line_to(cr, cx - 9 * u, cy + 13 * u);
        cairo_line_to(cr, cx - 3 * u, cy + 11 * u);
        cairo_line_to(cr, cx - 2.5 * u, cy + 6 * u);
        cairo_curve_to(cr, cx - 6 * u, cy + 5 * u, cx - 12 * u, cy + 2 * u, cx - 12 * u, cy - 15 * u);
        cairo_close_path(cr);
        Metal(cr, cy - 15 * u, cy + 17 * u, lit);
        // Stepping by 2 gives just -1 and 1, one handle on each side.
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(cr);
            cairo_arc(cr, cx + side * 13 * u, cy - 8 * u, 5 * u, 0, 2 * Pi);
            cairo_set_line_width(cr, 2.4 * u);
            cairo_set_source_rgb(cr, lit ? 1 : 0.8, lit ? 0.8 : 0.6, lit ? 0.35 : 0.25);
            cairo_stroke(cr);
        }
        StarPath(cr, cx, cy - 6 * u, 5 * u, 2.2 * u);
        cairo_set_source_rgba(cr, 0.4, 0.2, 0.02, 0.8);
        cairo_fill(cr);
        break;
    }
    case Emblem::Search: {
        cairo_new_path(cr);
        cairo_arc(cr, cx - 4 * u, cy - 4 * u, 11 * u, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 0.6, 0.8, 1, lit ? 0.45 : 0.25);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 4 * u);
        cairo_set_source_rgb(cr, lit ? 1 : 0.85, lit ? 0.82 : 0.65, lit ? 0.4 : 0.3);
        cairo_stroke(cr);
        // The handle starts about 11.3u from the lens centre, just beyond its 11u radius, so its
        // round cap overlaps the rim.
        cairo_move_to(cr, cx + 4 * u, cy + 4 * u);
        cairo_line_to(cr, cx + 15 * u, cy + 15 * u);
        cairo_set_line_width(cr, 6 * u);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgb(cr, 0.3, 0.15, 0.08);
        cairo_stroke(cr);
        cairo_arc(cr, cx - 8 * u, cy - 8 * u, 3 * u, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        cairo_fill(cr);
        break;
    }
    case Emblem::Menu: {
        RoundedRect(cr, cx - 15 * u, cy - 15 * u, 30 * u, 30 * u, 3 * u);
        Metal(cr, cy - 15 * u, cy + 15 * u, lit);
        cairo_rectangle(cr, cx - 8 * u, cy - 15 * u, 16 * u, 10 * u);
        cairo_set_source_rgb(cr, 0.2, 0.12, 0.06);
        cairo_fill(cr);
        cairo_rectangle(cr, cx + 2 * u, cy - 13 * u, 4 * u, 6 * u);
        cairo_set_source_rgb(cr, 0.85, 0.8, 0.7);
        cairo_fill(cr);
        cairo_rectangle(cr, cx - 10 * u, cy + 1 * u, 20 * u, 12 * u);
        cairo_set_source_rgb(cr, 0.95, 0.92, 0.85);
        cairo_fill(cr);
        // The lines start 3.5u, 6.5u and 9.5u below the centre, within the pale label that runs
        // from 1u to 13u.
        for (int i = 0; i < 3; ++i) {
            cairo_rectangle(cr, cx - 8 * u, cy + (3.5 + 3 * i) * u, 16 * u, 1 * u);
            cairo_set_source_rgba(cr, 0.5, 0.1, 0.1, 0.7);
            cairo_fill(cr);
        }
        break;
    }
    case Emblem::Ring: {
        // The floor is 32u wide at the back and 38u at the front, which gives the perspective.
        cairo_move_to(cr, cx - 16 * u, cy - 8 * u);
        cairo_line_to(cr, cx + 16 * u, cy - 8 * u);
        cairo_line_to(cr, cx + 19 * u, cy + 14 * u);
        cairo_line_to(cr, cx - 19 * u, cy + 14 * u);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.85, 0.8, 0.7);
        cairo_fill(cr);
        const Rgb ropes[3] = {Palette::Red, Hex(0xf0ece4), Palette::Blue};
        for (int r = 0; r < 3; ++r) {
            cairo_move_to(cr, cx - 17 * u, cy - (12 + 4 * r) * u);
            cairo_line_to(cr, cx + 17 * u, cy - (12 + 4 * r) * u);
            cairo_set_line_width(cr, 1.8 * u);
            cairo_set_source_rgb(cr, ropes[r].r, ropes[r].g, ropes[r].b);
            cairo_stroke(cr);
        }
        // The posts come after the ropes because each rope stops at a post's middle, 17u out, and
        // the 3u wide post hides its end.
        for (int side = -1; side <= 1; side += 2) {
            cairo_rectangle(cr, cx + side * 17 * u - 1.5 * u, cy - 22 * u, 3 * u, 16 * u);
            cairo_set_source_rgb(cr, 0.7, 0.7, 0.72);
            cairo_fill(cr);
        }
        break;
    }
    case Emblem::Lightning: {
        cairo_move_to(cr, cx + 4 * u, cy - 18 * u);
        cairo_line_to(cr, cx - 10 * u, cy + 3 * u);
        cairo_line_to(cr, cx - 1 * u, cy + 3 * u);
        cairo_line_to(cr, cx - 5 * u, cy + 18 * u);
        cairo_line_to(cr, cx + 11 * u, cy - 4 * u);
        cairo_line_to(cr, cx + 2 * u, cy - 4 * u);
        cairo_close_path(cr);
        // The gradient limits match the bolt's highest and lowest points, 18u either side of the
        // centre.
        Metal(cr, cy - 18 * u, cy + 18 * u, lit);
        break;
    }
    case Emblem::Calendar: {
        RoundedRect(cr, cx - 15 * u, cy - 13 * u, 30 * u, 28 * u, 3 * u);
        cairo_set_source_rgb(cr, 0.96, 0.93, 0.86);
        cairo_fill(cr);
        cairo_rectangle(cr, cx - 15 * u, cy - 13 * u, 30 * u, 8 * u);
        cairo_set_source_rgb(cr, 0.7, 0.12, 0.1);
        cairo_fill(cr);
        break;
    }
    }
    // Pairs with the save at the top, dropping line widths, caps and colours set by a case. Leave
    // cases with break, since a return would skip this.
    cairo_restore(cr);
}
