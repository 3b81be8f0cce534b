/*
 * Shows how a decided fight ended and then hands control back. Entry loads a picture for the
 * outcome into ResultSlot and records the result, each frame copies that slot and writes the text
 * over it, and a click pays the purse and leaves. The outcome is worked out again from the current
 * fight on each draw; without a decided fight, just the slot's picture and the click prompt are
 * drawn.
 */
#include "game/screens/fight_result_screen.h"

#include <cstdio>

#include "game/fight/fight_result.h"
#include "game/fight/fight_state.h"
#include "game/screens/screen_state.h"
#include "game/services/buttons.h"
#include "game/services/game_font.h"
#include "game/services/picture_slots.h"
#include "game/services/sounds.h"
#include "game/world/names.h"
#include "game/world/tables.h"
#include "kit/graphic.h"
#include "shared/pointer_helpers.h"

namespace {

// Any outcome but Won or Lost loads the draw picture, so the caller has to filter out NoOutcome
// first.
void ShowPicture(FightOutcome outcome)
{
    FreePictureSlot(ResultSlot);
    const char* file = outcome == Won ? "gfx\\VICTORY.jpg" : outcome == Lost ? "gfx\\LOST.jpg" : "gfx\\DRAW.jpg";
    LoadPictureSlot(ResultSlot, file);
}

void Line(const char* text, int y)
{
    Centered(text, 0, 800, y);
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
        // The scores shown are a third of the stored points, rounded down: 283 and 290 print as 94
        // - 96.
        std::snprintf(text, sizeof text,
                      fight.unanimous == 1 ? "By UNANIMOUS decision, score %d - %d !"
                                           : "By SPLIT decision, score %d - %d !",
                      fight.pointsB / 3, fight.pointsA / 3);
        Line(text, 530);
    }
}

}  // namespace

void EnterFightResultScreen()
{
    const Fight* const shown = CurrentFightOfBoxers();
    if (shown && OutcomeOf(*shown) != NoOutcome)
        ShowPicture(OutcomeOf(*shown));
    RecordFightResult();
}

void DrawFightResultScreen()
{
    CopySlotRegion(ResultSlot, 0, 0, 800, 600, 0, 0);
    const Fight* const shown = CurrentFightOfBoxers();
    if (shown && OutcomeOf(*shown) != NoOutcome) {
        const Fight& fight = *shown;
        const FightOutcome outcome = OutcomeOf(fight);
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
            // Rank is read at draw time, not stored on entry; a winner ranked 1 gets the champion
            // wording.
            if (a.rank == 1)
                std::snprintf(text, sizeof text, "FANTASTIC! Your boxer %s %s is now the %s CHAMPION!",
                              FirstNameOf(a), SurnameOf(a), WeightClassNameOf(a));
            else
                std::snprintf(text, sizeof text, "CONGRATULATIONS! Your boxer %s %s won the fight", FirstNameOf(a),
                              SurnameOf(a));
            Line(text, 510);
            // The decision line needs strictly more points for the player's boxer; the losing
            // branch mirrors the test.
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
        // The split here is for display, worked out from the boxer's own shares; payment waits for
        // LeaveFightResult.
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
        LeaveFightResult();
}

// The purse is paid before the screen changes, while this fight is still the one on show. Waiting
// for the button's release first keeps one press from also acting on the next screen.
void LeaveFightResult()
{
    PlaySound(ClickSample);
    WaitMouseUp();
    PayFightPurse();
    GoToScreen(PreFightScreen);
}
