#include "common/figure.h"

#include <algorithm>
#include <cmath>

namespace figure {

using render3d::Clamp01;
using render3d::Cross;
using render3d::Dot;
using render3d::Length;
using render3d::Material;
using render3d::Mix;
using render3d::Normalize;
using render3d::Rgb;
using render3d::Scene;
using render3d::SmoothStep;
using render3d::Texture;

namespace {

Mat3 Transpose(const Mat3& a)
{
    Mat3 r;
    r.r0 = Vec3(a.r0.x, a.r1.x, a.r2.x);
    r.r1 = Vec3(a.r0.y, a.r1.y, a.r2.y);
    r.r2 = Vec3(a.r0.z, a.r1.z, a.r2.z);
    return r;
}

float Gauss(float d2, float width) { return std::exp(-d2 / (width * width)); }

// Shapes placed in a frame.
float SegmentDistance(const Vec3& p, const Vec3& a, const Vec3& b)
{
    const Vec3 pa = p - a, ba = b - a;
    const float h = Clamp01(Dot(pa, ba) / Dot(ba, ba));
    return Length(pa - ba * h);
}

// Distance in the face's x-z plane to a brow: a curve from the nose side over the eye,
// thick by the nose and thinning out to the tail.
float BrowDistance(float x, float z, float side, const Face& f)
{
    const float u = x * side;  // 0 at the middle, out to the temple
    if (u < 0.9f || u > 6.2f) return 10;
    const float t = (u - 0.9f) / 5.3f;
    const float arch = f.female ? 0.75f : 0.2f + 0.5f * f.browArch;
    const float centre = (f.female ? 2.8f : 2.45f) - 0.35f * f.browLow + arch * std::sin(t * 3.0f) -
                         (f.female ? 0.45f * t * t : 0.15f * t);
    const float taper = 1.25f - 0.75f * t * t;
    return std::fabs(z - centre) / taper;
}

// Where the hair of a short cut ends on the head, by depth: high on the forehead, over the
// ears, low at the nape; a receding line climbs at the temples.
float HairlineZ(float x, float y, float recede)
{
    float line;
    if (y > 5)
        line = 5.6f - 0.25f * (y - 5);
    else if (y > -1)
        line = 2.6f + 3.0f * (y + 1) / 6;
    else
        line = 2.6f - 8.5f * std::min(1.f, (-1 - y) / 8);
    return line + recede * SmoothStep(1.0f, 4.5f, std::fabs(x)) * SmoothStep(1.f, 6.f, y);
}

// Where a full beard grows over the jaw and cheeks, and where the lips leave it bare.
struct BeardArea {
    float whole, lips;
};

BeardArea FullBeard(const Vec3& q)
{
    const float ax = std::fabs(q.x);
    const float jawBand = SmoothStep(-2.0f, -4.6f, q.z - 0.25f * std::max(0.f, q.y - 4));
    const float cheekLine = SmoothStep(-1.2f, -3.4f, q.z + 0.35f * (6.5f - ax));
    const float front = SmoothStep(-2.5f, 0.5f, q.y);
    const float lips = Gauss(q.x * q.x * 0.35f + (q.z + 7.1f) * (q.z + 7.1f), 0.9f) * SmoothStep(8.5f, 9.5f, q.y);
    return {jawBand * cheekLine * front, lips};
}

// How much of the beard grows at a point of the face, for each kind.
float BeardCover(const Face& f, const Vec3& q, const BeardArea& full)
{
    const float ax = std::fabs(q.x);
    const float whole = full.whole, lips = full.lips;
    const float moustache = Gauss(q.x * q.x * 0.18f + (q.z + 5.9f) * (q.z + 5.9f) * 2.5f, 1.0f) * SmoothStep(8.f, 9.5f, q.y);
    const float chin = Gauss(q.x * q.x * 0.25f + (q.z + 9.6f) * (q.z + 9.6f) * 0.5f, 1.6f) * SmoothStep(5.f, 8.f, q.y);
    // Round the mouth from the moustache's ends down to the chin.
    const float ring = Gauss((ax - 2.4f) * (ax - 2.4f) * 2 + (q.z + 8.0f) * (q.z + 8.0f) * 0.3f, 1.0f) * SmoothStep(6.f, 8.5f, q.y);
    // Along the edge of the jaw, down from the sideburns by the ears to the chin.
    const float jawEdge = q.z + 6.4f + 0.56f * std::clamp(q.y + 1.f, 0.f, 9.f);
    const float sideburn = SmoothStep(5.2f, 6.2f, ax) * SmoothStep(1.5f, -0.5f, q.y) * SmoothStep(-1.5f, -2.5f, q.z);
    const float jawLine = std::max(Gauss(jawEdge * jawEdge, 0.8f) * SmoothStep(-2.5f, -0.5f, q.y), sideburn);
    switch (f.beard) {
    case Beard::None:
    case Beard::Stubble:
        return 0;
    case Beard::Moustache:
        return std::min(1.f, moustache * 1.7f);
    case Beard::Goatee:
        return std::min(1.f, std::max(std::max(moustache * 1.6f, chin * 1.4f), ring * 1.2f)) * (1 - lips);
    case Beard::Full:
        return std::min(1.f, std::max(whole, moustache * 1.6f)) * (1 - lips);
    case Beard::ChinStrap:
        return std::min(1.f, jawLine * 1.8f + chin * 0.9f) * (1 - lips);
    }
    return 0;
}

// Where the eyes sit in the head's frame (the left one; the right mirrors it), and how far
// their lids open: the sculpted cut and the painted lash line both follow these.
Vec3 EyeCentre(const Face& f) { return f.female ? Vec3(3.2f, 7.3f, 0.0f) : Vec3(3.25f, 7.3f, -0.1f); }
float EyeOpening(const Face& f) { return (f.female ? 0.9f : 0.63f) * f.eyeOpen; }

// Hair of this colour at a point of the head (q in the head's frame): strands combed back
// over the skull, or tight coils, in clumps that catch the light and shadows between them.
// The painted short cuts, the beards and the sculpted hair all take it, so that where a
// sculpted cut meets the painted scalp no seam shows.
Vec3 HairColour(const Vec3& hair, bool coiled, const Vec3& q)
{
    const float strands = coiled ? render3d::Noise3(q * 3.4f) : render3d::Noise3(Vec3(q.x * 5.0f, q.y * 0.8f + q.z * 0.5f, q.z * 5.0f));
    const float clumps = render3d::Fbm(q * 0.8f + Vec3(3.1f, 7.7f, 1.3f), 2);
    const float t = SmoothStep(0.15f, 0.85f, 0.55f * strands + 0.45f * clumps);
    return Mix(hair * 0.45f, hair * 1.35f, t);
}

// Locks of a short cut laid over the skull, each an ellipsoid along the way it is combed: the
// cut reads as hair in clumps and its edge breaks, not as a cap. Points run over the skull
// from the front (over) toward the crown and round to the sides (across, -1..1); the comb
// turns each lock from lying back (0) toward the picture's side (1), lift raises the front.
struct Locks {
    int count = 24;
    float overFrom = 0.35f, overTo = 2.2f, across = 0.9f;
    float length = 2.0f, width = 1.2f, thick = 0.55f;
    float comb = 0, lift = 0, forward = 0;
    int seed = 1;
};

void LayLocks(const Sculptor& s, const Locks& l, float hk, int material)
{
    const Vec3 centre{0, -1.5f, 3.0f}, radii{7.6f * hk, 9.6f, 9.1f};
    for (int k = 0; k < l.count; ++k) {
        const float over = l.overFrom + (l.overTo - l.overFrom) * render3d::Hash3(k, l.seed, 41);
        const float side = l.across * (2 * render3d::Hash3(k, l.seed, 43) - 1);
        const Vec3 unit{std::sin(side), std::cos(side) * std::cos(over), std::cos(side) * std::sin(over)};
        const Vec3 at = centre + unit * radii;
        const Vec3 normal = Normalize(Vec3(unit.x / radii.x, unit.y / radii.y, unit.z / radii.z));
        // Back over the skull, or forward for a fringe, turned toward the side by the comb.
        const Vec3 back = Normalize(Vec3(0, -std::sin(over), std::cos(over)) * (l.forward > 0 ? -1.f : 1.f));
        Vec3 along = Normalize(back * (1 - l.comb) + Vec3(1, 0, 0) * l.comb);
        along = Normalize(along - normal * Dot(along, normal));
        const Vec3 acrossAxis = Normalize(Cross(normal, along));
        const float frontness = SmoothStep(1.2f, 0.3f, over);
        const float size = 0.8f + 0.4f * render3d::Hash3(k, l.seed, 47);
        s.E(at + normal * (l.thick * 0.3f + l.lift * frontness), {l.width * size, l.length * size, l.thick}, material, 0.5f,
            Mat3::FromAxes(acrossAxis, along, normal));
    }
}

}  // namespace

Mat3 Frame::ToLocal() const { return Transpose(m); }

Face Coloured(const Vec3& skin, const Vec3& skinShade, const Vec3& lips, const Vec3& hair, const Vec3& eyes)
{
    Face f;
    f.skin = skin;
    f.skinShade = skinShade;
    f.lips = lips;
    f.hair = f.beardColour = hair;
    f.eyes = eyes;
    return f;
}

int AddPainted(Scene& scene, Material material, int ink, bool fine)
{
    material.ink = ink;
    material.fine = fine;
    return scene.AddMaterial(material);
}

Vec3 SolveJoint(const Vec3& root, Vec3& target, float upper, float lower, const Vec3& hint)
{
    Vec3 d = target - root;
    float len = Length(d);
    const float reach = (upper + lower) * 0.995f;
    if (len > reach) {
        target = root + d * (reach / len);
        d = target - root;
        len = reach;
    }
    len = std::max(len, std::fabs(upper - lower) + 0.5f);
    const Vec3 dir = Normalize(d);
    const float a = (upper * upper - lower * lower + len * len) / (2 * len);
    const float h = std::sqrt(std::max(0.f, upper * upper - a * a));
    const Vec3 pole = Normalize(hint - dir * Dot(hint, dir));
    return root + dir * a + pole * h;
}

Mat3 AlongAxis(const Vec3& axis, const Vec3& sideHint)
{
    const Vec3 y = Normalize(axis);
    const Vec3 x = Normalize(sideHint - y * Dot(sideHint, y));
    const Vec3 z = Cross(x, y);
    Mat3 w;
    w.r0 = x;
    w.r1 = y;
    w.r2 = z;
    return w;
}

// The skin of the head at a point: its colour, and how matt it is there (brows, hair and
// beard take no shine).
Vec3 HeadSurface(const Face& fc, const Mat3& toLocal, const Vec3& origin, float hurt, float size, const Vec3& p, float& matte)
{
    const bool female = fc.female;
    const HairStyle style = fc.hairStyle;
    matte = 0;
    const Vec3 q = toLocal.Apply(p - origin) / size;
        const float n1 = render3d::Fbm(p * 0.8f, 3);
        Vec3 c = Mix(fc.skin, fc.skinShade, 0.28f * n1);
        const float ax = std::fabs(q.x);
        const float front = SmoothStep(3.5f, 6.5f, q.y);
        // Blood under the skin: cheeks, nose and ears run warmer.
        const float cheeks = Gauss((ax - 4.2f) * (ax - 4.2f) + (q.z + 2.8f) * (q.z + 2.8f), 2.2f) * front;
        const float nose = Gauss(q.x * q.x + (q.z + 3) * (q.z + 3), 1.6f) * SmoothStep(9.5f, 10.8f, q.y);
        const float ears = SmoothStep(6.6f, 7.6f, ax) * SmoothStep(2.5f, -1.f, q.y);
        c = Mix(c, c * Vec3(1.1f, 0.84f, 0.8f), (female ? 0.55f : 0.35f) * cheeks + 0.4f * nose + 0.35f * ears);
        // Brows, their hairs slanting out: noise stretched across them.
        if (q.y > 6.5f) {
            const float side = q.x >= 0 ? 1.f : -1.f;
            const float d = BrowDistance(q.x, q.z, side, fc);
            const float thick = female ? 0.28f : 0.5f * fc.browThick;
            const float hair = render3d::Noise3(Vec3(q.x * 1.5f + q.z * 5.f, q.y * 2, q.z * 9.f - q.x * 2.f));
            const float b = SmoothStep(thick + 0.2f, thick - 0.2f, d) * (0.55f + 0.45f * hair);
            c = Mix(c, fc.beardColour * 0.55f, std::min(1.f, b * 1.15f));
            matte = std::max(matte, std::min(1.f, b * 1.2f));
        }
        // Hair cut short, drawn onto the scalp down to its line, sideburns by the ears.
        float cover = 0, recede = 0;
        switch (style) {
        case HairStyle::Shaved: cover = 0.25f; break;
        case HairStyle::Buzz: cover = 0.92f; break;
        case HairStyle::Crop:
        case HairStyle::Swept:
        case HairStyle::Afro:
        case HairStyle::Twists: cover = 0.95f; break;
        case HairStyle::HighTop: cover = 0.9f; break;
        case HairStyle::Receding: cover = 0.9f; recede = 2.6f; break;
        case HairStyle::Cornrows: cover = 0.7f; break;
        case HairStyle::Mohawk: cover = 0.22f; break;
        case HairStyle::Bald:
        case HairStyle::Waves: break;
        }
        if (cover > 0) {
            float line = HairlineZ(q.x, q.y, recede);
            if (ax > 5.8f && q.y > -1.5f && q.y < 1.6f) line = std::min(line, -1.6f);
            // A soft, ragged hairline: hairs thin out over a finger's width.
            line += 0.9f * (render3d::Noise3(q * 2.3f) - 0.5f);
            const float inside = SmoothStep(line - 0.5f, line + 0.6f, q.z);
            c = Mix(c, HairColour(fc.hair, fc.coiled, q), cover * inside);
            matte = std::max(matte, 0.8f * cover * inside);
        }
        if (style == HairStyle::Bald) {
            // What is left: a fringe round the back and over the ears.
            const float ring = SmoothStep(3.5f, 2.0f, q.z) * SmoothStep(-8.f, -6.f, q.z) * SmoothStep(2.f, -2.f, q.y) * SmoothStep(5.5f, 7.f, std::sqrt(q.x * q.x + q.y * q.y));
            c = Mix(c, fc.hair, 0.8f * ring);
        }
        // The beard: a shaved shadow under whatever grows.
        const BeardArea full = FullBeard(q);
        const float area = BeardCover(fc, q, full);
        const float dots = render3d::Noise3(p * 7.f);
        if (fc.stubble > 0) {
            const float shadow = full.whole * (1 - full.lips);
            // A shadow of the hair's own colour over the skin, never brighter than the skin.
            // Seen through the skin, stubble is a grey-brown shadow whatever its colour.
            const Vec3 hairs = Mix(fc.beardColour, Vec3(0.05f, 0.045f, 0.04f), 0.55f);
            const Vec3 tint = Vec3(std::min(c.x, hairs.x), std::min(c.y, hairs.y), std::min(c.z, hairs.z));
            c = Mix(c, tint, std::min(0.45f, fc.stubble * 0.38f * (0.7f + 0.6f * dots)) * shadow);
        }
        if (area > 0) {
            // A beard reads darker than the hair on the head, and the skin shows through its edge.
            const Vec3 hairs = HairColour(fc.beardColour, fc.coiled, q) * 0.85f;
            c = Mix(c, hairs, std::min(1.f, area * (0.7f + 0.45f * dots)));
            matte = std::max(matte, std::min(1.f, area));
        }
        {
            // The dark line of the lashes along the upper lid's edge draws the eye's shape, as a
            // painter draws it; hers are heavier, with shadow on the lids.
            const Vec3 eye = EyeCentre(fc);
            const float ex = ax - eye.x, ez = q.z - eye.z;
            if (female) {
                const float lid = Gauss(ex * ex + (q.z - 0.9f) * (q.z - 0.9f) * 1.6f, 1.25f) * SmoothStep(6.8f, 8.2f, q.y);
                c = Mix(c, fc.eyeShadow, 0.55f * lid);
            }
            const float open = EyeOpening(fc) * (1 - 0.35f * fc.squint);
            const float reach = female ? 2.6f : 3.0f;
            const float edge = 0.47f * open * std::sqrt(std::max(0.f, 1 - ex * ex / reach)) + 0.02f;
            const float width = female ? 0.3f : 0.2f;
            const float lashes = SmoothStep(width, 0.0f, std::fabs(ez - edge - 0.12f)) *
                                 SmoothStep(female ? 1.75f : 1.85f, female ? 1.2f : 1.3f, std::fabs(ex)) * SmoothStep(7.8f, 8.6f, q.y);
            c = Mix(c, Vec3(0.01f, 0.008f, 0.008f), std::min(1.f, lashes * (female ? 1.4f : 1.0f)));
        }
        // Old scars, a fresh cut, a bruise, a puffed eye.
        if (fc.scar) {
            const float d = SegmentDistance(q, Vec3(1.8f, 9.6f, 3.6f), Vec3(4.6f, 9.0f, 1.9f));
            // Scar tissue is paler and pinker than the skin round it, whatever its tone.
            c = Mix(c, Vec3(c.x * 1.4f + 0.05f, c.y * 1.2f + 0.02f, c.z * 1.2f + 0.02f), 0.85f * SmoothStep(0.32f, 0.1f, d));
        }
        if (fc.cut) {
            const float d = SegmentDistance(q, Vec3(-2.2f, 9.6f, 3.3f), Vec3(-4.4f, 9.1f, 2.9f));
            c = Mix(c, Vec3(0.34f, 0.02f, 0.03f), 0.9f * SmoothStep(0.3f, 0.08f, d));
        }
        if (fc.bruise) {
            const float d2 = (q.x + 3.8f) * (q.x + 3.8f) + (q.z + 2.2f) * (q.z + 2.2f) * 1.4f;
            // Bruises darken the skin toward purple, on a dark face as on a fair one.
            c = Mix(c, c * Vec3(0.55f, 0.3f, 0.5f) + Vec3(0.02f, 0.004f, 0.012f), 0.55f * Gauss(d2, 1.8f) * front);
        }
        if (fc.swollen != 0) {
            const float ex = q.x - 3.2f * static_cast<float>(fc.swollen);
            c = Mix(c, c * Vec3(0.7f, 0.35f, 0.55f) + Vec3(0.025f, 0.004f, 0.012f), 0.55f * Gauss(ex * ex + (q.z - 0.4f) * (q.z - 0.4f), 2.f) * front);
        }
        if (hurt > 0) {
            // A swollen, purple eye; a red, bloodied nose; a cut over the left brow.
            const float ex = q.x - 3.3f;
            const float eye = Gauss(ex * ex + (q.z + 0.2f) * (q.z + 0.2f) * 1.3f, 2.3f) * front;
            c = Mix(c, Vec3(0.14f, 0.03f, 0.1f), std::min(0.85f, hurt * 0.9f * eye));
            const float ox = q.x + 3.3f;
            const float eye2 = Gauss(ox * ox + (q.z + 0.5f) * (q.z + 0.5f), 1.8f) * front;
            c = Mix(c, Vec3(0.3f, 0.06f, 0.1f), hurt * 0.45f * eye2);
            c = Mix(c, Vec3(0.5f, 0.05f, 0.05f), hurt * 0.6f * nose);
            const float cheek = Gauss((q.x + 4.5f) * (q.x + 4.5f) + (q.z + 3.5f) * (q.z + 3.5f), 2.f) * front;
            c = Mix(c, Vec3(0.35f, 0.08f, 0.12f), hurt * 0.35f * cheek);
            if (hurt > 0.9f) {
                const float cut = SegmentDistance(q, Vec3(2.2f, 9.6f, 3.2f), Vec3(5.2f, 8.9f, 3.0f));
                const float drip = SegmentDistance(q, Vec3(4.6f, 9.2f, 2.9f), Vec3(5.4f, 8.4f, -1.8f));
                const float nosebleed = SegmentDistance(q, Vec3(0.8f, 10.4f, -5.3f), Vec3(1.0f, 10.0f, -6.4f));
                const float blood = std::min(std::min(cut, drip * 1.3f), nosebleed * 1.1f);
                c = Mix(c, Vec3(0.28f, 0.01f, 0.015f), 0.92f * SmoothStep(0.45f, 0.15f, blood));
            }
        }
        return c;
    }

void AddHead(Scene& scene, const Frame& head, const Face& face, const Vec3& gaze)
{
    const float size = face.size;
    const Sculptor s{scene, head, size};
    const Mat3 toLocal = head.ToLocal();
    const Vec3 origin = head.t;
    const bool female = face.female;
    const float open = face.mouthOpen, hurt = face.damage == 0 ? 0.f : (face.damage == 1 ? 0.6f : 1.f);
    const HairStyle style = face.hairStyle;
    // A man's head is a piece of its own: the jaw keeps its edge over his thick neck.
    if (!female) scene.BeginGroup();

    // Skin, with what is painted on it rather than sculpted: brows, a short cut, a beard,
    // the flush of the cheeks, scars, bruises and blood.
    Material skin;
    skin.specular = (female ? 0.18f : 0.2f) * face.shine;
    // Matt skin spreads what shine it has: a broad soft light, not a hot spot.
    skin.shininess = (female ? 20.f : 34.f) * (0.35f + 0.65f * face.shine);
    skin.sheen = 0.18f;
    skin.scatter = female ? Vec3(0.32f, 0.1f, 0.06f) : Vec3(0.26f, 0.08f, 0.05f);
    skin.paintGloss = [face, toLocal, origin, hurt, size](const Vec3& p, float& gloss) {
        float matte;
        const Vec3 c = HeadSurface(face, toLocal, origin, hurt, size, p, matte);
        gloss = 1 - 0.9f * matte;
        return c;
    };
    const int skinM = AddPainted(scene, skin, 1, true);
    const Vec3 lipColour = female ? face.lipstick : Mix(face.skin * Vec3(0.8f, 0.55f, 0.52f), face.lips, 0.7f);
    Material lips = render3d::Surface(lipColour, lipColour * 0.8f, Texture::Skin, female ? 0.7f : 0.18f * face.shine, female ? 50 : 16);
    lips.scatter = Vec3(0.2f, 0.05f, 0.04f);
    {
        // Darker where the lips meet, the lower one catching light along its top.
        const Vec3 base = lips.color;
        const float line = -7.0f * face.length * (female ? 0.88f : 1.f);
        lips.paint = [base, toLocal, origin, size, line, hurt](const Vec3& p) {
            const Vec3 q = toLocal.Apply(p - origin) / size;
            const float d = q.z - line;
            const float parting = Gauss(d * d, 0.22f);
            const float lower = Gauss((d + 0.45f) * (d + 0.45f), 0.25f);
            Vec3 c = base * (1 - 0.65f * parting) * (1 + 0.25f * lower) * (0.94f + 0.12f * render3d::Noise3(p * 6.f));
            // A punished mouth: puffed red, and split on the lower lip with blood in it.
            c = Mix(c, Vec3(0.42f, 0.04f, 0.05f), 0.45f * hurt);
            if (hurt > 0.9f) c = Mix(c, Vec3(0.22f, 0.0f, 0.01f), 0.9f * Gauss((q.x - 0.8f) * (q.x - 0.8f) + (d + 0.5f) * (d + 0.5f), 0.35f));
            return c;
        };
    }
    const int lipM = AddPainted(scene, lips, 1, true);
    // Hair takes little shine, and that spread wide: a sheen, never a plastic highlight.
    // Dark hair takes least: on black hair a white shine would turn it grey.
    const float hairValue = Clamp01((face.hair.x + face.hair.y + face.hair.z) * 3);
    Material hair = render3d::Surface(face.hair, face.hair * 0.45f, Texture::None, 0.04f + 0.08f * hairValue, 9, 0.14f);
    {
        const Vec3 colour = face.hair;
        const bool coiled = face.coiled || style == HairStyle::Afro || style == HairStyle::Twists || style == HairStyle::HighTop;
        hair.paint = [colour, coiled, toLocal, origin, size](const Vec3& p) {
            return HairColour(colour, coiled, toLocal.Apply(p - origin) / size);
        };
    }
    const int hairM = AddPainted(scene, hair, 1, true);
    Material beardMat = hair;
    {
        const Vec3 colour = face.beardColour;
        const bool coiled = face.coiled;
        beardMat.paint = [colour, coiled, toLocal, origin, size](const Vec3& p) {
            return HairColour(colour, coiled, toLocal.Apply(p - origin) / size) * 0.85f;
        };
    }
    const int beardM = AddPainted(scene, beardMat, 1, true);
    Material mouth;
    mouth.color = Rgb(60, 14, 16);
    mouth.specular = 0.2f;
    const int mouthM = AddPainted(scene, mouth, 1, true);
    Material teeth;
    teeth.color = Rgb(222, 212, 190);
    teeth.specular = 0.6f;
    teeth.shininess = 40;
    const int teethM = AddPainted(scene, teeth, 1, true);

    const float wx = face.width;
    const float jw = face.jaw * (female ? 0.84f : 1.f), br = face.brow * (female ? 0.55f : 1.f);
    const float swell = hurt * 0.9f;
    // A woman's face is shorter below the eyes, her mouth smaller.
    const float lz = face.length * (female ? 0.88f : 1.f), mw = face.mouthWidth * (female ? 0.86f : 1.f);
    auto L = [lz](const Vec3& v) { return Vec3(v.x, v.y, v.z < 0 ? v.z * lz : v.z); };
    // Skull, the egg of the face under it, forehead and the ridge of the brow. A fighter's
    // face is broad through the cheekbones and square at the jaw; the brow stands out only
    // a little, so that it shades the eyes without swallowing them.
    const bool man = !female;
    s.E({0, -1.2f, 2.5f}, {7.5f * wx, 9.6f, 8.9f}, skinM, 0);
    if (man)
        s.E(L({0, 2.6f, -3.0f}), {6.2f * wx, 6.6f, 7.2f * lz}, skinM, 4.0f);
    else
        s.E(L({0, 2.6f, -3.6f}), {6.4f * jw * wx, 6.6f, 7.0f * lz}, skinM, 4.0f);
    s.E({0, 3.8f, 4.6f}, {6.0f * wx, 5.6f, 5.6f}, skinM, 2.5f);
    if (man)
        s.E({0, 7.5f, 2.4f - 0.3f * face.browLow}, {5.6f * wx, 1.5f * br + 0.1f, 1.0f * br + 0.15f}, skinM, 1.8f);
    else
        s.E({0, 7.8f, 2.2f - 0.3f * face.browLow}, {5.8f * wx, 1.75f * br + 0.1f, 1.2f * br + 0.15f}, skinM, 1.8f);
    if (swell > 0) s.E({3.2f, 8.2f, 2.3f}, {2.2f, 0.9f + 0.5f * swell, 1.0f + swell * 0.3f}, skinM, 1.4f);
    if (face.swollen != 0) s.E({3.2f * static_cast<float>(face.swollen), 8.0f, 1.6f}, {2.2f, 1.2f, 1.2f}, skinM, 1.6f);
    // Cheekbones; the left one puffs up when hurt.
    for (int side = -1; side <= 1; side += 2) {
        const float sx = static_cast<float>(side);
        if (man)
            s.E({4.9f * sx * wx, 4.9f, -1.1f}, {1.9f * face.cheek, 2.4f, 1.3f}, skinM, 3.0f);
        else
            s.E({4.9f * sx * wx, 4.8f, -1.0f}, {1.8f * face.cheek, 2.2f, 1.15f}, skinM, 3.5f);
    }
    if (swell > 0) s.E({3.9f, 6.6f, -1.7f}, {1.9f, 1.7f + swell * 0.6f, 1.4f}, skinM, 1.5f);
    if (female) {
        // The round of the cheeks under the eyes.
        for (int side = -1; side <= 1; side += 2)
            s.E({3.7f * static_cast<float>(side), 6.8f, -3.4f}, {1.9f, 1.6f, 1.5f}, skinM, 3.0f);
    }
    // The muzzle round the teeth, the jaw's line down to the chin.
    s.E(L({0, 6.5f, -6.1f}), {3.9f, 3.1f, 3.3f}, skinM, 2.4f);
    for (int side = -1; side <= 1; side += 2) {
        const float sx = static_cast<float>(side);
        if (man) {
            // The angle of the jaw under the ear, and its line forward to a square chin.
            s.C(L({5.4f * sx * jw * wx, -0.6f, -6.9f}), L({2.9f * sx, 6.5f, -9.9f}), 1.4f, 1.4f, skinM, 3.0f);
            // The chewing muscle fills the cheek from the cheekbone down to the jaw's angle,
            // so the side of the face runs straight instead of hollowing over a bulge.
            s.E(L({5.3f * sx * wx, 1.6f, -4.4f}), {1.3f, 2.6f, 2.6f}, skinM, 2.5f);
        } else {
            s.C(L({5.6f * sx * jw * wx, -1.3f, -6.6f}), L({2.6f * sx, 6.3f, -9.6f}), 1.05f, 1.25f, skinM, 3.0f);
        }
    }
    if (man)
        s.E(L({0, 7.3f, -9.8f}), {2.6f * face.chin, 1.95f, 2.0f * face.chin}, skinM, 2.2f);
    else
        s.S(L({0, 7.4f, -9.6f}), 2.05f * face.chin, skinM, 2.2f);
    // Nose: bridge, tip, wings; a broken one sits crooked.
    // His nose widths are kept in proportion: a broad nose, not a clown's.
    const float nl = face.noseLength, nw = female ? face.noseWidth * 0.85f : std::pow(face.noseWidth, 0.6f), crook = face.noseCrook;
    // His bridge starts high between the eyes and stands clear of the brow.
    if (man)
        s.C({0, 8.9f, 0.7f}, L({crook, 10.25f, -3.3f * nl}), 0.62f * nw, 0.95f * nw, skinM, 1.1f);
    else
        s.C({0, 8.6f, 0.2f}, L({crook, 10.2f, -3.3f * nl}), 0.7f * nw, 0.98f * nw, skinM, 1.2f);
    s.S(L({crook * 0.9f, 10.35f, -4.1f * nl}), 1.12f * nw, skinM, 0.9f);
    for (int side = -1; side <= 1; side += 2) {
        const float sx = static_cast<float>(side);
        s.S(L({1.35f * sx * nw + crook * 0.5f, 9.35f, -4.5f * nl}), 0.85f * nw, skinM, 0.8f);
        render3d::Shape& nostril = s.S(L({0.58f * sx * nw + crook * 0.6f, 9.75f, -5.15f * nl}), 0.27f, skinM, 0.3f);
        nostril.subtract = true;
    }
    // Lips, the line between them, and an open mouth with its teeth. The upper lip is two
    // halves dipping at the middle; the lower one is fuller.
    const float lf = face.lipsFull * (female ? 1.25f : 1.f) * (1 + 0.2f * hurt);
    const float drop = open * 1.7f;
    for (int side = -1; side <= 1; side += 2)
        s.E(L({0.8f * static_cast<float>(side) * mw, 9.5f, -6.5f}), {1.35f * mw, 0.7f, 0.5f * lf}, lipM, 0.5f,
            Mat3::RotateY(0.18f * static_cast<float>(side)));
    s.E(L({0, 9.35f - 0.2f * open, -7.45f - drop}), {1.8f * mw, 0.85f, 0.62f * lf}, lipM, 0.6f);
    for (int side = -1; side <= 1; side += 2) {
        // Corners of the mouth, up for a smile.
        const float sx = static_cast<float>(side);
        s.S(L({2.2f * sx * mw, 8.6f, -7.0f + face.smile * 0.5f - drop * 0.4f}), 0.45f, skinM, 0.5f);
    }
    if (open > 0.05f) {
        render3d::Shape& cavity = s.E(L({0, 9.9f, -7.05f - drop * 0.5f}), {1.85f * mw, 1.6f, 0.2f + drop * 0.5f}, skinM, 0.35f);
        cavity.subtract = true;
        s.E(L({0, 7.9f, -7.1f - drop * 0.5f}), {1.7f * mw, 1.2f, 0.4f + drop * 0.45f}, mouthM, 0);
        // Upper teeth under the lip, the lower ones showing when he shouts.
        s.E(L({0, 8.9f, -6.9f}), {1.5f * mw, 0.7f, 0.34f}, teethM, 0.1f);
        if (open > 0.4f) s.E(L({0, 8.7f, -7.3f - drop * 0.9f}), {1.3f * mw, 0.6f, 0.26f}, teethM, 0.1f);
    } else {
        render3d::Shape& line = s.C(L({-2.1f * mw, 10.0f, -7.0f}), L({2.1f * mw, 10.0f, -7.0f}), 0.12f, 0.12f, skinM, 0.25f);
        line.subtract = true;
    }
    // Ears, by the side of the head, tilted back; an old brawler's swell and fold.
    for (int side = -1; side <= 1; side += 2) {
        const float sx = static_cast<float>(side);
        const float es = face.earSize;
        const Mat3 earTurn = Mat3::RotateZ(0.35f * sx) * Mat3::RotateX(-0.18f);
        s.E({7.15f * sx * wx, -1.3f, -0.6f}, {0.85f * es, 1.9f * es, 2.9f * es}, skinM, 0.8f, earTurn);
        render3d::Shape& bowl = s.S({7.85f * sx * wx, -1.0f, -0.9f}, 0.8f * es, skinM, 0.35f);
        bowl.subtract = true;
        if (face.cauliflower) {
            s.S({7.9f * sx * wx, -1.0f, 0.4f}, 1.0f, skinM, 0.9f);
            s.S({7.7f * sx * wx, -2.0f, -1.0f}, 0.8f, skinM, 0.8f);
        }
    }
    // Eyes: lids wrapped round each eyeball and cut open along an almond, the eyeball set in
    // after the cut so that it stays whole; it looks at the gaze point.
    for (int side = -1; side <= 1; side += 2) {
        const float sx = static_cast<float>(side);
        // His eyes sit a little forward under the brow, large enough to show their whites.
        const Vec3 local = EyeCentre(face) * Vec3(sx, 1, 1);
        const float ball = (female ? 1.36f : 1.34f) * std::sqrt(face.eyeSize);
        s.S(local, ball + 0.13f, skinM, 0.5f);
        // A single lid (little crease) sits fuller over the eye.
        if (face.crease < 0.6f) s.E(local + Vec3(0, 0.5f, 1.2f), {1.6f, 0.9f, 0.5f}, skinM, 0.6f);
        const bool puffed = face.swollen == side;
        const float closed = std::max({face.eyesClosed, sx > 0 ? (face.damage == 2 ? 0.55f : 0.2f * hurt) : 0.f, puffed ? 0.5f : 0.f});
        const float opening = EyeOpening(face) * (1 - closed) * (1 - 0.35f * face.squint);
        if (opening > 0.05f) {
            render3d::Shape& cut = s.E(local + Vec3(0, 1.2f, female ? 0.05f : 0.0f), {(female ? 1.55f : 1.68f) * std::sqrt(face.eyeSize), 0.62f, opening}, skinM, 0.12f,
                                       Mat3::RotateY((0.12f + face.eyeTilt) * sx));
            cut.subtract = true;
        }
        const Vec3 centre = head.Point(local * size);
        const Vec3 look = Normalize(gaze - centre);
        Material eye;
        eye.specular = 1.1f;
        eye.shininess = 140;
        eye.ink = 1;
        eye.fine = true;
        // The whites read even in the shadow of the brow, as a painter keeps them.
        eye.emissive = female ? 0.07f : 0.04f;
        const Vec3 iris = face.eyes;
        const Vec3 white = (female ? Rgb(232, 224, 212) : Rgb(206, 196, 184)) * face.whites;
        eye.paint = [centre, look, iris, white](const Vec3& p) {
            const float c = Dot(Normalize(p - centre), look);
            if (c > 0.972f) return Vec3(0.008f, 0.008f, 0.008f);
            if (c > 0.83f) return Mix(iris * 0.45f, iris, SmoothStep(0.972f, 0.87f, c));
            if (c > 0.81f) return iris * 0.25f;
            // The white rounds off into the corners, so the eye reads as a ball.
            return white * (1 - 0.3f * SmoothStep(0.6f, 0.2f, c));
        };
        const int eyeM = scene.AddMaterial(eye);
        s.S(local, ball, eyeM, 0);
    }
    // Hair with a body of its own.
    const float hk = wx;
    switch (style) {
    case HairStyle::Crop:
        if (face.coiled) {
            // Tight curls cut short sit as an even nap, set back from the painted hairline.
            s.E({0, -2.3f, 3.8f}, {7.7f * hk, 9.6f, 9.3f}, hairM, 1.0f);
        } else {
            s.E({0, -1.9f, 3.5f}, {7.75f * hk, 9.8f, 9.35f}, hairM, 0.5f);
            LayLocks(s, Locks{26, 0.4f, 2.0f, 0.85f, 1.9f, 1.1f, 0.5f, 0, 0, 1, 3}, hk, hairM);
        }
        break;
    case HairStyle::Buzz:
        // Cut to the scalp: only the crown stands a little proud; the rest is painted on, so
        // no cap edge shows over the brow.
        s.E({0, -2.6f, 3.6f}, {7.5f * hk, 9.3f, 9.0f}, hairM, 0.8f);
        break;
    case HairStyle::Receding:
        s.E({0, -2.6f, 3.2f}, {7.75f * hk, 9.6f, 9.3f}, hairM, 0.5f);
        break;
    case HairStyle::Swept:
        s.E({0, -1.8f, 3.6f}, {7.85f * hk, 9.9f, 9.5f}, hairM, 0.6f);
        // A quiff swept up and over to one side, in locks.
        s.E({1.8f, 2.6f, 9.4f}, {4.6f, 3.6f, 2.0f}, hairM, 1.6f, Mat3::RotateY(0.3f) * Mat3::RotateX(0.25f));
        LayLocks(s, Locks{24, 0.3f, 1.7f, 0.8f, 3.2f, 1.3f, 0.8f, 0.45f, 1.0f, 0, 5}, hk, hairM);
        break;
    case HairStyle::Afro:
        s.E({0, -2.2f, 5.8f}, {10.0f * hk, 11.0f, 9.8f}, hairM, 1.0f);
        for (int k = 0; k < 40; ++k) {
            // Tufts round the outside break its line.
            const float u = render3d::Hash3(k, 7, 13), v = render3d::Hash3(k, 9, 13);
            const float az = 6.2831853f * u, el = -0.2f + 1.6f * v;
            const Vec3 dir{std::cos(az) * std::cos(el), std::sin(az) * std::cos(el), std::sin(el)};
            if (dir.y > 0.55f && dir.z < 0.5f) continue;
            s.S(Vec3(0, -2.2f, 5.8f) + Vec3(dir.x * 9.6f * hk, dir.y * 10.6f, dir.z * 9.4f), 1.5f + render3d::Hash3(k, 11, 13), hairM, 1.2f);
        }
        for (int k = 0; k < 90; ++k) {
            // Small curls over the tufts, some standing out further: a soft, broken edge.
            const float u = render3d::Hash3(k, 17, 19), v = render3d::Hash3(k, 19, 19);
            const float az = 6.2831853f * u, el = -0.15f + 1.65f * v;
            const Vec3 dir{std::cos(az) * std::cos(el), std::sin(az) * std::cos(el), std::sin(el)};
            if (dir.y > 0.6f && dir.z < 0.25f) continue;
            const float out = 0.93f + 0.1f * render3d::Hash3(k, 23, 19);
            s.S(Vec3(0, -2.2f, 5.8f) + Vec3(dir.x * 10.8f * hk, dir.y * 11.6f, dir.z * 10.4f) * out, 0.7f + 0.5f * render3d::Hash3(k, 29, 19),
                hairM, 0.6f);
        }
        break;
    case HairStyle::HighTop:
        // A flat-topped block over faded sides, its faces a mat of tight coils that break
        // its outline.
        s.E({0, -1.6f, 3.3f}, {7.7f * hk, 9.8f, 9.3f}, hairM, 0.4f);
        s.B({0, -1.2f, 10.4f}, {6.0f * hk, 7.4f, 4.3f}, 2.6f, hairM, 1.8f);
        for (int k = 0; k < 72; ++k) {
            const float u = render3d::Hash3(k, 21, 5) * 2 - 1, v = render3d::Hash3(k, 23, 5) * 2 - 1;
            const float where = render3d::Hash3(k, 27, 5);
            Vec3 at;
            if (where < 0.4f)
                at = Vec3(u * 5.4f * hk, -1.2f + v * 6.8f, 14.4f);  // the top
            else if (where < 0.75f)
                at = Vec3(u * 5.6f * hk, 5.9f, 10.6f + v * 3.6f);   // the front
            else
                at = Vec3((u < 0 ? -1.f : 1.f) * 5.7f * hk, -1.2f + v * 6.6f, 10.6f + std::fabs(u) * 3.6f);  // a side
            s.S(at, 0.75f + 0.45f * render3d::Hash3(k, 29, 5), hairM, 0.6f);
        }
        break;
    case HairStyle::Mohawk:
        for (int k = 0; k < 13; ++k) {
            // A fin from the forehead over the crown to the nape, tallest at the crown.
            const float a = 0.32f + 0.2f * static_cast<float>(k);
            const Vec3 at{0, -1.2f + 9.4f * std::cos(a), 2.5f + 8.8f * std::sin(a)};
            const Vec3 out = Normalize(at - Vec3(0, -1.2f, 2.5f));
            const float tall = 1.4f + 1.2f * std::sin(std::min(3.1f, a * 1.3f + 0.3f));
            s.E(at + out * (tall * 0.6f), {1.3f, tall, 1.6f}, hairM, 1.2f, Frame{AlongAxis(out, Vec3(1, 0, 0)), Vec3()}.ToLocal());
            // Spikes along its ridge, leaning back.
            const Vec3 back = Normalize(Vec3(0, -std::sin(a), std::cos(a)));
            const float lean = render3d::Hash3(k, 31, 3) - 0.5f;
            s.E(at + out * (tall * 1.3f) + back * 0.6f, {0.7f, 0.9f + 0.4f * tall, 0.6f}, hairM, 0.5f,
                Frame{AlongAxis(Normalize(out + back * 0.5f + Vec3(lean * 0.4f, 0, 0)), Vec3(1, 0, 0)), Vec3()}.ToLocal());
        }
        break;
    case HairStyle::Cornrows:
        for (int row = -3; row <= 3; ++row) {
            // Each braid runs back over the skull, close to it.
            for (int k = 0; k < 9; ++k) {
                const float a = 0.05f + 0.3f * static_cast<float>(k);
                const float x = 1.9f * static_cast<float>(row) * (1.0f - 0.08f * static_cast<float>(k));
                const float rr = std::sqrt(std::max(0.f, 1 - (x / 7.4f) * (x / 7.4f)));
                const Vec3 at{x, -1.2f + 9.55f * rr * std::cos(a), 2.8f + 9.2f * rr * std::sin(a)};
                s.S(at, 0.62f, hairM, 0.35f);
            }
        }
        break;
    case HairStyle::Twists:
        s.E({0, -1.6f, 3.4f}, {7.8f * hk, 9.9f, 9.4f}, hairM, 0.5f);
        for (int k = 0; k < 64; ++k) {
            // Short, thick twists standing out all over the top, their ends drooping.
            const float u = render3d::Hash3(k, 3, 11), v = render3d::Hash3(k, 5, 11);
            const float az = 6.2831853f * u, el = 0.2f + 1.3f * v;
            const Vec3 dir{std::cos(az) * std::cos(el), std::sin(az) * std::cos(el), std::sin(el)};
            if (dir.y > 0.7f && dir.z < 0.5f) continue;  // not over the face
            const Vec3 at = Vec3(0, -1.2f, 2.8f) + Vec3(dir.x * 7.4f * hk, dir.y * 9.6f, dir.z * 9.2f);
            const float length = 1.6f + 0.9f * render3d::Hash3(k, 7, 11);
            const Vec3 end = at + Normalize(dir + Vec3(0, 0, -0.35f)) * length;
            s.C(at, end, 0.9f, 0.7f, hairM, 0.45f);
        }
        break;
    case HairStyle::Shaved:
    case HairStyle::Bald:
    case HairStyle::Waves:
        break;
    }
    // A full beard and a goatee have some body too.
    if (face.beard == Beard::Full)
        s.E(L({0, 3.2f, -7.4f}), {6.3f * jw * wx, 6.4f, 4.3f}, beardM, 1.2f);
    if (face.beard == Beard::Goatee || face.beard == Beard::Full) s.S(L({0, 7.7f, -10.0f}), 2.15f * face.chin, beardM, 0.9f);
    // A plaster stuck over a cut: two strips crossed.
    if (face.plaster > 0) {
        Material tape = render3d::Surface(Rgb(232, 214, 184), Rgb(200, 180, 150), Texture::Fabric, 0.1f, 16);
        tape.textureScale = 4;
        const int tapeM = AddPainted(scene, tape, 2);
        const Vec3 spots[3] = {{-3.0f, 9.55f, 3.2f}, {0.0f, 10.15f, -1.0f}, {-4.6f, 7.6f, -1.2f}};
        const Vec3 at = spots[face.plaster - 1];
        scene.BeginGroup();
        const Mat3 facing = Mat3::RotateZ(face.plaster == 3 ? 0.7f : (face.plaster == 1 ? 0.25f : 0.f));
        for (int k = -1; k <= 1; k += 2)
            s.B(at, {1.35f, 0.14f, 0.42f}, 0.12f, tapeM, 0, facing * Mat3::RotateY(0.6f * static_cast<float>(k)));
    }
    scene.BeginGroup();
}

void AddTrunk(Scene& scene, const Joints& j, float bulk, float d, int m)
{
    const Sculptor w{scene, j.waist};
    const Sculptor c{scene, j.chest};
    const Vec3 out(d, d, d);
    w.E({0, 0.6f, 1.0f}, Vec3(13.2f * bulk, 10.0f, 9.5f) + out, m, 0);
    c.E({0, -0.2f, 0.5f}, Vec3(14.2f * bulk, 10.6f, 9.0f) + out, m, 6.0f);
    c.E({0, -0.8f, 11.0f}, Vec3(15.4f * bulk, 11.0f, 10.0f) + out, m, 6.0f);
    c.E({0, -1.4f, 20.0f}, Vec3(16.8f * bulk, 9.4f, 6.4f) + out, m, 5.0f);
    c.E({0, -7.0f, 14.0f}, Vec3(10.5f * bulk, 3.8f, 10.0f) + out, m, 4.0f);
    for (int side = -1; side <= 1; side += 2) {
        const float sx = static_cast<float>(side);
        // Lats give the back its wedge; the obliques sit over the hips.
        c.E({12.6f * sx * bulk, -3.0f, 7.0f}, Vec3(4.8f * bulk, 7.5f, 12.0f) + out, m, 4.5f, Mat3::RotateY(0.22f * sx));
        w.E({10.4f * sx * bulk, 1.5f, 3.0f}, Vec3(3.6f * bulk, 7.0f, 9.0f) + out, m, 5.0f);
        // Pecs: heavy plates over the ribs rising to the armpit.
        c.E({7.2f * sx, 7.8f, 13.5f}, Vec3(8.4f * bulk, 3.0f * bulk, 5.8f * bulk) + out, m, 2.6f, Mat3::RotateY(-0.42f * sx));
        // Trapezius from the side of the neck down to the shoulder: it starts well below the
        // ears, so that the shoulders slope and the neck stands out of them.
        c.C({4.4f * sx, -4.4f, 26.4f}, {14.5f * sx, -2.6f, 24.0f}, 3.9f * bulk + d, 3.3f + d, m, 4.0f);
    }
}

namespace {

// How a boxer of the result pictures looks: his colours as display bytes, his cut and face.
struct Design {
    int skin[3], shade[3], lips[3], hair[3], eyes[3];
    int gloves[3], glovesShade[3], trunks[3], trunksShade[3], trim[3], boots[3], laces[3];
    HairStyle cut;
    float stubble, noseWidth, lipsFull, jaw, noseCrook;
};

Vec3 Bytes(const int (&c)[3]) { return Rgb(c[0], c[1], c[2]); }

Boxer Dressed(const Design& d)
{
    Boxer b;
    b.face = Coloured(Bytes(d.skin), Bytes(d.shade), Bytes(d.lips), Bytes(d.hair), Bytes(d.eyes));
    b.face.hairStyle = d.cut;
    b.face.stubble = d.stubble;
    b.face.noseWidth = d.noseWidth;
    b.face.lipsFull = d.lipsFull;
    b.face.jaw = d.jaw;
    b.face.noseCrook = d.noseCrook;
    b.kit = Kit{Bytes(d.gloves), Bytes(d.glovesShade), Bytes(d.trunks), Bytes(d.trunksShade), Bytes(d.trim), Bytes(d.boots), Bytes(d.laces)};
    return b;
}

}  // namespace

Boxer BlueBoxer()
{
    return Dressed({{150, 98, 68}, {112, 68, 46}, {84, 42, 40}, {22, 16, 14}, {58, 34, 20},
                    {26, 72, 210}, {10, 30, 120}, {22, 54, 160}, {10, 24, 84}, {238, 236, 228}, {232, 230, 224}, {30, 60, 170},
                    HairStyle::Buzz, 0.6f, 1.15f, 1.15f, 1, 0});
}

Boxer RedBoxer()
{
    return Dressed({{218, 166, 130}, {176, 116, 86}, {160, 80, 76}, {52, 34, 24}, {70, 50, 30},
                    {205, 22, 20}, {120, 8, 10}, {150, 16, 22}, {84, 8, 12}, {236, 214, 150}, {110, 18, 22}, {236, 214, 150},
                    HairStyle::Crop, 0.9f, 1, 1, 1.08f, 0.35f});
}

Joints Solve(const Pose& pose)
{
    Joints j;
    const Mat3 whole = Mat3::RotateZ(pose.heading) * Mat3::RotateX(pose.fall);
    j.body = Frame{whole, pose.pivotWorld - whole.Apply(pose.pivotLocal)};
    j.pelvis = Frame{j.body.m, j.body.Point(pose.pelvis)};
    j.waist = j.pelvis.Then({0, 0, 14}, Mat3::RotateY(pose.waistSide));
    j.chest = j.waist.Then({0, 0, 16},
                           Mat3::RotateZ(pose.chestYaw) * Mat3::RotateX(-pose.chestLean) * Mat3::RotateY(pose.chestSide));
    j.neck = Frame{j.chest.m, j.chest.Point({0, -1.5f, pose.neckLength})};
    j.head = j.neck.Then({0, 2.2f, 16},
                       Mat3::RotateZ(pose.headYaw) * Mat3::RotateX(-pose.headTilt) * Mat3::RotateY(pose.headRoll));
    for (int side = 0; side < 2; ++side) {
        const float sx = side == 0 ? 1.f : -1.f;
        j.wrist[side] = j.body.Point(pose.wrist[side]);
        // A raised arm lifts its shoulder.
        const Vec3 rest = j.chest.Point({pose.shoulderHalf * sx, -1.0f, 23.0f});
        const float lift = Clamp01(Dot(Normalize(j.wrist[side] - rest), j.chest.Dir({0, 0, 1})));
        j.shoulder[side] = rest + j.chest.Dir({-1.2f * sx * lift, 0, 2.8f * lift});
        j.elbow[side] = SolveJoint(j.shoulder[side], j.wrist[side], pose.upperArm, pose.foreArm, j.body.Dir(pose.elbowHint[side]));
    }
    return j;
}

void AddHand(Scene& scene, const Frame& wrist, const Hand& hand, int skin)
{
    const Sculptor s{scene, wrist};
    const float k = hand.size;
    // Palm and the back of the hand.
    s.B({-0.2f * k, 4.4f * k, 0}, {3.5f * k, 3.9f * k, 1.1f * k}, 1.0f * k, skin, 0.8f);
    s.E({1.0f * k, 2.2f * k, -0.3f * k}, {2.4f * k, 2.4f * k, 1.3f * k}, skin, 1.2f);
    static const float lengths[4][3] = {{4.3f, 2.5f, 2.0f}, {4.7f, 2.8f, 2.1f}, {4.4f, 2.6f, 2.0f}, {3.6f, 2.0f, 1.8f}};
    static const float across[4] = {2.6f, 0.85f, -0.9f, -2.55f};
    for (int fgr = 0; fgr < 4; ++fgr) {
        Vec3 at{across[fgr] * k, 7.9f * k - (fgr == 3 ? 0.6f * k : 0.f), 0.1f * k};
        Vec3 dir{0.04f * (across[fgr]), 1, 0};
        const float radius = (fgr == 3 ? 0.72f : 0.84f) * k;
        for (int seg = 0; seg < 3; ++seg) {
            // Each joint bends toward the palm.
            const float bend = hand.curl[fgr] * (seg == 0 ? 0.9f : 1.15f);
            const float ang = std::atan2(-dir.z, dir.y) + bend;
            dir = Vec3(dir.x * 0.6f, std::cos(ang), -std::sin(ang));
            dir = Normalize(dir);
            const Vec3 end = at + dir * (lengths[fgr][seg] * k);
            s.C(at, end, radius * (1 - 0.08f * static_cast<float>(seg)), radius * (0.92f - 0.08f * static_cast<float>(seg)), skin,
                seg == 0 ? 0.5f : 0.25f);
            at = end;
        }
    }
    // The thumb leaves the palm's side toward the front.
    const float spread = hand.thumbSpread, tc = hand.thumbCurl;
    Vec3 at{2.9f * k, 1.8f * k, -0.6f * k};
    Vec3 dir = render3d::Length(hand.thumbAim) > 0 ? Normalize(hand.thumbAim)
                                                   : Normalize(Vec3(0.55f + 0.5f * spread, 0.75f, -0.45f - 0.3f * spread));
    static const float thumb[3] = {3.4f, 2.9f, 2.4f};
    for (int seg = 0; seg < 3; ++seg) {
        const Vec3 end = at + dir * (thumb[seg] * k);
        s.C(at, end, (seg == 0 ? 1.45f : 0.95f) * k, (seg == 0 ? 1.05f : 0.85f) * k, skin, seg == 0 ? 1.0f : 0.3f);
        at = end;
        dir = Normalize(dir + Vec3(-0.45f * tc, 0.1f, -0.2f * tc));
    }
}

void AddBoxer(Scene& scene, const Pose& pose, const Boxer& boxer, const Vec3& gaze)
{
    const Kit& kit = boxer.kit;
    const float bulk = boxer.bulk;
    Material skinMat;
    skinMat.color = boxer.face.skin;
    skinMat.color2 = boxer.face.skinShade;
    skinMat.texture = Texture::Skin;
    skinMat.textureScale = 0.8f;
    // A boxer under the lamps shines with sweat.
    skinMat.specular = 0.3f * boxer.sweat;
    skinMat.shininess = 38 * (0.35f + 0.65f * boxer.sweat);
    skinMat.sheen = 0.2f;
    skinMat.scatter = Vec3(0.24f, 0.08f, 0.05f);
    const Joints j = Solve(pose);
    if (boxer.bodyDamage > 0) {
        // Punches to the body leave their marks over the ribs and the liver.
        const Mat3 chestLocal = j.chest.ToLocal();
        const Vec3 chestAt = j.chest.t;
        const float hurt = boxer.bodyDamage == 1 ? 0.6f : 1.f;
        const Vec3 skinC = boxer.face.skin, shade = boxer.face.skinShade;
        skinMat.texture = Texture::None;
        skinMat.paint = [chestLocal, chestAt, hurt, skinC, shade](const Vec3& p) {
            const Vec3 q = chestLocal.Apply(p - chestAt);
            Vec3 c = Mix(skinC, shade, 0.4f * render3d::Fbm(p * 0.28f, 3));
            const float ribs = Gauss((q.x + 9) * (q.x + 9) + (q.z - 2) * (q.z - 2) * 0.7f, 5.0f + 3.0f * hurt) * SmoothStep(0, 6, q.y);
            const float liver = Gauss((q.x - 8) * (q.x - 8) + (q.z + 4) * (q.z + 4), 3.5f + 2.5f * hurt) * SmoothStep(0, 6, q.y);
            const float mottle = 0.75f + 0.5f * render3d::Noise3(p * 0.9f);
            // Red at first, turning purple as the blood pools.
            const Vec3 bruise = Mix(Vec3(0.4f, 0.05f, 0.07f), Vec3(0.14f, 0.02f, 0.1f), hurt);
            c = Mix(c, bruise, std::min(0.9f, hurt * 1.1f * ribs * mottle));
            c = Mix(c, bruise * 1.2f, std::min(0.8f, hurt * hurt * liver * mottle));
            return c;
        };
    }
    const int skin = AddPainted(scene, skinMat, 1);
    Material areolaMat = skinMat;
    areolaMat.color = boxer.face.skinShade * Vec3(0.75f, 0.62f, 0.62f);
    areolaMat.texture = Texture::None;
    const int areola = AddPainted(scene, areolaMat, 1);

    const Frame& body = j.body;
    const Frame& pelvis = j.pelvis;
    const Frame& waist = j.waist;
    const Frame& chest = j.chest;
    const Frame& neck = j.neck;

    // Trunks: satin, a wide waistband, a stripe down each side.
    Material trunksMat;
    trunksMat.specular = 0.9f;
    trunksMat.shininess = 26;
    trunksMat.sheen = 0.6f;
    const Mat3 pelvisLocal = pelvis.ToLocal();
    const Vec3 pelvisAt = pelvis.t;
    const Vec3 trunks = kit.trunks, trunksShade = kit.trunksShade, trim = kit.trim;
    trunksMat.paint = [pelvisLocal, pelvisAt, trunks, trunksShade, trim](const Vec3& p) {
        const Vec3 q = pelvisLocal.Apply(p - pelvisAt);
        const float n = render3d::Noise3(p * 0.12f);
        Vec3 c = Mix(trunks, trunksShade, 0.25f * n);
        // The side stripe runs down the outside of each leg.
        // A narrow band on the outside of each leg, where its side faces straight out.
        const float outside = std::fabs(q.x) - 16.0f;
        if (outside > 0 && std::fabs(q.y + 0.5f) < 1.6f) c = Mix(c, trim, SmoothStep(1.6f, 1.1f, std::fabs(q.y + 0.5f)));
        return c;
    };
    const int trunksM = AddPainted(scene, trunksMat, 2);
    Material bandMat = render3d::Surface(kit.trim, kit.trim * 0.8f, Texture::Satin, 0.7f, 30, 0.4f);
    const Vec3 bandTrim = kit.trunks;
    bandMat.paint = [pelvisLocal, pelvisAt, trim, bandTrim](const Vec3& p) {
        const Vec3 q = pelvisLocal.Apply(p - pelvisAt);
        // Two thin lines of the trunks' colour along the band.
        const float l = std::fabs(std::fabs(q.z - 15.0f) - 1.2f);
        return Mix(trim, bandTrim, SmoothStep(0.45f, 0.2f, l));
    };
    const int bandM = AddPainted(scene, bandMat, 2);

    // Legs and trunks.
    scene.BeginGroup();
    {
        const Sculptor p{scene, pelvis};
        const Sculptor wt{scene, waist};
        p.E({0, -0.5f, 4.0f}, {16.8f, 12.0f, 13.5f}, trunksM, 0);
        p.E({0, -4.5f, -2.0f}, {15.0f, 9.0f, 10.0f}, trunksM, 4.0f);
        // Up over the belly to the waistband: the belly's own slab, a little larger, cut off
        // at the band (the cut only takes the trunks).
        wt.E({0, 0.6f, 1.0f}, {14.2f * bulk, 11.2f, 10.3f}, trunksM, 4.0f);
        render3d::Shape& cut = wt.B({0, 0, 12.0f}, {30, 30, 10.5f}, 0, trunksM, 0);
        cut.subtract = true;
        wt.E({0, 0.7f, 1.0f}, {14.5f * bulk, 11.5f, 2.4f}, bandM, 0.6f);
        for (int side = 0; side < 2; ++side) {
            const float sx = side == 0 ? 1.f : -1.f;
            const Vec3 hip = pelvis.Point({8.8f * sx, 0.5f, 0});
            Vec3 ankle = body.Point(pose.ankle[side]);
            const Vec3 knee = SolveJoint(hip, ankle, 43, 41, body.Dir(pose.kneeHint[side]));
            const Vec3 thigh = Normalize(knee - hip);
            const Vec3 shin = Normalize(ankle - knee);
            const Vec3 kneeFront = Normalize(body.Dir(pose.kneeHint[side]) - thigh * Dot(body.Dir(pose.kneeHint[side]), thigh));
            // Loose trunk legs, cut square at the hem so the thigh comes out of them.
            scene.Cylinder(hip + thigh * 1.0f, hip + thigh * 17.0f, 10.5f, trunksM, 3.0f);
            // Thigh, knee, calf.
            scene.Capsule(hip, knee, 8.6f * bulk, 5.4f, skin, 2.0f);
            scene.Ellipsoid(hip + thigh * 26 + kneeFront * 2.2f, {6.2f * bulk, 11.5f, 5.4f * bulk}, skin, 3.0f,
                            AlongAxis(thigh, Cross(thigh, kneeFront)));
            scene.Sphere(knee + kneeFront * 0.8f, 4.9f, skin, 2.0f);
            scene.Capsule(knee, ankle, 5.1f, 3.1f, skin, 1.8f);
            scene.Ellipsoid(knee + shin * 11 - kneeFront * 2.6f, {4.4f * bulk, 9.5f, 4.6f * bulk}, skin, 2.5f,
                            AlongAxis(shin, Cross(shin, kneeFront)));
            // Boots, laced up the front.
            scene.BeginGroup();
            Material bootMat = render3d::Surface(kit.boots, kit.boots * 0.7f, Texture::None, 0.6f, 40, 0.2f);
            const Vec3 up = Normalize(knee - ankle);
            const Vec3 fwd = Normalize(body.Dir(Mat3::RotateZ(pose.footYaw[side]).Apply(Vec3(0, 1, 0))));
            const Vec3 leather = kit.boots, laces = kit.laces;
            const Vec3 at = ankle;
            bootMat.paint = [at, up, fwd, leather, laces](const Vec3& q) {
                const Vec3 d = q - at;
                const float h = Dot(d, up);
                const Vec3 across = Cross(up, fwd);
                const float x = Dot(d, across), y = Dot(d, fwd);
                Vec3 c = leather * (0.92f + 0.16f * render3d::Noise3(q * 0.8f));
                if (y > 2.5f && h > 1.5f && h < 17.f) {
                    // Criss-crossed laces up the tongue.
                    const float phase = std::fabs(std::fmod(h * 0.55f + 100.f, 2.f) - 1.f);
                    const float lace = std::fabs(std::fabs(x) - phase * 1.6f);
                    if (lace < 0.35f && std::fabs(x) < 1.8f) c = laces;
                }
                if (h > 16.2f) c = c * 0.8f;
                return c;
            };
            const int boot = AddPainted(scene, bootMat, 4);
            Material soleMat;
            soleMat.color = Rgb(28, 24, 22);
            soleMat.specular = 0.2f;
            const int sole = AddPainted(scene, soleMat, 4);
            scene.Capsule(ankle - up * 1.0f, ankle + up * 17.0f, 5.2f, 5.0f, boot, 0);
            const Vec3 footUp = body.Dir({0, 0, 1});
            const Mat3 footRot = AlongAxis(fwd, Cross(fwd, footUp));
            scene.Ellipsoid(ankle + fwd * 6.0f - footUp * 3.6f, {4.9f, 12.2f, 4.2f}, boot, 2.5f, footRot);
            scene.Box(ankle + fwd * 6.0f - footUp * 7.2f, {4.4f, 11.8f, 0.6f}, 0.5f, sole, 0.6f, footRot);
            scene.BeginGroup();
        }
    }

    // Torso, neck and head, the shoulders and upper arms growing out of them.
    scene.BeginGroup();
    {
        const Sculptor w{scene, waist};
        const Sculptor c{scene, chest};
        const Sculptor n{scene, neck};
        // The trunk as slabs from the waist up, smoothed into one: waist, lower ribs, chest,
        // the shoulder girdle.
        AddTrunk(scene, j, bulk, 0, skin);
        for (int side = -1; side <= 1; side += 2) {
            // The collarbones.
            const float sx = static_cast<float>(side);
            c.C({1.8f * sx, 7.0f, 23.2f}, {14.5f * sx, 2.0f, 24.4f}, 0.75f, 0.75f, skin, 2.0f);
        }
        // The six pack: a raised plate with grooves across and down it.
        w.B({0, 8.4f, 5.0f}, {5.2f, 2.0f, 9.0f}, 2.4f, skin, 3.6f);
        render3d::Shape& middle = w.C({0, 11.0f, -4.0f}, {0, 11.0f, 14.5f}, 0.22f, 0.22f, skin, 1.4f);
        middle.subtract = true;
        for (const float z : {0.8f, 5.6f, 10.4f}) {
            // Each groove bows down a little toward the sides.
            for (int side = -1; side <= 1; side += 2) {
                render3d::Shape& groove = w.C({0.6f * static_cast<float>(side), 10.9f, z}, {4.8f * static_cast<float>(side), 10.2f, z - 0.8f},
                                              0.18f, 0.18f, skin, 1.5f);
                groove.subtract = true;
            }
        }
        render3d::Shape& navel = w.S({0, 10.6f, -4.5f}, 0.5f, skin, 0.5f);
        navel.subtract = true;
        render3d::Shape& spine = c.C({0, -11.4f, -8.0f}, {0, -10.2f, 22.0f}, 0.7f, 0.7f, skin, 2.4f);
        spine.subtract = true;
        render3d::Shape& notch = c.S({0, 8.4f, 24.8f}, 1.3f, skin, 1.5f);
        notch.subtract = true;
        for (int side = -1; side <= 1; side += 2) {
            const float sx = static_cast<float>(side);
            c.E({9.2f * sx, 10.2f, 10.4f}, {0.75f, 0.45f, 0.7f}, areola, 0.5f);
        }
        // Neck, thick on a fighter, with the cords from behind the ears to the breastbone.
        n.C({0, 0, -1.0f}, {0, 1.2f, 13.5f}, 6.8f * bulk, 6.0f, skin, 3.5f);
        for (int side = -1; side <= 1; side += 2) {
            const float sx = static_cast<float>(side);
            scene.Capsule(j.head.Point({4.6f * sx, -2.2f, -5.0f}), chest.Point({1.4f * sx, 6.8f, 24.5f}), 0.95f, 1.15f, skin, 2.0f);
        }
        // Shoulders and upper arms, the chest and the back reaching out to each.
        for (int side = 0; side < 2; ++side) {
            const float sx = side == 0 ? 1.f : -1.f;
            const Vec3 shoulder = j.shoulder[side], elbow = j.elbow[side], wrist = j.wrist[side];
            const Vec3 upper = Normalize(elbow - shoulder);
            const Vec3 fore = Normalize(wrist - elbow);
            Vec3 front = fore - upper * Dot(fore, upper);
            front = Length(front) > 0.15f ? Normalize(front) : Normalize(-(body.Dir(pose.elbowHint[side])));
            const Mat3 along = AlongAxis(upper, Cross(upper, front));
            scene.Capsule(chest.Point({7.0f * sx, 7.0f, 13.0f}), shoulder + upper * 8.0f, 3.6f * bulk, 3.0f, skin, 3.2f);
            scene.Capsule(chest.Point({12.5f * sx, -3.5f, 6.0f}), shoulder + upper * 9.0f - front * 1.5f, 4.4f * bulk, 3.2f, skin, 3.5f);
            scene.Sphere(shoulder + upper * 0.5f, 5.5f * bulk, skin, 3.8f);
            scene.Ellipsoid(shoulder + upper * 5.0f, {6.0f * bulk, 8.8f, 5.8f * bulk}, skin, 3.2f, along);
            scene.Capsule(shoulder, elbow, 5.0f * bulk, 3.9f, skin, 2.0f);
            scene.Ellipsoid(shoulder + upper * 16.0f + front * 2.1f, {4.2f * bulk, 8.0f, 4.4f * bulk}, skin, 1.8f, along);
            scene.Ellipsoid(shoulder + upper * 12.0f - front * 2.3f, {4.5f * bulk, 9.0f, 4.5f * bulk}, skin, 2.0f, along);
        }
    }
    AddHead(scene, j.head, boxer.face, gaze);
    // Forearms, each with a copy of its elbow so the joint stays smooth.
    Material gloveMat = render3d::Surface(kit.gloves, kit.glovesShade, Texture::Leather, 1.1f, 55, 0.25f);
    gloveMat.textureScale = 0.6f;
    const int glove = AddPainted(scene, gloveMat, 3);
    Material cuffMat = render3d::Surface(kit.trim, kit.trim * 0.85f, Texture::Leather, 0.5f, 30);
    const int cuff = AddPainted(scene, cuffMat, 3);
    for (int side = 0; side < 2; ++side) {
        const Vec3 shoulder = j.shoulder[side], elbow = j.elbow[side], wrist = j.wrist[side];
        const Vec3 upper = Normalize(elbow - shoulder);
        const Vec3 fore = Normalize(wrist - elbow);
        const Vec3 back = Normalize(body.Dir(pose.handBack[side]) - fore * Dot(body.Dir(pose.handBack[side]), fore));
        scene.BeginGroup();
        scene.Capsule(elbow - upper * 7.0f, elbow, 4.3f * bulk, 3.9f, skin, 0);
        scene.Sphere(elbow, 3.9f, skin, 1.6f);
        scene.Capsule(elbow, wrist, 4.3f * bulk, 3.0f, skin, 1.8f);
        scene.Ellipsoid(elbow + fore * 7.5f + back * 1.3f, {4.2f * bulk, 7.5f, 3.6f * bulk}, skin, 1.8f,
                        AlongAxis(fore, Cross(fore, back)));
        scene.Ellipsoid(elbow + fore * 8.0f - back * 1.2f, {3.7f * bulk, 7.5f, 3.4f * bulk}, skin, 1.8f,
                        AlongAxis(fore, Cross(fore, back)));
        // The glove: cuff, padded fist and the thumb bound along its side.
        scene.BeginGroup();
        const Vec3 thumbSide = side == 1 ? Cross(fore, back) : Cross(back, fore);
        const Frame g{Mat3::FromAxes(thumbSide, fore, back), wrist};
        const Sculptor gs{scene, g};
        gs.C({0, -9.5f, 0}, {0, 0.5f, 0.3f}, 5.3f, 5.7f, glove, 0);
        gs.E({0, 7.5f, 0.8f}, {6.9f, 9.4f, 6.1f}, glove, 1.5f);
        gs.E({0, 10.8f, 1.8f}, {7.0f, 6.0f, 5.9f}, glove, 2.4f);
        gs.C({6.0f, 1.5f, -1.4f}, {5.3f, 9.4f, -3.0f}, 2.8f, 2.5f, glove, 1.0f);
        // The white band round the cuff.
        gs.C({0, -6.8f, 0.1f}, {0, -3.6f, 0.2f}, 5.55f, 5.75f, cuff, 0);
    }
}

}  // namespace figure
