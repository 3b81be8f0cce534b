// The launcher's pictures: its window art (320 x 240 shown, in a 640 x 480 file so the
// region it copies lies inside the picture), the hovered button and tick boxes, and the
// notice shown when no hardware video driver is found.
#include <string>

#include "interface/paint.h"
#include "interface/pictures.h"

namespace {

// Draws one 20 x 20 box with its top left corner at (x, y). The window art and the two hover
// pictures both use it, so a hover picture placed at the box's corner lines up with the art
// beneath.
void TickBox(Canvas& canvas, double x, double y, bool ticked, bool lit)
{
    cairo_t* cr = canvas.cr;
    // This square fills the whole 20 x 20 area, so the corners outside the rounded rim are painted
    // too, also in the hover pictures, whose canvases are exactly that size.
    cairo_rectangle(cr, x, y, 20, 20);
    FillRgb(cr, Hex(0x1a0f0b));
    Well(cr, x + 2, y + 2, 16, 16, 2, lit ? Hex(0x3a2418) : Hex(0x0b0706));
    Rim(cr, x + 1, y + 1, 18, 18, 3, lit ? Palette::PaleGold : Palette::Brass, lit ? 1.5 : 1.1);
    if (ticked) {
        // The tick is centred on the box, 10 px in from each side, and SymbolPath only leaves a
        // path that the fill below paints.
        SymbolPath(cr, Symbol::Tick, x + 10, y + 10, 13);
        cairo_set_source_rgb(cr, 0.55, 0.95, 0.4);
        cairo_fill(cr);
    }
}

// Draws one 77 x 34 button without a word on it, for the window art and for the hover picture
// alike. The ground colour is painted first so that the corners outside the 5 px radius are
// covered.
void Blank(Canvas& canvas, double x, double y, bool lit)
{
    cairo_rectangle(canvas.cr, x, y, 77, 34);
    FillRgb(canvas.cr, Hex(0x1a0f0b));
    ButtonStyle style;
    style.radius = 5;
    ButtonFace(canvas, x, y, 77, 34, "", lit, style);
}

}  // namespace

// Writes five pictures, each in its own scope, and returns false if any of them could not be
// saved. A failure does not keep the later ones from being drawn.
bool MakeLauncher(const std::string& dist)
{
    bool ok = true;
    {
        Canvas canvas(640, 480);
        cairo_t* cr = canvas.cr;
        // The whole 640 x 480 file gets the night colour first, since the art that follows fills
        // only the top left 320 x 240.
        cairo_set_source_rgb(cr, Palette::Night.r, Palette::Night.g, Palette::Night.b);
        cairo_paint(cr);
        cairo_save(cr);
        // The clip keeps the backdrop and vignette inside the shown quarter. It is lifted again
        // before the title and the controls are drawn.
        cairo_rectangle(cr, 0, 0, 320, 240);
        cairo_clip(cr);
        ArenaBackdrop(canvas, 320, 240, 201, false);
        Vignette(cr, 320, 240, 0.7);
        cairo_restore(cr);
        TextStyle title;
        title.face = Face::DisplayBold;
        title.size = 64;
        title.fill = Hex(0xfff0c0);
        title.fillBottom = Hex(0xc98a2c);
        title.outline = 1.5;
        title.shadow = 3;
        title.glow = 5;
        title.glowColour = Hex(0xff9a3a);
        title.glowAlpha = 0.3;
        title.tracking = 2;
        Text(cr, "PUGNARA", 160, 72, Align::Centre, title);
        TextStyle sub;
        sub.size = 15;
        sub.fill = Palette::Cream;
        sub.fillBottom = Hex(0xd9c089);
        sub.tracking = 5;
        sub.shadow = 1;
        Text(cr, "BOXING MANAGER", 161, 94, Align::Centre, sub);
        Glove(cr, 14, 22, 44, 34, Palette::Red);
        cairo_save(cr);
        // The negative x scale mirrors the second glove: local 0 to 44 lands on x 306 down to 262.
        // The first covers 14 to 58, so the pair is symmetrical about the middle at 160.
        cairo_translate(cr, 306, 22);
        cairo_scale(cr, -1, 1);
        Glove(cr, 0, 0, 44, 34, Palette::Blue);
        cairo_restore(cr);
        // The options board: tick boxes, their texts (by code) and the two buttons.
        PlateStyle board;
        board.base = Hex(0x2c160f);
        board.radius = 6;
        board.stitchInset = 4;
        board.seed = 202;
        Plate(canvas, 6, 140, 308, 96, board);
        // The well ends at x 152 and the first button starts at 150, so the buttons must be drawn
        // after it to cover the overlap.
        Well(cr, 12, 174, 140, 56, 3, Hex(0x0e0806), 0.85);
        TickBox(canvas, 17, 149, false, false);
        TickBox(canvas, 157, 149, false, false);
        // The two buttons span x 150 to 227 and 233 to 310, inside the board's right edge at 314.
        Blank(canvas, 150, 194, false);
        Blank(canvas, 233, 194, false);
        // The grain comes last so that it lies over the board and controls as well as the
        // backdrop.
        Grain(canvas, 0, 0, 320, 240, 0.025, 203);
        ok = Save(canvas, dist, "gfx/blauncher.jpg") && ok;
    }
    {
        Canvas canvas(77, 34);
        // The canvas has exactly the button's size, so drawing at (0, 0) leaves no margin that
        // would shift the hovered face.
        Blank(canvas, 0, 0, true);
        ok = Save(canvas, dist, "gfx/bbut.png", true) && ok;
    }
    {
        Canvas canvas(20, 20);
        TickBox(canvas, 0, 0, false, true);
        ok = Save(canvas, dist, "gfx/bbutno.tga", true) && ok;
    }
    {
        Canvas canvas(20, 20);
        TickBox(canvas, 0, 0, true, true);
        ok = Save(canvas, dist, "gfx/bbutyes.tga", true) && ok;
    }
    {
        // The notice: everything is baked, the two choices sit over the areas the launcher tests.
        Canvas canvas(640, 480);
        cairo_t* cr = canvas.cr;
        ArenaBackdrop(canvas, 640, 480, 211, false);
        // The backdrop is darkened before the board is drawn, so only the surroundings are dimmed
        // and the text keeps its contrast.
        cairo_rectangle(cr, 0, 0, 640, 480);
        FillRgb(cr, Hex(0x000000), 0.45);
        Vignette(cr, 640, 480, 0.7);
        PlateStyle board;
        board.base = Hex(0x2c160f);
        board.radius = 10;
        board.stitchInset = 7;
        board.seed = 212;
        Plate(canvas, 30, 26, 580, 318, board);
        TextStyle head;
        head.face = Face::DisplayBold;
        head.size = 40;
        head.fill = Hex(0xfff0c0);
        head.fillBottom = Hex(0xc98a2c);
        head.shadow = 3;
        head.tracking = 2;
        Text(cr, "NO HARDWARE VIDEO DRIVER FOUND", 320, 84, Align::Centre, head);
        TextStyle body;
        body.face = Face::Sans;
        body.size = 15;
        body.fill = Palette::Cream;
        body.fillBottom = Hex(0xe8d8b0);
        body.shadow = 1;
        const char* lines[] = {"Your computer does not seem to have a video driver",
                               "with hardware acceleration (OpenGL) installed.",
                               "",
                               "Pugnara will still run, but it may be very slow",
                               "and some pictures may not look right.",
                               "",
                               "Installing the latest driver for your graphics card",
                               "from its maker's site usually solves the problem."};
        // The count must match the number of entries in lines. Baselines run from 132 to 132 + 24
        // * 7 = 300, above the board's lower edge at 344, and the empty entries keep their 24 px
        // as paragraph gaps.
        for (int i = 0; i < 8; ++i)
            Text(cr, lines[i], 320, 132 + 24 * i, Align::Centre, body);
        ButtonStyle go;
        go.body = Hex(0x1d5a2a);
        go.labelSize = 20;
        // The face gets no label because its words stand on two lines, written separately below.
        // Their centres follow the faces: 338 + 59 = 397 here and 508 + 63 = 571 for the other
        // button, so a moved button needs its texts moved too.
        ButtonFace(canvas, 338, 384, 118, 70, "", false, go);
        ButtonStyle get;
        get.labelSize = 20;
        ButtonFace(canvas, 508, 384, 126, 70, "", false, get);
        TextStyle key;
        key.size = 22;
        key.fill = Hex(0xffffff);
        key.fillBottom = Palette::PaleGold;
        key.tracking = 1.5;
        key.shadow = 1.5;
        Text(cr, "CONTINUE", 397, 414, Align::Centre, key);
        Text(cr, "ANYWAY", 397, 438, Align::Centre, key);
        Text(cr, "DOWNLOAD", 571, 414, Align::Centre, key);
        Text(cr, "DRIVER", 571, 438, Align::Centre, key);
        // A copy of the body style, so the note keeps its face and colours and differs only in
        // size.
        TextStyle note = body;
        note.size = 12;
        Text(cr, "Click anywhere else to continue.", 170, 424, Align::Centre, note);
        Grain(canvas, 0, 0, 640, 480, 0.02, 213);
        ok = Save(canvas, dist, "gfx/page1.jpg") && ok;
    }
    return ok;
}
