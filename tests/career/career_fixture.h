// A hand-made career: a quiet world of plain boxers and a manager, so each test sets only
// what it is about. The tests of the screens make the same career over their own start.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "game/career/month_advance.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/tables.h"
#include "support/rules_run.h"

class CareerTest : public testing::Test {
protected:
    void SetUp() override
    {
        StartRulesRun();
        MakeQuietCareer();
    }

    static void MakeQuietCareer()
    {
        std::strcpy(FirstNames[1].name, "Joe");
        FirstNames[1].culture = 3;
        std::strcpy(FirstNames[2].name, "Li");
        FirstNames[2].culture = 1;
        std::strcpy(Surnames[1].name, "Smith");
        Surnames[1].culture = 3;
        FirstNameCount = 2;
        SurnameCount = 1;
        for (int i = 0; i < BoxerCount; ++i) {
            Boxer& b = Boxers[i];
            b = Boxer{};
            b.index = static_cast<uint32_t>(i);
            b.firstName = 1;
            b.surname = 1;
            b.age = 25;
            b.height = 180;
            b.weight = 150;
            b.managerId = FreeBoxer;
            b.nation = 2;
            b.weightClass = 10;
            b.rank = static_cast<int16_t>(200 + i);
            b.fitness = 6;
            b.morale = 5;
            for (int s = 0; s < SkillCount; ++s) {
                b.skills[s] = 50.0f;
                b.potentials[s] = 80;
            }
            b.skills[Charisma] = 10.0f;  // below 25: no fan club money, rare advert offers
        }
        for (Fight& f : Fights) {
            f.boxerA = -1;
            f.winner = -1;
        }
        TheManager.age = 30;
        TheManager.reputation = 3;
        TheManager.nation = 2;
        TheManager.training = 5;
        TheManager.scouting = 5;
        TheManager.charisma = 5;
        TheManager.negotiating = 5;
        TheManager.luck = 5;
        std::fill(std::begin(TheManager.managedBoxers), std::end(TheManager.managedBoxers), int16_t{-1});
        BankBalance = 1000;
        GameYear = 2030;
        std::fill(std::begin(TrainingPoints), std::end(TrainingPoints), int16_t{25});
        SeedRandom(4242);
    }

    // Signs `boxer` into the next slot.
    static int Sign(int boxer, int contractMonths)
    {
        const int slot = ManagedBoxerCount;
        TheManager.managedBoxers[slot] = static_cast<int16_t>(boxer);
        Boxers[boxer].managerId = ManagedByPlayer;
        Boxers[boxer].contractMonths = static_cast<int16_t>(contractMonths);
        Boxers[boxer].shares = 5;
        ++ManagedBoxerCount;
        return slot;
    }

    // One advance as the player makes it: the click found no popup on show.
    void Advance()
    {
        // With the old id cleared, a popup id read after the call was raised by this advance.
        PopupId = 0;
        AdvanceMonth();
    }
};
