#include <benchmark/benchmark.h>

#include <functional>

#include "game/fight/fight_runner.h"
#include "game/fight/fight_state.h"
#include "game/world/random.h"
#include "game/world/tables.h"

namespace {

void SetUpFight()
{
    for (int16_t index : {int16_t{0}, int16_t{1}}) {
        Boxer boxer{};
        boxer.index = static_cast<uint32_t>(index);
        for (int skill = 0; skill < SkillCount; ++skill)
            boxer.skills[skill] = 40.0f + 7.0f * static_cast<float>(skill + index);
        boxer.weightClass = 8;
        boxer.morale = 5;
        boxer.fitness = 7;
        Boxers[index] = boxer;
    }
    Fight fight{};
    fight.boxerA = 0;
    fight.boxerB = 1;
    fight.winner = -1;
    fight.rounds = 12;
    Fights[0] = fight;
    SeedRandom(12345);
}

// One tick of the fight screen: fighter 0's step, then fighter 1's. A fresh round starts every
// 1750 ticks (about one round at NORMAL speed), so stopped fights do not make the figure light.
void FightTick(benchmark::State& state)
{
    SetUpFight();
    StartHeadlessFight(0);
    int ticks = 0;
    for (auto _ : state) {
        RunFightTicks(1);
        if (++ticks == 1750) {
            ticks = 0;
            StartHeadlessFight(0);
        }
        benchmark::DoNotOptimize(FightState.Fighters);
    }
}
BENCHMARK(FightTick);

// Boxers who take punches well, and a corner that leaves the damage alone, so that a fight
// can go the distance.
long PlayWholeFight(uint32_t seed)
{
    SetUpFight();
    for (Boxer& boxer : {std::ref(Boxers[0]), std::ref(Boxers[1])}) {
        for (float& skill : boxer.skills)
            skill = 60.0f;
        boxer.skills[Strength] = boxer.skills[Technique] = 25.0f;
        boxer.skills[Endurance] = boxer.skills[Stamina] = 95.0f;
    }
    FightState.CornerAction = 2;
    SeedRandom(seed);
    return RunWholeFight(0, 3, 16);
}

// One whole fight at NORMAL speed with a frame every 16 ms: every frame of every round
// (fighter ticks, count, clock, judges) and the corner between rounds. The seed is the first
// whose fight goes all 12 rounds, and every iteration plays that same fight.
void WholeFight(benchmark::State& state)
{
    uint32_t seed = 1;
    while (seed < 1000 && (PlayWholeFight(seed) < 0 || FightState.CurrentRound < 12))
        ++seed;
    long frames = 0;
    for (auto _ : state) {
        frames = PlayWholeFight(seed);
        benchmark::DoNotOptimize(Fights[0]);
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["rounds"] = FightState.CurrentRound;
}
BENCHMARK(WholeFight)->Unit(benchmark::kMillisecond);

}  // namespace
