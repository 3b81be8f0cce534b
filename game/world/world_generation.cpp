/*
 * Builds a new world from the data files and the random generator. NewWorld loads and checks the
 * lists, resets the career, makes the boxers, ranks each class and then invents past records, and
 * each step reads what the earlier ones wrote. All chance comes from the one shared generator, so
 * the number and order of draws are part of the result: one added, dropped or moved draw changes
 * everything after it for the same seed. The manager defaults, the name draw and the month length
 * also serve callers on their own.
 */
#include "game/world/world_generation.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/world/host.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/rankings.h"
#include "game/world/tables.h"
#include "shared/ini_index.h"
#include "shared/ini_reader.h"

namespace {

struct NameFile {
    const char* path;
    // Sections are named "1" to this number. The table adds up to 387 first names and 5,621
    // surnames, within the capacities of 1,000 and 5,700.
    int sections;
    bool surnames;
    int16_t culture;
};

// Read in this order; the section counts are the program's, the files do not state them.
const NameFile NameFiles[] = {
    {"data\\chinese-name.ini", 19, false, 1},    {"data\\east-name.ini", 62, false, 2},
    {"data\\east-surname.ini", 87, true, 2},     {"data\\english-name.ini", 19, false, 3},
    {"data\\english-surname.ini", 3589, true, 3}, {"data\\french-name.ini", 19, false, 4},
    {"data\\french-surname.ini", 509, true, 4},  {"data\\german-name.ini", 19, false, 5},
    {"data\\german-surname.ini", 462, true, 5},  {"data\\holland-name.ini", 42, false, 6},
    {"data\\holland-surname.ini", 59, true, 6},  {"data\\italian-name.ini", 169, false, 7},
    {"data\\italian-surname.ini", 249, true, 7}, {"data\\japanese-name.ini", 19, false, 8},
    {"data\\japanese-surname.ini", 29, true, 8}, {"data\\spanish-name.ini", 19, false, 9},
    {"data\\spanish-surname.ini", 637, true, 9},
};

const char* const NationFile = "data\\nation.ini";
const char* const WeightsFile = "data\\weights.ini";

// Name culture of nations 1..60; every nation not named elsewhere is english (3).
constexpr int16_t NationCulture[NationCount + 1] = {
    0,
    9, 3, 5, 4, 9, 2, 4, 3, 1, 9,   // 1..10
    9, 2, 9, 2, 3, 3, 3, 3, 3, 4,   // 11..20
    5, 2, 4, 3, 6, 2, 3, 3, 7, 3,   // 21..30
    8, 2, 9, 4, 3, 3, 3, 3, 3, 4,   // 31..40
    9, 2, 9, 2, 2, 3, 2, 9, 3, 3,   // 41..50
    5, 3, 4, 3, 2, 3, 9, 9, 3, 3,   // 51..60
};

// Saturates instead of wrapping, so an oversized number in a file or a large market value keeps
// its sign.
int16_t ToShort(long long value)
{
    return static_cast<int16_t>(std::clamp<long long>(value, INT16_MIN, INT16_MAX));
}

// Where the check of the data files puts what it found wrong.
std::string* Problem = nullptr;

// Returns false in every case, so a failed check can report and leave in one statement. The text
// is written only while NewWorld has a caller's string in Problem.
bool Fail(const char* file, const char* problem)
{
    if (Problem)
        *Problem = std::string("The data file ") + file + " " + problem;
    return false;
}

bool LoadFile(IniReader& reader, IniIndex& index, const char* file)
{
    const std::string path = ProgramPath(file);
    if (!reader.IniLoad(path.c_str()))
        return false;
    // The lookups go through the index, which is reused from file to file and so has to be built
    // again after each load.
    index.Build(reader);
    return true;
}

// Reads every data file into the world's lists and checks that generation can use them:
// each chance draw and name draw below must be able to end.
bool LoadDataFiles()
{
    IniReader reader;
    IniIndex index;
    char section[16];

    if (!LoadFile(reader, index, NationFile))
        return Fail(NationFile, "could not be read.");
    // GenerateBoxers repeats its nation draw until one passes, and a weight of 0 or less never
    // passes. One positive weight in each column is what lets that loop end.
    bool anyHeavy = false;
    bool anyLight = false;
    for (int n = 1; n <= NationCount; ++n) {
        std::snprintf(section, sizeof section, "%d", n);
        Nation& nation = Nations[n];
        index.GetString(section, "Long", nation.longName, NameTextLength);
        index.GetString(section, "Short", nation.shortName, 3);
        nation.weightHeavy = ToShort(index.GetInt(section, "Data1"));
        nation.weightLight = ToShort(index.GetInt(section, "Data2"));
        anyHeavy = anyHeavy || nation.weightHeavy > 0;
        anyLight = anyLight || nation.weightLight > 0;
    }
    if (!anyHeavy || !anyLight)
        return Fail(NationFile, "gives no nation a chance in some weight classes.");

    if (!LoadFile(reader, index, WeightsFile))
        return Fail(WeightsFile, "could not be read.");
    // One above the largest int16_t, so the first class may have any limit that fits the field.
    // Later limits must be lower, which keeps the cast below in range too.
    int previous = INT16_MAX + 1;
    for (int c = 1; c <= WeightClassCount; ++c) {
        std::snprintf(section, sizeof section, "%d", c);
        WeightClass& weightClass = WeightClasses[c];
        index.GetString(section, "N", weightClass.name, NameTextLength);
        const int limit = index.GetInt(section, "W");
        // Falling limits give every class a weight range; the lightest must still leave a
        // body weight of at least 3 pounds for the height draw.
        if (limit >= previous || limit < 12)
            return Fail(WeightsFile, "needs 17 weight limits, each lower than the one before.");
        weightClass.limit = static_cast<int16_t>(limit);
        previous = limit;
    }

    std::memset(FirstNames, 0, sizeof FirstNames);
    std::memset(Surnames, 0, sizeof Surnames);
    int firstCount = 0;
    int surnameCount = 0;
    for (const NameFile& file : NameFiles) {
        if (!LoadFile(reader, index, file.path))
            return Fail(file.path, "could not be read.");
        NameEntry* list = file.surnames ? Surnames : FirstNames;
        int& count = file.surnames ? surnameCount : firstCount;
        const int capacity = file.surnames ? SurnameCapacity : FirstNameCapacity;
        bool anyName = false;
        for (int k = 1; k <= file.sections && count < capacity; ++k) {
            std::snprintf(section, sizeof section, "%d", k);
            // Counting up before the access leaves entry 0 empty with culture 0, the entry a boxer
            // without a surname points to. Both lists are filled across several files, so the
            // counts run on from one file to the next.
            NameEntry& entry = list[++count];
            index.GetString(section, "N", entry.name, NameTextLength);
            entry.culture = file.culture;
            anyName = anyName || entry.name[0] != '\0';
        }
        // Also catches a file that got no entry because its list was already full. Passing it
        // means the culture has at least one entry, which PickBoxerName needs to finish.
        if (!anyName)
            return Fail(file.path, "holds no name.");
    }
    FirstNameCount = static_cast<int16_t>(firstCount);
    SurnameCount = static_cast<int16_t>(surnameCount);
    return true;
}

// Puts the career values back and empties the fight list. GameMonth is read but not set here, so
// it must already hold the starting month.
void ResetCareer()
{
    std::strcpy(ManagerName, "New Manager");
    SetManagerDefaults();
    TheManager.titlesLost = 0;
    TheManager.titlesWon = 0;
    SetMoney(FightEarnings, 0);
    CareerEndWarned = 0;
    ContractWarningShown = 0;
    MonthsInRed = 0;
    CareerStarted = 0;
    std::fill(std::begin(LastResults), std::end(LastResults), int16_t{0});
    SelectedBoxer = -1;
    GameYear = static_cast<int16_t>(HostYear());
    GameOver = 0;

    // Past months of the year get random figures, drawn column 0, 1, 3 of income then expenses.
    for (int m = 0; m < GameMonth; ++m) {
        // Only months before GameMonth get figures: with GameMonth 4 (May) these are rows 0 to 3,
        // January to April.
        SetMoney(MonthlyIncome[m][0], Rnd(10) + 5);
        SetMoney(MonthlyIncome[m][1], Rnd(7) + 3);
        SetMoney(MonthlyIncome[m][2], 0);
        SetMoney(MonthlyIncome[m][3], Rnd(5) + 1);
        SetMoney(MonthlyExpenses[m][0], Rnd(10) + 3);
        SetMoney(MonthlyExpenses[m][1], Rnd(5) + 2);
        SetMoney(MonthlyExpenses[m][2], 0);
        SetMoney(MonthlyExpenses[m][3], Rnd(5) + 1);
    }

    for (int slot = 0; slot < SlotCount; ++slot) {
        TheManager.managedBoxers[slot] = 0;
        FightSet[slot] = 0;
        TrainingPoints[slot] = 25;
        std::fill(std::begin(TrainingPlan[slot]), std::end(TrainingPlan[slot]), int16_t{0});
    }
    TheManager.wins = 0;
    TheManager.draws = 0;
    TheManager.losses = 0;
    std::fill(std::begin(SearchMinima), std::end(SearchMinima), int16_t{1});

    for (Fight& fight : Fights) {
        fight = Fight{};
        // A zeroed record would look like a fight of boxer 0 that boxer 0 has won, so both fields
        // need -1 to mean free and undecided.
        fight.boxerA = -1;
        fight.winner = -1;
    }
}

// Sum of skills, times 20 minus the class, divided by age / 5 in whole numbers. Skills adding up
// to 280 in class 10 at age 27 give 280 * 10 / 5 = 560. Generated ages are 16..39, so the divisor
// is 3..7; an age below 5 would make it zero.
int16_t MarketValue(const Boxer& boxer)
{
    float sum = 0.0f;
    for (float skill : boxer.skills)
        sum += skill;
    return ToShort(static_cast<long long>(sum * static_cast<float>(20 - boxer.weightClass) /
                                          static_cast<float>(boxer.age / 5)));
}

// Fills every record in index order. Later draws depend on earlier fields: weight on class, height
// on weight, nation on class, name on nation, and value on skills, class and age.
void GenerateBoxers()
{
    int classFill[WeightClassCount + 1] = {};
    bool fillPhase = true;
    for (int i = 0; i < BoxerCount; ++i) {
        Boxer& boxer = Boxers[i];
        boxer = Boxer{};
        boxer.fitness = static_cast<int16_t>(Rnd(4) + 5);
        boxer.morale = static_cast<int16_t>(Rnd(8) + 1);
        boxer.hand = 1;
        if (Rnd(100) > 80)
            boxer.hand = 0;
        boxer.age = static_cast<int16_t>(Rnd(24) + 16);
        boxer.managerId = FreeBoxer;

        // The first 1,700 boxers fill every class to 100 in class order; later ones are random.
        int c = Rnd(17) + 1;
        if (fillPhase) {
            // Takes the first class with room. From boxer 1,700 on none has any, the loop changes
            // nothing and the class drawn above stands.
            for (int k = 1; k <= WeightClassCount; ++k) {
                if (classFill[k] < 100) {
                    ++classFill[k];
                    c = k;
                    break;
                }
            }
            if (i > 1750)
                fillPhase = false;
        } else {
            // A second draw replaces the first, so boxers from 1,752 on use one draw more than
            // those before.
            c = Rnd(17) + 1;
        }
        boxer.weightClass = static_cast<int16_t>(c);
        boxer.personality = static_cast<int16_t>(Rnd(5));

        const int limit = WeightClasses[c].limit;
        if (c == WeightClassCount)
            boxer.weight = static_cast<int16_t>(limit - Rnd(10));
        else {
            const int lighter = WeightClasses[c + 1].limit;
            // The range runs from the next lighter class's limit up to one pound below this
            // class's own. The falling limits checked at load keep the argument of Rnd above 0.
            boxer.weight = static_cast<int16_t>(lighter + Rnd(limit - lighter));
        }
        // A boxer of 150 pounds draws 150..199, and the clamp lifts anything under 160.
        boxer.height = static_cast<int16_t>(std::clamp(150 + Rnd(boxer.weight / 3), 160, 205));

        // Lighter classes have higher numbers and lower ceilings: class 1 draws a top of 15..108,
        // class 17 one of 15..28.
        const int top = Rnd(99 - 5 * c) + 15;
        const int band = Rnd(80);
        const double share = band < 5 ? 0.9 : band < 25 ? 0.8 : 0.6;
        // The band sets how closely the potentials lie under the top. With a top of 50, bands 0..4
        // give 45..49, while bands from 25 up give 30..49. As top is at least 15, top - low stays
        // above 0.
        const int low = static_cast<int>(top * share);
        for (int16_t& potential : boxer.potentials)
            potential = static_cast<int16_t>(std::min(low + Rnd(top - low), 99));
        // The cap comes after all seven draws, as the draws do not depend on it.
        const int gapRange = band < 5 ? 90 : band < 25 ? 80 : 70;
        // One gap serves all seven skills, so a boxer is equally far from each potential: a gap of
        // 0.40 on a potential of 50 leaves a skill of 30 or 29.
        const double gap = Rnd(gapRange) / 100.0;
        for (int s = 0; s < SkillCount; ++s) {
            const double potential = boxer.potentials[s];
            boxer.skills[s] = static_cast<float>(potential - (Rnd(2) + potential * gap));
        }

        for (;;) {
            const int n = Rnd(60) + 1;
            const int chance = c <= 4 ? Nations[n].weightLight : Nations[n].weightHeavy;
            // A weight of 3 passes on 0, 1 and 2, three times in ten; 10 or more always passes. A
            // refused nation leads to a fresh draw of the nation as well.
            if (chance > Rnd(10)) {
                boxer.nation = static_cast<int16_t>(n);
                break;
            }
        }
        PickBoxerName(i);

        boxer.portrait = static_cast<int16_t>(Rnd(30) + 1);
        const int16_t nation = boxer.nation;
        // These nations replace the portrait 1..30 with one from 29..38; the first draw is still
        // spent.
        if (nation == 8 || nation == 15 || nation == 23 || nation == 30 || nation == 36 ||
            nation == 60)
            boxer.portrait = static_cast<int16_t>(Rnd(10) + 29);
        boxer.value = MarketValue(boxer);
    }
}

// Needs the ranks, as they set the number of bouts and the chance to win. Raising a value
// afterwards does not move a boxer's rank. Since best grows along the way, the records depend on
// the order of the table.
void MakePastRecords()
{
    int best = 0;
    for (Boxer& boxer : Boxers) {
        int bouts = Rnd(boxer.age) + 1;
        if (boxer.age < 19)
            bouts = Rnd(8) + 4;
        // Rank 1 adds 50 bouts, rank 100 adds none and lower ranks lose some. The total can fall
        // to 0 or below, and the loop then leaves an empty record.
        bouts += 50 - boxer.rank / 2;
        for (int bout = 0; bout < bouts; ++bout) {
            // Ranks 1 to 49 win outright on seven draws in ten; the other three go on to the
            // common draw below.
            if (boxer.rank < 50 && Rnd(10) > 2) {
                ++boxer.wins;
                if (Rnd(250) < boxer.value)
                    ++boxer.koWins;
                else if (Rnd(10) < 2)
                    ++boxer.koWins;
                continue;
            }
            // A loss also needs a value under 80% of the best so far: with a best of 500, only
            // boxers below 400 lose. For others such a bout leaves no mark.
            const int r = Rnd(100);
            if (r < 5)
                ++boxer.draws;
            else if (r >= 7 && r <= 39)
                ++boxer.wins;
            else if (r >= 40 && boxer.value < best / 1.25)
                ++boxer.losses;
        }
        if (boxer.koWins < 2 && boxer.wins > 5)
            boxer.koWins = static_cast<int16_t>(Rnd(boxer.wins));
        // Whole tens of wins multiply the value: 37 wins triple it, 11 to 19 leave it as it is.
        if (boxer.wins > 10)
            boxer.value = ToShort(static_cast<long long>(boxer.value) * (boxer.wins / 10));
        best = std::max<int>(best, boxer.value);
    }
}

} // namespace

bool NewWorld(std::string* problem)
{
    // Everything is read and checked before the first draw, so a bad file changes nothing.
    Problem = problem;
    const bool usable = LoadDataFiles();
    // Cleared at once, so no pointer to the caller's string outlives the call.
    Problem = nullptr;
    if (!usable)
        return false;
    ResetCareer();
    GenerateBoxers();
    // Ranking compares whole classes, so it waits until all boxers exist. Their wins are still 0
    // here, which leaves value alone to decide.
    for (int c = 1; c <= WeightClassCount; ++c)
        RankWeightClass(c);
    MakePastRecords();
    return true;
}

// Uses one draw, for the nation, so calling it moves the random sequence on.
void SetManagerDefaults()
{
    NameCursor = 0;
    TheManager.age = 25;
    TheManager.nation = static_cast<int16_t>(Rnd(NationCount) + 1);
    TheManager.training = 1;
    TheManager.scouting = 1;
    TheManager.charisma = 1;
    TheManager.negotiating = 1;
    TheManager.luck = 1;
    SkillPoints = 20;
    SetMoney(BankBalance, 225);
    ManagedBoxerCount = 2;
}

// Draws from the whole list until the culture matches, which gives each entry of that culture the
// same chance. The name lists must be loaded, or Rnd would be asked for a range of 0.
void PickBoxerName(int boxer)
{
    Boxer& record = Boxers[boxer];
    // The clamp only guards the table lookup; a record with nation 0 is named as nation 1 but
    // keeps its 0.
    const int nation = std::clamp<int>(record.nation, 1, NationCount);
    const int16_t culture = NationCulture[nation];
    int k;
    do
        k = Rnd(FirstNameCount) + 1;
    while (FirstNames[k].culture != culture);
    record.firstName = static_cast<int16_t>(k);
    // This culture has no surname file, so the second loop would never end for it.
    if (culture == 1) {
        record.surname = 0;
        return;
    }
    do
        k = Rnd(SurnameCount) + 1;
    while (Surnames[k].culture != culture);
    record.surname = static_cast<int16_t>(k);
}

// Months count from 0, so case 1 is February and the 30-day cases are April, June, September and
// November.
int DaysInMonth()
{
    switch (GameMonth) {
    case 1: {
        const int year = GameYear;
        // Century years are leap only when 400 divides them: 2000 has 29 days in February, 2100
        // has 28.
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    case 3:
    case 5:
    case 8:
    case 10:
        return 30;
    default:
        return 31;
    }
}
