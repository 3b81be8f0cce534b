// The result pictures (VICTORY, DRAW, LOST) and the four random-event pictures.
#include <cmath>
#include <string>

#include "common/finish.h"
#include "common/figure.h"
#include "paint.h"
#include "rendered.h"
#include "rig.h"
#include "scenery.h"
#include "type.h"

using render3d::Mat3;
using render3d::LookAt;
using render3d::Material;
using render3d::Mix;
using render3d::Rgb;
using render3d::Texture;
using render3d::Vec3;

namespace {

// Only the cairo drawings use this; the pose angles further down are radians written out as
// literals.
constexpr double Pi = 3.14159265358979;

// The colour r, g, b is in 0..1 and becomes the bottom of the gradient; the pale top is shared by
// all headlines. The text is centred in a box 800 wide and 96 high starting at y 16, so it counts
// on a picture 800 wide.
void Headline(Image& image, const std::string& text, double r, double g, double b)
{
    // The main menu's titling: Bebas Neue, shading down from a pale top to its colour.
    type::Style s;
    s.file = "BebasNeue-Bold.otf";
    s.size = 104;
    s.letterSpacing = 5;
    s.top[0] = 1; s.top[1] = 0.97; s.top[2] = 0.86;
    s.bottom[0] = r; s.bottom[1] = g; s.bottom[2] = b;
    s.outlineWidth = 3;
    s.outline[0] = 0.1; s.outline[1] = 0.05; s.outline[2] = 0.02;
    s.shadowOffset = 4;
    // Just the fourth component is set here; the other three keep the style's defaults.
    s.shadow[3] = 0.75;
    type::DrawCentered(image, text, 0, 16, 800, 96, s);
}

// The lower band carries three lines of result text and the click prompt.
void TextBand(Image& image)
{
    // The band reaches from y 496 to 600, the bottom edge of the picture, and from side to side,
    // so its corner radius is 0. The inset then covers x 40 to 760 and y 503 to 595 within it.
    paint::Panel(image, 0, 496, 800, 104, 0, paint::Color(34, 28, 24));
    paint::Inset(image, 40, 503, 720, 92, 8);
}

// The ring seen from inside it: canvas, the ropes on three sides, posts and pads. The near
// side is behind the camera.
void AddRing(render3d::Scene& scene, float half)
{
    Material canvas;
    canvas.color = Rgb(200, 196, 186);
    canvas.color2 = Rgb(160, 156, 150);
    canvas.texture = Texture::Canvas;
    canvas.textureScale = 0.4f;
    const int canvasM = scene.AddMaterial(canvas);
    Material apron;
    apron.color = Rgb(40, 40, 46);
    const int apronM = scene.AddMaterial(apron);
    const Vec3 colours[3] = {Rgb(30, 60, 170), Rgb(232, 230, 224), Rgb(190, 24, 26)};
    int ropeM[3];
    for (int k = 0; k < 3; ++k) {
        Material rope = render3d::Surface(colours[k], Vec3(0.3f, 0.3f, 0.3f), Texture::None, 0.6f, 40, 0.25f);
        ropeM[k] = scene.AddMaterial(rope);
    }
    Material post = render3d::Surface(Rgb(190, 190, 196), Rgb(120, 120, 126), Texture::Metal, 1.2f, 80);
    const int postM = scene.AddMaterial(post);
    Material pad = render3d::Surface(Rgb(170, 20, 24), Rgb(110, 10, 14), Texture::Leather, 0.6f, 40);
    const int padM = scene.AddMaterial(pad);
    // Boxes take half sizes. The canvas slab spans z -10 to 0, which makes z = 0 the floor the
    // boxers stand on, and the apron fills -70 to -10 right below it, 10 units wider on each side.
    scene.Box(Vec3(0, 0, -5), Vec3(half + 30, half + 30, 5), 2, canvasM);
    scene.Box(Vec3(0, 0, -40), Vec3(half + 40, half + 40, 30), 1, apronM);
    const float heights[3] = {50, 88, 126};
    const Vec3 corners[4] = {Vec3(-half, half, 0), Vec3(half, half, 0), Vec3(half, -half, 0), Vec3(-half, -half, 0)};
    for (int c = 0; c < 4; ++c) {
        // The post starts 5 units below the canvas top, so no gap can show at its foot.
        scene.Cylinder(corners[c] + Vec3(0, 0, -5), corners[c] + Vec3(0, 0, 150), 6, postM);
        const Vec3 in = render3d::Normalize(Vec3(-corners[c].x, -corners[c].y, 0));
        // The pad is moved 10 units from the post toward the ring's centre and turned by 0.785
        // rad, an eighth of a turn, so that a flat face looks along the diagonal.
        scene.Box(corners[c] + in * 10 + Vec3(0, 0, 88), Vec3(9, 9, 46), 6, padM, 0, render3d::Mat3::RotateZ(0.785f));
    }
    // Ropes along the far side and both flanks.
    for (int k = 0; k < 3; ++k) {
        const float z = heights[k];
        // The index runs backwards: the lowest rope (k = 0, z = 50) takes ropeM[2], red, the
        // middle one white and the top one (z = 126) blue.
        scene.Capsule(Vec3(-half, half, z), Vec3(half, half, z), 2.6f, 2.6f, ropeM[2 - k]);
        // The flank ropes run 200 units past the near posts. With half = 300 they end at y = -500,
        // well behind the cameras, so their ends stay out of the picture.
        scene.Capsule(Vec3(-half, half, z), Vec3(-half, -half - 200, z), 2.6f, 2.6f, ropeM[2 - k]);
        scene.Capsule(Vec3(half, half, z), Vec3(half, -half - 200, z), 2.6f, 2.6f, ropeM[2 - k]);
    }
}

// Scatters count flakes in a box around centre, spread being the half size on each axis. Position
// and tumble come from hashes of the flake's index, not from a random generator, so a given index
// lands in the same place on each run.
void AddConfetti(render3d::Scene& scene, const Vec3& centre, const Vec3& spread, int count)
{
    static const int colours[5][3] = {{230, 40, 40}, {250, 210, 60}, {60, 120, 230}, {240, 240, 240}, {60, 190, 90}};
    int ids[5];
    for (int i = 0; i < 5; ++i) {
        Material m;
        m.color = Rgb(colours[i][0], colours[i][1], colours[i][2]);
        m.specular = 0.8f;
        m.shininess = 30;
        m.emissive = 0.3f;
        ids[i] = scene.AddMaterial(m);
    }
    for (int i = 0; i < count; ++i) {
        const float a = render3d::Hash3(i, 1, 3), b = render3d::Hash3(i, 2, 3), c = render3d::Hash3(i, 3, 3);
        // 2 * a - 1 stretches a hash of 0..1 to -1..1: a = 0.75 with a spread of 160 puts the
        // flake 80 to the right of the centre. The same three hashes set the rotation below, so
        // one flake's place and tilt go together.
        const Vec3 at = centre + Vec3(spread.x * (2 * a - 1), spread.y * (2 * b - 1), spread.z * (2 * c - 1));
        scene.Box(at, Vec3(1.8f, 0.2f, 1.1f), 0.15f, ids[i % 5], 0,
                  render3d::Mat3::RotateX(6 * a) * render3d::Mat3::RotateZ(7 * b) * render3d::Mat3::RotateY(5 * c));
    }
}

// Lamps over the ring: a warm key from above the camera, cool and warm rims from behind
// that cut the boxers out of the dark crowd.
render3d::Settings RingLamps(const Vec3& key, const Vec3& rimLeft, const Vec3& rimRight)
{
    render3d::Settings st;
    st.samples = 3;
    // The cameras stand at negative y, so the callers give the key a negative y and both rims a
    // positive one, which lights the figures' edges from the far side.
    const render3d::Light k = render3d::Lamp(key, Vec3(1.45f, 1.3f, 1.1f), true, 9);
    const render3d::Light a = render3d::Lamp(rimLeft, Vec3(0.55f, 0.65f, 1.0f), false);
    const render3d::Light b = render3d::Lamp(rimRight, Vec3(1.0f, 0.75f, 0.5f), false);
    st.lights = {k, a, b};
    st.ambient = Vec3(0.11f, 0.1f, 0.12f);
    st.ambientGround = Vec3(0.12f, 0.1f, 0.09f);
    return st;
}

// One result picture: the ring rendered from the camera over the painted stands, one brush
// over the rendered part, contours round the people (their materials carry the ink),
// then the headline shading down to its colour and the band for the result text.
struct Shot {
    // Callers fill this struct by position, as camera, light, stands, headline, then r, g, b, so
    // reordering the members would break them. The headline is a borrowed pointer; string literals
    // are passed for it.
    render3d::Camera camera;
    render3d::Settings light;
    StandsView stands;
    const char* headline = "";
    double r = 1, g = 1, b = 1;
};

// Takes a scene with all its figures already added, finishes it here and returns whether the JPEG
// was written. The steps build on each other, so their order matters.
bool WriteResult(render3d::Scene& scene, const Shot& shot, const std::string& path)
{
    scene.Finish();
    render3d::Layers layers;
    // Besides the picture this fills layers, which the stroke sizes and the contours below both
    // read; they have to come from this same render.
    const Image ring = render3d::Render(scene, shot.camera, 800, 600, shot.light, 8, &layers);
    Image image = PaintStands(shot.stands);
    // The stands are the backdrop and the ring goes over them from the top left corner, so the
    // stands show wherever the render left the picture transparent.
    type::Blend(image, ring, 0, 0);
    const std::vector<uint8_t> strokes = finish::StrokeSizes(ring, layers, scene, 2);
    finish::Brush(image, 2, &strokes);
    finish::Contours(image, layers, scene, 0.7f);
    finish::Palette(image, 0.6f);
    // Lettering and band come after the brush, contours and palette, which would otherwise smear
    // and recolour the text.
    Headline(image, shot.headline, shot.r, shot.g, shot.b);
    TextBand(image);
    return WriteJpeg(image, path, 92);
}

// Each result picture gets a fresh ring with corners at x and y of plus and minus 300. The scene
// is handed back unfinished, since the caller still adds confetti or boxers before WriteResult
// finishes it.
render3d::Scene RingScene()
{
    render3d::Scene scene;
    scene.blendReach = 1;
    AddRing(scene, 300);
    return scene;
}

// The player's man alone under the lamps, both fists up, shouting, confetti coming down.
bool Victory(const std::string& gfx)
{
    render3d::Scene scene = RingScene();
    AddConfetti(scene, Vec3(0, 40, 190), Vec3(160, 120, 90), 110);
    figure::Pose p;
    // Half a turn: an unturned figure faces +y, away from the camera, which stands at y -175.
    // After the turn, hand 0 on the figure's +x side appears on the left of the picture.
    p.heading = 3.14159f;
    p.chestLean = -0.06f;
    p.headTilt = -0.08f;
    p.headYaw = 0.1f;
    // Wrist targets are in the figure's own space. Both lie above head height, with slightly
    // different values so that the pose isn't a mirror image.
    p.wrist[0] = Vec3(46, 6, 194);
    p.wrist[1] = Vec3(-48, 2, 190);
    p.elbowHint[0] = Vec3(1, -0.2f, -0.4f);
    p.elbowHint[1] = Vec3(-1, -0.2f, -0.4f);
    p.handBack[0] = Vec3(0.3f, -1, 0.2f);
    p.handBack[1] = Vec3(-0.3f, -1, 0.2f);
    p.ankle[0] = Vec3(14, 2, 8);
    p.ankle[1] = Vec3(-14, -4, 8);
    figure::Boxer blue = figure::BlueBoxer();
    blue.face.mouthOpen = 1.0f;
    blue.face.squint = 0.25f;
    const Vec3 eye(0, -175, 142);
    figure::AddBoxer(scene, p, blue, eye + Vec3(0, 0, 30));
    const Shot shot{LookAt(eye, Vec3(0, 0, 150), 1.5f, 0.52f),
                    RingLamps(Vec3(-0.35f, -0.8f, 1.1f), Vec3(-0.8f, 0.9f, 0.5f), Vec3(0.9f, 0.8f, 0.4f)),
                    Behind(470, 150, 11, 3.5, 10, 0.6, 3), "VICTORY", 0.95, 0.7, 0.15};
    return WriteResult(scene, shot, gfx + "/VICTORY.jpg");
}

// The final bell: the two touch gloves in the middle of the ring, the fight ending as it began.
bool Draw(const std::string& gfx)
{
    render3d::Scene scene = RingScene();
    const Vec3 touch(0, -4, 134);
    for (int side = 0; side < 2; ++side) {
        const bool red = side == 0;
        figure::Pose p;
        // Red on the left faces right; blue on the right faces left.
        p.heading = red ? -2.2f : 2.2f;
        // With heading -2.2 red's forward direction is about (0.81, -0.59), to the right and
        // partly toward the camera; blue's is (-0.81, -0.59). The pivots stand 88 units apart
        // around the touch point.
        p.pivotWorld = Vec3(red ? -44.f : 44.f, 0, 92);
        p.chestYaw = 0;
        p.headYaw = red ? 0.2f : -0.2f;
        p.headTilt = 0.05f;
        p.chestLean = 0.08f;
        // The arm nearer the camera reaches out; the other stays in a loose guard.
        const int reach = red ? 0 : 1, rest = 1 - reach;
        // This frame carries pivotLocal onto pivotWorld. It reads the heading and both pivots, so
        // those must be set before it; changing them afterwards would pull the glove off the touch
        // point.
        const figure::Frame body{Mat3::RotateZ(p.heading), p.pivotWorld - Mat3::RotateZ(p.heading).Apply(p.pivotLocal)};
        // Turns the shared world point into this boxer's own space, so both arms aim at the same
        // spot. The wrist stops 10 units short along his forward axis and 2 lower, leaving room
        // for the glove in front of it.
        p.wrist[reach] = body.ToLocal().Apply(touch - body.t) + Vec3(0, -10, -2);
        p.elbowHint[reach] = Vec3(red ? 0.6f : -0.6f, -0.2f, -1);
        p.handBack[reach] = Vec3(0, 0, 1);
        p.wrist[rest] = Vec3(red ? -16.f : 16.f, 16, 118);
        p.elbowHint[rest] = Vec3(red ? -0.5f : 0.5f, -0.3f, -1);
        // The feet aren't mirrored like the arms: both men have foot 0 in front, at y 10 against
        // -12.
        p.ankle[0] = Vec3(12, 10, 8);
        p.ankle[1] = Vec3(-12, -12, 8);
        figure::Boxer boxer = red ? figure::RedBoxer() : figure::BlueBoxer();
        // Placed over the opponent's pivot, at x 44 for red and -44 for blue.
        const Vec3 otherHead(red ? 44.f : -44.f, 0, 168);
        figure::AddBoxer(scene, p, boxer, otherHead);
    }
    const Vec3 eye(10, -215, 150);
    const Shot shot{LookAt(eye, Vec3(0, 0, 134), 1.85f, 0.5f),
                    RingLamps(Vec3(0.15f, -0.6f, 1.1f), Vec3(-1, 0.6f, 0.4f), Vec3(1, 0.6f, 0.4f)),
                    Behind(450, 160, 10, 3.5, 10, 0.5, 5), "DRAW", 0.75, 0.78, 0.85};
    return WriteResult(scene, shot, gfx + "/DRAW.jpg");
}

// Down and out: the player's man flat on the canvas in front, the winner in red standing
// behind him with a fist up.
bool Lost(const std::string& gfx)
{
    render3d::Scene scene = RingScene();
    figure::Pose down;
    // A quarter turn lays the body flat. The wrist and ankle targets below are still written as
    // for a standing man, hence wrist heights of 150 and 118.
    down.fall = 1.5708f;
    down.heading = -1.25f;
    down.pivotLocal = Vec3(0, 0, 92);
    // The hip point at local height 92 is brought down to 12 above the canvas, about half a body's
    // thickness.
    down.pivotWorld = Vec3(25, 55, 12);
    down.headYaw = -0.75f;
    down.headTilt = -0.25f;
    down.wrist[0] = Vec3(48, -6, 150);
    down.wrist[1] = Vec3(-44, -6, 118);
    down.elbowHint[0] = Vec3(1, -0.3f, -0.3f);
    down.elbowHint[1] = Vec3(-1, -0.3f, 0.2f);
    down.handBack[0] = Vec3(0, 1, 0);
    down.handBack[1] = Vec3(0, 1, 0);
    down.ankle[0] = Vec3(16, -2, 30);
    down.ankle[1] = Vec3(-14, -7, 8);
    down.kneeHint[0] = Vec3(0.2f, 1, 0.3f);
    figure::Boxer loser = figure::BlueBoxer();
    loser.face.eyesClosed = 1;
    loser.face.mouthOpen = 0.25f;
    loser.face.damage = 1;
    figure::AddBoxer(scene, down, loser, Vec3(0, -300, 50));
    figure::Pose winner;
    // Slightly more than half a turn, so from his place at the back left he faces the camera and
    // leans a little toward the man on the floor.
    winner.heading = 3.3f;
    winner.pivotWorld = Vec3(-125, 200, 92);
    winner.headTilt = 0.15f;
    winner.headYaw = -0.3f;
    // Arm 1 is the raised one, with its wrist at 170; arm 0 hangs at 100.
    winner.wrist[1] = Vec3(-50, 12, 170);
    winner.elbowHint[1] = Vec3(-1, 0, -0.5f);
    winner.handBack[1] = Vec3(0, -1, 0);
    winner.wrist[0] = Vec3(20, 10, 100);
    winner.elbowHint[0] = Vec3(0.4f, -1, 0);
    winner.ankle[0] = Vec3(14, 4, 8);
    winner.ankle[1] = Vec3(-12, -8, 8);
    figure::Boxer red = figure::RedBoxer();
    red.face.mouthOpen = 0.5f;
    figure::AddBoxer(scene, winner, red, Vec3(-10, 30, 20));
    const Vec3 eye(30, -190, 95);
    const Shot shot{LookAt(eye, Vec3(0, 110, 62), 1.55f, 0.5f),
                    RingLamps(Vec3(-0.3f, -0.5f, 1.1f), Vec3(-0.9f, 0.8f, 0.5f), Vec3(0.9f, 0.7f, 0.4f)),
                    Behind(330, 90, 9, 3, 10, 0.5, 9), "DEFEAT", 0.8, 0.08, 0.05};
    return WriteResult(scene, shot, gfx + "/LOST.jpg");
}

Image EventTile()
{
    Image tile(64, 64);
    paint::RoundRect(tile, 0, 0, 64, 64, 7, paint::Color(40, 48, 90), paint::Color(14, 18, 44));
    paint::Trim(tile, 1.5f, 1.5f, 61, 61, 6, paint::Color(220, 180, 90), 1.3f);
    return tile;
}

// Renders three piles of coins as a 56 x 56 picture, small enough to leave a border when blended
// onto an event tile.
Image Coins()
{
    render3d::Scene scene;
    Material gold = render3d::Surface(Rgb(240, 190, 60), Rgb(170, 120, 30), Texture::Metal, 1.4f, 60);
    const int g = scene.AddMaterial(gold);
    // Each row is x, y and the number of coins in that pile.
    const float stacks[3][3] = {{-7, 2, 6}, {6, 0, 8}, {0, -6, 4}};
    for (const auto& s : stacks) {
        for (int i = 0; i < static_cast<int>(s[2]); ++i) {
            // Coins are 1.3 thick but set 1.6 apart; the 0.3 gap keeps each edge readable at this
            // tiny size.
            const float z = 1.6f * static_cast<float>(i);
            // Shifts a coin sideways by at most 0.25. The pile's x is part of the hash, so the
            // piles don't wobble alike.
            const float wob = 0.5f * (render3d::Hash3(i, static_cast<int>(s[0]), 1) - 0.5f);
            scene.Cylinder(Vec3(s[0] + wob, s[1], z), Vec3(s[0] + wob, s[1], z + 1.3f), 5.5f, g);
        }
    }
    scene.Finish();
    render3d::Camera cam;
    cam.orthographic = false;
    cam.position = Vec3(0, -60, 34);
    // The camera axes are built by hand. Forward is about (0, 0.90, -0.44), without an x part, so
    // it is square to right = (1, 0, 0), and their cross product (0, -0.44, -0.90) points down.
    // Moving the camera off x = 0 would need a new right vector.
    cam.forward = render3d::Normalize(Vec3(0, 0, 5) - cam.position);
    cam.right = Vec3(1, 0, 0);
    cam.down = render3d::Cross(cam.forward, cam.right);
    cam.focal = 2.6f;
    render3d::Settings st;
    st.samples = 4;
    const render3d::Light key = render3d::Lamp(Vec3(-0.5f, -0.7f, 0.8f), Vec3(1.3f, 1.2f, 1.0f));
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
        // The write stands before && ok, so it still runs after an earlier failure; the other way
        // round, one failed tile would skip the rest.
        ok = WriteJpeg(t, gfx + "/random01.jpg", 92) && ok;
    }
    {
        Image t = EventTile();
        type::WithCairo(t, [](cairo_t* cr) {
            // The heart split down a zigzag crack, its halves falling apart.
            for (int half = 0; half < 2; ++half) {
                cairo_save(cr);
                const double dx = half == 0 ? -3 : 3;
                cairo_translate(cr, 32 + dx, 34);
                // A positive angle turns clockwise on screen, so the left half tips left and the
                // right half tips right, and the crack opens toward the top.
                cairo_rotate(cr, half == 0 ? -0.15 : 0.15);
                cairo_move_to(cr, 0, 20);
                if (half == 0) {
                    cairo_curve_to(cr, -26, 2, -16, -22, 0, -8);
                } else {
                    cairo_curve_to(cr, 26, 2, 16, -22, 0, -8);
                }
                // Both crack edges turn at the same heights, -1, 6 and 13, but the right half's
                // points lie 8, 4 and 4 further right, which widens the gap.
                cairo_line_to(cr, half == 0 ? -4 : 4, -1);
                cairo_line_to(cr, half == 0 ? 3 : 7, 6);
                cairo_line_to(cr, half == 0 ? -3 : 1, 13);
                cairo_close_path(cr);
                cairo_pattern_t* g = cairo_pattern_create_radial(-6, -8, 2, 0, 0, 28);
                cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.5, 0.5);
                cairo_pattern_add_color_stop_rgb(g, 1, 0.65, 0.02, 0.05);
                cairo_set_source(cr, g);
                cairo_fill_preserve(cr);
                // Cairo keeps its own reference to the current source, so ours can be dropped
                // here. The fill preserved the path for the outline below.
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
            // Sixteen points, 22.5 degrees apart, alternate between radius 22 and 11 and make an
            // eight-pointed star: k = 0 gives (62, 28), k = 1 about (50.2, 32.2). On the emptied
            // path the first line_to acts as a move_to.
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
            // About 20 degrees clockwise, which dips the front of the car, its +x end, into the
            // burst.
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
                // The fill before this emptied the path; otherwise cairo would join the arc to the
                // previous shape with a line.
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
        type::Blend(t, RenderGloveIcon(false, 40), 4, 18);
        type::WithCairo(t, [](cairo_t* cr) {
            // The arrow is symmetric about x = 48 and is drawn after the glove, so it lies on top
            // where they overlap.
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

// Stops at the first maker that fails: the later pictures are then not written, while those
// already written stay. File names are added with a leading slash, so gfx comes without a trailing
// one.
bool MakeResultScreens(const std::string& gfx)
{
    return Victory(gfx) && Draw(gfx) && Lost(gfx) && RandomEvents(gfx);
}
