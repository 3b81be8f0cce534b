/*
 * Drives the corner and ring screens of an interactive fight on a hand-made pair of boxers. The
 * corner applies the chosen action, restores the fighters' bars and leads to the ring, whose
 * drawing also advances the round, so a test can play a fight just by moving Now on and drawing.
 * Both screens work on the global FightState, Boxers and Fights, which makes the order of setting,
 * seeding and entering matter. The last test replays a headless fight this way and expects the
 * same result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/fight/fight_round.h"
#include "game/fight/fight_runner.h"
#include "game/screens/corner_screen.h"
#include "game/screens/fight_screen.h"
#include "game/world/random.h"
#include "support/drawn_text.h"
#include "support/spine_fixture.h"

namespace {

// These index the global Boxers and Fights tables. FightState.Fighters is a separate table,
// indexed by PlayerBoxer and Opponent.
constexpr int16_t PlayerIndex = 20;
constexpr int16_t OpponentIndex = 21;
constexpr int16_t FightIndex = 30;

class FightScreensTest : public SpineTest {
protected:
    void SetUp() override
    {
        SpineTest::SetUp();
        // The slots match the arguments of MakeBoxer below: 3 and 4 make R. Balboni, 5 and 6 make
        // I. Dragunov, and weight class 8 is the one MakeBoxer gives both.
        std::strcpy(FirstNames[3].name, "Rocco");
        std::strcpy(Surnames[4].name, "Balboni");
        std::strcpy(FirstNames[5].name, "Ivan");
        std::strcpy(Surnames[6].name, "Dragunov");
        std::strcpy(WeightClasses[8].name, "Middleweight");
        // A fighter's full bars are twice the skill, so 40 gives the player 80 and 55 gives the
        // opponent 110, the bases the corner tests reckon with.
        Boxers[PlayerIndex] = MakeBoxer(3, 4, 40.0f);
        Boxers[OpponentIndex] = MakeBoxer(5, 6, 55.0f);
        Fight fight{};
        fight.boxerA = PlayerIndex;
        fight.boxerB = OpponentIndex;
        fight.winner = -1;
        fight.rounds = 10;
        Fights[FightIndex] = fight;
        // What starting an interactive fight leaves.
        FightState.CurrentFight = FightIndex;
        FightState.CurrentRound = 0;
    }

    static Boxer MakeBoxer(int16_t firstName, int16_t surname, float skill)
    {
        Boxer boxer{};
        boxer.firstName = firstName;
        boxer.surname = surname;
        for (float& value : boxer.skills)
            value = skill;
        boxer.weightClass = 8;
        boxer.morale = 5;
        boxer.fitness = 5;
        return boxer;
    }

    static Boxer& Player() { return Boxers[PlayerIndex]; }

    void Enter(int16_t screen)
    {
        ScreenId = screen;
        EnterScreen();
    }

    // One frame of the game loop with the pointer at (x, y), pressed or not.
    void FrameAt(int16_t x, int16_t y, bool press)
    {
        // Drawing comes before the pointer moves, so it still sees the position left by the
        // previous frame.
        DrawScreen();
        input.cursorX = x;
        input.cursorY = y;
        input.leftButton = press;
        UpdateScreen();
    }

    // Takes two frames: the first puts the pointer on the button and releases any earlier press,
    // the second presses. The second frame's draw is thus the first to see the pointer there. The
    // 5 pixels keep the point off the button's edge.
    void ClickButton(int b)
    {
        const Button& button = ButtonTable[b];
        FrameAt(static_cast<int16_t>(button.x + 5), static_cast<int16_t>(button.y + 5), false);
        FrameAt(static_cast<int16_t>(button.x + 5), static_cast<int16_t>(button.y + 5), true);
    }
};

struct CornerCase {
    int16_t action;
    int16_t fitness;
    int16_t morale;
    int16_t spot;
    int16_t fitnessAfter;
    int16_t moraleAfter;
    int spotLow;  // every spot lands in spotLow..spotHigh
    int spotHigh;
};

TEST_F(FightScreensTest, TheCornerActionBeforeTheFirstRound)
{
    const CornerCase cases[] = {
        {0, 9, 5, 0, 9, 5, 1, 3},      // Normal: never above 9 ...
        {0, 10, 5, 0, 9, 5, 1, 3},     // ... so 10 comes down to 9
        {0, 3, 5, 99, 4, 5, 99, 99},   // spots stay at 99
        {1, 9, 5, 0, 10, 5, 1, 6},     // Heal: + 2, at most 10
        {1, 10, 5, 0, 10, 5, 1, 6},
        {2, 6, 10, 0, 6, 10, 0, 0},    // Incite: morale + 1, at most 10; spots untouched
        {2, 6, 4, 0, 6, 5, 0, 0},
    };
    for (const CornerCase& c : cases) {
        FightState.CornerAction = c.action;
        FightState.MatchSpeed = CountMatchSpeed;
        Player().fitness = c.fitness;
        Player().morale = c.morale;
        for (int16_t& spot : FightState.DamageSpots)
            spot = c.spot;
        // A fixed seed per case makes the random damage repeatable; Heal from fitness 9 runs on
        // seed 109.
        SeedRandom(static_cast<uint32_t>(c.action * 100 + c.fitness));
        Enter(CornerScreen);
        EXPECT_EQ(Player().fitness, c.fitnessAfter) << c.action << " " << c.fitness;
        EXPECT_EQ(Player().morale, c.moraleAfter) << c.action << " " << c.morale;
        for (int16_t spot : FightState.DamageSpots) {
            EXPECT_GE(spot, c.spotLow) << c.action;
            EXPECT_LE(spot, c.spotHigh) << c.action;
        }
        // The bars are full for the first round, and the count's speed is gone.
        EXPECT_EQ(FightState.Fighters[PlayerBoxer].power, 80.0f);
        EXPECT_EQ(FightState.Fighters[Opponent].energy, 110.0f);
        EXPECT_EQ(FightState.MatchSpeed, 3);
        EXPECT_EQ(ButtonCount, 5);
    }
}

TEST_F(FightScreensTest, TheCornersRecoverOnlyBarsBelowHalfTheirBase)
{
    // Past the first round the corner no longer fills the bars but only helps the weak ones.
    FightState.CurrentRound = 3;
    FightState.CornerAction = 2;  // Incite: the player's corner draws nothing
    FightState.MatchSpeed = 1;
    Fighter& them = FightState.Fighters[Opponent];
    Fighter& us = FightState.Fighters[PlayerBoxer];
    them.power = 55.0f;   // exactly half of 110: nothing
    them.energy = 30.0f;  // below half: + 110 / (r(5) + 3)
    them.speed = 54.0f;   // below half: + 110 / (r(2) + 3)
    us.power = 1.0f;      // Incite leaves the player's bars alone
    const uint32_t seed = 777;
    SeedRandom(seed);
    // The two draws are made in advance in the corner's own order, energy before speed, and the
    // seed is then set back. A draw of 0 gives energy 110 / 3, about 36.7, and a draw of 4 gives
    // 110 / 7, about 15.7. Swapping the order of recovery would change both results.
    const int energyDraw = NextRandom() % 5;
    const int speedDraw = NextRandom() % 2;
    const uint32_t afterTwoDraws = RandomState();
    SeedRandom(seed);
    Enter(CornerScreen);
    EXPECT_EQ(them.power, 55.0f);
    EXPECT_FLOAT_EQ(them.energy, 30.0f + 110.0f / static_cast<float>(energyDraw + 3));
    EXPECT_FLOAT_EQ(them.speed, 54.0f + 110.0f / static_cast<float>(speedDraw + 3));
    EXPECT_EQ(us.power, 1.0f);
    EXPECT_EQ(FightState.MatchSpeed, 1);  // FAST survives the corner
    EXPECT_EQ(RandomState(), afterTwoDraws);  // a bar at half draws nothing
}

TEST_F(FightScreensTest, CornerClicksCycleTheChoicesAndStartTheRound)
{
    FightState.FightingStyle = 0;
    Enter(CornerScreen);
    const int16_t firstPicture = ButtonTable[2].srcX;
    const int16_t styles[] = {1, 2, 0};
    for (int16_t style : styles) {
        ClickButton(2);
        EXPECT_EQ(FightState.FightingStyle, style);
        // The picture moves 155 pixels along the sheet per style: 312, 467, 622. The third click
        // wraps to style 0 and its first picture.
        EXPECT_EQ(ButtonTable[2].srcX, 312 + 155 * style);
    }
    EXPECT_EQ(ButtonTable[2].srcX, firstPicture);
    EXPECT_EQ(Plays(ClickSample), 3);
    ClickButton(4);
    EXPECT_EQ(ScreenId, FightScreen);
    EXPECT_EQ(FightState.RefereeCount, CountIdle);
    EXPECT_EQ(FightState.RoundClock, 180);
    EXPECT_EQ(FightState.Fighters[PlayerBoxer].x, 350.0f);
    EXPECT_EQ(FightState.Fighters[Opponent].facing, 45);
    EXPECT_EQ(Plays(BellSample), 1);
    EXPECT_EQ(ButtonCount, 4);
}

TEST_F(FightScreensTest, TheSpeedButtonsSetTheMatchSpeed)
{
    Enter(CornerScreen);
    Enter(FightScreen);
    // Buttons 3, 1 and 2 give speeds 1, 3 and 2, so each click has to change what the one before
    // it set.
    for (int b : {3, 1, 2}) {
        ClickButton(b);
        EXPECT_EQ(FightState.MatchSpeed, 4 - b);
    }
    EXPECT_EQ(Plays(ClickSample), 3);
}

TEST_F(FightScreensTest, TheRingShowsTheNamesTheClockAndTheRoundIntroduction)
{
    TextCapture capture;
    Enter(CornerScreen);
    Enter(FightScreen);
    // With every timer at Now no time has passed for the first draw, so the clock still shows its
    // full 180 seconds as 03 : 00.
    LastStepTime = LastClockTime = FightState.LastCountTime = Now;
    capture.Clear();
    DrawFightScreen();
    const DrawnText expected[] = {
        TextCapture::Centered("I. Dragunov", 500, 650, 110),
        TextCapture::Centered("R. Balboni", 650, 800, 110),
        TextCapture::Centered("ROUND TIME 03 : 00", 525, 790, 143),
        TextCapture::Centered("This is round 1 of 10 of the fight between", 100, 500, 520),
        TextCapture::Centered("I. Dragunov and R. Balboni", 100, 500, 540),
        TextCapture::Centered("For the Middleweight category", 100, 500, 560),
    };
    for (const DrawnText& text : expected) {
        // Other text may be drawn too, and in any order; only the presence of each expected line
        // at its exact place counts.
        bool shown = false;
        for (const DrawnText& drawn : TextCapture::Texts())
            shown = shown || drawn == text;
        EXPECT_TRUE(shown) << text;
    }
}

// The screens and the headless runner share the round's code: from one seed, the same fight.
TEST_F(FightScreensTest, TheScreensPlayTheSameFightAsTheHeadlessRunner)
{
    for (uint32_t seed : {11u, 12u, 13u}) {
        // Seeds 11, 12 and 13 give actions 2, 0 and 1, so Incite, Normal and Heal each get a
        // fight.
        FightState.CornerAction = static_cast<int16_t>(seed % 3);
        // The corner changes fitness and morale, so both boxers are kept here and put back before
        // the second run. Otherwise the screens would start with other fighters than the runner
        // did.
        const Boxer player = Player();
        const Boxer opponent = Boxers[OpponentIndex];
        Fights[FightIndex].winner = -1;

        SeedRandom(seed);
        ASSERT_GT(RunWholeFight(FightIndex, 1, 20), 0);
        const Fight headless = Fights[FightIndex];
        // A copy by value, because the screens write to the same FightState next.
        const FightStateRecord headlessState = FightState;

        Player() = player;
        Boxers[OpponentIndex] = opponent;
        Fights[FightIndex].winner = -1;
        Fights[FightIndex].koRound = Fights[FightIndex].tkoRound = 0;
        FightState.CurrentRound = 0;
        for (auto& rounds : FightState.RoundStats)
            for (RoundStat& stat : rounds)
                stat = RoundStat{};
        for (auto& rounds : FightState.JudgeCards)
            for (auto& cards : rounds)
                for (int16_t& card : cards)
                    card = 0;
        for (int16_t& spot : FightState.DamageSpots)
            spot = 0;
        // The seed has to be set before the corner is entered, as the corner already draws random
        // numbers.
        SeedRandom(seed);
        Enter(CornerScreen);
        FightState.MatchSpeed = 1;
        Enter(FightScreen);
        LastStepTime = LastClockTime = FightState.LastCountTime = Now;
        // The limit turns a fight that never ends into a failed assertion instead of an endless
        // loop.
        for (int frame = 0; frame < 200000 && ScreenId != FightResultScreen; ++frame) {
            Now += 20;
            DrawFightScreen();
            // Between rounds the test goes straight back to the ring, in place of the click on
            // button 4.
            if (ScreenId == CornerScreen)
                Enter(FightScreen);
        }
        ASSERT_EQ(ScreenId, FightResultScreen);
        const Fight& shown = Fights[FightIndex];
        EXPECT_EQ(shown.winner, headless.winner) << seed;
        EXPECT_EQ(shown.koRound, headless.koRound) << seed;
        EXPECT_EQ(shown.tkoRound, headless.tkoRound) << seed;
        EXPECT_EQ(shown.pointsA, headless.pointsA) << seed;
        EXPECT_EQ(shown.pointsB, headless.pointsB) << seed;
        EXPECT_EQ(std::memcmp(FightState.JudgeCards, headlessState.JudgeCards, sizeof FightState.JudgeCards), 0);
        EXPECT_EQ(std::memcmp(FightState.RoundStats, headlessState.RoundStats, sizeof FightState.RoundStats), 0);
    }
}

}  // namespace
