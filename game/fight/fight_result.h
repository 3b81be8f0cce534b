// What a decided fight does to the career: the boxers' records, the last results, the
// potentials, ranks and titles once per fight, and then the purse.
#pragma once

#include <cstdint>

#include "game/world/tables.h"

// The fight whose outcome was last recorded, and 1 while its purse is still to pay: a second
// entry of the same result records nothing. Starting a fight and paying clear PurseDue.
extern int16_t RecordedFight;
extern uint8_t PurseDue;

enum FightOutcome { NoOutcome, Won, Lost, Drawn };
// From the player's side: his boxer is the fight's boxerA.
FightOutcome OutcomeOf(const Fight& fight);

// FightState.CurrentFight when it names a fight between two boxers, else null.
Fight* CurrentFightOfBoxers();

// The manager's part of the purse for the outcome and the boxer's share of that part.
struct PurseSplit {
    int part;
    int share;
};
PurseSplit SplitPurse(const Fight& fight, int shares);

// Records the CurrentFight's outcome once: records, last results, potentials, ranks and titles.
void RecordFightResult();
// Pays the manager's part less the boxer's share of a recorded fight, once.
void PayFightPurse();

void ResetFightResult();
