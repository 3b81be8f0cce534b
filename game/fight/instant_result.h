// A fight decided at once from the two boxers' skills, instead of played round by round.
#pragma once

#include <cstdint>

// Decides fight `index` and makes it the current one, its purse not yet due, for the result
// screen to record. False, changing nothing, when it names no fight between two boxers.
bool DecideInstantResult(int16_t index);
