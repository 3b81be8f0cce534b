// A small ring for the fight tests: two boxers, one fight, and a generator seeded so that its
// next draws fall where a test needs them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/fight/fight_runner.h"
#include "game/fight/fight_state.h"
#include "game/world/random.h"
#include "game/world/sound_queue.h"
#include "game/world/tables.h"
#include "support/rules_run.h"

// One expected draw: rnd(modulus) (the raw 0..32767 value for modulus 0) within low..high.
struct Draw {
    int modulus;
    int low;
    int high;
};

inline Draw Any(int modulus)
{
    return {modulus, 0, modulus == 0 ? 32767 : modulus - 1};
}

inline Draw Exactly(int modulus, int value)
{
    return {modulus, value, value};
}

inline uint32_t NextState(uint32_t state)
{
    return state * 214013u + 2531011u;
}

// The first seed whose next draws are the wanted ones, in order.
inline uint32_t SeedFor(const std::vector<Draw>& draws)
{
    for (uint32_t seed = 1; seed < 0x7fffffffu; ++seed) {
        uint32_t state = seed;
        bool fits = true;
        for (const Draw& draw : draws) {
            state = NextState(state);
            int value = static_cast<int>((state >> 16) & 0x7fffu);
            if (draw.modulus > 0)
                value %= draw.modulus;
            if (value < draw.low || value > draw.high) {
                fits = false;
                break;
            }
        }
        if (fits)
            return seed;
    }
    ADD_FAILURE() << "no seed gives these draws";
    return 0;
}

// The values those draws take from the seed.
inline std::vector<int> DrawValues(uint32_t seed, const std::vector<Draw>& draws)
{
    std::vector<int> values;
    uint32_t state = seed;
    for (const Draw& draw : draws) {
        state = NextState(state);
        int value = static_cast<int>((state >> 16) & 0x7fffu);
        values.push_back(draw.modulus > 0 ? value % draw.modulus : value);
    }
    return values;
}

// Strides written as axis and sign, in the order their draws are taken: "x-y+" is x := x - (r(4) + s),
// then y := y + r(4) + s.
inline void ApplyStrides(const char* moves, const std::vector<int>& draws, size_t firstDraw, float step, float& x, float& y)
{
    for (size_t i = 0; moves[2 * i] != '\0'; ++i) {
        float& coordinate = moves[2 * i] == 'x' ? x : y;
        const float stride = static_cast<float>(draws[firstDraw + i]) + step;
        coordinate = moves[2 * i + 1] == '+' ? coordinate + stride : coordinate - stride;
    }
}

inline int StrideCount(const char* moves)
{
    return static_cast<int>(std::string(moves).size() / 2);
}

struct PlayedSound {
    SampleId sample;
    int percent;  // -1 for a play
    bool operator==(const PlayedSound& other) const { return sample == other.sample && percent == other.percent; }
};

// Every sound the fight has queued since the log was last cleared, in order.
inline std::vector<PlayedSound>& SoundLog()
{
    static std::vector<PlayedSound> log;
    for (const SoundCue& cue : TakeQueuedSounds())
        log.push_back({cue.sample, cue.volume});
    return log;
}

inline std::vector<PlayedSound> Plays(std::initializer_list<SampleId> samples)
{
    std::vector<PlayedSound> plays;
    for (SampleId sample : samples)
        plays.push_back({sample, -1});
    return plays;
}

class FightTest : public testing::Test {
protected:
    static constexpr int16_t PlayerIndex = 10;
    static constexpr int16_t OpponentIndex = 11;
    static constexpr int16_t FightIndex = 7;

    void SetUp() override
    {
        StartRulesRun();
        Boxers[PlayerIndex] = MakeBoxer(PlayerIndex, 8);
        Boxers[OpponentIndex] = MakeBoxer(OpponentIndex, 8);
        Fight fight{};
        fight.boxerA = PlayerIndex;
        fight.boxerB = OpponentIndex;
        fight.winner = -1;
        fight.rounds = 12;
        Fights[FightIndex] = fight;
        StartHeadlessFight(FightIndex);
        SoundLog().clear();
    }

    static Boxer MakeBoxer(int16_t index, int16_t weightClass)
    {
        Boxer boxer{};
        boxer.index = static_cast<uint32_t>(index);
        for (float& skill : boxer.skills)
            skill = 50.0f;
        boxer.weightClass = weightClass;
        boxer.morale = 5;
        boxer.fitness = 6;
        return boxer;
    }

    static Boxer& PlayerRecord() { return Boxers[PlayerIndex]; }
    static Boxer& OpponentRecord() { return Boxers[OpponentIndex]; }

    static Fighter& Place(int16_t who, float x, float y, int16_t action, int16_t frame, uint8_t bob = 1)
    {
        Fighter& fighter = FightState.Fighters[who];
        fighter.x = x;
        fighter.y = y;
        fighter.action = action;
        fighter.frame = frame;
        fighter.bobDirection = bob;
        return fighter;
    }

    // Seeds the generator so that its next draws are these; DrawsMade() then tells how many
    // the code under test took.
    std::vector<int> Expect(const std::vector<Draw>& draws)
    {
        Seed = SeedFor(draws);
        SeedRandom(Seed);
        return DrawValues(Seed, draws);
    }

    void SeedWith(uint32_t seed)
    {
        Seed = seed;
        SeedRandom(seed);
    }

    int DrawsMade() const
    {
        uint32_t state = Seed;
        for (int count = 0; count < 100000; ++count) {
            if (state == RandomState())
                return count;
            state = NextState(state);
        }
        return -1;
    }

    uint32_t Seed = 0;
};
