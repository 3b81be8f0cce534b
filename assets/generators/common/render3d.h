// A small ray-marcher over signed distance fields: the fighters, the ring, the portraits and
// the scene pictures are all sculpted from these shapes and lit the same way, so that every
// rendered picture shares one light and one look.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/image.h"

namespace render3d {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3() = default;
    Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator*(const Vec3& o) const { return {x * o.x, y * o.y, z * o.z}; }
    Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
};
inline float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(const Vec3& a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Normalize(const Vec3& a)
{
    const float l = Length(a);
    return l > 1e-12f ? a / l : Vec3(0, 0, 1);
}
inline Vec3 Mix(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float SmoothStep(float e0, float e1, float x)
{
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Rows of a rotation; Apply turns a vector, ApplyInverse turns it back.
struct Mat3 {
    Vec3 r0{1, 0, 0}, r1{0, 1, 0}, r2{0, 0, 1};
    Vec3 Apply(const Vec3& v) const { return {Dot(r0, v), Dot(r1, v), Dot(r2, v)}; }
    Vec3 ApplyInverse(const Vec3& v) const { return r0 * v.x + r1 * v.y + r2 * v.z; }
    Mat3 operator*(const Mat3& o) const;  // (this * o).Apply(v) == Apply(o.Apply(v))
    static Mat3 RotateX(float radians);
    static Mat3 RotateY(float radians);
    static Mat3 RotateZ(float radians);
    // Columns are the images of the x, y and z axes.
    static Mat3 FromAxes(const Vec3& xAxis, const Vec3& yAxis, const Vec3& zAxis);
};

// Colours are given in display values 0..1 and kept linear inside.
Vec3 Rgb(int r, int g, int b);
Vec3 Rgb(float r, float g, float b);

enum class Texture : uint8_t { None, Hair, Leather, Canvas, Skin, Satin, Fabric, Metal, Crowd };

struct Material {
    Vec3 color{0.5f, 0.5f, 0.5f};
    Vec3 color2{0.3f, 0.3f, 0.3f};   // second colour of a texture
    float specular = 0.1f;
    float shininess = 16;
    float sheen = 0;                  // rim light at grazing angles (satin, skin)
    Texture texture = Texture::None;
    float textureScale = 1;
    float emissive = 0;               // lights itself (crowd flashes, lamps)
    // Light that passes under the surface and comes out reddened at the shadow's edge (skin).
    Vec3 scatter{};
    // Which family of contour lines the painted finish draws round it: 0 none; lines run where
    // one family meets another (skin and trunks) but not inside one (skin and lips).
    int ink = 0;
    // Small features (a face): the painted finish keeps its strokes fine over them.
    bool fine = false;
    // Painted colour at a point (linear), in place of colour and texture: logos, prints.
    std::function<Vec3(const Vec3&)> paint{};
    // Paint that also sets how much of the specular a point keeps, 0..1, where it covers matt
    // parts (brows and stubble on shiny skin): one pass gives both. In place of paint.
    std::function<Vec3(const Vec3&, float& gloss)> paintGloss{};
};

// A material of one colour (two, for a texture) with the shine it takes from the lamps.
Material Surface(const Vec3& colour, const Vec3& colour2, Texture texture, float specular, float shininess, float sheen = 0);

enum class ShapeKind : uint8_t { Sphere, Ellipsoid, Capsule, RoundBox, Cylinder, Plane };

struct Shape {
    ShapeKind kind = ShapeKind::Sphere;
    Vec3 a;              // centre, or capsule/cylinder start
    Vec3 b;              // capsule/cylinder end; plane normal
    Vec3 size;           // ellipsoid radii, box half size
    float radius = 0;    // sphere/capsule/cylinder radius, box rounding, plane offset
    float radius2 = 0;   // capsule end radius (tapered), 0 = same
    float blend = 0;     // smooth union width with everything before it
    bool subtract = false;
    int material = 0;
    // Shapes blend only with shapes of their own group; groups meet with a hard edge, so an
    // arm held against the ribs stays an arm. Groups are runs of consecutive shapes.
    int group = 0;
    Mat3 rotation;       // world to local, for ellipsoids and boxes
    // Filled by Scene::Finish.
    Vec3 boundCentre;
    float boundRadius = 0;
    bool unbounded = false;
};

class Scene {
public:
    std::vector<Material> materials;
    std::vector<Shape> shapes;
    // Bounds of runs of consecutive shapes, filled by Finish: rays skip whole runs at once.
    struct Block {
        Vec3 centre;
        float radius = 0;
        bool unbounded = false;
        int first = 0, count = 0;
    };
    std::vector<Block> blocks;
    // How far beyond its surface, in blends, a shape's bound reaches. A smooth union still
    // moves the surface a little out to a whole blend; at half, rays that just miss a bound
    // see a step there (a crease on a sculpted face).
    float blendReach = 0.5f;

    int AddMaterial(const Material& material);
    Shape& Sphere(const Vec3& centre, float radius, int material, float blend = 0);
    Shape& Ellipsoid(const Vec3& centre, const Vec3& radii, int material, float blend = 0,
                     const Mat3& rotation = Mat3());
    Shape& Capsule(const Vec3& a, const Vec3& b, float radiusA, float radiusB, int material,
                   float blend = 0);
    Shape& Box(const Vec3& centre, const Vec3& halfSize, float rounding, int material,
               float blend = 0, const Mat3& rotation = Mat3());
    Shape& Cylinder(const Vec3& a, const Vec3& b, float radius, int material, float blend = 0);
    Shape& Plane(const Vec3& normal, float offset, int material);
    // Shapes added from now on form a new group.
    void BeginGroup() { ++currentGroup; }
    void Finish();

private:
    int currentGroup = 0;
    Shape& Add(const Shape& shape);
};

struct Light {
    Vec3 direction{0, 0, 1};  // toward the light
    Vec3 color{1, 1, 1};
    bool shadows = true;
    float softness = 8;       // higher is harder
};

// A lamp from this direction, casting soft shadows unless told not to.
Light Lamp(const Vec3& direction, const Vec3& colour, bool shadows = true, float softness = 8);

struct Camera {
    bool orthographic = true;
    Vec3 position;
    Vec3 right{1, 0, 0};
    Vec3 down{0, 1, 0};        // image rows run along this
    Vec3 forward{0, 0, -1};
    float halfWidth = 1;       // orthographic: world units from centre to the left edge
    float focal = 1;           // perspective: distance of the image plane of half width 1
    float centreX = 0.5f, centreY = 0.5f;  // where the axis meets the image, 0..1
};

// A perspective camera at eye looking at target, held level: its right runs along the ground.
Camera LookAt(const Vec3& eye, const Vec3& target, float focal, float centreY = 0.5f);

struct Settings {
    int samples = 4;                  // per axis
    std::vector<Light> lights;
    Vec3 ambient{0.25f, 0.25f, 0.28f};
    Vec3 ambientGround{0.1f, 0.09f, 0.08f};  // ambient from below
    float occlusion = 1;              // strength of the distance-field occlusion
    float exposure = 1;
    float maxDistance = 4000;
    // Colour of a ray that hits nothing (direction, image u, v), linear; none = transparent.
    std::function<Vec3(const Vec3&, float, float)> background;
};

// What the ray through each pixel's centre met: distance along the ray (negative for
// nothing), the surface's normal and the material that coloured it (-1 for nothing).
struct Layers {
    int width = 0, height = 0;
    std::vector<float> depth;
    std::vector<Vec3> normal;
    std::vector<int> material;
};

// Renders with the given number of threads; the result is the same for any thread count.
// With layers, also records what each pixel's centre ray hit.
Image Render(const Scene& scene, const Camera& camera, int width, int height,
             const Settings& settings, int threads = 8, Layers* layers = nullptr);

// Deterministic noise helpers shared by the generators.
float Hash3(int x, int y, int z);
float Noise3(const Vec3& p);          // value noise, 0..1
float Fbm(const Vec3& p, int octaves);

// Linear colour to display byte.
uint8_t ToByte(float linear);

}  // namespace render3d
