// The month advance: bills, prices, contracts, training, the calendar, events, career end.
#pragma once

#include "game/world/messages.h"
#include "game/world/tables.h"

// Moves the career on by one month; tells the player everything through PopupId. Returns the
// random event that happened (whose picture the screen shows), or NoMessage.
MessageId AdvanceMonth();

// Empties slot `slot` and moves every later slot, with its per-slot tables, down by one.
void CloseUpSlots(int slot);

// A fight dated month/year is played in the month before it: the month after GameMonth, or
// JAN of a later year while in DEC.
bool IsDueThisMonth(int month, int year);

// A fight is due in the month before its date: unplayed, dated the month after GameMonth
// (JAN of a later year while in DEC), and of a boxer the player manages. The month cannot
// end while one is unplayed.
bool IsFightOfTheMonth(const Fight& fight);
bool PlayerHasFightOfTheMonth();
