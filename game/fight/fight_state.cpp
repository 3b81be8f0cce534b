/*
 * Holds the one FightState record and readies it for the program, a fight or a round. StartFight
 * leaves fighters, clock and corner choices alone; ResetFightState replaces the whole record.
 */
#include "game/fight/fight_state.h"

#include <cstring>

#include "game/fight/fight_result.h"
#include "game/world/tables.h"

FightStateRecord FightState;

void PlaceFightersForRound()
{
    Fighter& opponent = FightState.Fighters[Opponent];
    opponent.x = 40;
    opponent.y = 40;
    opponent.facing = 45;
    // The middle of guard cells 46 to 48; direction 0 makes the first bob rise to 48. The player's
    // 50 sits likewise in 49 to 51.
    opponent.frame = 47;
    opponent.bobDirection = 0;
    opponent.action = Guard;

    // Outside the ring square: his first step brings him in.
    Fighter& player = FightState.Fighters[PlayerBoxer];
    player.x = 350;
    player.y = 350;
    player.facing = 135;
    player.frame = 50;
    player.bobDirection = 0;
    player.action = Guard;
}

void ReleaseFightSet(const Fight& fight)
{
    // Without the test for 0 or more, an empty slot's -1 would match a fight whose boxerA is -1.
    for (int slot = 0; slot < SlotCount; ++slot)
        if (TheManager.managedBoxers[slot] >= 0 && TheManager.managedBoxers[slot] == fight.boxerA)
            FightSet[slot] = 0;
}

bool StartFight(int16_t fight)
{
    if (!IsFight(fight))
        return false;
    FightState.CurrentFight = fight;
    PurseDue = 0;
    ReleaseFightSet(Fights[fight]);
    FightState.CurrentRound = 0;
    std::memset(FightState.RoundStats, 0, sizeof FightState.RoundStats);
    std::memset(FightState.JudgeCards, 0, sizeof FightState.JudgeCards);
    std::memset(FightState.DamageSpots, 0, sizeof FightState.DamageSpots);
    return true;
}

void ResetFightState()
{
    FightState = FightStateRecord{};
}
