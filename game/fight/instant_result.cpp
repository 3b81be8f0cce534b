#include "game/fight/instant_result.h"

#include <algorithm>
#include <cstdlib>

#include "game/fight/fight_result.h"
#include "game/fight/fight_state.h"
#include "game/world/random.h"
#include "game/world/tables.h"

namespace {

int16_t SkillSum(const Boxer& boxer)
{
    float sum = 0;
    for (float skill : boxer.skills)
        sum += skill;
    return static_cast<int16_t>(sum);
}

}  // namespace

bool DecideInstantResult(int16_t index)
{
    if (!IsFight(index))
        return false;
    Fight& fight = Fights[index];
    if (!IsBoxer(fight.boxerA) || !IsBoxer(fight.boxerB))
        return false;
    ReleaseFightSet(fight);
    Boxer& a = Boxers[fight.boxerA];
    const int sa = SkillSum(a);
    const int sb = SkillSum(Boxers[fight.boxerB]);
    const int gap = std::abs(sa - sb);
    a.fitness = static_cast<int16_t>(Rnd(2) + 1);

    // The draws are taken in this order and only where written, so a seed replays a result.
    if (gap < 20) {
        fight.winner = Rnd(50) < 25 ? fight.boxerA : fight.boxerB;
        if (Rnd(30) == 17)
            fight.winner = DrawWinner;
    } else {
        // Past the close band the stronger boxer wins at least half the fights, more as the
        // gap widens, and every one from 80 on: below 40 the bare gap would favour the weaker.
        const bool strongerWins = Rnd(80) < std::max(gap, 40);
        const bool aStronger = sa > sb;
        fight.winner = strongerWins == aStronger ? fight.boxerA : fight.boxerB;
    }
    const int rounds = fight.rounds;
    if (gap <= 40 && Rnd(70) >= 3) {
        fight.unanimous = Rnd(9) >= 7 ? 1 : 0;
        if (fight.winner == fight.boxerA) {
            fight.pointsA = static_cast<int16_t>(rounds * 9);
            fight.pointsB = static_cast<int16_t>(rounds * 8);
        } else if (fight.winner == fight.boxerB) {
            fight.pointsB = static_cast<int16_t>(rounds * 9);
            fight.pointsA = static_cast<int16_t>(rounds * 8);
        } else {
            fight.pointsA = static_cast<int16_t>(rounds * 10);
            fight.pointsB = fight.pointsA;
        }
    } else {
        // Never in the last round; a fight of one round (never arranged) ends in round 1.
        const int span = rounds > 1 ? rounds - 1 : 1;
        if (Rnd(9) >= 7)
            fight.koRound = static_cast<int16_t>(Rnd(span) + 1);
        else
            fight.tkoRound = static_cast<int16_t>(Rnd(span) + 1);
    }
    // Stored as the sums of three judges' cards, like an interactive fight's.
    fight.pointsA = static_cast<int16_t>(fight.pointsA * 3);
    fight.pointsB = static_cast<int16_t>(fight.pointsB * 3);

    FightState.CurrentFight = index;
    PurseDue = 0;
    return true;
}
