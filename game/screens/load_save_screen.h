// The load/save screen: the ten slots with their summaries, load, save and back to the main
// menu. Reached from the main menu and, during a career, as the in-game menu.
#pragma once

#include <cstdint>

#include "game/saves/saved_games.h"

// Each slot's summary as read on the last entry, or "Empty Savegame Slot"; always
// zero-terminated.
extern char SlotSummaries[SaveSlotCount][SlotSummaryLength];
// The slot chosen in the list, -1 none. Kept for the whole run, across new worlds and loads.
extern int16_t SelectedSaveSlot;

// The screen's entry step, run by EnterScreen after its general steps.
void EnterLoadSaveScreen();
void DrawLoadSaveScreen();
void UpdateLoadSaveScreen();

void ResetLoadSaveScreen();
