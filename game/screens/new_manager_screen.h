// The new-manager screen: the player names the manager of a new career, picks his age,
// nation and skills, and starts the career.
#pragma once

#include <cstdint>

extern int16_t NationListTop;  // first nation shown in the open list; the drawer keeps it 1..50
extern uint8_t CaretVisible;   // the blinking caret after the name

// The screen's entry step, run by EnterScreen after its general steps.
void EnterNewManagerScreen();
void DrawNewManagerScreen();
// Runs every frame after DrawNewManagerScreen; it types the name first.
void UpdateNewManagerScreen();
// The keyboard entry of the manager's name, once per frame.
void TypeManagerName();

void ResetNewManagerScreen();
