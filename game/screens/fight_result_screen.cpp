#include "game/screens/fight_result_screen.h"

#include <algorithm>
#include <cstdio>

#include "game/world/names.h"
#include "game/fight/fight_state.h"
#include "game/services/buttons.h"
#include "game/services/game_font.h"
#include "game/services/picture_slots.h"
#include "game/screens/screen_state.h"
#include "game/services/sounds.h"
#include "game/world/random.h"
#include "game/world/rankings.h"
#include "game/world/tables.h"
#include "kit/graphic.h"
#include "shared/pointer_helpers.h"

int16_t RecordedFight = -1;
uint8_t PurseDue = 0;

namespace {

constexpr int ResultSlot = 20;
constexpr int16_t Unranked = 101;  // ranks from here on are outside the top 100

enum Outcome { NoOutcome, Won, Lost, Drawn };

bool BoxerInRange(int boxer)
{
    return boxer >= 0 && boxer < BoxerCount;
}

// The fight being shown, or null when CurrentFight does not name a fight between two boxers.
Fight* ShownFight()
{
    if (FightState.CurrentFight < 0 || FightState.CurrentFight >= FightCount)
        return nullptr;
    Fight& fight = Fights[FightState.CurrentFight];
    if (!BoxerInRange(fight.boxerA) || !BoxerInRange(fight.boxerB))
        return nullptr;
    return &fight;
}

Outcome OutcomeOf(const Fight& fight)
{
    if (fight.winner == DrawWinner)
        return Drawn;
    if (fight.winner == fight.boxerA)
        return Won;
    if (fight.winner == fight.boxerB)
        return Lost;
    return NoOutcome;
}

void ShowPicture(Outcome outcome)
{
    FreePictureSlot(ResultSlot);
    const char* file = outcome == Won ? "gfx\\VICTORY.jpg" : outcome == Lost ? "gfx\\LOST.jpg" : "gfx\\DRAW.jpg";
    LoadPictureSlot(ResultSlot, file);
}

// A climb never reaches rank 1: only a title fight gives it.
void Climb(int boxer)
{
    const int rank = Boxers[boxer].rank;
    if (rank <= 1)
        return;
    const int d = NextRandom() % 3 + 1;
    if (rank - d > 1)
        SetRankInClass(boxer, rank - d);
}

// A drop never leaves the top 100: 98..100 go only as far as 100, else stay.
void Drop(int boxer)
{
    const int rank = Boxers[boxer].rank;
    if (rank <= 1)
        return;
    const int d = NextRandom() % 3 + 1;
    if (rank + d < Unranked)
        SetRankInClass(boxer, rank + d);
}

void Line(const char* text, int y)
{
    DrawTextCentered(GameFont, text, 0, 800, y, 0);
}

// The stoppage and decision lines, all at one height; the score reads opponent first.
void HowItEnded(const Fight& fight, bool decisionWon)
{
    char text[96];
    if (fight.koRound > 0) {
        std::snprintf(text, sizeof text, "By K.O. in round number %d !", fight.koRound);
        Line(text, 530);
    }
    if (fight.tkoRound > 0) {
        std::snprintf(text, sizeof text, "By T.K.O. in round number %d !", fight.tkoRound);
        Line(text, 530);
    }
    if (decisionWon) {
        std::snprintf(text, sizeof text,
                      fight.unanimous == 1 ? "By UNANIMOUS decision, score %d - %d !"
                                           : "By SPLIT decision, score %d - %d !",
                      fight.pointsB / 3, fight.pointsA / 3);
        Line(text, 530);
    }
}

}  // namespace

PurseSplit SplitPurse(const Fight& fight, int shares)
{
    const Outcome outcome = OutcomeOf(fight);
    const int percent = outcome == Won ? 80 : outcome == Drawn ? 50 : 20;
    PurseSplit split{};
    split.part = fight.purse * percent / 100;
    split.share = std::max(split.part * shares / 100, 1);
    return split;
}

void RecordFightResult()
{
    SelectedBoxer = -1;
    Fight* const shown = ShownFight();
    if (!shown)
        return;
    const Fight& fight = *shown;
    const Outcome outcome = OutcomeOf(fight);
    if (outcome == NoOutcome)
        return;
    ShowPicture(outcome);
    // The result screen is entered once per fight; any later entry only shows it again.
    if (PurseDue == 1 && RecordedFight == FightState.CurrentFight)
        return;
    RecordedFight = FightState.CurrentFight;
    PurseDue = 1;

    std::copy(LastResults + 1, LastResults + 10, LastResults);
    Boxer& a = Boxers[fight.boxerA];
    Boxer& b = Boxers[fight.boxerB];
    switch (outcome) {
    case Drawn:
        ++a.draws;
        ++b.draws;
        ++TheManager.draws;
        LastResults[9] = 3;
        break;
    case Won:
        for (int16_t& potential : a.potentials)
            potential = static_cast<int16_t>(potential + NextRandom() % 2);
        for (int16_t& potential : a.potentials)
            potential = std::min<int16_t>(potential, 99);
        ++a.wins;
        ++b.losses;
        ++TheManager.wins;
        LastResults[9] = 1;
        if (fight.koRound > 0)
            ++a.koWins;
        Climb(fight.boxerA);
        if (b.rank == 1) {
            SetRankInClass(fight.boxerA, 1);
            ++TheManager.titlesWon;
        }
        break;
    case Lost:
        ++b.wins;
        ++a.losses;
        ++TheManager.losses;
        LastResults[9] = 2;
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

void DrawFightResultScreen()
{
    if (KGraphic* picture = PictureSlots[ResultSlot].picture.get())
        picture->CopyRegion(0, 0, 800, 600, 0, 0);
    const Fight* const shown = ShownFight();
    if (shown && OutcomeOf(*shown) != NoOutcome) {
        const Fight& fight = *shown;
        const Outcome outcome = OutcomeOf(fight);
        const Boxer& a = Boxers[fight.boxerA];
        const Boxer& b = Boxers[fight.boxerB];
        char text[160];
        if (outcome == Drawn) {
            std::snprintf(text, sizeof text, "Your boxer %s %s fought well but only manage to get a draw.",
                          FirstNameOf(a), SurnameOf(a));
            Line(text, 510);
            std::snprintf(text, sizeof text, "It was a UNANIMOUS decision, with score %d - %d !", fight.pointsB / 3,
                          fight.pointsA / 3);
            Line(text, 530);
        } else if (outcome == Won) {
            if (a.rank == 1)
                std::snprintf(text, sizeof text, "FANTASTIC! Your boxer %s %s is now the %s CHAMPION!",
                              FirstNameOf(a), SurnameOf(a), WeightClassNameOf(a));
            else
                std::snprintf(text, sizeof text, "CONGRATULATIONS! Your boxer %s %s won the fight", FirstNameOf(a),
                              SurnameOf(a));
            Line(text, 510);
            HowItEnded(fight, fight.pointsB < fight.pointsA);
        } else {
            if (b.rank == 1)
                std::snprintf(text, sizeof text, "TERRIBLE! Your boxer %s %s has lost the %s title belt!",
                              FirstNameOf(a), SurnameOf(a), WeightClassNameOf(a));
            else
                std::snprintf(text, sizeof text, "BAD LUCK! Your boxer %s %s lost the fight", FirstNameOf(a),
                              SurnameOf(a));
            Line(text, 510);
            HowItEnded(fight, fight.pointsA < fight.pointsB);
        }
        const PurseSplit split = SplitPurse(fight, a.shares);
        std::snprintf(text, sizeof text, "You get %d $ out of this match, of which %d $ goes to the boxer.",
                      split.part, split.share);
        Line(text, 550);
    }
    Line("CLICK MOUSE BUTTON TO CONTINUE", 580);
}

void UpdateFightResultScreen()
{
    if (MouseClick == 1)
        PayFightPurse();
}

void PayFightPurse()
{
    PlaySound(ClickSample);
    WaitMouseUp();
    const Fight* const shown = ShownFight();
    if (shown && PurseDue == 1 && RecordedFight == FightState.CurrentFight && OutcomeOf(*shown) != NoOutcome) {
        const PurseSplit split = SplitPurse(*shown, Boxers[shown->boxerA].shares);
        const int kept = split.part - split.share;
        AddMoney(BankBalance, kept);
        AddMoney(FightEarnings, kept);
        if (GameMonth >= 0 && GameMonth < 12)
            AddMoney(MonthlyIncome[GameMonth][0], kept);
    }
    PurseDue = 0;
    ScreenId = PreFightScreen;
    EnterScreen();
}
