// People seen close: the boxers of the result and corner pictures and the ring-card girl,
// sculpted with their muscles, faces, hands and gloves. (The fight sprites, seen from far
// above, keep their simpler rig.)
// Frames: x to the person's left, y forward (where he faces), z up; centimetres.
#pragma once

#include "common/render3d.h"

namespace figure {

using render3d::Mat3;
using render3d::Vec3;

// A placement: world = m.Apply(local) + t, so the columns of m are the local axes.
struct Frame {
    Mat3 m;
    Vec3 t;
    Vec3 Point(const Vec3& v) const { return m.Apply(v) + t; }
    Vec3 Dir(const Vec3& v) const { return m.Apply(v); }
    Frame Then(const Vec3& offset, const Mat3& turn) const { return {m * turn, Point(offset)}; }
    Mat3 ToLocal() const;  // world to local, for the shapes' rotations
};

// Shapes placed in a frame, every length times k.
struct Sculptor {
    render3d::Scene& scene;
    Frame f;
    float k = 1;
    render3d::Shape& E(const Vec3& c, const Vec3& r, int m, float blend, const Mat3& turn = Mat3()) const
    {
        return scene.Ellipsoid(f.Point(c * k), r * k, m, blend * k, Frame{f.m * turn, Vec3()}.ToLocal());
    }
    render3d::Shape& C(const Vec3& a, const Vec3& b, float ra, float rb, int m, float blend) const
    {
        return scene.Capsule(f.Point(a * k), f.Point(b * k), ra * k, rb * k, m, blend * k);
    }
    render3d::Shape& S(const Vec3& c, float r, int m, float blend) const { return scene.Sphere(f.Point(c * k), r * k, m, blend * k); }
    render3d::Shape& B(const Vec3& c, const Vec3& half, float round, int m, float blend, const Mat3& turn = Mat3()) const
    {
        return scene.Box(f.Point(c * k), half * k, round * k, m, blend * k, Frame{f.m * turn, Vec3()}.ToLocal());
    }
};

enum class HairStyle { Shaved, Buzz, Crop, Afro, Cornrows, Receding, Mohawk, HighTop, Twists, Swept, Bald, Waves };
enum class Beard { None, Stubble, Moustache, Goatee, Full, ChinStrap };

struct Face {
    Vec3 skin, skinShade, lips, hair, beardColour, eyes;
    HairStyle hairStyle = HairStyle::Buzz;
    Beard beard = Beard::None;
    float stubble = 0;      // shadow of a shaved beard, 0..1, under any beard
    bool coiled = false;    // tightly curled hair: a fine speckle, not strands
    // Proportions, 1 the average man.
    float width = 1, length = 1;  // of the head, and of the face below the eyes
    float jaw = 1, brow = 1, cheek = 1, chin = 1;
    float noseWidth = 1, noseLength = 1, noseCrook = 0;  // a broken nose sits off the middle
    float lipsFull = 1, mouthWidth = 1;
    float eyeSize = 1, eyeOpen = 1, eyeTilt = 0;  // tilt: outer corners up
    float crease = 1;       // the fold over the upper lid; low for a single lid
    float browThick = 1, browArch = 0.5f, browLow = 0;
    float earSize = 1;
    float size = 1;
    float shine = 1;        // the skin's gloss: 1 sweat under the ring lamps, less for a matt face
    float whites = 1;       // brightness of the whites of the eyes, under a brighter exposure
    bool female = false;    // a softer jaw and brow, lashes, lipstick and eye shadow
    Vec3 eyeShadow, lipstick;
    // Marks of the trade.
    bool scar = false, cut = false, bruise = false, cauliflower = false;
    int plaster = 0;        // 0 none, 1 over the brow, 2 across the nose, 3 on the cheekbone
    int swollen = 0;        // a puffed eye: 0 none, 1 his left, -1 his right
    // Expression.
    float mouthOpen = 0;    // 0 shut .. 1 a shout
    float smile = 0;
    float eyesClosed = 0;   // 0 open .. 1 shut
    float squint = 0;       // lower lids up
    // Punishment taken in this fight: 0 none, 1 hurt, 2 badly hurt.
    int damage = 0;
};

// A face of these colours (linear), its beard the colour of its hair.
Face Coloured(const Vec3& skin, const Vec3& skinShade, const Vec3& lips, const Vec3& hair, const Vec3& eyes);

// Adds a head in the frame (origin between the ears at eye level); the eyes look at gaze.
void AddHead(render3d::Scene& scene, const Frame& head, const Face& face, const Vec3& gaze);

struct Kit {
    Vec3 gloves, glovesShade, trunks, trunksShade, trim, boots, laces;
};

struct Boxer {
    Face face;
    Kit kit;
    float bulk = 1;      // muscle
    float sweat = 1;     // gloss of the body's skin, as the face's shine
    int bodyDamage = 0;  // bruised ribs: 0 none, 1 hurt, 2 badly hurt
};

// The player's man in blue and the opponent in red, as the result and corner pictures show them.
Boxer BlueBoxer();
Boxer RedBoxer();

struct Pose {
    // Whole body: turned about z by heading, then tipped back by fall about the pivot.
    float heading = 0;
    float fall = 0;
    Vec3 pivotLocal{0, 0, 92};
    Vec3 pivotWorld{0, 0, 92};
    Vec3 pelvis{0, 0, 92};    // hip-joint height; the body frame's origin sits below it on the floor
    float waistSide = 0;
    float chestYaw = 0, chestLean = 0, chestSide = 0;  // lean forward is positive
    float headYaw = 0, headTilt = 0, headRoll = 0;     // tilt: chin down is positive
    // Wrists in the body frame, with where the elbows point and where the backs of the
    // hands face; [0] left, [1] right.
    Vec3 wrist[2]{{14, 24, 128}, {-14, 20, 126}};
    Vec3 elbowHint[2]{{1, -0.3f, -1}, {-1, -0.3f, -1}};
    Vec3 handBack[2]{{1, 0, 0.4f}, {-1, 0, 0.4f}};
    // Ankles in the body frame, knee directions and each foot's heading.
    Vec3 ankle[2]{{11, 6, 8}, {-11, -6, 8}};
    Vec3 kneeHint[2]{{0.15f, 1, 0}, {-0.15f, 1, 0}};
    float footYaw[2]{0.15f, -0.3f};
    float shoulderHalf = 17.5f, upperArm = 29, foreArm = 26;
    float neckLength = 27;
};

// Adds the posed boxer, each part in its own union group after whatever is in the scene.
void AddBoxer(render3d::Scene& scene, const Pose& pose, const Boxer& boxer, const Vec3& gaze);

// Joints of the posed body, for props that must meet them (a card in the hands).
struct Joints {
    Frame body, pelvis, waist, chest, neck, head;
    Vec3 shoulder[2], elbow[2], wrist[2];
};
Joints Solve(const Pose& pose);

// The boxer's trunk from the waist to the shoulders, every surface moved out by inflate:
// inflated, it is the body of what he wears over it.
void AddTrunk(render3d::Scene& scene, const Joints& joints, float bulk, float inflate, int material);

// Helpers shared with the other figures.
// Adds the material with its family of contour lines, and fine strokes over faces.
int AddPainted(render3d::Scene& scene, render3d::Material material, int ink, bool fine = false);
// Elbow or knee of a two-bone limb reaching for target, bent toward hint; target may be pulled in.
Vec3 SolveJoint(const Vec3& root, Vec3& target, float upper, float lower, const Vec3& hint);
// World-to-local rotation for a shape whose local y runs along axis.
Mat3 AlongAxis(const Vec3& axis, const Vec3& sideHint);
// An open hand in its frame (origin at the wrist, y along the fingers, z the back of the
// hand, x toward the thumb): curl 0 flat .. 1 a fist for the fingers, thumb apart.
struct Hand {
    float curl[4]{0.3f, 0.35f, 0.4f, 0.45f};  // index .. little finger
    float thumbCurl = 0.2f;
    float thumbSpread = 0.5f;
    Vec3 thumbAim;  // where the thumb points from its root, in the hand's frame; none: by spread
    float size = 1;
};
void AddHand(render3d::Scene& scene, const Frame& wrist, const Hand& hand, int skin);

// The ring-card girl in her sequinned dress, posed by pose (its proportions made hers),
// her hands closing on a card whose front is the rectangle card (centre, half width and half
// height along the given axes, facing -normal). Returns the card's material.
struct Card {
    Vec3 centre, across, up, normal;  // across and up are unit vectors in the card's plane
    float halfWidth = 10, halfHeight = 7;
};
int AddCardGirl(render3d::Scene& scene, const Pose& pose, const Card& card, const Vec3& gaze);
Face CardGirlFace();

}  // namespace figure
