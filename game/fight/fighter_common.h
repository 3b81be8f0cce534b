// Small rules shared by the fighter step and the combat operations.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "game/fight/fight_state.h"
#include "game/world/random.h"
#include "game/world/tables.h"

inline Fighter& SelfOf(int16_t who)
{
    assert(who == Opponent || who == PlayerBoxer);
    return FightState.Fighters[who];
}

inline Fighter& OtherOf(int16_t who)
{
    return FightState.Fighters[who == Opponent ? PlayerBoxer : Opponent];
}

inline Fight& CurrentFightRecord()
{
    assert(FightState.CurrentFight >= 0 && FightState.CurrentFight < FightCount);
    return Fights[FightState.CurrentFight];
}

// Fighter 0 is boxerB, fighter 1 boxerA.
inline Boxer& OwnBoxer(int16_t who)
{
    const Fight& fight = CurrentFightRecord();
    const int16_t index = who == Opponent ? fight.boxerB : fight.boxerA;
    assert(index >= 0 && index < BoxerCount);
    return Boxers[index];
}

inline RoundStat& RoundStatOf(int16_t who)
{
    assert(FightState.CurrentRound >= 0 && FightState.CurrentRound < MaxRounds);
    return FightState.RoundStats[who][FightState.CurrentRound];
}

// The coordinate differences are truncated before they are added: a Manhattan distance in whole pixels.
inline int AbsDx(const Fighter& a, const Fighter& b)
{
    return std::abs(static_cast<int>(a.x - b.x));
}

inline int AbsDy(const Fighter& a, const Fighter& b)
{
    return std::abs(static_cast<int>(a.y - b.y));
}

inline int Distance(const Fighter& a, const Fighter& b)
{
    return AbsDx(a, b) + AbsDy(a, b);
}

inline int16_t GuardFrame(int16_t who)
{
    return who == Opponent ? 46 : 49;
}

inline void BackToGuard(int16_t who)
{
    Fighter& fighter = SelfOf(who);
    fighter.action = Guard;
    fighter.frame = GuardFrame(who);
    fighter.bobDirection = 1;
}

inline float WalkingStep(float speed, float least)
{
    return std::max(speed / 8.0f, least);
}

// One stride of a walk: "+" adds draw + step, "-" subtracts (draw + step); the draw is made
// only when the stride is taken.
inline void StrideForward(float& coordinate, int drawRange, float step)
{
    coordinate = coordinate + static_cast<float>(Rnd(drawRange)) + step;
}

inline void StrideBack(float& coordinate, int drawRange, float step)
{
    coordinate = coordinate - (static_cast<float>(Rnd(drawRange)) + step);
}

// The opponent's walking cells are 0..7; the player's boxer's 9..16, after 1..8 on the first pass.
inline void AdvanceWalkFrame(int16_t who)
{
    Fighter& fighter = SelfOf(who);
    if (who == Opponent) {
        if (fighter.frame < 9)
            ++fighter.frame;
        if (fighter.frame >= 8)
            fighter.frame = 0;
    } else {
        if (fighter.frame < 18)
            ++fighter.frame;
        if (fighter.frame == 17)
            fighter.frame = 9;
    }
}
