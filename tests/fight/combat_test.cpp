/*
 * Drives single steps of the fight code and checks what each leaves in FightState, the boxer
 * records and the sound log. A test places both fighters, pins the coming random draws with
 * Expect, calls one step such as AdvancePunch, RefereeStop or TryToRise, then compares DrawsMade
 * with the length of the pinned list. The draws come from one shared sequence, so their order and
 * moduli are part of the tested behaviour: a draw added, dropped or moved shifts those after it.
 * Expect must therefore come right before the step, with nothing in between that draws.
 */
#include <gtest/gtest.h>

#include "fight/fight_fixture.h"
#include "game/fight/combat.h"
#include "game/fight/fighter_step.h"

namespace {

// With this power a raw draw of 4096 x n does exactly n / 2 damage: power / 1000000 is 2^-13.
constexpr float ExactPower = 122.0703125f;

// Which of the two samples plays hangs on an r(2) draw that the tests leave open, so either one is
// accepted.
bool IsMissSample(SampleId sample)
{
    return sample == Miss1Sample || sample == Miss2Sample;
}

TEST_F(FightTest, PunchOutOfReachAtTheImpactMissesWithoutTheMissTest)
{
    // The puncher stands at x 100 on the same y, so these cases put the limit of reach between a
    // distance of 99 (in reach) and 100 (out of reach).
    struct Case {
        float otherX;
        bool inReach;
    };
    for (const Case& c : {Case{200, false}, Case{199, true}}) {
        // Both cases run in one fixture, so the miss count and the sound log must start empty for
        // the checks on exactly one miss and one sound to hold.
        FightState.RoundStats[Opponent][0] = RoundStat{};
        SoundLog().clear();
        OpponentRecord().morale = 3;
        OpponentRecord().weightClass = 5;
        Fighter& puncher = Place(Opponent, 100, 100, Punch, 22);
        puncher.power = 10;
        Place(PlayerBoxer, c.otherX, 100, Guard, 49);
        // In reach, a miss test of 33 or more misses: 10 + 3 <= draw - 5 x 3 - 5.
        const std::vector<Draw> draws =
            c.inReach ? std::vector<Draw>{{125, 33, 124}, Any(2)} : std::vector<Draw>{Any(2)};
        Expect(draws);

        AdvancePunch(Opponent);

        // Both cases end as a miss with the same sound and count; only the number of draws tells
        // them apart. Out of reach takes just the sample draw, in reach takes the miss draw first.
        EXPECT_EQ(DrawsMade(), static_cast<int>(draws.size())) << c.otherX;
        EXPECT_EQ(puncher.frame, 23);
        EXPECT_EQ(FightState.RoundStats[Opponent][0].missed, 1);
        ASSERT_EQ(SoundLog().size(), 1u);
        EXPECT_TRUE(IsMissSample(SoundLog()[0].sample));
    }
}

// Steps each punch from its first cell to its end and notes the cell on which the miss is counted.
// For the opponent's first punch, six steps lead from 17 to 23, the seventh shows 24 and the
// eighth puts him back on guard.
TEST_F(FightTest, EachPunchLandsOnItsImpactCellAndEndsOnItsLastCell)
{
    struct Case {
        int16_t who;
        int16_t startFrame;
        int16_t impactFrame;
        int steps;  // to the end
        int16_t guardFrame;
    };
    for (const Case& c : {Case{Opponent, 17, 23, 8, 46}, Case{Opponent, 32, 37, 7, 46},
                          Case{PlayerBoxer, 24, 30, 8, 50}, Case{PlayerBoxer, 39, 44, 7, 50}}) {
        FightState.RoundStats[c.who][0] = RoundStat{};
        // The bob direction starts at 0 so that the final check for 1 proves that the end of the
        // punch sets it.
        Fighter& puncher = Place(c.who, 100, 100, Punch, c.startFrame, 0);
        // Out of reach: the impact shows as one miss.
        Place(c.who == Opponent ? PlayerBoxer : Opponent, 300, 100, Guard, 46);
        SeedWith(3);
        int16_t missedOn = -1;
        for (int step = 1; step <= c.steps; ++step) {
            AdvancePunch(c.who);
            // Only the first step with a counted miss is noted; the frame is read after the step,
            // so it is the cell just reached. The check for exactly one miss after the loop rules
            // out a second impact later in the punch.
            if (missedOn < 0 && FightState.RoundStats[c.who][0].missed == 1)
                missedOn = puncher.frame;
            EXPECT_EQ(puncher.action, step < c.steps ? Punch : Guard) << c.startFrame << " step " << step;
        }
        EXPECT_EQ(missedOn, c.impactFrame) << c.startFrame;
        EXPECT_EQ(FightState.RoundStats[c.who][0].missed, 1);
        EXPECT_EQ(puncher.frame, c.guardFrame);
        EXPECT_EQ(puncher.bobDirection, 1);
    }
}

// One miss draw out of 125 and its outcome. The cases come in pairs on both sides of the limit,
// except style 2 for the opponent, where even a draw of 0 misses.
struct MissCase {
    int16_t who;
    int16_t style;
    int draw;
    bool misses;
};

class MissTest : public FightTest, public testing::WithParamInterface<MissCase> {};

// Opponent: morale 2, class 3: misses when 13 <= draw - 13 + 25 x style.
// Player's boxer: morale 4, class 6: misses when 13 <= draw - 26, whatever the style.
TEST_P(MissTest, ComparesPowerWithTheMissDraw)
{
    const MissCase& c = GetParam();
    FightState.FightingStyle = c.style;
    OpponentRecord().morale = 2;
    OpponentRecord().weightClass = 3;
    PlayerRecord().morale = 4;
    PlayerRecord().weightClass = 6;
    const int16_t target = c.who == Opponent ? PlayerBoxer : Opponent;
    // One cell before the impact cells 23 and 30, so a single AdvancePunch call reaches the
    // impact.
    Fighter& puncher = Place(c.who, 100, 100, Punch, c.who == Opponent ? 22 : 29);
    puncher.power = 10;
    // With this much energy the small damage of power 10 cannot bring the target below 3, which
    // would floor him whatever the last draw says.
    Place(target, 150, 100, Guard, 46).energy = 100;
    std::vector<Draw> draws{Exactly(125, c.draw)};
    if (c.misses) {
        draws.push_back(Any(2));
    } else {
        // The order of a landed punch: raw damage, the bonus draw held in the range without a
        // bonus, then the commentary line.
        draws.insert(draws.end(), {Any(0), {40, 0, 26}, Any(3)});
        // Only the opponent's hits mark a damage spot. They draw the spot, the spread (12 wide,
        // since the spots start at 0) and the loss of fitness, all before the knockdown draw.
        if (c.who == Opponent)
            draws.insert(draws.end(), {Any(4), Any(12), Any(5)});
        // 3 and above leaves the target standing; the draw is taken on each landed punch.
        draws.push_back({120, 3, 119});
    }
    Expect(draws);

    AdvancePunch(c.who);

    EXPECT_EQ(DrawsMade(), static_cast<int>(draws.size()));
    EXPECT_EQ(FightState.RoundStats[c.who][0].missed, c.misses ? 1 : 0);
    EXPECT_EQ(FightState.RoundStats[c.who][0].landed, c.misses ? 0 : 1);
}

// For the opponent in style 1 the right side is draw + 12, so 1 gives 13 and misses while 0 gives
// 12 and lands. For the player's boxer in style 2, 38 gives 12 and lands, 39 gives 13 and misses.
INSTANTIATE_TEST_SUITE_P(Styles, MissTest,
                         testing::Values(MissCase{Opponent, 0, 26, true}, MissCase{Opponent, 0, 25, false},
                                         MissCase{Opponent, 1, 1, true}, MissCase{Opponent, 1, 0, false},
                                         MissCase{Opponent, 2, 0, true}, MissCase{PlayerBoxer, 2, 38, false},
                                         MissCase{PlayerBoxer, 2, 39, true}));

struct HitSoundCase {
    int raw;
    bool bonus;
    float damage;
    std::vector<SampleId> samples;
};

class HitSoundTest : public FightTest, public testing::WithParamInterface<HitSoundCase> {};

TEST_P(HitSoundTest, PicksTheSamplesByDamage)
{
    const HitSoundCase& c = GetParam();
    PlayerRecord().morale = 8;
    PlayerRecord().weightClass = 17;  // no miss draw can beat this morale
    Fighter& puncher = Place(PlayerBoxer, 100, 100, Punch, 29);
    puncher.power = ExactPower;
    Fighter& target = Place(Opponent, 150, 100, Guard, 46);
    target.energy = 100;
    // Five draws in all, since a hit by the player's boxer marks no spot and costs no fitness. Of
    // the 40 values, 27 takes the bonus and 0 to 26 do not.
    const std::vector<int> values = Expect({Any(125), Exactly(0, c.raw), c.bonus ? Exactly(40, 27) : Draw{40, 0, 26},
                                            Any(3), {120, 3, 119}});

    AdvancePunch(PlayerBoxer);

    EXPECT_EQ(DrawsMade(), 5);
    std::vector<SampleId> played;
    for (const PlayedSound& sound : SoundLog())
        played.push_back(sound.sample);
    EXPECT_EQ(played, c.samples);
    // An exact float comparison works here because the damages are multiples of a half, which
    // float holds without rounding.
    EXPECT_EQ(target.energy, 100.0f - c.damage);
    // The fourth draw is r(3), so hits by the player's boxer choose a line from 4 to 6; the
    // opponent's hits use 1 to 3.
    EXPECT_EQ(FightState.CommentaryLine, values[3] + 4);
    EXPECT_EQ(FightState.RoundStats[PlayerBoxer][0].landed, 1);
    EXPECT_EQ(target.action, Guard);
}

// The damages fix the sample borders: up to 1 only the first sample, at 1.5 the first and second
// together, at 2 the second alone, and from 5 the third alone.
INSTANTIATE_TEST_SUITE_P(Damage, HitSoundTest,
                         testing::Values(HitSoundCase{4096, false, 0.5f, {Hit1Sample}},
                                         HitSoundCase{8192, false, 1.0f, {Hit1Sample}},
                                         HitSoundCase{12288, false, 1.5f, {Hit1Sample, Hit2Sample}},
                                         HitSoundCase{16384, false, 2.0f, {Hit2Sample}},
                                         HitSoundCase{0, true, 5.0f, {Hit3Sample}},
                                         HitSoundCase{12288, true, 6.5f, {Hit3Sample}}));

// One hit on a chosen spot. spread is the modulus of the spread draw and must agree with before:
// 98 / 11 is 8 in whole numbers, so the modulus is 4. A more damaged spot thus grows by less.
struct SpotCase {
    int spot;
    int16_t before;
    int raw;
    int spread;  // 12 - before / 11
    int spreadDraw;
    int16_t after;
    int16_t fitnessBefore;
    bool tired;
    int16_t fitnessAfter;
};

class DamageSpotTest : public FightTest, public testing::WithParamInterface<SpotCase> {};

TEST_P(DamageSpotTest, OpponentsHitsMarkThePlayersBoxer)
{
    const SpotCase& c = GetParam();
    OpponentRecord().morale = 8;
    OpponentRecord().weightClass = 17;
    PlayerRecord().fitness = c.fitnessBefore;
    FightState.DamageSpots[c.spot] = c.before;
    Fighter& puncher = Place(Opponent, 100, 100, Punch, 22);
    puncher.power = ExactPower;
    Place(PlayerBoxer, 150, 100, Guard, 49).energy = 100;
    // The spread must be given as the true modulus, since the seed is searched for the value
    // modulo it. In the last pair, 1 out of 5 costs fitness and 2 does not.
    Expect({Any(125), Exactly(0, c.raw), {40, 0, 26}, Any(3), Exactly(4, c.spot), Exactly(c.spread, c.spreadDraw),
            c.tired ? Exactly(5, 1) : Exactly(5, 2), {120, 3, 119}});

    AdvancePunch(Opponent);

    EXPECT_EQ(DrawsMade(), 8);
    EXPECT_EQ(FightState.DamageSpots[c.spot], c.after);
    EXPECT_EQ(PlayerRecord().fitness, c.fitnessAfter);
    EXPECT_GE(FightState.CommentaryLine, 1);
    EXPECT_LE(FightState.CommentaryLine, 3);
}

// The new mark is before + spread draw + damage, cut to a whole number and capped at 99: 0 + 5 +
// 1.5 gives 6, while 98 + 3 + 2 stops at 99. Fitness drops by one but ends no lower than 1, so 1
// stays 1 and a starting 0 comes out as 1.
INSTANTIATE_TEST_SUITE_P(Spots, DamageSpotTest,
                         testing::Values(SpotCase{NoseSpot, 0, 12288, 12, 5, 6, 6, false, 6},
                                         SpotCase{MouthSpot, 98, 16384, 4, 3, 99, 6, true, 5},
                                         SpotCase{BodySpot, 55, 4096, 7, 6, 61, 1, true, 1},
                                         SpotCase{EyesSpot, 99, 0, 3, 0, 99, 0, true, 1},
                                         SpotCase{NoseSpot, 60, 4096, 7, 6, 66, 6, false, 6}));

// luckyDraw pins the last draw to 2 instead of 3. down is the expected result, which can also come
// from low energy alone.
struct KnockdownCase {
    int16_t puncher;
    float energyBefore;
    bool luckyDraw;
    bool down;
    float energyAfter;
};

class KnockdownTest : public FightTest, public testing::WithParamInterface<KnockdownCase> {};

// Energy is tested after the damage is taken off: 4.5 - 1.5 leaves exactly 3 and he stands, while
// 2.5 - 1.5 leaves 1 and he falls. The extra 4.5 then takes him to -3.5, so energy may be negative
// right after the punch.
TEST_P(KnockdownTest, FloorsTheTargetOnTheDrawOrBelowThreeEnergy)
{
    const KnockdownCase& c = GetParam();
    const int16_t target = c.puncher == Opponent ? PlayerBoxer : Opponent;
    OpponentRecord().morale = 8;
    OpponentRecord().weightClass = 17;
    PlayerRecord().morale = 8;
    PlayerRecord().weightClass = 17;
    Fighter& puncher = Place(c.puncher, 100, 100, Punch, c.puncher == Opponent ? 22 : 29);
    puncher.power = ExactPower;
    Fighter& hit = Place(target, 150, 100, Guard, 46);
    hit.energy = c.energyBefore;
    std::vector<Draw> draws{Any(125), Exactly(0, 12288), {40, 0, 26}, Any(3)};
    if (c.puncher == Opponent)
        draws.insert(draws.end(), {Exactly(4, EyesSpot), Any(12), Any(5)});
    // The knockdown draw at its limit: 2 floors him, 3 does not.
    draws.push_back(c.luckyDraw ? Exactly(120, 2) : Exactly(120, 3));
    Expect(draws);

    AdvancePunch(c.puncher);

    EXPECT_EQ(DrawsMade(), static_cast<int>(draws.size()));
    EXPECT_FLOAT_EQ(hit.energy, c.energyAfter);
    if (c.down) {
        EXPECT_EQ(hit.action, Down);
        // The two fighters share one falling sheet: the player's boxer starts his fall at cell 0,
        // the opponent at cell 8.
        EXPECT_EQ(hit.frame, target == PlayerBoxer ? 0 : 8);
        EXPECT_EQ(puncher.action, ToNeutralCorner);
        EXPECT_EQ(puncher.frame, 0);
        EXPECT_EQ(FightState.CommentaryLine, target == PlayerBoxer ? 8 : 7);
        // Knockdowns are booked on the fighter who goes down, not on the one who scored them; the
        // referee's three-knockdown test reads them that way.
        EXPECT_EQ(FightState.RoundStats[target][0].knockdowns, 1);
        EXPECT_EQ(SoundLog().back().sample, FallSample);
    } else {
        EXPECT_EQ(hit.action, Guard);
        EXPECT_EQ(puncher.action, Punch);
        EXPECT_EQ(FightState.RoundStats[target][0].knockdowns, 0);
    }
}

// Damage 1.5 throughout; a knockdown costs three times the damage more.
INSTANTIATE_TEST_SUITE_P(Energy, KnockdownTest,
                         testing::Values(KnockdownCase{PlayerBoxer, 2.5f, false, true, -3.5f},
                                         KnockdownCase{Opponent, 2.5f, false, true, -3.5f},
                                         KnockdownCase{PlayerBoxer, 4.5f, false, false, 3.0f},
                                         KnockdownCase{Opponent, 100.0f, true, true, 94.0f}));

// One call of the referee's test. round counts from 0, draws lists what the call takes from the
// generator, and playerLoses is read only when stops is true.
struct StopCase {
    const char* name;
    int16_t round;
    int16_t playerKnockdowns;
    int16_t opponentKnockdowns;
    int16_t nose;
    int16_t mouth;
    int16_t countBefore;
    std::vector<Draw> draws;
    bool stops;
    bool playerLoses;
};

// The draw lists show the order of the tests: three knockdowns of the player's boxer stop the
// fight before any draw, then comes r(35) for nose and mouth, then the opponent's knockdowns, and
// last r(7000) for the late stop.
class RefereeStopTest : public FightTest, public testing::WithParamInterface<StopCase> {};

TEST_P(RefereeStopTest, StopsTheFightOnItsTests)
{
    const StopCase& c = GetParam();
    FightState.CurrentRound = c.round;
    FightState.RoundStats[PlayerBoxer][c.round].knockdowns = c.playerKnockdowns;
    FightState.RoundStats[Opponent][c.round].knockdowns = c.opponentKnockdowns;
    FightState.DamageSpots[NoseSpot] = c.nose;
    FightState.DamageSpots[MouthSpot] = c.mouth;
    FightState.RefereeCount = c.countBefore;
    Fighter& opponent = Place(Opponent, 100, 100, Punch, 20);
    Fighter& player = Place(PlayerBoxer, 150, 100, Down, 5);
    Expect(c.draws);

    EXPECT_EQ(RefereeStop(), c.stops);

    EXPECT_EQ(DrawsMade(), static_cast<int>(c.draws.size()));
    const Fight& fight = Fights[FightIndex];
    if (c.stops) {
        EXPECT_EQ(FightState.RefereeCount, RefereeStopped);
        EXPECT_EQ(opponent.action, Guard);
        EXPECT_EQ(player.action, Guard);
        // Frames stay: the downed fighter keeps his falling-sheet cell number.
        EXPECT_EQ(opponent.frame, 20);
        EXPECT_EQ(player.frame, 5);
        EXPECT_EQ(fight.winner, c.playerLoses ? OpponentIndex : PlayerIndex);
        // The round index counts from 0 but the stored round counts from 1, which leaves 0 free to
        // mean that there was no stoppage.
        EXPECT_EQ(fight.tkoRound, c.round + 1);
    } else {
        // Without a stop nothing may change: the count keeps its value, the man on the canvas
        // stays down and the fight record stays open.
        EXPECT_EQ(FightState.RefereeCount, c.countBefore);
        EXPECT_EQ(player.action, Down);
        EXPECT_EQ(fight.winner, -1);
        EXPECT_EQ(fight.tkoRound, 0);
    }
}

// Held below 77, the value that brings the late stop, so these cases take the draw without
// stopping the fight.
const Draw Late{7000, 0, 76};

// Nose and mouth together must exceed 180 and r(35) must be 0: 90 + 91 stops the fight, 90 + 90
// does not. The late stop needs round index 8 or more, yet its draw is taken in index 7 too, so
// the number of draws does not depend on the round.
INSTANTIATE_TEST_SUITE_P(
    Tests, RefereeStopTest,
    testing::Values(
        StopCase{"player_third_knockdown", 4, 3, 0, 0, 0, -2, {}, true, true},
        StopCase{"opponent_third_knockdown", 4, 0, 3, 0, 0, -1, {Any(35)}, true, false},
        StopCase{"nose_and_mouth_181", 2, 0, 0, 90, 91, -2, {Exactly(35, 0)}, true, true},
        StopCase{"nose_and_mouth_181_high_draw", 2, 0, 0, 90, 91, -2, {Exactly(35, 1), Late}, false, false},
        StopCase{"nose_and_mouth_180_never", 2, 0, 0, 90, 90, -2, {Exactly(35, 0), Late}, false, false},
        StopCase{"late_stop_from_ninth_round", 8, 0, 0, 0, 0, -2, {Any(35), Exactly(7000, 77)}, true, false},
        StopCase{"no_late_stop_in_eighth_round", 7, 0, 0, 0, 0, -2, {Any(35), Exactly(7000, 77)}, false, false},
        // A stopped fight still draws but changes nothing.
        StopCase{"already_stopped", 4, 0, 0, 99, 99, 104, {Exactly(35, 0)}, false, false},
        StopCase{"already_stopped_late", 9, 0, 0, 0, 0, 104, {Any(35), Exactly(7000, 77)}, false, false}),
    [](const testing::TestParamInfo<StopCase>& param) { return std::string(param.param.name); });

// Runs a whole tick instead of a single function, so the punch, the third knockdown and the
// stoppage have to follow one another within it.
TEST_F(FightTest, ThirdKnockdownStopsTheFightAtTheNextCallBeforeAnyCount)
{
    FightState.CurrentRound = 4;
    FightState.RoundStats[PlayerBoxer][4].knockdowns = 2;
    OpponentRecord().morale = 8;
    OpponentRecord().weightClass = 17;
    Fighter& opponent = Place(Opponent, 100, 100, Punch, 22);
    Fighter& player = Place(PlayerBoxer, 150, 100, Guard, 49);
    // Already below 3, so any punch that lands floors him and the knockdown draw need not be
    // pinned.
    player.energy = 2;
    SeedWith(77);

    RunFightTicks(1);

    EXPECT_EQ(FightState.RoundStats[PlayerBoxer][4].knockdowns, 3);
    EXPECT_EQ(FightState.RefereeCount, RefereeStopped);
    EXPECT_EQ(Fights[FightIndex].winner, OpponentIndex);
    EXPECT_EQ(Fights[FightIndex].tkoRound, 5);
    EXPECT_EQ(opponent.action, Guard);
    EXPECT_EQ(player.action, Guard);
    // The stoppage changes the action to Guard but leaves the frame, here the first cell of his
    // fall.
    EXPECT_EQ(player.frame, 0);
    EXPECT_GE(player.energy, 1.0f);
}

// The corner zones have strict borders: below 32 or above 338, on both axes at once. 31.9 with
// 338.1 is inside; 32 and 338 are outside even when the other coordinate fits, and so is x 20 with
// y 200.
TEST_F(FightTest, WalkerReachingANeutralCornerStartsTheCount)
{
    struct Case {
        int16_t who;
        float x, y;
        bool inCorner;
    };
    const Case cases[] = {{Opponent, 31.9f, 338.1f, true}, {PlayerBoxer, 339, 31, true}, {Opponent, 32, 20, false},
                          {PlayerBoxer, 338, 339, false}, {Opponent, 20, 200, false}};
    for (const Case& c : cases) {
        // A walker who arrives leaves the count running and the match speed raised, so both are
        // set back for each case.
        FightState.RefereeCount = CountIdle;
        FightState.MatchSpeed = 2;
        FightState.SavedMatchSpeed = 0;
        Fighter& walker = Place(c.who, c.x, c.y, ToNeutralCorner, 3);
        Place(c.who == Opponent ? PlayerBoxer : Opponent, 200, 200, Down, 4);
        SeedWith(5);

        WalkToNeutralCorner(c.who);

        if (c.inCorner) {
            // Arrival is tested before any stride: no draw is taken, the position stays and he
            // goes straight on guard. The speed in use is saved before the count's speed replaces
            // it, so that rising can restore it.
            EXPECT_EQ(DrawsMade(), 0);
            EXPECT_EQ(walker.action, Guard);
            EXPECT_EQ(walker.frame, c.who == Opponent ? 46 : 49);
            EXPECT_EQ(walker.bobDirection, 1);
            EXPECT_EQ(FightState.RefereeCount, CountStarts);
            EXPECT_EQ(FightState.SavedMatchSpeed, 2);
            EXPECT_EQ(FightState.MatchSpeed, 6);
            EXPECT_EQ(walker.x, c.x);
        } else {
            EXPECT_GT(DrawsMade(), 0);
            EXPECT_EQ(walker.action, ToNeutralCorner);
            EXPECT_EQ(FightState.RefereeCount, CountIdle);
            EXPECT_EQ(FightState.MatchSpeed, 2);
        }
    }
}

TEST_F(FightTest, WalkerHeadsAwayFromTheDownedFighterAlongEachAxis)
{
    // Opponent walking, downed fighter right and above: x - and y +.
    Fighter& walker = Place(Opponent, 200, 200, ToNeutralCorner, 7);
    // The base stride depends on speed: 80 gives 10, while 8 and 16 both give 5. Each stride adds
    // an r(2) draw to it.
    walker.speed = 80;  // stride 10
    Place(PlayerBoxer, 250, 100, Down, 4);
    std::vector<int> values = Expect({Any(2), Any(2)});
    WalkToNeutralCorner(Opponent);
    EXPECT_EQ(DrawsMade(), 2);
    EXPECT_EQ(walker.x, 200.0f - static_cast<float>(values[0] + 10));
    EXPECT_EQ(walker.y, 200.0f + static_cast<float>(values[1] + 10));
    // The opponent's walking cells wrap from 7 to 0, those of the player's boxer from 16 to 9.
    EXPECT_EQ(walker.frame, 0);

    // Player's boxer walking with the downed x strictly between 150 and 151: both x moves, which
    // cancel but for their draws.
    Fighter& player = Place(PlayerBoxer, 200, 100, ToNeutralCorner, 16);
    player.speed = 8;  // stride 5
    Place(Opponent, 150.5f, 300, Down, 10);
    values = Expect({Any(2), Any(2), Any(2)});
    WalkToNeutralCorner(PlayerBoxer);
    EXPECT_EQ(DrawsMade(), 3);
    // The draws run x-, y-, x+. The two base strides of 5 cancel along x and only the difference
    // between the first and third draws remains; the second draw belongs to y.
    EXPECT_EQ(player.x, 200.0f - static_cast<float>(values[0]) + static_cast<float>(values[2]));
    EXPECT_EQ(player.y, 100.0f - static_cast<float>(values[1] + 5));
    EXPECT_EQ(player.frame, 9);
}

// moves uses the notation of ApplyStrides and lists the strides in the order they are drawn; an
// empty string means that he does not move.
struct CornerWalkCase {
    const char* name;
    int16_t who;
    float x, y;
    float downedX, downedY;
    const char* moves;
};

class CornerWalkTest : public FightTest, public testing::WithParamInterface<CornerWalkCase> {};

// Each stride is r(2) + 5 at this speed, drawn only when its test holds.
TEST_P(CornerWalkTest, StridesByTheWalkersThresholds)
{
    const CornerWalkCase& c = GetParam();
    Fighter& walker = Place(c.who, c.x, c.y, ToNeutralCorner, 3);
    walker.speed = 16;
    Place(c.who == Opponent ? PlayerBoxer : Opponent, c.downedX, c.downedY, Down, 4);
    // One draw for each stride listed. A stride taken or skipped against the table shows in
    // DrawsMade even if the position happened to match.
    std::vector<Draw> draws(static_cast<size_t>(StrideCount(c.moves)), Any(2));
    const std::vector<int> values = Expect(draws);

    WalkToNeutralCorner(c.who);

    float x = c.x;
    float y = c.y;
    ApplyStrides(c.moves, values, 0, 5, x, y);
    EXPECT_EQ(DrawsMade(), static_cast<int>(draws.size()));
    EXPECT_EQ(walker.x, x);
    EXPECT_EQ(walker.y, y);
    // The walking cell advances even when no stride is taken, as the case with an empty move list
    // shows.
    EXPECT_EQ(walker.frame, 4);
}

// The opponent has a gap: with the man down at 151, 150 neither direction applies, while 152, 149
// moves him on both axes. The player's boxer has an overlap instead: between 150 and 151 in x and
// between 159 and 160 in y both directions apply. The limits belong to the walker too: at x 340
// the opponent no longer goes right, at 345 the player's boxer still does.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, CornerWalkTest,
    testing::Values(CornerWalkCase{"opponent_downed_at_151_150", Opponent, 200, 200, 151, 150, ""},
                    CornerWalkCase{"opponent_downed_at_152_149", Opponent, 200, 200, 152, 149, "x-y+"},
                    CornerWalkCase{"opponent_x_limit_340", Opponent, 340, 200, 100, 100, "y+"},
                    CornerWalkCase{"opponent_y_limit_350", Opponent, 200, 349, 100, 100, "x+y+"},
                    CornerWalkCase{"opponent_low_limit_30", Opponent, 30, 200, 200, 200, "y-"},
                    CornerWalkCase{"player_downed_between", PlayerBoxer, 200, 100, 150.5f, 159.5f, "x-y-x+y+"},
                    CornerWalkCase{"player_downed_at_150_159", PlayerBoxer, 200, 100, 150, 159, "x+y+"},
                    CornerWalkCase{"player_downed_at_151_160", PlayerBoxer, 200, 100, 151, 160, "x-y-"},
                    CornerWalkCase{"player_x_limit_350", PlayerBoxer, 345, 200, 100, 100, "x+y+"}),
    [](const testing::TestParamInfo<CornerWalkCase>& param) { return std::string(param.param.name); });

// With the downed man's x from 150 to 151 the opponent takes no x stride, so he reaches a corner
// only if his own x already lies in a zone. From x 30 the y strides suffice; from 100 or 250 he
// never arrives, the count stays idle and the other man stays down.
TEST_F(FightTest, WalkerStallsWhenTheDownedFighterLiesBetweenTheThresholds)
{
    struct Case {
        float downedX;
        float walkerX;
        bool reachesCorner;
    };
    // With his own x already in a corner zone, the walker gets there along y alone.
    for (const Case& c : {Case{150, 100, false}, Case{150.5f, 100, false}, Case{151, 250, false},
                          Case{150.5f, 30, true}}) {
        // Each case needs a fresh fight, because hundreds of ticks of the previous one have
        // changed the state.
        StartHeadlessFight(FightIndex);
        Place(Opponent, c.walkerX, 200, ToNeutralCorner, 0);
        Place(PlayerBoxer, c.downedX, 200, Down, 7);
        SeedWith(31);

        const Fighter& walker = FightState.Fighters[Opponent];
        // The limit of 600 ticks ends the cases in which he never arrives; the action check ends
        // the loop on the tick of arrival, before later ticks can move him from his corner.
        for (int tick = 0; tick < 600 && walker.action == ToNeutralCorner; ++tick)
            RunFightTicks(1);

        if (c.reachesCorner) {
            EXPECT_EQ(walker.action, Guard);
            EXPECT_EQ(FightState.RefereeCount, CountStarts);
        } else {
            EXPECT_EQ(walker.action, ToNeutralCorner) << c.downedX;
            EXPECT_EQ(walker.x, c.walkerX);
            EXPECT_EQ(FightState.RefereeCount, CountIdle);
            EXPECT_EQ(FightState.Fighters[PlayerBoxer].action, Down);
        }
    }
}

TEST_F(FightTest, KnockdownOfAFighterAlreadyDownRestartsTheCount)
{
    OpponentRecord().morale = 8;
    OpponentRecord().weightClass = 17;
    FightState.RefereeCount = 4;
    FightState.MatchSpeed = CountMatchSpeed;
    FightState.SavedMatchSpeed = 2;
    // Starting from 1, the new knockdown makes 2, which stays below the three that would stop the
    // fight.
    FightState.RoundStats[PlayerBoxer][0].knockdowns = 1;
    Fighter& puncher = Place(Opponent, 30, 30, Punch, 22);
    puncher.power = ExactPower;
    Fighter& downed = Place(PlayerBoxer, 60, 60, Down, 6);
    downed.energy = 50;
    // The damage is only 0.5 and the energy 50, so it is the last draw, at most 2, that causes the
    // knockdown.
    Expect({Any(125), Exactly(0, 4096), {40, 0, 26}, Any(3), Any(4), Any(12), Any(5), {120, 0, 2}});

    AdvancePunch(Opponent);

    EXPECT_EQ(FightState.RoundStats[PlayerBoxer][0].knockdowns, 2);
    EXPECT_EQ(downed.action, Down);
    EXPECT_EQ(downed.frame, 0);
    EXPECT_EQ(puncher.action, ToNeutralCorner);

    // Back in his corner at once: the count starts again and saves the running count's speed.
    WalkToNeutralCorner(Opponent);
    EXPECT_EQ(FightState.RefereeCount, CountStarts);
    EXPECT_EQ(FightState.SavedMatchSpeed, CountMatchSpeed);
    EXPECT_EQ(FightState.MatchSpeed, CountMatchSpeed);
}

// Each axis moves by 8 on its own until it lies within the fighter's band, 80 to 260 for the
// opponent and 50 to 330 for the player's boxer. The borders belong to the band: 331 moves to 323,
// 330 stays.
TEST_F(FightTest, DownedFighterDriftsTowardTheMiddle)
{
    struct Case {
        int16_t who;
        float x, y;
        int16_t frame;
        float toX, toY;
        int16_t toFrame;
    };
    // The falling cell advances whether he drifts or not and stops at the last one, 15 for the
    // opponent and 7 for the player's boxer.
    const Case cases[] = {{Opponent, 70, 270, 14, 78, 262, 15},   {Opponent, 80, 260, 15, 80, 260, 15},
                          {PlayerBoxer, 40, 340, 6, 48, 332, 7}, {PlayerBoxer, 50, 330, 7, 50, 330, 7},
                          {PlayerBoxer, 331, 49, 2, 323, 57, 3},  {PlayerBoxer, 330, 50, 1, 330, 50, 2}};
    for (const Case& c : cases) {
        Fighter& fighter = Place(c.who, c.x, c.y, Down, c.frame);
        LieDown(c.who);
        EXPECT_EQ(fighter.x, c.toX);
        EXPECT_EQ(fighter.y, c.toY);
        EXPECT_EQ(fighter.frame, c.toFrame);
    }
}

struct RiseCase {
    const char* name;
    int16_t who;
    float energy;
    std::vector<Draw> draws;
    bool rises;
    float energyAfter;
};

class RiseTest : public FightTest, public testing::WithParamInterface<RiseCase> {};

// The player's boxer's class 17 sets the divisor 3300 for both fighters; the opponent's 1 would give 4900.
TEST_P(RiseTest, RisesOnTheEnergyDrawOrTheLuckyOne)
{
    const RiseCase& c = GetParam();
    // The divisor is 5000 - 100 x class, taken from the player's boxer even when the opponent is
    // the one trying to rise. The two classes lie far apart so that reading the wrong record would
    // show.
    PlayerRecord().weightClass = 17;
    OpponentRecord().weightClass = 1;
    Boxer& own = c.who == Opponent ? OpponentRecord() : PlayerRecord();
    own.skills[Endurance] = 40;
    own.skills[Stamina] = 20;
    FightState.RefereeCount = 3;
    FightState.MatchSpeed = CountMatchSpeed;
    FightState.SavedMatchSpeed = 2;
    Fighter& fighter = Place(c.who, 150, 150, Down, 5);
    fighter.energy = c.energy;
    const std::vector<int> values = Expect(c.draws);

    TryToRise(c.who);

    EXPECT_EQ(DrawsMade(), static_cast<int>(c.draws.size()));
    if (c.rises) {
        EXPECT_EQ(fighter.action, GetUp);
        EXPECT_EQ(fighter.frame, 5);
        // Rising puts back the speed saved when the count began; a failed try leaves the count's
        // speed in place.
        EXPECT_EQ(FightState.MatchSpeed, 2);
        EXPECT_EQ(SoundLog(), (std::vector<PlayedSound>{{CrowdSample, -1}, {CrowdSample, 100}}));
        // Below 3 energy he gains (endurance + stamina) / (r(5) + 2), here 60 / 2 to 60 / 6, so
        // between 30 and 10. That draw is the last one taken, hence values.back().
        const float gained = c.energy < 3 ? 60.0f / static_cast<float>(values.back() + 2) : 0.0f;
        EXPECT_FLOAT_EQ(fighter.energy, c.energy + gained);
    } else {
        EXPECT_EQ(fighter.action, Down);
        EXPECT_EQ(FightState.MatchSpeed, CountMatchSpeed);
        EXPECT_TRUE(SoundLog().empty());
        EXPECT_EQ(fighter.energy, c.energy);
    }
}

// He rises when the energy draw is below his energy. Raw 3305 modulo 3300 is 5, below 10; with a
// divisor of 4900 it would stay 3305 and fail. Otherwise r(125) must be exactly 37. At an energy
// of exactly 3 he rises without a gain and without the r(5) draw.
INSTANTIATE_TEST_SUITE_P(
    Canvas, RiseTest,
    testing::Values(RiseCase{"energy_draw_no_gain", Opponent, 10, {Exactly(0, 3305)}, true, 10},
                    RiseCase{"lucky_draw_with_gain", PlayerBoxer, 2, {{3300, 2, 3299}, Exactly(125, 37), Any(5)},
                             true, 0},
                    RiseCase{"stays_down", PlayerBoxer, 2, {{3300, 2, 3299}, {125, 38, 124}}, false, 2},
                    RiseCase{"low_energy_rises_and_gains", Opponent, 2.5f, {{3300, 0, 2}, Any(5)}, true, 0},
                    RiseCase{"three_energy_gains_nothing", PlayerBoxer, 3, {{3300, 0, 2}}, true, 3}),
    [](const testing::TestParamInfo<RiseCase>& param) { return std::string(param.param.name); });

// Getting up runs the falling cells backwards. The player's boxer goes from 3 through 2 and 1, the
// opponent from 10 through 9 and 8, and the third step puts each on guard.
TEST_F(FightTest, GettingUpEndsOnTheStandingCell)
{
    struct Case {
        int16_t who;
        int16_t frame;
        int steps;
    };
    for (const Case& c : {Case{PlayerBoxer, 3, 3}, Case{Opponent, 10, 3}}) {
        FightState.RefereeCount = 2;
        Fighter& fighter = Place(c.who, 150, 150, GetUp, c.frame);
        for (int step = 1; step < c.steps; ++step) {
            AdvanceGetUp(c.who);
            EXPECT_TRUE(IsGettingUp(c.who));
            EXPECT_EQ(fighter.frame, c.frame - step);
        }
        AdvanceGetUp(c.who);
        EXPECT_FALSE(IsGettingUp(c.who));
        EXPECT_EQ(fighter.action, Guard);
        EXPECT_EQ(fighter.frame, c.who == Opponent ? 46 : 49);
        EXPECT_EQ(fighter.bobDirection, 1);
        // The count must be idle again once he stands, or it would run on against a man on his
        // feet.
        EXPECT_EQ(FightState.RefereeCount, CountIdle);
    }
}

}  // namespace
