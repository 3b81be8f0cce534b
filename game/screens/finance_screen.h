// The finance screen: training equipment, advertising and health care on the left, the
// money history of the last twelve months on the right.
#pragma once

#include <cstdint>

// The left panel's three categories.
enum FinanceCategoryId : int16_t { EquipmentCategory = 0, AdvertisingCategory = 1, HealthCategory = 2 };

extern int16_t FinanceCategory;  // a FinanceCategoryId
extern int16_t AdvertCursor;     // managed slot whose offer is on show; not saved

// The screen's entry step, run by EnterScreen after its general steps; the cursors and
// the choices are kept.
void EnterFinanceScreen();
void DrawFinanceScreen();
void UpdateFinanceScreen();

void ResetFinanceScreen();
