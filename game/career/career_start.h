// The start of a career, by quick start or by the new-manager screen, up to the moment the
// boxers screen opens on it.
#pragma once

#include <cstdint>

#include "game/world/messages.h"

// Both ways end alike: the search list by surname and the manager's first reputation.

// A career in one click: a random name and skills, the manager's boxers drawn from the light
// classes' ranks 91..100.
void QuickStartCareer();

// The new manager's career: his starting boxers drawn from the light classes' ranks 91..100,
// then a first month advance. Returns the advance's random event, or NoMessage.
MessageId StartNewManagerCareer();

// A portrait 1..37 that no other managed boxer shows.
int16_t FreshPortrait(int boxer);
