/*
 * Draws a scene of signed distance shapes by marching rays through it. Render sends rays for each
 * pixel from its worker threads; TraceRay narrows the scene to the shapes near the ray, steps
 * along their combined distance and shades the point it hits. Scene::Finish prepares the bounds
 * and blocks that this narrowing reads, so it must run after the last change to the shapes and
 * before Render. The workers share the scene and settings without locks, so paint and background
 * callbacks can run on several threads at once. Evaluator combines shapes twice, in Distance for
 * marching and in Full for shading, and the two must keep the same rules.
 */
#include "common/render3d.h"

#include <algorithm>
#include <thread>

namespace render3d {

namespace {

// Size of the index array held inside Candidates, so gathering shapes for a ray allocates nothing.
constexpr int MaxCandidates = 256;

// Signed distance from p to one shape, negative inside. The rotation takes the offset from the
// centre into the shape's own axes. An unknown kind gives 1e9, which reads as far away.
float DistanceToShape(const Shape& s, const Vec3& p)
{
    switch (s.kind) {
    case ShapeKind::Sphere:
        return Length(p - s.a) - s.radius;
    case ShapeKind::Ellipsoid: {
        const Vec3 q = s.rotation.Apply(p - s.a);
        const Vec3 r = s.size;
        // k0 is 1 on the surface, and k0 / k1 turns the excess back into a length. This is exact
        // along the axes, as with radii (2, 1, 1) and a point at x = 4: k0 = 2, k1 = 1, distance
        // 2. Elsewhere it is an estimate.
        const float k0 = Length(Vec3(q.x / r.x, q.y / r.y, q.z / r.z));
        const float k1 = Length(Vec3(q.x / (r.x * r.x), q.y / (r.y * r.y), q.z / (r.z * r.z)));
        // At the centre both lengths vanish, so the division is replaced by the depth to the
        // nearest wall.
        if (k1 < 1e-9f) return -std::min(r.x, std::min(r.y, r.z));
        return k0 * (k0 - 1) / k1;
    }
    case ShapeKind::Capsule: {
        const Vec3 pa = p - s.a, ba = s.b - s.a;
        const float bb = Dot(ba, ba);
        // Position along the axis, held to the segment so the ends are round. When both ends
        // coincide it is 0, which leaves a sphere of the first radius.
        const float h = bb > 1e-9f ? Clamp01(Dot(pa, ba) / bb) : 0.f;
        const float r = s.radius + (s.radius2 - s.radius) * h;
        return Length(pa - ba * h) - r;
    }
    case ShapeKind::RoundBox: {
        const Vec3 q = s.rotation.Apply(p - s.a);
        // The rounding is taken off the half size here and added back at the end, so size is the
        // outer half extent. With half size 5, rounding 1 and a point 7 out along x, d.x is 3 and
        // the result 3 - 1 = 2.
        const Vec3 d(std::fabs(q.x) - s.size.x + s.radius, std::fabs(q.y) - s.size.y + s.radius,
                     std::fabs(q.z) - s.size.z + s.radius);
        const Vec3 m(std::max(d.x, 0.f), std::max(d.y, 0.f), std::max(d.z, 0.f));
        // The first term measures outside the box; the second is negative inside, where the first
        // is 0.
        return Length(m) + std::min(std::max(d.x, std::max(d.y, d.z)), 0.f) - s.radius;
    }
    case ShapeKind::Cylinder: {
        const Vec3 ba = s.b - s.a, pa = p - s.a;
        const float baba = Dot(ba, ba);
        const float paba = Dot(pa, ba);
        // Both x2 and y2 carry the squared axis length squared, which saves a root for each; the
        // division by baba at the end removes the scale. The ends must therefore differ.
        const float x = Length(pa * baba - ba * paba) - s.radius * baba;
        const float y = std::fabs(paba - baba * 0.5f) - baba * 0.5f;
        const float x2 = x * x;
        const float y2 = y * y * baba;
        const float d = (std::max(x, y) < 0) ? -std::min(x2, y2)
                                             : (((x > 0) ? x2 : 0) + ((y > 0) ? y2 : 0));
        return (d > 0 ? std::sqrt(d) : -std::sqrt(-d)) / baba;
    }
    case ShapeKind::Plane:
        // Here b holds the unit normal and radius the offset along it.
        return Dot(p, s.b) - s.radius;
    }
    return 1e9f;
}

// The shapes one ray has to evaluate, in scene order. That order matters, as blending and carving
// depend on what came before.
struct Candidates {
    int count = 0;
    bool carves = false;
    int index[MaxCandidates];
};

// Shapes whose bounds the ray segment can meet; the rest are never evaluated for it.
void CollectCandidates(const Scene& scene, const Vec3& origin, const Vec3& dir, float tMax,
                       Candidates& out, float& tEnter, float& tExit)
{
    out.count = 0;
    out.carves = false;
    // Starts as an empty span that each solid shape widens.
    tEnter = tMax;
    tExit = 0;
    for (const Scene::Block& block : scene.blocks) {
        if (!block.unbounded) {
            const Vec3 bc = origin - block.centre;
            const float bb = Dot(bc, dir);
            const float cc = Dot(bc, bc) - block.radius * block.radius;
            // Skips the whole block if the ray's line misses its sphere or the sphere lies behind
            // the origin. The formula leaves out the length of dir, which must be 1.
            if (bb * bb - cc < 0 || (-bb + std::sqrt(bb * bb - cc)) < 0) continue;
        }
    for (int i = block.first; i < block.first + block.count; ++i) {
        const Shape& s = scene.shapes[static_cast<size_t>(i)];
        // A plane has no bounding sphere, so the whole segment has to be marched.
        if (s.unbounded) {
            if (out.count < MaxCandidates) out.index[out.count++] = i;
            tEnter = 0;
            tExit = tMax;
            continue;
        }
        const Vec3 oc = origin - s.boundCentre;
        const float b = Dot(oc, dir);
        const float c = Dot(oc, oc) - s.boundRadius * s.boundRadius;
        const float disc = b * b - c;
        if (disc < 0) continue;
        const float sq = std::sqrt(disc);
        // Entry and exit of the bounding sphere: from 10 units before the centre of one of radius
        // 3, b = -10 and c = 91, giving 7 and 13.
        const float t0 = -b - sq, t1 = -b + sq;
        if (t1 < 0 || t0 > tMax) continue;
        // Carving removes material and cannot bring a surface nearer, so it leaves the span alone.
        // It must still be listed, and the flag turns off the skipping in Evaluator::Distance.
        if (s.subtract) {
            if (out.count < MaxCandidates) out.index[out.count++] = i;
            out.carves = true;
            continue;
        }
        if (out.count < MaxCandidates) out.index[out.count++] = i;
        // A ray that starts inside the bound enters at 0.
        tEnter = std::min(tEnter, std::max(t0, 0.f));
        tExit = std::max(tExit, t1);
    }
    }
}

// Blended surface values at a point; material is -1 where there is no surface.
struct Sample {
    float distance;
    Vec3 color;
    float specular, shininess, sheen, emissive;
    Vec3 scatter;
    int material;
};

// Evaluates one ray's candidates at any point. It keeps references, so scene and candidates must
// outlive it.
class Evaluator {
public:
    Evaluator(const Scene& scene, const Candidates& candidates)
        : scene_(scene), candidates_(candidates) {}

    // Shapes blend and carve within their group, and the groups are then joined by a plain
    // minimum. A change of group is noticed from one candidate to the next, so the shapes of a
    // group must stand together in the scene.
    float Distance(const Vec3& p) const
    {
        float d = 1e9f, done = 1e9f;
        int group = candidates_.count > 0 ? scene_.shapes[static_cast<size_t>(candidates_.index[0])].group : 0;
        for (int k = 0; k < candidates_.count; ++k) {
            const Shape& s = scene_.shapes[static_cast<size_t>(candidates_.index[k])];
            if (s.group != group) {
                done = std::min(done, d);
                d = 1e9f;
                group = s.group;
            }
            // A shape whose bound lies further than the blend beyond the nearest surface so far
            // cannot change the union; carving shapes can raise it again, so they stop the shortcut.
            if (!candidates_.carves && !s.unbounded && d < 1e8f) {
                const float bound = Length(p - s.boundCentre) - s.boundRadius;
                if (bound > d + s.blend) continue;
            }
            const float di = DistanceToShape(s, p);
            // Keeps what lies outside the carver by taking the larger of d and -di. It affects
            // just the shapes before it in its group; one that comes first has nothing to cut.
            if (s.subtract) {
                if (s.blend > 0) {
                    const float h = Clamp01(0.5f - 0.5f * (d + di) / s.blend);
                    d = d + (-di - d) * h + s.blend * h * (1 - h);
                } else {
                    d = std::max(d, -di);
                }
            } else if (s.blend > 0 && d < 1e8f) {
                // Smooth minimum: at equal distances of 1 with blend 0.4, h is 0.5 and the result
                // 1 - 0.4 * 0.25 = 0.9, which fills the seam. Once the distances differ by blend
                // or more it is the plain minimum.
                const float h = Clamp01(0.5f + 0.5f * (d - di) / s.blend);
                d = d + (di - d) * h - s.blend * h * (1 - h);
            } else {
                d = std::min(d, di);
            }
        }
        return std::min(done, d);
    }

    // Repeats the combination of Distance without its shortcut and carries colour and gloss along.
    // out gathers the current group, and best keeps the nearest finished one.
    Sample Full(const Vec3& p) const
    {
        Sample best{1e9f, Vec3(), 0, 1, 0, 0, Vec3(), -1};
        Sample out = best;
        bool first = true;
        int shaded = -1;
        Vec3 c;
        float gloss = 1;
        int group = candidates_.count > 0 ? scene_.shapes[static_cast<size_t>(candidates_.index[0])].group : 0;
        for (int k = 0; k < candidates_.count; ++k) {
            const Shape& s = scene_.shapes[static_cast<size_t>(candidates_.index[k])];
            if (s.group != group) {
                // first is still true for a group made up of carvers alone; it has no surface and
                // is passed over.
                if (!first && out.distance < best.distance) best = out;
                out = Sample{1e9f, Vec3(), 0, 1, 0, 0, Vec3(), -1};
                first = true;
                group = s.group;
            }
            const float di = DistanceToShape(s, p);
            if (s.subtract) {
                if (s.blend > 0) {
                    const float h = Clamp01(0.5f - 0.5f * (out.distance + di) / s.blend);
                    out.distance = out.distance + (-di - out.distance) * h + s.blend * h * (1 - h);
                } else {
                    out.distance = std::max(out.distance, -di);
                }
                continue;
            }
            const Material& m = scene_.materials[static_cast<size_t>(s.material)];
            // The new shape's share in the result: 1 for the first, gradual in a blend, all or
            // nothing in a hard union.
            float h;
            if (first) {
                h = 1;
                out.distance = di;
            } else if (s.blend > 0) {
                h = Clamp01(0.5f + 0.5f * (out.distance - di) / s.blend);
                out.distance = out.distance + (di - out.distance) * h - s.blend * h * (1 - h);
            } else {
                h = di < out.distance ? 1.f : 0.f;
                out.distance = std::min(out.distance, di);
            }
            if (h > 0) {
                // The shapes that share a material take one colour at the point, unless a
                // texture follows each shape's own axes.
                if (s.material != shaded || m.texture == Texture::Hair) {
                    // Reset because only paintGloss can change it; otherwise the previous
                    // material's value would carry over.
                    gloss = 1;
                    c = Textured(m, s, p, gloss);
                    shaded = s.material;
                }
                const float specular = m.specular * gloss;
                if (first) {
                    out.color = c;
                    out.specular = specular;
                    out.shininess = m.shininess;
                    out.sheen = m.sheen;
                    out.emissive = m.emissive;
                    out.scatter = m.scatter;
                } else {
                    out.color = Mix(out.color, c, h);
                    // Each value moves toward the new shape by its share: from 0.2 toward 0.6 at h
                    // = 0.25 gives 0.3.
                    out.specular += (specular - out.specular) * h;
                    out.shininess += (m.shininess - out.shininess) * h;
                    out.sheen += (m.sheen - out.sheen) * h;
                    out.emissive += (m.emissive - out.emissive) * h;
                    out.scatter = Mix(out.scatter, m.scatter, h);
                }
                // An index cannot be mixed, so the shape with at least half the share names the
                // material; a tie goes to the later one.
                if (h >= 0.5f) out.material = s.material;
            }
            first = false;
        }
        if (!first && out.distance < best.distance) best = out;
        return best;
    }

private:
    // A paintGloss callback goes first, then paint, then the built-in texture. gloss is handed to
    // paintGloss alone.
    static Vec3 Textured(const Material& m, const Shape& s, const Vec3& p, float& gloss)
    {
        if (m.paintGloss) return m.paintGloss(p, gloss);
        if (m.paint) return m.paint(p);
        const float k = m.textureScale;
        switch (m.texture) {
        case Texture::None:
            return m.color;
        case Texture::Hair: {
            // Sampled in the shape's own axes, so strands turn with it. The lower factor on y
            // makes them about 4.6 times as long as they are wide.
            const Vec3 q = s.rotation.Apply(p - s.a);
            const float n = Fbm(Vec3(q.x * 1.6f * k, q.y * 0.35f * k, q.z * 1.6f * k), 3);
            return Mix(m.color2, m.color, SmoothStep(0.25f, 0.75f, n));
        }
        case Texture::Leather: {
            const float n = Fbm(p * (0.9f * k), 3);
            return Mix(m.color, m.color2, 0.35f * n);
        }
        case Texture::Canvas: {
            // Two sines add up to between -2 and 2, so weave stays within 0 and 1.
            const float weave = 0.5f + 0.25f * (std::sin(p.x * 2.2f * k) + std::sin(p.y * 2.2f * k));
            const float n = Fbm(p * (0.06f * k), 4);
            return Mix(m.color, m.color2, Clamp01(0.6f * n + 0.12f * weave));
        }
        case Texture::Skin: {
            const float n = Fbm(p * (0.35f * k), 3);
            return Mix(m.color, m.color2, 0.45f * n);
        }
        case Texture::Satin: {
            const float n = Noise3(p * (0.15f * k));
            // Brightness varies from 0.92 to 1.08 around the one colour.
            return m.color * (0.92f + 0.16f * n);
        }
        case Texture::Fabric: {
            const float n = Fbm(p * (0.5f * k), 2);
            return Mix(m.color, m.color2, n);
        }
        case Texture::Metal: {
            // The small factor on y draws the noise out into streaks twenty times as long as wide,
            // along the scene's y and not the shape's.
            const float n = Fbm(Vec3(p.x * 2 * k, p.y * 0.1f * k, p.z * 2 * k), 2);
            return Mix(m.color, m.color2, n);
        }
        case Texture::Crowd: {
            // One tint for each cube of side 1 / k. A bare cast would round toward zero and make
            // the cells around it twice as wide; floor avoids that.
            const float cell = Hash3(static_cast<int>(std::floor(p.x * k)), static_cast<int>(std::floor(p.y * k)),
                                     static_cast<int>(std::floor(p.z * k)));
            const Vec3 tint = Mix(m.color, m.color2, cell);
            return tint * (0.6f + 0.4f * Noise3(p * (3 * k)));
        }
        }
        return m.color;
    }

    const Scene& scene_;
    const Candidates& candidates_;
};

// Four samples at the corners of a tetrahedron instead of six along the axes. The offsets cancel
// out in sum, so the distance common to all four drops out and the slope remains.
Vec3 NormalAt(const Evaluator& e, const Vec3& p, float eps)
{
    const Vec3 k0(1, -1, -1), k1(-1, -1, 1), k2(-1, 1, -1), k3(1, 1, 1);
    const Vec3 n = k0 * e.Distance(p + k0 * eps) + k1 * e.Distance(p + k1 * eps) +
                   k2 * e.Distance(p + k2 * eps) + k3 * e.Distance(p + k3 * eps);
    return Normalize(n);
}

// Steps out along the normal and compares the height with the distance found there. Over open flat
// ground they are equal and nothing is added; a nearby surface makes d smaller. Farther steps
// count less, and dividing by scale makes the result independent of it.
float Occlusion(const Evaluator& e, const Vec3& p, const Vec3& n, float scale)
{
    float occ = 0, weight = 1;
    for (int i = 1; i <= 5; ++i) {
        const float h = scale * 0.6f * static_cast<float>(i);
        const float d = e.Distance(p + n * h);
        occ += (h - d) * weight;
        weight *= 0.6f;
    }
    return Clamp01(1 - 1.2f * occ / scale);
}

// Gives 1 for full light and 0 for none. It gathers its own candidates, since a shape that casts a
// shadow here need not lie near the camera ray.
float SoftShadow(const Scene& scene, const Vec3& p, const Vec3& dir, float softness, float maxT)
{
    Candidates c;
    float tEnter, tExit;
    CollectCandidates(scene, p, dir, maxT, c, tEnter, tExit);
    if (c.count == 0) return 1;
    Evaluator e(scene, c);
    float result = 1;
    // Starting at 0.05 or beyond also keeps t from being zero in the division below.
    float t = std::max(0.05f, tEnter);
    const float tEnd = std::min(maxT, tExit);
    for (int i = 0; i < 96 && t < tEnd; ++i) {
        const float d = e.Distance(p + dir * t);
        if (d < 0.01f) return 0;
        // The narrowest miss, seen as an angle from p, sets the shade. With softness 16, passing
        // 0.5 from a surface at t = 10 gives 0.8; a higher softness makes a harder edge.
        result = std::min(result, softness * d / t);
        if (result < 0.004f) return 0;
        // The lower limit keeps the march moving where it grazes a surface.
        t += std::clamp(d, 0.05f, 80.f);
    }
    return Clamp01(result);
}

// Result of one ray. depth is the distance along it, or -1 for a miss, and that sign is how
// finish::Contours finds the outline.
struct Traced {
    Vec3 color;
    float alpha;
    float depth;
    Vec3 normal;
    int material;
};

Traced TraceRay(const Scene& scene, const Settings& st, const Vec3& origin, const Vec3& dir,
                float u, float v, float pixelSize, bool perspective)
{
    Candidates c;
    float tEnter, tExit;
    CollectCandidates(scene, origin, dir, st.maxDistance, c, tEnter, tExit);
    float tHit = -1;
    if (c.count > 0) {
        Evaluator e(scene, c);
        float t = tEnter;
        // Running out of steps or passing tExit counts as a miss.
        for (int i = 0; i < 220 && t <= tExit; ++i) {
            const float d = e.Distance(origin + dir * t);
            // A quarter pixel is close enough; a perspective pixel grows with distance.
            const float eps = std::max(0.002f, pixelSize * 0.25f * (perspective ? t : 1.f));
            if (d < eps) {
                tHit = t;
                break;
            }
            // Ellipsoid and blended distances are estimates that can come out too long; the
            // shortened step lowers the risk of jumping through a surface.
            t += d * 0.85f;
        }
    }
    if (tHit < 0) {
        // A background makes the sample opaque, yet depth and material stay -1, so the layers
        // still show no surface.
        if (st.background) return {st.background(dir, u, v), 1, -1, Vec3(), -1};
        return {Vec3(), 0, -1, Vec3(), -1};
    }
    // Normal, occlusion and material all use the ray's own candidates, so a shape whose bound the
    // ray misses has no part in them.
    Evaluator e(scene, c);
    const Vec3 p = origin + dir * tHit;
    const float pixelWorld = pixelSize * (perspective ? tHit : 1.f);
    // Grows with the pixel's size at the hit, so detail finer than a pixel does not make the
    // normals flicker.
    const float eps = std::max(0.01f, pixelWorld * 0.3f);
    const Vec3 n = NormalAt(e, p, eps);
    const Sample s = e.Full(p);
    const Vec3 viewDir = -dir;
    // The setting fades the effect: at 0.5, an Occlusion of 0.4 becomes 1 - 0.5 * 0.6 = 0.7.
    const float ao = st.occlusion > 0 ? 1 - st.occlusion * (1 - Occlusion(e, p, n, std::max(1.5f, pixelWorld * 3)))
                                      : 1.f;
    // Hemisphere ambient: sky above, bounce below.
    const float up = 0.5f + 0.5f * n.z;
    Vec3 light = Mix(st.ambientGround, st.ambient, up) * ao;
    Vec3 spec;
    for (const Light& l : st.lights) {
        const Vec3 ld = Normalize(l.direction);
        const float ndl = Dot(n, ld);
        if (ndl <= 0) {
            // Scattering materials take some light up to 0.4 past the terminator: ndl = -0.2 gives
            // 0.2 / 1.4 = 0.14. No shadow ray is cast here.
            if (s.scatter.x + s.scatter.y + s.scatter.z > 0)
                light += l.color * s.scatter * (Clamp01((ndl + 0.4f) / 1.4f) * 0.35f * ao);
            continue;
        }
        float sh = 1;
        // Lifted off the surface along the normal, as SoftShadow returns 0 for any distance below
        // 0.01 and the point would shade itself.
        if (l.shadows) sh = SoftShadow(scene, p + n * (eps * 2), ld, l.softness, st.maxDistance);
        light += l.color * (ndl * sh);
        if (s.scatter.x + s.scatter.y + s.scatter.z > 0) {
            // Wrapped light, tinted, where the lit side turns into shadow.
            const float wrap = Clamp01((ndl + 0.4f) / 1.4f) - std::max(0.f, ndl) * 0.75f;
            light += l.color * s.scatter * (wrap * (0.35f + 0.65f * sh));
        }
        const Vec3 hv = Normalize(ld + viewDir);
        const float ndh = std::max(0.f, Dot(n, hv));
        // The last factor brightens tighter highlights, which cover less area: 1 at shininess 16
        // and 3 at 64.
        spec += l.color * (s.specular * std::pow(ndh, s.shininess) * sh * (s.shininess + 8) / 24);
    }
    // Zero where the surface faces the viewer, rising to the full sheen at its silhouette.
    const float rim = std::pow(1 - Clamp01(Dot(n, viewDir)), 3.f) * s.sheen;
    // Linear light that may exceed 1; Render applies exposure and tone afterwards.
    const Vec3 color = s.color * light + spec + s.color * (rim * ao) + s.color * s.emissive;
    return {color, 1, tHit, n, s.material};
}

}  // namespace

Mat3 Mat3::operator*(const Mat3& o) const
{
    // Rows of the product: each row of this applied after o.
    Mat3 m;
    const Vec3 c0(o.r0.x, o.r1.x, o.r2.x), c1(o.r0.y, o.r1.y, o.r2.y), c2(o.r0.z, o.r1.z, o.r2.z);
    m.r0 = Vec3(Dot(r0, c0), Dot(r0, c1), Dot(r0, c2));
    m.r1 = Vec3(Dot(r1, c0), Dot(r1, c1), Dot(r1, c2));
    m.r2 = Vec3(Dot(r2, c0), Dot(r2, c1), Dot(r2, c2));
    return m;
}

// Writes two rows and leaves the x row as a default Mat3 has it; RotateY and RotateZ do likewise
// for their axes. Positive angles turn y toward z.
Mat3 Mat3::RotateX(float a)
{
    Mat3 m;
    const float c = std::cos(a), s = std::sin(a);
    m.r1 = Vec3(0, c, -s);
    m.r2 = Vec3(0, s, c);
    return m;
}

Mat3 Mat3::RotateY(float a)
{
    Mat3 m;
    const float c = std::cos(a), s = std::sin(a);
    m.r0 = Vec3(c, 0, s);
    m.r2 = Vec3(-s, 0, c);
    return m;
}

Mat3 Mat3::RotateZ(float a)
{
    Mat3 m;
    const float c = std::cos(a), s = std::sin(a);
    m.r0 = Vec3(c, -s, 0);
    m.r1 = Vec3(s, c, 0);
    return m;
}

// The axes become columns, so multiplying the rows by (1, 0, 0) gives xa.
Mat3 Mat3::FromAxes(const Vec3& xa, const Vec3& ya, const Vec3& za)
{
    Mat3 m;
    m.r0 = Vec3(xa.x, ya.x, za.x);
    m.r1 = Vec3(xa.y, ya.y, za.y);
    m.r2 = Vec3(xa.z, ya.z, za.z);
    return m;
}

Material Surface(const Vec3& colour, const Vec3& colour2, Texture texture, float specular, float shininess, float sheen)
{
    Material m{colour, colour2, specular, shininess, sheen};
    m.texture = texture;
    return m;
}

// Builds the camera's axes with z as up. The target must not lie straight above or below the eye,
// where the cross product with z has no length. down needs no normalising, being the product of
// two perpendicular unit vectors.
Camera LookAt(const Vec3& eye, const Vec3& target, float focal, float centreY)
{
    Camera cam;
    cam.orthographic = false;
    cam.position = eye;
    cam.forward = Normalize(target - eye);
    cam.right = Normalize(Cross(cam.forward, Vec3(0, 0, 1)));
    cam.down = Cross(cam.forward, cam.right);
    cam.focal = focal;
    cam.centreY = centreY;
    return cam;
}

Light Lamp(const Vec3& direction, const Vec3& colour, bool shadows, float softness)
{
    return Light{direction, colour, shadows, softness};
}

// Turns display values into linear light, in which shading is done: 0.5 becomes about 0.22. ToByte
// is the way back.
Vec3 Rgb(float r, float g, float b)
{
    return {std::pow(Clamp01(r), 2.2f), std::pow(Clamp01(g), 2.2f), std::pow(Clamp01(b), 2.2f)};
}

// Takes 0 to 255, so literals decide the overload: Rgb(1, 1, 1) is nearly black, while Rgb(1.f,
// 1.f, 1.f) is white.
Vec3 Rgb(int r, int g, int b)
{
    return Rgb(static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f);
}

// Overwrites the shape's group with the current one. The reference points into the vector, so
// adding another shape may invalidate it; adjust the shape before that.
Shape& Scene::Add(const Shape& shape)
{
    shapes.push_back(shape);
    shapes.back().group = currentGroup;
    return shapes.back();
}

// Returns the index that shapes store as their material.
int Scene::AddMaterial(const Material& material)
{
    materials.push_back(material);
    return static_cast<int>(materials.size()) - 1;
}

Shape& Scene::Sphere(const Vec3& centre, float radius, int material, float blend)
{
    Shape s;
    s.kind = ShapeKind::Sphere;
    s.a = centre;
    s.radius = radius;
    s.material = material;
    s.blend = blend;
    return Add(s);
}

Shape& Scene::Ellipsoid(const Vec3& centre, const Vec3& radii, int material, float blend, const Mat3& rotation)
{
    Shape s;
    s.kind = ShapeKind::Ellipsoid;
    s.a = centre;
    s.size = radii;
    s.material = material;
    s.blend = blend;
    s.rotation = rotation;
    return Add(s);
}

Shape& Scene::Capsule(const Vec3& a, const Vec3& b, float ra, float rb, int material, float blend)
{
    Shape s;
    s.kind = ShapeKind::Capsule;
    s.a = a;
    s.b = b;
    s.radius = ra;
    s.radius2 = rb;
    s.material = material;
    s.blend = blend;
    return Add(s);
}

// half includes the rounding, so a larger rounding does not make the box bigger.
Shape& Scene::Box(const Vec3& centre, const Vec3& half, float rounding, int material, float blend, const Mat3& rotation)
{
    Shape s;
    s.kind = ShapeKind::RoundBox;
    s.a = centre;
    s.size = half;
    s.radius = rounding;
    s.material = material;
    s.blend = blend;
    s.rotation = rotation;
    return Add(s);
}

Shape& Scene::Cylinder(const Vec3& a, const Vec3& b, float radius, int material, float blend)
{
    Shape s;
    s.kind = ShapeKind::Cylinder;
    s.a = a;
    s.b = b;
    s.radius = radius;
    s.material = material;
    s.blend = blend;
    return Add(s);
}

// The normal is brought to unit length but the offset is taken as given: normal (0, 0, 2) with
// offset 3 is the plane z = 3.
Shape& Scene::Plane(const Vec3& normal, float offset, int material)
{
    Shape s;
    s.kind = ShapeKind::Plane;
    s.b = Normalize(normal);
    s.radius = offset;
    s.material = material;
    return Add(s);
}

// Works everything out from the shapes as they stand, so it can be called again after changes.
// Until then the bounds and blocks describe the old shapes.
void Scene::Finish()
{
    for (Shape& s : shapes) {
        // A blended surface swells beyond the shapes it joins, so the bound grows with blend; too
        // tight a bound would cut off the fillet.
        const float pad = s.blend * blendReach + 0.01f;
        s.unbounded = false;
        switch (s.kind) {
        case ShapeKind::Sphere:
            s.boundCentre = s.a;
            s.boundRadius = s.radius + pad;
            break;
        case ShapeKind::Ellipsoid:
            s.boundCentre = s.a;
            s.boundRadius = std::max(s.size.x, std::max(s.size.y, s.size.z)) + pad;
            break;
        case ShapeKind::Capsule:
        case ShapeKind::Cylinder:
            s.boundCentre = (s.a + s.b) * 0.5f;
            s.boundRadius = Length(s.b - s.a) * 0.5f + std::max(s.radius, s.radius2) + pad;
            break;
        case ShapeKind::RoundBox:
            s.boundCentre = s.a;
            // The distance to a corner, which holds under any rotation: half sizes 3, 4 and 5 give
            // 7.07.
            s.boundRadius = Length(s.size) + pad;
            break;
        case ShapeKind::Plane:
            s.unbounded = true;
            break;
        }
    }
    blocks.clear();
    const int n = static_cast<int>(shapes.size());
    // Blocks follow the order of adding, so 19 shapes make blocks of 8, 8 and 3. Shapes added near
    // one another give small blocks that rays can skip.
    for (int first = 0; first < n; first += 8) {
        Block b;
        b.first = first;
        b.count = std::min(8, n - first);
        Vec3 sum;
        for (int i = first; i < first + b.count; ++i) {
            const Shape& s = shapes[static_cast<size_t>(i)];
            // One plane makes its whole block unskippable, though its other shapes are still
            // tested singly.
            b.unbounded = b.unbounded || s.unbounded;
            sum += s.boundCentre;
        }
        b.centre = sum / static_cast<float>(b.count);
        for (int i = first; i < first + b.count; ++i) {
            const Shape& s = shapes[static_cast<size_t>(i)];
            // Reaches around each shape's whole bounding sphere, so missing the block means
            // missing them all.
            b.radius = std::max(b.radius, Length(s.boundCentre - b.centre) + s.boundRadius);
        }
        blocks.push_back(b);
    }
}

// The same cell gives the same value from 0 to 1 on any thread. The arithmetic is unsigned because
// it is meant to wrap, and the 24 bits kept fit a float exactly.
float Hash3(int x, int y, int z)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(z) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / 16777215.f;
}

// Blends the hashes of the eight corners of p's cell, so the result stays between 0 and 1.
float Noise3(const Vec3& p)
{
    const float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    float tx = p.x - fx, ty = p.y - fy, tz = p.z - fz;
    // Eases the weights so the slope is zero at cell borders, where creases would show otherwise:
    // 0.25 becomes 0.156.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    tz = tz * tz * (3 - 2 * tz);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    const float c000 = Hash3(ix, iy, iz), c100 = Hash3(ix + 1, iy, iz);
    const float c010 = Hash3(ix, iy + 1, iz), c110 = Hash3(ix + 1, iy + 1, iz);
    const float c001 = Hash3(ix, iy, iz + 1), c101 = Hash3(ix + 1, iy, iz + 1);
    const float c011 = Hash3(ix, iy + 1, iz + 1), c111 = Hash3(ix + 1, iy + 1, iz + 1);
    return lerp(lerp(lerp(c000, c100, tx), lerp(c010, c110, tx), ty),
                lerp(lerp(c001, c101, tx), lerp(c011, c111, tx), ty), tz);
}

// Adds ever finer and weaker noise, then divides by the total weight (0.875 for three octaves) to
// stay between 0 and 1. It needs at least one octave.
float Fbm(const Vec3& p, int octaves)
{
    float sum = 0, amp = 0.5f, norm = 0;
    Vec3 q = p;
    for (int i = 0; i < octaves; ++i) {
        sum += Noise3(q) * amp;
        norm += amp;
        amp *= 0.5f;
        // The uneven factor and the shift keep the grids of successive octaves from lining up.
        q = q * 2.03f + Vec3(17.1f, 9.3f, 3.7f);
    }
    return sum / norm;
}

uint8_t ToByte(float linear)
{
    const float v = std::pow(Clamp01(linear), 1 / 2.2f);
    return static_cast<uint8_t>(std::lround(v * 255));
}

Image Render(const Scene& scene, const Camera& cam, int width, int height, const Settings& st, int threads,
             Layers* layers)
{
    Image image(width, height);
    if (layers) {
        const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
        layers->width = width;
        layers->height = height;
        // Starts every pixel as a miss, in the same terms TraceRay uses.
        layers->depth.assign(count, -1.f);
        layers->normal.assign(count, Vec3());
        layers->material.assign(count, -1);
    }
    const int n = std::max(1, st.samples);
    // Width of a pixel in scene units, or per unit of distance in perspective: focal 2 at 1000
    // pixels gives 0.001, so 0.3 at distance 300.
    const float pixelWorld = cam.orthographic ? 2 * cam.halfWidth / static_cast<float>(width)
                                              : 2.f / (cam.focal * static_cast<float>(width));
    auto trace = [&](float px, float py) {
        const float u = px / static_cast<float>(width);
        const float v = py / static_cast<float>(height);
        // Image-plane offsets in units of the half width.
        const float ox = (u - cam.centreX) * 2;
        // Scaled by the width as well, so pixels stay square in any format.
        const float oy = (v - cam.centreY) * 2 * static_cast<float>(height) / static_cast<float>(width);
        Vec3 origin, dir;
        if (cam.orthographic) {
            origin = cam.position + cam.right * (ox * cam.halfWidth) + cam.down * (oy * cam.halfWidth);
            dir = cam.forward;
        } else {
            origin = cam.position;
            dir = Normalize(cam.forward * cam.focal + cam.right * ox + cam.down * oy);
        }
        return TraceRay(scene, st, origin, dir, u, v, pixelWorld, !cam.orthographic);
    };
    auto renderRow = [&](int y) {
        for (int x = 0; x < width; ++x) {
            if (layers) {
                // The layers come from one ray through the pixel's centre, apart from the colour
                // samples, as depths and material indices cannot be averaged.
                const Traced centre = trace(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
                layers->depth[i] = centre.depth;
                layers->normal[i] = centre.normal;
                layers->material[i] = centre.material;
            }
            Vec3 sum;
            float alphaSum = 0;
            float spread = 0;
            // Four samples first; only pixels where they disagree (edges) get the full grid.
            int grid = n > 2 ? 2 : n;
            // With 4 samples a side, an even pixel costs 4 rays and an edge pixel 4 + 16. With 1
            // or 2 the first grid is already the full one and the second pass ends at once.
            for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) {
                const float count2 = static_cast<float>(grid * grid);
                const float a2 = alphaSum / count2;
                // Partly covered pixels lie on an outline.
                bool edge = a2 > 0.02f && a2 < 0.98f;
                if (!edge && grid < n) {
                    // Colour spread among the four.
                    edge = spread > 0.06f;
                }
                if (!edge || grid == n) break;
                grid = n;
                // The full grid covers the pixel anew, so the four first samples are dropped and
                // not counted twice.
                sum = Vec3();
                alphaSum = 0;
            }
            float lo = 1e9f, hi = -1e9f;
            for (int sy = 0; sy < grid; ++sy) {
                for (int sx = 0; sx < grid; ++sx) {
                    const float px = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / static_cast<float>(grid));
                    const float py = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / static_cast<float>(grid));
                    const Traced t = trace(px, py);
                    // Weighted by alpha here and divided by its sum later, so misses thin the
                    // pixel without darkening it: two hits of four keep their own mean colour at
                    // alpha 128.
                    sum += t.color * t.alpha;
                    alphaSum += t.alpha;
                    const float luma = (t.color.x + t.color.y + t.color.z) * t.alpha;
                    lo = std::min(lo, luma);
                    hi = std::max(hi, luma);
                }
            }
            // Range relative to the brightest sample: 0.9 against 1.0 gives 0.1 and counts as an
            // edge. The floor of 0.05 keeps tiny differences in near-black pixels from asking for
            // more rays.
            spread = (hi - lo) / std::max(0.05f, hi);
            }
            uint8_t* out = image.Pixel(x, y);
            const float count = static_cast<float>(grid * grid);
            const float a = alphaSum / count;
            // A pixel without any hit keeps the zeros it was created with.
            if (alphaSum > 0) {
                const Vec3 c = sum / alphaSum;
                const float e = st.exposure;
                // Soft shoulder so highlights roll off instead of clipping.
                auto tone = [e](float v) { return 1 - std::exp(-v * e * 1.15f); };
                // At exposure 1, a linear 1 becomes 1 - exp(-1.15) = 0.68, which leaves room for
                // brighter light.
                out[0] = ToByte(tone(c.x));
                out[1] = ToByte(tone(c.y));
                out[2] = ToByte(tone(c.z));
            }
            out[3] = static_cast<uint8_t>(std::lround(Clamp01(a) * 255));
        }
    };
    const int count = std::max(1, threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < count; ++t) {
        // A worker writes the pixels and layer entries of its own rows alone, so no lock is
        // needed.
        pool.emplace_back([&, t]() {
            for (int y = t; y < height; y += count) renderRow(y);
        });
    }
    // The workers use locals of this call by reference, so all must finish before the image is
    // returned.
    for (std::thread& th : pool) th.join();
    return image;
}

}  // namespace render3d
