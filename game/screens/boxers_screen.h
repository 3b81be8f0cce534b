// The boxers screen: the manager's own boxers, their training plans, talks and contracts.
#pragma once

#include <cstdint>

// The left panel: the portrait or the last fights. Kept across entries, never saved.
enum BoxerViewId : uint8_t { PortraitView = 0, FightsView = 1 };
extern uint8_t BoxerView;

// The screen's entry step, run by EnterScreen after its general steps (and again after a
// contract is cancelled).
void EnterBoxersScreen();
// Runs every frame before UpdateBoxersScreen.
void DrawBoxersScreen();
void UpdateBoxersScreen();

void ResetBoxersScreen();

// Puts the SelectedBoxer's portrait into picture slot 7 (emptied first: a used slot would
// keep the previous boxer's face).
void ShowSelectedPortrait();
