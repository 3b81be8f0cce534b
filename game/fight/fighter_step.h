// One tick of one fighter of the interactive fight. The fight screen calls it for fighter 0
// (the opponent) and then for fighter 1 (the player's boxer) at every tick.
#pragma once

#include <cstdint>

void StepFighter(int16_t who);

// The angle, in degrees, at which the fighter at (x, y) faces the one at (otherX, otherY): 180..540.
int16_t FacingToward(float x, float y, float otherX, float otherY);
