// The rankings screen: the top 100 of a weight class, and arranging fights against them.
#pragma once

#include <cstdint>

// First list position shown: 0, 20, 40, 60 or 80. Set on entry, not saved.
extern int16_t RankingsScroll;

// The screen's entry step, run by EnterScreen after its general steps.
void EnterRankingsScreen();
// Runs every frame before UpdateRankingsScreen: it also keeps ScheduledFight, CancelPenalty
// and the date, set and cancel buttons up to date for the input step.
void DrawRankingsScreen();
void UpdateRankingsScreen();

void ResetRankingsScreen();
