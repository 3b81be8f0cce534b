// The boxer search: the list of boxers meeting the minima and filters, its sort, and the
// interest test.
#pragma once

#include <cstdint>

// First list position shown on the search screen; every build sets it to 0. Not saved.
extern int16_t SearchScroll;

// The terms of the contract offer on the search screen: years 0..5, shares 0..50 percent.
extern int16_t OfferYears;
extern int16_t OfferShares;

// Sort keys: 1 surname (A to Z); 2..8 a skill, highest first.
enum SortKey {
    SortBySurname = 1,
    SortByStrength,
    SortByQuickness,
    SortByAgility,
    SortByStamina,
    SortByEndurance,
    SortByTechnique,
    SortByCharisma,
};

void BuildSearchList();

// True when a sorts before b under `key`; equal values give false.
bool CompareBoxers(int a, int b, int key);

void SortSearchList(int key);

// The same answer for a boxer as long as the values it reads stay the same; reseeds the
// generator from the clock afterwards.
bool IsBoxerInterested(int boxer);

// Whether the manager's scouting shows one value of a boxer not his own: one draw per value.
// Seeded by the boxer, the draws hide the same values every frame.
bool ScoutedValueShown();

void ResetSearch();
