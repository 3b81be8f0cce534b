// The status strip, header and top-menu highlight of the management screens, and the
// context help lines that explain the control under the pointer on every screen that has it.
#pragma once

#include <cstdint>

// Driven by the new-manager screen: the nationality list is open (its skill-row help is off).
extern uint8_t NationListOpen;

// Called once per frame by the drawers of the new-manager, boxers, finance, rankings, search,
// corner, fight, load/save and pre-fight screens, near the end of their drawing.
void DrawStatusAndHelp();

void ResetStatusHelp();
