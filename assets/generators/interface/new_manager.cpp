// gfx\create.jpg: the new-manager screen, the nation list's background and slider knob, and
// the lit faces of data\GUI2. Controls sit under the fixed areas the screen tests.
#include <string>

#include "interface/button_layouts.h"
#include "interface/paint.h"
#include "interface/pictures.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// The common caption style. It is returned by value, so a caller can change its own copy, as the
// skills heading does, without touching the others.
TextStyle Label(double size = 19)
{
    TextStyle t;
    t.size = size;
    t.fill = Palette::PaleGold;
    t.fillBottom = Palette::Gold;
    t.tracking = 1.2;
    t.shadow = 1.5;
    t.shadowAlpha = 0.9;
    return t;
}

// The manager in his hat, a noir silhouette caught by the spotlight.
void ManagerFigure(cairo_t* cr, double cx, double top)
{
    // The figure is painted from back to front: coat, shirt, tie, lapels, neck, head, features and
    // hat. Reordering these steps would bring hidden edges into view. It reaches from about top +
    // 30 to top + 300 and 125 px to each side of cx.
    cairo_save(cr);
    // Coat and shoulders.
    cairo_move_to(cr, cx - 125, top + 300);
    cairo_curve_to(cr, cx - 120, top + 215, cx - 95, top + 190, cx - 40, top + 178);
    cairo_line_to(cr, cx + 40, top + 178);
    cairo_curve_to(cr, cx + 95, top + 190, cx + 120, top + 215, cx + 125, top + 300);
    cairo_close_path(cr);
    // The gradient runs across the figure, light on the left and dark on the right. The skin and
    // the hat's crown follow the same direction, so a change of light has to be made in all three.
    cairo_pattern_t* coat = cairo_pattern_create_linear(cx - 120, 0, cx + 120, 0);
    cairo_pattern_add_color_stop_rgb(coat, 0, 0.16, 0.15, 0.16);
    cairo_pattern_add_color_stop_rgb(coat, 0.4, 0.09, 0.085, 0.09);
    cairo_pattern_add_color_stop_rgb(coat, 1, 0.03, 0.03, 0.03);
    cairo_set_source(cr, coat);
    cairo_fill(cr);
    cairo_pattern_destroy(coat);
    // Shirt, tie and lapels.
    cairo_move_to(cr, cx - 28, top + 178);
    cairo_line_to(cr, cx + 28, top + 178);
    cairo_line_to(cr, cx, top + 265);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.82, 0.78, 0.7);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 7, top + 184);
    cairo_line_to(cr, cx + 7, top + 184);
    cairo_line_to(cr, cx + 10, top + 240);
    cairo_line_to(cr, cx, top + 258);
    cairo_line_to(cr, cx - 10, top + 240);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, Palette::Red.r, Palette::Red.g, Palette::Red.b);
    cairo_fill(cr);
    // The factor side mirrors every x about cx, so one outline gives both lapels. They overlap the
    // edges of the shirt and must come after it.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 30, top + 176);
        cairo_line_to(cr, cx + side * 4, top + 268);
        cairo_line_to(cr, cx + side * 52, top + 222);
        cairo_line_to(cr, cx + side * 40, top + 200);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.2, 0.19, 0.2);
        cairo_fill(cr);
    }
    // Pocket square.
    cairo_move_to(cr, cx - 88, top + 232);
    cairo_line_to(cr, cx - 62, top + 230);
    cairo_line_to(cr, cx - 70, top + 220);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.85, 0.8, 0.7);
    cairo_fill(cr);
    // Neck and head in shadow, lit from the left.
    cairo_rectangle(cr, cx - 20, top + 140, 40, 44);
    cairo_set_source_rgb(cr, 0.23, 0.15, 0.11);
    cairo_fill(cr);
    cairo_save(cr);
    // A unit circle is scaled to an ellipse 80 px wide and 100 px high. The scale is undone before
    // the gradient is set, because a source set under it would be stretched along with the shape;
    // the path already laid keeps its form.
    cairo_translate(cr, cx, top + 118);
    cairo_scale(cr, 40, 50);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
    cairo_pattern_t* skin = cairo_pattern_create_linear(cx - 40, 0, cx + 40, 0);
    cairo_pattern_add_color_stop_rgb(skin, 0, 0.62, 0.42, 0.3);
    cairo_pattern_add_color_stop_rgb(skin, 0.35, 0.36, 0.23, 0.16);
    cairo_pattern_add_color_stop_rgb(skin, 1, 0.12, 0.08, 0.06);
    cairo_set_source(cr, skin);
    cairo_fill(cr);
    cairo_pattern_destroy(skin);
    // Ears, nose, moustache and mouth: enough of a face under the brim's shadow.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * 39, top + 122);
        cairo_scale(cr, 7, 12);
        cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
        cairo_restore(cr);
        // The left ear takes the lit skin tone and the right one the shadow tone, to match the
        // gradient on the head.
        cairo_set_source_rgb(cr, side < 0 ? 0.5 : 0.1, side < 0 ? 0.33 : 0.07, side < 0 ? 0.23 : 0.05);
        cairo_fill(cr);
    }
    // An open line for one side and the base of the nose; it is stroked and never closed.
    cairo_move_to(cr, cx - 4, top + 108);
    cairo_curve_to(cr, cx - 9, top + 124, cx - 10, top + 130, cx - 3, top + 134);
    cairo_line_to(cr, cx + 6, top + 134);
    cairo_set_source_rgba(cr, 0.08, 0.04, 0.03, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 18, top + 146);
    // Two curves share their end points. The upper one bends higher than the lower, and the narrow
    // space between them is filled as the moustache.
    cairo_curve_to(cr, cx - 8, top + 138, cx + 8, top + 138, cx + 18, top + 146);
    cairo_curve_to(cr, cx + 8, top + 143, cx - 8, top + 143, cx - 18, top + 146);
    cairo_set_source_rgb(cr, 0.1, 0.07, 0.06);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 10, top + 153);
    cairo_line_to(cr, cx + 10, top + 152);
    cairo_set_source_rgba(cr, 0.1, 0.05, 0.04, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The hat: crown, band and brim; its shadow hides the eyes.
    cairo_save(cr);
    cairo_translate(cr, cx, top + 92);
    cairo_scale(cr, 74, 14);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.07, 0.06, 0.06);
    cairo_fill(cr);
    // The crown ends at top + 90, inside the brim's ellipse, which spans top + 78 to top + 106.
    // Drawn after the brim, it hides the brim's far edge and seems to rise out of it.
    cairo_move_to(cr, cx - 46, top + 90);
    cairo_curve_to(cr, cx - 50, top + 50, cx - 40, top + 30, cx, top + 34);
    cairo_curve_to(cr, cx + 40, top + 30, cx + 50, top + 50, cx + 46, top + 90);
    cairo_close_path(cr);
    cairo_pattern_t* felt = cairo_pattern_create_linear(cx - 46, 0, cx + 46, 0);
    cairo_pattern_add_color_stop_rgb(felt, 0, 0.24, 0.22, 0.21);
    cairo_pattern_add_color_stop_rgb(felt, 1, 0.05, 0.05, 0.05);
    cairo_set_source(cr, felt);
    cairo_fill(cr);
    cairo_pattern_destroy(felt);
    // The band is 94 px wide against 92 px at the crown's foot, so it stands out 1 px on each
    // side.
    cairo_rectangle(cr, cx - 47, top + 74, 94, 12);
    cairo_set_source_rgb(cr, 0.35, 0.07, 0.05);
    cairo_fill(cr);
    // No eyes are drawn on the face. This translucent shape darkens the place where they would be,
    // down to about top + 110, and has to come after the head for that.
    cairo_move_to(cr, cx - 34, top + 100);
    cairo_curve_to(cr, cx - 10, top + 114, cx + 10, top + 114, cx + 34, top + 100);
    cairo_line_to(cr, cx + 34, top + 96);
    cairo_line_to(cr, cx - 34, top + 96);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Draws the faint mark of an empty star place, with (x, y) as the corner of a 30 x 30 cell. The
// centre at 15, 16 matches the star that MakeSkillIcons draws, and the radius of 14 is a little
// smaller than its 14.6, so a star placed at the same corner covers the mark.
void StarSocket(cairo_t* cr, double x, double y)
{
    StarPath(cr, x + 15, y + 16, 14, 6);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.89, 0.69, 0.29, 0.22);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Copies the background under a button into the cell of its lit face, so the edges around the lit
// face match the screen. It must run before the unlit face is drawn at r.x, r.y.
void LitCell(Canvas& canvas, const LayoutRecord& r)
{
    CopyArea(canvas, r.x, r.y, r.width, r.height, r.srcX, r.srcY);
}

}  // namespace

// Builds the screen in the top left 800 x 600 and puts the list background and slider knob below
// it in the same file. The button faces are drawn after the panels, because their lit cells copy
// what is already on the canvas.
bool MakeNewManager(const std::string& dist)
{
    Canvas canvas(1024, 1024);
    cairo_t* cr = canvas.cr;
    // Covers the entire 1024 x 1024 file, so the areas around the list and the knob have a defined
    // colour too.
    cairo_set_source_rgb(cr, Palette::Night.r, Palette::Night.g, Palette::Night.b);
    cairo_paint(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 800, 600);
    cairo_clip(cr);
    ArenaBackdrop(canvas, 800, 600, 23, false);
    cairo_rectangle(cr, 0, 0, 800, 600);
    FillRgb(cr, Hex(0x000000), 0.35);
    Vignette(cr, 800, 600, 0.8);
    cairo_restore(cr);
    Grain(canvas, 0, 0, 800, 600, 0.03, 9);

    TextStyle title;
    title.face = Face::DisplayBold;
    title.size = 58;
    title.fill = Hex(0xfff0c0);
    title.fillBottom = Hex(0xc98a2c);
    title.outline = 2;
    title.shadow = 4;
    title.glow = 6;
    title.glowColour = Hex(0xff9a3a);
    title.glowAlpha = 0.3;
    title.tracking = 3;
    Text(cr, "CREATE YOUR MANAGER", 400, 84, Align::Centre, title);

    // Left: the manager's portrait in a frame of its own.
    PlateStyle frame;
    frame.base = Hex(0x3a1d14);
    frame.radius = 10;
    frame.stitchInset = 6;
    frame.seed = 31;
    Plate(canvas, 26, 118, 336, 326, frame);
    Well(cr, 40, 132, 308, 298, 4, Hex(0x120d0c));
    cairo_save(cr);
    // The clip lies 1 px inside the well. With top at 140 the coat would reach y 440, so it is cut
    // at 429 and seems to continue behind the frame.
    cairo_rectangle(cr, 41, 133, 306, 296);
    cairo_clip(cr);
    Spotlight(cr, 194, 150, 240, Hex(0x8a5a30), 0.55);
    ManagerFigure(cr, 194, 140);
    cairo_restore(cr);
    // Drawn after the clip is lifted, since the rim lies outside the clipped area.
    Rim(cr, 38, 130, 312, 302, 5, Palette::Brass, 1.2);

    // Right: the form. Every field sits under the area the screen tests.
    PlateStyle form = frame;
    // The form copies the portrait frame's radius and stitching and changes only the seed and the
    // base colour.
    form.seed = 32;
    form.base = Hex(0x3d1f15);
    Plate(canvas, 370, 118, 404, 326, form);
    const TextStyle label = Label();
    // A caption's y is the middle of its 19 px field rounded down: the field at 136 gives 136 +
    // 9.5, so 145. The age and nationality rows follow the same rule with 170 and 194.
    TextMiddle(cr, "NAME", 386, 145, Align::Left, label);
    Well(cr, 452, 136, 284, 19);
    TextMiddle(cr, "AGE", 386, 170, Align::Left, label);
    Well(cr, 444, 161, 42, 19);
    SmallButton(canvas, 491, 159, 23, 23, Symbol::Down, false);
    SmallButton(canvas, 516, 159, 23, 23, Symbol::Up, false);
    // Aligned to the right, so the caption ends 5 px before its field at 699 however wide the text
    // turns out.
    TextMiddle(cr, "STARTING BOXERS", 694, 170, Align::Right, label);
    Well(cr, 699, 161, 24, 19);
    TextMiddle(cr, "NATIONALITY", 386, 194, Align::Left, label);
    Well(cr, 522, 185, 178, 19);

    // Skill rows: a star is three points, up to seven stars before the minus button.
    TextStyle heading = Label(16);
    heading.fill = Palette::Cream;
    heading.fillBottom = Hex(0xd9c089);
    heading.tracking = 4;
    Text(cr, "MANAGER SKILLS", 572, 238, Align::Centre, heading);
    cairo_rectangle(cr, 386, 247, 372, 1);
    FillRgb(cr, Palette::Brass, 0.7);
    const char* skills[5] = {"TRAINING", "SCOUTING", "CHARISMA", "NEGOTIATING", "LUCK"};
    for (int i = 0; i < 5; ++i) {
        // Rows are 32 px apart, from y 270 to 398 for the fifth, whose stars end at 428, above the
        // form's lower edge at 444. Caption and star centre both lie at y + 16.
        const double y = 270 + 32 * i;
        TextMiddle(cr, skills[i], 386, y + 16, Align::Left, label);
        for (int k = 0; k < 7; ++k)
            StarSocket(cr, 473 + 28 * k, y);
        // The seven sockets stand 28 px apart, and the last cell, at 473 + 168 = 641, ends at 671,
        // which leaves 8 px before this button. Its y is written out from 276 and must change
        // together with the row's y.
        SmallButton(canvas, 679, 276 + 32 * i, 23, 23, Symbol::Minus, false);
        SmallButton(canvas, 708, 276 + 32 * i, 23, 23, Symbol::Plus, false);
    }

    // Skill points and starting cash.
    PlateStyle strip = frame;
    strip.radius = 6;
    strip.stitchInset = 0;
    strip.seed = 33;
    // The two strips together span x 26 to 774, the same outer edges as the portrait frame and the
    // form above.
    Plate(canvas, 26, 450, 574, 32, strip);
    TextMiddle(cr, "SKILL POINTS", 40, 466, Align::Left, Label(18));
    Well(cr, 154, 458, 404, 21);
    Plate(canvas, 605, 450, 169, 32, strip);
    Well(cr, 611, 458, 157, 21);

    // The help band under the buttons stays a plain dark strip.
    cairo_rectangle(cr, 0, 530, 800, 62);
    FillRgb(cr, Hex(0x000000), 0.55);
    cairo_rectangle(cr, 0, 530, 800, 1);
    FillRgb(cr, Palette::Brass, 0.6);

    // Buttons: the lit cells start as the background they cover.
    ButtonStyle big;
    big.labelSize = 22;
    const LayoutRecord& reset = NewManagerButtons[1];
    const LayoutRecord& start = NewManagerButtons[2];
    const LayoutRecord& toggle = NewManagerButtons[3];
    // All three copies are made before any face is drawn, so no cell can pick up a button.
    LitCell(canvas, reset);
    LitCell(canvas, start);
    LitCell(canvas, toggle);
    ButtonFace(canvas, reset.srcX, reset.srcY, reset.width, reset.height, "RESET", true, big);
    ButtonFace(canvas, reset.x, reset.y, reset.width, reset.height, "RESET", false, big);
    // Starting from big keeps the label size equal on both wide buttons; only the two body colours
    // differ.
    ButtonStyle go = big;
    go.body = Hex(0x1d5a2a);
    go.litBody = Hex(0x2f8a3c);
    ButtonFace(canvas, start.srcX, start.srcY, start.width, start.height, "START CAREER", true, go);
    ButtonFace(canvas, start.x, start.y, start.width, start.height, "START CAREER", false, go);
    SmallButton(canvas, toggle.srcX, toggle.srcY, toggle.width, toggle.height, Symbol::Down, true);
    SmallButton(canvas, toggle.x, toggle.y, toggle.width, toggle.height, Symbol::Down, false);

    // The nation list's background, drawn at 0.7 over the form at (526, 207): eleven rows
    // 21 px apart from local y 6, and the slider's groove at the right.
    const double lx = 0, ly = 650, lw = 216, lh = 233;
    cairo_rectangle(cr, lx, ly, lw, lh);
    FillRgb(cr, Hex(0x0a0706));
    for (int k = 0; k < 11; ++k) {
        // Each stripe is 18 px high in a 21 px step, leaving a 3 px gap. The last one, k = 10,
        // covers local y 213 to 231 and still fits the height of 233.
        cairo_rectangle(cr, lx + 2, ly + 3 + 21 * k, 190, 18);
        FillRgb(cr, k % 2 ? Hex(0x1c0f0b) : Hex(0x2a160f));
    }
    // The half-pixel inset puts the 1 px stroke exactly on the outermost pixels instead of
    // spreading it over two rows.
    cairo_rectangle(cr, lx + 0.5, ly + 0.5, lw - 1, lh - 1);
    cairo_set_source_rgb(cr, Palette::Brass.r, Palette::Brass.g, Palette::Brass.b);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The groove covers local x 197 to 211, between the stripes, which end at 192, and the frame
    // at 216.
    Well(cr, lx + 197, ly + 3, 14, lh - 6, 6, Hex(0x000000));

    // Slider knob, 10 x 10.
    cairo_arc(cr, 624, 605, 4.6, 0, 2 * Pi);
    // The knob's circle, centred on (624, 605), stays within the 10 x 10 cell that starts at (619,
    // 600), just below the screen part. The bright centre is shifted up and left to make it look
    // round.
    cairo_pattern_t* knob = cairo_pattern_create_radial(622.5, 603.5, 0.5, 624, 605, 5);
    cairo_pattern_add_color_stop_rgb(knob, 0, 1, 0.95, 0.75);
    cairo_pattern_add_color_stop_rgb(knob, 0.6, 0.85, 0.6, 0.2);
    cairo_pattern_add_color_stop_rgb(knob, 1, 0.4, 0.25, 0.05);
    cairo_set_source(cr, knob);
    cairo_fill(cr);
    cairo_pattern_destroy(knob);
    return Save(canvas, dist, "gfx/create.jpg");
}
