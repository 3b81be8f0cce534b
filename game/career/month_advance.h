// The month advance: bills, prices, contracts, training, the calendar, events, career end.
#pragma once

#include <cstdint>

// The boxer that popups 27, 28 and 32 name.
extern int16_t PopupBoxer;
// After a donation its hundreds of dollars (1..5); after the other events the slot hit.
extern int16_t RandomEventValue;

// Moves the career on by one month; tells the player everything through PopupId.
void AdvanceMonth();

// Empties slot `slot` and moves every later slot, with its per-slot tables, down by one.
void CloseUpSlots(int slot);
