// New worlds from the shipped data files, the month advance of a full stable, the rankings'
// top 100 of a class, and the search list over the whole world.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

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
        SeedRandom(seed++);
        benchmark::DoNotOptimize(NewWorld());
    }
}
BENCHMARK(BM_NewWorld)->Unit(benchmark::kMillisecond);

// What a month advance can change of a career: the six boxers, the manager and the values
// beside him, the calendar and the money, the per-slot tables, the messages and the generator.
struct CareerState {
    Boxer boxers[SlotCount];
    Manager manager;
    int16_t bank, boxerCount, monthsInRed, month, year, selected, popup, popupBoxer, eventValue;
    uint8_t gameOver, contractWarning, careerEndWarned;
    int16_t kitPrices[4], healthPrices[3], income[12][4], expenses[12][4];
    int16_t plan[SlotCount][TrainingLevelCount], points[SlotCount];
    uint8_t talked[SlotCount], fightSet[SlotCount];
    AdvertOfferTable adverts;
    uint32_t random;

    void Keep()
    {
        for (int slot = 0; slot < SlotCount; ++slot)
            boxers[slot] = Boxers[TheManager.managedBoxers[slot]];
        manager = TheManager;
        bank = BankBalance, boxerCount = ManagedBoxerCount, monthsInRed = MonthsInRed, month = GameMonth;
        year = GameYear, selected = SelectedBoxer, popup = PopupId, popupBoxer = PopupBoxer;
        eventValue = RandomEventValue, gameOver = GameOver, contractWarning = ContractWarningShown;
        careerEndWarned = CareerEndWarned;
        std::copy_n(KitPrices, 4, kitPrices);
        std::copy_n(HealthPrices, 3, healthPrices);
        std::copy_n(&MonthlyIncome[0][0], 48, &income[0][0]);
        std::copy_n(&MonthlyExpenses[0][0], 48, &expenses[0][0]);
        std::copy_n(&TrainingPlan[0][0], SlotCount * TrainingLevelCount, &plan[0][0]);
        std::copy_n(TrainingPoints, SlotCount, points);
        std::copy_n(TalkedThisMonth, SlotCount, talked);
        std::copy_n(FightSet, SlotCount, fightSet);
        adverts = AdvertOffer;
        random = RandomState();
    }

    void Restore() const
    {
        TheManager = manager;
        for (int slot = 0; slot < SlotCount; ++slot)
            Boxers[TheManager.managedBoxers[slot]] = boxers[slot];
        BankBalance = bank, ManagedBoxerCount = boxerCount, MonthsInRed = monthsInRed, GameMonth = month;
        GameYear = year, SelectedBoxer = selected, PopupId = popup, PopupBoxer = popupBoxer;
        RandomEventValue = eventValue, GameOver = gameOver, ContractWarningShown = contractWarning;
        CareerEndWarned = careerEndWarned;
        std::copy_n(kitPrices, 4, KitPrices);
        std::copy_n(healthPrices, 3, HealthPrices);
        std::copy_n(&income[0][0], 48, &MonthlyIncome[0][0]);
        std::copy_n(&expenses[0][0], 48, &MonthlyExpenses[0][0]);
        std::copy_n(&plan[0][0], SlotCount * TrainingLevelCount, &TrainingPlan[0][0]);
        std::copy_n(points, SlotCount, TrainingPoints);
        std::copy_n(talked, SlotCount, TalkedThisMonth);
        std::copy_n(fightSet, SlotCount, FightSet);
        AdvertOffer = adverts;
        SeedRandom(random);
    }
};

// Six boxers with full training plans and the dearest kit. Every iteration advances the same
// career, from the next month of the year in turn, so one in twelve is a turn of the year; an
// advance that ends the career or loses a boxer stops the run. Putting the career back is timed
// with it: it costs under a tenth of a microsecond, where pausing the timer costs a whole one.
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
    int month = 0;
    for (auto _ : state) {
        AdvanceMonth();
        if (GameOver != 0 || ManagedBoxerCount != SlotCount) {
            state.SkipWithError("the advance ended the career or lost a boxer");
            break;
        }
        career.Restore();
        month = (month + 1) % 12;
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
