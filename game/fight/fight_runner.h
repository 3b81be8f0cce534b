// Plays the fighter ticks of an interactive fight without a window: the fight screen's pacing
// on a simulated millisecond clock, fighter 0 then fighter 1 at every tick. Tests and
// benchmarks share it.
#pragma once

#include <cstdint>

// What starting the fight, the first corner and the round's entry set: the fight and round,
// clean statistics, cards and damage, full bars from the boxers' skills, the speed capped at 3,
// an idle count, a full clock and the fighters in their corners.
void StartHeadlessFight(int16_t fight);

// The simulated ElapsedMilliseconds.
uint32_t HeadlessMilliseconds();

// Called after each fighter's step with the fighter's number.
using FighterStepObserver = void (*)(int16_t who);

// Runs exactly this many ticks. Each tick comes on the first millisecond after more than
// 12 x MatchSpeed have passed since LastStepTime, as the fight screen's frames would see it.
void RunFightTicks(int ticks, FighterStepObserver afterStep = nullptr);
