// The month overview: the month's fights of the player's boxers, played interactively or
// decided at once, the manager's skills and career, and the advance to the next month.
#pragma once

#include <cstdint>

constexpr int MonthFightRows = 6;

// Fight-table indexes of the listed fights in table order, -1 for an empty row; rebuilt by
// every entry of the screen.
extern int16_t MonthFights[MonthFightRows];

void EnterPreFightScreen();
void DrawPreFightScreen();
void UpdatePreFightScreen();

// The advance button: refused while a listed fight is unplayed; warns once a month of
// expiring contracts; else the calendar, a tip of the month and the advance.
void TryAdvanceMonth();
// An instant-result button: the fight decided at once from the two boxers' skills, then its
// result.
void PlayInstantResult(int16_t fight);
// A play button: a clean fight state, then the corner before the first round.
void StartInteractiveFight(int16_t fight);

void ResetPreFightScreen();
