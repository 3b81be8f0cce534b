#include <benchmark/benchmark.h>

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

}  // namespace
