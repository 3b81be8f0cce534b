// Who each portrait shows. Portraits 29..38 are drawn only by the African and Caribbean
// nations, so they are all Black boxers; 1..28 serve every other nation and mix the world.
#include <cmath>

#include "portrait.h"

namespace {

using A = Ancestry;

// 1..28 in order; spread so that neighbours differ.
const A WorldMix[28] = {A::European, A::African, A::Latin,    A::European, A::EastAsian, A::African, A::Brown,
                        A::European, A::Latin,   A::African,  A::European, A::EastAsian, A::Brown,   A::African,
                        A::European, A::Latin,   A::European, A::African,  A::EastAsian, A::Brown,   A::European,
                        A::Latin,    A::African, A::European, A::EastAsian, A::Brown,    A::Latin,   A::African};

// The two ends of a skin range in 0..255 RGB: depth 0 gives light, depth 1 gives deep, and values
// between are interpolated per channel.
struct Tone {
    int light[3];
    int deep[3];
};

Tone ToneOf(A a)
{
    switch (a) {
    case A::European: return {{240, 200, 176}, {214, 160, 128}};
    case A::Latin: return {{206, 154, 112}, {170, 118, 82}};
    case A::EastAsian: return {{234, 196, 160}, {206, 160, 118}};
    case A::Brown: return {{182, 128, 90}, {130, 86, 58}};
    case A::African: return {{128, 84, 56}, {58, 36, 26}};
    }
    // Reached only by a value outside the enum, since each ancestry returns above.
    return {{200, 150, 120}, {150, 100, 80}};
}

// Each style list is walked in turn for boxers of one ancestry, so repeats come late.
const Hair EuropeanHair[] = {Hair::Crop, Hair::Shaved, Hair::Receding, Hair::Swept, Hair::Mohawk, Hair::Buzz, Hair::Bald,
                             Hair::Crop, Hair::Receding};
const Hair LatinHair[] = {Hair::Buzz, Hair::Swept, Hair::Mohawk, Hair::Crop, Hair::Shaved};
const Hair EastAsianHair[] = {Hair::Swept, Hair::Buzz, Hair::Crop, Hair::Shaved};
const Hair BrownHair[] = {Hair::Crop, Hair::Receding, Hair::Buzz, Hair::Swept};
// The 17 entries match the 17 African portraits (seven in WorldMix, then 29..38), so no rank wraps
// round. Changing WorldMix changes these counts.
const Hair AfricanHair[] = {Hair::Shaved, Hair::Afro, Hair::Cornrows, Hair::HighTop, Hair::Twists, Hair::Buzz,
                            Hair::Receding, Hair::Bald, Hair::Mohawk, Hair::Crop, Hair::Cornrows, Hair::Twists,
                            Hair::Afro, Hair::Shaved, Hair::HighTop, Hair::Buzz, Hair::Receding};

// N is deduced from the array, so a list can grow without other edits. Rank 5 in a list of five
// would start again at entry 0.
template <size_t N>
Hair Pick(const Hair (&list)[N], int k)
{
    return list[static_cast<size_t>(k) % N];
}

}  // namespace

// Traits come from two sources: arithmetic on number and rank, which spreads styles evenly, and
// one dice stream, which varies the rest. The stream is read in order, so a new draw in the middle
// changes the later dice-driven traits of existing portraits. number must be at least 1, because
// it indexes WorldMix at number - 1.
Traits DesignBoxer(int number)
{
    Dice dice(static_cast<uint64_t>(number) * 7919u + 17u);
    Traits t;
    t.ancestry = number <= 28 ? WorldMix[number - 1] : A::African;
    int rank = 0;  // how many earlier portraits share his ancestry
    // Portrait 4 is European and only portrait 1 before him is too, so his rank is 1; portrait 29
    // starts at rank 7.
    for (int k = 1; k < number; ++k)
        if ((k <= 28 ? WorldMix[k - 1] : A::African) == t.ancestry)
            ++rank;

    const Tone tone = ToneOf(t.ancestry);
    // Spread the dark tones evenly over the Black boxers, then jitter.
    double depth = t.ancestry == A::African ? std::fmod(rank * 0.382 + 0.1, 1.0) : dice.Unit();
    // One draw shifts all three channels together, less in green and blue, so the skin gets
    // lighter or darker without a random tint. For African ranks 0 to 3 the depth above runs 0.1,
    // 0.482, 0.864, 0.246, which keeps successive boxers well apart.
    const double jitter = dice.Range(-0.04, 0.04);
    t.skin = Colour{(tone.light[0] + (tone.deep[0] - tone.light[0]) * depth) / 255.0 + jitter,
                    (tone.light[1] + (tone.deep[1] - tone.light[1]) * depth) / 255.0 + jitter * 0.8,
                    (tone.light[2] + (tone.deep[2] - tone.light[2]) * depth) / 255.0 + jitter * 0.6};

    // The style must be set before the hair colour, because the bleaching test below reads it.
    switch (t.ancestry) {
    case A::European: t.hairStyle = Pick(EuropeanHair, rank); break;
    case A::Latin: t.hairStyle = Pick(LatinHair, rank); break;
    case A::EastAsian: t.hairStyle = Pick(EastAsianHair, rank); break;
    case A::Brown: t.hairStyle = Pick(BrownHair, rank); break;
    case A::African: t.hairStyle = Pick(AfricanHair, rank); break;
    }

    // Of these, only blond (mean about 0.59) is bright enough to pass the 0.45 beard test further
    // down; the bleached tone, about 0.55, passes it too.
    const Colour black = Rgb255(22, 18, 16), darkBrown = Rgb255(52, 34, 24), brown = Rgb255(96, 64, 40),
                 blond = Rgb255(196, 156, 96), ginger = Rgb255(150, 70, 34), grey = Rgb255(150, 146, 140);
    if (t.ancestry == A::European) {
        const Colour options[] = {darkBrown, brown, blond, black, ginger, brown, darkBrown};
        t.hair = options[rank % 7];
        // True at rank 3, whose black hair is then mixed just over halfway to grey.
        t.greying = rank % 5 == 3;
        if (t.greying)
            t.hair = Mix(t.hair, grey, 0.55);
    } else if (t.ancestry == A::African) {
        // Ranks 4, 10 and 16 pass the remainder test, but only rank 4 also has a listed style
        // (Twists), so portrait 18 is the one bleached head.
        t.hair = (rank % 6 == 4 && (t.hairStyle == Hair::HighTop || t.hairStyle == Hair::Mohawk ||
                                   t.hairStyle == Hair::Twists))
                     ? Rgb255(200, 150, 70)  // bleached
                     : black;
        t.greying = rank % 7 == 6;
        if (t.greying)
            t.hair = Mix(t.hair, grey, 0.45);
    } else {
        t.hair = dice.Chance(0.7) ? black : darkBrown;
    }

    // Bleached heads keep dark brows and beards.
    t.beardColour = (t.hair.r + t.hair.g + t.hair.b) / 3 > 0.45 && t.ancestry == A::African ? black : t.hair;
    // A fair man's beard grows darker and redder than his hair.
    if (t.ancestry != A::African && (t.hair.r + t.hair.g + t.hair.b) / 3 > 0.45)
        t.beardColour = Mix(t.hair, Rgb255(120, 70, 36), 0.55);

    const Colour darkEyes = Rgb255(52, 32, 20), brownEyes = Rgb255(100, 62, 32), hazel = Rgb255(112, 96, 50),
                 blue = Rgb255(70, 110, 150), green = Rgb255(76, 108, 76), grey2 = Rgb255(110, 124, 134);
    if (t.ancestry == A::European) {
        // Blue is listed twice, which gives it two chances in six.
        const Colour options[] = {blue, brownEyes, green, grey2, hazel, blue};
        t.eyes = options[dice.Below(6)];
    } else {
        t.eyes = dice.Chance(0.6) ? darkEyes : brownEyes;
    }

    // Some face us, most stand three-quarter on.
    t.turn = (dice.Chance(0.5) ? 1 : -1) * (number % 5 < 2 ? dice.Range(0.02, 0.12) : dice.Range(0.18, 0.34));
    t.roll = dice.Range(-0.05, 0.05);
    // FaceOf maps many of these ranges onto the sculpted face with Span, which clamps. A value
    // outside the limits there adds no variety, so change both together. A headWidth of 51 lies
    // midway in 48..54 and gives a width factor of 1.0.
    t.headWidth = dice.Range(48, 54);
    t.faceLength = dice.Range(126, 138);
    t.top = dice.Range(30, 38);
    // Each unit off 128 moves the camera sideways by 0.1, and the backdrop's glow follows the same
    // value.
    t.centreX = 128 + dice.Range(-5, 5);
    t.cheek = dice.Range(0.95, 1.03);
    t.jaw = dice.Range(0.84, 0.97);
    t.chin = dice.Range(0.38, 0.58);
    t.neck = dice.Range(0.86, 1.04);
    t.shoulders = dice.Range(112, 130);
    t.eyeSize = dice.Range(0.95, 1.15);
    t.eyeOpen = dice.Range(0.38, 0.5);
    t.eyeTilt = dice.Range(-0.06, 0.1);
    t.eyeGap = dice.Range(0.39, 0.45);
    t.crease = 1;
    t.browThick = dice.Range(0.8, 1.3);
    t.browArch = dice.Range(0.2, 0.8);
    t.browLow = dice.Range(-1.5, 2.0);
    t.noseWidth = dice.Range(0.17, 0.23);
    t.noseLength = dice.Range(0.95, 1.05);
    // The second draw is spent only when the first succeeds, so the stream position after this
    // line differs between portraits.
    t.noseCrook = dice.Chance(0.3) ? dice.Range(-2.5, 2.5) : 0;
    t.lips = dice.Range(0.85, 1.15);
    t.mouthWidth = dice.Range(0.3, 0.37);
    t.earSize = dice.Range(0.9, 1.1);
    // FaceOf cuts negative values to zero, so about half the faces do not smile at all.
    t.smirk = dice.Range(-0.8, 0.8);
    // These draws replace the general values above. They come on top of the earlier draws, not
    // instead of them.
    switch (t.ancestry) {
    case A::African:
        t.noseWidth = dice.Range(0.23, 0.29);
        t.lips = dice.Range(1.2, 1.5);
        t.mouthWidth = dice.Range(0.33, 0.39);
        break;
    case A::EastAsian:
        // The lower part of the 0.3..0.5 span that FaceOf expects; the general range above starts
        // at 0.38.
        t.eyeOpen = dice.Range(0.3, 0.38);
        t.crease = 0.2;
        t.noseWidth = dice.Range(0.19, 0.23);
        t.cheek = dice.Range(1.0, 1.06);
        break;
    case A::Brown:
    case A::Latin: t.noseWidth = dice.Range(0.19, 0.25); break;
    case A::European: break;
    }

    // Facial hair: about half the boxers have some.
    const Beard beards[] = {Beard::None, Beard::Stubble, Beard::None, Beard::Goatee, Beard::Moustache,
                            Beard::None, Beard::Full, Beard::ChinStrap, Beard::Stubble};
    // No dice here: portrait 2 has rank 0, so 10 % 9 picks entry 1, Stubble.
    t.beard = beards[(number * 5 + rank) % 9];
    // Portrait 5 lands on entry 7, ChinStrap, and is turned to Stubble here.
    if (t.ancestry == A::EastAsian && (t.beard == Beard::Full || t.beard == Beard::ChinStrap))
        t.beard = Beard::Stubble;

    const Wear wears[] = {Wear::Bare, Wear::Towel, Wear::Robe, Wear::Bare, Wear::Vest, Wear::Towel, Wear::Robe};
    // 3 and 7 share no factor, so any seven consecutive portraits use each entry once: two bare,
    // two towels, two robes and one vest.
    t.wear = wears[(number * 3) % 7];
    const Colour cloths[] = {Rgb255(150, 28, 26), Rgb255(28, 56, 130), Rgb255(200, 200, 196), Rgb255(26, 26, 30),
                             Rgb255(190, 150, 40), Rgb255(30, 100, 60),  Rgb255(100, 30, 90),   Rgb255(240, 236, 226)};
    t.cloth = cloths[(number * 3 + dice.Below(2)) % 8];
    // The chance is drawn only for towel wearers, because && stops early for the others.
    if (t.wear == Wear::Towel && dice.Chance(0.6))
        t.cloth = Rgb255(238, 234, 224);
    const Colour trims[] = {Rgb255(230, 190, 80), Rgb255(240, 240, 240), Rgb255(20, 20, 24), Rgb255(200, 40, 40)};
    t.trim = trims[dice.Below(4)];

    // Marks of the trade, one or two on some faces.
    const int marks = (number * 7) % 6;
    // 7 leaves 1 when divided by 6, so marks equals number % 6, and every sixth portrait gets none
    // of the marks chosen by it.
    t.scar = marks == 1 || marks == 4;
    t.plaster = marks == 2;
    // Plasters fall on portraits 2, 8, 14 and so on, where number / 6 is 0, 1, 2, so the spot
    // moves on each time. Using number % 3 would put them all on the cheekbone.
    t.plasterSpot = (number / 6) % 3;
    t.swollen = marks == 3 || (marks == 4 && dice.Chance(0.5));
    t.cut = marks == 5 || (marks == 2 && dice.Chance(0.5));
    t.bruise = dice.Chance(0.15);
    t.cauliflower = dice.Chance(0.2);

    const Colour backs[] = {Rgb255(150, 70, 30), Rgb255(140, 40, 30), Rgb255(160, 100, 40), Rgb255(120, 60, 60),
                            Rgb255(110, 70, 40), Rgb255(150, 56, 40)};
    // Adding number / 6 shifts the cycle every six portraits: portrait 1 takes entry 5 and
    // portrait 7 entry 0, where the first term alone would repeat 5.
    t.backdrop = backs[(number * 5 + number / 6) % 6];
    // Also picks the order of the rope colours in Backdrop; as Unit stays below 1, rimWarm * 3
    // truncates to 0, 1 or 2.
    t.rimWarm = dice.Unit();
    return t;
}
