// Ranks within a weight class: computed once per world, then changed only by exchange.
#pragma once

#include "game/world/tables.h"

// True when a stands above b: higher value, or equal value and more wins.
bool CompareStanding(const Boxer& a, const Boxer& b);
bool CompareWins(const Boxer& a, const Boxer& b);

// Gives every boxer of class `weightClass` his rank 1..n; writes every boxer's index field.
void RankWeightClass(int weightClass);

// Gives `boxer` rank `rank` by exchanging with the first boxer of his class who holds it.
void SetRankInClass(int boxer, int rank);
