// The sculpted face model of the corner screen's close-ups: a bust built from its own
// measurements, lit as in a studio.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/render3d.h"
#include "rendered.h"

using render3d::Mat3;
using render3d::Material;
using render3d::Mix;
using render3d::Rgb;
using render3d::Texture;
using render3d::Vec3;

namespace {

constexpr float Pi = 3.14159265f;

// The complete recipe for one head. Design fills it from a number, the caller may then override
// fields, and Sculpt turns it into shapes and materials.
struct Face {
    Vec3 skin, skinShade, hair, eyes, backdrop;
    // Multipliers around 1 on Sculpt's base measurements: a chin of 1.3 turns the base radius of
    // 1.9 into 2.47.
    float headWidth, headHeight, jaw, chin, cheek, brow, noseLength, noseWidth, noseBridge, lips, mouthWidth;
    // The neck, shoulders and ears are multipliers too. The eye hood runs from 0 to 1, the brow
    // tilt is a height offset rather than an angle, and yaw and tilt are in radians.
    float neck, shoulders, earSize, eyeHood, browTilt, yaw, tilt;
    int hairStyle;   // 0 shaved, 1 buzz, 2 crop, 3 flat top, 4 afro, 5 mohawk, 6 side part, 8 receding
    int facialHair;  // 0 none, 1 moustache, 2 goatee, 3 stubble, 4 moustache and goatee
    int top;         // 0 bare, 1 vest, 2 robe, 3 towel
    Vec3 topColor;
    bool scar, bruise, cauliflower, broken;
    int damage;      // corner close-ups: 0 fresh, 1 hurt, 2 badly hurt
};

// A repeatable random value for face n, where k names the trait. As each trait has its own k, one
// can be changed or added without disturbing the others; a new trait needs an unused k.
float H(int n, int k) { return render3d::Hash3(n, k, 77); }
float Range(int n, int k, float lo, float hi) { return lo + (hi - lo) * H(n, k); }

// Derives a face from its number alone, so the same n gives the same face on every run. It accepts
// 0 to 38: faces from 29 up form a group with its own tones and hair styles, and that style table
// has ten entries.
Face Design(int n)
{
    Face f{};
    const bool group = n >= 29;
    // Skin tones: the first 28 cover the world's fighters; the last ten are dark.
    static const int tones[][3] = {{236, 196, 168}, {226, 178, 146}, {205, 158, 118}, {188, 138, 100}, {222, 184, 146},
                                   {168, 116, 80},  {140, 92, 62},   {112, 72, 50},   {214, 168, 128}, {196, 146, 108}};
    static const int dark[][3] = {{112, 72, 50}, {84, 54, 38}, {124, 82, 56}, {68, 44, 32}, {100, 64, 44}, {136, 92, 62}};
    // For n 6 the index is (42 + 1) % 10 = 3, a mid-brown tone. Adding n / 5 shifts the sequence
    // every five faces, so it does not simply repeat after ten.
    const int* t = group ? dark[(n - 29) % 6] : tones[(n * 7 + n / 5) % 10];
    // One draw moves the three channels together, by 1, 0.8 and 0.6 of its value, so the skin gets
    // lighter or darker without changing its hue much.
    const float jitter = Range(n, 1, -10, 10);
    f.skin = Rgb((static_cast<float>(t[0]) + jitter) / 255.f, (static_cast<float>(t[1]) + jitter * 0.8f) / 255.f,
                 (static_cast<float>(t[2]) + jitter * 0.6f) / 255.f);
    // Green and blue are cut more than red, so shaded skin turns warmer rather than grey.
    f.skinShade = f.skin * Vec3(0.78f, 0.66f, 0.62f);
    const bool paleSkin = !group && t[0] > 200;
    static const int hairs[][3] = {{20, 16, 14}, {48, 32, 22}, {86, 58, 36}, {150, 112, 66}, {196, 160, 96},
                                   {120, 56, 30}, {120, 118, 116}, {34, 26, 22}};
    // Pale faces step through the eight hair colours by threes, which reaches them all because 3
    // and 8 share no factor. Other faces stay with the dark entries.
    const int hi = group ? (n % 3 == 0 ? 7 : 0) : (paleSkin ? (n * 3) % 8 : (n % 4 == 0 ? 1 : 0));
    f.hair = Rgb(hairs[hi][0], hairs[hi][1], hairs[hi][2]);
    static const int eyes[][3] = {{60, 36, 20}, {90, 60, 30}, {70, 110, 150}, {80, 110, 70}, {40, 26, 16}};
    f.eyes = paleSkin ? Rgb(eyes[n % 4][0], eyes[n % 4][1], eyes[n % 4][2]) : Rgb(eyes[n % 2 ? 0 : 4][0], eyes[n % 2 ? 0 : 4][1], eyes[n % 2 ? 0 : 4][2]);
    static const int backs[][3] = {{70, 24, 24}, {24, 34, 70}, {30, 60, 60}, {70, 52, 28}, {44, 44, 48}, {56, 28, 60}};
    // Group faces step through skins and backdrops at different paces, so no pair repeats both.
    const int* b = backs[group ? ((n - 29) * 5 + (n - 29) / 6 * 3) % 6 : (n * 5 + 2) % 6];
    f.backdrop = Rgb(b[0], b[1], b[2]);
    f.headWidth = Range(n, 2, 0.9f, 1.1f);
    f.headHeight = Range(n, 3, 0.93f, 1.07f);
    f.jaw = Range(n, 4, 0.88f, 1.2f);
    f.chin = Range(n, 5, 0.8f, 1.3f);
    f.cheek = Range(n, 6, 0.8f, 1.3f);
    f.brow = Range(n, 7, 0.8f, 1.5f);
    f.noseLength = Range(n, 8, 0.9f, 1.15f);
    f.noseWidth = Range(n, 9, 0.9f, 1.25f) * (group ? 1.25f : 1.f);
    f.noseBridge = Range(n, 10, 0.7f, 1.2f) * (group ? 0.85f : 1.f);
    f.lips = Range(n, 11, 0.8f, 1.2f) * (group ? 1.35f : 1.f);
    f.mouthWidth = Range(n, 12, 0.9f, 1.15f);
    f.neck = Range(n, 13, 1.0f, 1.3f);
    f.shoulders = Range(n, 14, 0.95f, 1.15f);
    f.earSize = Range(n, 15, 0.85f, 1.15f);
    f.eyeHood = Range(n, 16, 0, 1);
    f.browTilt = Range(n, 17, -0.12f, 0.12f);
    f.yaw = Range(n, 18, -0.42f, 0.42f);
    f.tilt = Range(n, 19, -0.08f, 0.1f);
    // Styles rotate through the list so neighbours differ; the group keeps its own.
    static const int styles[] = {1, 2, 0, 3, 6, 8, 1, 5, 2, 6, 0, 4, 8, 1, 3, 2};
    static const int groupStyles[] = {1, 0, 4, 2, 3, 1, 0, 8, 4, 2};
    // Since 7 and 16 share no factor, steps of 7 visit the whole list before repeating. Face 6
    // lands on 42 % 16 = 10, which is style 0, a shaved head.
    f.hairStyle = group ? groupStyles[n - 29] : styles[(n * 7) % 16];
    // Remainders 4 to 6 become clean-shaven. Face 6 gives 69 % 7 = 6 and so has none; face 5 gives
    // 58 % 7 = 2, a goatee, which the next line widens to 4 because 5 divides by 5.
    f.facialHair = (n * 11 + 3) % 7 < 4 ? (n * 11 + 3) % 7 : 0;
    if (f.facialHair > 0 && n % 5 == 0) f.facialHair = 4;
    // Of the five remainders, 0 means a robe, 2 a vest and 4 a towel; 1 and 3 leave the shoulders
    // bare.
    f.top = (n * 3 + 1) % 5 == 0 ? 2 : ((n * 3 + 1) % 5 == 2 ? 1 : ((n * 3 + 1) % 5 == 4 ? 3 : 0));
    static const int tops[][3] = {{170, 20, 24}, {24, 50, 150}, {230, 226, 214}, {30, 30, 34}, {200, 150, 40}, {20, 110, 60}};
    const int* tc = tops[(n * 7 + 1) % 6];
    f.topColor = Rgb(tc[0], tc[1], tc[2]);
    // The threshold sets how rare a mark is: the higher it is, the fewer faces carry it, so
    // bruises are the rarest of these four.
    f.scar = H(n, 20) > 0.68f;
    f.bruise = H(n, 21) > 0.78f;
    f.cauliflower = H(n, 22) > 0.7f;
    f.broken = H(n, 23) > 0.65f;
    return f;
}

// Distance from p to the segment ab.
float SegmentDistance(const Vec3& p, const Vec3& a, const Vec3& b)
{
    const Vec3 pa = p - a, ba = b - a;
    const float h = render3d::Clamp01(render3d::Dot(pa, ba) / render3d::Dot(ba, ba));
    return render3d::Length(pa - ba * h);
}

// Places the head in the scene: P takes a point from head coordinates to world coordinates, and
// toLocal undoes the rotation part.
struct HeadFrame {
    Mat3 toWorld;  // local to world
    Mat3 toLocal;
    Vec3 origin;
    Vec3 P(const Vec3& v) const { return toWorld.Apply(v) + origin; }
};

// Adds the whole bust to the scene, materials first and then shapes from the skull outwards.
// Features sit at negative y, with the nose tip near -10, since the camera looks along +y. The
// face number n decides just the side of the bruise; everything else comes from f. The caller must
// still call Finish.
void Sculpt(render3d::Scene& scene, const Face& f, int n)
{
    // Local head frame: x to the viewer's right, y toward the viewer, z up; the camera sits on -y.
    HeadFrame h;
    h.toWorld = Mat3::RotateZ(f.yaw) * Mat3::RotateX(f.tilt);
    h.toLocal = Mat3();
    {
        const Mat3& m = h.toWorld;
        // Swapping rows and columns inverts a rotation, so no general matrix inverse is needed.
        // This holds as long as toWorld contains rotations and no scaling.
        h.toLocal.r0 = Vec3(m.r0.x, m.r1.x, m.r2.x);
        h.toLocal.r1 = Vec3(m.r0.y, m.r1.y, m.r2.y);
        h.toLocal.r2 = Vec3(m.r0.z, m.r1.z, m.r2.z);
    }
    // The origin must stay at zero: the skin paint goes back to head coordinates by rotation
    // alone, so a shifted head would have its marks in the wrong places.
    h.origin = Vec3(0, 0, 0);
    // Shapes take the world-to-local rotation, while their centres go through P with the
    // local-to-world one. Mixing the two up would turn the shapes against the head.
    const Mat3 rot = h.toLocal;

    // Skin paint: stubble, scars and bruises are painted, not sculpted.
    Material skin;
    skin.specular = 0.12f;
    skin.shininess = 12;
    skin.sheen = 0.25f;
    const Vec3 skinC = f.skin, shade = f.skinShade, hairC = f.hair;
    const bool stubble = f.facialHair == 3 || f.hairStyle == 0;
    // The scar's ends are converted to world coordinates here, because the paint compares them
    // with the unconverted point p. Its side of the forehead follows the sign of the yaw.
    const Vec3 scarA = h.P(Vec3(f.yaw > 0 ? 1.5f : -5.5f, -8.6f, 4.4f)), scarB = h.P(Vec3(f.yaw > 0 ? 5.5f : -1.5f, -8.0f, 2.6f));
    const Vec3 bruiseAt = h.P(Vec3(n % 2 ? 3.4f : -3.4f, -7.8f, -0.6f));
    const bool scar = f.scar, bruise = f.bruise;
    // Damage 1 gives a strength of 0.7 and damage 2 gives 1. The blood further down needs more
    // than 0.9, so it appears at damage 2 alone.
    const float harm = f.damage == 0 ? 0.f : (f.damage == 1 ? 0.7f : 1.f);
    const Mat3 local = rot;
    const bool shaved = f.hairStyle == 0;
    // Captures by value, because the paint runs during Render, after Sculpt has returned and its
    // locals are gone. The layers are mixed in order, so later ones cover earlier ones and the
    // damage lies on top.
    skin.paint = [=](const Vec3& p) {
        // q is the point in head coordinates, so marks placed by it turn with the face; p remains
        // in world coordinates for the noise, the scar and the bruise.
        const Vec3 q = local.Apply(p);
        const float n1 = render3d::Fbm(p * 0.9f, 3);
        Vec3 c = Mix(skinC, shade, 0.35f * n1);
        // Warmer cheeks and nose, from the blood under the skin.
        const float cheeks = std::exp(-((std::fabs(q.x) - 4) * (std::fabs(q.x) - 4) + (q.z + 2) * (q.z + 2)) / 6.f);
        c = Mix(c, c * Vec3(1.08f, 0.88f, 0.84f), 0.5f * cheeks * (q.y < -4 ? 1.f : 0.f));
        if (stubble && q.z < -3.2f && q.y < -1) {
            const float dots = render3d::Noise3(p * 6.f);
            // The beard shadow fades in over 2 units below z -3.2, so it has no hard upper edge,
            // and the noise breaks it up into specks.
            c = Mix(c, hairC * 0.8f + c * 0.2f, 0.38f * render3d::Clamp01((-3.2f - q.z) / 2) * (0.6f + 0.4f * dots));
        }
        if (shaved && q.z > 4.5f) c = Mix(c, hairC * 0.6f + c * 0.4f, 0.25f * render3d::Clamp01((q.z - 4.5f) / 2));
        if (scar) {
            const float d = SegmentDistance(p, scarA, scarB);
            // The mark fades from the middle of the segment to nothing at 0.35 units, where the
            // test cuts off, so no seam shows.
            if (d < 0.35f) c = Mix(c, Vec3(0.75f, 0.42f, 0.4f) * (skinC * 0.5f + Vec3(0.4f, 0.4f, 0.4f)), 0.8f * (1 - d / 0.35f));
        }
        if (bruise) {
            const float d = render3d::Length(p - bruiseAt);
            c = Mix(c, Vec3(0.16f, 0.06f, 0.12f) + skinC * 0.3f, 0.55f * render3d::Clamp01(1 - d / 2.4f));
        }
        if (harm > 0) {
            // Punishment: swollen purple eyes, a red nose and mouth, blood from a cut brow.
            const float ex = std::fabs(q.x) - 3.3f, ez = q.z - 0.8f;
            const float eye = std::exp(-(ex * ex + ez * ez * 1.2f) / 7.f) * (q.y < -4 ? 1.f : 0.f);
            // The cap is needed for the worst case: at the middle of the eye, damage 1 gives 0.7 *
            // 1.1 = 0.77, but damage 2 gives 1.1, which would overshoot the target colour.
            c = Mix(c, Vec3(0.12f, 0.02f, 0.09f), std::min(1.f, harm * 1.1f * eye));
            const float nose = std::exp(-(q.x * q.x + (q.z + 2) * (q.z + 2)) / 4.f) * (q.y < -7 ? 1.f : 0.f);
            c = Mix(c, Vec3(0.55f, 0.06f, 0.06f), harm * 0.7f * nose);
            const float mouth = std::exp(-(q.x * q.x * 0.4f + (q.z + 6) * (q.z + 6)) / 2.5f) * (q.y < -6 ? 1.f : 0.f);
            c = Mix(c, Vec3(0.45f, 0.03f, 0.04f), harm * 0.75f * mouth);
            const float ribs = std::exp(-((q.x + 8) * (q.x + 8) + (q.z + 34) * (q.z + 34)) / 40.f);
            c = Mix(c, Vec3(0.38f, 0.05f, 0.1f), harm * 0.8f * ribs);
            if (harm > 0.9f) {
                const float cut = SegmentDistance(q, Vec3(2.4f, -8.9f, 4.4f), Vec3(5.6f, -8.3f, 3.4f));
                const float drip = SegmentDistance(q, Vec3(5.0f, -8.6f, 3.4f), Vec3(5.3f, -8.4f, 0.6f));
                const float nosebleed = SegmentDistance(q, Vec3(0.9f, -9.7f, -3.0f), Vec3(1.1f, -9.4f, -5.2f));
                const float blood = std::min(cut, std::min(drip * 1.4f, nosebleed * 1.2f));
                // Blood is full up to a distance of 0.15 and gone at 0.45. Scaling the distances
                // by 1.4 and 1.2 makes the drip and the nosebleed thinner than the cut: the drip
                // ends at about 0.32.
                c = Mix(c, Vec3(0.32f, 0.01f, 0.02f), 0.9f * render3d::Clamp01(1.5f - blood / 0.3f));
            }
        }
        return c;
    };
    const int skinM = scene.AddMaterial(skin);
    Material hair;
    hair.color = f.hair;
    hair.color2 = f.hair * 0.45f;
    hair.texture = Texture::Hair;
    // The afro gets its own texture scale; the other styles share one.
    hair.textureScale = f.hairStyle == 4 ? 3.5f : 2.2f;
    hair.specular = 0.3f;
    hair.shininess = 14;
    hair.sheen = 0.15f;
    const int hairM = scene.AddMaterial(hair);
    Material lip;
    lip.color = f.skin * Vec3(0.82f, 0.6f, 0.6f);
    lip.color2 = lip.color * 0.8f;
    lip.texture = Texture::Skin;
    lip.specular = 0.45f;
    lip.shininess = 30;
    const int lipM = scene.AddMaterial(lip);
    Material dark;
    dark.color = f.skin * 0.18f;
    const int darkM = scene.AddMaterial(dark);

    // Skull, face and jaw.
    const float w = f.headWidth, hh = f.headHeight, jw = f.jaw;
    // The skull comes first with no blend, and the following skin shapes melt into it. It reaches
    // forward to y -8.4, which is why the features are placed at about -8 to -10.
    scene.Ellipsoid(h.P(Vec3(0, 1, 3)), Vec3(7.7f * w, 9.4f, 9.3f * hh), skinM, 0, rot);
    scene.Ellipsoid(h.P(Vec3(0, -2.6f, -4.0f)), Vec3(5.8f * jw, 5.9f, 5.9f), skinM, 3, rot);
    scene.Sphere(h.P(Vec3(0, -6.1f, -8.6f)), 1.9f * f.chin, skinM, 2.0f);
    for (int s = -1; s <= 1; s += 2) {
        const float sx = static_cast<float>(s);
        scene.Ellipsoid(h.P(Vec3(4.4f * sx * w, -5.6f, -0.2f)), Vec3(2.0f * f.cheek, 1.5f, 1.5f), skinM, 2.0f, rot);
        // Jaw corners.
        scene.Sphere(h.P(Vec3(4.4f * sx * jw, -1.2f, -6.2f)), 1.7f, skinM, 2.5f);
    }
    scene.Capsule(h.P(Vec3(-4.6f, -8.1f, 3.3f)), h.P(Vec3(4.6f, -8.1f, 3.3f)), 1.2f * f.brow, 1.2f * f.brow, skinM, 2.2f);
    // Eye sockets, then the eyes set in them.
    for (int s = -1; s <= 1; s += 2) {
        const float sx = static_cast<float>(s);
        render3d::Shape& socket = scene.Sphere(h.P(Vec3(3.2f * sx, -9.3f, 1.3f)), 1.9f, skinM, 1.1f);
        // Turns the sphere from an addition into a cut. The flag is set through the returned
        // reference at once, before another shape is added.
        socket.subtract = true;
    }
    for (int s = -1; s <= 1; s += 2) {
        const float sx = static_cast<float>(s);
        // The socket cuts back to y -9.3 + 1.9 = -7.4, so an eyeball centred at -7.35 sits at the
        // back of the hollow with its front half showing.
        const Vec3 centre = h.P(Vec3(3.2f * sx, -7.35f, 1.35f));
        // Eyes look at the camera, as in a studio portrait.
        const Vec3 gaze = render3d::Normalize(Vec3(0, -60, 0) - centre);
        Material eye;
        eye.specular = 0.9f;
        eye.shininess = 150;
        const Vec3 iris = f.eyes;
        eye.paint = [=](const Vec3& p) {
            // The cosine of the angle between this point of the eyeball and the gaze; 1 is dead
            // centre. The pupil reaches out to about 13 degrees, the iris to 33 and a dark rim to
            // 35, and the rest is the white.
            const float c = render3d::Dot(render3d::Normalize(p - centre), gaze);
            if (c > 0.975f) return Vec3(0.01f, 0.01f, 0.01f);
            // The divisor is 0.975 - 0.84, so the iris brightens steadily from its outer edge to
            // the pupil with a mix that stays between 0 and 1.
            if (c > 0.84f) return Mix(iris * 0.55f, iris, (c - 0.84f) / 0.135f);
            if (c > 0.82f) return iris * 0.3f;
            return Rgb(196, 184, 172);
        };
        const int eyeM = scene.AddMaterial(eye);
        scene.Sphere(centre, 1.25f, eyeM, 0);
        // Upper lid and a hooded fold for some.
        scene.Ellipsoid(h.P(Vec3(3.2f * sx, -7.75f, 2.2f - 0.3f * f.eyeHood)), Vec3(1.75f, 1.1f, 0.6f + 0.3f * f.eyeHood), skinM, 0.5f, rot);
        // Brows.
        const float tilt = f.browTilt * sx;
        scene.Capsule(h.P(Vec3(1.4f * sx, -9.05f, 3.5f - tilt)), h.P(Vec3(5.4f * sx, -8.2f, 3.6f + tilt)), 0.55f, 0.38f, hairM, 0.3f);
    }
    // Nose: bridge, tip and wings; a broken nose sits crooked.
    const float kink = f.broken ? 0.7f : 0;
    const float nl = f.noseLength, nw = f.noseWidth;
    scene.Capsule(h.P(Vec3(0, -8.5f, 2.2f)), h.P(Vec3(kink, -9.4f - 0.9f * f.noseBridge, -1.6f * nl)), 0.75f, 1.0f * nw, skinM, 1.3f);
    scene.Sphere(h.P(Vec3(kink * 0.8f, -10.0f - 0.5f * f.noseBridge, -2.4f * nl)), 1.15f * nw, skinM, 1.0f);
    for (int s = -1; s <= 1; s += 2) {
        const float sx = static_cast<float>(s);
        scene.Sphere(h.P(Vec3(1.35f * sx * nw + kink * 0.5f, -9.1f, -2.8f * nl)), 0.85f * nw, skinM, 0.9f);
    }
    // Mouth.
    const float mw = f.mouthWidth, lp = f.lips;
    scene.Ellipsoid(h.P(Vec3(0, -8.55f, -5.35f)), Vec3(2.4f * mw, 0.95f, 0.5f * lp), lipM, 0.7f, rot);
    scene.Ellipsoid(h.P(Vec3(0, -8.3f, -6.35f)), Vec3(2.1f * mw, 1.0f, 0.65f * lp), lipM, 0.7f, rot);
    // This thin groove parts the lips. It lies at z -5.85, halfway between their centres at -5.35
    // and -6.35, so it has to move with them.
    render3d::Shape& line = scene.Capsule(h.P(Vec3(-2.3f * mw, -9.35f, -5.85f)), h.P(Vec3(2.3f * mw, -9.35f, -5.85f)), 0.22f, 0.22f, darkM, 0.2f);
    line.subtract = true;
    // Ears, swollen on old brawlers.
    for (int s = -1; s <= 1; s += 2) {
        const float sx = static_cast<float>(s);
        const float es = f.earSize * (f.cauliflower ? 1.12f : 1.f);
        // The extra turn has opposite signs on the two sides, so the ears splay symmetrically.
        scene.Ellipsoid(h.P(Vec3(7.3f * sx * w, 0.3f, 0)), Vec3(1.3f * es, 2.4f * es, 3.2f * es), skinM, 0.9f,
                        Mat3::RotateZ(-0.3f * sx) * rot);
        if (f.cauliflower) scene.Sphere(h.P(Vec3(7.9f * sx * w, 0.2f, 0.8f)), 1.1f, skinM, 1.2f);
    }
    // Facial hair.
    if (f.facialHair == 1 || f.facialHair == 4)
        scene.Ellipsoid(h.P(Vec3(0, -9.1f, -4.45f)), Vec3(2.7f * mw, 0.9f, 0.75f), hairM, 0.5f, rot);
    if (f.facialHair == 2 || f.facialHair == 4)
        scene.Ellipsoid(h.P(Vec3(0, -7.0f, -9.3f)), Vec3(2.3f, 1.5f, 2.3f), hairM, 0.8f, rot);

    // Hair.
    switch (f.hairStyle) {
    case 1:
        scene.Ellipsoid(h.P(Vec3(0, 2.0f, 4.4f)), Vec3(7.95f * w, 9.2f, 9.6f * hh), hairM, 0.4f, rot);
        break;
    case 2:
        scene.Ellipsoid(h.P(Vec3(0, 1.6f, 4.6f)), Vec3(8.4f * w, 9.7f, 10.0f * hh), hairM, 0.8f, rot);
        break;
    case 3:
        // The flat top is the close-cropped cap of style 1 with a rounded slab on it.
        scene.Ellipsoid(h.P(Vec3(0, 2.0f, 4.2f)), Vec3(7.95f * w, 9.2f, 9.6f * hh), hairM, 0.4f, rot);
        scene.Box(h.P(Vec3(0, 1.2f, 8.8f * hh)), Vec3(7.0f * w, 7.8f, 2.8f), 2.6f, hairM, 1.6f, rot);
        break;
    case 4:
        scene.Ellipsoid(h.P(Vec3(0, 2.2f, 6.0f)), Vec3(11 * w, 11.5f, 10.5f), hairM, 1.5f, rot);
        break;
    case 5:
        scene.Ellipsoid(h.P(Vec3(0, 2.2f, 4.2f)), Vec3(7.85f * w, 9.1f, 9.5f * hh), hairM, 0.3f, rot);
        // A half width of 1.6 makes the strip 3.2 wide, standing on a cap that hugs the skull more
        // closely than style 1.
        scene.Box(h.P(Vec3(0, 1.5f, 10.5f * hh)), Vec3(1.6f, 8.5f, 2.6f), 1.4f, hairM, 1.0f, rot);
        break;
    case 6:
        scene.Ellipsoid(h.P(Vec3(0.8f, 1.2f, 4.9f)), Vec3(8.6f * w, 10.0f, 10.0f * hh), hairM, 1.0f, Mat3::RotateY(0.12f) * rot);
        break;
    case 8:
        // The cap is centred at y 3.8, so its front ends at -4.6 and the forehead stays bare.
        scene.Ellipsoid(h.P(Vec3(0, 3.8f, 3.4f)), Vec3(8.1f * w, 8.4f, 9.3f * hh), hairM, 0.5f, rot);
        break;
    default:
        break;
    }

    // Neck and shoulders; the bust turns less than the head.
    const Mat3 bodyRot = Mat3::RotateZ(-f.yaw * 0.45f);
    const float sh = f.shoulders;
    scene.Capsule(Vec3(0, 0.8f, -5), Vec3(0, 1.8f, -18), 5.8f * f.neck, 6.8f * f.neck, skinM, 3);
    Material topM;
    topM.color = f.topColor;
    topM.color2 = f.topColor * 0.6f;
    topM.texture = f.top == 2 ? Texture::Satin : Texture::Fabric;
    topM.specular = f.top == 2 ? 0.8f : 0.1f;
    topM.shininess = f.top == 2 ? 30 : 8;
    topM.sheen = f.top == 2 ? 0.6f : 0.2f;
    // This material is added whatever the top is; just the vest and the robe use it, since the
    // towel brings its own.
    const int clothM = scene.AddMaterial(topM);
    // The inverse of bodyRot: centres on the bust are turned with bodyRot, while its ellipsoids
    // take this one, as with the head.
    const Mat3 bodyInv = Mat3::RotateZ(f.yaw * 0.45f);
    scene.Ellipsoid(Vec3(0, 3, -21), Vec3(21 * sh, 10, 7), skinM, 5, bodyInv);
    scene.Ellipsoid(Vec3(0, 0.5f, -33), Vec3(18 * sh, 10.5f, 12), skinM, 5, bodyInv);
    for (int s = -1; s <= 1; s += 2) {
        const float sx = static_cast<float>(s);
        // The centre scales with the shoulder width but the radius does not, so broad shoulders
        // spread without swelling.
        scene.Sphere(bodyRot.Apply(Vec3(19.5f * sx * sh, 2.5f, -25)), 7.2f, skinM, 5);
        scene.Ellipsoid(bodyRot.Apply(Vec3(8 * sx * sh, -4.5f, -31)), Vec3(8, 3.2f, 6.0f), skinM, 4, bodyInv);
    }
    if (f.top == 1) {
        // A vest: straps over the shoulders and a body below the collarbones.
        scene.Ellipsoid(Vec3(0, 0.5f, -37), Vec3(18.6f * sh, 11.2f, 11), clothM, 1.2f, bodyInv);
        for (int s = -1; s <= 1; s += 2) {
            const float sx = static_cast<float>(s);
            scene.Capsule(bodyRot.Apply(Vec3(9 * sx, -8.5f, -29)), bodyRot.Apply(Vec3(10 * sx, 2, -17.5f)), 1.6f, 1.6f, clothM, 0.6f);
        }
    } else if (f.top == 2) {
        // A satin robe over the shoulders with a wide collar.
        scene.Ellipsoid(Vec3(0, 4, -25), Vec3(24 * sh, 12.5f, 9), clothM, 3, bodyInv);
        for (int s = -1; s <= 1; s += 2) {
            const float sx = static_cast<float>(s);
            scene.Sphere(bodyRot.Apply(Vec3(20.5f * sx * sh, 3, -27)), 8.4f, clothM, 4);
            scene.Ellipsoid(bodyRot.Apply(Vec3(14 * sx, -1, -37)), Vec3(8, 10.8f, 12), clothM, 3, bodyInv);
        }
    } else if (f.top == 3) {
        // A towel round the neck.
        Material towel;
        towel.color = Rgb(236, 234, 228);
        towel.color2 = Rgb(200, 198, 190);
        towel.texture = Texture::Fabric;
        towel.textureScale = 3;
        const int towelM = scene.AddMaterial(towel);
        scene.Torus(Vec3(0, 1, -17), 8.2f * f.neck, 2.6f, towelM, 1.5f, Mat3::RotateX(-0.35f));
        for (int s = -1; s <= 1; s += 2) {
            const float sx = static_cast<float>(s);
            scene.Capsule(Vec3(6.5f * sx, -6.5f, -20), Vec3(7.5f * sx, -10.5f, -42), 2.6f, 2.8f, towelM, 1.2f);
        }
    }
}

// Sets up the portrait lighting: a warm key from the left, a weak cool fill from the right and a
// rim light from behind. The fill and rim have shadows switched off, so they soften the key's
// shadows without adding their own.
render3d::Settings StudioLight(const Vec3& back)
{
    render3d::Settings st;
    st.samples = 2;
    render3d::Light key;
    key.direction = Vec3(-0.55f, -0.75f, 0.55f);
    key.color = Vec3(1.25f, 1.15f, 1.0f);
    key.softness = 12;
    render3d::Light fill;
    fill.direction = Vec3(0.7f, -0.6f, 0.1f);
    fill.color = Vec3(0.22f, 0.24f, 0.3f);
    fill.shadows = false;
    render3d::Light rim;
    rim.direction = Vec3(0.6f, 0.9f, 0.35f);
    rim.color = Vec3(0.8f, 0.75f, 0.7f);
    rim.shadows = false;
    st.lights = {key, fill, rim};
    st.ambient = Vec3(0.14f, 0.14f, 0.16f);
    st.ambientGround = Vec3(0.05f, 0.04f, 0.04f);
    st.occlusion = 0.8f;
    // The colour is captured by value, as the settings outlive this call.
    st.background = [back](const Vec3&, float u, float v) {
        const float dx = u - 0.42f, dy = v - 0.38f;
        // The glow is centred a little off the middle at (0.42, 0.38), where the backdrop reaches
        // 0.25 + 0.9 = 1.15 of its colour before the grain; far from it the factor falls towards
        // 0.25.
        const float glow = std::exp(-(dx * dx + dy * dy) * 5.5f);
        const float grain = render3d::Fbm(Vec3(u * 9, v * 9, 1), 3);
        return back * (0.25f + 0.9f * glow) * (0.9f + 0.2f * grain);
    };
    return st;
}

}  // namespace

// Renders one part of the corner boxer's face at a damage level from 0 to 2. The scene is rebuilt
// on each call from the same face number, so pictures of one area differ in their damage and
// nothing else.
Image RenderCloseUp(int area, int damage, int width, int height)
{
    // The player's corner always sees the same face: a plain, shaved-headed boxer.
    Face f = Design(6);
    // A fixed slight turn and no tilt replace the values drawn by Design, so the framing table
    // below fits this head.
    f.yaw = 0.12f;
    f.tilt = 0;
    // The face's own scar and bruise are cleared so that the marks come from the damage level
    // alone and the undamaged picture shows neither.
    f.scar = f.bruise = false;
    f.top = 0;
    f.damage = damage;
    render3d::Scene scene;
    Sculpt(scene, f, 6);
    scene.Finish();
    // Each row holds the x and z of the picture's middle and the size to frame; area must be 0 to
    // 3.
    static const float centres[4][3] = {{0, 1.2f, 9}, {0, -2.2f, 7}, {0, -6.2f, 7}, {0, -30, 34}};
    render3d::Camera cam;
    cam.orthographic = false;
    // The camera is shifted sideways and up rather than turned, so it looks straight along +y and
    // the chosen feature lies in the middle.
    cam.position = Vec3(centres[area][0], -95, centres[area][1]);
    cam.forward = Vec3(0, 1, 0);
    cam.right = Vec3(1, 0, 0);
    cam.down = Vec3(0, 0, -1);
    // A smaller size gives a longer focal length and a tighter picture: the eyes get 95 / 9, about
    // 10.6, and the nose 95 / 7, about 13.6.
    cam.focal = 95 / centres[area][2];
    return render3d::Render(scene, cam, width, height, StudioLight(Rgb(40, 30, 26)));
}
