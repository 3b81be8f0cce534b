// gfx\mainmenu.jpg: the title screen. The screen part is 800 x 600; the lit button faces of
// data\GUI1 lie below it, where the opaque copy of a highlight finds them.
#include "interface/button_layouts.h"
#include "interface/paint.h"
#include "interface/pictures.h"

namespace {

// Draws the name and subtitle, then a fading rule on each side of the subtitle, placed by the
// width that Text returns.
void Title(cairo_t* cr)
{
    TextStyle title;
    title.face = Face::DisplayBold;
    title.size = 132;
    title.fill = Hex(0xfff0c0);
    title.fillBottom = Hex(0xc98a2c);
    title.outline = 3;
    title.outlineColour = Hex(0x1a0c04);
    title.shadow = 6;
    title.shadowAlpha = 0.8;
    title.glow = 9;
    title.glowColour = Hex(0xff9a3a);
    title.glowAlpha = 0.35;
    title.tracking = 4;
    Text(cr, "PUGNARA", 400, 168, Align::Centre, title);

    TextStyle sub;
    sub.size = 26;
    sub.fill = Palette::Cream;
    sub.fillBottom = Hex(0xd9c089);
    sub.tracking = 9;
    sub.shadow = 2;
    const double w = Text(cr, "BOXING MANAGER", 404, 207, Align::Centre, sub);
    cairo_set_line_width(cr, 1.5);
    for (int side = -1; side <= 1; side += 2) {
        // Each rule starts 16 px beyond half the subtitle's width and is 104 px long. With w = 300
        // the right one runs from 566 to 670 and the left one from 234 down to 130.
        const double inner = 400 + side * (w / 2 + 16), outer = 400 + side * (w / 2 + 120);
        cairo_pattern_t* p = cairo_pattern_create_linear(inner, 0, outer, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.89, 0.69, 0.29, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.89, 0.69, 0.29, 0);
        cairo_move_to(cr, inner, 198.5);
        cairo_line_to(cr, outer, 198.5);
        cairo_set_source(cr, p);
        cairo_stroke(cr);
        cairo_pattern_destroy(p);
    }
}

}  // namespace

// Paints from back to front, and the buttons must stay last: their lit cells are copied from the
// finished background.
bool MakeMainMenu(const std::string& dist)
{
    Canvas canvas(1024, 1024);
    cairo_t* cr = canvas.cr;
    cairo_set_source_rgb(cr, Palette::Night.r, Palette::Night.g, Palette::Night.b);
    cairo_paint(cr);

    cairo_save(cr);
    // Without this clip, drawing could spill past 800 x 600 into the part of the file that holds
    // the lit faces.
    cairo_rectangle(cr, 0, 0, 800, 600);
    cairo_clip(cr);
    ArenaBackdrop(canvas, 800, 600, 11, true);
    Vignette(cr, 800, 600, 0.75);
    Spotlight(cr, 400, 150, 330, Hex(0x6a3a1c), 0.35);
    cairo_restore(cr);
    Grain(canvas, 0, 0, 800, 600, 0.035, 5);
    // A pair of gloves hangs by its laces from the lamp rig, one in each corner's colour.
    for (int side = 0; side < 2; ++side) {
        const double cx = side == 0 ? 132 : 668;
        cairo_move_to(cr, cx - 6, 0);
        // The laces draw together from 14 px apart at the top to 8 px at y 300. The glove is
        // painted afterwards and starts a little above that point, so it hides their ends.
        cairo_line_to(cr, cx - 3, 300);
        cairo_move_to(cr, cx + 8, 0);
        cairo_line_to(cr, cx + 5, 300);
        cairo_set_source_rgba(cr, 0.85, 0.8, 0.7, 0.8);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, 300);
        // A quarter turn makes the glove hang down from the lace ends, and the extra 0.12, about 7
        // degrees, tilts each one towards its own side of the screen. The second is also flipped
        // across its length, so the pair mirrors.
        cairo_rotate(cr, 3.14159265358979323846 / 2 + (side == 0 ? 0.12 : -0.12));
        if (side == 1)
            cairo_scale(cr, 1, -1);
        Glove(cr, -4, -44, 120, 96, side == 0 ? Palette::Red : Palette::Blue);
        cairo_restore(cr);
    }
    Title(cr);

    // The leather board that holds the four buttons, with a gold rim.
    PlateStyle board;
    board.base = Hex(0x3a1d14);
    board.radius = 12;
    board.stitchInset = 8;
    board.seed = 21;
    Plate(canvas, 262, 230, 276, 286, board);
    Rim(cr, 266, 234, 268, 278, 9, Palette::Brass, 1.2);

    // The bottom bar carries the hover text and the engine logo.
    cairo_rectangle(cr, 0, 526, 800, 74);
    FillRgb(cr, BottomBar);
    // Filled one-pixel rectangles keep the brass line and the dark line under it on whole pixel
    // rows.
    cairo_rectangle(cr, 0, 526, 800, 1);
    FillRgb(cr, Palette::Brass, 0.9);
    cairo_rectangle(cr, 0, 527, 800, 1);
    FillRgb(cr, Hex(0x000000), 0.9);

    const char* labels[5] = {"", "NEW MANAGER", "LOAD GAME", "QUICK START", "QUIT"};
    ButtonStyle style;
    style.labelSize = 27;
    // Starts at 1 because entry 0 is no button here; labels has an empty text in that place so
    // that one index serves both arrays.
    for (int b = 1; b < 5; ++b) {
        const LayoutRecord& r = MainMenuButtons[b];
        // The background has to be copied before the unlit face is drawn at r.x, r.y, or that face
        // would end up beneath the lit one.
        CopyArea(canvas, r.x, r.y, r.width, r.height, r.srcX, r.srcY);
        // Both faces of a button share one seed, while each button gets its own, from 41 to 44.
        style.seed = static_cast<uint32_t>(40 + b);
        ButtonFace(canvas, r.srcX, r.srcY, r.width, r.height, labels[b], true, style);
        ButtonFace(canvas, r.x, r.y, r.width, r.height, labels[b], false, style);
    }
    return Save(canvas, dist, "gfx/mainmenu.jpg");
}
