// The month overview: the month's fights of the player's boxers, played interactively or
// decided at once, the manager's skills and career, and the advance to the next month.
#pragma once

#include <cstdint>

struct Fight;

constexpr int MonthFightRows = 6;

// Fight-table indexes of the listed fights in table order, -1 for an empty row; rebuilt by
// every entry of the screen.
extern int16_t MonthFights[MonthFightRows];

// A fight is due in the month before its date: unplayed, dated the month after GameMonth
// (JAN of a later year while in DEC), and of a boxer the player manages.
bool IsFightOfTheMonth(const Fight& fight);

void EnterPreFightScreen();
void DrawPreFightScreen();
void UpdatePreFightScreen();

// Button 19: refused while a listed fight is unplayed; warns once a month of expiring contracts.
void TryAdvanceMonth();
// Buttons 13..18: the fight decided at once from the two boxers' skills, then its result.
void PlayInstantResult(int16_t fight);
// Buttons 7..12: a clean fight state, then the corner before the first round.
void StartInteractiveFight(int16_t fight);
