#include "game/career/search_list.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "game/world/host.h"
#include "game/world/names.h"
#include "game/world/random.h"
#include "game/world/tables.h"

int16_t SearchScroll;
int16_t OfferYears;
int16_t OfferShares;

namespace {

const char* SurnameText(int boxer)
{
    return SurnameOf(Boxers[boxer]);
}

// The boxer skill each key sorts by.
int SkillOfKey(int key)
{
    switch (key) {
    case SortByStrength: return Strength;
    case SortByQuickness: return Quickness;
    case SortByAgility: return Agility;
    case SortByStamina: return Stamina;
    case SortByEndurance: return Endurance;
    case SortByTechnique: return Technique;
    default: return Charisma;
    }
}

bool MeetsMinima(const Boxer& boxer)
{
    // The minima follow the search screen's spinners, not the boxer's skill order.
    const float* s = boxer.skills;
    return s[Strength] >= SearchMinima[0] && s[Agility] >= SearchMinima[1] &&
           s[Endurance] >= SearchMinima[2] && s[Quickness] >= SearchMinima[3] &&
           s[Stamina] >= SearchMinima[4] && s[Technique] >= SearchMinima[5] &&
           s[Charisma] >= SearchMinima[6];
}

} // namespace

void BuildSearchList()
{
    int count = 0;
    for (int i = 0; i < BoxerCount; ++i) {
        const Boxer& boxer = Boxers[i];
        if (!MeetsMinima(boxer) || boxer.managerId == ManagedByPlayer)
            continue;
        bool taken = true;
        if (FreeOnly && InterestedOnly)
            taken = boxer.rank > 100 || IsBoxerInterested(i);
        else if (FreeOnly)
            taken = boxer.rank > 100;
        else if (InterestedOnly)
            taken = IsBoxerInterested(i);
        if (taken)
            SearchList[count++] = static_cast<int16_t>(i);
    }
    SearchCount = static_cast<int16_t>(count);
    SearchScroll = 0;
}

bool CompareBoxers(int a, int b, int key)
{
    if (key == SortBySurname)
        return std::strcmp(SurnameText(a), SurnameText(b)) < 0;
    const int skill = SkillOfKey(key);
    return Boxers[a].skills[skill] > Boxers[b].skills[skill];
}

void SortSearchList(int key)
{
    // This full double loop decides where equal boxers end up; it must stay as it is. The
    // keys are looked up once and travel with their entries, which gives exactly the
    // exchanges CompareBoxers would give, without its lookups in the inner loop.
    static const char* names[BoxerCount];
    static float skills[BoxerCount];
    const int count = SearchCount;
    const bool byName = key == SortBySurname;
    const int skill = SkillOfKey(key);
    for (int k = 0; k < count; ++k) {
        names[k] = SurnameText(SearchList[k]);
        skills[k] = Boxers[SearchList[k]].skills[skill];
    }
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            const bool before = byName ? std::strcmp(names[i], names[j]) < 0 : skills[i] > skills[j];
            if (before) {
                std::swap(SearchList[i], SearchList[j]);
                std::swap(names[i], names[j]);
                std::swap(skills[i], skills[j]);
            }
        }
    }
}

bool IsBoxerInterested(int boxer)
{
    const Boxer& record = Boxers[boxer];
    SeedRandom(static_cast<uint32_t>(boxer));
    int s = Rnd(5);
    if (record.nation == TheManager.nation)
        s += Rnd(5);
    // Guarded divisors: a loaded career could hold a negative skill or reputation.
    s += Rnd(std::max(TheManager.charisma + 1, 1));
    s += Rnd(std::max(TheManager.reputation + 1, 1));
    const int v = record.value / 25 + Rnd(175);
    SeedRandom(HostMilliseconds());
    return v < s;
}

void ResetSearch()
{
    SearchScroll = 0;
    OfferYears = 0;
    OfferShares = 0;
}
