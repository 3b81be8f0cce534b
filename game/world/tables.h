// The whole state of the game: fixed global tables, read and written directly by every rule.
// Field order and widths are also the layout of the saved blocks, so they never change.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int BoxerCount = 2500;
constexpr int FightCount = 10000;
constexpr int NationCount = 60;
constexpr int WeightClassCount = 17;
constexpr int FirstNameCapacity = 1000;
constexpr int SurnameCapacity = 5700;
constexpr int SlotCount = 6;
constexpr int SkillCount = 7;
constexpr int TrainingLevelCount = 6;
constexpr int DrawWinner = 9999;

// Skill order of Boxer::skills and Boxer::potentials.
enum SkillIndex { Strength, Endurance, Agility, Quickness, Stamina, Charisma, Technique };

// LastResults entries.
enum ResultMark : int16_t { NoResult = 0, WinResult = 1, LossResult = 2, DrawResult = 3 };

// ScreenTab on the boxers screen and on the finance screen, which share the saved value.
enum BoxersTab : int16_t { SkillsTab = 1, TrainingTab = 2, BiographyTab = 3, ManageTab = 4 };
enum FinanceTab : int16_t { IncomeTab = 1, ExpenditureTab = 2, ProfitTab = 3 };

// Boxer::managerId values.
constexpr int16_t FreeBoxer = -1;
constexpr int16_t ManagedByPlayer = 0;
constexpr int16_t RetiredBoxer = -3;

struct Boxer {
    uint32_t index;
    int16_t firstName;
    int16_t surname;
    int16_t age;
    int16_t height;
    int16_t weight;
    int16_t managerId;
    int16_t nation;
    int16_t personality;
    int16_t wins;
    int16_t draws;
    int16_t losses;
    int16_t koWins;
    int16_t portrait;
    uint8_t hand;
    float skills[SkillCount];
    int16_t potentials[SkillCount];
    int16_t weightClass;
    int16_t rank;
    int16_t value;
    int16_t contractMonths;
    int16_t shares;
    int16_t fitness;
    int16_t morale;
    uint8_t retiring;
};
static_assert(sizeof(Boxer) == 92, "Boxer record is 92 bytes in saved games");
static_assert(offsetof(Boxer, hand) == 30, "Boxer layout");
static_assert(offsetof(Boxer, skills) == 32, "Boxer layout");
static_assert(offsetof(Boxer, potentials) == 60, "Boxer layout");
static_assert(offsetof(Boxer, weightClass) == 74, "Boxer layout");
static_assert(offsetof(Boxer, rank) == 76, "Boxer layout");
static_assert(offsetof(Boxer, morale) == 86, "Boxer layout");
static_assert(offsetof(Boxer, retiring) == 88, "Boxer layout");

struct Fight {
    int16_t boxerA;  // -1: the record is free
    int16_t boxerB;
    int16_t month;
    int16_t year;
    int16_t winner;  // -1 undecided, DrawWinner, or boxerA / boxerB
    int16_t koRound;
    int16_t tkoRound;
    uint8_t unanimous;
    int16_t pointsA;
    int16_t pointsB;
    int16_t purse;
    int16_t rounds;
};
static_assert(sizeof(Fight) == 24, "Fight record is 24 bytes in saved games");
static_assert(offsetof(Fight, unanimous) == 14, "Fight layout");
static_assert(offsetof(Fight, pointsA) == 16, "Fight layout");
static_assert(offsetof(Fight, rounds) == 22, "Fight layout");

struct Manager {
    uint32_t reserved;
    int16_t age;
    int16_t reputation;
    int16_t managedBoxers[SlotCount];
    int16_t nation;
    int16_t training;
    int16_t scouting;
    int16_t charisma;
    int16_t negotiating;
    int16_t luck;
    int16_t wins;
    int16_t draws;
    int16_t losses;
    int16_t titlesWon;
    int16_t titlesLost;
    uint8_t reservedTail[4200 - 42];
};
static_assert(sizeof(Manager) == 4200, "Manager record is 4,200 bytes in saved games");
static_assert(offsetof(Manager, age) == 4, "Manager layout");
static_assert(offsetof(Manager, managedBoxers) == 8, "Manager layout");
static_assert(offsetof(Manager, nation) == 20, "Manager layout");
static_assert(offsetof(Manager, luck) == 30, "Manager layout");
static_assert(offsetof(Manager, titlesLost) == 40, "Manager layout");
static_assert(offsetof(Manager, reservedTail) == 42, "Manager layout");

constexpr int NameTextLength = 20;

struct Nation {
    char longName[NameTextLength + 1];
    char shortName[3 + 1];
    int16_t weightHeavy;  // chance weight for classes 5..17
    int16_t weightLight;  // chance weight for classes 1..4
};

struct WeightClass {
    char name[NameTextLength + 1];
    int16_t limit;  // upper limit in pounds
};

struct NameEntry {
    char name[NameTextLength + 1];
    int16_t culture;  // NameCulture 1..9; 0 only in entry 0
};

// The month's advertising offer of each slot's boxer, kept as four arrays as they are saved.
struct AdvertOfferTable {
    int16_t amount[SlotCount];
    int16_t kind[SlotCount];
    int16_t months[SlotCount];
    uint8_t accepted[SlotCount];
};

// World tables. Nations and WeightClasses are numbered from 1; entry 0 is unused.
extern Boxer Boxers[BoxerCount];
extern Fight Fights[FightCount];
extern Nation Nations[NationCount + 1];
extern WeightClass WeightClasses[WeightClassCount + 1];
extern NameEntry FirstNames[FirstNameCapacity + 1];
extern NameEntry Surnames[SurnameCapacity + 1];
extern int16_t FirstNameCount;
extern int16_t SurnameCount;

// The manager and the values kept beside his record.
extern Manager TheManager;  // the player's manager, saved as one block
extern char ManagerName[32];
extern int16_t NameCursor;
extern int16_t BankBalance;
extern int16_t SkillPoints;
extern int16_t ManagedBoxerCount;
extern int16_t FightEarnings;
extern int16_t LastResults[10];  // oldest first, a ResultMark each
extern int16_t MonthsInRed;
extern uint8_t CareerEndWarned;
extern uint8_t ContractWarningShown;
// Set by the two career starts and by a load, cleared by a new world: before it, the tables
// hold a world but no career of the player's, and there is nothing to save.
extern uint8_t CareerStarted;

// Calendar.
extern int16_t GameMonth;  // 0 = January
extern int16_t GameYear;
extern const char* const MonthNames[12];

// Money history: one row per month, four columns.
extern int16_t MonthlyIncome[12][4];
extern int16_t MonthlyExpenses[12][4];

// Tables indexed by managed slot; they move down together with managedBoxers.
extern int16_t TrainingPlan[SlotCount][TrainingLevelCount];
extern int16_t TrainingPoints[SlotCount];
extern uint8_t TalkedThisMonth[SlotCount];
extern uint8_t FightSet[SlotCount];
extern AdvertOfferTable AdvertOffer;

// Finance choices.
extern int16_t KitPrices[4];
extern int16_t HealthPrices[3];
extern int16_t ChosenKit;
extern int16_t ChosenHealth;
extern int16_t KitCursor;
extern int16_t HealthCursor;

// Screen selections saved with the game.
extern int16_t SelectedBoxer;
extern int16_t SelectedSlot;
extern int16_t ScreenTab;
extern int16_t RankingsClass;
extern int16_t ClassTop100[100];
extern int16_t ChosenOpponent;
extern int16_t ScheduledFight;
extern int16_t SearchMinima[SkillCount];
extern int16_t SearchList[BoxerCount];
extern int16_t SearchCount;
extern uint8_t FreeOnly;
extern uint8_t InterestedOnly;
extern int16_t SearchSelection;
extern uint8_t ManagerSkillsWindow;

// The date the rankings screen arranges fights for; set on its entry, not saved.
extern int16_t FightDateMonth;
extern int16_t FightDateYear;

// Two millisecond time stamps with two uses each, kept as one variable each as the game has
// always had them: a fight paces its fighter ticks by LastStepTime and its round clock by
// LastClockTime; between fights the held arrows repeat and the name caret blinks by
// LastStepTime, and the rankings and search lists pulse by LastClockTime. Never saved.
extern uint32_t LastStepTime;
extern uint32_t LastClockTime;

// True when the number names a record of its table.
inline bool IsBoxer(int boxer)
{
    return boxer >= 0 && boxer < BoxerCount;
}

// The boxer the number names, or null.
inline Boxer* BoxerOrNull(int boxer)
{
    return IsBoxer(boxer) ? &Boxers[boxer] : nullptr;
}

inline bool IsFight(int fight)
{
    return fight >= 0 && fight < FightCount;
}

inline bool IsSlot(int slot)
{
    return slot >= 0 && slot < SlotCount;
}

// Every table at its start-up value, as the program finds them before its first new world.
void ResetTables();

// Money is 16-bit and must never wrap: every change of BankBalance, FightEarnings and the
// month cells goes through these, saturating to -32,768..32,767.
int16_t ClampMoney(long long amount);
void AddMoney(int16_t& cell, long long amount);
void SetMoney(int16_t& cell, long long amount);
