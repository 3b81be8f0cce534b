/*
 * Owns the pictures in numbered slots and draws whole cells or free rectangles from them.
 * LoadPictureSlot must fill a slot before it shows anything; the drawing functions quietly skip an
 * empty slot or a number out of range, so a picture that failed to load costs only its image.
 */
#include "game/services/picture_slots.h"

#include "kit/system.h"

PictureSlot PictureSlots[PictureSlotCount];

bool LoadPictureSlot(int slot, const char* relativePath)
{
    if (slot < 0 || slot >= PictureSlotCount)
        return false;
    PictureSlot& entry = PictureSlots[slot];
    // A filled slot is never replaced; free it first. False therefore means either already loaded
    // or failed.
    if (entry.picture)
        return false;
    auto picture = std::make_unique<KGraphic>();
    if (!picture->LoadImageFile(ProgramRelativePath(relativePath).c_str(), true, true))
        return false;
    // Moved in only after loading succeeded, so a failure leaves the slot empty.
    entry.picture = std::move(picture);
    entry.frame = 0;
    entry.width = static_cast<int16_t>(entry.picture->GetWidth());
    entry.height = static_cast<int16_t>(entry.picture->GetHeight());
    // The whole picture counts as one cell until a caller sets a smaller cell size.
    entry.cellWidth = entry.width;
    entry.cellHeight = entry.height;
    return true;
}

CellRectangle SlotCell(const PictureSlot& slot)
{
    int column = 0;
    int row = 0;
    // A sheet narrower than one cell (or a cell size of 0) has one column: cell 0 is all
    // there is, and nothing divides by zero when a sheet failed to load.
    if (slot.frame > 0 && slot.cellWidth > 0) {
        // With width 100, cell width 25 and frame 6 there are 4 columns, so row 1 and column 2: x
        // from 50 to 75.
        const int columns = slot.width / slot.cellWidth;
        if (columns >= 1) {
            row = slot.frame / columns;
            column = slot.frame - row * columns;
        }
    }
    const float w = slot.cellWidth;
    const float h = slot.cellHeight;
    return CellRectangle{w * static_cast<float>(column), h * static_cast<float>(row),
                         w * static_cast<float>(column + 1), h * static_cast<float>(row + 1)};
}

void DrawPictureSlot(int slot, int x, int y, int mode, int angle, float zoom)
{
    if (slot < 0 || slot >= PictureSlotCount || !PictureSlots[slot].picture)
        return;
    PictureSlot& entry = PictureSlots[slot];
    const CellRectangle cell = SlotCell(entry);
    const float destX = static_cast<float>(x);
    const float destY = static_cast<float>(y);
    switch (mode) {
    // Angle and zoom matter only to DrawTransformed; the other modes ignore them.
    case DrawOpaque:
        entry.picture->CopyRegion(cell.x1, cell.y1, cell.x2, cell.y2, destX, destY);
        break;
    case DrawBlended:
        entry.picture->BlendRegion(cell.x1, cell.y1, cell.x2, cell.y2, destX, destY);
        break;
    case DrawTransformed:
        entry.picture->BlendRegionTransformed(cell.x1, cell.y1, cell.x2, cell.y2, destX, destY,
                                              static_cast<float>(angle), zoom, 1.0f);
        break;
    default:
        break;
    }
}

void FreePictureSlot(int slot)
{
    // Destroys the picture but keeps the sizes, which the next successful load overwrites.
    if (slot >= 0 && slot < PictureSlotCount)
        PictureSlots[slot].picture.reset();
}

void FreePictureSlots()
{
    for (PictureSlot& slot : PictureSlots)
        slot.picture.reset();
}

void CopySlotRegion(int slot, float x1, float y1, float x2, float y2, int x, int y)
{
    if (slot < 0 || slot >= PictureSlotCount)
        return;
    if (KGraphic* picture = PictureSlots[slot].picture.get())
        picture->CopyRegion(x1, y1, x2, y2, static_cast<float>(x), static_cast<float>(y));
}

void BlendSlotRegion(int slot, float x1, float y1, float x2, float y2, int x, int y, float alpha)
{
    if (slot < 0 || slot >= PictureSlotCount)
        return;
    // Uses the transformed call with angle 0 and zoom 1 because it takes an alpha, which the plain
    // BlendRegion call above does not pass.
    if (KGraphic* picture = PictureSlots[slot].picture.get())
        picture->BlendRegionTransformed(x1, y1, x2, y2, static_cast<float>(x), static_cast<float>(y), 0, 1, alpha);
}

void LoadCareerPictures()
{
    LoadPictureSlot(MenuSlot, "gfx\\menu.jpg");
    LoadPictureSlot(LeftPanelSlot, "gfx\\PANLEFT01.jpg");
    LoadPictureSlot(RightPanelSlot, "gfx\\PANRIGHT02.jpg");
}
