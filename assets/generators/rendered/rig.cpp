/*
 * Builds a whole boxer for the sprites from capsules, ellipsoids and boxes. A Look gives the
 * colours and a Pose the joint targets and angles; AddBoxer turns the colours into materials, then
 * chains frames from the root through hips and torso to the head. Feet are aimed in the root frame
 * and gloves in an unturned body frame, and the knees and elbows are solved between those targets
 * and the hips and shoulders. Shapes go into the caller's scene from the legs upward, and the
 * scene is left for the caller to finish.
 */
#include "rig.h"

#include <cmath>

#include "common/figure.h"

namespace rig {

using render3d::Mat3;
using render3d::Mix;
using render3d::Material;
using render3d::Rgb;
using render3d::Scene;
using render3d::Texture;

// The limbs are solved and placed as the close figures' are.
using figure::AlongAxis;
using figure::SolveJoint;
using Xform = figure::Frame;

// The shade colours are the darker second colour of each material. The hair cover isn't set here,
// so it keeps the default.
Look RedCorner()
{
    Look l;
    l.skin = Rgb(214, 160, 124);
    l.skinShade = Rgb(180, 118, 90);
    l.hair = Rgb(58, 38, 26);
    l.hairShade = Rgb(30, 20, 14);
    l.gloves = Rgb(205, 22, 20);
    l.glovesShade = Rgb(120, 8, 10);
    l.shorts = Rgb(150, 16, 22);
    l.shortsShade = Rgb(90, 8, 12);
    l.trim = Rgb(236, 226, 200);
    l.boots = Rgb(96, 18, 22);
    return l;
}

Look BlueCorner()
{
    Look l;
    l.skin = Rgb(156, 104, 72);
    l.skinShade = Rgb(118, 74, 50);
    l.hair = Rgb(22, 18, 16);
    l.hairShade = Rgb(10, 8, 8);
    l.gloves = Rgb(24, 70, 214);
    l.glovesShade = Rgb(10, 30, 120);
    l.shorts = Rgb(20, 50, 150);
    l.shortsShade = Rgb(10, 24, 80);
    l.trim = Rgb(240, 240, 236);
    l.boots = Rgb(236, 236, 236);
    // Less than full cover moves the hair back and up, which bares more of the forehead.
    l.hairCover = 0.8f;
    return l;
}

// Adds a new set of materials on each call, so two boxers in one scene don't share colours. Side 0
// is the figure's +x side throughout, and +y is forward.
void AddBoxer(Scene& scene, const Pose& pose, const Look& look)
{
    Material skinM = render3d::Surface(look.skin, look.skinShade, Texture::Skin, 0.18f, 18, 0.22f);
    const int skin = scene.AddMaterial(skinM);
    Material hairM = render3d::Surface(look.hair, look.hairShade, Texture::Hair, 0.15f, 12);
    hairM.textureScale = 1.5f;
    const int hair = scene.AddMaterial(hairM);
    Material gloveM = render3d::Surface(look.gloves, look.glovesShade, Texture::Leather, 0.9f, 70, 0.15f);
    const int glove = scene.AddMaterial(gloveM);
    Material shortsM = render3d::Surface(look.shorts, look.shortsShade, Texture::Satin, 0.7f, 28, 0.55f);
    const int shorts = scene.AddMaterial(shortsM);
    // Trim and waistband start as copies of the shorts and so keep their satin highlights; just
    // the main colour and the texture change.
    Material trimM = shortsM;
    trimM.color = look.trim;
    trimM.texture = Texture::None;
    const int trim = scene.AddMaterial(trimM);
    Material bandM = shortsM;
    bandM.color = Mix(look.shorts, look.trim, 0.45f);
    bandM.texture = Texture::None;
    const int band = scene.AddMaterial(bandM);
    Material bootM = render3d::Surface(look.boots, look.boots * 0.6f, Texture::Leather, 0.5f, 40);
    const int boot = scene.AddMaterial(bootM);
    Material darkM;
    darkM.color = Rgb(20, 14, 12);
    darkM.specular = 0.6f;
    darkM.shininess = 60;
    const int dark = scene.AddMaterial(darkM);
    Material lipM;
    lipM.color = look.skinShade * 0.7f;
    const int lips = scene.AddMaterial(lipM);

    // The fall is applied first and the turn second, so he tips over his own side axis whichever
    // way he faces.
    const Mat3 whole = Mat3::RotateZ(pose.turn) * Mat3::RotateX(pose.fall);
    // With this offset pivotLocal always lands exactly on pivotWorld, whatever the turn and fall.
    const Xform root{whole, pose.pivotWorld - whole.Apply(pose.pivotLocal)};
    // Hips sit back as he leans in, keeping the shoulders over the sprite's pivot.
    const Vec3 pelvis = pose.pelvis - Vec3(0, 30 * std::sin(pose.lean), 0);
    // The lean tips the spine toward +y. At a lean of 0.3 with no yaw or side lean, the hips move
    // back 8.9 and a point 30 up the spine comes forward by the same 8.9, back to where it was.
    const Xform torso = root.Then(pelvis, Mat3::RotateZ(pose.stanceYaw) * Mat3::RotateX(-pose.lean) *
                                                   Mat3::RotateY(pose.sideLean));
    // The hips take the pelvis yaw but not the lean, so shorts and legs stay upright under a bent
    // torso.
    const Xform hips = root.Then(pelvis, Mat3::RotateZ(pose.pelvisYaw));
    // Uses the unshifted pelvis and no rotation of its own, so glove targets stay put when the
    // lean or the stance changes.
    const Xform body = root.Then(pose.pelvis, Mat3());
    const Mat3 torsoInv = torso.ToLocal();
    const Mat3 hipsInv = hips.ToLocal();

    // Legs first: the torso blends over their tops.
    for (int side = 0; side < 2; ++side) {
        const float sx = side == 0 ? 1.f : -1.f;
        const Vec3 hip = hips.Point(Vec3(9 * sx, 0, -7));
        Vec3 ankle = root.Point(pose.ankle[side]);
        // Thigh 45 and shin 44 span at most 89 from hip to ankle. The hint picks the side the knee
        // bends to, and goes through the root so that it turns and falls with him.
        const Vec3 knee = SolveJoint(hip, ankle, 45, 44, root.Dir(pose.kneeHint[side]));
        const Vec3 thighMid = hip + (knee - hip) * 0.42f;
        scene.Capsule(hip, knee, 8.2f, 6.0f, skin, 2);
        scene.Capsule(hip, thighMid, 9.8f, 9.4f, shorts, 1.5f);
        scene.Capsule(knee, ankle, 5.8f, 4.2f, skin, 1.5f);
        // Boots: a shaft and a foot.
        const Vec3 shin = render3d::Normalize(knee - ankle);
        scene.Capsule(ankle, ankle + shin * 11, 5.0f, 5.2f, boot, 1);
        // Foot yaw is measured from the root, not the hips, so twisting the pelvis doesn't swivel
        // the planted feet.
        const Mat3 yaw = Mat3::RotateZ(pose.footYaw[side]);
        const Vec3 forward = root.Dir(yaw.Apply(Vec3(0, 1, 0)));
        const Vec3 up = root.Dir(Vec3(0, 0, 1));
        const Vec3 footCentre = ankle + forward * 6.5f - up * 3.5f;
        const Mat3 footRot = AlongAxis(forward, render3d::Cross(forward, up));
        // The foot reaches 19 ahead of the ankle and 6 behind it. Its sole is 7.7 below, so an
        // ankle target must sit about that far above the floor.
        scene.Ellipsoid(footCentre, Vec3(4.8f, 12.5f, 4.2f), boot, 2.5f, footRot);
        // Laces: a pale stripe along the boot's front.
        scene.Capsule(ankle + shin * 10 + forward * 4.2f, ankle + forward * 7 + up * 0.5f, 0.9f, 0.9f, trim, 0);
    }

    // Shorts and waistband.
    scene.Ellipsoid(hips.Point(Vec3(0, 1.5f, -2)), Vec3(17.5f, 11.5f, 14), shorts, 4, hipsInv);
    scene.Ellipsoid(hips.Point(Vec3(0, 1.8f, 10.5f)), Vec3(16.6f, 11.1f, 2.4f), band, 1.0f, hipsInv);

    // Torso.
    scene.Ellipsoid(torso.Point(Vec3(0, 1, 24)), Vec3(14, 10, 12), skin, 5, torsoInv);
    scene.Ellipsoid(torso.Point(Vec3(0, -2, 38)), Vec3(18, 9.5f, 13), skin, 6, torsoInv);
    scene.Ellipsoid(torso.Point(Vec3(0, 1.5f, 41)), Vec3(16.5f, 10.5f, 11), skin, 5, torsoInv);
    for (int side = 0; side < 2; ++side) {
        const float sx = side == 0 ? 1.f : -1.f;
        scene.Ellipsoid(torso.Point(Vec3(7.5f * sx, 6.5f, 41)), Vec3(7.5f, 5, 6.5f), skin, 4, torsoInv);
    }
    scene.Capsule(torso.Point(Vec3(-10, -1.5f, 50)), torso.Point(Vec3(10, -1.5f, 50)), 6.5f, 6.5f, skin, 5);
    scene.Capsule(torso.Point(Vec3(0, 0, 50)), torso.Point(Vec3(0, 2, 62)), 6.2f, 5.8f, skin, 4);

    // Head.
    const Xform head = torso.Then(Vec3(pose.headOffset.x, 2 + pose.headOffset.y, 72 + pose.headOffset.z),
                                  Mat3::RotateZ(pose.headTurn) * Mat3::RotateX(-pose.headTilt));
    // The head frame hangs from the torso, so it follows every lean before its own turn and tilt;
    // a positive tilt lowers the face.
    const Mat3 headInv = head.ToLocal();
    scene.Ellipsoid(head.Point(Vec3(0, 0, 2)), Vec3(8, 9.5f, 10.5f), skin, 0, headInv);
    scene.Ellipsoid(head.Point(Vec3(0, 3.5f, -5)), Vec3(6.6f, 7, 6.2f), skin, 3, headInv);
    scene.Ellipsoid(head.Point(Vec3(0, 9.6f, -0.5f)), Vec3(1.6f, 2.0f, 2.8f), skin, 1.2f, headInv);
    scene.Capsule(head.Point(Vec3(-4, 8.0f, 3.2f)), head.Point(Vec3(4, 8.0f, 3.2f)), 1.5f, 1.5f, skin, 1.5f);
    for (int side = 0; side < 2; ++side) {
        const float sx = side == 0 ? 1.f : -1.f;
        scene.Ellipsoid(head.Point(Vec3(7.8f * sx, 0, 0)), Vec3(1.6f, 3, 3.6f), skin, 1, headInv);
    }
    if (look.hairCover > 0) {
        // At a cover of 0.8 the hair centre moves from (0, -1.2, 3.5) to (0, -1.6, 3.9); its size
        // stays the same.
        const float c = look.hairCover;
        scene.Ellipsoid(head.Point(Vec3(0, -1.2f - (1 - c) * 2, 3.5f + (1 - c) * 2)), Vec3(8.4f, 9.6f, 10.0f), hair,
                        0.8f, headInv);
    }
    if (pose.faceDetail) {
        for (int side = 0; side < 2; ++side) {
            const float sx = side == 0 ? 1.f : -1.f;
            // Closed eyes are wider slits at half the height, 0.45 instead of 0.9.
            const Vec3 r = pose.eyesClosed ? Vec3(1.7f, 0.5f, 0.45f) : Vec3(1.5f, 0.7f, 0.9f);
            scene.Ellipsoid(head.Point(Vec3(3.2f * sx, 8.1f, 1.0f)), r, dark, 0, headInv);
        }
        scene.Ellipsoid(head.Point(Vec3(0, 8.6f, -5.2f)), Vec3(2.6f, 1.0f, 0.7f), lips, 0.3f, headInv);
    }

    // Arms and gloves.
    for (int side = 0; side < 2; ++side) {
        const float sx = side == 0 ? 1.f : -1.f;
        const Vec3 shoulder = torso.Point(Vec3(19 * sx, 0, 49));
        const Vec3 gloveAt = body.Point(pose.glove[side]);
        // The wrist stops 7 short of the glove target on the line from the shoulder, so the target
        // must not coincide with the shoulder.
        Vec3 wrist = gloveAt - render3d::Normalize(gloveAt - shoulder) * 7.0f;
        const Vec3 elbow = SolveJoint(shoulder, wrist, 24, 22, body.Dir(pose.elbowHint[side]));
        const Vec3 fore = render3d::Normalize(wrist - elbow);
        scene.Sphere(shoulder, 7.2f, skin, 4);
        scene.Capsule(shoulder, elbow, 6.0f, 4.6f, skin, 3);
        scene.Capsule(elbow, wrist, 4.8f, 3.9f, skin, 2);
        const Vec3 side3 = torso.Dir(Vec3(sx, 0, 0));
        const Mat3 gloveRot = AlongAxis(fore, side3);
        // Gloves are drawn a size large: at sprite scale they carry the whole action.
        const Vec3 gc = wrist + fore * 7.0f;
        scene.Box(wrist - fore * 1.0f, Vec3(5.6f, 3.4f, 5.6f), 4.0f, trim, 0.8f, gloveRot);
        scene.Ellipsoid(gc, Vec3(8.6f, 10.8f, 9.2f), glove, 1.5f, gloveRot);
        // Thumb along the inner side.
        scene.Ellipsoid(gc - fore * 2.0f - side3 * 6.6f + torso.Dir(Vec3(0, 0, 2)), Vec3(3.2f, 6.0f, 3.4f), glove, 1.8f,
                        gloveRot);
    }
}

}  // namespace rig
