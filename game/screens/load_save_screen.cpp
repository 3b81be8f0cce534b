#include "game/screens/load_save_screen.h"

#include <cstdio>
#include <cstring>

#include "game/screens/game_loop.h"
#include "game/screens/screen_state.h"
#include "game/services/buttons.h"
#include "game/services/game_font.h"
#include "game/services/picture_slots.h"
#include "game/services/screen_buttons.h"
#include "game/services/sounds.h"
#include "game/services/status_help.h"
#include "game/world/messages.h"
#include "game/world/tables.h"
#include "kit/graphic.h"
#include "kit/system.h"
#include "shared/pointer_helpers.h"

char SlotSummaries[SaveSlotCount][SlotSummaryLength];
int16_t SelectedSaveSlot;

namespace {

void ReadSlotSummary(int slot)
{
    char* summary = SlotSummaries[slot];
    std::memset(summary, 0, SlotSummaryLength);
    std::strcpy(summary, "Empty Savegame Slot");
    // A short file replaces only the start of the empty text.
    (void)ReadSlotFile(slot, summary, SlotSummaryLength);
    // A file that is not ours may hold no zero at all.
    summary[SlotSummaryLength - 1] = 0;
}

// True when the loaded career goes on. A load that fails keeps the game as it was, on this
// screen: from the main menu there is no career to go on with.
bool Load(int slot)
{
    switch (LoadGameSlot(slot)) {
    case SlotLoad::Loaded:
        ResetCareerScreens();
        return true;
    case SlotLoad::Damaged:
        ShowMessageBox("Load / Save Error", "This savegame is damaged and was not loaded.");
        break;
    case SlotLoad::NoFile:
        break;
    }
    PlaySound(CancelSample);
    return false;
}

// True when the career goes on, saved or told why not. Before any career the tables hold
// only a new world: saving it would put an empty career over the slot, so nothing is written.
bool Save(int slot)
{
    if (!CareerStarted) {
        PlaySound(CancelSample);
        return false;
    }
    switch (SaveGameSlot(slot)) {
    case SlotSave::Saved:
        break;
    case SlotSave::NoFolder:
        ShowMessageBox("Can't find save directory", "Please create a 'save' directory in the application folder");
        break;
    case SlotSave::WriteFailed:
        ShowMessageBox("Load / Save Error", "The game could not be saved. The disc may be full.");
        break;
    }
    return true;
}

}  // namespace

void EnterLoadSaveScreen()
{
    LoadPictureSlot(LoadSaveSlot, "gfx\\LOADSAVE.jpg");
    SetButton(LoadSlotButton, 318, 0, 158, 33, 375, 360, 1, 1, LoadSaveSlot);
    SetButton(SaveSlotButton, 318, 33, 158, 33, 375, 393, 1, 1, LoadSaveSlot);
    SetButton(MainMenuButton, 318, 66, 158, 33, 375, 426, 1, 1, LoadSaveSlot);
    RemoveStaleSaveTemporaries();
    for (int slot = 0; slot < SaveSlotCount; ++slot)
        ReadSlotSummary(slot);
    if (ReturnScreen != MainMenuScreen)
        SetTopMenuButtons();
    ButtonCount = 10;
}

void DrawLoadSaveScreen()
{
    CopySlotRegion(MenuSlot, 0, 0, 800, 600, 0, 0);
    CopySlotRegion(LoadSaveSlot, 0, 0, 300, 400, 250, 100);
    for (int b = LoadSlotButton; b <= MainMenuButton; ++b)
        BlendButton(b, 0.8f);
    if (SelectedSaveSlot >= 0 && SelectedSaveSlot < SaveSlotCount)
        BlendSlotRegion(LoadSaveSlot, 0, 405, 271, 425, 264, 149 + 20 * SelectedSaveSlot, 0.8f);
    for (int slot = 0; slot < SaveSlotCount; ++slot)
        Centered(SlotSummaries[slot], 0, 800, 153 + 20 * slot);
    // The band's rows sit 4 pixels off the click rows, as the player has always seen them.
    if (PointerWithin(262, 149, 532, 343)) {
        const int top = 20 * ((PointerY - 5) / 20) + 10;
        FillRectangle(264, static_cast<float>(top), 535, static_cast<float>(top + 18), 1, 0, 0, 0.2f);
    }
    DrawStatusAndHelp();
    DrawHoveredButton();
}

void UpdateLoadSaveScreen()
{
    if (MouseClick == 1 && HoveredButton > 0) {
        PlaySound(ClickSample);
        WaitMouseUp();
        switch (HoveredButton) {
        case LoadSlotButton:
        case SaveSlotButton:
            if (SelectedSaveSlot < 0 || SelectedSaveSlot >= SaveSlotCount) {
                PopupId = NoSaveSlotMessage;
                break;
            }
            if (HoveredButton == LoadSlotButton ? Load(SelectedSaveSlot) : Save(SelectedSaveSlot))
                GoToScreen(BoxersScreen);  // the management screens from the boxers
            return;
        case MainMenuButton:
            NewWorldThenMainMenu();
            return;
        default:
            break;
        }
    }
    if (MouseClick == 1 && PointerWithin(260, 149, 530, 345))
        SelectedSaveSlot = static_cast<int16_t>((PointerY - 149) / 20);
}

void ResetLoadSaveScreen()
{
    SelectedSaveSlot = -1;
    std::memset(SlotSummaries, 0, sizeof SlotSummaries);
}
