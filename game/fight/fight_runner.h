// Plays an interactive fight without a window on a simulated millisecond clock: fixed numbers
// of fighter ticks, or a whole fight with the fight screen's own round clock, count, judges
// and corner. Tests and benchmarks share it. No one hears a headless fight: the sounds it
// queues are dropped at every tick and frame.
#pragma once

#include <cstdint>

#include "game/fight/fight_round.h"

// What starting the fight (the game's own StartFight), the first corner and the round's entry
// set: the fight and round, clean statistics, cards and damage, full bars from the boxers'
// skills, the speed capped at 3, an idle count, a full clock and the fighters in their corners.
void StartHeadlessFight(int16_t fight);

// The simulated ElapsedMilliseconds.
uint32_t HeadlessMilliseconds();

// Called after each fighter's step with the fighter's number.
using FighterStepObserver = void (*)(int16_t who);

// Runs exactly this many ticks. Each tick comes on the first millisecond after more than
// 12 x MatchSpeed have passed since LastStepTime, as the fight screen's frames would see it.
void RunFightTicks(int ticks, FighterStepObserver afterStep = nullptr);

// A whole fight as the player would see it with the given speed button (3, 2 or 1) and a frame
// every `frameMilliseconds` (at least 14 on a real machine; more is a slow machine): the start
// of an interactive fight, the corner before every round with the current CornerAction, and
// every frame of every round, until the Fight record holds the result. Returns the number of
// frames, or -1 when the fight had not ended after `frameLimit` frames. A test may count with
// another step than the game's.
long RunWholeFight(int16_t fight, int16_t matchSpeed, uint32_t frameMilliseconds, long frameLimit = 5000000,
                   CountStep count = RunCount);
