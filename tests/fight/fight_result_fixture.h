// A decided fight to record: a ranked class (boxers 0..119 hold ranks 1..120) and the
// player's boxer against a rival.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "career/career_fixture.h"
#include "game/fight/fight_result.h"
#include "game/fight/fight_state.h"
#include "game/world/rankings.h"

constexpr int16_t Player = 130;
constexpr int16_t Rival = 131;
constexpr int16_t Bout = 40;

class FightResultTest : public CareerTest {
protected:
    void SetUp() override
    {
        CareerTest::SetUp();
        MakeBout();
    }

    // The player's boxer, Amadou Kone of the Middleweights, signed for a year.
    static void SignPlayer()
    {
        std::strcpy(WeightClasses[10].name, "Middleweight");
        std::strcpy(FirstNames[3].name, "Amadou");
        std::strcpy(Surnames[2].name, "Kone");
        Boxers[Player].firstName = 3;
        Boxers[Player].surname = 2;
        Sign(Player, 12);
    }
    static void MakeBout()
    {
        for (int i = 0; i < 120; ++i)
            Boxers[i].rank = static_cast<int16_t>(i + 1);
        SignPlayer();
        Boxers[Player].shares = 10;
        Fight fight{};
        fight.boxerA = Player;
        fight.boxerB = Rival;
        fight.month = 5;
        fight.year = 2030;
        fight.winner = -1;
        fight.rounds = 12;
        fight.purse = 1000;
        Fights[Bout] = fight;
        FightState.CurrentFight = Bout;
    }
    static void Rank(int boxer, int rank) { SetRankInClass(boxer, rank); }
    static void Decide(int16_t winner, int16_t ko = 0, int16_t tko = 0)
    {
        Fight& fight = Fights[Bout];
        fight.winner = winner;
        fight.koRound = ko;
        fight.tkoRound = tko;
        fight.pointsA = 324;
        fight.pointsB = 288;
        fight.unanimous = 1;
        if (winner == Rival)
            std::swap(fight.pointsA, fight.pointsB);
        if (winner == DrawWinner)
            fight.pointsA = fight.pointsB = 360;
        // A stoppage leaves the points as they were arranged.
        if (ko > 0 || tko > 0)
            fight.pointsA = fight.pointsB = 0;
    }
};

