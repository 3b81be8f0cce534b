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

// Empties one slot before another picture is put in it.
void FreePictureSlot(int slot);
void FreePictureSlots();
