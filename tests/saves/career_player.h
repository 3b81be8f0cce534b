// A player of long careers straight on the rules, for the tests of the saves and the seeds
// of the saved-game fuzz target: a full stable, the training points spent, short contracts
// renewed, adverts taken, the dearest equipment and a fight a month, decided at once.
#pragma once

#include <algorithm>
#include <iterator>
#include <random>

#include "game/career/month_advance.h"
#include "game/fight/fight_result.h"
#include "game/fight/instant_result.h"
#include "game/world/messages.h"
#include "game/world/tables.h"

// A fight of the player's `boxer` against `opponent` dated next month, in the first free
// record as the rankings screen arranges one. Returns its index, or -1 with the table full.
inline int ArrangeFightFor(int boxer, int opponent, int16_t rounds = 10)
{
    for (int f = 0; f < FightCount; ++f) {
        Fight& fight = Fights[f];
        if (fight.boxerA != -1)
            continue;
        fight = Fight{};
        fight.boxerA = static_cast<int16_t>(boxer);
        fight.boxerB = static_cast<int16_t>(opponent);
        fight.month = static_cast<int16_t>((GameMonth + 1) % 12);
        fight.year = static_cast<int16_t>(GameYear + (GameMonth == 11 ? 1 : 0));
        fight.winner = -1;
        fight.rounds = rounds;
        fight.purse = 700;
        return f;
    }
    return -1;
}

class CareerPlayer {
public:
    explicit CareerPlayer(unsigned seed) : player_(seed) {}

    // The player's month, then the month advance.
    void PlayMonth()
    {
        while (ManagedBoxerCount < SlotCount) {
            const int boxer = Chance(BoxerCount);
            if (Boxers[boxer].managerId != FreeBoxer)
                continue;
            const int slot = ManagedBoxerCount++;
            TheManager.managedBoxers[slot] = static_cast<int16_t>(boxer);
            Boxers[boxer].managerId = ManagedByPlayer;
            Boxers[boxer].contractMonths = static_cast<int16_t>(12 * (Chance(5) + 1));
            TrainingPoints[slot] = 25;
            std::fill(std::begin(TrainingPlan[slot]), std::end(TrainingPlan[slot]), int16_t{0});
        }
        for (int slot = 0; slot < ManagedBoxerCount; ++slot) {
            // The plan's points spent at random, as the arrows allow.
            for (; TrainingPoints[slot] > 0; --TrainingPoints[slot]) {
                int16_t& level = TrainingPlan[slot][Chance(TrainingLevelCount)];
                if (level < 9)
                    ++level;
            }
            Boxer& b = Boxers[TheManager.managedBoxers[slot]];
            if (b.contractMonths < 3)
                b.contractMonths = static_cast<int16_t>(b.contractMonths + 12);
            if (AdvertOffer.months[slot] > 0 && AdvertOffer.accepted[slot] == 0) {
                AdvertOffer.accepted[slot] = 1;
                AddMoney(BankBalance, AdvertOffer.amount[slot]);
            }
        }
        ChosenKit = 3;
        ChosenHealth = static_cast<int16_t>(Chance(3));
        const int boxer = TheManager.managedBoxers[Chance(ManagedBoxerCount)];
        const int opponent = Chance(BoxerCount);
        const int fight = opponent == boxer ? -1 : ArrangeFightFor(boxer, opponent, static_cast<int16_t>(8 + 2 * Chance(3)));
        if (fight >= 0 && DecideInstantResult(static_cast<int16_t>(fight))) {
            RecordFightResult();
            PayFightPurse();
        }
        PopupId = 0;
        AdvanceMonth();
    }

private:
    int Chance(int n) { return static_cast<int>(player_() % static_cast<unsigned>(n)); }

    std::mt19937 player_;
};
