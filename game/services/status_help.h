// The status strip, header and top-menu highlight of the management screens, and the
// context help lines that explain the control under the pointer on every screen that has it.
#pragma once

#include <cstdint>

// Penalty in whole dollars charged by the boxers screen's cancel-contract click; recomputed
// while that button is hovered, so the help line and the charge always agree.
extern int16_t ContractPenalty;
// The rankings screen's cancel-fight amount lives in the same variable: its drawer writes it
// every frame, and the cancel-contract click charges whatever was left there last.
extern int16_t& FightCancelCost;

// Driven by the new-manager screen: the nationality list is open (its skill-row help is off).
extern uint8_t NationListOpen;

// Called once per frame by the drawers of the new-manager, boxers, finance, rankings, search,
// corner, fight, load/save and pre-fight screens, near the end of their drawing.
void DrawStatusAndHelp();
