/*
 * Builds small render3d scenes of a glove and a boot out of simple solids and renders them as
 * square icons, while the crowd picture comes from a filled-in StandsView handed to PaintStands.
 * The two icons share one pair of lamps and one head-on camera, so they match in light and
 * viewpoint. Each icon adds its materials first, because the shapes refer to them by the returned
 * index, then the shapes, then calls Finish before Render.
 */
#include "scenery.h"

#include <cmath>
#include <cstdint>

#include "common/render3d.h"

using render3d::Mat3;
using render3d::Material;
using render3d::Rgb;
using render3d::Texture;
using render3d::Vec3;

namespace {

render3d::Settings IconLight()
{
    render3d::Settings s;
    s.samples = 4;
    const render3d::Light key = render3d::Lamp(Vec3(-0.5f, -0.8f, 0.6f), Vec3(1.2f, 1.15f, 1.05f), false);
    const render3d::Light rim = render3d::Lamp(Vec3(0.8f, 0.2f, -0.3f), Vec3(0.35f, 0.35f, 0.45f), false);
    s.lights = {key, rim};
    s.ambient = Vec3(0.3f, 0.3f, 0.32f);
    return s;
}

// Looks along +y from y = -100 with x to the right and z up in the picture, so a shape with a
// lower y stands in front of one with a higher y.
render3d::Camera FrontCamera(float halfWidth)
{
    render3d::Camera c;
    c.orthographic = true;
    c.position = Vec3(0, -100, 0);
    c.forward = Vec3(0, 1, 0);
    c.right = Vec3(1, 0, 0);
    c.down = Vec3(0, 0, -1);
    c.halfWidth = halfWidth;
    return c;
}

}  // namespace

Image RenderGloveIcon(bool red, int size)
{
    render3d::Scene scene;
    Material m = render3d::Surface(red ? Rgb(210, 24, 22) : Rgb(26, 72, 220), red ? Rgb(120, 8, 10) : Rgb(10, 30, 120), Texture::Leather, 1.0f, 60);
    const int glove = scene.AddMaterial(m);
    Material cuff;
    cuff.color = Rgb(240, 236, 226);
    cuff.specular = 0.3f;
    const int cuffM = scene.AddMaterial(cuff);
    const Mat3 tilt = Mat3::RotateY(-0.5f);
    scene.Ellipsoid(Vec3(1, 0, 2), Vec3(7, 6, 8), glove, 0, tilt);
    scene.Ellipsoid(Vec3(-5, -1, -1), Vec3(2.6f, 2.6f, 4.5f), glove, 1.5f, Mat3::RotateY(0.4f));
    scene.Capsule(Vec3(-2, 0, -7), Vec3(2.5f, 0, -9.5f), 4.6f, 4.6f, cuffM, 1);
    scene.Finish();
    return render3d::Render(scene, FrontCamera(11.5f), size, size, IconLight());
}

Image RenderBootIcon(int size)
{
    render3d::Scene scene;
    Material m = render3d::Surface(Rgb(236, 232, 222), Rgb(170, 166, 160), Texture::Leather, 0.6f, 40);
    const int boot = scene.AddMaterial(m);
    Material sole;
    sole.color = Rgb(40, 30, 26);
    const int soleM = scene.AddMaterial(sole);
    Material lace;
    lace.color = Rgb(200, 30, 30);
    const int laceM = scene.AddMaterial(lace);
    scene.Capsule(Vec3(-3, 0, 8), Vec3(-3, 0, -3), 4.2f, 4.6f, boot, 0);
    scene.Ellipsoid(Vec3(1.5f, 0, -5), Vec3(8.5f, 4, 3.4f), boot, 2.5f);
    scene.Box(Vec3(1, 0, -8.4f), Vec3(9, 4, 0.9f), 0.8f, soleM, 0.5f);
    for (int i = 0; i < 4; ++i) {
        // The laces sit at z 6, 2.8, -0.4 and -3.6, each 0.6 further toward the toe than the one
        // above; y = -3.6 puts them on the side facing the camera.
        const float z = 6 - 3.2f * static_cast<float>(i);
        scene.Capsule(Vec3(0.9f + 0.6f * static_cast<float>(i), -3.6f, z + 0.8f),
                      Vec3(0.9f + 0.6f * static_cast<float>(i), -3.6f, z - 0.8f), 0.5f, 0.5f, laceM, 0);
    }
    scene.Finish();
    return render3d::Render(scene, FrontCamera(11), size, size, IconLight());
}

Image RenderCrowd(int seed, int width, int height, float light)
{
    // A close look at a few rows of the stands: the nearest row's heads a seventh of the
    // picture's height.
    StandsView v;
    v.width = width;
    v.height = height;
    // Rows are laid out in fractions of the height: at 100 pixels the sizes are 13 in front and 6
    // at the back, and frontY is 102, just past the bottom edge.
    v.frontSize = height * 0.13;
    v.backSize = height * 0.06;
    v.frontY = height * 1.02;
    v.backY = height * 0.3;
    v.rows = 4;
    // Even light 0 leaves 0.35; the dim photo's 0.35 becomes 0.6125 and a full 1 becomes 1.1.
    v.light = 0.35 + 0.75 * light;
    // The seed's parity also moves ringX, so neighbouring seeds differ in more than their random
    // numbers: 7 gives 0.3 and 222, 2 gives 0.7 and 67.
    v.ringX = seed % 2 ? 0.3 : 0.7;
    v.seed = static_cast<uint32_t>(seed) * 31u + 5u;
    return PaintStands(v);
}
