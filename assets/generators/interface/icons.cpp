// The small pictures: the three pointers, the engine logo, the skill point and the star.
#include <cmath>

#include "interface/paint.h"
#include "interface/pictures.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// The arrow with its tip on pixel (0, 0): the pointer's position is the picture's corner.
void ArrowPath(cairo_t* cr)
{
    // Only the path is laid here and nothing is painted, so the caller chooses fill and stroke.
    // The outline spans x 0.6 to 16.2 and y 0.6 to 25.5, which leaves room for a stroke inside a
    // 32 x 32 picture. The start at 0.6 rather than 0 lets a 1.3 px outline, reaching 0.65 to each
    // side, cover the corner pixel without losing its width to the picture's edge.
    cairo_move_to(cr, 0.6, 0.6);
    cairo_line_to(cr, 0.6, 21.5);
    cairo_line_to(cr, 5.6, 16.8);
    cairo_line_to(cr, 9.6, 25.5);
    cairo_line_to(cr, 13.4, 23.8);
    cairo_line_to(cr, 9.5, 15.2);
    cairo_line_to(cr, 16.2, 15.2);
    cairo_close_path(cr);
}

// Fills the arrow with a slanted gradient, then strokes the same path, so the outline lies over
// the soft edge of the fill. It expects an empty current path on the canvas, because ArrowPath
// adds to whatever is already there.
void Arrow(Canvas& canvas, Rgb top, Rgb bottom, Rgb outline)
{
    cairo_t* cr = canvas.cr;
    ArrowPath(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 10, 24);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    // The path must survive this fill, because the outline below strokes it again; a plain
    // cairo_fill would clear it and the stroke would draw nothing.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source, so the pattern can be released as soon as
    // the fill is done.
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_source_rgb(cr, outline.r, outline.g, outline.b);
    cairo_stroke(cr);
    // A lit inner edge along the left side gives the arrow some body.
    cairo_move_to(cr, 2.2, 4.5);
    // A 1 px line centred on x 2.2 covers 1.7 to 2.7. The outline's inner edge is at 0.6 + 0.65 =
    // 1.25, so the highlight stays clear of it.
    cairo_line_to(cr, 2.2, 17.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

}  // namespace

// Draws three pointers, each on a canvas of its own scope. All share ArrowPath, so the tip stays
// on the same pixel when one pointer picture replaces another.
bool MakePointers(const std::string& dist)
{
    bool ok = true;
    {
        Canvas c(32, 32);
        Arrow(c, Hex(0xfffbf0), Hex(0xe9d5a6), Palette::Ink);
        // Save stands before && ok so that it runs even after an earlier failure; the other way
        // round, one failed picture would stop the later ones from being written.
        ok = Save(c, dist, "gfx/pointer.tga") && ok;
    }
    {
        // Over a button: a gold arrow with a red glove riding on it.
        Canvas c(32, 32);
        Arrow(c, Hex(0xfff1b8), Hex(0xd99a2b), Hex(0x2a1204));
        cairo_save(c.cr);
        // The glove's box runs from -9, -7 and is 18 x 14, so it is centred on the origin. Moving
        // the origin to (19, 24) first makes the turn of about 31 degrees happen around the
        // glove's own middle.
        cairo_translate(c.cr, 19, 24);
        cairo_rotate(c.cr, -0.55);
        Glove(c.cr, -9, -7, 18, 14, Palette::Red);
        cairo_restore(c.cr);
        ok = Save(c, dist, "gfx/Pointer2.tga") && ok;
    }
    {
        Canvas c(32, 32);
        ArrowPath(c.cr);
        // The stroke reaches 1 px beyond the shape at 0.55 and forms a soft rim. The fill then
        // goes over its inner half, where the two add up to 0.9 + 0.1 * 0.55, about 0.96.
        cairo_set_line_width(c.cr, 2.0);
        cairo_set_source_rgba(c.cr, 0, 0, 0, 0.55);
        cairo_stroke_preserve(c.cr);
        cairo_set_source_rgba(c.cr, 0, 0, 0, 0.9);
        cairo_fill(c.cr);
        ok = Save(c, dist, "gfx/Pointer_s.tga") && ok;
    }
    return ok;
}

bool MakeEngineLogo(const std::string& dist)
{
    // Drawn opaque in the main menu's corner: its ground is the menu's bottom bar.
    Canvas c(64, 64);
    cairo_t* cr = c.cr;
    cairo_set_source_rgb(cr, BottomBar.r, BottomBar.g, BottomBar.b);
    cairo_paint(cr);
    const double cx = 32, cy = 27;
    // A hexagonal badge with an anvil-and-spark mark: the engine's own, nobody's trademark.
    cairo_new_path(cr);
    // Corners lie at 30, 90, 150 degrees and so on, so the badge stands on a point with upright
    // sides: y runs from 6 to 48 and x about 18 px to each side of 32. After cairo_new_path the
    // first cairo_line_to acts as a move, so no separate start is needed.
    for (int i = 0; i < 6; ++i) {
        const double a = Pi / 6 + i * Pi / 3;
        cairo_line_to(cr, cx + 21 * std::cos(a), cy + 21 * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - 21, 0, cy + 21);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.24, 0.25, 0.29);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.09, 0.09, 0.11);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, Palette::Brass.r, Palette::Brass.g, Palette::Brass.b);
    cairo_stroke(cr);
    // Anvil.
    cairo_move_to(cr, cx - 12, cy + 1);
    cairo_line_to(cr, cx + 11, cy + 1);
    cairo_line_to(cr, cx + 7, cy + 5);
    cairo_line_to(cr, cx + 4, cy + 5);
    cairo_line_to(cr, cx + 6, cy + 11);
    cairo_line_to(cr, cx - 7, cy + 11);
    cairo_line_to(cr, cx - 5, cy + 5);
    cairo_line_to(cr, cx - 9, cy + 4);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.78, 0.78, 0.8);
    cairo_fill(cr);
    // Spark.
    cairo_move_to(cr, cx + 1, cy - 15);
    // The spark's lowest corner, (cx - 4, cy + 1), lies exactly on the anvil's top edge. Shift one
    // and the other has to follow.
    cairo_line_to(cr, cx - 6, cy - 4);
    cairo_line_to(cr, cx - 1, cy - 4);
    cairo_line_to(cr, cx - 4, cy + 1);
    cairo_line_to(cr, cx + 6, cy - 8);
    cairo_line_to(cr, cx + 1, cy - 8);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, Palette::Gold.r, Palette::Gold.g, Palette::Gold.b);
    cairo_fill(cr);
    TextStyle t;
    // The badge and its stroke end at about y 49, which leaves the rows below free for this word.
    t.size = 14;
    t.fill = Palette::PaleGold;
    t.fillBottom = Palette::Brass;
    t.tracking = 2;
    Text(cr, "FORGE", cx, 62, Align::Centre, t);
    return Save(c, dist, "gfx/PTK.tga", true);
}

bool MakeSkillIcons(const std::string& dist)
{
    bool ok = true;
    {
        // One skill point, 12 x 14: a small gold glove-stud medal.
        Canvas c(12, 14);
        cairo_t* cr = c.cr;
        // Radius 5.3 plus half of the 1.1 stroke is 5.85, just inside the 6 px that the 12 px
        // width allows on each side.
        cairo_arc(cr, 6, 7, 5.3, 0, 2 * Pi);
        // The inner circle sits up and left of the medal's centre, which moves the bright spot
        // there and makes the disc look domed.
        cairo_pattern_t* p = cairo_pattern_create_radial(4.5, 5, 0.5, 6, 7, 6);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.96, 0.75);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 0.93, 0.68, 0.22);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.33, 0.08);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        cairo_set_source_rgb(cr, 0.16, 0.08, 0.02);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        StarPath(cr, 6, 7.3, 3.2, 1.3);
        cairo_set_source_rgba(cr, 0.45, 0.2, 0.02, 0.85);
        cairo_fill(cr);
        ok = Save(c, dist, "gfx/SKILLPOINT.tga") && ok;
    }
    {
        // One star = three points; thirds are cut at 10 and 20 px, so the star spans the width.
        Canvas c(30, 30);
        cairo_t* cr = c.cr;
        StarPath(cr, 15, 16, 14.6, 6.2);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 2, 0, 30);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.95, 0.66);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 0.96, 0.7, 0.18);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.36, 0.06);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        cairo_set_line_width(cr, 1.2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_set_source_rgb(cr, 0.2, 0.09, 0.01);
        cairo_stroke(cr);
        // A smaller pale star, shifted 1 px left and 1.5 px up, is laid over the finished one as a
        // sheen. At 0.45 it lets the gold gradient show through.
        StarPath(cr, 14, 14.5, 6.5, 2.8);
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.45);
        cairo_fill(cr);
        ok = Save(c, dist, "gfx/STAR.tga") && ok;
    }
    return ok;
}
