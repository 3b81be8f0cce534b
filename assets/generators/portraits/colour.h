// The portraits' colours and their seeded dice.
#pragma once

#include <cstdint>

struct Colour {
    double r = 0, g = 0, b = 0;
};
Colour Mix(Colour a, Colour b, double t);
Colour Scale(Colour a, double k);
Colour Rgb255(int r, int g, int b);

// Same seed, same portrait: every choice comes from this dice, never from the clock.
class Dice {
public:
    explicit Dice(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t Next();
    double Unit();                          // 0 <= x < 1
    double Range(double lo, double hi);
    int Below(int n);                       // 0..n-1
    bool Chance(double p) { return Unit() < p; }

private:
    uint64_t state;
};
