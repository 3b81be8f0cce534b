// The fight result: entering it records the decided fight once; its click pays the purse
// and returns to the month overview.
#pragma once

#include <cstdint>

struct Fight;

// The fight whose outcome was last recorded, and 1 while its purse is still to pay: a second
// entry of the same result records nothing. Starting a fight and paying clear PurseDue.
extern int16_t RecordedFight;
extern uint8_t PurseDue;

// The manager's part of the purse for the outcome and the boxer's share of that part.
struct PurseSplit {
    int part;
    int share;
};
PurseSplit SplitPurse(const Fight& fight, int shares);

// Entry step of the result screen: records, last results, potentials, ranks and titles.
void RecordFightResult();
// The outcome's picture and its three lines; no status strip, no hovered button.
void DrawFightResultScreen();
// Any click: PayFightPurse.
void UpdateFightResultScreen();
// Pays the manager's part less the boxer's share, then back to the month overview.
void PayFightPurse();
