/*
 * Holds the one fight record and puts both fighters at their starting places for a round.
 */
#include "game/fight/fight_state.h"

FightStateRecord FightState;

void PlaceFightersForRound()
{
    Fighter& opponent = FightState.Fighters[Opponent];
    opponent.x = 40;
    opponent.y = 40;
    opponent.facing = 45;
    // The middle of guard cells 46..48; bobDirection 0 makes the first step rise.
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
