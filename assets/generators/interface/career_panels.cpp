// The career screens' own panels: gfx\RANKS.jpg (rankings and the search screen's pieces),
// gfx\PANRIGHT01.jpg (finance), gfx\LOADSAVE.jpg and gfx\CALENDAR.jpg. Positions are the
// screen positions the code draws at, less the panel's own place.
#include <cmath>
#include <string>

#include "interface/emblems.h"
#include "interface/paint.h"
#include "interface/pictures.h"

namespace {

// Builds on Caption with a pale fill colour, then sets a gold lower fill so the letters shade
// downwards. The style is returned by value, so a caller can adjust its own copy, as MakeCalendar
// does when it turns the glow off.
TextStyle Heading(double size)
{
    TextStyle t = Caption(size, Hex(0xfff0c8));
    t.face = Face::DisplayBold;
    t.fillBottom = Palette::Gold;
    t.tracking = 2;
    t.glow = 3;
    t.glowColour = Hex(0xff9a3a);
    t.glowAlpha = 0.25;
    return t;
}

// Square corners let a plate fill its rectangle right to the edge. The plates here take seeds 150,
// 152, 160, 170 and 180, and the Grain calls take the odd numbers between, so no two share a seed.
PlateStyle PanelPlate(uint32_t seed)
{
    PlateStyle p;
    p.base = Hex(0x33190f);
    p.radius = 0;
    p.stitchInset = 4;
    p.shadow = false;
    p.seed = seed;
    return p;
}

// cairo_rectangle adds to the current path, so any path the caller has left pending would be
// painted along with the rectangle.
void Fill(cairo_t* cr, double x, double y, double w, double h, Rgb c, double a = 1)
{
    cairo_rectangle(cr, x, y, w, h);
    FillRgb(cr, c, a);
}

// A filled rectangle one unit high covers exactly one pixel row at a whole y. A stroke of width 1
// there would straddle two rows and blur.
void Line(cairo_t* cr, double x, double y, double w, Rgb c = Palette::Brass, double a = 0.7)
{
    Fill(cr, x, y, w, 1, c, a);
}

// The dark square goes down first, so whatever the button leaves uncovered looks the same on a
// plate and on the bare background where the lit pair sits.
void ArrowKey(Canvas& canvas, double x, double y, Symbol s, bool lit)
{
    Fill(canvas.cr, x, y, 25, 25, Hex(0x140c09));
    SmallButton(canvas, x, y, 25, 25, s, lit);
}

// Works inwards from an opaque square: at size 25 the rim is 23 wide and the well 21, both
// centred.
void TickBox(Canvas& canvas, double x, double y, double size, bool ticked, bool lit)
{
    cairo_t* cr = canvas.cr;
    Fill(cr, x, y, size, size, Hex(0x140c09));
    Well(cr, x + 2, y + 2, size - 4, size - 4, 3, lit ? Hex(0x2a1a12) : Hex(0x0b0706));
    Rim(cr, x + 1, y + 1, size - 2, size - 2, 4, lit ? Palette::PaleGold : Palette::Brass, lit ? 1.6 : 1.2);
    if (ticked) {
        // The dark tick sits half a pixel right and one pixel down, and must come before the green
        // one so that only its edge shows as a shadow.
        SymbolPath(cr, Symbol::Tick, x + size / 2 + 0.5, y + size / 2 + 1, size * 0.62);
        FillRgb(cr, Hex(0x000000), 0.7);
        SymbolPath(cr, Symbol::Tick, x + size / 2, y + size / 2, size * 0.62);
        cairo_set_source_rgb(cr, 0.55, 0.95, 0.4);
        cairo_fill(cr);
    }
}

// The dark rectangle backs the corners rounded off by the button's radius of 3. The lit colour is
// mixed from body, so a caller picks one colour for both states.
void Key(Canvas& canvas, double x, double y, double w, double h, const std::string& label, bool lit, Rgb body,
         double size)
{
    Fill(canvas.cr, x, y, w, h, Hex(0x140c09));
    ButtonStyle style;
    style.radius = 3;
    style.labelSize = size;
    style.body = body;
    style.litBody = Mix(body, Hex(0xffb070), 0.35);
    ButtonFace(canvas, x, y, w, h, label, lit, style);
}

}  // namespace

// Lays out one 512 by 512 sheet: the panel at the top left, its replacement plate from y 390 to
// 450, plain strips from 451, and loose pieces from x 378. Code that cuts pieces out relies on
// these positions, so moving one means changing the matching source rectangle too.
bool MakeRankings(const std::string& dist)
{
    Canvas canvas(512, 512);
    cairo_t* cr = canvas.cr;
    // JPEG has no transparency, so the gaps between pieces need an opaque colour before anything
    // else is drawn.
    cairo_set_source_rgb(cr, 0.06, 0.04, 0.035);
    cairo_paint(cr);

    // The rankings' left panel, shown at (47, 105).
    Plate(canvas, 0, 0, 375, 390, PanelPlate(150));
    Well(cr, 52, 7, 268, 25, 4, Hex(0x0b0706));
    Rim(cr, 52, 7, 268, 25, 4, Palette::Brass, 1.2);
    ArrowKey(canvas, 27, 7, Symbol::Left, false);
    ArrowKey(canvas, 319, 7, Symbol::Right, false);
    Line(cr, 8, 42, 359);
    Text(cr, "SELECT ONE OF YOUR BOXERS", 187.5, 68, Align::Centre, Caption(16));
    ArrowKey(canvas, 52, 77, Symbol::Left, false);
    ArrowKey(canvas, 294, 77, Symbol::Right, false);
    Well(cr, 80, 78, 211, 23, 4, Hex(0x0b0706));
    Well(cr, 6, 106, 363, 64, 4, Hex(0x160d0a));
    // Rows start at y 124, 138 and 152. At 13 high on a step of 14 they keep a one pixel gap, and
    // the last ends at 165, inside the well that ends at 170.
    for (int r = 0; r < 3; ++r) {
        Well(cr, 131, 124 + 14 * r, 43, 13, 2, Hex(0x050303));
        Well(cr, 316, 124 + 14 * r, 34, 13, 2, Hex(0x050303));
    }
    Line(cr, 8, 186, 359);
    Text(cr, "OPPONENT", 187.5, 204, Align::Centre, Heading(19));
    Well(cr, 6, 211, 363, 56, 4, Hex(0x160d0a));
    Text(cr, "FIGHT DATE", 187.5, 297, Align::Centre, Caption(15));
    ArrowKey(canvas, 52, 307, Symbol::Left, false);
    ArrowKey(canvas, 294, 307, Symbol::Right, false);
    Well(cr, 80, 308, 211, 23, 4, Hex(0x0b0706));
    // Comes after the panel's text and keys so the grain lies over them too, and stops at y 390,
    // short of the plate below.
    Grain(canvas, 0, 0, 375, 390, 0.02, 151);

    // The plate that replaces the date line once a fight is set.
    {
        // Drawn at the panel's full width of 375. The y values are written as 390 plus an offset
        // within the plate, so the wells run from 27 to 56 of its 60 pixels.
        PlateStyle p = PanelPlate(152);
        p.base = Hex(0x1d3a22);
        p.stitchInset = 3;
        Plate(canvas, 0, 390, 375, 60, p);
        Text(cr, "FIGHT DATE", 94.5, 390 + 21, Align::Centre, Caption(15, Palette::Cream));
        Text(cr, "PURSE", 275.5, 390 + 21, Align::Centre, Caption(15, Palette::Cream));
        Well(cr, 18, 390 + 27, 154, 29, 4, Hex(0x07100a));
        Well(cr, 198, 390 + 27, 156, 29, 4, Hex(0x07100a));
        Rim(cr, 18, 390 + 27, 154, 29, 4, Palette::Brass, 1);
        Rim(cr, 198, 390 + 27, 156, 29, 4, Palette::Brass, 1);
    }

    // Lit arrows and the two tick boxes.
    ArrowKey(canvas, 384, 7, Symbol::Left, true);
    ArrowKey(canvas, 411, 7, Symbol::Right, true);
    TickBox(canvas, 384, 37, 25, false, false);
    TickBox(canvas, 411, 37, 25, true, false);

    // Offer panel titles: two cells side by side on screen, read as one heading.
    Fill(cr, 378, 68, 134, 22, Hex(0x1a0f0b));
    Fill(cr, 378, 93, 134, 22, Hex(0x1a0f0b));
    Text(cr, "CONTRACT", 378 + 130, 68 + 17, Align::Right, Heading(19));
    Text(cr, "OFFER", 378 + 6, 93 + 17, Align::Left, Heading(19));

    // Uniform dark strips, cut to many heights and widths.
    Fill(cr, 0, 451, 375, 19, Hex(0x1a0f0b));
    Line(cr, 0, 451, 375, Palette::Brass, 0.5);
    Fill(cr, 0, 486, 375, 26, Hex(0x140b08));
    Line(cr, 0, 486, 375, Hex(0xffffff), 0.12);
    return Save(canvas, dist, "gfx/RANKS.jpg");
}

bool MakeFinancePanel(const std::string& dist)
{
    Canvas canvas(512, 512);
    cairo_t* cr = canvas.cr;
    cairo_set_source_rgb(cr, 0.06, 0.04, 0.035);
    cairo_paint(cr);
    // The panel, at (250, 100).
    Plate(canvas, 0, 0, 512, 400, PanelPlate(160));
    Well(cr, 8, 42, 496, 350, 5, Hex(0x120a08));
    // Chart grid: bars rise from local y 170 (profit from 150).
    for (int i = 0; i < 6; ++i)
        Line(cr, 20, 60 + 23 * i, 472, Hex(0xffffff), 0.05);
    // The title plate that the expenditure and profit titles are copied over.
    auto titlePlate = [&](double x, double y, const std::string& title) {
        // Every title plate is the same 299 by 29, so a copy of either lower one covers the income
        // title completely.
        Fill(cr, x, y, 299, 29, Hex(0x140c09));
        Well(cr, x + 1, y + 1, 297, 27, 4, Hex(0x1c0f0b));
        Rim(cr, x + 1, y + 1, 297, 27, 4, Palette::Brass, 1.2);
        TextMiddle(cr, title, x + 149.5, y + 14.5, Align::Centre, Heading(21));
    };
    titlePlate(105, 6, "MONTHLY INCOME");
    titlePlate(205, 476, "MONTHLY EXPENDITURE");
    titlePlate(205, 436, "PROFIT AND LOSS");
    Grain(canvas, 0, 0, 512, 400, 0.02, 161);
    // Summary buttons.
    const char* labels[3] = {"INCOME", "EXPENDITURE", "PROFIT / LOSS"};
    for (int i = 0; i < 3; ++i)
        Key(canvas, 43 + 145 * i, 408, 132, 20, labels[i], false, Palette::Oxblood, 15);
    // One strip for the label, value and month cells: it is cut at 36, 110 and 160 px.
    Fill(cr, 0, 436, 160, 19, Hex(0x2a1510));
    Line(cr, 0, 436, 160, Hex(0xffffff), 0.12);
    Line(cr, 0, 454, 160, Hex(0x000000), 0.8);
    return Save(canvas, dist, "gfx/PANRIGHT01.jpg");
}

bool MakeLoadSave(const std::string& dist)
{
    Canvas canvas(512, 512);
    cairo_t* cr = canvas.cr;
    cairo_set_source_rgb(cr, 0.06, 0.04, 0.035);
    cairo_paint(cr);
    // The panel at (250, 100): title, ten slot rows, the three buttons at the lower right.
    PlateStyle p = PanelPlate(170);
    p.radius = 0;
    p.stitchInset = 5;
    Plate(canvas, 0, 0, 300, 400, p);
    Text(cr, "LOAD / SAVE GAME", 150, 33, Align::Centre, Heading(28));
    // Ten rows on a step of 20 start at y 50. The last covers 230 to 249, which is exactly where
    // this well ends.
    Well(cr, 10, 49, 276, 200, 4, Hex(0x0e0806));
    Rim(cr, 9, 48, 278, 202, 5, Palette::Brass, 1);
    for (int i = 0; i < 10; ++i)
        Fill(cr, 12, 50 + 20 * i, 272, 19, i % 2 ? Hex(0x1c0f0b) : Hex(0x24130e));
    DrawEmblem(cr, Emblem::Menu, 64, 308, 62, false);
    Grain(canvas, 0, 0, 300, 400, 0.02, 171);
    // Labels and colours are paired by index, so reorder both arrays together. The keys are 33
    // high on a step of 33 and touch, at y 0, 33 and 66.
    const char* labels[3] = {"LOAD GAME", "SAVE GAME", "MAIN MENU"};
    const Rgb bodies[3] = {Hex(0x1d5a2a), Hex(0x1d3f7a), Palette::Oxblood};
    for (int i = 0; i < 3; ++i)
        Key(canvas, 318, 33 * i, 158, 33, labels[i], false, bodies[i], 21);
    // The selection bar, drawn at 0.8 over the chosen slot row.
    Fill(cr, 0, 405, 271, 20, Hex(0x140c09));
    RoundedRect(cr, 0.5, 405.5, 270, 19, 3);
    // Gradient coordinates are canvas positions, not offsets within the bar, so 405 and 425 must
    // move with it.
    cairo_pattern_t* bar = cairo_pattern_create_linear(0, 405, 0, 425);
    cairo_pattern_add_color_stop_rgb(bar, 0, 0.85, 0.62, 0.22);
    cairo_pattern_add_color_stop_rgb(bar, 1, 0.45, 0.28, 0.06);
    cairo_set_source(cr, bar);
    cairo_fill(cr);
    // cairo_set_source holds its own reference, so this only gives up the one from the create
    // call.
    cairo_pattern_destroy(bar);
    return Save(canvas, dist, "gfx/LOADSAVE.jpg");
}

// The plate spans the whole canvas, so no background colour is laid first. A corner radius above 0
// would leave the corners with nothing behind them.
bool MakeCalendar(const std::string& dist)
{
    // At (272, 172): a wall calendar above, a dark plate below for the tip's lines.
    Canvas canvas(256, 256);
    cairo_t* cr = canvas.cr;
    PlateStyle p = PanelPlate(180);
    p.stitchInset = 4;
    Plate(canvas, 0, 0, 256, 256, p);
    Well(cr, 4, 126, 248, 124, 5, Hex(0x0e0806));
    Rim(cr, 3, 125, 250, 126, 6, Palette::Brass, 1);
    // The page.
    RoundedRect(cr, 56, 14, 144, 104, 4);
    FillRgb(cr, Hex(0x000000), 0.5);
    RoundedRect(cr, 52, 10, 144, 104, 4);
    FillRgb(cr, Hex(0xf2ead8));
    // The band's square corners cover the page's rounded top ones, leaving only the bottom corners
    // round.
    Fill(cr, 52, 10, 144, 26, Hex(0xb3231a));
    TextStyle t = Heading(18);
    t.glow = 0;
    t.fill = Hex(0xffffff);
    t.fillBottom = Hex(0xf0dcc0);
    TextMiddle(cr, "THIS MONTH", 124, 24, Align::Centre, t);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 7; ++c) {
            // The last column ends at x 191 and the last row at y 109, inside the page's edges at
            // 196 and 114.
            const double x = 58 + c * 19.5, y = 42 + r * 14;
            RoundedRect(cr, x, y, 16, 11, 1.5);
            const bool marked = r == 2 && c == 4;
            FillRgb(cr, marked ? Hex(0xb3231a) : Hex(0xd8ccb4), marked ? 0.9 : 1.0);
        }
    // A red circle round the fight day and a pinned glove.
    cairo_new_path(cr);
    // The centre is that of the marked cell: 58 + 78 + 8 = 144 and 42 + 28 + 5.5 = 75.5. Column 4
    // and row 2 are repeated here, so change them together with the marked test.
    cairo_arc(cr, 58 + 4 * 19.5 + 8, 42 + 2 * 14 + 5.5, 11, 0, 6.283185307179586);
    cairo_set_source_rgb(cr, 0.75, 0.1, 0.08);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 82 + 84 * i, 10, 4, 0, 6.283185307179586);
        cairo_set_source_rgb(cr, 0.7, 0.7, 0.72);
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 214, 60);
    cairo_rotate(cr, 1.2);
    // The box is centred on the origin, so the rotation turns the glove about its own middle.
    Glove(cr, -22, -17, 44, 34, Palette::Red);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 34, 66);
    cairo_rotate(cr, 1.9);
    // Cairo applies the latest transform to the points first, so the glove is flipped, then
    // turned, then moved into place. The result is a mirrored glove, not just a rotated one.
    cairo_scale(cr, 1, -1);
    Glove(cr, -22, -17, 44, 34, Palette::Blue);
    cairo_restore(cr);
    Grain(canvas, 0, 0, 256, 256, 0.02, 181);
    return Save(canvas, dist, "gfx/CALENDAR.jpg");
}
