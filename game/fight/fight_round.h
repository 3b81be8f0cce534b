// The round's own work: the fighter tick, the referee's stop sequence and count, the round
// clock, the K.O., the round's start and the corner's recovery. The fight screen runs these in
// its frame between its drawing; the headless runner runs the same steps in the same order.
#pragma once

#include <cstdint>

// Each step is paced by its own time stamp against `now` (ElapsedMilliseconds).

// More than 12 x MatchSpeed ms since LastStepTime: StepFighter for fighter 0, then fighter 1.
bool RunFighterTick(uint32_t now);

enum RoundTurn : int16_t {
    RoundGoesOn,
    ClockSecondPassed,  // the clock went down by a second and the round goes on
    RoundToCorner,      // the clock reached 0 with rounds left: the round was scored
    FightIsOver         // count-out, stop sequence ended, or the last round decided
};

// RefereeCount above 98: the stop sequence, one step per 120 x MatchSpeed ms.
RoundTurn RunStopSequence(uint32_t now);

// A running count, one number per 120 x MatchSpeed ms; held at 9 while a fighter gets up.
RoundTurn RunCount(uint32_t now);

// One second of the round clock per 120 x MatchSpeed ms while the count is below 9; at 0 the
// judges score the round and, after the last, the fight is decided on points.
RoundTurn RunClockSecond(uint32_t now);

// After a clock second that did not end the fight: now and then a crowd photo.
void PickCrowdFlash();

// While the count shows 10..14: the K.O. round and the winner, the fighter standing.
void RecordKnockOut();

// One step of the referee's count, as RunCount; a test may play a fight with another.
using CountStep = RoundTurn (*)(uint32_t now);

// One frame of the round in the fight screen's order: the fighter tick, the stop sequence or the
// count, the clock second, the crowd photo, the K.O. When the clock ends a round with rounds
// left, `enterCorner` runs (the corner's entry) and the frame goes on. FightIsOver when the
// fight has ended this frame: the result is in the Fight record.
RoundTurn RunRoundFrame(uint32_t now, void (*enterCorner)(), CountStep count = RunCount);

// Every round's start: count idle, full clock, the round introduction, fighters in their corners.
void StartRound();

// The corner before every round: the speed capped at 3, the bars filled at the first round,
// the opponent's corner and the player's CornerAction.
void RecoverInCorner();
