/*
 * Builds small 3D scenes out of primitives and renders each to an image: icons and a stand full of
 * spectators. Each picture function makes its own Scene, registers materials first because shapes
 * refer to them by the returned index, adds the shapes, calls Finish and only then renders. The
 * icons share a flat front camera and one light rig, while the crowd sets up its own perspective
 * view, lamps and fog. Its variety comes from hashing seed, row and column, not from a running
 * random generator.
 */
#include "scenery.h"

#include <cmath>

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
    render3d::Light key;
    key.direction = Vec3(-0.5f, -0.8f, 0.6f);
    key.color = Vec3(1.2f, 1.15f, 1.05f);
    key.shadows = false;
    render3d::Light rim;
    rim.direction = Vec3(0.8f, 0.2f, -0.3f);
    rim.color = Vec3(0.35f, 0.35f, 0.45f);
    rim.shadows = false;
    s.lights = {key, rim};
    s.ambient = Vec3(0.3f, 0.3f, 0.32f);
    return s;
}

// Looks along +y with x to the right and z up, so icon shapes are laid out in the x-z plane and a
// smaller y is nearer the viewer. The projection is orthographic, so distance doesn't change their
// size; halfWidth sets the scale, and raising it shrinks the icon.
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
    Material m;
    m.color = red ? Rgb(210, 24, 22) : Rgb(26, 72, 220);
    m.color2 = red ? Rgb(120, 8, 10) : Rgb(10, 30, 120);
    m.texture = Texture::Leather;
    m.specular = 1.0f;
    m.shininess = 60;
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
    Material m;
    m.color = Rgb(236, 232, 222);
    m.color2 = Rgb(170, 166, 160);
    m.texture = Texture::Leather;
    m.specular = 0.6f;
    m.shininess = 40;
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
        // The laces step down the shaft and towards the toe: i = 0 to 3 gives z = 6, 2.8, -0.4 and
        // -3.6 while x goes from 0.9 to 2.7.
        const float z = 6 - 3.2f * static_cast<float>(i);
        scene.Capsule(Vec3(0.9f + 0.6f * static_cast<float>(i), -3.6f, z + 0.8f),
                      Vec3(0.9f + 0.6f * static_cast<float>(i), -3.6f, z - 0.8f), 0.5f, 0.5f, laceM, 0);
    }
    scene.Finish();
    return render3d::Render(scene, FrontCamera(11), size, size, IconLight());
}

Image RenderCrowd(int seed, int width, int height, float light)
{
    render3d::Scene scene;
    const Vec3 shirts[8] = {Rgb(150, 30, 30), Rgb(30, 50, 120), Rgb(200, 190, 170), Rgb(40, 40, 44),
                            Rgb(90, 110, 60),  Rgb(170, 120, 40), Rgb(120, 60, 110), Rgb(60, 90, 120)};
    const Vec3 skins[4] = {Rgb(220, 170, 130), Rgb(170, 115, 80), Rgb(110, 70, 45), Rgb(200, 150, 110)};
    std::vector<int> shirtM, skinM;
    for (const Vec3& c : shirts) {
        Material m;
        m.color = c;
        m.color2 = c * 0.6f;
        m.texture = Texture::Fabric;
        m.textureScale = 0.8f;
        m.sheen = 0.3f;
        shirtM.push_back(scene.AddMaterial(m));
    }
    for (const Vec3& c : skins) {
        Material m;
        m.color = c;
        m.color2 = c * 0.8f;
        m.texture = Texture::Skin;
        m.sheen = 0.35f;
        m.specular = 0.2f;
        skinM.push_back(scene.AddMaterial(m));
    }
    Material hairMaterial;
    hairMaterial.color = Rgb(30, 22, 18);
    hairMaterial.color2 = Rgb(60, 44, 30);
    hairMaterial.texture = Texture::Hair;
    const int hairM = scene.AddMaterial(hairMaterial);
    Material seat;
    seat.color = Rgb(24, 20, 22);
    const int seatM = scene.AddMaterial(seat);
    Material flash;
    flash.color = Vec3(1, 1, 1);
    flash.emissive = 6;
    const int flashM = scene.AddMaterial(flash);
    // The floor's slope matches the seating: each row goes 60 back and 27 up, and 27 / 60 = 0.45,
    // so this normal is at right angles to that climb. Changing the row steps below means changing
    // the normal too.
    scene.Plane(Vec3(0, -0.45f, 1), -40, seatM);
    for (int row = 0; row < 6; ++row) {
        const float y = 60.f * static_cast<float>(row);
        const float z = 27.f * static_cast<float>(row);
        for (int col = -5; col <= 5; ++col) {
            // These values depend only on seed, row and column, so the same seed repeats the same
            // crowd. Each one drives several choices, which ties them together: h2 picks both
            // shirt and cheering, so h2 below 0.375 gives shirts 0 to 2 and never passes the 0.4
            // needed to raise the arms.
            const float h = render3d::Hash3(seed, row, col);
            const float h2 = render3d::Hash3(seed + 11, row, col);
            const float h3 = render3d::Hash3(seed + 23, row, col);
            // Seats are 44 apart with up to 10 of jitter either way; odd rows shift by half a
            // seat, so they sit between the people in front.
            const float x = 44.f * static_cast<float>(col) + 20 * (h - 0.5f) + (row % 2 ? 22.f : 0.f);
            const Vec3 base(x, y, z);
            // An h2 of 0.55 gives 4.4 and so shirt 4; a value of 1 would give 8, which the modulo
            // wraps to 0 to stay inside the table.
            const int shirt = shirtM[static_cast<size_t>(static_cast<int>(h2 * 8) % 8)];
            const int skin = skinM[static_cast<size_t>(static_cast<int>(h3 * 4) % 4)];
            const float stand = h > 0.45f ? 12.f : 0.f;
            scene.Ellipsoid(base + Vec3(0, 0, 22 + stand), Vec3(19, 12, 24), shirt, 0);
            scene.Sphere(base + Vec3(0, -1, 54 + stand), 10, skin, 3);
            // Hair on the crown and back, so the faces turned to the ring read as faces.
            if (h3 > 0.2f) scene.Sphere(base + Vec3(0, 2.5f, 57.5f + stand), 9.6f, hairM, 0.8f);
            // Cheering: arms up for about half of them.
            if (h2 > 0.4f) {
                const float spread = 10 + 14 * h3;
                scene.Capsule(base + Vec3(-14, 0, 36 + stand), base + Vec3(-spread - 8, -6, 78 + stand + 10 * h), 4.5f, 4, shirt, 2);
                scene.Capsule(base + Vec3(14, 0, 36 + stand), base + Vec3(spread + 8, -6, 78 + stand + 10 * h2), 4.5f, 4, shirt, 2);
                scene.Sphere(base + Vec3(-spread - 8, -6, 82 + stand + 10 * h), 5, skin, 1.5f);
                scene.Sphere(base + Vec3(spread + 8, -6, 82 + stand + 10 * h2), 5, skin, 1.5f);
            }
            if (render3d::Hash3(seed + 5, row, col) > 0.93f) scene.Sphere(base + Vec3(8, -14, 48 + stand), 2.2f, flashM);
        }
    }
    scene.Finish();
    render3d::Camera cam;
    cam.orthographic = false;
    // Seeds 0, 1 and 2 put the camera at x = -30, 0 and 30, and the pattern repeats from there.
    cam.position = Vec3(30.f * static_cast<float>(seed % 3 - 1), -95, 105);
    cam.forward = render3d::Normalize(Vec3(0, 1, -0.12f));
    cam.right = Vec3(1, 0, 0);
    // forward has no x part, so it is already perpendicular to right and the cross product has
    // unit length, about (0, -0.12, -0.99).
    cam.down = render3d::Cross(cam.forward, cam.right);
    cam.focal = 1.25f;
    render3d::Settings st;
    st.samples = 3;
    render3d::Light key;
    key.direction = Vec3(0.3f * static_cast<float>(seed % 2 ? 1 : -1), -0.6f, 0.8f);
    const float warm = seed % 2 ? 1.f : 0.8f;
    // light = 0 still leaves a factor of 0.4 and light = 1 gives 1.3, while the back light scales
    // by light alone and vanishes at 0.
    key.color = Vec3(1.1f, 0.95f * warm, 0.75f * warm) * (0.4f + 0.9f * light);
    key.softness = 6;
    render3d::Light back;
    back.direction = Vec3(0, 1, 0.4f);
    back.color = Vec3(0.4f, 0.45f, 0.7f) * light;
    back.shadows = false;
    st.lights = {key, back};
    st.ambient = Vec3(0.05f, 0.05f, 0.08f);
    st.fogColor = Vec3(0.02f, 0.02f, 0.04f);
    st.fogDensity = 0.0022f;
    st.background = [](const Vec3&, float, float v) { return Vec3(0.01f, 0.01f, 0.02f) * (1 - v); };
    return render3d::Render(scene, cam, width, height, st);
}
