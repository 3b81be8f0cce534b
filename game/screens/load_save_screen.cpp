#include "game/screens/load_save_screen.h"

#include <cstdio>
#include <cstring>

#include "game/services/buttons.h"
#include "game/services/game_font.h"
#include "game/screens/game_loop.h"
#include "game/services/picture_slots.h"
#include "game/services/popups.h"
#include "game/screens/screen_state.h"
#include "game/services/sounds.h"
#include "game/services/status_help.h"
#include "game/world/world_generation.h"
#include "kit/graphic.h"
#include "shared/pointer_helpers.h"

char SlotSummaries[SaveSlotCount][SlotSummaryLength];
int16_t SelectedSaveSlot = -1;

namespace {

constexpr int PanelSlot = 16;
constexpr int LoadButton = 7;
constexpr int SaveButton = 8;
constexpr int MainMenuButton = 9;

void ReadSlotSummary(int slot)
{
    char* summary = SlotSummaries[slot];
    std::memset(summary, 0, SlotSummaryLength);
    std::strcpy(summary, "Empty Savegame Slot");
    std::FILE* file = std::fopen(SaveSlotPath(slot).c_str(), "rb");
    if (!file)
        return;
    // A short file replaces only the start of the empty text.
    (void)std::fread(summary, 1, SlotSummaryLength, file);
    std::fclose(file);
    // A file that is not ours may hold no zero at all.
    summary[SlotSummaryLength - 1] = 0;
}

// After a load or a save, whether it worked or not, the career goes on from the boxers.
void GoToBoxersScreen()
{
    ScreenId = BoxersScreen;
    EnterScreen();
    LoadPictureSlot(6, "gfx\\menu.jpg");
    LoadPictureSlot(8, "gfx\\PANLEFT01.jpg");
    LoadPictureSlot(9, "gfx\\PANRIGHT02.jpg");
}

}  // namespace

void EnterLoadSaveScreen()
{
    LoadPictureSlot(PanelSlot, "gfx\\LOADSAVE.jpg");
    SetButton(LoadButton, 318, 0, 158, 33, 375, 360, 1, 1, PanelSlot);
    SetButton(SaveButton, 318, 33, 158, 33, 375, 393, 1, 1, PanelSlot);
    SetButton(MainMenuButton, 318, 66, 158, 33, 375, 426, 1, 1, PanelSlot);
    for (int slot = 0; slot < SaveSlotCount; ++slot)
        ReadSlotSummary(slot);
    if (ReturnScreen != MainMenuScreen)
        SetTopMenuButtons();
    ButtonCount = 10;
}

void DrawLoadSaveScreen()
{
    if (KGraphic* menu = PictureSlots[6].picture.get())
        menu->CopyRegion(0, 0, 800, 600, 0, 0);
    if (KGraphic* panel = PictureSlots[PanelSlot].picture.get()) {
        panel->CopyRegion(0, 0, 300, 400, 250, 100);
        for (int b = LoadButton; b <= MainMenuButton; ++b) {
            const Button& button = ButtonTable[b];
            panel->BlendRegionTransformed(button.srcX, button.srcY, button.srcX + button.width,
                                          button.srcY + button.height, button.x, button.y, 0, 1, 0.8f);
        }
        if (SelectedSaveSlot >= 0 && SelectedSaveSlot < SaveSlotCount)
            panel->BlendRegionTransformed(0, 405, 271, 425, 264, static_cast<float>(149 + 20 * SelectedSaveSlot), 0,
                                          1, 0.8f);
    }
    for (int slot = 0; slot < SaveSlotCount; ++slot)
        DrawTextCentered(GameFont, SlotSummaries[slot], 0, 800, 153 + 20 * slot, 0);
    // The band's rows sit 4 pixels off the click rows, as the player has always seen them.
    if (PointInRect(PointerX, PointerY, 262, 149, 532, 343)) {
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
        case LoadButton:
        case SaveButton:
            if (SelectedSaveSlot < 0 || SelectedSaveSlot >= SaveSlotCount) {
                PopupId = 19;
                break;
            }
            if (HoveredButton == LoadButton)
                LoadGameSlot(SelectedSaveSlot);
            else
                SaveGameSlot(SelectedSaveSlot);
            GoToBoxersScreen();
            return;
        case MainMenuButton:
            if (!NewWorld()) {
                WorldUnusable = true;
                QuitRequested = 1;
                return;
            }
            ScreenId = MainMenuScreen;
            EnterScreen();
            return;
        default:
            break;
        }
    }
    if (MouseClick == 1 && PointInRect(PointerX, PointerY, 260, 149, 530, 345))
        SelectedSaveSlot = static_cast<int16_t>((PointerY - 149) / 20);
}
