// gfx\menu.jpg: the management screens' background (0,0)-(800,600) and, around it, every
// piece those screens copy from it. Pieces that the screens crop two ways (the skill bar,
// the greyed faces, the shadows) are drawn so that each crop reads on its own.
#include <string>

#include "interface/emblems.h"
#include "interface/paint.h"
#include "interface/pictures.h"

namespace {

const Rgb PanelBase = Hex(0x3b1f16);
const Rgb BandBase = Hex(0x5c1a14);

// Square corners, no stitching and no shadow: pieces lie edge to edge on the atlas and are copied
// as plain rectangles, so each must fill its own to the corners.
PlateStyle Flat(uint32_t seed, Rgb base = PanelBase)
{
    PlateStyle p;
    p.base = base;
    p.radius = 0;
    p.stitchInset = 0;
    p.seed = seed;
    p.shadow = false;
    return p;
}

// The band across a panel's top 18 rows, under the title the code writes 4 px down.
void TitleBand(Canvas& canvas, double x, double y, double w)
{
    cairo_t* cr = canvas.cr;
    // The texture belongs to this function and is released right after the fill. Its width is cut
    // to a whole number, so w should be whole.
    cairo_surface_t* t = LeatherTexture(static_cast<int>(w), 18, BandBase, 91, 0.6);
    cairo_rectangle(cr, x, y, w, 18);
    FillTexture(cr, t, x, y);
    cairo_surface_destroy(t);
    // Cairo gradients use canvas coordinates here, so the line starts at y rather than 0;
    // otherwise the shading would miss a band further down.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + 18);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.85, 0.6, 0.22);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.35);
    cairo_rectangle(cr, x, y, w, 18);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Row 17 is the last of the band's 18, so the brass line closes it without making it taller.
    cairo_rectangle(cr, x, y + 17, w, 1);
    FillRgb(cr, Palette::Brass, 0.95);
}

// The border comes last so that neither the plate nor the title band covers it. The seed sets the
// panel's plate apart from the others.
void Panel(Canvas& canvas, double x, double y, double w, double h, uint32_t seed, bool band)
{
    Plate(canvas, x, y, w, h, Flat(seed));
    if (band)
        TitleBand(canvas, x, y, w);
    cairo_t* cr = canvas.cr;
    // The half-pixel inset centres the 1 px line on whole pixels. With x = 453 and w = 375 it
    // fills columns 453 and 827, the panel's first and last; without the inset it would blur over
    // two columns and spill outside.
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    cairo_set_source_rgba(cr, Palette::Brass.r, Palette::Brass.g, Palette::Brass.b, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A row bar behind a label; flat enough to be cut at any width.
void RowBar(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.36, 0.1, 0.07);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.05, 0.04);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, x, y, w, 1);
    FillRgb(cr, Hex(0xffffff), 0.12);
}

// The dark rectangle fills the whole cell first, so the corners outside the rounded face show it
// and not whatever lay beneath. The body colour also sets the lit colour, which is mixed from it
// and a warm orange.
void Key(Canvas& canvas, double x, double y, double w, double h, const std::string& label, bool lit,
          Rgb body = Palette::Oxblood, double size = 15)
{
    cairo_rectangle(canvas.cr, x, y, w, h);
    FillRgb(canvas.cr, Hex(0x140c09));
    ButtonStyle style;
    style.radius = 3;
    style.labelSize = size;
    style.body = body;
    style.litBody = Mix(body, Hex(0xffb070), 0.35);
    ButtonFace(canvas, x, y, w, h, label, lit, style);
}

// Draws the six buttons either unlit, as part of the background, or lit, as pieces to copy over
// them. Both rows must keep the same spacing and size. The row is 75 * 5 + 76 = 451 px wide, and
// each cell paints over the last column of the one before. Labels and emblems are paired by index.
void TopMenu(Canvas& canvas, double ox, double oy, bool lit)
{
    const char* labels[6] = {"PRE-FIGHT", "BOXERS", "FINANCE", "RANKINGS", "SEARCH", "MENU"};
    const Emblem emblems[6] = {Emblem::Gloves, Emblem::Boxer, Emblem::Money, Emblem::Trophy, Emblem::Search, Emblem::Menu};
    cairo_t* cr = canvas.cr;
    for (int b = 0; b < 6; ++b) {
        const double x = ox + 75 * b;
        cairo_rectangle(cr, x, oy, 76, 75);
        FillRgb(cr, Hex(0x120b08));
        ButtonStyle style;
        style.radius = 4;
        style.body = lit ? Hex(0x8c2a1a) : Hex(0x4a2116);
        style.litBody = Hex(0x9c3320);
        // Depends on the button alone, so its lit and unlit faces get the same seed.
        style.seed = static_cast<uint32_t>(60 + b);
        ButtonFace(canvas, x + 1, oy + 1, 74, 73, "", lit, style);
        if (lit)
            Spotlight(cr, x + 38, oy + 28, 34, Hex(0xffc060), 0.35);
        DrawEmblem(cr, emblems[b], x + 38, oy + 30, 40, lit);
        TextStyle t = Caption(14, lit ? Hex(0xffffff) : Palette::PaleGold);
        if (lit) {
            t.glow = 2;
            t.glowColour = Hex(0xffc060);
        }
        Text(cr, labels[b], x + 38, oy + 67, Align::Centre, t);
    }
}

// With an empty title this is the blank plate of the background; with a title it is a piece of the
// same 199 x 33 size, so a copy covers the blank one exactly.
void HoverPlate(Canvas& canvas, double x, double y, const std::string& title)
{
    cairo_t* cr = canvas.cr;
    cairo_rectangle(cr, x, y, 199, 33);
    FillRgb(cr, Hex(0x0c0807));
    Well(cr, x + 1, y + 1, 197, 31, 4, Hex(0x120b09));
    Rim(cr, x + 1, y + 1, 197, 31, 4, Palette::Brass, 1.2);
    if (!title.empty()) {
        TextStyle t = Caption(23, Hex(0xfff0c8));
        t.fillBottom = Palette::Gold;
        t.tracking = 2.5;
        t.glow = 3;
        t.glowColour = Hex(0xff9a3a);
        t.glowAlpha = 0.3;
        TextMiddle(cr, title, x + 99.5, y + 16.5, Align::Centre, t);
    }
}

// Fills the cell before the button, as Key does, so that no corner shows the canvas beneath.
void Arrow(Canvas& canvas, double x, double y, Symbol s, bool lit)
{
    cairo_rectangle(canvas.cr, x, y, 21, 21);
    FillRgb(canvas.cr, Hex(0x140c09));
    SmallButton(canvas, x, y, 21, 21, s, lit);
}

void Spinner(Canvas& canvas, double x, double y, Symbol s)
{
    cairo_rectangle(canvas.cr, x, y, 18, 20);
    FillRgb(canvas.cr, Hex(0x140c09));
    SmallButton(canvas, x, y, 18, 20, s, false);
}

void ListHeader(Canvas& canvas, double x, double y, double w, const char* const* titles, const double* centres, int count)
{
    cairo_t* cr = canvas.cr;
    TitleBand(canvas, x, y, w);
    for (int i = 0; i < count; ++i) {
        // The sign picks the alignment. A negative value is a left-aligned title at that distance
        // from the list's edge: -6 with x = 1 starts the text at 7. Zero or more is the centre of
        // the column, measured from the same edge.
        if (centres[i] < 0)
            Text(cr, titles[i], x - centres[i], y + 14, Align::Left, Caption(15, Palette::Cream));
        else
            Text(cr, titles[i], x + centres[i], y + 14, Align::Centre, Caption(15, Palette::Cream));
    }
}

// Two 17-px rows; drawn every 34 px so its last 2 rows are covered by the next copy.
void ListBand(cairo_t* cr, double x, double y, double w)
{
    // The strip is 17 + 17 + 2 = 36 rows high. The last two repeat the colour of the first row, so
    // the seam with the next copy does not show.
    cairo_rectangle(cr, x, y, w, 17);
    FillRgb(cr, Hex(0x2e1812));
    cairo_rectangle(cr, x, y + 17, w, 17);
    FillRgb(cr, Hex(0x1c0f0b));
    cairo_rectangle(cr, x, y + 34, w, 2);
    FillRgb(cr, Hex(0x2e1812));
    cairo_rectangle(cr, x, y, w, 1);
    FillRgb(cr, Hex(0xffffff), 0.06);
}

// Paints one 180 x 180 picture; kind must be 0, 1 or 2, because it indexes the wall colours
// unchecked. The wall, light and frame are shared, and only the middle part differs.
void FinancePicture(Canvas& canvas, double x, double y, int kind)
{
    cairo_t* cr = canvas.cr;
    cairo_save(cr);
    // The light below has a radius of 150 around a point 40 px from the top, so without this clip
    // it could reach the neighbouring pieces.
    cairo_rectangle(cr, x, y, 180, 180);
    cairo_clip(cr);
    const Rgb walls[3] = {Hex(0x3a3430), Hex(0x1d2438), Hex(0x2c3a38)};
    cairo_surface_t* wall = CanvasTexture(180, 180, walls[kind], static_cast<uint32_t>(70 + kind));
    cairo_rectangle(cr, x, y, 180, 180);
    FillTexture(cr, wall, x, y);
    cairo_surface_destroy(wall);
    Spotlight(cr, x + 90, y + 40, 150, Hex(0xffe0b0), 0.35);
    if (kind == 0) {
        // Training equipment: a heavy bag on its chain, a skipping rope and a dumbbell.
        cairo_rectangle(cr, x, y + 140, 180, 40);
        FillRgb(cr, Hex(0x4a3020));
        cairo_move_to(cr, x + 70, y);
        cairo_line_to(cr, x + 70, y + 26);
        cairo_set_line_width(cr, 3);
        cairo_set_source_rgb(cr, 0.6, 0.6, 0.62);
        cairo_stroke(cr);
        RoundedRect(cr, x + 44, y + 26, 52, 112, 18);
        cairo_pattern_t* bag = cairo_pattern_create_linear(x + 44, 0, x + 96, 0);
        cairo_pattern_add_color_stop_rgb(bag, 0, 0.35, 0.06, 0.04);
        cairo_pattern_add_color_stop_rgb(bag, 0.35, 0.78, 0.2, 0.12);
        cairo_pattern_add_color_stop_rgb(bag, 1, 0.2, 0.03, 0.02);
        cairo_set_source(cr, bag);
        cairo_fill(cr);
        cairo_pattern_destroy(bag);
        for (int i = 0; i < 2; ++i) {
            cairo_rectangle(cr, x + 44, y + 50 + 60 * i, 52, 6);
            FillRgb(cr, Hex(0x111111), 0.75);
        }
        cairo_rectangle(cr, x + 112, y + 146, 52, 6);
        FillRgb(cr, Hex(0x8a8a90));
        // The weights span 106 to 120 and 156 to 170, covering both ends of the bar, which runs
        // from 112 to 164.
        for (int side = 0; side < 2; ++side) {
            RoundedRect(cr, x + 106 + side * 50, y + 137, 14, 24, 3);
            FillRgb(cr, Hex(0x26262a));
        }
        cairo_move_to(cr, x + 130, y + 30);
        cairo_curve_to(cr, x + 110, y + 90, x + 170, y + 90, x + 150, y + 30);
        cairo_set_line_width(cr, 2);
        cairo_set_source_rgb(cr, 0.9, 0.75, 0.3);
        cairo_stroke(cr);
        Glove(cr, x + 8, y + 120, 40, 32, Palette::Blue);
    } else if (kind == 1) {
        // Advertising: a lit billboard over the arena floor.
        for (int side = 0; side < 2; ++side) {
            // The posts come before the board, whose lower edge at 118 hides their tops, which
            // start at 110.
            cairo_rectangle(cr, x + 40 + side * 92, y + 110, 8, 70);
            FillRgb(cr, Hex(0x222226));
        }
        RoundedRect(cr, x + 14, y + 26, 152, 92, 4);
        FillRgb(cr, Hex(0x0e0e12));
        RoundedRect(cr, x + 20, y + 32, 140, 80, 2);
        cairo_pattern_t* sign = cairo_pattern_create_linear(0, y + 32, 0, y + 112);
        cairo_pattern_add_color_stop_rgb(sign, 0, 0.95, 0.78, 0.3);
        cairo_pattern_add_color_stop_rgb(sign, 1, 0.75, 0.35, 0.08);
        cairo_set_source(cr, sign);
        cairo_fill(cr);
        cairo_pattern_destroy(sign);
        TextStyle t;
        t.face = Face::DisplayBold;
        t.size = 34;
        t.fill = Hex(0x5a0e08);
        t.fillBottom = Hex(0x300604);
        Text(cr, "SPONSOR", x + 90, y + 78, Align::Centre, t);
        // The second line reuses the style and so keeps the two fill colours; only size and
        // tracking change.
        t.size = 15;
        t.tracking = 2;
        Text(cr, "YOUR BRAND HERE", x + 90, y + 100, Align::Centre, t);
        for (int i = 0; i < 3; ++i)
            Spotlight(cr, x + 40 + 50 * i, y + 26, 22, Hex(0xfff4d0), 0.5);
    } else {
        // Health care: the cutman's case, a towel and a water bottle.
        cairo_rectangle(cr, x, y + 140, 180, 40);
        FillRgb(cr, Hex(0x2a2420));
        RoundedRect(cr, x + 28, y + 58, 112, 86, 8);
        cairo_pattern_t* box = cairo_pattern_create_linear(0, y + 58, 0, y + 144);
        cairo_pattern_add_color_stop_rgb(box, 0, 0.98, 0.97, 0.94);
        cairo_pattern_add_color_stop_rgb(box, 1, 0.7, 0.68, 0.64);
        cairo_set_source(cr, box);
        cairo_fill(cr);
        cairo_pattern_destroy(box);
        RoundedRect(cr, x + 66, y + 44, 36, 18, 5);
        cairo_set_line_width(cr, 5);
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.32);
        cairo_stroke(cr);
        // The two bars of the cross share the centre (84, 102), which is also the middle of the
        // case from left to right. They form one path and are filled together.
        cairo_rectangle(cr, x + 74, y + 78, 20, 48);
        cairo_rectangle(cr, x + 60, y + 92, 48, 20);
        FillRgb(cr, Hex(0xc8201a));
        RoundedRect(cr, x + 146, y + 70, 20, 74, 6);
        cairo_set_source_rgba(cr, 0.5, 0.75, 1, 0.75);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 150, y + 60, 12, 12);
        FillRgb(cr, Hex(0x1d47a0));
        cairo_move_to(cr, x + 6, y + 150);
        cairo_curve_to(cr, x + 20, y + 120, x + 40, y + 132, x + 44, y + 150);
        cairo_line_to(cr, x + 6, y + 150);
        cairo_set_source_rgb(cr, 0.92, 0.9, 0.84);
        cairo_fill(cr);
    }
    // Gold inner frame; the bottom 8 rows are a black border, since the portrait name band
    // is cut from the same pixels.
    cairo_rectangle(cr, x + 2.5, y + 2.5, 175, 167);
    cairo_set_source_rgba(cr, Palette::Brass.r, Palette::Brass.g, Palette::Brass.b, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The frame's lowest line lies on row 169, so the black foot, rows 172 to 179, does not cut
    // into it.
    cairo_rectangle(cr, x, y + 172, 180, 8);
    FillRgb(cr, Hex(0x000000));
    // Lifts the clip. Cairo can only narrow a clip, so if it stayed, the next picture, 180 px
    // further down, would not appear at all.
    cairo_restore(cr);
}

// Paints from back to front: wall, light and vignette first, then the bars, wells and text, so the
// vignette does not darken what must be read.
void Background(Canvas& canvas)
{
    cairo_t* cr = canvas.cr;
    cairo_surface_t* wall = LeatherTexture(800, 600, Hex(0x2c1711), 101, 0.8);
    cairo_rectangle(cr, 0, 0, 800, 600);
    FillTexture(cr, wall, 0, 0);
    cairo_surface_destroy(wall);
    Spotlight(cr, 400, -40, 520, Hex(0x7a4a28), 0.35);
    Vignette(cr, 800, 600, 0.7);
    // Top bar behind the menu and the header.
    PlateStyle bar = Flat(102, Hex(0x1e100c));
    bar.bevel = 0.8;
    Plate(canvas, 0, 8, 800, 92, bar);
    cairo_rectangle(cr, 0, 99, 800, 1);
    FillRgb(cr, Palette::Brass, 0.8);
    // The same six buttons that MakeCareerAtlas draws lit at (0, 600); a lit cell belongs 25 px
    // further right and 581 px higher.
    TopMenu(canvas, 25, 19, false);
    HoverPlate(canvas, 522, 25, "");
    Well(cr, 490, 64, 271, 22, 4, Hex(0x0b0706));
    Rim(cr, 489, 63, 273, 24, 5, Palette::Brass, 1);
    // A small wordmark in the free corner.
    TextStyle mark = Caption(20, Hex(0xfff0c8));
    mark.face = Face::DisplayBold;
    mark.fillBottom = Palette::Gold;
    mark.tracking = 1;
    Text(cr, "PUGNARA", 760, 50, Align::Centre, mark);
    // The frame under the content panels.
    Well(cr, 30, 96, 738, 410, 6, Hex(0x120a08));
    Rim(cr, 30, 96, 738, 410, 6, Palette::Brass, 1);
    // Status strip and the help lines.
    Well(cr, 30, 507, 738, 21, 4, Hex(0x0b0706));
    cairo_rectangle(cr, 0, 531, 800, 69);
    FillRgb(cr, Hex(0x000000), 0.5);
    cairo_rectangle(cr, 0, 531, 800, 1);
    FillRgb(cr, Palette::Brass, 0.5);
}

}  // namespace

// Lays out the whole atlas and saves it. The positions are the ones the screens copy from, so
// moving or resizing a piece here means changing the code that copies it as well. Where pieces
// touch or overlap the later one wins, so the order of the calls matters too.
bool MakeCareerAtlas(const std::string& dist)
{
    Canvas canvas(1024, 1024);
    cairo_t* cr = canvas.cr;
    // Gives the gaps between the pieces a dark colour, so that a copy one pixel off or the blur of
    // JPEG brings in nothing bright.
    cairo_set_source_rgb(cr, 0.06, 0.04, 0.035);
    cairo_paint(cr);
    Background(canvas);
    Grain(canvas, 0, 0, 800, 600, 0.025, 17);

    // Lit top menu, cells 75 apart and 76 wide: neighbours share a column.
    TopMenu(canvas, 0, 600, true);

    // Hover titles of the six top-menu buttons.
    const char* titles[6] = {"PRE-FIGHT", "MY BOXERS", "FINANCE", "RANKINGS", "SEARCH BOXERS", "GAME MENU"};
    // Six plates of 33 rows fill rows 0 to 197 and columns 800 to 998, which leaves column 999
    // free before the shadow strip at 1000.
    for (int h = 0; h < 6; ++h)
        HoverPlate(canvas, 800, 33 * h, titles[h]);

    // Shadows: one dark strip serves both bottom shadows; the right shadows likewise.
    cairo_rectangle(cr, 0, 1015, 395, 9);
    FillRgb(cr, Hex(0x000000));
    cairo_rectangle(cr, 1000, 0, 5, 110);
    FillRgb(cr, Hex(0x000000));
    cairo_rectangle(cr, 435, 675, 5, 100);
    FillRgb(cr, Hex(0x000000));

    // Panels, 375 x 118 each, drawn at (44, 375) or as the skills window.
    Panel(canvas, 453, 601, 375, 118, 110, true);  // training
    // Three rows in two columns, each with a label bar and a value well. The first row starts 24
    // px down, 6 px below the 18 px title band; the second column starts at 453 + 184 = 637.
    for (int i = 0; i < 3; ++i) {
        const double y = 601 + 24 + 23 * i;
        for (int col = 0; col < 2; ++col) {
            const double ox = 453 + col * 184;
            RowBar(cr, ox + 6, y, 108, 19);
            Well(cr, ox + 137, y, 31, 20, 3);
        }
    }
    Well(cr, 453 + 6, 601 + 93, 270, 20, 3, Hex(0x120a08), 0.8);
    Panel(canvas, 453, 721, 375, 118, 111, true);  // biography
    for (int r = 0; r < 4; ++r)
        RowBar(cr, 453 + 6, 721 + 25 + 23 * r, 363, 16);
    Panel(canvas, 0, 841, 375, 118, 112, true);  // panel A: skills tab and search spinners
    // Four rows on the left and, in the next loop, three on the right, each a label well and a
    // framed value well. The last left row ends at 841 + 25 + 69 + 19 = 954, inside the panel's
    // 959.
    for (int r = 0; r < 4; ++r) {
        Well(cr, 6, 841 + 25 + 23 * r, 149, 19, 2, Hex(0x140b08));
        Well(cr, 157, 841 + 24 + 23 * r, 28, 19, 3, Hex(0x050303));
        Rim(cr, 157, 841 + 24 + 23 * r, 28, 19, 3, Palette::Brass, 1);
    }
    for (int r = 0; r < 3; ++r) {
        Well(cr, 190, 841 + 25 + 23 * r, 148, 19, 2, Hex(0x140b08));
        Well(cr, 340, 841 + 24 + 23 * r, 28, 19, 3, Hex(0x050303));
        Rim(cr, 340, 841 + 24 + 23 * r, 28, 19, 3, Palette::Brass, 1);
    }
    Panel(canvas, 453, 841, 375, 118, 113, true);  // panel B: generic

    // Small pieces.
    Arrow(canvas, 328, 680, Symbol::Left, false);
    Arrow(canvas, 350, 680, Symbol::Right, false);
    // The lit arrows lie 50 px to the right of their unlit twins: 328 and 378, 350 and 400.
    Arrow(canvas, 378, 680, Symbol::Left, true);
    Arrow(canvas, 400, 680, Symbol::Right, true);
    cairo_rectangle(cr, 328, 712, 11, 12);
    FillRgb(cr, Hex(0x5c1a14));
    SymbolPath(cr, Symbol::Cross, 333.5, 718, 9);
    FillRgb(cr, Hex(0xfff0d8));
    Key(canvas, 344, 712, 85, 18, "OK", false);
    // Greyed OK over rows 732..751: cut at 732 and at 734, it reads the same.
    cairo_rectangle(cr, 344, 732, 85, 20);
    FillRgb(cr, Hex(0x2a2624));
    cairo_rectangle(cr, 345, 733, 83, 18);
    FillRgb(cr, Hex(0x3e3936));
    Text(cr, "OK", 386.5, 747, Align::Centre, Caption(15, Hex(0x8a817a)));
    Key(canvas, 344, 752, 85, 18, "OK", false, Hex(0x1d5a2a));
    Key(canvas, 344, 772, 85, 18, "CANCEL", false);
    Key(canvas, 344, 792, 85, 32, "NEXT MONTH", false, Hex(0x1d5a2a), 16);
    Spinner(canvas, 922, 209, Symbol::Minus);
    Spinner(canvas, 941, 209, Symbol::Plus);
    // This key covers rows 233 to 254 and the next one 254 to 275. They share row 254, which
    // belongs to the second, so their order matters.
    Key(canvas, 920, 233, 97, 22, "PORTRAIT", true);
    Key(canvas, 920, 254, 97, 22, "STATS", true);
    Key(canvas, 922, 284, 88, 20, "SEARCH", false, Hex(0x1d5a2a));
    Key(canvas, 922, 305, 88, 20, "RESET", false);
    const char* tabs[4] = {"SKILLS", "TRAINING", "BIOGRAPHY", "MANAGE"};
    // The selected tabs. They have the size and rows of the unselected ones drawn later at x =
    // 807, so each lies exactly 113 px to the right of its twin; both loops share the label array.
    for (int t = 0; t < 4; ++t)
        Key(canvas, 920, 338 + 30 * t, 101, 26, tabs[t], true, Hex(0x8c2a1a), 16);
    // Play the fight, or take the instant result.
    for (int i = 0; i < 2; ++i) {
        const double x = 378 + 38 * i;
        cairo_rectangle(cr, x, 926, 32, 32);
        FillRgb(cr, Hex(0x140c09));
        ButtonStyle s;
        s.radius = 4;
        s.body = i == 0 ? Hex(0x7a1c16) : Hex(0x1d3f7a);
        ButtonFace(canvas, x, 926, 32, 32, "", false, s);
        // The clip leaves a 2 px margin on each side, so the emblem cannot run over the button's
        // edge or into the next piece. It must be lifted again before the second button.
        cairo_save(cr);
        cairo_rectangle(cr, x + 2, 928, 28, 28);
        cairo_clip(cr);
        DrawEmblem(cr, i == 0 ? Emblem::Gloves : Emblem::Lightning, x + 16, 941, i == 0 ? 19 : 24, true);
        cairo_restore(cr);
    }

    // Managed-boxer row plates by weight group: gold, silver, bronze.
    const Rgb medals[3] = {Hex(0xe3b04b), Hex(0xc9ccd2), Hex(0xb7743a)};
    // Counts from 1, so the plates start at rows 676, 731 and 786 and the last ends at 840, just
    // above panel A at 841. The medal colour is found with c - 1.
    for (int c = 1; c <= 3; ++c) {
        const double y = 621 + 55 * c;
        Plate(canvas, 0, y, 322, 55, Flat(static_cast<uint32_t>(120 + c), Hex(0x3f2016)));
        cairo_rectangle(cr, 0, y, 8, 55);
        FillRgb(cr, medals[c - 1]);
        cairo_rectangle(cr, 8, y, 1, 55);
        FillRgb(cr, Hex(0x000000), 0.7);
        Well(cr, 262, y + 7, 52, 20, 3, Hex(0x0b0706));
        Rim(cr, 262, y + 7, 52, 20, 3, medals[c - 1], 1);
        cairo_rectangle(cr, 14, y + 31, 300, 1);
        FillRgb(cr, Palette::Brass, 0.5);
        cairo_rectangle(cr, 0.5, y + 0.5, 321, 54);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }

    // List headers and bands of the search and rankings lists.
    {
        const char* search[8] = {"NAME", "STR", "QUI", "AGI", "STA", "END", "TEC", "CHA"};
        // Only the first value is given, -6 for a left-aligned NAME; the loop fills the other
        // seven. The skill columns are 28 px wide from 128 on, so their centres run from 142 to
        // 310.
        double centres[8] = {-6};
        for (int k = 0; k < 7; ++k)
            centres[k + 1] = 128 + 28 * k + 14;
        ListHeader(canvas, 1, 959, 326, search, centres, 8);
        ListBand(cr, 1, 977, 326);
        const char* ranks[6] = {"RANK", "NAME", "W", "D", "L", "KO"};
        // The negative value starts NAME 53 px from the edge, left-aligned; the others are column
        // centres.
        const double rankCentres[6] = {20.5, -53, 202.5, 238.5, 277, 308};
        ListHeader(canvas, 331, 959, 327, ranks, rankCentres, 6);
        ListBand(cr, 331, 977, 327);
    }

    // Name band over the portrait's foot.
    cairo_pattern_t* band = cairo_pattern_create_linear(0, 1005, 0, 1022);
    cairo_pattern_add_color_stop_rgb(band, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgb(band, 1, 0.12, 0.05, 0.03);
    cairo_rectangle(cr, 700, 1005, 256, 17);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);

    // Middle panel of the boxers screen: the view buttons and the four tabs, unselected.
    Panel(canvas, 800, 209, 117, 258, 130, false);
    Text(cr, "VIEW", 858.5, 235, Align::Centre, Caption(15));
    Key(canvas, 810, 244, 97, 22, "PORTRAIT", false, Hex(0x3a1a12));
    Key(canvas, 810, 274, 97, 22, "STATS", false, Hex(0x3a1a12));
    cairo_rectangle(cr, 812, 312, 93, 1);
    FillRgb(cr, Palette::Brass, 0.6);
    Text(cr, "DETAILS", 858.5, 330, Align::Centre, Caption(15));
    for (int t = 0; t < 4; ++t)
        Key(canvas, 807, 338 + 30 * t, 101, 26, tabs[t], false, Hex(0x3a1a12), 16);

    // The pictures start at rows 470, 650 and 830. They come after the name band, and the third,
    // ending at row 1009, paints over its rows 1005 to 1009 from column 840 to 955; the black
    // strip below settles those pixels.
    for (int c = 0; c < 3; ++c)
        FinancePicture(canvas, 840, 470 + 180 * c, c);
    // The portrait band overlaps the health-care picture's foot: keep both dark there.
    cairo_rectangle(cr, 840, 1005, 116, 5);
    FillRgb(cr, Hex(0x000000));
    // The drawing steps report no errors, so the outcome of the save is the outcome of the whole
    // function.
    return Save(canvas, dist, "gfx/menu.jpg");
}
