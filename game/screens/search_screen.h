// The search screen: finding boxers by their skills and offering them a contract.
#pragma once

// The screen's entry step, run by EnterScreen after its general steps; it resets nothing
// of the search (list, selection, minima, filters and offer terms are kept).
void EnterSearchScreen();
// Runs every frame before UpdateSearchScreen.
void DrawSearchScreen();
void UpdateSearchScreen();

// The offer to the SearchSelection with the current terms: a popup says how it went.
void MakeContractOffer();
