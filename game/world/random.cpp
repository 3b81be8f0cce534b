/*
 * Steps one 32-bit state by a multiply and an add modulo 2^32 and hands out bits 16 to 30.
 */
#include "game/world/random.h"

#include <cassert>

namespace {
uint32_t Seed = 0;
}

void SeedRandom(uint32_t seed)
{
    Seed = seed;
}

int NextRandom()
{
    Seed = Seed * 214013u + 2531011u;
    return static_cast<int>((Seed >> 16) & 0x7fffu);
}

int Rnd(int n)
{
    assert(n > 0);
    return NextRandom() % n;
}

uint32_t RandomState()
{
    return Seed;
}
