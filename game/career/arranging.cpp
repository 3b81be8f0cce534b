/*
 * Keeps arranged fights in the fixed table Fights, where boxerA is the player's boxer and boxerB
 * his opponent; boxerA -1 marks a free record and winner -1 a fight not yet fought. ArrangeFight
 * claims a free record and sets the slot's FightSet, and CancelScheduledFight undoes both. The
 * choices come in through shared globals such as SelectedBoxer, SelectedSlot, ChosenOpponent and
 * the fight date.
 */
#include "game/career/arranging.h"

#include "game/career/contracts.h"
#include "game/career/month_advance.h"
#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/tables.h"

namespace {

// True when the date month/year lies after the current month.
bool AfterThisMonth(int month, int year)
{
    return (year == GameYear && month > GameMonth) || year > GameYear;
}

int FreeFightRecord()
{
    for (int f = 0; f < FightCount; ++f)
        if (Fights[f].boxerA == -1)
            return f;
    return -1;
}

}  // namespace

void FillClassTop100()
{
    // One pass over the boxers in index order: the first holder of each rank takes its place.
    bool taken[100] = {};
    for (int i = 0; i < BoxerCount; ++i) {
        const Boxer& boxer = Boxers[i];
        // The range test must come before taken is indexed. ClassTop100 itself cannot show whether
        // a place is filled, since it keeps entries from earlier passes.
        if (boxer.weightClass != RankingsClass || boxer.rank < 1 || boxer.rank > 100 || taken[boxer.rank - 1])
            continue;
        taken[boxer.rank - 1] = true;
        ClassTop100[boxer.rank - 1] = static_cast<int16_t>(i);
    }
}

// Ranks 50 and 47 give 17 + 18 = 35; with charisma 10 and 20 that is 41, doubled in weight class 3
// to 82, plus 5 is 87, and the last division cuts it to 80.
int16_t FightPurse(int a, int b)
{
    const Boxer& own = Boxers[a];
    const Boxer& opponent = Boxers[b];
    const int ranks = (101 - own.rank) / 3 + (101 - opponent.rank) / 3;
    const float heavier = static_cast<float>(18 - own.weightClass) / 15.0f + 1.0f;
    const float p =
        (static_cast<float>(ranks) + own.skills[Charisma] / 5.0f + opponent.skills[Charisma] / 5.0f) * heavier + 5.0f;
    return static_cast<int16_t>(static_cast<int>(p) / 10 * 10);
}

int16_t OpponentRefusal()
{
    if (FightSet[SelectedSlot] == 1)
        return FightAlreadySetMessage;
    if (Boxers[SelectedBoxer].fitness < 3)
        return UnfitBoxerMessage;
    for (const Fight& fight : Fights)
        if (fight.boxerA == SelectedBoxer && fight.winner != -1 && IsDueThisMonth(fight.month, fight.year))
            return FoughtThisMonthMessage;
    return NoMessage;
}

int FirstUnplayedOpponent(int boxer)
{
    // Takes the first match in table order, which need not be the earliest date.
    for (const Fight& fight : Fights)
        if (fight.boxerA == boxer && fight.winner == -1)
            return fight.boxerB;
    return -1;
}

int16_t ArrangedFightOf(int boxer)
{
    for (int f = 0; f < FightCount; ++f)
        if (Fights[f].boxerA == boxer && AfterThisMonth(Fights[f].month, Fights[f].year))
            return static_cast<int16_t>(f);
    return -1;
}

Arrangement ArrangeFight()
{
    if (!IsBoxer(ChosenOpponent)) {
        PopupId = NoOpponentMessage;
        return Arrangement::Refused;
    }
    if (!IsBoxer(SelectedBoxer) || !IsSlot(SelectedSlot))
        return Arrangement::Refused;
    const Boxer& own = Boxers[SelectedBoxer];
    const Boxer& opponent = Boxers[ChosenOpponent];
    if (own.weightClass != opponent.weightClass) {
        PopupId = OtherWeightClassMessage;
        return Arrangement::Refused;
    }
    // Rank 1 is the top: a boxer ranked 40 may meet number 35 but not 34, and a lower-placed
    // opponent gives a negative difference and passes.
    if (own.rank - opponent.rank > 5) {
        PopupId = OpponentTooHighMessage;
        return Arrangement::Refused;
    }
    if (ChosenOpponentsFightOnDate()) {
        PopupId = OpponentBusyMessage;
        return Arrangement::Refused;
    }
    // Looked up before anything is written, so a full table leaves the records and FightSet
    // untouched.
    const int free = FreeFightRecord();
    if (free < 0)
        return Arrangement::TableFull;
    Fight& fight = Fights[free];
    fight.boxerA = SelectedBoxer;
    fight.boxerB = ChosenOpponent;
    fight.month = FightDateMonth;
    fight.year = FightDateYear;
    // Of the draws 0..9, 0..2 give 12 rounds, 3..6 give 10 and 7..9 give 8.
    const int r = Rnd(10);
    fight.rounds = r <= 2 ? 12 : r <= 6 ? 10 : 8;
    FightSet[SelectedSlot] = 1;
    fight.purse = FightPurse(SelectedBoxer, ChosenOpponent);
    return Arrangement::Arranged;
}

const Fight* ChosenOpponentsFightOnDate()
{
    for (const Fight& fight : Fights)
        if (fight.boxerB == ChosenOpponent && fight.month == FightDateMonth && fight.year == FightDateYear)
            return &fight;
    return nullptr;
}

void CancelScheduledFight()
{
    if (!IsFight(ScheduledFight) || !IsSlot(SelectedSlot))
        return;
    Fight& fight = Fights[ScheduledFight];
    fight.boxerA = -1;
    fight.boxerB = -1;
    fight.month = 0;
    fight.year = 0;
    // ArrangeFight does not write winner, so a freed record has to carry -1 for its next fight to
    // count as unplayed.
    fight.winner = -1;
    // CancelPenalty must hold this fight's amount before the call; nothing here computes it.
    AddMoney(BankBalance, -CancelPenalty);
    FightSet[SelectedSlot] = 0;
    // Freed now: a second click in the same frame finds nothing to cancel.
    ScheduledFight = -1;
}
