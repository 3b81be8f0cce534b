// New worlds from the shipped data files, the month advance of a full stable, the rankings'
// top 100 of a class, and the search list over the whole world.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/career/arranging.h"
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
        // A new seed on each pass: the first world uses 1, the next 2, so the average covers
        // different worlds while another run repeats the same sequence.
        SeedRandom(seed++);
        benchmark::DoNotOptimize(NewWorld());
    }
}
BENCHMARK(BM_NewWorld)->Unit(benchmark::kMillisecond);

// What a month advance can change of a career, kept as copies of its memory: the six
// boxers, the manager and the values beside him, the calendar and the money, the per-slot
// tables, the messages and the generator.
class CareerState {
public:
    void Keep()
    {
        blocks_.clear();
        copies_.clear();
        KeepEach(TheManager, BankBalance, ManagedBoxerCount, MonthsInRed, GameMonth, GameYear, SelectedBoxer, PopupId,
                 PopupBoxer, RandomEventValue, GameOver, ContractWarningShown, CareerEndWarned, KitPrices, HealthPrices,
                 MonthlyIncome, MonthlyExpenses, TrainingPlan, TrainingPoints, TalkedThisMonth, FightSet, AdvertOffer);
        for (int16_t boxer : TheManager.managedBoxers)
            KeepEach(Boxers[boxer]);
        random_ = RandomState();
    }

    void Restore() const
    {
        size_t offset = 0;
        for (const Block& block : blocks_) {
            std::memcpy(block.at, copies_.data() + offset, block.size);
            offset += block.size;
        }
        SeedRandom(random_);
    }

private:
    struct Block {
        void* at;
        size_t size;
    };

    template <typename... Values>
    void KeepEach(Values&... values)
    {
        (KeepBlock(&values, sizeof values), ...);
    }

    void KeepBlock(void* at, size_t size)
    {
        blocks_.push_back({at, size});
        const auto* bytes = static_cast<const unsigned char*>(at);
        copies_.insert(copies_.end(), bytes, bytes + size);
    }

    std::vector<Block> blocks_;
    std::vector<unsigned char> copies_;
    uint32_t random_ = 0;
};

// Six boxers with full training plans and the dearest kit. Every iteration advances the same
// career, from the next month of the year in turn, so one in twelve is a turn of the year; an
// advance that stops before the new month, ends the career or loses a boxer stops the run. Putting the career back is timed
// with it (about 0.16 us of the figure): pausing the timer around it would cost a whole 1 us.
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
        Boxers[boxer].contractMonths = 24;
        Boxers[boxer].age = static_cast<int16_t>(25 + 3 * slot);  // the oldest decline at the turn
        std::fill(std::begin(TrainingPlan[slot]), std::end(TrainingPlan[slot]), int16_t{4});
    }
    ManagedBoxerCount = 6;
    ChosenKit = 3;
    ChosenHealth = 2;
    TheManager.age = 30;
    BankBalance = 10000;
    PopupId = 0;
    GameOver = 0;
    CareerState career;
    career.Keep();
    int month = GameMonth;
    for (auto _ : state) {
        AdvanceMonth();
        month = (month + 1) % 12;
        if (GameMonth != month || GameOver != 0 || ManagedBoxerCount != SlotCount) {
            state.SkipWithError("the advance stopped short, ended the career or lost a boxer");
            break;
        }
        career.Restore();
        GameMonth = static_cast<int16_t>(month);
    }
}
BENCHMARK(BM_AdvanceMonthSixBoxers)->Unit(benchmark::kMicrosecond);

// The rankings screen's list of a class, made again on each entry and each class or boxer
// arrow: every class in turn.
void BM_FillClassTop100(benchmark::State& state)
{
    if (!UseShippedFiles(state))
        return;
    SeedRandom(9);
    NewWorld();
    int weightClass = 0;
    for (auto _ : state) {
        RankingsClass = static_cast<int16_t>(weightClass + 1);
        FillClassTop100();
        benchmark::DoNotOptimize(ClassTop100);
        weightClass = (weightClass + 1) % WeightClassCount;
    }
}
BENCHMARK(BM_FillClassTop100)->Unit(benchmark::kMicrosecond);

// The whole world listed (no minimum, no filter), as after a signing or a click on a header.
void BuildAndSortSearchList(benchmark::State& state, int key)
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
        SortSearchList(key);
        benchmark::DoNotOptimize(SearchList);
    }
    state.counters["listed"] = SearchCount;
}

void BM_BuildAndSortSearchListByName(benchmark::State& state)
{
    BuildAndSortSearchList(state, SortBySurname);
}
BENCHMARK(BM_BuildAndSortSearchListByName)->Unit(benchmark::kMillisecond);

void BM_BuildAndSortSearchListByStrength(benchmark::State& state)
{
    BuildAndSortSearchList(state, SortByStrength);
}
BENCHMARK(BM_BuildAndSortSearchListByStrength)->Unit(benchmark::kMillisecond);

} // namespace
