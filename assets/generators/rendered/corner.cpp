// STARLET.jpg: the corner between rounds. The ring-card girl holds up the round card in the
// middle; the boxer's four damage close-ups run down the left, the corner choices down the
// right. Below the screen: the nine choice cells, the hurt and badly hurt close-ups, the
// condition bar, the START ROUND button and the round cards.
#include <cmath>
#include <string>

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

// Fills a material from one base colour and adds it to the scene; the index it returns is what the
// shape calls take as their material. The second colour is the first at 70%, so a channel of 200
// becomes 140 and a two-tone texture stays within one hue.
int AddSimple(render3d::Scene& scene, const Vec3& colour, float specular, float shininess, Texture texture = Texture::None,
              float sheen = 0)
{
    Material m;
    m.color = colour;
    m.color2 = colour * 0.7f;
    m.texture = texture;
    m.specular = specular;
    m.shininess = shininess;
    m.sheen = sheen;
    return scene.AddMaterial(m);
}

// Builds the figure around `at`, from legs that end near height 35 (no feet are modelled) to hair
// that tops out near 169. She faces -y, towards the camera, so a more negative y puts a feature
// further forward. The last number of most shape calls is the blend radius that melts a shape into
// its neighbours: small for lips and eyes, which must stay crisp, larger for the trunk.
void AddStarlet(render3d::Scene& scene, const Vec3& at)
{
    const int skin = AddSimple(scene, Rgb(236, 196, 170), 0.2f, 16, Texture::Skin, 0.35f);
    Material hairM;
    hairM.color = Rgb(236, 196, 110);
    hairM.color2 = Rgb(160, 110, 50);
    hairM.texture = Texture::Hair;
    hairM.textureScale = 0.8f;
    hairM.specular = 0.6f;
    hairM.shininess = 30;
    hairM.sheen = 0.3f;
    const int hair = scene.AddMaterial(hairM);
    Material suitM;
    suitM.specular = 1.3f;
    suitM.shininess = 70;
    suitM.sheen = 0.5f;
    // Sequins: each little disc catches the lamp differently.
    suitM.paint = [](const Vec3& p) {
        // Hashing the whole-number cell gives one constant shade per cell, 1 / 1.6 = 0.625 units
        // wide. The floor matters: a bare cast rounds towards zero, so the cells on either side of
        // zero would merge into one of double width.
        const float s = render3d::Hash3(static_cast<int>(std::floor(p.x * 1.6f)), static_cast<int>(std::floor(p.y * 1.6f)),
                                        static_cast<int>(std::floor(p.z * 1.6f)));
        // Squaring the hash keeps most discs dark and lets a few flash: 0.5 gives a mix of 0.25,
        // 0.9 gives 0.81.
        return Mix(Rgb(150, 10, 24), Rgb(240, 60, 70), s * s);
    };
    const int suit = scene.AddMaterial(suitM);
    const int lips = AddSimple(scene, Rgb(190, 30, 50), 0.8f, 40);
    const int dark = AddSimple(scene, Rgb(30, 20, 20), 0.5f, 30);
    const int card = AddSimple(scene, Rgb(240, 238, 230), 0.2f, 10);
    auto P = [&](float x, float y, float z) { return at + Vec3(x, y, z); };
    // Head and face.
    scene.Ellipsoid(P(0, 0, 156), Vec3(7.6f, 8.4f, 9.8f), skin);
    scene.Ellipsoid(P(0, -2.8f, 150), Vec3(5.8f, 5.8f, 5.6f), skin, 2.5f);
    scene.Ellipsoid(P(0, -8.4f, 153.5f), Vec3(1.1f, 1.4f, 2.1f), skin, 1.0f);
    scene.Ellipsoid(P(0, -7.9f, 148.8f), Vec3(2.1f, 1.0f, 0.8f), lips, 0.4f);
    // The sign s is -1 and then 1; multiplying the x offsets by it mirrors a feature about the
    // middle of the body, so one set of numbers serves both sides.
    for (int s = -1; s <= 1; s += 2) {
        const float sx = static_cast<float>(s);
        scene.Ellipsoid(P(2.9f * sx, -7.2f, 156), Vec3(1.7f, 0.8f, 1.0f), dark, 0.2f);
        scene.Capsule(P(1.3f * sx, -7.6f, 158.8f), P(4.6f * sx, -6.9f, 158.6f), 0.35f, 0.28f, dark, 0.2f);
    }
    // Long hair falling over the shoulders.
    scene.Ellipsoid(P(0, 2.4f, 158), Vec3(9.2f, 9.0f, 11.0f), hair, 0.8f);
    for (int s = -1; s <= 1; s += 2) {
        const float sx = static_cast<float>(s);
        scene.Capsule(P(7 * sx, 1.5f, 155), P(10.5f * sx, 3, 128), 4.4f, 5.0f, hair, 2.5f);
        scene.Capsule(P(4 * sx, 4.5f, 153), P(6 * sx, 6, 124), 4.7f, 4.7f, hair, 2.5f);
    }
    // Body.
    scene.Capsule(P(0, 1, 146), P(0, 1.5f, 139), 3.9f, 4.3f, skin, 2);
    scene.Ellipsoid(P(0, 1.5f, 133), Vec3(14.5f, 7.5f, 5.5f), skin, 3);
    // The bust, waist and hips share the suit material and use generous blend radii, so they read
    // as one garment instead of stacked balls.
    scene.Ellipsoid(P(0, 1, 119), Vec3(12.5f, 8, 12), suit, 2);
    for (int s = -1; s <= 1; s += 2) {
        const float sx = static_cast<float>(s);
        scene.Sphere(P(5.2f * sx, -5, 122), 5.4f, suit, 3);
    }
    scene.Ellipsoid(P(0, 1, 104), Vec3(10.5f, 7, 10), suit, 4);
    scene.Ellipsoid(P(0, 1, 89), Vec3(15, 9, 11), suit, 5);
    for (int s = -1; s <= 1; s += 2) {
        const float sx = static_cast<float>(s);
        scene.Capsule(P(8 * sx, 1, 84), P(9 * sx, -1, 40), 7.2f, 4.8f, skin, 3);
        // Arms bring the card up in front of the waist.
        const Vec3 shoulder = P(14.5f * sx, 1.5f, 134);
        const Vec3 elbow = P(18.5f * sx, -4, 112);
        // The hands end at y -15, level with the card at -15.5, and at x 12.5 either side. The
        // next ellipsoid moves the fingers 1.2 inwards to 11.3, just at the card's edge of 11.
        // Move the card and the hands together, or she lets go of it.
        const Vec3 hand = P(12.5f * sx, -15, 99);
        scene.Sphere(shoulder, 4.2f, skin, 2.5f);
        scene.Capsule(shoulder, elbow, 3.5f, 2.8f, skin, 1.5f);
        scene.Capsule(elbow, hand, 2.7f, 2.2f, skin, 1.2f);
        scene.Ellipsoid(hand + Vec3(-1.2f * sx, -0.5f, -1), Vec3(1.8f, 1.4f, 3.4f), skin, 1.0f);
    }
    // The sizes are half extents, so the card is 22 wide, 16.4 high and 0.8 thick. It is left
    // blank here; the numbered cards are drawn separately by RoundCard.
    scene.Box(P(0, -15.5f, 96), Vec3(11, 0.4f, 8.2f), 0.4f, card);
}

// Builds the ring corner, the crowd and the figure in one scene and renders it at 800 by 600. The
// top of the canvas is height 0, and the stool, bucket and post stand on that level. Depth grows
// along +y, away from the camera at y -420.
Image RenderCornerScene()
{
    render3d::Scene scene;
    Material canvas;
    canvas.color = Rgb(176, 178, 180);
    canvas.color2 = Rgb(140, 142, 146);
    canvas.texture = Texture::Canvas;
    canvas.textureScale = 0.4f;
    const int canvasM = scene.AddMaterial(canvas);
    const int post = AddSimple(scene, Rgb(200, 200, 206), 1.2f, 80, Texture::Metal);
    const int pad = AddSimple(scene, Rgb(24, 58, 190), 0.6f, 40, Texture::Leather);
    const int ropeR = AddSimple(scene, Rgb(190, 24, 26), 0.5f, 30, Texture::None, 0.2f);
    const int ropeW = AddSimple(scene, Rgb(232, 230, 224), 0.5f, 30, Texture::None, 0.2f);
    const int ropeB = AddSimple(scene, Rgb(30, 60, 170), 0.5f, 30, Texture::None, 0.2f);
    const int stool = AddSimple(scene, Rgb(120, 80, 44), 0.3f, 20, Texture::Wood);
    const int bucket = AddSimple(scene, Rgb(200, 30, 30), 0.8f, 50);
    const int towel = AddSimple(scene, Rgb(238, 236, 230), 0.05f, 4, Texture::Fabric);
    const int shirtA = AddSimple(scene, Rgb(60, 50, 60), 0.1f, 8, Texture::Fabric);
    const int shirtB = AddSimple(scene, Rgb(40, 50, 70), 0.1f, 8, Texture::Fabric);
    const int head = AddSimple(scene, Rgb(150, 110, 90), 0.2f, 10, Texture::Skin, 0.4f);
    const int floor = AddSimple(scene, Rgb(20, 18, 18), 0.1f, 8);
    scene.Plane(Vec3(0, 0, 1), -130, floor);
    scene.Box(Vec3(0, 60, -5), Vec3(330, 330, 5), 2, canvasM);
    // The blue corner behind her: post, pad, ropes running off either side.
    const Vec3 corner(0, 330, 0);
    scene.Cylinder(corner, corner + Vec3(0, 0, 155), 6, post);
    // The pad spans y 315 to 327 while the post reaches forward only to 324, so the pad covers the
    // front of the post.
    scene.Box(corner + Vec3(0, -9, 88), Vec3(12, 6, 50), 5, pad);
    const float heights[3] = {48, 88, 128};
    const int ropes[3] = {ropeB, ropeW, ropeR};
    for (int k = 0; k < 3; ++k) {
        // Each rope runs from the corner at (0, 330) to x 420 either side at y -90. That is 420
        // across and 420 forward, a 45 degree line, which makes the ring look seen from corner to
        // corner.
        scene.Capsule(corner + Vec3(0, 0, heights[k]), Vec3(-420, -90, heights[k]), 2.8f, 2.8f, ropes[k]);
        scene.Capsule(corner + Vec3(0, 0, heights[k]), Vec3(420, -90, heights[k]), 2.8f, 2.8f, ropes[k]);
    }
    // The stool, bucket and towel of the corner.
    scene.Cylinder(Vec3(-70, 250, 52), Vec3(-70, 250, 58), 20, stool);
    for (int i = 0; i < 3; ++i) {
        // Steps of 2.1 radians are about 120 degrees, a third of a turn, so the three legs stand
        // evenly. They splay from radius 14 under the seat to 19 on the canvas.
        const float a = static_cast<float>(i) * 2.1f;
        scene.Capsule(Vec3(-70 + 14 * std::cos(a), 250 + 14 * std::sin(a), 52), Vec3(-70 + 19 * std::cos(a), 250 + 19 * std::sin(a), 0), 1.6f, 1.6f, stool);
    }
    scene.Cylinder(Vec3(80, 240, 0), Vec3(80, 240, 30), 14, bucket);
    scene.Box(Vec3(-8, 322, 142), Vec3(14, 4, 10), 3, towel, 2);
    // The crowd beyond the ropes, in the dark.
    for (int row = 0; row < 5; ++row) {
        for (int col = -12; col <= 12; ++col) {
            // The hash depends on just the row and column, so the crowd comes out the same on
            // every run. One value sets both the sideways shift, up to 14, and the shirt: above
            // 0.5 picks shirtA.
            const float h = render3d::Hash3(row, col, 5);
            // Going back a row adds 70 in depth and 32 in height, like a raked stand, so the back
            // rows show above the front ones.
            const Vec3 base(38.f * static_cast<float>(col) + 14 * h, 470 + 70.f * static_cast<float>(row), -20 + 32.f * static_cast<float>(row));
            scene.Ellipsoid(base + Vec3(0, 0, 38), Vec3(18, 11, 24), h > 0.5f ? shirtA : shirtB);
            scene.Sphere(base + Vec3(0, 0, 72), 10, head, 3);
        }
    }
    AddStarlet(scene, Vec3(5, 0, 0));
    // Finish comes after the last shape and before Render, as in the other scenes here. New
    // materials and shapes belong above it.
    scene.Finish();
    render3d::Camera cam;
    cam.orthographic = false;
    cam.position = Vec3(0, -420, 128);
    // The slight downward slope of 0.03 over the 420 units to the figure lowers the view centre by
    // 12.6, from the camera's 128 to about 115, near her waist.
    cam.forward = render3d::Normalize(Vec3(0, 1, -0.03f));
    cam.right = Vec3(1, 0, 0);
    // The order of the operands matters: forward (0, 1, 0) crossed with right (1, 0, 0) gives (0,
    // 0, -1), which is down. Swapped, the vector would point up and turn the picture over.
    cam.down = render3d::Cross(cam.forward, cam.right);
    cam.focal = 3.9f;
    render3d::Settings st;
    st.samples = 2;
    render3d::Light key;
    // Light directions point from the scene towards the lamp: the key sits to the left, in front
    // and above, and the rim light below comes from behind.
    key.direction = Vec3(-0.4f, -0.6f, 0.9f);
    key.color = Vec3(1.25f, 1.15f, 1.0f);
    key.softness = 10;
    render3d::Light rim;
    rim.direction = Vec3(0.5f, 1, 0.6f);
    rim.color = Vec3(0.5f, 0.55f, 0.8f);
    rim.shadows = false;
    // A soft front lamp keeps her face out of her own hair's shadow.
    render3d::Light front;
    front.direction = Vec3(0.1f, -1, 0.25f);
    front.color = Vec3(0.45f, 0.42f, 0.4f);
    front.shadows = false;
    st.lights = {key, rim, front};
    st.ambient = Vec3(0.12f, 0.12f, 0.15f);
    st.fogColor = Vec3(0.03f, 0.03f, 0.05f);
    st.fogDensity = 0.0024f;
    st.background = [](const Vec3& d, float, float) {
        // Haze lit by the lamps above the ring.
        return Vec3(0.04f, 0.04f, 0.06f) + Vec3(0.1f, 0.09f, 0.08f) * render3d::Clamp01(d.z * 3);
    };
    return render3d::Render(scene, cam, 800, 600, st);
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

// The body close-up shows the boxer's trunk in guard; hurt ribs darken and spread.
Image RenderBodyCloseUp(int damage, int width, int height)
{
    render3d::Scene scene;
    rig::Pose pose;
    pose.stanceYaw = 0.15f;
    pose.pelvisYaw = 0.1f;
    rig::Look look = rig::BlueCorner();
    look.skin = Rgb(196, 140, 104);
    look.skinShade = Rgb(160, 104, 76);
    rig::AddBoxer(scene, pose, look);
    if (damage > 0) {
        Material bruise;
        bruise.color = damage == 1 ? Rgb(120, 30, 50) : Rgb(80, 8, 30);
        bruise.specular = 0.3f;
        const int m = scene.AddMaterial(bruise);
        const float r = damage == 1 ? 4.5f : 6.5f;
        // Just under the skin: the smooth union stains the surface without a lump.
        scene.Ellipsoid(Vec3(3, 6.5f, 116), Vec3(r, 4.5f, r * 0.8f), m, 3.0f);
        if (damage == 2) scene.Ellipsoid(Vec3(-6, 7, 126), Vec3(3.5f, 4.5f, 3), m, 3.0f);
    }
    scene.Finish();
    render3d::Camera cam;
    cam.orthographic = false;
    cam.position = Vec3(10, 150, 122);
    cam.forward = render3d::Normalize(Vec3(0, 0, 120) - cam.position);
    // The camera stands on the +y side here, so right is worked out from the view direction and
    // comes out close to -x. The bruise at x 3 therefore shows left of the middle and the one at
    // -6 on the right.
    cam.right = render3d::Normalize(render3d::Cross(cam.forward, Vec3(0, 0, 1)));
    cam.down = render3d::Cross(cam.forward, cam.right);
    // The focal length is the distance over the size to be framed: about 150 units away, with 34
    // units from the middle to the edge.
    cam.focal = 150.f / 34.f;
    render3d::Settings st;
    st.samples = 2;
    render3d::Light key;
    key.direction = Vec3(-0.4f, 0.7f, 0.7f);
    key.color = Vec3(1.2f, 1.1f, 1.0f);
    render3d::Light fill;
    fill.direction = Vec3(0.6f, 0.6f, 0.1f);
    fill.color = Vec3(0.25f, 0.27f, 0.32f);
    fill.shadows = false;
    st.lights = {key, fill};
    st.ambient = Vec3(0.15f, 0.15f, 0.17f);
    st.background = [](const Vec3&, float, float v) { return Rgb(40, 30, 26) * (1.2f - 0.5f * v); };
    return render3d::Render(scene, cam, width, height, st);
}

// Makes one captioned close-up, with area 0 to 3 indexing the captions. The face areas come from
// RenderCloseUp and the body from the rig, at the same size and with the same trim, so versions
// with different damage can replace one another in place.
Image CloseUpCell(int area, int damage)
{
    static const char* captions[4] = {"EYES", "NOSE", "MOUTH", "BODY"};
    Image cell = area == 3 ? RenderBodyCloseUp(damage, 151, 97) : RenderCloseUp(area, damage, 151, 97);
    paint::Trim(cell, 0.5f, 0.5f, 150, 96, 3, paint::Color(220, 180, 90), 1.2f);
    type::Style s = LabelStyle(11);
    type::DrawLeft(cell, captions[area], 6, 91, s);
    return cell;
}

Image RoundCard(int round)
{
    Image cell(80, 59);
    paint::RoundRect(cell, 0, 0, 80, 59, 5, paint::Color(250, 248, 240), paint::Color(222, 216, 200));
    paint::Trim(cell, 2, 2, 76, 55, 4, paint::Color(180, 20, 30), 1.5f);
    type::Style s;
    s.size = 11;
    s.condensed = true;
    s.letterSpacing = 1.5;
    // Equal top and bottom colours switch off the gradient and give flat dark red.
    s.top[0] = s.bottom[0] = 0.55; s.top[1] = s.bottom[1] = 0.05; s.top[2] = s.bottom[2] = 0.08;
    type::DrawCentered(cell, "ROUND", 0, 4, 80, 14, s);
    type::Style n;
    n.size = 32;
    n.top[0] = 0.12; n.top[1] = 0.12; n.top[2] = 0.16;
    n.bottom[0] = 0.02; n.bottom[1] = 0.02; n.bottom[2] = 0.05;
    type::DrawCentered(cell, std::to_string(round), 0, 16, 80, 40, n);
    return cell;
}

}  // namespace

// Draws the sheet in layers: the rendered scene fills the top left 800 by 600, then the panels
// cover its sides and foot. The rest of the 1024 square holds the spare pieces, packed a few
// pixels apart, so a cell that grows would overwrite its neighbour. The result is whatever
// WriteJpeg reports.
bool MakeCornerScreen(const std::string& gfx)
{
    Image screen(1024, 1024);
    paint::Clear(screen, paint::Color(12, 10, 10));
    type::Copy(screen, RenderCornerScene(), 0, 0);

    // Left column: the four close-ups and their condition bars.
    paint::Panel(screen, 30, 8, 176, 530, 10, paint::Color(46, 36, 30));
    for (int i = 0; i < 4; ++i) {
        // Undamaged close-ups are baked into the screen. Rows are 130 apart: a cell starting at 21
        // ends at 118, and its bar's slot follows at 124.
        type::Copy(screen, CloseUpCell(i, 0), 42, 21 + 130 * i);
        paint::Inset(screen, 42, 124 + 130 * i, 152, 12, 2);
    }
    // Right column: conditions, then the three choices with their names beneath.
    paint::Panel(screen, 594, 8, 168, 530, 10, paint::Color(46, 36, 30));
    paint::Inset(screen, 603, 26, 150, 36, 4);
    paint::Inset(screen, 606, 67, 146, 20, 3);
    paint::Inset(screen, 606, 97, 146, 20, 3);
    for (int g = 0; g < 3; ++g) {
        // The slot is 156 by 101, which leaves a rim of 2 pixels around a 152 by 97 choice cell.
        // The start button's slot below, 153 by 23, does the same for a 149 by 19 button.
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
        // Columns are the choices and rows the groups. Steps of 155 and 99 leave gaps of 3 and 2
        // pixels.
        for (int v = 0; v < 3; ++v) type::Copy(screen, ChoiceCell(g, v, glove, boot), 312 + 155 * v, 600 + 99 * g);
    }
    for (int i = 0; i < 4; ++i) {
        // Hurt versions go at x 0 and badly hurt ones at 156. The last row ends at 900 + 97 = 997,
        // one pixel above the start button at 998.
        type::Copy(screen, CloseUpCell(i, 1), 0, 600 + 100 * i);
        type::Copy(screen, CloseUpCell(i, 2), 156, 600 + 100 * i);
    }
    // Condition bar: red at the left end, green at the right, so damage eats the green first.
    for (int x = 0; x < 150; ++x) {
        // Dividing by 149, not 150, makes the last column exactly 1, the full green. The bar is
        // 150 by 10 and so fits the 152 by 12 slots with a pixel to spare all round.
        const float t = static_cast<float>(x) / 149.f;
        const paint::Rgba c{0.85f - 0.7f * t, 0.12f + 0.68f * t, 0.1f, 1};
        paint::RoundRect(screen, static_cast<float>(157 + x), 1003, 1, 10, 0, c, paint::Rgba{c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1});
    }
    Image start(149, 19);
    paint::Panel(start, 0, 0, 149, 19, 5, paint::Color(130, 24, 26));
    type::DrawCentered(start, "START ROUND", 0, 0, 149, 19, LabelStyle(13));
    type::Copy(screen, start, 2, 998);
    // Round cards: cell k announces the round about to start, k + 1.
    for (int k = 0; k < 12; ++k) type::Copy(screen, RoundCard(k + 1), 811, 9 + 59 * k);
    return WriteJpeg(screen, gfx + "/STARLET.jpg", 92);
}
