/*
 * Checks how SlotCell turns a frame number into a cell rectangle, how an occupied slot answers a
 * second load, and what drawing and loading do with empty, out-of-range or unreadable slots. The
 * cell cases use local slots and need no picture. PictureSlots outlives a test, so a test that
 * fills a slot or relies on an empty one calls FreePictureSlots itself.
 */
#include "game/services/picture_slots.h"

#include <gtest/gtest.h>

namespace {

PictureSlot Sheet(int width, int height, int cellWidth, int cellHeight, int frame)
{
    PictureSlot slot;
    slot.width = static_cast<int16_t>(width);
    slot.height = static_cast<int16_t>(height);
    slot.cellWidth = static_cast<int16_t>(cellWidth);
    slot.cellHeight = static_cast<int16_t>(cellHeight);
    slot.frame = static_cast<int16_t>(frame);
    return slot;
}

TEST(PictureSlots, CellArithmetic)
{
    // Frames run left to right, then down: a 500-wide sheet of 125-wide cells has 4 columns, so
    // frame 5 is column 1, row 1, and spans 125 to 250 both ways.
    const struct {
        const char* name;
        PictureSlot (*make)();
        CellRectangle cell;
    } cases[] = {
        {"frame 5 of 500-wide 125 cells", [] { return Sheet(500, 500, 125, 125, 5); }, {125, 125, 250, 250}},
        {"frame 3, end of the first row", [] { return Sheet(500, 500, 125, 125, 3); }, {375, 0, 500, 125}},
        {"frame 0", [] { return Sheet(500, 500, 125, 125, 0); }, {0, 0, 125, 125}},
        {"negative frame", [] { return Sheet(500, 500, 125, 125, -2); }, {0, 0, 125, 125}},
        {"not a sheet", [] { return Sheet(800, 600, 800, 600, 0); }, {0, 0, 800, 600}},
        {"tall cells", [] { return Sheet(480, 520, 160, 260, 4); }, {160, 260, 320, 520}},
        {"narrower than one cell", [] { return Sheet(100, 100, 160, 260, 3); }, {0, 0, 160, 260}},
        {"missing picture, cell size 0", [] { return Sheet(0, 0, 0, 0, 7); }, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const CellRectangle r = SlotCell(c.make());
        EXPECT_EQ(r.x1, c.cell.x1) << c.name;
        EXPECT_EQ(r.y1, c.cell.y1) << c.name;
        EXPECT_EQ(r.x2, c.cell.x2) << c.name;
        EXPECT_EQ(r.y2, c.cell.y2) << c.name;
    }
}

TEST(PictureSlots, OccupiedSlotKeepsItsPicture)
{
    PictureSlots[4].picture = std::make_unique<KGraphic>();
    // Kept for comparing addresses only; it dangles once FreePictureSlots has run.
    KGraphic* first = PictureSlots[4].picture.get();
    EXPECT_FALSE(LoadPictureSlot(4, "gfx\\STAR.tga"));
    EXPECT_EQ(PictureSlots[4].picture.get(), first);
    FreePictureSlots();
    EXPECT_EQ(PictureSlots[4].picture, nullptr);
}

TEST(PictureSlots, EmptyOrUnknownSlotsDrawNothing)
{
    FreePictureSlots();
    // A frame above 0 with a zero cell width would expose a division by that width.
    PictureSlots[17].frame = 9;
    PictureSlots[17].cellWidth = 0;
    for (int slot : {17, -1, 100})
        for (int mode : {1, 2, 3, 4})
            DrawPictureSlot(slot, 0, 0, mode, 90, 1.0f);
    EXPECT_FALSE(LoadPictureSlot(100, "gfx\\STAR.tga"));
    EXPECT_FALSE(LoadPictureSlot(5, "gfx\\no-such-picture.jpg"));
    EXPECT_EQ(PictureSlots[5].picture, nullptr);
}

}  // namespace
