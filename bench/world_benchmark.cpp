// New worlds from the shipped data files, the month advance of a full stable, and the
// search list over the whole world.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/career/month_advance.h"
#include "game/career/search_list.h"
#include "game/services/rules_host.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/tables.h"
#include "game/world/world_generation.h"
#include "kit/system.h"

namespace {

bool UseShippedFiles(benchmark::State& state)
{
    if (!std::filesystem::exists(std::string(PUGNARA_DIST_DIR) + "/data/nation.ini")) {
        state.SkipWithError("no shipped data files; build the assets target first");
        return false;
    }
    SetProgramFolderForTests(PUGNARA_DIST_DIR);
    ConnectRulesToKit();
    return true;
}

void BM_NewWorld(benchmark::State& state)
{
    if (!UseShippedFiles(state))
        return;
    uint32_t seed = 1;
    for (auto _ : state) {
        SeedRandom(seed++);
        benchmark::DoNotOptimize(NewWorld());
    }
}
BENCHMARK(BM_NewWorld)->Unit(benchmark::kMillisecond);

// Six boxers with full training plans and the dearest kit, each advance from the same state.
void BM_AdvanceMonthSixBoxers(benchmark::State& state)
{
    if (!UseShippedFiles(state))
        return;
    SeedRandom(5);
    NewWorld();
    std::fill(std::begin(TheManager.managedBoxers), std::end(TheManager.managedBoxers), int16_t{-1});
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int boxer = slot * 300 + 7;
        TheManager.managedBoxers[slot] = static_cast<int16_t>(boxer);
        Boxers[boxer].managerId = ManagedByPlayer;
        Boxers[boxer].contractMonths = 30000;
        std::fill(std::begin(TrainingPlan[slot]), std::end(TrainingPlan[slot]), int16_t{4});
    }
    ManagedBoxerCount = 6;
    ChosenKit = 3;
    ChosenHealth = 2;
    TheManager.age = 30;
    for (auto _ : state) {
        PopupId = 0;
        GameOver = 0;
        BankBalance = 10000;
        AdvanceMonth();
        TheManager.age = 30;
    }
}
BENCHMARK(BM_AdvanceMonthSixBoxers)->Unit(benchmark::kMicrosecond);

void BM_BuildAndSortSearchListByName(benchmark::State& state)
{
    if (!UseShippedFiles(state))
        return;
    SeedRandom(9);
    NewWorld();
    std::fill(std::begin(SearchMinima), std::end(SearchMinima), int16_t{0});
    FreeOnly = 0;
    InterestedOnly = 0;
    for (auto _ : state) {
        BuildSearchList();
        SortSearchList(SortBySurname);
    }
    state.counters["listed"] = SearchCount;
}
BENCHMARK(BM_BuildAndSortSearchListByName)->Unit(benchmark::kMillisecond);

} // namespace
