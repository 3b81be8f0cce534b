// One portrait: the boxer's head and shoulders sculpted from his traits with the same figure
// as the result pictures, lit by a warm key from the upper left and a rim light behind, over
// the out-of-focus arena, and finished with the same brush.
#include <algorithm>
#include <cmath>
#include <vector>

#include <cairo.h>

#include "common/figure.h"
#include "common/finish.h"
#include "common/stands.h"
#include "portrait.h"

using render3d::Mat3;
using render3d::Material;
using render3d::Texture;
using render3d::Vec3;

namespace {

Vec3 Linear(Colour c) { return render3d::Rgb(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)); }

float Span(double v, double lo, double hi, float to0, float to1)
{
    const double t = std::clamp((v - lo) / (hi - lo), 0.0, 1.0);
    return to0 + static_cast<float>(t) * (to1 - to0);
}

figure::Face FaceOf(const Traits& t, int number)
{
    figure::Face f = figure::Coloured(Linear(t.skin), Linear(Colour{t.skin.r * 0.76, t.skin.g * 0.68, t.skin.b * 0.66}),
                                      Linear(Colour{t.skin.r * 0.74, t.skin.g * 0.5, t.skin.b * 0.5}), Linear(t.hair), Linear(t.eyes));
    // Bleached heads keep their dark brows and beards.
    f.beardColour = Linear(t.beardColour);
    f.hairStyle = t.hairStyle;
    f.coiled = t.ancestry == Ancestry::African;
    f.beard = t.beard;
    f.stubble = t.beard == Beard::Stubble ? 0.95f : 0.35f;
    // The painted traits, widened so that no two of the 38 share a face.
    f.width = Span(t.headWidth, 48, 54, 0.92f, 1.08f);
    f.length = Span(t.faceLength, 126, 138, 0.88f, 1.04f);
    f.cheek = Span(t.cheek, 0.95, 1.06, 0.9f, 1.18f);
    f.jaw = Span(t.jaw, 0.84, 0.97, 0.92f, 1.12f);
    f.chin = Span(t.chin, 0.38, 0.58, 0.78f, 1.3f);
    f.eyeSize = Span(t.eyeSize, 0.95, 1.15, 0.9f, 1.2f);
    f.eyeOpen = Span(t.eyeOpen, 0.3, 0.5, 0.82f, 1.15f);
    f.eyeTilt = static_cast<float>(t.eyeTilt) * 1.5f;
    f.crease = static_cast<float>(t.crease);
    f.browThick = static_cast<float>(t.browThick);
    f.browArch = static_cast<float>(t.browArch);
    f.browLow = static_cast<float>(t.browLow * 0.25);
    f.brow = Span(t.browThick, 0.8, 1.3, 0.85f, 1.12f);
    f.noseWidth = static_cast<float>(t.noseWidth / 0.2) * (t.ancestry == Ancestry::African ? 1.12f : 1.f);
    f.noseLength = 1 + static_cast<float>(t.noseLength - 1) * 3;
    f.noseCrook = static_cast<float>(t.noseCrook * 0.25);
    f.lipsFull = static_cast<float>(t.lips) * (t.ancestry == Ancestry::African ? 1.1f : 1.f);
    f.mouthWidth = static_cast<float>(t.mouthWidth / 0.33);
    f.earSize = static_cast<float>(t.earSize);
    f.smile = static_cast<float>(std::max(0.0, t.smirk) * 0.5);
    f.scar = t.scar;
    f.cut = t.cut;
    f.bruise = t.bruise;
    f.cauliflower = t.cauliflower;
    f.plaster = t.plaster ? t.plasterSpot + 1 : 0;
    f.swollen = t.swollen ? (number % 2 ? 1 : -1) : 0;
    return f;
}

// A band of cloth laid along a path over the body (points in the chest frame), its flat
// side turned out from the middle of the chest.
void Strip(render3d::Scene& scene, const figure::Frame& chest, const std::vector<Vec3>& path, float halfWidth,
           float halfThick, int material)
{
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 a = chest.Point(path[i]), b = chest.Point(path[i + 1]);
        const Vec3 along = render3d::Normalize(b - a);
        const Vec3 middle = (a + b) * 0.5f;
        const Vec3 out = render3d::Normalize(middle - chest.Point({0, -1, 18}));
        const Vec3 across = render3d::Normalize(render3d::Cross(out, along));
        const Vec3 normal = render3d::Cross(along, across);
        scene.Box(middle, {render3d::Length(b - a) * 0.5f + halfThick, halfWidth, halfThick}, halfThick * 0.9f, material, 1.2f,
                  figure::Frame{Mat3::FromAxes(along, across, normal), Vec3()}.ToLocal());
    }
}

// What he wears over his shoulders: a towel round the neck, a satin robe or a vest.
// Cloth keeps its own brightness whatever the exposure for his skin.
void AddWear(render3d::Scene& scene, const Traits& t, const figure::Joints& j, float bulk, float exposure)
{
    if (t.wear == Wear::Bare) return;
    const float dim = 1 / exposure;
    const bool robe = t.wear == Wear::Robe;
    Material cloth = render3d::Surface(Linear(t.cloth) * dim, Linear(Scale(t.cloth, 0.7)) * dim, robe ? Texture::Satin : Texture::Fabric,
                                       (robe ? 0.3f : 0.08f) * dim, robe ? 18 : 6, (robe ? 0.35f : 0.3f) * dim);
    cloth.textureScale = t.wear == Wear::Towel ? 3.f : 1.f;
    cloth.ink = 2;
    const int clothM = scene.AddMaterial(cloth);
    Material trim = cloth;
    trim.color = Linear(t.trim) * dim;
    trim.color2 = Linear(Scale(t.trim, 0.8)) * dim;
    const int trimM = scene.AddMaterial(trim);
    const figure::Sculptor c{scene, j.chest};
    scene.BeginGroup();
    switch (t.wear) {
    case Wear::Towel:
        // Round the back of the neck, both ends hanging down the chest.
        for (int side = -1; side <= 1; side += 2) {
            const float sx = static_cast<float>(side);
            Strip(scene, j.chest,
                  {{0.5f * sx, -7.5f, 29.0f}, {4.5f * sx, -6.0f, 30.0f}, {8.0f * sx, -2.0f, 29.0f}, {8.5f * sx, 4.0f, 27.0f},
                   {7.5f * sx, 10.2f, 21.0f}, {7.0f * sx, 12.6f, 12.0f}, {7.0f * sx, 12.8f, -2.0f}},
                  3.6f, 1.3f, clothM);
        }
        break;
    case Wear::Robe: {
        // Over both shoulders and arms, open in a deep V with a wide collar.
        figure::AddTrunk(scene, j, bulk, 2.4f, clothM);
        for (int side = 0; side < 2; ++side) {
            scene.Sphere(j.shoulder[side], 8.2f * bulk, clothM, 4.0f);
            scene.Capsule(j.shoulder[side], j.elbow[side], 7.6f * bulk, 6.6f, clothM, 3.0f);
        }
        render3d::Shape& opening = c.B({0, 14.0f, 10.0f}, {4.0f, 8.0f, 22.0f}, 0, clothM, 1.5f);
        opening.subtract = true;
        for (int side = -1; side <= 1; side += 2) {
            // The opening widens toward the collar.
            const float sx = static_cast<float>(side);
            render3d::Shape& cut = c.B({3.5f * sx, 14.0f, 22.0f}, {4.5f, 8.0f, 14.0f}, 0, clothM, 1.5f, Mat3::RotateY(-0.35f * sx));
            cut.subtract = true;
        }
        scene.BeginGroup();
        for (int side = -1; side <= 1; side += 2) {
            const float sx = static_cast<float>(side);
            Strip(scene, j.chest,
                  {{0, -9.0f, 28.5f}, {6.5f * sx, -5.0f, 29.5f}, {9.0f * sx, 3.0f, 27.5f}, {7.6f * sx, 11.0f, 19.0f},
                   {4.6f * sx, 13.4f, 8.0f}, {3.0f * sx, 13.8f, -4.0f}},
                  2.6f, 1.0f, trimM);
        }
        break;
    }
    case Wear::Vest: {
        // A vest: its body over the chest, a scooped neck and deep arm holes.
        figure::AddTrunk(scene, j, bulk, 0.6f, clothM);
        render3d::Shape& neck = c.E({0, 9.0f, 26.0f}, {8.0f, 9.0f, 10.5f}, clothM, 1.5f);
        neck.subtract = true;
        render3d::Shape& back = c.E({0, -6.0f, 30.0f}, {8.0f, 6.0f, 6.0f}, clothM, 1.5f);
        back.subtract = true;
        for (int side = -1; side <= 1; side += 2) {
            render3d::Shape& hole = c.E({17.5f * static_cast<float>(side), -1.0f, 15.0f}, {7.0f, 12.0f, 10.5f}, clothM, 1.5f);
            hole.subtract = true;
        }
        scene.BeginGroup();
        Strip(scene, j.chest, {{-8.0f, 7.2f, 21.5f}, {-4.0f, 10.6f, 16.2f}, {0, 11.2f, 15.4f}, {4.0f, 10.6f, 16.2f}, {8.0f, 7.2f, 21.5f}}, 0.5f,
              0.35f, trimM);
        break;
    }
    case Wear::Bare:
        break;
    }
    scene.BeginGroup();
}

// The arena behind him, out of focus: the far stands, a warm glow, lamps and the ropes.
Image Backdrop(const Traits& t, int number)
{
    StandsView v = Behind(250, 90, 9, 3.5, 7, 0.45, static_cast<uint32_t>(number) * 13u + 1u);
    v.width = v.height = 256;
    v.focusBlur = 4;
    v.backBlur = 3;
    v.flashes = false;
    v.over = [&t, number](cairo_t* cr) {
        Dice dice(static_cast<uint64_t>(number) * 104729u + 3u);
        // The glow of the lamps over the ring, in his own colour.
        const Colour warm = t.backdrop;
        cairo_pattern_t* glow = cairo_pattern_create_radial(t.centreX - 20, 60, 10, t.centreX, 110, 230);
        cairo_pattern_add_color_stop_rgba(glow, 0, warm.r, warm.g, warm.b, 0.85);
        cairo_pattern_add_color_stop_rgba(glow, 0.5, warm.r * 0.45, warm.g * 0.38, warm.b * 0.36, 0.6);
        cairo_pattern_add_color_stop_rgba(glow, 1, 0.03, 0.02, 0.02, 0.5);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        for (int i = 0; i < 12; ++i) {
            const double x = dice.Range(0, 256), y = dice.Range(0, 110), r = dice.Range(4, 12);
            cairo_pattern_t* lamp = cairo_pattern_create_radial(x, y, 0, x, y, r);
            const double a = dice.Range(0.08, 0.22);
            cairo_pattern_add_color_stop_rgba(lamp, 0, 1, 0.86, 0.6, a);
            cairo_pattern_add_color_stop_rgba(lamp, 0.7, 1, 0.8, 0.5, a * 0.8);
            cairo_pattern_add_color_stop_rgba(lamp, 1, 1, 0.8, 0.5, 0);
            cairo_set_source(cr, lamp);
            cairo_arc(cr, x, y, r, 0, 6.2831853);
            cairo_fill(cr);
            cairo_pattern_destroy(lamp);
        }
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        // The ropes behind him, soft with depth.
        const Colour ropes[] = {Colour{0.62, 0.1, 0.08}, Colour{0.78, 0.76, 0.7}, Colour{0.12, 0.2, 0.52}};
        const double sag = dice.Range(-6, 6);
        for (int i = 0; i < 3; ++i) {
            const double y = 150 + i * 34 + dice.Range(-4, 4);
            const Colour rope = ropes[(i + static_cast<int>(t.rimWarm * 3)) % 3];
            for (int pass = 0; pass < 2; ++pass) {
                cairo_move_to(cr, -10, y - sag - pass * 1.5);
                cairo_curve_to(cr, 80, y + 4 - pass * 1.5, 180, y + 4 - pass * 1.5, 266, y + sag - pass * 1.5);
                const Colour c = pass == 0 ? Scale(rope, 0.6) : Mix(rope, Colour{1, 0.9, 0.8}, 0.3);
                cairo_set_source_rgba(cr, c.r, c.g, c.b, pass == 0 ? 0.75 : 0.3);
                cairo_set_line_width(cr, pass == 0 ? 5 : 1.4);
                cairo_stroke(cr);
            }
        }
    };
    return PaintStands(v);
}

void Over(Image& dst, const Image& src)
{
    for (size_t i = 0; i < dst.rgba.size(); i += 4) {
        const float a = src.rgba[i + 3] / 255.f;
        for (size_t c = 0; c < 3; ++c)
            dst.rgba[i + c] = static_cast<uint8_t>(std::lround(src.rgba[i + c] * a + dst.rgba[i + c] * (1 - a)));
    }
}

void Vignette(Image& image)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const float dx = (static_cast<float>(x) - 128) / 150, dy = (static_cast<float>(y) - 118) / 150;
            const float k = 1 - 0.55f * std::clamp((dx * dx + dy * dy - 0.35f) * 1.2f, 0.f, 1.f);
            uint8_t* p = image.Pixel(x, y);
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::lround(p[c] * k));
        }
}

}  // namespace

Image PaintPortrait(const Traits& t, int number)
{
    render3d::Scene scene;
    scene.blendReach = 1;
    // Exposed for his face, as a photographer exposes for the skin: a dark man is lit up
    // until his features read, and still stays darker than a fair one. Black hair and the
    // whites of his eyes must not brighten with it.
    const Vec3 albedo = Linear(t.skin);
    const float skinLight = 0.3f * albedo.x + 0.59f * albedo.y + 0.11f * albedo.z;
    const float exposure = std::clamp(std::pow(0.45f / skinLight, 0.4f), 1.f, 2.6f);
    figure::Boxer boxer = figure::BlueBoxer();
    boxer.face = FaceOf(t, number);
    boxer.face.hair = boxer.face.hair * std::pow(exposure, -0.7f);
    boxer.face.beardColour = boxer.face.beardColour * std::pow(exposure, -0.7f);
    boxer.face.whites = std::pow(exposure, -0.6f);
    // Matt skin; what shine there is must not grow with the exposure.
    boxer.face.shine = 0.35f / std::pow(exposure, 0.8f);
    boxer.sweat = 0.3f / std::pow(exposure, 0.8f);
    boxer.bulk = Span(t.shoulders, 112, 130, 0.95f, 1.1f);
    figure::Pose pose;
    pose.heading = 3.14159f;
    pose.chestYaw = static_cast<float>(t.turn) * 0.35f;
    pose.headYaw = static_cast<float>(t.turn) * 0.8f;
    pose.headRoll = static_cast<float>(t.roll);
    pose.headTilt = 0.04f;
    pose.wrist[0] = Vec3(26, 4, 96);
    pose.wrist[1] = Vec3(-26, 4, 96);
    pose.elbowHint[0] = Vec3(0.3f, -1, 0);
    pose.elbowHint[1] = Vec3(-0.3f, -1, 0);
    const figure::Joints j = figure::Solve(pose);
    // The camera looks at his nose from in front, a long lens, his face filling the middle.
    const Vec3 nose = j.head.Point(Vec3(0, 10, -3.4f) * boxer.face.size);
    const float distance = 150;
    // Tall hair takes a little more of the picture.
    const bool tall = t.hairStyle == Hair::HighTop || t.hairStyle == Hair::Mohawk || t.hairStyle == Hair::Afro ||
                      t.hairStyle == Hair::Twists;
    const Vec3 eye(nose.x + static_cast<float>(t.centreX - 128) * 0.1f, nose.y - distance, nose.z + 4);
    const render3d::Camera cam = render3d::LookAt(eye, nose + Vec3(0, 0, -2), distance / (tall ? 23.5f : 21.5f), tall ? 0.46f : 0.47f);
    figure::AddBoxer(scene, pose, boxer, cam.position);
    AddWear(scene, t, j, boxer.bulk, exposure);
    scene.Finish();
    render3d::Settings st;
    st.samples = 3;
    // A portrait photographer's lamps: a warm key high on his right, a broad fill from the
    // camera's side so the eyes under the brows still read, and a rim behind that draws
    // the edge of the head and shoulders off the dark arena.
    const render3d::Light key = render3d::Lamp(Vec3(-0.85f, -0.75f, 0.55f), Vec3(1.3f, 1.16f, 0.98f), true, 7);
    render3d::Light rim;
    rim.direction = Vec3(0.9f, 0.7f, 0.4f);
    const Vec3 cool(0.55f, 0.7f, 1.0f), warmRim(1.0f, 0.72f, 0.45f);
    rim.color = render3d::Mix(cool, warmRim, static_cast<float>(t.rimWarm)) * 0.8f;
    rim.shadows = false;
    const render3d::Light fill = render3d::Lamp(Vec3(0.55f, -1.0f, 0.2f), Vec3(0.36f, 0.34f, 0.36f), false);
    const render3d::Light kicker = render3d::Lamp(Vec3(-0.8f, 0.8f, 0.3f), Vec3(0.4f, 0.32f, 0.26f), false);
    st.lights = {key, rim, fill, kicker};
    st.ambient = Vec3(0.13f, 0.12f, 0.13f);
    st.ambientGround = Vec3(0.09f, 0.07f, 0.06f);
    st.exposure = exposure;
    render3d::Layers layers;
    const Image bust = render3d::Render(scene, cam, 256, 256, st, 4, &layers);
    Image image = Backdrop(t, number);
    Over(image, bust);
    const std::vector<uint8_t> mask = finish::Coverage(bust);
    finish::Brush(image, 1, &mask);
    finish::Contours(image, layers, scene, 0.5f);
    finish::Palette(image, 0.6f);
    Vignette(image);
    finish::Grain(image, 0.012f, static_cast<uint32_t>(number));
    return image;
}
