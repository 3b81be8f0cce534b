// The one process-wide random generator of the game.
#pragma once

#include <cstdint>

void SeedRandom(uint32_t seed);

// The next value, 0..32767.
int NextRandom();

// rnd(n): one fresh draw modulo n, 0..n-1. n must be above 0.
int Rnd(int n);

// The generator's whole state, so tests can save and replay a sequence.
uint32_t RandomState();
