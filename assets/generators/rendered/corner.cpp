// STARLET.jpg: the corner between rounds. The ring-card girl holds up the round card in the
// middle; the boxer's four damage close-ups run down the left, the corner choices down the
// right. Below the screen: the nine choice cells, the hurt and badly hurt close-ups, the
// condition bar, the START ROUND button and the round cards.
#include <cmath>
#include <string>

#include "common/finish.h"
#include "common/figure.h"
#include "paint.h"
#include "rig.h"
#include "rendered.h"
#include "scenery.h"
#include "type.h"

using render3d::Mat3;
using render3d::Material;
using render3d::Mix;
using render3d::Rgb;
using render3d::Texture;
using render3d::Vec3;

namespace {

constexpr double Pi = 3.14159265358979;

int AddSimple(render3d::Scene& scene, const Vec3& colour, float specular, float shininess, Texture texture = Texture::None,
              float sheen = 0)
{
    Material m = render3d::Surface(colour, colour * 0.7f, texture, specular, shininess, sheen);
    return scene.AddMaterial(m);
}

// The corner camera looks level at the height of the round card, aimed so that the card's
// front lands exactly on the rectangle where the game pastes the round cells.
constexpr int CardX = 380, CardY = 340, CardW = 80, CardH = 59;
constexpr float CornerFocal = 1.6f;
constexpr float CardDistance = 166;
constexpr float CardHeight = 98;

render3d::Camera CornerCamera()
{
    render3d::Camera cam;
    cam.orthographic = false;
    cam.position = Vec3(0, -CardDistance, CardHeight);
    cam.forward = Vec3(0, 1, 0);
    cam.right = Vec3(1, 0, 0);
    cam.down = Vec3(0, 0, -1);
    cam.focal = CornerFocal;
    cam.centreX = (static_cast<float>(CardX) + CardW / 2.f) / 800.f;
    cam.centreY = (static_cast<float>(CardY) + CardH / 2.f) / 600.f;
    return cam;
}

figure::Card RoundCardInHands()
{
    figure::Card card;
    card.centre = Vec3(0, 0, CardHeight);
    card.across = Vec3(1, 0, 0);
    card.up = Vec3(0, 0, 1);
    card.normal = Vec3(0, 1, 0);
    // Half the picture is 400 pixels wide; a pixel at the card's distance is this long.
    const float pixel = CardDistance / (400.f * CornerFocal);
    card.halfWidth = pixel * CardW / 2.f;
    card.halfHeight = pixel * CardH / 2.f;
    return card;
}

struct CornerScene {
    Image picture;  // finished, the card still blank
    render3d::Layers layers;
    int card = 0;
};

CornerScene RenderCornerScene()
{
    render3d::Scene scene;
    scene.blendReach = 1;
    Material canvas;
    canvas.color = Rgb(186, 184, 180);
    canvas.color2 = Rgb(146, 144, 140);
    canvas.texture = Texture::Canvas;
    canvas.textureScale = 0.4f;
    const int canvasM = scene.AddMaterial(canvas);
    const int post = AddSimple(scene, Rgb(200, 200, 206), 1.2f, 80, Texture::Metal);
    const int pad = AddSimple(scene, Rgb(24, 58, 190), 0.6f, 40, Texture::Leather);
    const int ropeR = AddSimple(scene, Rgb(190, 24, 26), 0.5f, 30, Texture::None, 0.2f);
    const int ropeW = AddSimple(scene, Rgb(232, 230, 224), 0.5f, 30, Texture::None, 0.2f);
    const int ropeB = AddSimple(scene, Rgb(30, 60, 170), 0.5f, 30, Texture::None, 0.2f);
    const int towel = AddSimple(scene, Rgb(238, 236, 230), 0.05f, 4, Texture::Fabric);
    scene.Box(Vec3(0, 200, -5), Vec3(420, 420, 5), 2, canvasM);
    // The blue corner behind her, its ropes running off to either side.
    const Vec3 corner(-40, 330, 0);
    scene.Cylinder(corner, corner + Vec3(0, 0, 155), 6, post);
    scene.Box(corner + Vec3(0, -9, 88), Vec3(12, 6, 50), 5, pad);
    const float heights[3] = {48, 88, 128};
    const int ropes[3] = {ropeB, ropeW, ropeR};
    for (int k = 0; k < 3; ++k) {
        scene.Capsule(corner + Vec3(0, 0, heights[k]), Vec3(-520, -60, heights[k]), 2.8f, 2.8f, ropes[k]);
        scene.Capsule(corner + Vec3(0, 0, heights[k]), Vec3(480, -60, heights[k]), 2.8f, 2.8f, ropes[k]);
    }
    scene.Box(corner + Vec3(-8, -8, 140), Vec3(14, 4, 10), 3, towel, 2);
    figure::Pose pose;
    pose.heading = 3.14159f;
    pose.pivotWorld = Vec3(0, 22, 90);
    pose.pivotLocal = Vec3(0, 0, 90);
    pose.pelvis = Vec3(0, 0, 90);
    // A little sway: hips one way, shoulders and head the other.
    pose.waistSide = 0.05f;
    pose.chestSide = -0.07f;
    pose.headRoll = 0.1f;
    pose.headTilt = 0.06f;
    pose.elbowHint[0] = Vec3(0.6f, -0.5f, -0.2f);
    pose.elbowHint[1] = Vec3(-0.6f, -0.5f, -0.2f);
    const figure::Card card = RoundCardInHands();
    CornerScene out;
    out.card = figure::AddCardGirl(scene, pose, card, Vec3(0, -CardDistance, CardHeight + 20));
    scene.Finish();
    render3d::Settings st;
    st.samples = 3;
    const render3d::Light key = render3d::Lamp(Vec3(-0.5f, -0.8f, 1.0f), Vec3(1.3f, 1.2f, 1.05f), true, 10);
    const render3d::Light rim = render3d::Lamp(Vec3(0.7f, 1, 0.6f), Vec3(0.6f, 0.65f, 0.95f), false);
    render3d::Light rim2 = rim;
    rim2.direction = Vec3(-0.8f, 1, 0.5f);
    rim2.color = Vec3(0.9f, 0.7f, 0.5f);
    // A soft front lamp keeps her face out of her own hair's shadow.
    const render3d::Light front = render3d::Lamp(Vec3(0.2f, -1, 0.25f), Vec3(0.4f, 0.38f, 0.36f), false);
    st.lights = {key, rim, rim2, front};
    st.ambient = Vec3(0.12f, 0.11f, 0.13f);
    st.ambientGround = Vec3(0.1f, 0.09f, 0.08f);
    const Image ring = render3d::Render(scene, CornerCamera(), 800, 600, st, 8, &out.layers);
    StandsView v = Behind(440, 110, 10, 3.2, 11, 0.55, 21);
    v.ringX = 0.52;
    out.picture = PaintStands(v);
    type::Blend(out.picture, ring, 0, 0);
    const std::vector<uint8_t> strokes = finish::StrokeSizes(ring, out.layers, scene, 2);
    finish::Brush(out.picture, 2, &strokes);
    finish::Contours(out.picture, out.layers, scene, 0.6f);
    finish::Palette(out.picture, 0.6f);
    return out;
}

// The shared gold lettering of the labels: pale gold at the top shading to bronze below, with a
// dark shadow. It returns a fresh copy, so a caller may change fields for itself, as ChoiceCell
// does to get white names.
type::Style LabelStyle(double size)
{
    type::Style s;
    s.size = size;
    s.condensed = true;
    s.letterSpacing = 0.8;
    s.top[0] = 1; s.top[1] = 0.9; s.top[2] = 0.6;
    s.bottom[0] = 0.85; s.bottom[1] = 0.62; s.bottom[2] = 0.25;
    s.shadowOffset = 1;
    s.shadow[3] = 0.85;
    return s;
}

// Draws an arrow from (x0, y0) to its tip at (x1, y1) in the context's current colour. Cairo's y
// axis points down, so an arrow from y 58 to y 26 points upwards on the picture. The line width
// and cap it sets stay in the context afterwards.
void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    const double a = std::atan2(y1 - y0, x1 - x0);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    // The shaft stops 6 short of the tip. The head's base lies 12 * cos(0.5), about 10.5, behind
    // the tip, so the shaft ends inside the head and its round cap does not blunt the point.
    cairo_line_to(cr, x1 - 6 * std::cos(a), y1 - 6 * std::sin(a));
    cairo_stroke(cr);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x1 - 12 * std::cos(a - 0.5), y1 - 12 * std::sin(a - 0.5));
    cairo_line_to(cr, x1 - 12 * std::cos(a + 0.5), y1 - 12 * std::sin(a + 0.5));
    cairo_close_path(cr);
    cairo_fill(cr);
}

// One corner choice: a heading, a pictogram, the choice's name.
Image ChoiceCell(int group, int choice, const Image& glove, const Image& boot)
{
    static const char* groups[3] = {"STRATEGY", "STYLE", "CORNER"};
    static const char* names[3][3] = {{"STRIKE HIGH", "MIXED", "STRIKE LOW"},
                                      {"OFFENSIVE", "DEFENSIVE", "MOVEMENT"},
                                      {"NORMAL", "HEAL", "INCITE"}};
    // The group and choice must each be 0 to 2, as they index the tables above. The cell is 152 by
    // 97, the size MakeCornerScreen leaves for it both in the right column and on the sheet.
    Image cell(152, 97);
    paint::Panel(cell, 0, 0, 152, 97, 8, group == 0 ? paint::Color(92, 20, 20) : (group == 1 ? paint::Color(24, 40, 96) : paint::Color(30, 70, 44)));
    paint::Trim(cell, 2, 2, 148, 93, 7, paint::Color(220, 180, 90), 1.2f);
    type::DrawCentered(cell, groups[group], 0, 3, 152, 16, LabelStyle(11));
    type::Style big = LabelStyle(14);
    big.top[0] = big.top[1] = big.top[2] = 1;
    big.bottom[0] = big.bottom[1] = big.bottom[2] = 0.85;
    type::DrawCentered(cell, names[group][choice], 0, 76, 152, 18, big);
    // Flattens the pair into one number from 0 to 8 that selects the pictogram: group 1, choice 2
    // gives 5, the movement cell.
    const int id = group * 3 + choice;
    // Cells 0 to 3 and 5 get a glove. Cell 3 takes a second one at x 70, with its first moved
    // right to 38, and cell 5 adds the boot. Cell 4 and the corner group are drawn with cairo
    // shapes alone.
    if (id <= 5 && id != 4) type::Blend(cell, glove, id == 3 ? 38 : 30, 28);
    if (id == 3) type::Blend(cell, glove, 70, 28);
    if (id == 5) type::Blend(cell, boot, 92, 24);
    type::WithCairo(cell, [&](cairo_t* cr) {
        // Gold is the starting colour for the pictograms; the cases for the corner group replace
        // it before they draw.
        cairo_set_source_rgba(cr, 1, 0.85, 0.4, 1);
        switch (id) {
        case 0:
            Arrow(cr, 72, 58, 112, 26);
            break;
        case 1:
            Arrow(cr, 72, 50, 112, 26);
            Arrow(cr, 72, 50, 112, 70);
            break;
        case 2:
            Arrow(cr, 72, 40, 112, 70);
            break;
        case 3:
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, 108, 36 + 8 * i);
                cairo_line_to(cr, 132, 36 + 8 * i);
            }
            // Cairo reads the width when it strokes, not while the path is built, so setting it
            // here still applies to the three lines gathered above.
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
        case 4: {
            // A shield between two raised gloves.
            cairo_move_to(cr, 76, 24);
            cairo_curve_to(cr, 92, 30, 100, 28, 100, 28);
            cairo_line_to(cr, 100, 50);
            cairo_curve_to(cr, 100, 62, 86, 70, 76, 74);
            cairo_curve_to(cr, 66, 70, 52, 62, 52, 50);
            cairo_line_to(cr, 52, 28);
            cairo_curve_to(cr, 52, 28, 60, 30, 76, 24);
            cairo_close_path(cr);
            // Filling with preserve keeps the path, so the same shield can be stroked as a dark
            // outline. A plain fill would discard it and leave the stroke nothing to draw.
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 0.3, 0.2, 0, 1);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        }
        case 5:
            cairo_set_line_width(cr, 3);
            for (int i = 0; i < 3; ++i) {
                // The angles are centred on Pi, so the arcs bulge to the left, at radii 12, 21 and
                // 30, as motion lines trailing the boot.
                cairo_arc(cr, 86, 48, 12 + 9 * i, Pi * 0.7, Pi * 1.3);
                // Stroking inside the loop clears the path. Without that, cairo_arc would draw a
                // straight line from the end of one arc to the start of the next.
                cairo_stroke(cr);
            }
            break;
        case 6: {
            // A water drop: the sponge and the bottle.
            cairo_set_source_rgba(cr, 0.45, 0.75, 1, 1);
            cairo_move_to(cr, 76, 22);
            cairo_curve_to(cr, 90, 42, 96, 50, 96, 58);
            // With y pointing down, the sweep from 0 to Pi passes through the bottom. It starts at
            // x 76 + 20 = 96, where the curve above ended, and stops at 56, where the next one
            // begins, so the outline has no gap.
            cairo_arc(cr, 76, 58, 20, 0, Pi);
            cairo_curve_to(cr, 56, 50, 62, 42, 76, 22);
            cairo_fill(cr);
            break;
        }
        case 7:
            cairo_set_source_rgba(cr, 1, 1, 1, 1);
            cairo_rectangle(cr, 56, 30, 40, 40);
            cairo_fill(cr);
            cairo_set_source_rgba(cr, 0.8, 0.05, 0.05, 1);
            cairo_rectangle(cr, 71, 34, 10, 32);
            // Both bars go into one path. They run in the same direction, so cairo's default
            // winding rule fills the square where they cross instead of leaving a hole.
            cairo_rectangle(cr, 60, 45, 32, 10);
            cairo_fill(cr);
            break;
        case 8:
            // A shout: the bubble and the bang.
            cairo_set_source_rgba(cr, 1, 1, 1, 1);
            cairo_save(cr);
            cairo_translate(cr, 76, 48);
            // Stretching x by 1.6 turns the circle of radius 17 into an ellipse about 27 by 17.
            // The restore returns to plain cell coordinates for the tail and the bang, while the
            // path survives because it is not part of the saved state.
            cairo_scale(cr, 1.6, 1);
            cairo_arc(cr, 0, 0, 17, 0, 2 * Pi);
            cairo_restore(cr);
            cairo_fill(cr);
            cairo_move_to(cr, 62, 60);
            cairo_line_to(cr, 52, 74);
            cairo_line_to(cr, 72, 63);
            cairo_fill(cr);
            cairo_set_source_rgba(cr, 0.8, 0.05, 0.05, 1);
            cairo_rectangle(cr, 73, 34, 6, 18);
            cairo_rectangle(cr, 73, 56, 6, 6);
            cairo_fill(cr);
            break;
        default:
            break;
        }
    });
    return cell;
}

Image CloseUpCell(int area, int damage)
{
    static const char* captions[4] = {"EYES", "NOSE", "MOUTH", "BODY"};
    Image cell = RenderCloseUp(area, damage, 151, 97);
    paint::Trim(cell, 0.5f, 0.5f, 150, 96, 3, paint::Color(220, 180, 90), 1.2f);
    type::Style s = LabelStyle(11);
    type::DrawLeft(cell, captions[area], 6, 91, s);
    return cell;
}

// The face of the round card as printed: white board, a red frame, the round's number.
Image RoundCardFace(int round)
{
    Image face(CardW, CardH);
    paint::Clear(face, paint::Color(252, 250, 244));
    paint::Trim(face, 3, 3, CardW - 6, CardH - 6, 3, paint::Color(176, 18, 30), 1.6f);
    type::Style s;
    s.size = 11;
    s.condensed = true;
    s.letterSpacing = 1.5;
    s.top[0] = s.bottom[0] = 0.62; s.top[1] = s.bottom[1] = 0.06; s.top[2] = s.bottom[2] = 0.1;
    s.shadow[3] = 0;
    type::DrawCentered(face, "ROUND", 0, 5, CardW, 13, s);
    type::Style n;
    n.size = 31;
    n.top[0] = 0.14; n.top[1] = 0.12; n.top[2] = 0.16;
    n.bottom[0] = 0.03; n.bottom[1] = 0.03; n.bottom[2] = 0.06;
    n.shadow[3] = 0;
    type::DrawCentered(face, std::to_string(round), 0, 17, CardW, 38, n);
    return face;
}

// The card in her hands as the scene shows it with this face printed on it: the lit board
// takes the print, her thumbs stay over it.
Image CardInHands(const CornerScene& corner, int round)
{
    const Image face = RoundCardFace(round);
    Image cell(CardW, CardH);
    for (int y = 0; y < CardH; ++y)
        for (int x = 0; x < CardW; ++x) {
            const uint8_t* lit = corner.picture.Pixel(CardX + x, CardY + y);
            uint8_t* out = cell.Pixel(x, y);
            const size_t i = static_cast<size_t>(CardY + y) * 800 + static_cast<size_t>(CardX + x);
            const bool board = corner.layers.material[i] == corner.card;
            for (int c = 0; c < 3; ++c)
                out[c] = board ? static_cast<uint8_t>((lit[c] * face.Pixel(x, y)[c] + 127) / 255) : lit[c];
            out[3] = 255;
        }
    return cell;
}

}  // namespace

bool MakeCornerScreen(const std::string& gfx)
{
    Image screen(1024, 1024);
    paint::Clear(screen, paint::Color(12, 10, 10));
    const CornerScene corner = RenderCornerScene();
    type::Copy(screen, corner.picture, 0, 0);
    // Before the first round her card reads ROUND 1; the game pastes the later ones over it.
    type::Copy(screen, CardInHands(corner, 1), CardX, CardY);

    // Left column: the four close-ups and their condition bars.
    paint::Panel(screen, 30, 8, 176, 530, 10, paint::Color(46, 36, 30));
    for (int i = 0; i < 4; ++i) {
        type::Copy(screen, CloseUpCell(i, 0), 42, 21 + 130 * i);
        paint::Inset(screen, 42, 124 + 130 * i, 152, 12, 2);
    }
    // Right column: conditions, then the three choices with their names beneath.
    paint::Panel(screen, 594, 8, 168, 530, 10, paint::Color(46, 36, 30));
    paint::Inset(screen, 603, 26, 150, 36, 4);
    paint::Inset(screen, 606, 67, 146, 20, 3);
    paint::Inset(screen, 606, 97, 146, 20, 3);
    for (int g = 0; g < 3; ++g) {
        paint::Inset(screen, 601, 144 + 132 * g, 156, 101, 6);
        paint::Inset(screen, 603, 252 + 132 * g, 152, 20, 4);
    }
    // The score table and the start button sit on a plain plate; help runs along the bottom.
    paint::Panel(screen, 226, 432, 362, 104, 10, paint::Color(40, 32, 28));
    paint::Inset(screen, 236, 437, 342, 70, 5);
    paint::Inset(screen, 316, 508, 153, 23, 4);
    paint::Panel(screen, 0, 544, 800, 56, 0, paint::Color(30, 24, 22));

    // Below the screen: the nine choices.
    const Image glove = RenderGloveIcon(false, 40);
    const Image boot = RenderBootIcon(44);
    for (int g = 0; g < 3; ++g) {
        for (int v = 0; v < 3; ++v) type::Copy(screen, ChoiceCell(g, v, glove, boot), 312 + 155 * v, 600 + 99 * g);
    }
    for (int i = 0; i < 4; ++i) {
        type::Copy(screen, CloseUpCell(i, 1), 0, 600 + 100 * i);
        type::Copy(screen, CloseUpCell(i, 2), 156, 600 + 100 * i);
    }
    // Condition bar: red at the left end, green at the right, so damage eats the green first.
    for (int x = 0; x < 150; ++x) {
        const float t = static_cast<float>(x) / 149.f;
        const paint::Rgba c{0.85f - 0.7f * t, 0.12f + 0.68f * t, 0.1f, 1};
        paint::RoundRect(screen, static_cast<float>(157 + x), 1003, 1, 10, 0, c, paint::Rgba{c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1});
    }
    Image start(149, 19);
    paint::Panel(start, 0, 0, 149, 19, 5, paint::Color(130, 24, 26));
    type::DrawCentered(start, "START ROUND", 0, 0, 149, 19, LabelStyle(13));
    type::Copy(screen, start, 2, 998);
    // Round cards: cell k announces the round about to start, k + 1, as her card shows it.
    for (int k = 0; k < 12; ++k) type::Copy(screen, CardInHands(corner, k + 1), 811, 9 + 59 * k);
    // Fine enough that a pasted round cell shows no seam round the card in her hands.
    return WriteJpeg(screen, gfx + "/STARLET.jpg", 95);
}
