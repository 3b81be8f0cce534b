/*
 * Blends and scales 0..1 colours and turns a 64-bit state into repeatable draws; Unit, Range and
 * Below each spend exactly one Next, so an added or removed draw shifts every later one.
 */
#include "colour.h"

#include <algorithm>

Colour Mix(Colour a, Colour b, double t)
{
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Scale(Colour a, double k)
{
    return Colour{std::min(1.0, a.r * k), std::min(1.0, a.g * k), std::min(1.0, a.b * k)};
}

Colour Rgb255(int r, int g, int b)
{
    return Colour{r / 255.0, g / 255.0, b / 255.0};
}

uint64_t Dice::Next()
{
    // splitmix64: the same numbers on every machine and compiler.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Dice::Unit()
{
    // The top 53 bits over 2^53 fit a double exactly, so 1.0 is never reached.
    return static_cast<double>(Next() >> 11) / 9007199254740992.0;
}

double Dice::Range(double lo, double hi)
{
    return lo + (hi - lo) * Unit();
}

int Dice::Below(int n)
{
    // n must be above zero, as it is the divisor.
    return static_cast<int>(Next() % static_cast<uint64_t>(n));
}
