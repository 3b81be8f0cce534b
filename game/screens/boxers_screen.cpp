#include "game/screens/boxers_screen.h"

#include <algorithm>
#include <cstdio>

#include "game/career/month_advance.h"
#include "game/services/buttons.h"
#include "game/screens/main_menu.h"
#include "game/services/picture_slots.h"
#include "game/services/popups.h"
#include "game/screens/screen_state.h"
#include "game/services/sounds.h"
#include "game/services/status_help.h"
#include "game/world/random.h"
#include "game/world/tables.h"
#include "game/world/world_generation.h"
#include "kit/sound.h"
#include "shared/pointer_helpers.h"

uint8_t BoxerView = 0;

namespace {

constexpr int16_t MenuSlot = 6;
constexpr int MaxLevel = 9;

bool SlotInRange(int slot)
{
    return slot >= 0 && slot < SlotCount;
}

bool BoxerInRange(int boxer)
{
    return boxer >= 0 && boxer < BoxerCount;
}

void SetTalkButton()
{
    const bool talked = SlotInRange(SelectedSlot) && TalkedThisMonth[SelectedSlot] != 0;
    SetButton(19, 344, talked ? 734 : 712, 85, 18, 326, 434, 1, 1, MenuSlot);
}

void SetTrainingButtons()
{
    for (int16_t i = 0; i < 3; ++i) {
        const int16_t y = static_cast<int16_t>(399 + 23 * i);
        SetButton(19 + i, 922, 209, 18, 20, 163, y, 1, 1, MenuSlot);
        SetButton(22 + i, 941, 209, 18, 20, 212, y, 1, 1, MenuSlot);
        SetButton(25 + i, 922, 209, 18, 20, 347, y, 1, 1, MenuSlot);
        SetButton(28 + i, 941, 209, 18, 20, 396, y, 1, 1, MenuSlot);
    }
    SetButton(31, 922, 305, 88, 20, 327, 468, 1, 1, MenuSlot);
}

void ChooseTab(int button)
{
    if (button == 9 || button == 10)
        SetTrainingButtons();
    ScreenTab = static_cast<int16_t>(button - 8);
    // 19, not 18: the sixth boxer's row (button 18) must stay clickable on tabs 1 and 3.
    ButtonCount = 19;
    if (ScreenTab == 4) {
        SetTalkButton();
        SetButton(21, 344, 712, 85, 18, 326, 470, 1, 1, MenuSlot);
        SetButton(20, 344, 712, 85, 18, 142, 470, 1, 1, MenuSlot);
        ButtonCount = 22;
    }
    if (button == 10)
        ButtonCount = 32;
}

void SelectSlot(int slot)
{
    PlaySound(ClickSample);
    WaitMouseUp();
    SelectedSlot = static_cast<int16_t>(slot);
    SelectedBoxer = TheManager.managedBoxers[slot];
    ShowSelectedPortrait();
    if (ScreenTab == 4)
        SetTalkButton();
}

// Exercises 0..2 sit in the left column, 3..5 in the right; each column has its down
// arrows first, then its up arrows.
void Train(int button)
{
    int16_t* const plan = TrainingPlan[SelectedSlot];
    int16_t& points = TrainingPoints[SelectedSlot];
    if (button == 31) {
        std::fill(plan, plan + TrainingLevelCount, int16_t{0});
        points = static_cast<int16_t>(DaysInMonth());
        return;
    }
    const int column = button >= 25 ? 1 : 0;
    const int offset = button - 19 - 6 * column;  // 0..2 down, 3..5 up
    const bool up = offset >= 3;
    const int exercise = 3 * column + offset % 3;
    int16_t& level = plan[exercise];
    if (up) {
        if (level < MaxLevel && points > 0) {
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
    } else if (exercise >= 3 && ArrowLimitSoundDue()) {
        // The left column's down arrows stay silent at 0.
        PlaySound(CancelSample);
    }
}

void Talk()
{
    if (TalkedThisMonth[SelectedSlot] != 0)
        return;
    PlaySound(ClickSample);
    WaitMouseUp();
    Boxer& boxer = Boxers[SelectedBoxer];
    if (NextRandom() % 15 < TheManager.charisma) {
        if (boxer.morale < 10) {
            ++boxer.morale;
            PopupId = 8;
        } else {
            PopupId = 10;
        }
    } else {
        PopupId = 9;
    }
    TalkedThisMonth[SelectedSlot] = 1;
    SetButton(19, 344, 734, 85, 18, 326, 434, 1, 0, MenuSlot);
}

void CancelContract()
{
    WaitMouseUp();
    if (FightSet[SelectedSlot] == 1) {
        PopupId = 35;
        PlaySound(CancelSample);
        return;
    }
    if (ManagedBoxerCount == 1) {
        PopupId = 11;
        PlaySound(CancelSample);
        return;
    }
    PlaySound(ClickSample);
    Boxer& boxer = Boxers[SelectedBoxer];
    // Charged as the help line shows it, but computed here: the help line is drawn from the
    // previous frame's hover and may still hold another boxer's or a fight's amount.
    ContractPenalty = static_cast<int16_t>(static_cast<int32_t>(boxer.contractMonths) * (18 - boxer.weightClass) / 2);
    boxer.contractMonths = 0;
    boxer.managerId = FreeBoxer;
    AddMoney(BankBalance, -static_cast<long long>(ContractPenalty));
    --ManagedBoxerCount;
    CloseUpSlots(SelectedSlot);
    ScreenId = BoxersScreen;
    EnterScreen();
    SelectedBoxer = TheManager.managedBoxers[0];
    SelectedSlot = 0;
    ShowSelectedPortrait();
}

int ShareTerms(int d, int negotiating, bool rise)
{
    if (negotiating >= 7)
        return rise ? d / 4 : d / 2;
    if (negotiating >= 3)
        return d / 3;
    return rise ? d / 3 + d / 2 : d / 3 + d / 4;
}

void RenewContract()
{
    PlaySound(ClickSample);
    WaitMouseUp();
    Boxer& boxer = Boxers[SelectedBoxer];
    if (boxer.contractMonths >= 9) {
        PopupId = 25;
        return;
    }
    // A manager always has at least one point of each skill; a damaged save must not divide by 0.
    const int negotiating = std::max<int>(TheManager.negotiating, 1);
    boxer.contractMonths = static_cast<int16_t>(boxer.contractMonths + NextRandom() % negotiating + 6);
    const int d = boxer.rank / 10;
    const bool rise = NextRandom() % 9 <= 3;
    const int change = ShareTerms(d, negotiating, rise);
    if (rise)
        boxer.shares = static_cast<int16_t>(std::min(boxer.shares + change, 50));
    else
        boxer.shares = static_cast<int16_t>(std::max(boxer.shares - change, 3));
    PopupId = 24;
}

}  // namespace

void ShowSelectedPortrait()
{
    FreePictureSlot(7);
    if (!BoxerInRange(SelectedBoxer))
        return;
    char path[32];
    std::snprintf(path, sizeof path, "gfx\\boxer%02d.jpg", Boxers[SelectedBoxer].portrait);
    LoadPictureSlot(7, path);
}

void EnterBoxersScreen()
{
    delete ThemeMusic;
    ThemeMusic = nullptr;
    ScreenTab = 1;
    LoadPictureSlot(3, "gfx\\SKILLPOINT.tga");
    // Already there after every career start; asked for again so a path that forgot them
    // still shows the screen.
    LoadPictureSlot(6, "gfx\\menu.jpg");
    LoadPictureSlot(8, "gfx\\PANLEFT01.jpg");
    LoadPictureSlot(9, "gfx\\PANRIGHT02.jpg");
    SetTopMenuButtons();
    SetButton(7, 920, 233, 97, 22, 313, 145, 1, 1, MenuSlot);
    SetButton(8, 920, 254, 97, 22, 313, 175, 1, 1, MenuSlot);
    for (int16_t t = 0; t < 4; ++t)
        SetButton(9 + t, 920, static_cast<int16_t>(338 + 30 * t), 101, 26, 310, static_cast<int16_t>(239 + 30 * t), 1,
                  1, MenuSlot);
    int filled = 0;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int boxer = TheManager.managedBoxers[slot];
        if (boxer < 0)
            continue;
        const int weightClass = BoxerInRange(boxer) ? Boxers[boxer].weightClass : 17;
        const int c = weightClass <= 3 ? 1 : weightClass <= 8 ? 2 : 3;
        SetButton(13 + filled, 0, static_cast<int16_t>(621 + 55 * c), 322, 55, 434,
                  static_cast<int16_t>(110 + 65 * filled), 1, 1, MenuSlot);
        ++filled;
    }
    ButtonCount = static_cast<int16_t>(13 + filled);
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
    if (button == 7 || button == 8) {
        PlaySound(ClickSample);
        WaitMouseUp();
        BoxerView = static_cast<uint8_t>(button - 7);
        return;
    }
    if (button >= 9 && button <= 12) {
        ChooseTab(button);
        return;
    }
    if (button >= 13 && button <= 18) {
        const int slot = button - 13;
        if (BoxerInRange(TheManager.managedBoxers[slot]))
            SelectSlot(slot);
        return;
    }
    // The tab buttons exist even with no boxer left to act on.
    if (!BoxerInRange(SelectedBoxer) || !SlotInRange(SelectedSlot))
        return;
    if (ScreenTab == 2 && button <= 31) {
        Train(button);
        return;
    }
    if (ScreenTab != 4)
        return;
    if (button == 19)
        Talk();
    else if (button == 20)
        CancelContract();
    else if (button == 21)
        RenewContract();
}
