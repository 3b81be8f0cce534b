#include "game/fight/fighter_step.h"

#include <cmath>

#include "game/fight/combat.h"
#include "game/fight/fighter_common.h"
#include "game/world/sound_queue.h"

namespace {

constexpr float RingLow = 25.0f;
constexpr float RingHigh = 345.0f;

bool IsStanding(int16_t action)
{
    return action == Guard || action == Approach || action == MoveAway || action == Punch;
}

void MoveGuardBob(int16_t who)
{
    Fighter& fighter = SelfOf(who);
    const int16_t low = GuardFrame(who);
    const int16_t high = static_cast<int16_t>(low + 2);
    // A frame left outside low..high by a referee stop climbs while rising, else stays.
    if (fighter.frame < high + 1 && fighter.bobDirection == 0)
        ++fighter.frame;
    if (fighter.frame > low && fighter.bobDirection == 1)
        --fighter.frame;
    if (fighter.frame == high)
        fighter.bobDirection = 1;
    if (fighter.frame == low)
        fighter.bobDirection = 0;
}

void StartWalk(Fighter& fighter, int16_t action)
{
    fighter.action = action;
    fighter.frame = 0;
    fighter.speed -= 0.01f;
}

// The two decisions are independent: when both hold the fighter moves away, 0.02 speed lighter.
void DecideOpponent()
{
    Fighter& fighter = SelfOf(Opponent);
    const Fighter& other = OtherOf(Opponent);
    if (Distance(fighter, other) > 40 && Rnd(35) < 5)
        StartWalk(fighter, Approach);
    if (Rnd(12) < 4 && Distance(fighter, other) < 100)
        StartWalk(fighter, MoveAway);
}

// The player's boxer decides at one guard step in three, and his style weighs the move away.
void DecidePlayerBoxer()
{
    Fighter& fighter = SelfOf(PlayerBoxer);
    const Fighter& other = OtherOf(PlayerBoxer);
    if (Rnd(15) <= 9)
        return;
    if (Distance(fighter, other) > 40 && Rnd(25) < 3)
        StartWalk(fighter, Approach);
    const bool wantsAway = FightState.FightingStyle == Movement || Rnd(8) < 3;
    if (wantsAway && Distance(fighter, other) < 100)
        StartWalk(fighter, MoveAway);
}

// Each axis is tested on the position as it is after the strides before it, so a stride that
// passes the other fighter is answered by one back in the same step.
void WalkTowardOther(int16_t who)
{
    Fighter& fighter = SelfOf(who);
    const Fighter& other = OtherOf(who);
    const float step = WalkingStep(fighter.speed, 6.0f);
    if (other.x > fighter.x)
        StrideForward(fighter.x, 4, step);
    if (other.y > fighter.y)
        StrideForward(fighter.y, 4, step);
    if (other.x < fighter.x)
        StrideBack(fighter.x, 4, step);
    if (other.y < fighter.y)
        StrideBack(fighter.y, 4, step);
    AdvanceWalkFrame(who);
}

enum Axis { AxisX, AxisY };

float& CoordinateOf(Fighter& fighter, Axis axis)
{
    return axis == AxisX ? fighter.x : fighter.y;
}

void Stride(Fighter& fighter, Axis axis, int direction, float step)
{
    if (direction > 0)
        StrideForward(CoordinateOf(fighter, axis), 4, step);
    else
        StrideBack(CoordinateOf(fighter, axis), 4, step);
}

// A stride away from the other fighter along one axis, when he lies on that side.
void StrideAway(Fighter& fighter, const Fighter& other, Axis axis, int direction, float step)
{
    const float own = axis == AxisX ? fighter.x : fighter.y;
    const float theirs = axis == AxisX ? other.x : other.y;
    if (direction > 0 ? own > theirs : own < theirs)
        Stride(fighter, axis, direction, step);
}

// Conditions A (for x) and B (for y), tested afresh before every stride.
bool SideStepAllowed(const Fighter& fighter, const Fighter& other, Axis axis)
{
    const int dx = AbsDx(fighter, other);
    const int dy = AbsDy(fighter, other);
    return axis == AxisX ? (dy > 20 && dx > 40) : (dx > 20 && dy > 40);
}

void SideStep(Fighter& fighter, const Fighter& other, Axis axis, int direction, float step)
{
    if (SideStepAllowed(fighter, other, axis))
        Stride(fighter, axis, direction, step);
}

// Patterns 2..4 walk to and fro beside the other fighter: the second stride of a pair undoes
// most of the first unless the first made its condition false. The player's boxer mirrors the
// opponent's order.
void WalkAwayFromOther(int16_t who)
{
    Fighter& fighter = SelfOf(who);
    const Fighter& other = OtherOf(who);
    const float step = WalkingStep(fighter.speed, 5.0f);
    const int pattern = Rnd(5);
    const int first = who == Opponent ? -1 : 1;
    switch (pattern) {
    case 0:
    case 1:
        StrideAway(fighter, other, AxisX, -first, step);
        StrideAway(fighter, other, AxisY, -first, step);
        StrideAway(fighter, other, AxisX, first, step);
        StrideAway(fighter, other, AxisY, first, step);
        break;
    case 2:
        SideStep(fighter, other, AxisX, first, step);
        SideStep(fighter, other, AxisY, first, step);
        SideStep(fighter, other, AxisX, -first, step);
        SideStep(fighter, other, AxisY, -first, step);
        break;
    case 3:
        SideStep(fighter, other, AxisX, first, step);
        SideStep(fighter, other, AxisX, -first, step);
        break;
    default:
        SideStep(fighter, other, AxisY, first, step);
        SideStep(fighter, other, AxisY, -first, step);
        break;
    }
    AdvanceWalkFrame(who);
}

// Both draws are made at every guard step, whatever the distance.
void StartPunch(int16_t who)
{
    Fighter& fighter = SelfOf(who);
    const Fighter& other = OtherOf(who);
    if (who == Opponent) {
        if (Rnd(80) < 7 && Distance(fighter, other) < 100) {
            fighter.action = Punch;
            fighter.frame = static_cast<int16_t>(17 + 15 * Rnd(2));
            fighter.power -= 0.1f;
        }
    } else {
        if (Rnd(130) < 7 - 3 * FightState.FightingStyle && Distance(fighter, other) < 100) {
            fighter.action = Punch;
            fighter.frame = static_cast<int16_t>(24 + 15 * Rnd(2));
            fighter.power -= 0.1f;
        }
    }
}

// Only a standing fighter is put back on guard; anyone is clamped.
void KeepInRing(int16_t who)
{
    Fighter& fighter = SelfOf(who);
    const bool outside = fighter.x < RingLow || fighter.y < RingLow || fighter.x > RingHigh || fighter.y > RingHigh;
    if (outside && IsStanding(fighter.action))
        BackToGuard(who);
    fighter.x = std::clamp(fighter.x, RingLow, RingHigh);
    fighter.y = std::clamp(fighter.y, RingLow, RingHigh);
}

void RaiseFloors(Fighter& fighter)
{
    fighter.energy = std::max(fighter.energy, 1.0f);
    fighter.speed = std::max(fighter.speed, 1.0f);
    fighter.power = std::max(fighter.power, 1.0f);
}

// Steps 1..17 of a tick; false when the call ends early because the fight is stopped.
bool AdvanceFighter(int16_t who)
{
    Fighter& fighter = SelfOf(who);
    const Fighter& other = OtherOf(who);

    if (fighter.action != Down)
        fighter.facing = FacingToward(fighter.x, fighter.y, other.x, other.y);
    // Drawn even for a fighter who is down.
    const int jitter = Rnd(2) - 1;
    if (fighter.action != Down)
        fighter.facing = static_cast<int16_t>(fighter.facing + jitter);
    if (fighter.action == Guard)
        MoveGuardBob(who);

    if (RefereeStop())
        return false;
    // After a stop both fighters only turn and bob.
    if (FightState.RefereeCount >= RefereeStopped)
        return false;

    if (fighter.action == Guard) {
        if (who == Opponent)
            DecideOpponent();
        else
            DecidePlayerBoxer();
    }

    if (fighter.action == Approach && Distance(fighter, other) < 60)
        BackToGuard(who);
    // While the other is down, walking to a corner or rising, an approaching fighter stands still.
    if (fighter.action == Approach && IsStanding(other.action))
        WalkTowardOther(who);

    if (fighter.action == MoveAway) {
        const int distance = Distance(fighter, other);
        if (distance > 150 - Rnd(30))
            BackToGuard(who);
    }
    if (fighter.action == MoveAway)
        WalkAwayFromOther(who);

    if (fighter.action == Guard)
        StartPunch(who);

    if (fighter.action == ToNeutralCorner)
        WalkToNeutralCorner(who);
    if (fighter.action == Down)
        LieDown(who);
    if (fighter.action == Punch)
        AdvancePunch(who);

    KeepInRing(who);

    if (fighter.action == GetUp)
        AdvanceGetUp(who);
    if (fighter.action == Down && FightState.RefereeCount > CountIdle && FightState.RefereeCount < 8)
        TryToRise(who);
    return true;
}

}  // namespace

int16_t FacingToward(float x, float y, float otherX, float otherY)
{
    const float dx = x - otherX;
    const float dy = y - otherY;
    float length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0f)
        length = 1.0f;
    // Rounding must not push the cosine past 1, where acos has no value.
    const float cosine = std::clamp(dy / length, -1.0f, 1.0f);
    const float angle = dx > 0.0f ? std::acos(cosine) : 6.28f - std::acos(cosine);
    // 57.32484 is 360 / 6.28: the turn is 6.28 radians, not two pi.
    return static_cast<int16_t>(180.0f + angle * 57.32484f);
}

void StepFighter(int16_t who)
{
    const bool fullStep = AdvanceFighter(who);
    if (!fullStep) {
        // A step cut short by a stop still keeps the fighter in the square and his bars at 1 or
        // more: a stop at a round's first tick would leave the player's boxer at (350, 350), and a
        // knockdown can leave the downed fighter's energy far below zero, for the whole sequence.
        Fighter& fighter = SelfOf(who);
        fighter.x = std::clamp(fighter.x, RingLow, RingHigh);
        fighter.y = std::clamp(fighter.y, RingLow, RingHigh);
        RaiseFloors(fighter);
        return;
    }
    RaiseFloors(SelfOf(who));
    // The crowd's noise, drawn at every step that is not cut short by a stop.
    if (Rnd(500) < 2) {
        QueueSound(CrowdSample);
        QueueSoundVolume(CrowdSample, 80);
        FightState.CommentaryLine = RoundIntroduction;
    }
}
