#include "game/career/career_start.h"

#include <algorithm>
#include <iterator>
#include <cstdio>

#include "game/career/month_advance.h"
#include "game/career/search_list.h"
#include "game/world/random.h"
#include "game/world/tables.h"

namespace {

// Boxers 2450..2499 are never drawn as a career's first boxers.
constexpr int StartingBoxerDraw = 2450;

bool IsStartingBoxer(int k)
{
    const Boxer& b = Boxers[k];
    return b.weightClass >= 15 && b.weightClass <= 17 && b.managerId == FreeBoxer && b.rank >= 91 && b.rank <= 100;
}

bool AnyStartingBoxerLeft()
{
    for (int k = 0; k < StartingBoxerDraw; ++k)
        if (IsStartingBoxer(k))
            return true;
    return false;
}

// A first boxer of the career into `slot`: 12..23 months, 2..9 % shares, and a face of his
// own in a stable of more than one.
void SignFirstBoxer(int slot, int boxer, bool ownFace)
{
    TheManager.managedBoxers[slot] = static_cast<int16_t>(boxer);
    Boxer& signing = Boxers[boxer];
    signing.managerId = ManagedByPlayer;
    signing.contractMonths = static_cast<int16_t>(Rnd(12) + 12);
    signing.shares = static_cast<int16_t>(Rnd(8) + 2);
    if (ownFace)
        signing.portrait = FreshPortrait(boxer);
}

void SignStartingBoxers()
{
    for (int16_t& slot : TheManager.managedBoxers)
        slot = -1;
    const int wanted = std::clamp<int>(ManagedBoxerCount, 0, SlotCount);
    int taken = 0;
    // A world without a free boxer left to draw would keep the draw going for ever: the
    // career then starts with the boxers found.
    while (taken < wanted && AnyStartingBoxerLeft()) {
        int k;
        do
            k = Rnd(StartingBoxerDraw);
        while (!IsStartingBoxer(k));
        SignFirstBoxer(taken, k, wanted > 1);
        ++taken;
    }
    ManagedBoxerCount = static_cast<int16_t>(taken);
}

void BeginCareer()
{
    CareerStarted = 1;
    BuildSearchList();
    SortSearchList(SortBySurname);
    TheManager.reputation = static_cast<int16_t>(TheManager.age / 30 + Rnd(2));
}

}  // namespace

int16_t FreshPortrait(int boxer)
{
    for (;;) {
        const int portrait = Rnd(37) + 1;
        bool taken = false;
        for (int16_t other : TheManager.managedBoxers) {
            if (IsBoxer(other) && other != boxer && Boxers[other].portrait == portrait)
                taken = true;
        }
        if (!taken)
            return static_cast<int16_t>(portrait);
    }
}

void QuickStartCareer()
{
    const int surnames = std::max<int>(std::min<int>(770, SurnameCount), 1);
    const int surname = Rnd(surnames) + 1;
    const int firstName = Rnd(std::max<int>(FirstNameCount, 1)) + 1;
    // Bounded: the name field holds 31 characters and its zero.
    std::snprintf(ManagerName, sizeof ManagerName, "%s %s", FirstNames[firstName].name, Surnames[surname].name);

    int16_t* const skills[] = {&TheManager.charisma, &TheManager.luck, &TheManager.negotiating, &TheManager.scouting,
                               &TheManager.training};
    for (int point = 0; point < 21; ++point)
        ++*skills[Rnd(5)];

    SignStartingBoxers();
    BeginCareer();
}

MessageId StartNewManagerCareer()
{
    SignStartingBoxers();
    const MessageId event = AdvanceMonth();
    BeginCareer();
    return event;
}
