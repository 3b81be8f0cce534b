// Arranging fights on the rankings screen: the class's top 100, the purse, and setting and
// cancelling the selected boxer's fight.
#pragma once

#include <cstdint>

#include "game/world/tables.h"

// Position p of ClassTop100 gets the first boxer, in index order, of rank p+1 in the
// RankingsClass; a position nobody holds keeps its old entry.
void FillClassTop100();

// The purse of a fight between the player's boxer a and the opponent b, in whole dollars.
int16_t FightPurse(int a, int b);

// Why the SelectedBoxer may not pick an opponent now (a fight already set, unfit, or a fight
// already fought this month), or NoMessage.
int16_t OpponentRefusal();

// The opponent of the boxer's first unplayed fight, or -1.
int FirstUnplayedOpponent(int boxer);

// The fight the boxer has arranged after the current month, or -1.
int16_t ArrangedFightOf(int boxer);

enum class Arrangement {
    Arranged,
    Refused,    // a message says why, or there was no boxer to arrange for
    TableFull,  // nothing is written, and no message
};
// A fight of the SelectedBoxer against the ChosenOpponent on FightDateMonth/FightDateYear.
Arrangement ArrangeFight();

// The fight the chosen opponent already has on the chosen date, or null.
const Fight* ChosenOpponentsFightOnDate();

// Frees the ScheduledFight's record and charges the CancelPenalty.
void CancelScheduledFight();
