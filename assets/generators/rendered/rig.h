// One boxer rig, posed by a handful of joint targets, sculpted into the renderer's shapes.
// Body frame: x to the boxer's left, y forward (where he faces), z up; centimetres, feet on z = 0.
#pragma once

#include "common/render3d.h"

namespace rig {

using render3d::Vec3;

struct Look {
    Vec3 skin, skinShade;
    Vec3 hair, hairShade;
    Vec3 gloves, glovesShade;
    Vec3 shorts, shortsShade;
    Vec3 trim;      // waistband and stripe
    Vec3 boots;
    float hairCover = 1;  // 0 shaved .. 1 full
};

Look RedCorner();
Look BlueCorner();

struct Pose {
    float stanceYaw = 0.35f;   // torso turned so the lead (left) shoulder is forward
    float lean = 0.12f;        // forward lean of the torso
    float sideLean = 0;
    float pelvisYaw = 0.25f;
    Vec3 pelvis{0, 0, 93};
    Vec3 headOffset{0, 2, 0};  // in torso frame
    float headTilt = 0.25f;    // chin down
    float headTurn = 0;        // toward the boxer's left
    // Glove centres in the body frame, measured from the pelvis.
    Vec3 glove[2]{{7, 27, 56}, {-8, 19, 52}};  // [0] lead (left), [1] rear (right)
    Vec3 elbowHint[2]{{1, -0.2f, -1}, {-1, -0.2f, -1}};
    // Ankles on the ground frame, and each foot's heading.
    Vec3 ankle[2]{{12, 14, 8}, {-12, -15, 8}};
    float footYaw[2]{0.15f, -0.6f};
    Vec3 kneeHint[2]{{0.2f, 1, 0}, {-0.3f, 1, 0}};
    // Whole body: turned backward about the x axis through pivotLocal, placed at pivotWorld.
    float fall = 0;
    float turn = 0;            // whole body about z, after the fall
    Vec3 pivotLocal{0, 0, 93};
    Vec3 pivotWorld{0, 0, 93};
    bool faceDetail = false;   // eyes and mouth, for views that see the face
    bool eyesClosed = false;
};

// Adds the posed boxer to the scene; the materials are added once per call.
void AddBoxer(render3d::Scene& scene, const Pose& pose, const Look& look);

}  // namespace rig
