// gfx\PANLEFT01.jpg and gfx\PANRIGHT02.jpg: one frame over 36..762 x 100..500, cut in two
// (they overlap by two columns at x 546..547, so both cuts come from the same drawing).
// The right well is one clear field from top to bottom: the month overview and the boxers
// list fill it with six rows of 64, and the lists that page draw their own arrows.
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
