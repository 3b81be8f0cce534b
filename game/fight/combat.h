// The fighter step's combat operations: referee stops, punches, knockdowns, the walk to a
// neutral corner and getting up. Each is called by StepFighter at a fixed point of its order.
#pragma once

#include <cstdint>

// Run at every fighter step; true when it stopped the fight now.
bool RefereeStop();

// While the fighter's action is Punch: the next cell, the end, or the impact.
void AdvancePunch(int16_t who);

// While the fighter who scored a knockdown walks away; reaching a corner starts the count.
void WalkToNeutralCorner(int16_t who);

// While the fighter is Down: the fall and the drift toward the middle of the ring.
void LieDown(int16_t who);

// While the fighter is Down and the count shows -1..7.
void TryToRise(int16_t who);

// While the fighter's action is GetUp.
void AdvanceGetUp(int16_t who);

// The fight screen asks this while it runs the count: a fighter in GetUp is not counted out.
bool IsGettingUp(int16_t who);
