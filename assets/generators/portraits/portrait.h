// The boxer portraits: who each boxer is (traits, from his portrait number) and how he is drawn.
#pragma once

#include "colour.h"
#include "common/figure.h"
#include "common/image.h"

constexpr int PortraitCount = 38;

enum class Ancestry { European, Latin, EastAsian, Brown, African };
// The cuts and beards are the sculpted figure's own.
using Hair = figure::HairStyle;
using Beard = figure::Beard;
enum class Wear { Bare, Towel, Robe, Vest };

struct Traits {
    Ancestry ancestry = Ancestry::European;
    Colour skin, hair, beardColour, eyes, backdrop, cloth, trim;
    double turn = 0;      // head yaw, radians; positive turns the face to the picture's right
    double roll = 0;      // head tilt, radians
    double headWidth = 50, faceLength = 142, top = 38, centreX = 128;
    double cheek = 1, jaw = 0.9, chin = 0.4, neck = 0.8, shoulders = 112;
    double eyeSize = 1, eyeOpen = 0.42, eyeTilt = 0, eyeGap = 0.42, crease = 1;
    double browThick = 1, browArch = 0.5, browLow = 0;
    double noseWidth = 0.2, noseLength = 1, noseCrook = 0, lips = 1, mouthWidth = 0.31, earSize = 1;
    double smirk = 0;
    Hair hairStyle = Hair::Crop;
    Beard beard = Beard::None;
    Wear wear = Wear::Bare;
    bool scar = false, plaster = false, swollen = false, cut = false, bruise = false, cauliflower = false;
    bool greying = false;
    int plasterSpot = 0;  // 0 brow, 1 nose, 2 cheekbone
    double rimWarm = 0.5;  // 0 cool rim light, 1 warm
};

Traits DesignBoxer(int number);  // number 1..38
Image PaintPortrait(const Traits& traits, int number);
