// The one process-wide random generator of the game.
#pragma once

#include <cassert>
#include <cstdint>

namespace random_detail {
// Inline so the many draws of a new world cost no call each.
inline uint32_t Seed = 0;
}

inline void SeedRandom(uint32_t seed)
{
    random_detail::Seed = seed;
}

// The next value, 0..32767: the raw draw, for the few rules that use it whole.
inline int NextRandom()
{
    random_detail::Seed = random_detail::Seed * 214013u + 2531011u;
    return static_cast<int>((random_detail::Seed >> 16) & 0x7fffu);
}

// rnd(n): one fresh draw modulo n, 0..n-1; every such draw of the game goes through it.
// n must be above 0.
inline int Rnd(int n)
{
    assert(n > 0);
    return NextRandom() % n;
}

// The generator's whole state, so tests can save and replay a sequence.
inline uint32_t RandomState()
{
    return random_detail::Seed;
}
