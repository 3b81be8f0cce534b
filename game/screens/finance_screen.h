// The finance screen: training equipment, advertising and health care on the left, the
// money history of the last twelve months on the right.
#pragma once

#include <cstdint>

extern int16_t FinanceCategory;  // left panel: 0 training equipment, 1 advertising, 2 health care
extern int16_t AdvertCursor;     // managed slot whose offer is on show; not saved

// The screen's entry step, run by EnterScreen after its general steps; the cursors and
// the choices are kept.
void EnterFinanceScreen();
void DrawFinanceScreen();
void UpdateFinanceScreen();
