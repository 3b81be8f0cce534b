/*
 * Turns a decided fight into career changes in two steps. RecordFightResult updates the records,
 * ranks and titles and marks the purse as due; PayFightPurse then pays it, so it must run second.
 * RecordedFight and PurseDue tie the two together, and both steps judge the winner through
 * OutcomeOf, from boxerA's side.
 */
#include "game/fight/fight_result.h"

#include <algorithm>

#include "game/fight/fight_state.h"
#include "game/world/random.h"
#include "game/world/rankings.h"

int16_t RecordedFight;
uint8_t PurseDue;

namespace {

constexpr int16_t Unranked = 101;  // ranks from here on are outside the top 100

// A climb never reaches rank 1: only a title fight gives it.
void Climb(int boxer)
{
    const int rank = Boxers[boxer].rank;
    if (rank <= 1)
        return;
    const int d = Rnd(3) + 1;
    // A result of 1 or less leaves the rank alone: from rank 3 a draw of 1 gives 2, while 2 or 3
    // change nothing.
    if (rank - d > 1)
        SetRankInClass(boxer, rank - d);
}

// A drop never leaves the top 100: 98..100 go only as far as 100, else stay.
void Drop(int boxer)
{
    const int rank = Boxers[boxer].rank;
    // Rank 1 is skipped here so that RecordFightResult can still recognise a beaten champion after
    // this call.
    if (rank <= 1)
        return;
    const int d = Rnd(3) + 1;
    if (rank + d < Unranked)
        SetRankInClass(boxer, rank + d);
}

}  // namespace

FightOutcome OutcomeOf(const Fight& fight)
{
    if (fight.winner == DrawWinner)
        return Drawn;
    if (fight.winner == fight.boxerA)
        return Won;
    if (fight.winner == fight.boxerB)
        return Lost;
    return NoOutcome;
}

Fight* CurrentFightOfBoxers()
{
    if (!IsFight(FightState.CurrentFight))
        return nullptr;
    Fight& fight = Fights[FightState.CurrentFight];
    if (!IsBoxer(fight.boxerA) || !IsBoxer(fight.boxerB))
        return nullptr;
    return &fight;
}

PurseSplit SplitPurse(const Fight& fight, int shares)
{
    const FightOutcome outcome = OutcomeOf(fight);
    const int percent = outcome == Won ? 80 : outcome == Drawn ? 50 : 20;
    PurseSplit split{};
    split.part = fight.purse * percent / 100;
    // Integer division can give 0, so the share is raised to at least 1: a part of 30 at 3 percent
    // is 90 / 100 = 0, paid as 1. A won purse of 1000 at 25 percent gives a part of 800 and a
    // share of 200.
    split.share = std::max(split.part * shares / 100, 1);
    return split;
}

// The result screen is entered once per fight; any later entry only shows it again.
void RecordFightResult()
{
    SelectedBoxer = -1;
    const Fight* const shown = CurrentFightOfBoxers();
    if (!shown)
        return;
    const Fight& fight = *shown;
    const FightOutcome outcome = OutcomeOf(fight);
    if (outcome == NoOutcome)
        return;
    if (PurseDue == 1 && RecordedFight == FightState.CurrentFight)
        return;
    RecordedFight = FightState.CurrentFight;
    PurseDue = 1;

    // Shifts the results down by one, dropping the oldest at index 0 and freeing index 9 for this
    // fight.
    std::copy(LastResults + 1, LastResults + 10, LastResults);
    Boxer& a = Boxers[fight.boxerA];
    Boxer& b = Boxers[fight.boxerB];
    switch (outcome) {
    case Drawn:
        ++a.draws;
        ++b.draws;
        ++TheManager.draws;
        LastResults[9] = DrawResult;
        break;
    case Won:
        for (int16_t& potential : a.potentials)
            potential = static_cast<int16_t>(potential + Rnd(2));
        for (int16_t& potential : a.potentials)
            potential = std::min<int16_t>(potential, 99);
        ++a.wins;
        ++b.losses;
        ++TheManager.wins;
        LastResults[9] = WinResult;
        if (fight.koRound > 0)
            ++a.koWins;
        Climb(fight.boxerA);
        // Read after Climb, which never asks for rank 1 itself, so beating a champion is what
        // gives the title here.
        if (b.rank == 1) {
            SetRankInClass(fight.boxerA, 1);
            ++TheManager.titlesWon;
        }
        break;
    case Lost:
        ++b.wins;
        ++a.losses;
        ++TheManager.losses;
        LastResults[9] = LossResult;
        if (fight.koRound > 0)
            ++b.koWins;
        Climb(fight.boxerB);
        Drop(fight.boxerA);
        // A champion who loses does not drop: he hands rank 1 over and takes the winner's.
        if (a.rank == 1) {
            SetRankInClass(fight.boxerB, 1);
            ++TheManager.titlesLost;
        }
        break;
    case NoOutcome:
        break;
    }
}

void PayFightPurse()
{
    const Fight* const shown = CurrentFightOfBoxers();
    if (shown && PurseDue == 1 && RecordedFight == FightState.CurrentFight && OutcomeOf(*shown) != NoOutcome) {
        const PurseSplit split = SplitPurse(*shown, Boxers[shown->boxerA].shares);
        const int kept = split.part - split.share;
        AddMoney(BankBalance, kept);
        AddMoney(FightEarnings, kept);
        // A month outside 0..11 skips only the monthly table; the balance and the earnings are
        // still credited.
        if (GameMonth >= 0 && GameMonth < 12)
            AddMoney(MonthlyIncome[GameMonth][0], kept);
    }
    // Cleared even when the checks above failed, so a purse not paid now is not paid by a later
    // call.
    PurseDue = 0;
}

void ResetFightResult()
{
    RecordedFight = -1;
    PurseDue = 0;
}
