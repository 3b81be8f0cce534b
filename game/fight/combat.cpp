#include "game/fight/combat.h"

#include <cmath>

#include "game/fight/fighter_common.h"
#include "game/world/sound_queue.h"

namespace {

constexpr int KnockdownsForStop = 3;
constexpr int PunchReach = 100;

// Returns true only when this call stops the fight; a fight already stopped stays as it was.
bool StopFight(int16_t winner)
{
    if (FightState.RefereeCount >= RefereeStopped)
        return false;
    FightState.RefereeCount = RefereeStopped;
    // Only the actions change: a fighter stopped while down keeps his falling-sheet frame.
    FightState.Fighters[Opponent].action = Guard;
    FightState.Fighters[PlayerBoxer].action = Guard;
    Fight& fight = CurrentFightRecord();
    fight.winner = winner;
    fight.tkoRound = static_cast<int16_t>(FightState.CurrentRound + 1);
    return true;
}

bool IsImpactFrame(int16_t who, int16_t frame)
{
    return who == Opponent ? (frame == 23 || frame == 37) : (frame == 30 || frame == 44);
}

bool IsPunchEndFrame(int16_t who, int16_t frame)
{
    return who == Opponent ? (frame == 25 || frame == 39) : (frame == 32 || frame == 46);
}

void MissPunch(int16_t who)
{
    QueueSound(Rnd(2) == 0 ? Miss1Sample : Miss2Sample);
    ++RoundStatOf(who).missed;
}

void KnockDown(int16_t who, float damage)
{
    Fighter& puncher = SelfOf(who);
    Fighter& target = OtherOf(who);
    const int16_t targetNumber = who == Opponent ? PlayerBoxer : Opponent;
    QueueSound(FallSample);
    target.energy -= 3.0f * damage;
    target.action = Down;
    puncher.action = ToNeutralCorner;
    puncher.frame = 0;
    target.frame = targetNumber == PlayerBoxer ? 0 : 8;
    FightState.CommentaryLine = targetNumber == PlayerBoxer ? PlayerDownComment : OpponentDownComment;
    ++RoundStatOf(targetNumber).knockdowns;
}

// The opponent's hits mark the player's boxer: one spot, and now and then his fitness.
void MarkPlayerBoxer(float damage)
{
    const int spot = Rnd(DamageSpotCount);
    int16_t& value = FightState.DamageSpots[spot];
    // Spots stay in 0..99, so the divisor is 3..12.
    const int16_t before = std::clamp<int16_t>(value, 0, 99);
    const int spread = 12 - before / 11;
    const float raised = static_cast<float>(Rnd(spread)) + damage + static_cast<float>(before);
    if (Rnd(5) < 2) {
        Boxer& player = OwnBoxer(PlayerBoxer);
        // A fitness of 0 comes out as 1 here.
        player.fitness = static_cast<int16_t>(player.fitness - 1);
        if (player.fitness < 1)
            player.fitness = 1;
    }
    value = static_cast<int16_t>(std::min(raised, 99.0f));
}

void LandPunch(int16_t who)
{
    Fighter& puncher = SelfOf(who);
    Fighter& target = OtherOf(who);
    // The raw draw, no modulo.
    float damage = static_cast<float>(NextRandom()) * (puncher.power / 1000000.0f);
    if (Rnd(40) == 27)
        damage += 5.0f;
    // The ranges overlap: between 1 and 2, and between 4 and 5, two samples sound together.
    if (damage < 2.0f)
        QueueSound(Hit1Sample);
    if (damage > 1.0f && damage < 5.0f)
        QueueSound(Hit2Sample);
    if (damage > 4.0f)
        QueueSound(Hit3Sample);
    target.energy -= damage;
    const int firstComment = who == Opponent ? OpponentPunchComment : PlayerPunchComment;
    FightState.CommentaryLine = static_cast<int16_t>(Rnd(3) + firstComment);
    ++RoundStatOf(who).landed;
    if (who == Opponent)
        MarkPlayerBoxer(damage);
    if (Rnd(120) < 3 || target.energy < 3.0f)
        KnockDown(who, damage);
}

void ResolvePunch(int16_t who)
{
    const Fighter& puncher = SelfOf(who);
    const Boxer& own = OwnBoxer(who);
    int test = Rnd(125) - 5 * own.morale - own.weightClass;
    // The player's defensive styles make the opponent miss more often.
    if (who == Opponent)
        test += 25 * FightState.FightingStyle;
    if (puncher.power + 3.0f <= static_cast<float>(test))
        MissPunch(who);
    else
        LandPunch(who);
}

struct CornerWalk {
    float leftWhenOtherAbove;  // x -: other's x above this
    float upWhenOtherAbove;    // y -: other's y above this
    float rightWhenOtherBelow; // x +: other's x below this
    float downWhenOtherBelow;  // y +: other's y below this
    float rightLimit;          // x + only while the walker's x is below this
};

// The thresholds differ between the fighters; a downed fighter between them stalls the walker.
constexpr CornerWalk CornerWalks[FighterCount] = {
    {151.0f, 151.0f, 150.0f, 150.0f, 340.0f},
    {150.0f, 159.0f, 151.0f, 160.0f, 350.0f},
};

bool InNeutralCorner(const Fighter& fighter)
{
    return (fighter.x < 32.0f || fighter.x > 338.0f) && (fighter.y < 32.0f || fighter.y > 338.0f);
}

}  // namespace

bool RefereeStop()
{
    const Fight& fight = CurrentFightRecord();
    bool playerStopped = RoundStatOf(PlayerBoxer).knockdowns >= KnockdownsForStop;
    if (!playerStopped) {
        const int limit = Rnd(35) + 180;
        playerStopped = FightState.DamageSpots[NoseSpot] + FightState.DamageSpots[MouthSpot] > limit;
    }
    if (playerStopped)
        return StopFight(fight.boxerB);

    bool opponentStopped = RoundStatOf(Opponent).knockdowns >= KnockdownsForStop;
    // From the ninth round on the referee may stop the opponent without a knockdown.
    if (!opponentStopped)
        opponentStopped = Rnd(7000) == 77 && FightState.CurrentRound > 7;
    if (opponentStopped)
        return StopFight(fight.boxerA);
    return false;
}

void AdvancePunch(int16_t who)
{
    Fighter& puncher = SelfOf(who);
    ++puncher.frame;
    if (IsPunchEndFrame(who, puncher.frame)) {
        puncher.action = Guard;
        puncher.frame = who == Opponent ? 46 : 50;
        puncher.bobDirection = 1;
    }
    if (IsImpactFrame(who, puncher.frame)) {
        if (Distance(puncher, OtherOf(who)) < PunchReach)
            ResolvePunch(who);
        else
            MissPunch(who);
    }
}

void WalkToNeutralCorner(int16_t who)
{
    Fighter& walker = SelfOf(who);
    const Fighter& downed = OtherOf(who);
    if (InNeutralCorner(walker)) {
        BackToGuard(who);
        FightState.SavedMatchSpeed = FightState.MatchSpeed;
        FightState.MatchSpeed = CountMatchSpeed;
        FightState.RefereeCount = CountStarts;
        return;
    }
    const CornerWalk& walk = CornerWalks[who];
    const float step = WalkingStep(walker.speed, 5.0f);
    if (downed.x > walk.leftWhenOtherAbove && walker.x > 30.0f)
        StrideBack(walker.x, 2, step);
    if (downed.y > walk.upWhenOtherAbove && walker.y > 30.0f)
        StrideBack(walker.y, 2, step);
    if (downed.x < walk.rightWhenOtherBelow && walker.x < walk.rightLimit)
        StrideForward(walker.x, 2, step);
    if (downed.y < walk.downWhenOtherBelow && walker.y < 350.0f)
        StrideForward(walker.y, 2, step);
    AdvanceWalkFrame(who);
}

void LieDown(int16_t who)
{
    Fighter& fighter = SelfOf(who);
    const int16_t lastFrame = who == Opponent ? 15 : 7;
    const float nearSide = who == Opponent ? 80.0f : 50.0f;
    const float farSide = who == Opponent ? 260.0f : 330.0f;
    if (fighter.frame < lastFrame)
        ++fighter.frame;
    if (fighter.x < nearSide)
        fighter.x += 8.0f;
    if (fighter.y < nearSide)
        fighter.y += 8.0f;
    if (fighter.x > farSide)
        fighter.x -= 8.0f;
    if (fighter.y > farSide)
        fighter.y -= 8.0f;
}

void TryToRise(int16_t who)
{
    Fighter& fighter = SelfOf(who);
    // The player's boxer's class serves both fighters; classes 1..17 give 3300..4900.
    const int divisor = std::max(1, 5000 - 100 * OwnBoxer(PlayerBoxer).weightClass);
    const int test = Rnd(divisor);
    const bool rises = static_cast<float>(test) < fighter.energy || Rnd(125) == 37;
    if (!rises)
        return;
    if (fighter.energy < 3.0f) {
        const Boxer& own = OwnBoxer(who);
        fighter.energy += (own.skills[Endurance] + own.skills[Stamina]) / static_cast<float>(Rnd(5) + 2);
    }
    QueueSound(CrowdSample);
    QueueSoundVolume(CrowdSample, 100);
    fighter.action = GetUp;
    FightState.MatchSpeed = FightState.SavedMatchSpeed;
}

void AdvanceGetUp(int16_t who)
{
    Fighter& fighter = SelfOf(who);
    --fighter.frame;
    // Every rise starts above the last cell, so "at or below" ends it where "at" would.
    const bool risen = who == PlayerBoxer ? fighter.frame <= 0 : fighter.frame <= 7;
    if (risen) {
        fighter.frame = GuardFrame(who);
        fighter.action = Guard;
        fighter.bobDirection = 1;
        FightState.RefereeCount = CountIdle;
    }
}

bool IsGettingUp(int16_t who)
{
    return SelfOf(who).action == GetUp;
}
