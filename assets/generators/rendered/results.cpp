// The result pictures (VICTORY, DRAW, LOST) and the four random-event pictures.
#include <cmath>
#include <string>

#include "paint.h"
#include "rendered.h"
#include "rig.h"
#include "scenery.h"
#include "type.h"

using render3d::Material;
using render3d::Mix;
using render3d::Rgb;
using render3d::Texture;
using render3d::Vec3;

namespace {

constexpr double Pi = 3.14159265358979;

// Builds the fight-night setting used behind the three result pictures. Everything here lies
// behind or around the origin, where the callers place their boxers afterwards, and material
// numbers come from AddMaterial, so each must be added before a shape can use it.
void AddArena(render3d::Scene& scene, bool confetti)
{
    Material canvas;
    canvas.color = Rgb(186, 188, 190);
    canvas.color2 = Rgb(150, 152, 156);
    canvas.texture = Texture::Canvas;
    canvas.textureScale = 0.4f;
    const int canvasM = scene.AddMaterial(canvas);
    Material rope;
    rope.color = Rgb(190, 24, 26);
    rope.specular = 0.5f;
    rope.shininess = 30;
    const int ropeM = scene.AddMaterial(rope);
    Material white = rope;
    white.color = Rgb(232, 230, 224);
    const int whiteM = scene.AddMaterial(white);
    Material crowd;
    crowd.color = Rgb(60, 50, 56);
    crowd.color2 = Rgb(30, 30, 44);
    crowd.texture = Texture::Fabric;
    const int crowdM = scene.AddMaterial(crowd);
    Material faces;
    faces.color = Rgb(150, 110, 90);
    faces.sheen = 0.4f;
    const int faceM = scene.AddMaterial(faces);
    // The slab is centred on z -5 with a half-height of 5, which puts its top at z 0, the level
    // the rig's feet stand on.
    scene.Box(Vec3(0, 0, -5), Vec3(400, 400, 5), 2, canvasM);
    for (int k = 0; k < 3; ++k) {
        // Gives rope heights of 48, 88 and 128, the same as in the overhead ring picture, with the
        // middle one white.
        const float z = 48 + 40.f * static_cast<float>(k);
        scene.Capsule(Vec3(-600, 330, z), Vec3(600, 330, z), 2.8f, 2.8f, k == 1 ? whiteM : ropeM);
    }
    for (int row = 0; row < 5; ++row) {
        for (int col = -16; col <= 16; ++col) {
            // The hash of row and column breaks up the grid: it slides a spectator sideways by a
            // share of 16, while neighbours stay 40 apart. Rows step back 70 and up 34 each, from
            // y 480 to y 760, so the heads behind show above those in front.
            const float h = render3d::Hash3(row, col, 9);
            const Vec3 base(40.f * static_cast<float>(col) + 16 * h, 480 + 70.f * static_cast<float>(row), -10 + 34.f * static_cast<float>(row));
            scene.Ellipsoid(base + Vec3(0, 0, 38), Vec3(18, 11, 24), crowdM);
            scene.Sphere(base + Vec3(0, 0, 72), 10, faceM, 3);
        }
    }
    if (confetti) {
        static const int colours[5][3] = {{230, 40, 40}, {250, 210, 60}, {60, 120, 230}, {240, 240, 240}, {60, 190, 90}};
        int ids[5];
        for (int i = 0; i < 5; ++i) {
            Material m;
            m.color = Rgb(colours[i][0], colours[i][1], colours[i][2]);
            m.specular = 0.6f;
            m.emissive = 0.25f;
            ids[i] = scene.AddMaterial(m);
        }
        // Ninety flakes over five colours make 18 of each. The hashes a and b set both the place
        // and the tilt, so flakes at different places also catch the light at different angles.
        for (int i = 0; i < 90; ++i) {
            const float a = render3d::Hash3(i, 1, 3), b = render3d::Hash3(i, 2, 3), c = render3d::Hash3(i, 3, 3);
            const Vec3 at(-240 + 480 * a, -120 + 200 * b, 60 + 200 * c);
            scene.Box(at, Vec3(2.2f, 0.3f, 1.4f), 0.2f, ids[i % 5], 0,
                      render3d::Mat3::RotateX(6 * a) * render3d::Mat3::RotateZ(7 * b));
        }
    }
}

render3d::Settings ArenaLight()
{
    render3d::Settings st;
    st.samples = 2;
    render3d::Light key;
    key.direction = Vec3(0.2f, 0.5f, 1);
    key.color = Vec3(1.3f, 1.2f, 1.05f);
    key.softness = 10;
    render3d::Light rim;
    rim.direction = Vec3(-0.4f, -1, 0.5f);
    rim.color = Vec3(0.5f, 0.55f, 0.8f);
    // The key is left as the one light that casts shadows; a second set of shadows would cross
    // under the boxers.
    rim.shadows = false;
    st.lights = {key, rim};
    st.ambient = Vec3(0.13f, 0.13f, 0.16f);
    st.fogColor = Vec3(0.03f, 0.03f, 0.05f);
    st.fogDensity = 0.0009f;
    // The base colour equals fogColor, so distant shapes fade into the backdrop without an edge.
    // The warm glow grows with the upward part of the ray and is full from d.z 0.4, since 0.4 *
    // 2.5 is 1; rays that point down get the base colour alone.
    st.background = [](const Vec3& d, float, float) {
        return Vec3(0.03f, 0.03f, 0.05f) + Vec3(0.12f, 0.1f, 0.08f) * render3d::Clamp01(d.z * 2.5f);
    };
    return st;
}

render3d::Camera ArenaCamera(const Vec3& at, const Vec3& target, float focal)
{
    render3d::Camera cam;
    cam.orthographic = false;
    cam.position = at;
    // Builds the view axes from the line of sight. For a camera looking along +y, right comes out
    // as +x and down as -z. The line of sight must not be vertical, because its cross product with
    // the z axis would then be zero and could not be normalised; at and target must differ for the
    // same reason.
    cam.forward = render3d::Normalize(target - at);
    cam.right = render3d::Normalize(render3d::Cross(cam.forward, Vec3(0, 0, 1)));
    cam.down = render3d::Cross(cam.forward, cam.right);
    cam.focal = focal;
    // Puts the target point at 44 percent of the height, row 264 of 600, so the figure sits above
    // the text band that is painted later.
    cam.centreY = 0.44f;
    return cam;
}

void Headline(Image& image, const std::string& text, double r, double g, double b)
{
    type::Style s;
    s.size = 86;
    s.condensed = true;
    s.letterSpacing = 6;
    // The letters shade from a near-white top to the caller's colour at the bottom. Components run
    // from 0 to 1 here, unlike the 0 to 255 values given to Rgb and paint::Color.
    s.top[0] = 1; s.top[1] = 1; s.top[2] = 0.9;
    s.bottom[0] = r; s.bottom[1] = g; s.bottom[2] = b;
    s.outlineWidth = 3;
    s.outline[0] = 0.1; s.outline[1] = 0.05; s.outline[2] = 0.02;
    s.shadowOffset = 4;
    s.shadow[3] = 0.7;
    type::DrawCentered(image, text, 0, 18, 800, 96, s);
}

// The lower band carries three lines of result text and the click prompt.
void TextBand(Image& image)
{
    // The band covers rows 496 to 600, the full width of the picture, and hides whatever the
    // render put there. The inset leaves 40 pixels free on either side.
    paint::Panel(image, 0, 496, 800, 104, 0, paint::Color(34, 28, 24));
    paint::Inset(image, 40, 503, 720, 92, 8);
}

// The victory, draw and defeat pictures: the arena from `camera`, the headline shading down
// to its colour, then the band for the result text.
bool WriteResultPicture(render3d::Scene& scene, const render3d::Camera& camera, const std::string& headline, double r,
                        double g, double b, const std::string& path)
{
    // Finish comes after the last shape and right before Render, so callers must have added the
    // arena and all boxers by now. The scene is taken by non-const reference for this call.
    scene.Finish();
    Image image = render3d::Render(scene, camera, 800, 600, ArenaLight());
    // Headline and band are painted on the finished pixels, so neither the scene's lights nor its
    // fog touch their colours.
    Headline(image, headline, r, g, b);
    TextBand(image);
    return WriteJpeg(image, path, 92);
}

bool Victory(const std::string& gfx)
{
    render3d::Scene scene;
    AddArena(scene, true);
    rig::Pose p;
    // The Pose defaults describe a sideways guard. Zero yaws square him up to the viewer, and the
    // slight negative lean tips him back.
    p.stanceYaw = 0;
    p.pelvisYaw = 0;
    p.lean = -0.04f;
    p.headTilt = -0.15f;
    p.faceDetail = true;
    // Glove heights count from the pelvis at 93, so these aim for about 195 above the canvas. That
    // is roughly the full length of the arm from the shoulder, and the rig pulls the wrist in if
    // it lies beyond reach, which leaves the arms almost straight.
    p.glove[0] = Vec3(24, 4, 102);
    p.glove[1] = Vec3(-24, 4, 102);
    p.elbowHint[0] = Vec3(1, 0, 0);
    p.elbowHint[1] = Vec3(-1, 0, 0);
    p.ankle[0] = Vec3(15, 0, 8);
    p.ankle[1] = Vec3(-15, 0, 8);
    p.footYaw[0] = 0.2f;
    p.footYaw[1] = -0.2f;
    // A boxer faces +y by default and the camera stands at y -330, so half a turn brings his face
    // to the viewer.
    p.turn = 3.14159f;
    rig::AddBoxer(scene, p, rig::BlueCorner());
    return WriteResultPicture(scene, ArenaCamera(Vec3(0, -330, 100), Vec3(0, 0, 128), 1.55f), "VICTORY", 0.95, 0.7,
                              0.15, gfx + "/VICTORY.jpg");
}

bool Draw(const std::string& gfx)
{
    render3d::Scene scene;
    AddArena(scene, false);
    for (int side = 0; side < 2; ++side) {
        rig::Pose p;
        p.faceDetail = true;
        // Gloves touch in the middle: the fight ends as it began.
        p.glove[0] = Vec3(6, 40, 58);
        p.glove[1] = Vec3(-6, 36, 56);
        // Quarter turns in opposite directions make the two face each other: red at x -52 looks
        // toward +x, blue at x 52 toward -x. A lead glove 40 forward then ends at x -12 or x 12,
        // close to the middle.
        p.turn = side == 0 ? -1.5708f : 1.5708f;
        p.pivotLocal = Vec3(0, 0, 93);
        // Both pivots have z 93, the default pelvis height, so the move is purely sideways and the
        // feet stay on the canvas.
        p.pivotWorld = Vec3(side == 0 ? -52.f : 52.f, 0, 93);
        rig::AddBoxer(scene, p, side == 0 ? rig::RedCorner() : rig::BlueCorner());
    }
    return WriteResultPicture(scene, ArenaCamera(Vec3(30, -330, 120), Vec3(0, 0, 112), 2.0f), "DRAW", 0.75, 0.78,
                              0.85, gfx + "/DRAW.jpg");
}

bool Lost(const std::string& gfx)
{
    render3d::Scene scene;
    AddArena(scene, false);
    rig::Pose down;
    // A quarter turn backward lays him on his back, with his front facing up and his head toward
    // the camera side. The fall is applied before the turn, so turn = 0.5 only swings the lying
    // body round on the canvas.
    down.fall = 1.5708f;
    down.pivotLocal = Vec3(0, 0, 93);
    // The pelvis centre is lowered from 93 to 12.5. The rig's back reaches about 11.5 behind that
    // centre, so he lies just on the canvas instead of sinking into it; lean stays 0 to keep the
    // back flat.
    down.pivotWorld = Vec3(0, 40, 12.5f);
    down.turn = 0.5f;
    down.lean = 0;
    down.stanceYaw = 0.06f;
    down.pelvisYaw = 0;
    down.headTilt = -0.15f;
    down.headTurn = 0.5f;
    down.faceDetail = true;
    // Has an effect only together with faceDetail, because the rig adds no eyes without it.
    down.eyesClosed = true;
    down.glove[0] = Vec3(44, -5, 72);
    down.glove[1] = Vec3(-47, -4, 30);
    down.elbowHint[0] = Vec3(0.3f, -1, 0.2f);
    down.elbowHint[1] = Vec3(-0.3f, -1, -0.2f);
    down.ankle[0] = Vec3(17, -6, 6);
    down.ankle[1] = Vec3(-12, -7, 9);
    rig::AddBoxer(scene, down, rig::BlueCorner());
    // The winner stands farther back and to the left, turned toward the viewer with one arm
    // raised. His rear glove keeps the default guard position, and faceDetail stays off, so he
    // gets no eyes or mouth.
    rig::Pose winner;
    winner.glove[0] = Vec3(22, 4, 102);
    winner.glove[1] = Vec3(-8, 19, 52);
    winner.elbowHint[0] = Vec3(1, 0, 0);
    winner.turn = 3.14159f;
    winner.pivotWorld = Vec3(-170, 190, 93);
    winner.pivotLocal = Vec3(0, 0, 93);
    rig::AddBoxer(scene, winner, rig::RedCorner());
    // The headline reads DEFEAT although the file is named LOST.jpg; the two strings are
    // independent.
    return WriteResultPicture(scene, ArenaCamera(Vec3(80, -240, 230), Vec3(-10, 60, 40), 1.9f), "DEFEAT", 0.8, 0.08,
                              0.05, gfx + "/LOST.jpg");
}

Image EventTile()
{
    Image tile(64, 64);
    paint::RoundRect(tile, 0, 0, 64, 64, 7, paint::Color(40, 48, 90), paint::Color(14, 18, 44));
    // The trim is inset 1.5 pixels on each side: 1.5 + 61 leaves 1.5 of the 64.
    paint::Trim(tile, 1.5f, 1.5f, 61, 61, 6, paint::Color(220, 180, 90), 1.3f);
    return tile;
}

Image Coins()
{
    render3d::Scene scene;
    Material gold;
    gold.color = Rgb(240, 190, 60);
    gold.color2 = Rgb(170, 120, 30);
    gold.texture = Texture::Metal;
    gold.specular = 1.4f;
    gold.shininess = 60;
    const int g = scene.AddMaterial(gold);
    // Each row holds x, y and the number of coins, so the stacks are 6, 8 and 4 high.
    const float stacks[3][3] = {{-7, 2, 6}, {6, 0, 8}, {0, -6, 4}};
    for (const auto& s : stacks) {
        for (int i = 0; i < static_cast<int>(s[2]); ++i) {
            // Coins are 1.3 thick but 1.6 apart, and the gap of 0.3 shows as a line between them.
            // The stack of 8 ends at 7 * 1.6 + 1.3 = 12.5.
            const float z = 1.6f * static_cast<float>(i);
            const float wob = 0.5f * (render3d::Hash3(i, static_cast<int>(s[0]), 1) - 0.5f);
            scene.Cylinder(Vec3(s[0] + wob, s[1], z), Vec3(s[0] + wob, s[1], z + 1.3f), 5.5f, g);
        }
    }
    scene.Finish();
    render3d::Camera cam;
    cam.orthographic = false;
    cam.position = Vec3(0, -60, 34);
    cam.forward = render3d::Normalize(Vec3(0, 0, 5) - cam.position);
    // Can be written down directly because forward has no x part, so the x axis is already at
    // right angles to it.
    cam.right = Vec3(1, 0, 0);
    cam.down = render3d::Cross(cam.forward, cam.right);
    cam.focal = 2.6f;
    render3d::Settings st;
    st.samples = 4;
    render3d::Light key;
    key.direction = Vec3(-0.5f, -0.7f, 0.8f);
    key.color = Vec3(1.3f, 1.2f, 1.0f);
    st.lights = {key};
    st.ambient = Vec3(0.25f, 0.22f, 0.2f);
    return render3d::Render(scene, cam, 56, 56, st);
}

bool RandomEvents(const std::string& gfx)
{
    bool ok = true;
    {
        Image t = EventTile();
        type::Blend(t, Coins(), 4, 3);
        // The write stands to the left of &&, so it runs even when an earlier picture failed, and
        // ok still ends up false after any failure.
        ok = WriteJpeg(t, gfx + "/random01.jpg", 92) && ok;
    }
    {
        Image t = EventTile();
        type::WithCairo(t, [](cairo_t* cr) {
            // The heart split down a zigzag crack, its halves falling apart.
            for (int half = 0; half < 2; ++half) {
                cairo_save(cr);
                // Each half is moved 3 pixels outward and turned by 0.15 about its own origin. At
                // the tip, 20 below the origin, the turn swings back 20 * sin(0.15), about 3
                // pixels, so both tips meet near x 32, while the notch at the top opens to about 4
                // on either side.
                const double dx = half == 0 ? -3 : 3;
                cairo_translate(cr, 32 + dx, 34);
                cairo_rotate(cr, half == 0 ? -0.15 : 0.15);
                cairo_move_to(cr, 0, 20);
                if (half == 0) {
                    cairo_curve_to(cr, -26, 2, -16, -22, 0, -8);
                } else {
                    cairo_curve_to(cr, 26, 2, 16, -22, 0, -8);
                }
                // Closes the half along the crack from top to bottom. The right half's points lie
                // 8, 4 and 4 to the right of the left half's, so both edges zigzag the same way.
                cairo_line_to(cr, half == 0 ? -4 : 4, -1);
                cairo_line_to(cr, half == 0 ? 3 : 7, 6);
                cairo_line_to(cr, half == 0 ? -3 : 1, 13);
                cairo_close_path(cr);
                cairo_pattern_t* g = cairo_pattern_create_radial(-6, -8, 2, 0, 0, 28);
                cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.5, 0.5);
                cairo_pattern_add_color_stop_rgb(g, 1, 0.65, 0.02, 0.05);
                cairo_set_source(cr, g);
                // The path is preserved for the outline stroke that follows; a plain fill would
                // clear it. The source holds its own reference to the gradient, so the pattern can
                // be released before the stroke.
                cairo_fill_preserve(cr);
                cairo_pattern_destroy(g);
                cairo_set_source_rgb(cr, 0.2, 0, 0);
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
                cairo_restore(cr);
            }
        });
        ok = WriteJpeg(t, gfx + "/random02.jpg", 92) && ok;
    }
    {
        Image t = EventTile();
        type::WithCairo(t, [](cairo_t* cr) {
            // A crash: the burst, then the car nose-down into it.
            cairo_new_path(cr);
            // Sixteen points at steps of Pi / 8 alternate between radius 22 and 11, which gives a
            // star with eight spikes. After cairo_new_path there is no current point, so the first
            // line_to only starts the outline.
            for (int k = 0; k < 16; ++k) {
                const double r = k % 2 == 0 ? 22 : 11;
                const double a = k * Pi / 8;
                cairo_line_to(cr, 40 + r * std::cos(a), 28 + r * std::sin(a));
            }
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 1, 0.8, 0.2);
            cairo_fill(cr);
            cairo_save(cr);
            cairo_translate(cr, 28, 38);
            // With y pointing down, a positive angle turns clockwise, so the car's right end dips
            // by about 20 degrees.
            cairo_rotate(cr, 0.35);
            cairo_move_to(cr, -20, 6);
            cairo_line_to(cr, -20, -2);
            cairo_line_to(cr, -10, -4);
            cairo_line_to(cr, -4, -12);
            cairo_line_to(cr, 9, -12);
            cairo_line_to(cr, 15, -4);
            cairo_line_to(cr, 21, -2);
            cairo_line_to(cr, 19, 6);
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 0.8, 0.08, 0.06);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0.2, 0, 0);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            cairo_rectangle(cr, -2, -10, 9, 6);
            cairo_set_source_rgb(cr, 0.7, 0.85, 1);
            cairo_fill(cr);
            for (int w = 0; w < 2; ++w) {
                // cairo_fill clears the path each time, so the second wheel's arc is not joined to
                // the first by a line.
                cairo_arc(cr, w == 0 ? -11 : 11, 7, 4.5, 0, 2 * Pi);
                cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
                cairo_fill(cr);
            }
            cairo_restore(cr);
        });
        ok = WriteJpeg(t, gfx + "/random03.jpg", 92) && ok;
    }
    {
        Image t = EventTile();
        // The glove goes on first so that the arrow, whose shaft starts at x 43, lies over it
        // where they meet.
        type::Blend(t, RenderGloveIcon(false, 40), 4, 18);
        type::WithCairo(t, [](cairo_t* cr) {
            cairo_move_to(cr, 48, 8);
            cairo_line_to(cr, 60, 24);
            cairo_line_to(cr, 53, 24);
            cairo_line_to(cr, 53, 44);
            cairo_line_to(cr, 43, 44);
            cairo_line_to(cr, 43, 24);
            cairo_line_to(cr, 36, 24);
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 0.3, 0.9, 0.35);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0, 0.25, 0.05);
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
        });
        ok = WriteJpeg(t, gfx + "/random04.jpg", 92) && ok;
    }
    return ok;
}

}  // namespace

bool MakeResultScreens(const std::string& gfx)
{
    // Stops at the first picture that fails, so later ones are not written. The four event
    // pictures count as one step here and are all attempted once it is reached.
    return Victory(gfx) && Draw(gfx) && Lost(gfx) && RandomEvents(gfx);
}
