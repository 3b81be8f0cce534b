/*
 * Defines the storage behind the game's global state with its starting values, and holds the
 * saturating arithmetic for 16-bit money. The rules share these arrays directly, and tables
 * without an initializer start as zeros. SetMoney and AddMoney both end in ClampMoney, where the
 * amount is narrowed.
 */
#include "game/world/tables.h"

#include <algorithm>

#include "kit/system.h"

Boxer Boxers[BoxerCount];
Fight Fights[FightCount];
Nation Nations[NationCount + 1];
WeightClass WeightClasses[WeightClassCount + 1];
NameEntry FirstNames[FirstNameCapacity + 1];
NameEntry Surnames[SurnameCapacity + 1];
int16_t FirstNameCount = 0;
int16_t SurnameCount = 0;

Manager TheManager;
char ManagerName[32];
int16_t NameCursor = 0;
int16_t BankBalance = 0;
int16_t SkillPoints = 0;
int16_t ManagedBoxerCount = 0;
int16_t FightEarnings = 0;
int16_t LastResults[10];
int16_t MonthsInRed = 0;
uint8_t CareerEndWarned = 0;
uint8_t ContractWarningShown = 0;

int16_t GameMonth = 4;
// CurrentYear runs while globals are being initialized, so it must not rely on another file's
// dynamically initialized globals being ready.
int16_t GameYear = static_cast<int16_t>(CurrentYear());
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
int16_t ChosenKit = 0;
int16_t ChosenHealth = 0;
int16_t KitCursor = 0;
int16_t HealthCursor = 0;

// -1 because 0 is a valid boxer number.
int16_t SelectedBoxer = -1;
int16_t SelectedSlot = 0;
int16_t ScreenTab = 1;
int16_t RankingsClass = 1;
int16_t ClassTop100[100];
int16_t ChosenOpponent = 0;
int16_t ScheduledFight = 0;
int16_t SearchMinima[SkillCount];
int16_t SearchList[BoxerCount];
int16_t SearchCount = 0;
uint8_t FreeOnly = 0;
uint8_t InterestedOnly = 0;
int16_t SearchSelection = -1;
uint8_t ManagerSkillsWindow = 0;
int16_t FightDateMonth = 0;
int16_t FightDateYear = 0;

int16_t ClampMoney(long long amount)
{
    return static_cast<int16_t>(std::clamp<long long>(amount, INT16_MIN, INT16_MAX));
}

void AddMoney(int16_t& cell, long long amount)
{
    // Widening before the add keeps the sum exact until it is clamped: 32,000 plus 1,000 gives
    // 33,000 and is stored as 32,767.
    cell = ClampMoney(static_cast<long long>(cell) + amount);
}

void SetMoney(int16_t& cell, long long amount)
{
    cell = ClampMoney(amount);
}
