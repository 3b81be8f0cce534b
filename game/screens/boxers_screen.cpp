/*
 * Handles clicks and state for the screen where the manager looks after his own boxers.
 * EnterBoxersScreen loads the pictures, lays out the buttons and picks a first boxer if none is
 * selected; UpdateBoxersScreen then turns a click into a change of view, tab or boxer, or into
 * training, talk and contract work. SelectedBoxer and SelectedSlot have to change together, since
 * plans and talks are kept by slot while the portrait is found by boxer.
 */
#include "game/screens/boxers_screen.h"

#include <algorithm>
#include <cstdio>

#include "game/career/contracts.h"
#include "game/screens/screen_state.h"
#include "game/services/buttons.h"
#include "game/services/picture_slots.h"
#include "game/services/screen_buttons.h"
#include "game/services/sounds.h"
#include "game/world/tables.h"
#include "game/world/world_generation.h"
#include "shared/pointer_helpers.h"

uint8_t BoxerView;

namespace {

constexpr int MaxLevel = 9;

void SetTalkButton()
{
    // A tab can be chosen with no boxer selected, so the slot is tested before it indexes
    // TalkedThisMonth.
    const bool talked = IsSlot(SelectedSlot) && TalkedThisMonth[SelectedSlot] != 0;
    SetButton(TalkButton, 344, talked ? 734 : 712, 85, 18, 326, 434, 1, 1, MenuSlot);
}

void SetTrainingButtons()
{
    SetSkillArrowGrid(FirstTrainingArrow);
    SetButton(ResetTrainingButton, 922, 305, 88, 20, 327, 468, 1, 1, MenuSlot);
}

void ChooseTab(int button)
{
    if (button == SkillsTabButton || button == TrainingTabButton)
        SetTrainingButtons();
    // Tabs and their buttons run in the same order: button SkillsTabButton + 2 gives tab SkillsTab
    // + 2.
    ScreenTab = static_cast<int16_t>(SkillsTab + button - SkillsTabButton);
    // 19, not 18: the sixth boxer's row (button 18) must stay clickable on tabs 1 and 3.
    ButtonCount = 19;
    if (ScreenTab == ManageTab) {
        SetTalkButton();
        SetButton(RenewContractButton, 344, 712, 85, 18, 326, 470, 1, 1, MenuSlot);
        SetButton(CancelContractButton, 344, 712, 85, 18, 142, 470, 1, 1, MenuSlot);
        ButtonCount = 22;
    }
    if (button == TrainingTabButton)
        ButtonCount = 32;
}

void SelectSlot(int slot)
{
    PlaySound(ClickSample);
    WaitMouseUp();
    // Both selection variables are set before the portrait and the talk button are refreshed,
    // because those read them.
    SelectedSlot = static_cast<int16_t>(slot);
    SelectedBoxer = TheManager.managedBoxers[slot];
    ShowSelectedPortrait();
    if (ScreenTab == ManageTab)
        SetTalkButton();
}

// Moves points between the slot's pool and one exercise. Each step keeps the sum of levels and
// points unchanged: after a reset in a 30-day month, three steps up leave 27 points. Nothing waits
// for the mouse release here, so a held arrow goes on stepping whenever ArrowRepeatDue allows it.
void Train(int button)
{
    int16_t* const plan = TrainingPlan[SelectedSlot];
    int16_t& points = TrainingPoints[SelectedSlot];
    if (button == ResetTrainingButton) {
        std::fill(plan, plan + TrainingLevelCount, int16_t{0});
        points = static_cast<int16_t>(DaysInMonth());
        return;
    }
    const SkillArrow arrow = SkillArrowOf(button, FirstTrainingArrow);
    int16_t& level = plan[arrow.row];
    if (arrow.up) {
        if (level < MaxLevel && points > 0) {
            // Nested in the limit test on purpose: a step that is merely not due yet must not
            // reach the limit sound.
            if (ArrowRepeatDue(25, 100)) {
                ++level;
                --points;
            }
        } else if (ArrowLimitSoundDue()) {
            PlaySound(CancelSample);
        }
        return;
    }
    if (level > 0) {
        if (ArrowRepeatDue(25, 100)) {
            --level;
            ++points;
        }
    } else if (arrow.row >= 3 && ArrowLimitSoundDue()) {
        // The left column's down arrows stay silent at 0.
        PlaySound(CancelSample);
    }
}

void Talk()
{
    // This test, not the button's picture, is what stops a second talk.
    if (TalkedThisMonth[SelectedSlot] != 0)
        return;
    PlaySound(ClickSample);
    WaitMouseUp();
    TalkToBoxer();
    SetButton(TalkButton, 344, 734, 85, 18, 326, 434, 1, 0, MenuSlot);
}

void Cancel()
{
    WaitMouseUp();
    // The sound depends on the answer, so it follows the call. A refused cancel leaves the screen
    // and the selection alone.
    const bool cancelled = CancelContract();
    PlaySound(cancelled ? ClickSample : CancelSample);
    if (!cancelled)
        return;
    GoToScreen(BoxersScreen);
    SelectedBoxer = TheManager.managedBoxers[0];
    SelectedSlot = 0;
    ShowSelectedPortrait();
}

void Renew()
{
    PlaySound(ClickSample);
    WaitMouseUp();
    RenewContract();
}

}  // namespace

void ShowSelectedPortrait()
{
    FreePictureSlot(PortraitSlot);
    if (!IsBoxer(SelectedBoxer))
        return;
    char path[32];
    std::snprintf(path, sizeof path, "gfx\\boxer%02d.jpg", Boxers[SelectedBoxer].portrait);
    LoadPictureSlot(PortraitSlot, path);
}

void EnterBoxersScreen()
{
    StopThemeMusic();
    ScreenTab = SkillsTab;
    LoadPictureSlot(SkillPointSlot, "gfx\\SKILLPOINT.tga");
    LoadCareerPictures();
    SetTopMenuButtons();
    SetButton(PortraitViewButton, 920, 233, 97, 22, 313, 145, 1, 1, MenuSlot);
    SetButton(FightsViewButton, 920, 254, 97, 22, 313, 175, 1, 1, MenuSlot);
    for (int16_t t = 0; t < 4; ++t)
        SetButton(SkillsTabButton + t, 920, static_cast<int16_t>(338 + 30 * t), 101, 26, 310,
                  static_cast<int16_t>(239 + 30 * t), 1, 1, MenuSlot);
    int filled = 0;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int boxer = TheManager.managedBoxers[slot];
        if (boxer < 0)
            continue;
        // An entry that is not a valid boxer gets 17 and so falls in the third group. Class 6 is
        // in the second, so its row picture starts at 621 + 55 * 2 = 731.
        const int weightClass = IsBoxer(boxer) ? Boxers[boxer].weightClass : 17;
        const int c = weightClass <= 3 ? 1 : weightClass <= 8 ? 2 : 3;
        SetButton(FirstBoxerRowButton + filled, 0, static_cast<int16_t>(621 + 55 * c), 322, 55, 434,
                  static_cast<int16_t>(110 + 65 * filled), 1, 1, MenuSlot);
        ++filled;
    }
    ButtonCount = static_cast<int16_t>(FirstBoxerRowButton + filled);
    // An earlier selection survives a new entry; only -1 is replaced.
    if (filled > 0 && SelectedBoxer == -1) {
        SelectedBoxer = TheManager.managedBoxers[0];
        SelectedSlot = 0;
    }
    ShowSelectedPortrait();
}

void UpdateBoxersScreen()
{
    if (MouseClick != 1 || HoveredButton <= 0)
        return;
    const int button = HoveredButton;
    if (button == PortraitViewButton || button == FightsViewButton) {
        PlaySound(ClickSample);
        WaitMouseUp();
        BoxerView = button == PortraitViewButton ? PortraitView : FightsView;
        return;
    }
    if (button >= SkillsTabButton && button <= ManageTabButton) {
        ChooseTab(button);
        return;
    }
    if (button >= FirstBoxerRowButton && button < FirstBoxerRowButton + SlotCount) {
        const int slot = button - FirstBoxerRowButton;
        if (IsBoxer(TheManager.managedBoxers[slot]))
            SelectSlot(slot);
        return;
    }
    // The tab buttons exist even with no boxer left to act on.
    if (!IsBoxer(SelectedBoxer) || !IsSlot(SelectedSlot))
        return;
    if (ScreenTab == TrainingTab && button <= ResetTrainingButton) {
        Train(button);
        return;
    }
    if (ScreenTab != ManageTab)
        return;
    if (button == TalkButton)
        Talk();
    else if (button == CancelContractButton)
        Cancel();
    else if (button == RenewContractButton)
        Renew();
}

void ResetBoxersScreen()
{
    BoxerView = PortraitView;
}
