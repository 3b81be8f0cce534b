// The ring-card girl of the corner screen: a slim figure in a sequinned dress, long waved
// hair, both hands closing on the sides of the round card.
#include <cmath>

#include "common/figure.h"

namespace figure {

using render3d::Material;
using render3d::Normalize;
using render3d::Rgb;
using render3d::Scene;

namespace {

// A wavy lock of hair: ellipsoids along a falling line, each turned along it so the strands
// of the hair texture run down the lock.
void Lock(Scene& scene, const Frame& head, const Vec3& from, const Vec3& to, float width, float wave, float phase, int hair)
{
    const int pieces = 6;
    Vec3 last = head.Point(from);
    for (int i = 1; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / pieces;
        const float sway = wave * std::sin(t * 7.0f + phase);
        const Vec3 local = from + (to - from) * t + Vec3(sway, 0.4f * sway, 0);
        const Vec3 at = head.Point(local);
        const Vec3 axis = at - last;
        const float r = width * (1.0f - 0.35f * t);
        scene.Ellipsoid((at + last) * 0.5f, Vec3(r, render3d::Length(axis) * 0.75f + r * 0.4f, r * 0.8f), hair, 1.6f,
                        AlongAxis(axis, head.Dir({1, 0, 0})));
        last = at;
    }
}

}  // namespace

Face CardGirlFace()
{
    // Fair, blue-eyed, her brows darker than her blond hair; red lips, mauve lids.
    Face face = Coloured(Rgb(238, 198, 172), Rgb(206, 150, 124), Rgb(190, 90, 96), Rgb(120, 84, 48), Rgb(70, 110, 150));
    face.female = true;
    face.lipstick = Rgb(178, 22, 42);
    face.eyeShadow = Rgb(120, 76, 96);
    face.hairStyle = HairStyle::Waves;
    face.jaw = 0.95f;
    face.chin = 0.85f;
    face.cheek = 1.05f;
    face.noseLength = 0.92f;
    face.smile = 0.5f;
    face.lipsFull = 0.9f;
    face.size = 0.97f;
    return face;
}

int AddCardGirl(Scene& scene, const Pose& poseIn, const Card& card, const Vec3& gaze)
{
    const Face face = CardGirlFace();
    Material skinMat = render3d::Surface(face.skin, face.skinShade, render3d::Texture::Skin, 0.22f, 24, 0.25f);
    skinMat.textureScale = 0.6f;
    skinMat.scatter = Vec3(0.3f, 0.1f, 0.06f);
    const int skin = AddPainted(scene, skinMat, 1);
    Material dressMat;
    dressMat.specular = 0.5f;
    dressMat.shininess = 110;
    dressMat.sheen = 0.5f;
    // Sequins: each little disc catches the lamp its own way.
    dressMat.paint = [](const Vec3& p) {
        const float s = render3d::Hash3(static_cast<int>(std::floor(p.x * 2.6f)), static_cast<int>(std::floor(p.y * 2.6f)),
                                        static_cast<int>(std::floor(p.z * 2.6f)));
        return render3d::Mix(Rgb(150, 12, 26), Rgb(230, 54, 66), s * s);
    };
    const int dress = AddPainted(scene, dressMat, 2);
    Material hairMat = render3d::Surface(Rgb(236, 200, 128), Rgb(150, 100, 48), render3d::Texture::Hair, 0.7f, 34, 0.35f);
    hairMat.textureScale = 1.6f;
    const int hair = AddPainted(scene, hairMat, 1);
    Material cardMat;
    cardMat.color = Rgb(255, 255, 255);
    cardMat.specular = 0.15f;
    cardMat.shininess = 20;
    const int cardM = AddPainted(scene, cardMat, 0);

    // The hands first: they close on the card's sides, thumbs in front, fingers behind;
    // the arms reach for them.
    Frame hands[2];
    // Her own proportions: narrower shoulders, a shorter neck and arms than a boxer's.
    Pose pose = poseIn;
    pose.shoulderHalf = 14.5f;
    pose.neckLength = 24;
    pose.upperArm = 27;
    pose.foreArm = 24;
    {
        const Joints rest = Solve(pose);
        for (int side = 0; side < 2; ++side) {
            // Facing the camera, her side 0 is on the picture's left: that hand takes the left edge.
            const float s = side == 0 ? -1.f : 1.f;
            // The hand closes on the edge beside the number, where the print leaves room: the palm
            // and fingers behind the card, the thumb in front.
            const Vec3 edge = card.centre + card.across * (s * card.halfWidth) + card.up * (card.halfHeight * 0.05f);
            const Vec3 wrist = edge + card.up * 5.8f - card.across * (s * 0.6f) + card.normal * 1.9f;
            const Vec3 fingers = Normalize(card.up * -1.f + card.across * (-s * 0.05f));
            const Vec3 back = Normalize(card.across * s + card.normal * 0.25f);
            hands[side] = Frame{Mat3::FromAxes(card.normal * -1.f, fingers, back), wrist};
            pose.wrist[side] = rest.body.ToLocal().Apply(wrist - rest.body.t);
        }
    }
    const Joints j = Solve(pose);
    const Sculptor p{scene, j.pelvis};
    const Sculptor w{scene, j.waist};
    const Sculptor c{scene, j.chest};

    // Body, neck and head, with the arms out of the shoulders.
    scene.BeginGroup();
    p.E({0, -1.0f, 2.0f}, {16.0f, 11.5f, 11.0f}, skin, 0);
    w.E({0, 0.3f, 1.0f}, {11.6f, 8.4f, 8.5f}, skin, 7.0f);
    c.E({0, -0.3f, 2.0f}, {12.0f, 8.8f, 9.0f}, skin, 7.0f);
    c.E({0, -0.6f, 11.0f}, {12.4f, 9.0f, 9.0f}, skin, 6.0f);
    c.E({0, -1.2f, 19.5f}, {13.4f, 7.2f, 5.4f}, skin, 5.0f);
    for (int side = -1; side <= 1; side += 2) {
        const float sx = static_cast<float>(side);
        // Shoulders slope down from the neck.
        c.C({3.0f * sx, -2.5f, 25.0f}, {12.5f * sx, -1.5f, 21.5f}, 3.6f, 3.0f, skin, 3.5f);
        c.E({5.2f * sx, 6.2f, 10.5f}, {5.6f, 4.6f, 5.4f}, skin, 3.5f);
        c.C({1.6f * sx, 6.3f, 22.6f}, {12.5f * sx, 1.5f, 23.6f}, 0.55f, 0.55f, skin, 1.6f);
        p.C({8.0f * sx, 0.5f, -2.0f}, {8.5f * sx, 1.5f, -38.0f}, 7.2f, 5.2f, skin, 3.0f);
    }
    render3d::Shape& notch = c.S({0, 7.2f, 24.0f}, 1.0f, skin, 1.2f);
    notch.subtract = true;
    scene.Capsule(j.neck.Point({0, 0, -1}), j.neck.Point({0, 1.0f, 14}), 5.0f, 4.8f, skin, 3.0f);
    for (int side = 0; side < 2; ++side) {
        const Vec3 shoulder = j.shoulder[side], elbow = j.elbow[side];
        const Vec3 upper = Normalize(elbow - shoulder);
        scene.Sphere(shoulder + upper * 0.5f, 4.2f, skin, 3.0f);
        scene.Capsule(shoulder, elbow, 3.8f, 2.8f, skin, 2.0f);
    }
    AddHead(scene, j.head, face, gaze);
    // Forearms and hands, each a piece of its own so a hand never melts into the card.
    for (int side = 0; side < 2; ++side) {
        scene.BeginGroup();
        const Vec3 elbow = j.elbow[side], wrist = j.wrist[side];
        const Vec3 upper = Normalize(elbow - j.shoulder[side]);
        scene.Capsule(elbow - upper * 6.0f, elbow, 3.0f, 2.8f, skin, 0);
        scene.Capsule(elbow, wrist, 2.8f, 2.05f, skin, 1.2f);
        Hand hand;
        hand.size = 0.9f;
        for (float& curl : hand.curl) curl = 0.5f;
        hand.thumbCurl = 0;
        hand.thumbAim = Vec3(-0.15f, 0.95f, -0.18f);
        AddHand(scene, hands[side], hand, skin);
    }
    // The dress: a shell over the body, cut straight above the bust and at the hem, with
    // thin straps; the cuts take only the dress.
    scene.BeginGroup();
    p.E({0, -1.0f, 2.0f}, {17.4f, 12.6f, 11.8f}, dress, 0);
    p.E({0, -0.5f, -13.0f}, {17.6f, 13.0f, 17.0f}, dress, 6.0f);
    w.E({0, 0.3f, 1.0f}, {12.3f, 9.0f, 9.0f}, dress, 7.0f);
    c.E({0, -0.3f, 2.0f}, {12.6f, 9.4f, 9.4f}, dress, 7.0f);
    c.E({0, -0.6f, 11.0f}, {13.0f, 9.6f, 9.4f}, dress, 6.0f);
    for (int side = -1; side <= 1; side += 2) {
        const float sx = static_cast<float>(side);
        c.E({5.2f * sx, 6.7f, 10.5f}, {6.1f, 5.1f, 5.9f}, dress, 3.5f);
    }
    render3d::Shape& neckline = c.B({0, 0, 30.0f}, {30, 30, 14.5f}, 0, dress, 1.5f);
    neckline.subtract = true;
    render3d::Shape& hem = p.B({0, 0, -56.0f}, {40, 40, 22.0f}, 0, dress, 0);
    hem.subtract = true;
    for (int side = -1; side <= 1; side += 2) {
        const float sx = static_cast<float>(side);
        c.C({6.0f * sx, 9.5f, 15.3f}, {9.0f * sx, 1.0f, 24.8f}, 0.45f, 0.45f, dress, 0.4f);
        c.C({9.0f * sx, 1.0f, 24.8f}, {8.0f * sx, -7.5f, 17.0f}, 0.45f, 0.45f, dress, 0.4f);
    }
    // Long hair in waves: a full crown parted on one side, locks framing her face and
    // falling over her shoulders, the rest down her back.
    scene.BeginGroup();
    const Frame& h = j.head;
    const float k = face.size;
    auto E = [&](const Vec3& at, const Vec3& r, float blend, const Mat3& turn) {
        scene.Ellipsoid(h.Point(at * k), r * k, hair, blend * k, Frame{h.m * turn, Vec3()}.ToLocal());
    };
    E({0, -1.8f, 3.8f}, {8.3f, 10.2f, 9.9f}, 0, Mat3());
    E({-0.8f, 0.4f, 8.0f}, {8.2f, 9.4f, 5.6f}, 2.5f, Mat3());
    E({0, -6.8f, -8.0f}, {9.6f, 5.6f, 14.0f}, 3.0f, Mat3());
    // Swept from the parting over her brow to the side.
    E({2.6f, 6.4f, 7.0f}, {5.2f, 3.0f, 2.4f}, 2.0f, Mat3::RotateY(-0.45f));
    for (int side = -1; side <= 1; side += 2) {
        const float sx = static_cast<float>(side);
        Lock(scene, h, Vec3(7.6f * sx, 3.6f, 3.0f) * k, Vec3(10.2f * sx, 4.0f, -24.0f) * k, 2.6f * k, 1.3f * k, sx, hair);
        Lock(scene, h, Vec3(7.8f * sx, 0.5f, 4.0f) * k, Vec3(11.5f * sx, 0.5f, -28.0f) * k, 3.2f * k, 1.5f * k, 1 + sx, hair);
        Lock(scene, h, Vec3(6.8f * sx, -3.5f, 4.0f) * k, Vec3(10.0f * sx, -4.5f, -31.0f) * k, 3.4f * k, 1.4f * k, 2.5f + sx, hair);
        Lock(scene, h, Vec3(4.5f * sx, -7.0f, 3.0f) * k, Vec3(6.5f * sx, -8.0f, -30.0f) * k, 3.6f * k, 1.2f * k, 4 + sx, hair);
    }
    // The card, a stiff board; its front is exactly the rectangle it was given.
    scene.BeginGroup();
    scene.Box(card.centre + card.normal * 0.25f, Vec3(card.halfWidth, 0.25f, card.halfHeight), 0, cardM, 0,
              Frame{Mat3::FromAxes(card.across, card.normal, card.up), Vec3()}.ToLocal());
    return cardM;
}

}  // namespace figure
