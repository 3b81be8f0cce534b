// The rankings screen: the top 100 of a weight class, and arranging fights against them.
#pragma once

#include <cstdint>

// First list position shown: 0, 20, 40, 60 or 80. Set on entry, not saved.
extern int16_t RankingsScroll;

// Position p of ClassTop100 gets the first boxer, in index order, of rank p+1 in the
// RankingsClass; a position nobody holds keeps its old entry.
void FillClassTop100();

// The purse of a fight between the player's boxer a and the opponent b, in whole dollars.
int16_t FightPurse(int a, int b);

// The screen's entry step, run by EnterScreen after its general steps.
void EnterRankingsScreen();
// Runs every frame before UpdateRankingsScreen: it also keeps ScheduledFight, FightCancelCost
// and the date, set and cancel buttons up to date for the input step.
void DrawRankingsScreen();
void UpdateRankingsScreen();
