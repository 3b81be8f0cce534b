// The fight screen's sprite sheets: BOXERS.png (standing, walking, punching; 125 x 125 cells,
// 8 columns) and DOWN.png (falling; 160 x 260 cells, 6 columns, plus the count and the signs).
// Every cell shows the boxer from above, facing the bottom of the cell, centred on the cell.
#include "rendered.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "rig.h"
#include "type.h"

using render3d::Vec3;

namespace {

constexpr float Pi = 3.14159265f;
// Screen pixels per centimetre; DOWN cells are drawn at zoom 0.9, so they are rendered larger.
constexpr float StandingScale = 0.8f;
constexpr float DownScale = 0.8f / 0.9f;

float Ease(float t) { return t * t * (3 - 2 * t); }

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

render3d::Settings SpriteLight()
{
    render3d::Settings s;
    s.samples = 3;
    // Arena lamps nearly overhead, so the light stays right whatever the sprite's turn.
    render3d::Light key;
    key.direction = Vec3(-0.18f, -0.26f, 1);
    key.color = Vec3(1.05f, 1.0f, 0.92f);
    key.softness = 3;
    render3d::Light fill;
    fill.direction = Vec3(0.6f, 0.5f, 0.35f);
    fill.color = Vec3(0.22f, 0.24f, 0.3f);
    fill.shadows = false;
    s.lights = {key, fill};
    s.ambient = Vec3(0.3f, 0.3f, 0.34f);
    s.ambientGround = Vec3(0.12f, 0.1f, 0.09f);
    s.exposure = 1.1f;
    return s;
}

// The shadow on the canvas: dark and tight round the body, gone within a few pixels. A soft
// wide shadow runs two men in a clinch into one grey blob; a narrow dark rim keeps each man's
// outline, and the gloves' colours, clear where he stands over the other. It is the body's
// own cover blurred a little, so its edge is as smooth as the body's and darkest in the nooks.
void AddContactShadow(Image& cell)
{
    constexpr int Reach = 5;
    constexpr float Sigma = 1.8f, Gain = 2.2f, Darkest = 0.7f;
    float kernel[2 * Reach + 1];
    float total = 0;
    for (int k = -Reach; k <= Reach; ++k) {
        kernel[k + Reach] = std::exp(-static_cast<float>(k * k) / (2 * Sigma * Sigma));
        total += kernel[k + Reach];
    }
    for (float& k : kernel) k /= total;
    const int w = cell.width, h = cell.height;
    std::vector<float> across(static_cast<size_t>(w * h), 0.f), cover(static_cast<size_t>(w * h), 0.f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int k = -Reach; k <= Reach; ++k) {
                const int nx = x + k;
                if (nx >= 0 && nx < w) sum += kernel[k + Reach] * static_cast<float>(cell.Pixel(nx, y)[3]) / 255.f;
            }
            across[static_cast<size_t>(y * w + x)] = sum;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int k = -Reach; k <= Reach; ++k) {
                const int ny = y + k;
                if (ny >= 0 && ny < h) sum += kernel[k + Reach] * across[static_cast<size_t>(ny * w + x)];
            }
            cover[static_cast<size_t>(y * w + x)] = sum;
        }
    // Body over shadow; the shadow's own colour is a warm near-black.
    static const float shade[3] = {6, 4, 3};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float shadow = Darkest * std::min(1.f, Gain * cover[static_cast<size_t>(y * w + x)]);
            uint8_t* p = cell.Pixel(x, y);
            const float a = static_cast<float>(p[3]) / 255.f;
            const float out = a + shadow * (1 - a);
            if (out <= 0) continue;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint8_t>(std::lround((static_cast<float>(p[c]) * a + shade[c] * shadow * (1 - a)) / out));
            p[3] = static_cast<uint8_t>(std::lround(out * 255));
        }
}

Image RenderCell(const rig::Pose& pose, const rig::Look& look, int w, int h, float pxPerCm)
{
    render3d::Scene scene;
    rig::AddBoxer(scene, pose, look);
    scene.Finish();
    render3d::Camera cam;
    cam.orthographic = true;
    cam.position = Vec3(0, 0, 400);
    cam.right = Vec3(1, 0, 0);
    cam.down = Vec3(0, 1, 0);
    cam.forward = Vec3(0, 0, -1);
    cam.halfWidth = static_cast<float>(w) * 0.5f / pxPerCm;
    Image cell = render3d::Render(scene, cam, w, h, SpriteLight());
    AddContactShadow(cell);
    return cell;
}

rig::Pose Guard(float bob)
{
    rig::Pose p;
    // A bob is a small dip and weave: knees give, head slips, gloves settle.
    p.pelvis.z -= 2.5f * bob;
    p.headOffset.x = -1.8f * bob;
    p.headOffset.y = 2 + 0.8f * bob;
    p.stanceYaw += 0.05f * bob;
    p.glove[0] = p.glove[0] + Vec3(-0.8f * bob, 1.6f * bob, -1.5f * bob);
    p.glove[1] = p.glove[1] + Vec3(0.6f * bob, -0.8f * bob, -1.0f * bob);
    p.lean += 0.03f * bob;
    return p;
}

rig::Pose Walk(float phase)
{
    rig::Pose p;
    const float a = phase * 2 * Pi;
    for (int side = 0; side < 2; ++side) {
        const float q = a + (side == 0 ? 0.f : Pi);
        const float baseY = side == 0 ? 6.f : -6.f;
        const float baseX = side == 0 ? 13.f : -13.f;
        // A long stride, so the boots show beyond the shoulders from above.
        p.ankle[side] = Vec3(baseX, baseY + 26 * std::sin(q), 8 + 9 * std::max(0.f, std::cos(q)));
        p.footYaw[side] = side == 0 ? 0.1f : -0.35f;
    }
    // Shoulders counter the hips; the guard sways with the step.
    const float s = std::sin(a);
    p.pelvisYaw = 0.2f + 0.2f * s;
    p.stanceYaw = 0.3f - 0.14f * s;
    p.pelvis = Vec3(0.8f * s, 0, 93 + 1.8f * std::cos(2 * a));
    p.glove[0] = p.glove[0] + Vec3(0, -2.5f * s, 0.6f * std::cos(2 * a));
    p.glove[1] = p.glove[1] + Vec3(0, 2.5f * s, 0.6f * std::cos(2 * a));
    p.headOffset.x = 0.8f * s;
    return p;
}

// Lead-hand jab: the left arm shoots straight out, the shoulder turning in behind it.
rig::Pose Jab(float e)
{
    rig::Pose p;
    p.glove[0] = Lerp(p.glove[0], Vec3(3, 78, 54), e);
    p.elbowHint[0] = Lerp(Vec3(1, -0.2f, -1), Vec3(0.6f, 0, -1), e);
    p.stanceYaw = 0.35f + 0.2f * e;
    p.pelvisYaw = 0.25f + 0.12f * e;
    p.headOffset.x = -2.5f * e;
    p.lean = 0.12f + 0.06f * e;
    p.ankle[0].y += 5 * e;
    // The weight stays back over the rear foot, which also keeps the glove inside the cell.
    p.pelvis.y -= 8 * e;
    p.glove[1] = p.glove[1] + Vec3(-1, -2, 2) * e;
    return p;
}

// Rear-hand cross: the hips and shoulders whip round and the right arm reaches furthest.
rig::Pose Cross(float e)
{
    rig::Pose p;
    p.glove[1] = Lerp(p.glove[1], Vec3(-1, 80, 53), e);
    p.elbowHint[1] = Lerp(Vec3(-1, -0.2f, -1), Vec3(-0.5f, 0, -1), e);
    p.stanceYaw = 0.35f - 0.85f * e;
    p.pelvisYaw = 0.25f - 0.6f * e;
    p.footYaw[1] = -0.6f + 0.55f * e;
    p.ankle[1] = p.ankle[1] + Vec3(2, 2, 0) * e;
    p.pelvis.y -= 8 * e;
    p.headOffset.x = 2.5f * e;
    p.lean = 0.12f + 0.12f * e;
    p.glove[0] = Lerp(p.glove[0], Vec3(9, 18, 58), e);
    return p;
}

// The fall: knocked back about the hips, landing flat on the back, arms flung wide.
rig::Pose Fall(int frame)
{
    static const float angle[8] = {5, 15, 30, 47, 63, 77, 86, 90};
    static const float progress[8] = {0.04f, 0.14f, 0.3f, 0.48f, 0.65f, 0.8f, 0.93f, 1};
    const float t = progress[frame];
    rig::Pose p = Guard(0);
    p.fall = angle[frame] * Pi / 180;
    p.faceDetail = true;
    p.eyesClosed = frame >= 4;
    p.pivotLocal = Vec3(0, 0, 93);
    p.pivotWorld = Vec3(0, 0, 12.5f + 80.5f * std::cos(p.fall) * (1 - 0.35f * t));
    p.lean = 0.12f * (1 - t);
    p.stanceYaw = 0.35f * (1 - t) + 0.06f * t;
    p.pelvisYaw = 0.25f * (1 - t);
    // The head snaps back first and settles facing up.
    p.headTilt = frame == 0 ? -0.35f : (frame < 5 ? -0.5f : -0.15f);
    p.headTurn = 0.5f * Ease(t);
    const float arms = Ease(std::min(1.f, t * 1.3f));
    p.glove[0] = Lerp(p.glove[0], Vec3(44, -5, 72), arms);
    p.glove[1] = Lerp(p.glove[1], Vec3(-47, -4, 30), arms);
    p.elbowHint[0] = Lerp(p.elbowHint[0], Vec3(0.3f, -1, 0.2f), arms);
    p.elbowHint[1] = Lerp(p.elbowHint[1], Vec3(-0.3f, -1, -0.2f), arms);
    // Legs buckle in the air and stretch out on the canvas.
    const float buckle = std::sin(t * Pi);
    p.ankle[0] = Lerp(Vec3(12, 14, 8), Vec3(17, -6, 6), t) + Vec3(0, 14 * buckle, 10 * buckle);
    p.ankle[1] = Lerp(Vec3(-12, -15, 8), Vec3(-12, -7, 9), t) + Vec3(0, 10 * buckle, 16 * buckle);
    p.footYaw[0] = Lerp(Vec3(0.15f, 0, 0), Vec3(0.5f, 0, 0), t).x;
    p.footYaw[1] = Lerp(Vec3(-0.6f, 0, 0), Vec3(-0.45f, 0, 0), t).x;
    return p;
}

struct Punch {
    int firstCell;
    int cells;
    bool jab;
};

// The opponent's sheet cells: walk 0..7, guard 8, jab 18..24, cross 33..38, bob 46..48; the
// player's: walk 9..17, jab 25..31, cross 40..45, bob 49..51. The cell before each punch is its
// unshown start state, which the other fighter's sheet uses or nobody sees.
void Standing(int cell, rig::Pose& pose, bool& red)
{
    static const float jab7[7] = {0.06f, 0.18f, 0.38f, 0.62f, 0.86f, 1.0f, 0.45f};
    static const float cross6[6] = {0.1f, 0.3f, 0.58f, 0.85f, 1.0f, 0.42f};
    red = true;
    if (cell <= 7) {
        pose = Walk(static_cast<float>(cell) / 8);
    } else if (cell == 8) {
        pose = Guard(0);
    } else if (cell <= 17) {
        red = false;
        // 17 only shows on the first pass, between 16 and 9.
        pose = Walk(cell == 17 ? 7.5f / 8 : static_cast<float>(cell - 9) / 8);
    } else if (cell <= 24) {
        pose = Jab(jab7[cell - 18]);
    } else if (cell <= 31) {
        red = false;
        pose = Jab(jab7[cell - 25]);
    } else if (cell == 32) {
        red = false;
        pose = Guard(0);
    } else if (cell <= 38) {
        pose = Cross(cross6[cell - 33]);
    } else if (cell == 39) {
        pose = Guard(0);
    } else if (cell <= 45) {
        red = false;
        pose = Cross(cross6[cell - 40]);
    } else if (cell <= 48) {
        pose = Guard(static_cast<float>(cell - 46) / 2);
    } else {
        red = false;
        pose = Guard(static_cast<float>(cell - 49) / 2);
    }
}

void DrawCount(Image& sheet)
{
    type::Style s;
    s.size = 44;
    s.top[0] = 1; s.top[1] = 0.96; s.top[2] = 0.72;
    s.bottom[0] = 0.95; s.bottom[1] = 0.62; s.bottom[2] = 0.1;
    s.outlineWidth = 2.6;
    s.outline[0] = 0.18; s.outline[1] = 0.02; s.outline[2] = 0.0;
    s.shadowOffset = 2.5;
    s.shadow[3] = 0.55;
    for (int n = 0; n < 10; ++n) {
        const int c = n / 3, r = n % 3;
        Image cell(119, 48);
        // The referee's count reads one more than the count step: 1 .. 10.
        type::DrawCentered(cell, std::to_string(n + 1), 0, 0, 119, 46, s);
        type::Copy(sheet, cell, 6 + 125 * c, 818 + 48 * r);
    }
    type::Style k = s;
    k.size = 40;
    k.letterSpacing = 1;
    k.top[0] = 1; k.top[1] = 0.55; k.top[2] = 0.35;
    k.bottom[0] = 0.8; k.bottom[1] = 0.04; k.bottom[2] = 0.02;
    k.outline[0] = 0.08; k.outline[1] = 0; k.outline[2] = 0;
    Image ko(119, 48);
    type::DrawCentered(ko, "K.O.", 0, 0, 119, 46, k);
    type::Copy(sheet, ko, 381, 866);
    k.size = 30;
    k.letterSpacing = 0;
    Image tko(107, 37);
    type::DrawCentered(tko, "T.K.O.", 0, 0, 107, 35, k);
    type::Copy(sheet, tko, 385, 920);
}

}  // namespace

bool MakeFighterSheets(const std::string& gfx)
{
    Image boxers(1024, 1024);
    for (int cell = 0; cell < 52; ++cell) {
        rig::Pose pose;
        bool red;
        Standing(cell, pose, red);
        const Image img = RenderCell(pose, red ? rig::RedCorner() : rig::BlueCorner(), 125, 125, StandingScale);
        type::Copy(boxers, img, 125 * (cell % 8), 125 * (cell / 8));
    }
    Image down(1024, 1024);
    for (int cell = 0; cell < 16; ++cell) {
        const bool red = cell >= 8;
        const Image img = RenderCell(Fall(cell % 8), red ? rig::RedCorner() : rig::BlueCorner(), 160, 260, DownScale);
        type::Copy(down, img, 160 * (cell % 6), 260 * (cell / 6));
    }
    DrawCount(down);
    return WritePng(boxers, gfx + "/BOXERS.png") && WritePng(down, gfx + "/DOWN.png");
}
