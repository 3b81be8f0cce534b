/*
 * Runs the fight one step at a time and checks which random draws a fighter takes and what he does
 * with them. Most tests place both fighters, list the draws of the coming step in order, let
 * Expect() seed the generator to match, and call StepFighter() once. They then compare action,
 * frame and position, and DrawsMade() shows whether the step took exactly the listed number of
 * draws. The order of a list is therefore part of the expected behaviour: an added, dropped or
 * moved draw in the step breaks the tests. A few tests run whole ticks with RunFightTicks()
 * instead, which steps both fighters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fight/fight_fixture.h"
#include "game/fight/fighter_step.h"

namespace {

// Draws every guard step of either fighter starts with: the facing jitter and the two stop tests.
const std::vector<Draw> StepOpening = {Any(2), Any(35), Any(7000)};

// Puts the three opening draws in front, so a case lists just what follows them. In the values
// Expect() returns, the case's own draws therefore start at index 3.
std::vector<Draw> Opening(std::vector<Draw> rest)
{
    std::vector<Draw> draws = StepOpening;
    draws.insert(draws.end(), rest.begin(), rest.end());
    return draws;
}

// The crowd's draw closes the step. Values 0 and 1 would sound the noise and reset the commentary
// line, so this range keeps both out of the way.
const Draw NoCrowd{500, 2, 499};
// Move-away patterns 2..4 take no stride while the fighters stand almost in line.
const Draw SideStepPattern{5, 2, 4};

// One step from guard, with the fighter at (100, 100) and the other at otherX, otherY. The ranges
// in draws are as wide as the decision allows or pinned to its limit, so that they also record
// where the limit lies.
struct DecisionCase {
    // It becomes the end of the test's name in GoogleTest, so it must be unique within the suite
    // and keep to letters, digits and underscores.
    const char* name;
    int16_t who;
    float otherX, otherY;
    int16_t style;
    std::vector<Draw> draws;
    int16_t action;
    int16_t frame;
    // Starting an approach or a move away costs 0.01 each. A step that starts an approach and then
    // replaces it by a move away loses 0.02.
    float speedLost;
};

// GoogleTest builds a new fixture for each case, so SetUp() starts a new fight and nothing carries
// over from the case before.
class DecisionTest : public FightTest, public testing::WithParamInterface<DecisionCase> {};

TEST_P(DecisionTest, TakesItsDrawsAndDecides)
{
    const DecisionCase& c = GetParam();
    const int16_t who = c.who;
    const int16_t other = who == Opponent ? PlayerBoxer : Opponent;
    FightState.FightingStyle = c.style;
    // The lowest guard cell is 46 for the opponent and 49 for the player's boxer. With the bob
    // direction at its default of 1, the first step shows that same cell again.
    Fighter& fighter = Place(who, 100, 100, Guard, who == Opponent ? 46 : 49);
    fighter.speed = 40;
    Place(other, c.otherX, c.otherY, Guard, 46);
    Expect(c.draws);

    StepFighter(who);

    // The count catches a draw that was skipped or added even when the fighter ends up in the
    // expected state.
    EXPECT_EQ(DrawsMade(), static_cast<int>(c.draws.size()));
    EXPECT_EQ(fighter.action, c.action);
    EXPECT_EQ(fighter.frame, c.frame);
    EXPECT_FLOAT_EQ(fighter.speed, 40.0f - c.speedLost);
    // Even a step that starts a move away leaves him where he was. SideStepPattern sees to that,
    // because the other fighter is at most 10 away along y in those cases.
    EXPECT_EQ(fighter.x, 100.0f);
    EXPECT_EQ(fighter.y, 100.0f);
}

// The opponent starts an approach on 0..4 of 35 and moves away on 0..3 of 12. The player's boxer
// first needs 10..14 of 15 to decide at all, then approaches on 0..2 of 25. Style 2 then moves
// away without a further draw, while the others need 0..2 of 8. Distance can overrule a draw that
// has been taken: at 200 the opponent draws 0..3 of 12 and 0..6 of 80, yet neither moves away nor
// punches.
INSTANTIATE_TEST_SUITE_P(
    Guard, DecisionTest,
    testing::Values(
        // 41..59 apart: the approach ends in the step that starts it.
        DecisionCase{"opponent_approach_ends_at_once", Opponent, 150, 100, 0,
                     Opening({Exactly(35, 4), Exactly(12, 4), {80, 7, 79}, NoCrowd}), Guard, 46, 0.01f},
        DecisionCase{"opponent_both_decisions_move_away", Opponent, 150, 110, 0,
                     Opening({{35, 0, 4}, Exactly(12, 3), Any(30), SideStepPattern, NoCrowd}), MoveAway, 1, 0.02f},
        DecisionCase{"opponent_close_no_approach_draw", Opponent, 130, 100, 0,
                     Opening({{12, 0, 3}, Any(30), SideStepPattern, NoCrowd}), MoveAway, 1, 0.01f},
        DecisionCase{"opponent_far_no_move_away", Opponent, 300, 100, 0,
                     Opening({Exactly(35, 5), {12, 0, 3}, {80, 0, 6}, NoCrowd}), Guard, 46, 0.0f},
        // At 40 no approach draw; at 100 neither a move away nor a punch.
        DecisionCase{"opponent_at_40_no_approach_draw", Opponent, 140, 100, 0,
                     Opening({{12, 0, 3}, Any(30), SideStepPattern, NoCrowd}), MoveAway, 1, 0.01f},
        DecisionCase{"opponent_at_100_out_of_reach", Opponent, 200, 100, 0,
                     Opening({{35, 5, 34}, {12, 0, 3}, {80, 0, 6}, NoCrowd}), Guard, 46, 0.0f},
        DecisionCase{"player_at_100_out_of_reach", PlayerBoxer, 200, 100, 2,
                     Opening({{15, 10, 14}, {25, 3, 24}, {130, 0, 0}, NoCrowd}), Guard, 49, 0.0f},
        DecisionCase{"player_undecided_two_steps_in_three", PlayerBoxer, 150, 110, 0,
                     Opening({Exactly(15, 9), {130, 7, 129}, NoCrowd}), Guard, 49, 0.0f},
        DecisionCase{"player_movement_always_moves_away", PlayerBoxer, 150, 110, 2,
                     Opening({Exactly(15, 10), Exactly(25, 3), Any(30), SideStepPattern, NoCrowd}), MoveAway, 1, 0.01f},
        DecisionCase{"player_offensive_moves_away_on_draw", PlayerBoxer, 150, 110, 0,
                     Opening({{15, 10, 14}, {25, 3, 24}, Exactly(8, 2), Any(30), SideStepPattern, NoCrowd}), MoveAway,
                     1, 0.01f},
        DecisionCase{"player_defensive_stays", PlayerBoxer, 150, 110, 1,
                     Opening({{15, 10, 14}, {25, 3, 24}, Exactly(8, 3), {130, 4, 129}, NoCrowd}), Guard, 49, 0.0f},
        DecisionCase{"player_movement_needs_reach", PlayerBoxer, 220, 100, 2,
                     Opening({{15, 10, 14}, {25, 3, 24}, {130, 1, 129}, NoCrowd}), Guard, 49, 0.0f},
        DecisionCase{"player_approach_replaced_by_move_away", PlayerBoxer, 150, 110, 2,
                     Opening({{15, 10, 14}, Exactly(25, 2), Any(30), SideStepPattern, NoCrowd}), MoveAway, 1, 0.02f}),
    [](const testing::TestParamInfo<DecisionCase>& param) { return std::string(param.param.name); });

// One step in the middle of a move away. The pattern is the value of the rnd(5) draw, and moves
// lists the strides he is expected to make, as ApplyStrides() reads them.
struct MoveAwayCase {
    const char* name;
    int16_t who;
    int pattern;
    float otherX, otherY;
    float speed;
    // The conditions are tested again before each stride, from where the last one left him. With
    // the other at (141, 121), a first x+ of at least 5 brings 41 down to 36 or less, so the x-
    // that would follow is dropped. The opponent begins with x-, which widens the gap, and makes
    // both.
    const char* moves;
};

class MoveAwayTest : public FightTest, public testing::WithParamInterface<MoveAwayCase> {};

TEST_P(MoveAwayTest, WalksItsPattern)
{
    const MoveAwayCase& c = GetParam();
    const int16_t other = c.who == Opponent ? PlayerBoxer : Opponent;
    Fighter& fighter = Place(c.who, 100, 100, MoveAway, 3);
    fighter.speed = c.speed;
    Place(other, c.otherX, c.otherY, Guard, 46);
    // Within 120 the move away never ends, whatever r(30).
    std::vector<Draw> draws = Opening({Any(30), Exactly(5, c.pattern)});
    // Each stride made takes one rnd(4), so a skipped stride also shows as a missing draw.
    for (int i = 0; i < StrideCount(c.moves); ++i)
        draws.push_back(Any(4));
    draws.push_back(NoCrowd);
    const std::vector<int> values = Expect(draws);

    StepFighter(c.who);

    float x = 100;
    float y = 100;
    // The strides' draws start at index 5, after the three opening draws, the rnd(30) and the
    // pattern. A speed of 16 gives 16 / 8 = 2, which is raised to 5; a speed of 80 gives 10. With
    // a draw of 2, those strides are 7 and 12 long.
    ApplyStrides(c.moves, values, 5, std::max(c.speed / 8, 5.0f), x, y);
    EXPECT_EQ(DrawsMade(), static_cast<int>(draws.size()));
    EXPECT_EQ(fighter.x, x);
    EXPECT_EQ(fighter.y, y);
    EXPECT_EQ(fighter.action, MoveAway);
    EXPECT_EQ(fighter.frame, 4);
}

// Condition A (x strides): |dy| > 20 and |dx| > 40; B (y strides): |dx| > 20 and |dy| > 40.
INSTANTIATE_TEST_SUITE_P(
    Patterns, MoveAwayTest,
    testing::Values(
        MoveAwayCase{"opponent_straight_away", Opponent, 0, 150, 130, 16, "x-y-"},
        MoveAwayCase{"opponent_straight_away_x_first", Opponent, 1, 60, 130, 16, "x+y-"},
        MoveAwayCase{"player_straight_away_y_first", PlayerBoxer, 1, 60, 130, 80, "y-x+"},
        MoveAwayCase{"opponent_four_moves", Opponent, 2, 150, 145, 16, "x-y-x+y+"},
        MoveAwayCase{"player_four_moves", PlayerBoxer, 2, 160, 160, 16, "x+y+x-y-"},
        MoveAwayCase{"opponent_four_moves_x_only", Opponent, 2, 150, 130, 16, "x-x+"},
        MoveAwayCase{"opponent_x_pair", Opponent, 3, 141, 121, 16, "x-x+"},
        // The first stride takes him within 40 along x, so the second is not made.
        MoveAwayCase{"player_x_pair_first_undoes_condition", PlayerBoxer, 3, 141, 121, 16, "x+"},
        MoveAwayCase{"no_x_stride_at_40", Opponent, 3, 140, 130, 16, ""},
        MoveAwayCase{"no_x_stride_at_dy_20", Opponent, 3, 150, 120, 16, ""},
        MoveAwayCase{"opponent_y_pair", Opponent, 4, 121, 141, 80, "y-y+"},
        MoveAwayCase{"player_y_pair_first_undoes_condition", PlayerBoxer, 4, 121, 141, 16, "y+"},
        MoveAwayCase{"no_y_stride_at_40", PlayerBoxer, 4, 130, 140, 16, ""}),
    [](const testing::TestParamInfo<MoveAwayCase>& param) { return std::string(param.param.name); });

// One step of the opponent, who is already walking. Both fighters stand on the same y, so the
// distance is otherX - 100.
struct WalkEndCase {
    const char* name;
    int16_t action;
    float otherX;
    std::vector<Draw> draws;  // after the opening
    // True when the walk stops in this step, which shows as guard frame 46; otherwise the walk
    // goes on from frame 3 to 4.
    bool endsOnGuard;
};

class WalkEndTest : public FightTest, public testing::WithParamInterface<WalkEndCase> {};

// An approach ends below 60; a move away beyond 150 - r(30).
TEST_P(WalkEndTest, EndsAtItsDistance)
{
    const WalkEndCase& c = GetParam();
    Fighter& fighter = Place(Opponent, 100, 100, c.action, 3);
    Place(PlayerBoxer, c.otherX, 100, Guard, 49);
    const std::vector<Draw> draws = Opening(c.draws);
    Expect(draws);

    StepFighter(Opponent);

    // A walking fighter takes no approach or move-away decision, but one who comes back on guard
    // still takes the punch draw. The count tells these paths apart.
    EXPECT_EQ(DrawsMade(), static_cast<int>(draws.size()));
    EXPECT_EQ(fighter.action, c.endsOnGuard ? int16_t{Guard} : c.action);
    EXPECT_EQ(fighter.frame, c.endsOnGuard ? 46 : 4);
}

// The cases stand on both sides of each limit. With rnd(30) at 29, a move away ends beyond 150 -
// 29 = 121, so 122 ends it and 121 does not. Pattern 4 makes no stride when the fighters are level
// along y, and so takes no rnd(4).
INSTANTIATE_TEST_SUITE_P(
    Distances, WalkEndTest,
    testing::Values(
        // Back on guard in time for this step's punch draw.
        WalkEndCase{"approach_ends_at_59", Approach, 159, {{80, 7, 79}, NoCrowd}, true},
        WalkEndCase{"approach_goes_on_at_60", Approach, 160, {Any(4), NoCrowd}, false},
        WalkEndCase{"move_away_goes_on_at_150", MoveAway, 250, {Exactly(30, 0), Exactly(5, 4), NoCrowd}, false},
        WalkEndCase{"move_away_ends_at_151", MoveAway, 251, {Exactly(30, 0), {80, 7, 79}, NoCrowd}, true},
        WalkEndCase{"move_away_ends_at_122_on_29", MoveAway, 222, {Exactly(30, 29), {80, 7, 79}, NoCrowd}, true},
        WalkEndCase{"move_away_goes_on_at_121_on_29", MoveAway, 221, {Exactly(30, 29), Exactly(5, 4), NoCrowd},
                    false}),
    [](const testing::TestParamInfo<WalkEndCase>& param) { return std::string(param.param.name); });

// The draw is the value of the punch test itself, taken modulo 80 for the opponent and modulo 130
// for the player's boxer.
struct PunchChanceCase {
    int16_t who;
    int16_t style;
    int draw;
    bool punches;
};

class PunchChanceTest : public FightTest, public testing::WithParamInterface<PunchChanceCase> {};

// The opponent's chance is 7 in 80 whatever the style; the player's boxer's 7, 4 or 1 in 130.
TEST_P(PunchChanceTest, StartsAPunchBelowTheStylesLimit)
{
    const PunchChanceCase& c = GetParam();
    FightState.FightingStyle = c.style;
    const int16_t other = c.who == Opponent ? PlayerBoxer : Opponent;
    Fighter& fighter = Place(c.who, 100, 100, Guard, c.who == Opponent ? 46 : 49);
    fighter.power = 20;
    Place(other, 130, 100, Guard, 46);
    // At a distance of 30 the opponent takes no approach draw, and 4..11 of 12 turns down the move
    // away. For the player's boxer, 0..9 of 15 means no decision. Both therefore reach the punch
    // draw still on guard.
    std::vector<Draw> draws = c.who == Opponent ? Opening({{12, 4, 11}, Exactly(80, c.draw)})
                                                : Opening({{15, 0, 9}, Exactly(130, c.draw)});
    // A punch that starts takes one more draw, which chooses between two sets of cells.
    if (c.punches)
        draws.push_back(Any(2));
    draws.push_back(NoCrowd);
    const std::vector<int> values = Expect(draws);

    StepFighter(c.who);

    EXPECT_EQ(DrawsMade(), static_cast<int>(draws.size()));
    if (c.punches) {
        // The punch shows its first cell in the step that starts it.
        const int firstCell = (c.who == Opponent ? 18 : 25) + 15 * values[values.size() - 2];
        // The crowd's draw is the last value, so the one before it chose the punch. The opponent's
        // first cell is 18 or 18 + 15 = 33, and the player's boxer's is 25 or 40.
        EXPECT_EQ(fighter.action, Punch);
        EXPECT_EQ(fighter.frame, firstCell);
        // Starting a punch costs 0.1 power.
        EXPECT_FLOAT_EQ(fighter.power, 19.9f);
    } else {
        EXPECT_EQ(fighter.action, Guard);
        EXPECT_FLOAT_EQ(fighter.power, 20.0f);
    }
}

// Each pair holds the highest draw that still punches and the first that does not, such as 3 and 4
// for the player's boxer in style 1.
INSTANTIATE_TEST_SUITE_P(Styles, PunchChanceTest,
                         testing::Values(PunchChanceCase{Opponent, 0, 6, true}, PunchChanceCase{Opponent, 0, 7, false},
                                         PunchChanceCase{Opponent, 2, 6, true}, PunchChanceCase{Opponent, 2, 7, false},
                                         PunchChanceCase{PlayerBoxer, 0, 6, true},
                                         PunchChanceCase{PlayerBoxer, 0, 7, false},
                                         PunchChanceCase{PlayerBoxer, 1, 3, true},
                                         PunchChanceCase{PlayerBoxer, 1, 4, false},
                                         PunchChanceCase{PlayerBoxer, 2, 0, true},
                                         PunchChanceCase{PlayerBoxer, 2, 1, false}));

// The other fighter is just 3 away along x, so even the shortest stride of 6 passes him. The step
// then takes a second x stride back.
TEST_F(FightTest, ApproachStrideThatOvershootsStepsBackInTheSameStep)
{
    for (float speed : {40.0f, 80.0f}) {
        // An approach has a minimum stride of 6, where a move away has 5. Speed 40 gives 40 / 8 =
        // 5 and is raised to 6; speed 80 gives 10.
        const float stride = std::max(speed / 8, 6.0f);
        Fighter& fighter = Place(Opponent, 100, 100, Approach, 3);
        fighter.speed = speed;
        Place(PlayerBoxer, 103, 200, Guard, 49);
        const std::vector<int> values = Expect(Opening({Any(4), Any(4), Any(4), NoCrowd}));

        StepFighter(Opponent);

        EXPECT_EQ(DrawsMade(), 7);
        // The draws are x, y, then x back. The fixed part of the two x strides cancels, so draws
        // of 3 and 1 leave him at 102.
        EXPECT_FLOAT_EQ(fighter.x, 100.0f + static_cast<float>(values[3] - values[5]));
        EXPECT_FLOAT_EQ(fighter.y, 100.0f + static_cast<float>(values[4]) + stride);
        EXPECT_EQ(fighter.frame, 4);
        EXPECT_EQ(fighter.action, Approach);
    }
}

// The opening and the crowd's draw are still taken, but the approach takes no stride, and its
// frame waits at 3 as well.
TEST_F(FightTest, ApproachingFighterStandsStillWhileTheOtherIsNotOnHisFeet)
{
    for (int16_t otherAction : {Down, ToNeutralCorner, GetUp}) {
        Fighter& fighter = Place(Opponent, 100, 100, Approach, 3);
        Place(PlayerBoxer, 200, 220, otherAction, 4);
        Expect(Opening({NoCrowd}));

        StepFighter(Opponent);

        EXPECT_EQ(DrawsMade(), 4) << otherAction;
        EXPECT_EQ(fighter.x, 100.0f);
        EXPECT_EQ(fighter.y, 100.0f);
        EXPECT_EQ(fighter.frame, 3);
        EXPECT_EQ(fighter.action, Approach);
    }
}

// Start, expected position and expected state of one step. The square runs from 25 to 345 on both
// axes, and its edges belong to it.
struct RingCase {
    float x, y;
    int16_t action;
    int16_t frame;
    float clampedX, clampedY;
    int16_t actionAfter;
    int16_t frameAfter;
};

class RingBoundsTest : public FightTest, public testing::WithParamInterface<RingCase> {};

TEST_P(RingBoundsTest, PutsAStandingFighterBackOnGuardOnlyOutsideTheSquare)
{
    const RingCase& c = GetParam();
    Fighter& fighter = Place(Opponent, c.x, c.y, c.action, c.frame);
    Place(PlayerBoxer, 200, 200, Guard, 49);
    Expect(Opening({NoCrowd}));

    StepFighter(Opponent);

    // Being put back on guard brings no decision or punch draw in the same step, so the count is
    // four whether or not he was clamped.
    EXPECT_EQ(DrawsMade(), 4);
    EXPECT_EQ(fighter.x, c.clampedX);
    EXPECT_EQ(fighter.y, c.clampedY);
    EXPECT_EQ(fighter.action, c.actionAfter);
    EXPECT_EQ(fighter.frame, c.frameAfter);
}

// At exactly 25 the punch goes on from cell 18 to 19, while at 24.9 it is broken off and guard
// cell 46 shows. The rising fighter's frames count down, from 12 to 11, and the clamp leaves them
// alone.
INSTANTIATE_TEST_SUITE_P(Square, RingBoundsTest,
                         testing::Values(RingCase{25, 100, Punch, 18, 25, 100, Punch, 19},
                                         RingCase{24.9f, 100, Punch, 18, 25, 100, Guard, 46},
                                         RingCase{345, 100, Punch, 18, 345, 100, Punch, 19},
                                         RingCase{345.1f, 100, Punch, 18, 345, 100, Guard, 46},
                                         RingCase{100, 24.9f, Punch, 18, 100, 25, Guard, 46},
                                         RingCase{100, 345.5f, Punch, 18, 100, 345, Guard, 46},
                                         // A rising fighter is only clamped.
                                         RingCase{24.9f, 100, GetUp, 12, 25, 100, GetUp, 11}));

// No single seed is chosen here: 300 of them are run, and each must end in one of the two allowed
// outcomes.
TEST_F(FightTest, PlayerBoxerComesIntoTheRingAtHisFirstStep)
{
    int clamped = 0;
    int approached = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        StartHeadlessFight(FightIndex);
        SeedRandom(seed);
        RunFightTicks(1);
        const Fighter& player = FightState.Fighters[PlayerBoxer];
        // On guard, he has been set on the corner of the square. If he began an approach instead,
        // he must already stand inside it on both axes.
        if (player.action == Guard) {
            EXPECT_EQ(player.x, 345.0f);
            EXPECT_EQ(player.y, 345.0f);
            EXPECT_EQ(player.frame, 49);
            EXPECT_EQ(player.bobDirection, 1);
            ++clamped;
        } else {
            EXPECT_EQ(player.action, Approach);
            EXPECT_LT(player.x, 345.0f);
            EXPECT_LT(player.y, 345.0f);
            ++approached;
        }
    }
    // Both outcomes have to occur, or one branch above would pass without having been checked. The
    // approach is the rare one: 5 in 15 times 3 in 25 is 1 in 25, or about 12 of the 300 seeds.
    EXPECT_GT(clamped, 0);
    EXPECT_GT(approached, 0);
}

// The player's boxer is stopped in the middle of an approach and must keep his place, frame and
// action, while the opponent on guard goes on bobbing.
TEST_F(FightTest, AfterAStopFightersOnlyTurnAndBob)
{
    for (int16_t count : {int16_t{99}, int16_t{105}}) {
        FightState.RefereeCount = count;
        FightState.CommentaryLine = 5;
        Fighter& opponent = Place(Opponent, 100, 100, Guard, 46);
        Fighter& player = Place(PlayerBoxer, 300, 200, Approach, 3);
        opponent.facing = 0;
        player.facing = 0;
        // No particular draws are needed, but the seed has to be set through the fixture because
        // DrawsMade() counts from it.
        SeedWith(1234);

        std::vector<int16_t> frames;
        for (int tick = 0; tick < 4; ++tick) {
            RunFightTicks(1);
            frames.push_back(opponent.frame);
        }

        // Jitter and the two stop tests, nothing more: not even the crowd's noise.
        EXPECT_EQ(DrawsMade(), 4 * 2 * 3);
        EXPECT_EQ(frames, (std::vector<int16_t>{46, 47, 48, 47}));
        // Both facings were set to 0, so a value this high shows that the fighter was turned
        // towards the other. The bound leaves room for the jitter.
        EXPECT_GE(opponent.facing, 179);
        EXPECT_GE(player.facing, 179);
        EXPECT_EQ(player.x, 300.0f);
        EXPECT_EQ(player.y, 200.0f);
        EXPECT_EQ(player.frame, 3);
        EXPECT_EQ(player.action, Approach);
        EXPECT_EQ(FightState.RefereeCount, count);
        EXPECT_EQ(FightState.CommentaryLine, 5);
        EXPECT_TRUE(SoundLog().empty());
    }
}

// One expected frame for each step, so the length of frames also sets how many steps are run.
struct BobCase {
    int16_t who;
    int16_t frame;
    uint8_t bob;
    std::vector<int16_t> frames;
};

class GuardBobTest : public FightTest, public testing::WithParamInterface<BobCase> {};

TEST_P(GuardBobTest, MovesOneCellPerStep)
{
    const BobCase& c = GetParam();
    // With the fight stopped, no decision or punch can take the fighter off guard, so the frame
    // changes by the bob alone.
    FightState.RefereeCount = RefereeStopped;
    Fighter& fighter = Place(c.who, 100, 100, Guard, c.frame, c.bob);
    SeedWith(99);
    std::vector<int16_t> frames;
    for (size_t step = 0; step < c.frames.size(); ++step) {
        StepFighter(c.who);
        frames.push_back(fighter.frame);
    }
    EXPECT_EQ(frames, c.frames);
}

// A bob of 1 counts down and 0 counts up. From 46 with bob 1 the first step can go no lower, so it
// shows 46 again and turns; then come 47, 48 and 47. From 47 with bob 0 the first step shows 48 at
// once.
INSTANTIATE_TEST_SUITE_P(
    Frames, GuardBobTest,
    testing::Values(BobCase{Opponent, 46, 1, {46, 47, 48, 47, 46, 47}},
                    BobCase{PlayerBoxer, 49, 1, {49, 50, 51, 50, 49, 50}},
                    BobCase{PlayerBoxer, 50, 1, {49, 50, 51, 50, 49}},  // after a punch
                    BobCase{Opponent, 47, 0, {48, 47, 46, 47, 48}},     // round start
                    // Stopped with a frame of another action: climbs while rising, else stays.
                    BobCase{Opponent, 3, 0, {4, 5, 6, 7, 8}},
                    BobCase{Opponent, 20, 1, {20, 20, 20, 20}},
                    BobCase{PlayerBoxer, 5, 1, {5, 5, 5}}));

// A quarter turn is about 90: 359 towards larger y, 449 towards larger x, 540 towards smaller y.
// Towards smaller x the values continue below 359 instead, with 270 and then 225 on the diagonal.
// The numbers are compared exactly, so 449 must not become 450.
TEST(FacingTest, PointsAtTheOtherFighter)
{
    struct Case {
        float otherX, otherY;
        int16_t facing;
    };
    // Two fighters on one point count as a length of 1.
    const Case cases[] = {{100, 100, 449}, {200, 100, 449}, {0, 100, 270},
                          {100, 200, 359}, {100, 0, 540},   {200, 200, 404}, {0, 0, 225}};
    for (const Case& c : cases)
        EXPECT_EQ(FacingToward(100, 100, c.otherX, c.otherY), c.facing) << c.otherX << "," << c.otherY;
}

TEST_F(FightTest, CrowdNoiseSoundsOnItsDrawAndResetsTheCommentary)
{
    for (int crowdDraw : {0, 1, 2}) {
        // The log is one static list that also collects what is still queued, so it is emptied
        // before each draw is tried.
        SoundLog().clear();
        FightState.CommentaryLine = 4;
        Place(Opponent, 100, 100, Guard, 46);
        Place(PlayerBoxer, 130, 100, Guard, 49);
        // At this distance the opponent takes no approach draw, and the next two ranges turn down
        // the move away and the punch. The crowd's draw is thus the sixth and is the one thing
        // that differs between the rounds.
        Expect(Opening({{12, 4, 11}, {80, 7, 79}, Exactly(500, crowdDraw)}));

        StepFighter(Opponent);

        EXPECT_EQ(DrawsMade(), 6);
        if (crowdDraw < 2) {
            // A noise queues two cues for the same sample: a play, logged as -1, and a volume of
            // 80.
            EXPECT_EQ(SoundLog(), (std::vector<PlayedSound>{{CrowdSample, -1}, {CrowdSample, 80}}));
            EXPECT_EQ(FightState.CommentaryLine, 0);
        } else {
            EXPECT_TRUE(SoundLog().empty());
            EXPECT_EQ(FightState.CommentaryLine, 4);
        }
    }
}

TEST_F(FightTest, DownedFighterTriesToRiseOnlyWhileTheCountShowsMinusOneToSeven)
{
    PlayerRecord().weightClass = 10;  // the rising test draws modulo 4000
    for (int16_t count : {int16_t{-2}, int16_t{-1}, int16_t{7}, int16_t{8}}) {
        FightState.RefereeCount = count;
        Fighter& player = Place(PlayerBoxer, 150, 150, Down, 3);
        player.energy = 10;
        player.facing = 77;  // a fighter on the canvas is not turned
        Place(Opponent, 30, 30, Guard, 46);
        const bool tries = count > -2 && count < 8;
        // The ranges for the two rising draws are ones that leave him on the canvas. The counts
        // therefore differ in the number of draws alone: six while he tries, four while he does
        // not.
        std::vector<Draw> draws = tries ? Opening({{4000, 10, 3999}, {125, 0, 36}, NoCrowd}) : Opening({NoCrowd});
        Expect(draws);

        StepFighter(PlayerBoxer);

        EXPECT_EQ(DrawsMade(), static_cast<int>(draws.size())) << count;
        EXPECT_EQ(player.action, Down);
        // The frame moves on from 3 to 4 whether he tries to rise or not.
        EXPECT_EQ(player.frame, 4);
        EXPECT_EQ(player.facing, 77);
    }
}

// Plays the same fight twice from one seed with different strategies and compares the fighters,
// the round statistics, the damage, the outcome and the generator.
TEST_F(FightTest, StrategyChangesNothingInTheFight)
{
    struct Outcome {
        std::vector<float> fighters;
        std::vector<int> counts;
        uint32_t generator;
    };
    auto play = [&](int16_t strategy) {
        // The first fight may have changed the boxer's fitness and the fight's result, so they are
        // put back before each run; otherwise the second would start from other values.
        PlayerRecord().fitness = 6;
        Fights[FightIndex].winner = -1;
        Fights[FightIndex].tkoRound = 0;
        StartHeadlessFight(FightIndex);
        // Set after the start, so that nothing the start writes can replace it.
        FightState.Strategy = strategy;
        SeedRandom(2024);
        RunFightTicks(3000);
        Outcome outcome;
        for (const Fighter& f : FightState.Fighters)
            outcome.fighters.insert(outcome.fighters.end(),
                                    {static_cast<float>(f.facing), f.x, f.y, static_cast<float>(f.frame),
                                     static_cast<float>(f.action), static_cast<float>(f.bobDirection), f.power,
                                     f.energy, f.speed});
        for (const auto& rounds : FightState.RoundStats)
            for (const RoundStat& stat : rounds)
                outcome.counts.insert(outcome.counts.end(), {stat.missed, stat.landed, stat.knockdowns});
        for (int16_t spot : FightState.DamageSpots)
            outcome.counts.push_back(spot);
        outcome.counts.insert(outcome.counts.end(), {FightState.RefereeCount, FightState.MatchSpeed,
                                                     FightState.CommentaryLine, Fights[FightIndex].winner,
                                                     Fights[FightIndex].tkoRound, PlayerRecord().fitness});
        // An equal state at the end shows that neither strategy took an extra draw, even one
        // without a visible effect.
        outcome.generator = RandomState();
        return outcome;
    };
    const Outcome high = play(0);
    const Outcome low = play(2);
    EXPECT_EQ(high.fighters, low.fighters);
    EXPECT_EQ(high.counts, low.counts);
    EXPECT_EQ(high.generator, low.generator);
    // Two fights in which nothing happened would be equal too. FightState still holds the second
    // fight, and its landed punches show that the comparison had something to compare.
    int landed = 0;
    for (const RoundStat& stat : FightState.RoundStats[Opponent])
        landed += stat.landed;
    EXPECT_GT(landed, 0) << "the fight should have seen punches";
}

TEST_F(FightTest, TicksComeOnTheFirstMillisecondPastTheMatchSpeedsInterval)
{
    for (int16_t speed : {int16_t{3}, int16_t{2}, int16_t{1}, int16_t{6}}) {
        FightState.MatchSpeed = speed;
        const uint32_t before = HeadlessMilliseconds();
        // The interval is measured from the last step, so it has to start now for the first tick
        // to take its full length.
        LastStepTime = before;
        FightState.RefereeCount = RefereeStopped;  // keeps the speed as it is
        RunFightTicks(2);
        // The interval is 12 ms times the speed, and the tick comes one millisecond later. Speed 3
        // gives 37 ms a tick and 74 for two; speed 6 gives 73 and 146.
        EXPECT_EQ(HeadlessMilliseconds() - before, 2u * (12u * static_cast<uint32_t>(speed) + 1u));
        EXPECT_EQ(LastStepTime, HeadlessMilliseconds());
    }
}

}  // namespace
