/*
 * Defines the storage of the global game state, puts it at its start-up values and holds the
 * saturating money arithmetic. Other rules read and write the tables directly, so ResetTables has
 * to name each one that must not carry over. It asks the host for the year, so the host must be
 * connected first.
 */
#include "game/world/tables.h"

#include <algorithm>
#include <cstring>

#include "game/world/host.h"

Boxer Boxers[BoxerCount];
Fight Fights[FightCount];
Nation Nations[NationCount + 1];
WeightClass WeightClasses[WeightClassCount + 1];
NameEntry FirstNames[FirstNameCapacity + 1];
NameEntry Surnames[SurnameCapacity + 1];
int16_t FirstNameCount;
int16_t SurnameCount;

Manager TheManager;
char ManagerName[32];
int16_t NameCursor;
int16_t BankBalance;
int16_t SkillPoints;
int16_t ManagedBoxerCount;
int16_t FightEarnings;
int16_t LastResults[10];
int16_t MonthsInRed;
uint8_t CareerEndWarned;
uint8_t ContractWarningShown;
uint8_t CareerStarted;

int16_t GameMonth;
int16_t GameYear;
const char* const MonthNames[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                    "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

int16_t MonthlyIncome[12][4];
int16_t MonthlyExpenses[12][4];

int16_t TrainingPlan[SlotCount][TrainingLevelCount];
int16_t TrainingPoints[SlotCount];
uint8_t TalkedThisMonth[SlotCount];
uint8_t FightSet[SlotCount];
AdvertOfferTable AdvertOffer;

int16_t KitPrices[4];
int16_t HealthPrices[3];
int16_t ChosenKit;
int16_t ChosenHealth;
int16_t KitCursor;
int16_t HealthCursor;

int16_t SelectedBoxer;
int16_t SelectedSlot;
int16_t ScreenTab;
int16_t RankingsClass;
int16_t ClassTop100[100];
int16_t ChosenOpponent;
int16_t ScheduledFight;
int16_t SearchMinima[SkillCount];
int16_t SearchList[BoxerCount];
int16_t SearchCount;
uint8_t FreeOnly;
uint8_t InterestedOnly;
int16_t SearchSelection;
uint8_t ManagerSkillsWindow;
int16_t FightDateMonth;
int16_t FightDateYear;

uint32_t LastStepTime;
uint32_t LastClockTime;

namespace {

template <class T, size_t N>
void Clear(T (&table)[N])
{
    // The parameter is a reference to an array, so sizeof covers the whole table, also a
    // two-dimensional one. Zero bytes are valid here because the tables hold only plain numbers
    // and characters.
    std::memset(table, 0, sizeof table);
}

}  // namespace

void ResetTables()
{
    Clear(Boxers);
    // Leaves boxerA at 0, which names a boxer; the -1 that marks a record as free is written by
    // ResetCareer when a world is made.
    Clear(Fights);
    Clear(Nations);
    Clear(WeightClasses);
    Clear(FirstNames);
    Clear(Surnames);
    FirstNameCount = SurnameCount = 0;

    TheManager = Manager{};
    Clear(ManagerName);
    NameCursor = BankBalance = SkillPoints = ManagedBoxerCount = FightEarnings = MonthsInRed = 0;
    Clear(LastResults);
    CareerEndWarned = ContractWarningShown = CareerStarted = 0;

    // The calendar starts in May of this year.
    GameMonth = 4;
    GameYear = static_cast<int16_t>(HostYear());

    Clear(MonthlyIncome);
    Clear(MonthlyExpenses);
    Clear(TrainingPlan);
    Clear(TrainingPoints);
    Clear(TalkedThisMonth);
    Clear(FightSet);
    AdvertOffer = AdvertOfferTable{};
    Clear(KitPrices);
    Clear(HealthPrices);
    ChosenKit = ChosenHealth = KitCursor = HealthCursor = 0;

    // Boxer 0 is a real record, so "nobody" has to be -1, for which BoxerOrNull gives null.
    SelectedBoxer = -1;
    SelectedSlot = 0;
    ScreenTab = SkillsTab;
    // Weight classes are numbered from 1, so 0 would name none.
    RankingsClass = 1;
    Clear(ClassTop100);
    ChosenOpponent = ScheduledFight = 0;
    Clear(SearchMinima);
    Clear(SearchList);
    SearchCount = 0;
    FreeOnly = InterestedOnly = 0;
    SearchSelection = -1;
    ManagerSkillsWindow = 0;
    FightDateMonth = FightDateYear = 0;
    LastStepTime = LastClockTime = 0;
}

int16_t ClampMoney(long long amount)
{
    // The clamp comes before the narrowing; a bare cast of 40,000 would give -25,536 instead of
    // 32,767.
    return static_cast<int16_t>(std::clamp<long long>(amount, INT16_MIN, INT16_MAX));
}

void AddMoney(int16_t& cell, long long amount)
{
    // The sum is formed in 64 bits, so it cannot wrap before it is clamped: 32,700 + 100 is 32,800
    // and is stored as 32,767.
    cell = ClampMoney(static_cast<long long>(cell) + amount);
}

void SetMoney(int16_t& cell, long long amount)
{
    cell = ClampMoney(amount);
}
