// The hundred numbered picture slots: one picture per slot number for the whole run,
// loaded on first request, optionally cut into equal cells of a sprite sheet.
#pragma once

#include <cstdint>
#include <memory>

#include "kit/graphic.h"

struct PictureSlot {
    std::unique_ptr<KGraphic> picture;  // absent: the slot is empty
    int16_t frame = 0;                  // cell drawn from a sprite sheet
    int16_t width = 0;
    int16_t height = 0;
    int16_t cellWidth = 0;  // the whole picture after loading
    int16_t cellHeight = 0;
};

constexpr int PictureSlotCount = 100;
extern PictureSlot PictureSlots[PictureSlotCount];

// The slots the screens use, by what they hold; the numbers are the game's own.
enum PictureSlotNumber : int16_t {
    MainMenuSlot = 0,      // gfx\mainmenu.jpg
    LogoSlot = 1,          // gfx\PTK.tga, on the main menu
    SkillPointSlot = 3,    // gfx\SKILLPOINT.tga
    StarSlot = 4,          // gfx\STAR.tga
    NewManagerSlot = 5,    // gfx\create.jpg
    MenuSlot = 6,          // gfx\menu.jpg: the management screens' frame, buttons and parts
    PortraitSlot = 7,      // the selected boxer's face
    LeftPanelSlot = 8,     // gfx\PANLEFT01.jpg
    RightPanelSlot = 9,    // gfx\PANRIGHT02.jpg
    FinancePanelSlot = 11, // gfx\PANRIGHT01.jpg
    RanksSlot = 12,        // gfx\RANKS.jpg
    EventSlot = 13,        // the picture of the month's random event
    CornerSlot = 14,       // gfx\STARLET.jpg
    RingSlot = 15,         // gfx\FIGHT.jpg
    LoadSaveSlot = 16,     // gfx\LOADSAVE.jpg
    StandingSlot = 17,     // gfx\BOXERS.png
    FallingSlot = 18,      // gfx\DOWN.png
    ResultSlot = 20,       // the fight result's picture
    CalendarSlot = 21,     // gfx\CALENDAR.jpg, under the tip of the month
};

// True when this call loaded the picture. An occupied slot keeps its picture, whatever
// file is asked for; a failed load leaves the slot empty.
bool LoadPictureSlot(int slot, const char* relativePath);

enum PictureDrawMode { DrawOpaque = 1, DrawBlended = 2, DrawTransformed = 3 };
// Draws the slot's current cell at (x, y). Opaque and blended ignore angle and zoom; the
// transformed mode turns about the cell's centre with alpha 1. An empty slot draws nothing.
void DrawPictureSlot(int slot, int x, int y, int mode, int angle, float zoom);

// A region of the slot's picture drawn 1:1 with its top left at (x, y): opaque, or with the
// picture's alpha times `alpha`. An empty slot draws nothing.
void CopySlotRegion(int slot, float x1, float y1, float x2, float y2, int x, int y);
void BlendSlotRegion(int slot, float x1, float y1, float x2, float y2, int x, int y, float alpha);

struct CellRectangle {
    float x1, y1, x2, y2;  // right and bottom exclusive
};
// The source rectangle of the slot's current cell.
CellRectangle SlotCell(const PictureSlot& slot);

// The frame and the two panels every career screen draws from. Loaded at each career start;
// asked for again by the screens that need them, so a way in that forgot them still shows them.
void LoadCareerPictures();

// Empties one slot before another picture is put in it.
void FreePictureSlot(int slot);
void FreePictureSlots();
