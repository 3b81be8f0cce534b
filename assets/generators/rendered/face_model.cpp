// The corner screen's close-ups of the player's man: his eyes, nose, mouth and body, the same
// figure as in the result pictures, under a studio lamp, bruised and cut as the fight goes.
#include <cmath>
#include <vector>

#include "common/finish.h"
#include "common/figure.h"
#include "rendered.h"

using render3d::Vec3;

namespace {

render3d::Settings StudioLight()
{
    render3d::Settings st;
    st.samples = 3;
    const render3d::Light key = render3d::Lamp(Vec3(-0.6f, -0.8f, 0.6f), Vec3(1.3f, 1.2f, 1.05f), true, 12);
    const render3d::Light fill = render3d::Lamp(Vec3(0.8f, -0.6f, 0.1f), Vec3(0.25f, 0.27f, 0.34f), false);
    const render3d::Light rim = render3d::Lamp(Vec3(0.7f, 0.8f, 0.4f), Vec3(0.75f, 0.7f, 0.65f), false);
    st.lights = {key, fill, rim};
    st.ambient = Vec3(0.14f, 0.13f, 0.15f);
    st.ambientGround = Vec3(0.06f, 0.05f, 0.05f);
    st.background = [](const Vec3&, float u, float v) {
        const float dx = u - 0.4f, dy = v - 0.35f;
        const float glow = std::exp(-(dx * dx + dy * dy) * 4.f);
        return render3d::Rgb(46, 32, 26) * (0.35f + 0.8f * glow);
    };
    return st;
}

}  // namespace

Image RenderCloseUp(int area, int damage, int width, int height)
{
    render3d::Scene scene;
    scene.blendReach = 1;
    figure::Pose pose;
    pose.heading = 3.14159f;
    pose.headYaw = -0.12f;
    // Guard up by the temples, so the body shows whole between the gloves.
    pose.wrist[0] = Vec3(24, 14, 150);
    pose.wrist[1] = Vec3(-24, 14, 150);
    pose.elbowHint[0] = Vec3(0.6f, -0.2f, -1);
    pose.elbowHint[1] = Vec3(-0.6f, -0.2f, -1);
    pose.handBack[0] = Vec3(1, 0, 0.3f);
    pose.handBack[1] = Vec3(-1, 0, 0.3f);
    figure::Boxer boxer = figure::BlueBoxer();
    boxer.face.damage = damage;
    boxer.bodyDamage = damage;
    const figure::Joints j = figure::Solve(pose);
    // Where each close-up looks and how much it takes in (centimetres across).
    const Vec3 eyes = j.head.Point({0, 8, 0.6f}), nose = j.head.Point({0, 9, -2.8f}), mouth = j.head.Point({0, 9, -8.0f});
    const Vec3 body = j.chest.Point({0, 9, 8});
    const Vec3 targets[4] = {eyes, nose, mouth, body};
    const float across[4] = {10.5f, 10.5f, 10.5f, 58};
    const float distance = area == 3 ? 160.f : 70.f;
    figure::AddBoxer(scene, pose, boxer, targets[area] + Vec3(0, -300, 0));
    scene.Finish();
    const render3d::Camera cam = render3d::LookAt(targets[area] + Vec3(0, -distance, area == 3 ? 10.f : 2.f), targets[area],
                                                  distance / (across[area] / 2));
    render3d::Layers layers;
    Image image = render3d::Render(scene, cam, width, height, StudioLight(), 8, &layers);
    finish::Brush(image, 1);
    finish::Contours(image, layers, scene, 0.5f);
    finish::Palette(image, 0.6f);
    return image;
}
