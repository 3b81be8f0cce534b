// gfx\PANLEFT01.jpg and gfx\PANRIGHT02.jpg: one frame over 36..762 x 100..500, cut in two
// (they overlap by two columns at x 546..547, so both cuts come from the same drawing).
#include "interface/paint.h"
#include "interface/pictures.h"

namespace {

void Frame(Canvas& canvas)
{
    cairo_t* cr = canvas.cr;
    PlateStyle frame;
    frame.base = Hex(0x33190f);
    frame.radius = 0;
    frame.stitchInset = 3;
    frame.shadow = false;
    frame.seed = 140;
    Plate(canvas, 0, 0, 726, 400, frame);
    // Screen x minus 36, y minus 100: the left content and the right list.
    Well(cr, 7, 4, 380, 392, 4, Hex(0x100907));
    Well(cr, 395, 4, 325, 392, 4, Hex(0x100907));
    Rim(cr, 6, 3, 382, 394, 5, Palette::Brass, 1);
    Rim(cr, 394, 3, 327, 394, 5, Palette::Brass, 1);
    // The list's foot, where the page arrows and the page label sit. The arrows are only
    // engraved: the rankings list draws no normal look for them, the search list covers them.
    Well(cr, 398, 366, 319, 27, 3, Hex(0x140c09), 0.6);
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 434 : 664, y = 369;
        RoundedRect(cr, x + 0.5, y + 0.5, 20, 20, 3);
        cairo_set_source_rgba(cr, Palette::Brass.r, Palette::Brass.g, Palette::Brass.b, 0.25);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        SymbolPath(cr, side == 0 ? Symbol::Left : Symbol::Right, x + 10.5, y + 10.5, 9);
        cairo_set_source_rgba(cr, Palette::PaleGold.r, Palette::PaleGold.g, Palette::PaleGold.b, 0.2);
        cairo_fill(cr);
    }
    Grain(canvas, 0, 0, 726, 400, 0.02, 141);
}

}  // namespace

bool MakePanels(const std::string& dist)
{
    Canvas whole(726, 400);
    Frame(whole);
    Canvas left(512, 400), right(216, 400);
    cairo_set_source_surface(left.cr, whole.surface, 0, 0);
    cairo_paint(left.cr);
    cairo_set_source_surface(right.cr, whole.surface, -510, 0);
    cairo_paint(right.cr);
    return Save(left, dist, "gfx/PANLEFT01.jpg") && Save(right, dist, "gfx/PANRIGHT02.jpg");
}
