/*
 * Drives a round from time stamps: each frame steps the fighters, then the stop sequence or the
 * count, then the clock. RefereeCount is the shared state that picks the phase: idle, a running
 * count, or a stopped fight. Its value also freezes the clock and opens the window in which a
 * knockout is recorded. When the clock runs out, the round is scored and the corner recovery
 * prepares the bars for the next StartRound.
 */
#include "game/fight/fight_round.h"

#include <algorithm>

#include "game/fight/combat.h"
#include "game/fight/fight_scoring.h"
#include "game/fight/fight_state.h"
#include "game/fight/fighter_step.h"
#include "game/world/random.h"
#include "game/world/sound_queue.h"
#include "game/world/tables.h"

namespace {

constexpr int16_t LastCountNumber = 9;
constexpr int16_t StopSequenceStart = 100;
constexpr int16_t StopSequenceVerdict = 104;
constexpr int16_t StopSequenceEnd = 110;
constexpr int16_t CountedOut = 14;

uint32_t CountInterval()
{
    // A larger MatchSpeed means a slower fight: at 3 a count number or clock second takes more
    // than 360 ms, against more than 36 ms for a fighter tick.
    return static_cast<uint32_t>(120 * FightState.MatchSpeed);
}

Fight* CurrentFightOrNull()
{
    if (FightState.CurrentFight < 0 || FightState.CurrentFight >= FightCount)
        return nullptr;
    return &Fights[FightState.CurrentFight];
}

struct Bases {
    float power;
    float energy;
    float speed;
};

Bases BasesOf(const Boxer& boxer)
{
    return {boxer.skills[Strength] + boxer.skills[Technique], boxer.skills[Endurance] + boxer.skills[Stamina],
            boxer.skills[Quickness] + boxer.skills[Agility]};
}

// A bar below half its base is raised by base / divisor; the divisor is drawn only then.
void Recover(float& bar, float base, int spread, int least)
{
    // With base 120, spread 5 and least 3, a bar of 50 is below 60 and gains between 120 / 7 and
    // 120 / 3, ending between about 67 and 90. The callers pass a least of 2 or more, so the gain
    // is at most half the base and the bar stays below it.
    if (bar < base / 2.0f)
        bar += base / static_cast<float>(Rnd(spread) + least);
}

void RaiseSpots(int spread)
{
    // Each spot has its own draw and rises by 1..spread, up to 99.
    for (int16_t& spot : FightState.DamageSpots)
        spot = static_cast<int16_t>(std::min(99, spot + Rnd(spread) + 1));
}

}  // namespace

bool RunFighterTick(uint32_t now)
{
    // The unsigned difference stays right when the millisecond clock wraps.
    if (now - LastStepTime <= static_cast<uint32_t>(12 * FightState.MatchSpeed))
        return false;
    // At most one tick per frame: time beyond it is not made up.
    LastStepTime = now;
    StepFighter(Opponent);
    StepFighter(PlayerBoxer);
    return true;
}

RoundTurn RunStopSequence(uint32_t now)
{
    // Shares LastCountTime with RunCount, so both run at the same pace.
    if (FightState.RefereeCount <= 98 || now - FightState.LastCountTime <= CountInterval())
        return RoundGoesOn;
    FightState.LastCountTime = now;
    ++FightState.RefereeCount;
    if (FightState.RefereeCount == StopSequenceStart) {
        FightState.CommentaryLine = StoppingComment;
        QueueSound(CrowdSample);
        QueueSound(BellSample);
    }
    if (FightState.RefereeCount == StopSequenceVerdict)
        FightState.CommentaryLine = TechnicalKnockOutComment;
    return FightState.RefereeCount > StopSequenceEnd ? FightIsOver : RoundGoesOn;
}

RoundTurn RunCount(uint32_t now)
{
    if (FightState.RefereeCount <= CountIdle || FightState.RefereeCount >= RefereeStopped ||
        now - FightState.LastCountTime <= CountInterval())
        return RoundGoesOn;
    // A fighter on his way up is not counted out: on a slow machine his rising cells come
    // fewer per count number, so the count waits at 9 until he stands (which makes it idle).
    if (FightState.RefereeCount >= LastCountNumber && (IsGettingUp(Opponent) || IsGettingUp(PlayerBoxer)))
        return RoundGoesOn;
    FightState.LastCountTime = now;
    ++FightState.RefereeCount;
    if (FightState.RefereeCount == LastCountNumber) {
        QueueSound(CrowdSample);
        QueueSound(BellSample);
    }
    // The fight ends when the count reaches 15, which leaves 10..14 on show for RecordKnockOut.
    return FightState.RefereeCount > CountedOut ? FightIsOver : RoundGoesOn;
}

RoundTurn RunClockSecond(uint32_t now)
{
    // The clock stops for the last count number and for the stop sequence.
    if (now - LastClockTime <= CountInterval() || FightState.RefereeCount >= LastCountNumber)
        return RoundGoesOn;
    LastClockTime = now;
    --FightState.RoundClock;
    if (FightState.RoundClock != 0)
        return ClockSecondPassed;
    QueueSound(BellSample);
    // Scoring comes before the increment, while CurrentRound still names the round just fought. It
    // counts from 0: in a 12-round fight it becomes 12 after the last round, and the points
    // decide.
    ScoreRound();
    ++FightState.CurrentRound;
    const Fight* fight = CurrentFightOrNull();
    const int rounds = fight ? std::min<int>(fight->rounds, MaxRounds) : MaxRounds;
    if (FightState.CurrentRound >= rounds) {
        DecideOnPoints();
        return FightIsOver;
    }
    return RoundToCorner;
}

void PickCrowdFlash()
{
    // Otherwise the previous photo number stays.
    if (Rnd(20) < 3)
        FightState.CrowdFlash = static_cast<int16_t>(Rnd(4));
}

void RecordKnockOut()
{
    // Runs on every frame of the window and writes the same result again, which does no harm.
    if (FightState.RefereeCount <= LastCountNumber || FightState.RefereeCount >= RefereeStopped)
        return;
    FightState.CommentaryLine = KnockOutComment;
    Fight* fight = CurrentFightOrNull();
    if (!fight)
        return;
    // Stored from 1, since RecordFightResult takes a koRound above 0 as a knockout.
    fight->koRound = static_cast<int16_t>(FightState.CurrentRound + 1);
    if (FightState.Fighters[PlayerBoxer].action == Down)
        fight->winner = fight->boxerB;
    if (FightState.Fighters[Opponent].action == Down)
        fight->winner = fight->boxerA;
}

RoundTurn RunRoundFrame(uint32_t now, void (*enterCorner)(), CountStep count)
{
    RunFighterTick(now);
    // The frame that ends a count returns before RecordKnockOut, so the winner must already have
    // been written while the count showed 10..14.
    if (RunStopSequence(now) == FightIsOver || count(now) == FightIsOver)
        return FightIsOver;
    const RoundTurn turn = RunClockSecond(now);
    if (turn == FightIsOver)
        return FightIsOver;
    if (turn == RoundToCorner && enterCorner)
        enterCorner();
    if (turn != RoundGoesOn)
        PickCrowdFlash();
    RecordKnockOut();
    return turn;
}

void StartRound()
{
    FightState.RefereeCount = CountIdle;
    // Counted in clock seconds, not real ones: at speed 3 the 180 steps take about 65 real
    // seconds.
    FightState.RoundClock = 180;
    FightState.CommentaryLine = RoundIntroduction;
    PlaceFightersForRound();
}

void RecoverInCorner()
{
    // Done before the record checks, so the cap applies even without a valid fight.
    if (FightState.MatchSpeed > NormalSpeed)
        FightState.MatchSpeed = NormalSpeed;
    const Fight* fight = CurrentFightOrNull();
    if (!fight)
        return;
    Boxer* player = BoxerOrNull(fight->boxerA);
    const Boxer* opponent = BoxerOrNull(fight->boxerB);
    if (!player || !opponent)
        return;
    Fighter& them = FightState.Fighters[Opponent];
    Fighter& us = FightState.Fighters[PlayerBoxer];
    const Bases theirs = BasesOf(*opponent);
    const Bases ours = BasesOf(*player);
    // Full bars are not below half their base, so before the first round the Recover calls below
    // add nothing; spots, fitness and morale still change.
    if (FightState.CurrentRound == 0) {
        them.power = theirs.power;
        them.energy = theirs.energy;
        them.speed = theirs.speed;
        us.power = ours.power;
        us.energy = ours.energy;
        us.speed = ours.speed;
    }
    Recover(them.power, theirs.power, 5, 3);
    Recover(them.energy, theirs.energy, 5, 3);
    Recover(them.speed, theirs.speed, 2, 3);

    switch (FightState.CornerAction) {
    case NormalCorner:
        RaiseSpots(3);
        // Never above 9: a fitness of 10 comes down to 9 here.
        player->fitness = static_cast<int16_t>(std::min(player->fitness + 1, 9));
        Recover(us.power, ours.power, 5, 4);
        Recover(us.energy, ours.energy, 5, 4);
        // A fixed quarter without a draw: with base 80, a speed of 30 becomes 50.
        if (us.speed < ours.speed / 2.0f)
            us.speed += ours.speed / 4.0f;
        break;
    case HealCorner:
        // The spots rise by more, but the bars come back faster.
        RaiseSpots(6);
        player->fitness = static_cast<int16_t>(player->fitness + 2);
        Recover(us.power, ours.power, 5, 2);
        Recover(us.energy, ours.energy, 5, 2);
        Recover(us.speed, ours.speed, 3, 2);
        break;
    // No bar rises here, but each point of morale takes 5 off the miss test in ResolvePunch, so
    // his punches land more often.
    case InciteCorner:
        player->morale = static_cast<int16_t>(player->morale + 1);
        break;
    default:
        break;
    }
    // The caps follow the switch so that they cover each corner action: healing at fitness 9 gives
    // 11, cut to 10.
    player->morale = std::min<int16_t>(player->morale, 10);
    player->fitness = std::min<int16_t>(player->fitness, 10);
}
