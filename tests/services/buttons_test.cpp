/*
 * Builds button layout files byte by byte and checks how they are decoded, judged usable and read
 * into the global ButtonTable, then how that table is hovered and drawn. Record makes one 24-byte
 * record and Stored adds the line-end bytes of a text-mode file, which decoding has to undo. The
 * file tests need the program folder pointed at a temporary one first, and reset it at the end.
 * The hover tests fill the table with SetButton and must set ButtonCount too, because records at
 * or beyond that count are ignored.
 */
#include "game/services/buttons.h"

#include <filesystem>
#include <string>

#include "game/services/picture_slots.h"
#include "support/spine_fixture.h"
#include "support/temp_folder.h"

namespace {

std::string Record(int16_t srcX, int16_t srcY, int16_t w, int16_t h, int16_t x, int16_t y, int16_t state,
                   int16_t highlight, int16_t slot, int16_t reserved = 0)
{
    std::string bytes;
    // Twelve 16-bit values, the last three being the same reserved value, each with its low byte
    // first. So 522, or 0x020A, becomes 0A 02, and -1 becomes FF FF.
    for (int16_t v : {srcX, srcY, w, h, x, y, state, highlight, slot, reserved, reserved, reserved}) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>((v >> 8) & 0xFF);
    }
    return bytes;
}

// What a text-mode writer stored: an inserted CR before every LF byte.
std::string Stored(const std::string& records)
{
    std::string out;
    for (char c : records) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

TEST(ButtonLayoutFile, LineEndTranslation)
{
    const std::string data = Record(0, 0, 0, 0, 0, 0, -1, 0, 0) + Record(1, 2, 100, 30, 10, 522, 1, 1, 0, 7);
    const std::string stored = Stored(data);
    // The comparison guards the test itself: without the two added CR bytes there would be nothing
    // to translate back.
    ASSERT_EQ(stored.size(), data.size() + 2);  // x = 10 and the low byte of y = 522 (0x020A)
    Button records[2] = {};
    EXPECT_EQ(DecodeButtonLayout(reinterpret_cast<const unsigned char*>(stored.data()),
                                 static_cast<int>(stored.size()), records, 2),
              2);
    EXPECT_EQ(records[1].srcX, 1);
    EXPECT_EQ(records[1].width, 100);
    EXPECT_EQ(records[1].x, 10);
    EXPECT_EQ(records[1].y, 522);
    EXPECT_EQ(records[1].state, 1);
    EXPECT_EQ(records[1].slot, 0);
    EXPECT_EQ(records[1].reserved[0], 7);
    // Record 0 holds -1 as two FF bytes, which must come back as a negative number and not as
    // 65535.
    EXPECT_EQ(records[0].state, -1);
}

TEST(ButtonLayoutFile, OnlyWholeRecordsAreFilled)
{
    const struct {
        const char* name;
        std::string stored;
        int filled;
    } cases[] = {
        {"short file", Record(0, 0, 0, 0, 0, 0, 0, 0, 0) + Record(5, 5, 5, 5, 5, 5, 1, 1, 0).substr(0, 20), 1},
        {"end-of-file byte inside record 1", Record(0, 0, 0, 0, 0, 0, 0, 0, 0) + Record(0x1A, 0, 0, 0, 0, 0, 1, 1, 0), 1},
        {"more than asked", Record(0, 0, 0, 0, 0, 0, 0, 0, 0) + Record(1, 1, 1, 1, 1, 1, 1, 1, 1) +
                                Record(2, 2, 2, 2, 2, 2, 2, 2, 2), 2},
        {"a lone CR stays a byte", std::string("\r") + Record(0, 0, 0, 0, 0, 0, 0, 0, 0).substr(1) +
                                       Record(3, 3, 3, 3, 3, 3, 3, 3, 3), 2},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        Button records[2];
        // Marks both records as off beforehand, so that a record the decoder did not fill can be
        // recognised by its -1.
        for (Button& b : records)
            b.state = -1;
        const int filled = DecodeButtonLayout(reinterpret_cast<const unsigned char*>(c.stored.data()),
                                              static_cast<int>(c.stored.size()), records, 2);
        EXPECT_EQ(filled, c.filled) << c.name;
        if (filled < 2) {
            EXPECT_EQ(records[1].state, -1) << c.name << ": a partial record stays off";
        }
    }
}

TEST(ButtonLayoutFile, ReadFromTheProgramFolder)
{
    TempFolder folder;
    const std::string data = Record(0, 0, 0, 0, 0, 0, 0, 0, 0) + Record(10, 20, 30, 40, 50, 60, 1, 1, 0) +
                             Record(1, 2, 3, 4, 5, 6, 7, 1, 0);
    folder.Write("data/GUI2", Stored(data));
    SetProgramFolderForTests(folder.Path());
    for (Button& b : ButtonTable)
        b.state = -1;
    // Asks for four records where the file holds three. The count tells how many were read, and
    // record 3 keeps the -1 set above. The value 10 in record 1 is an LF byte, so the translation
    // is exercised here as well.
    EXPECT_EQ(ReadButtonLayoutFile(2, 4), 3);
    EXPECT_EQ(ButtonTable[1].x, 50);
    EXPECT_EQ(ButtonTable[2].state, 7);
    EXPECT_EQ(ButtonTable[3].state, -1);
    // A file that doesn't exist gives 0 records and no failure.
    EXPECT_EQ(ReadButtonLayoutFile(1, 5), 0);  // no data\GUI1
    SetProgramFolderForTests("");
}

// The main menu's five records as a layout file holds them, record 0 unused.
std::string MainMenuLayout()
{
    return Record(0, 0, 0, 0, 0, 0, 0, 0, 0) + Record(0, 600, 220, 50, 290, 250, 1, 1, 0) +
           Record(220, 600, 220, 50, 290, 315, 1, 1, 0) + Record(440, 600, 220, 50, 290, 380, 1, 1, 0) +
           Record(660, 600, 220, 50, 290, 445, 1, 1, 0);
}

TEST(ButtonLayoutFile, CheckFindsAScreenLeftWithoutItsButtons)
{
    const std::string good = MainMenuLayout();
    // The first four good records, 96 bytes. Cases that append one record of their own therefore
    // test exactly that fifth record.
    const std::string before = good.substr(0, 4 * 24);
    const struct {
        const char* name;
        std::string stored;
        ButtonLayoutCheck check;
    } cases[] = {
        {"the shipped kind", Stored(good), LayoutUsable},
        {"more records than read", good + Record(-5, -5, -5, -5, -5, -5, 0, 0, 0), LayoutUsable},
        {"record 0 is never used", Record(-1, -1, -1, -1, -900, -900, 0, 0, 0) + good.substr(24), LayoutUsable},
        {"a button to the right and bottom edges", before + Record(0, 0, 20, 30, 780, 570, 1, 1, 0), LayoutUsable},
        {"empty", "", LayoutCutShort},
        {"cut short", good.substr(0, good.size() - 1), LayoutCutShort},
        {"four records of five", before, LayoutCutShort},
        {"an end-of-file byte early", good.substr(0, 30) + "\x1a" + good.substr(30), LayoutCutShort},
        {"text saved over it", "These are not the buttons you are looking for: nothing but letters, and no layout at all, "
                               "just words on words to fill the file.",
         LayoutOffScreen},
        {"past the right edge", before + Record(0, 0, 20, 30, 781, 300, 1, 1, 0), LayoutOffScreen},
        {"past the bottom edge", before + Record(0, 0, 20, 30, 300, 571, 1, 1, 0), LayoutOffScreen},
        {"left of the screen", before + Record(0, 0, 20, 30, -1, 300, 1, 1, 0), LayoutOffScreen},
        {"above the screen", before + Record(0, 0, 20, 30, 300, -1, 1, 1, 0), LayoutOffScreen},
        {"no width", before + Record(0, 0, 0, 30, 300, 300, 1, 1, 0), LayoutOffScreen},
        {"a negative height", before + Record(0, 0, 20, -30, 300, 300, 1, 1, 0), LayoutOffScreen},
        {"zeros", std::string(5 * 24, '\0'), LayoutOffScreen},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckButtonLayout(reinterpret_cast<const unsigned char*>(c.stored.data()),
                                    static_cast<int>(c.stored.size()), 5),
                  c.check)
            << c.name;
    // No data at all counts as cut short, the same as an empty file.
    EXPECT_EQ(CheckButtonLayout(nullptr, 0, 5), LayoutCutShort);
}

TEST(ButtonLayoutFile, StartUpCheckNamesTheFileThatCannotServe)
{
    TempFolder folder;
    SetProgramFolderForTests(folder.Path());
    // Four records of 24 bytes, one less than the main menu needs. Put in place of data\GUI1 it is
    // therefore reported as too short.
    const std::string newManager = Record(0, 0, 0, 0, 0, 0, 0, 0, 0) + Record(250, 600, 160, 36, 150, 490, 1, 1, 5) +
                                   Record(250, 640, 160, 36, 490, 490, 1, 1, 5) +
                                   Record(420, 600, 20, 20, 703, 183, 1, 1, 5);
    const struct {
        const char* name;
        std::string gui1, gui2;  // "-": no file
        std::string problem;     // "": both usable
    } cases[] = {
        {"both usable", MainMenuLayout(), newManager, ""},
        {"no data\\GUI1", "-", newManager, "The data file data\\GUI1 could not be read."},
        {"no data\\GUI2", MainMenuLayout(), "-", "The data file data\\GUI2 could not be read."},
        {"an empty data\\GUI1", "", newManager, "The data file data\\GUI1 needs 5 whole button records."},
        {"data\\GUI2 cut short", MainMenuLayout(), newManager.substr(0, 90),
         "The data file data\\GUI2 needs 4 whole button records."},
        {"data\\GUI1 of the new-manager screen", newManager, newManager,
         "The data file data\\GUI1 needs 5 whole button records."},
        {"garbage in data\\GUI2", MainMenuLayout(), std::string(96, 'x'),
         "The data file data\\GUI2 places a button outside the screen."},
    };
    for (const auto& c : cases) {
        // Removes the files of the previous case. Otherwise a case marked "-" would still find the
        // old file and pass the check.
        std::filesystem::remove_all(folder.File("data"));
        if (c.gui1 != "-")
            folder.Write("data/GUI1", c.gui1);
        if (c.gui2 != "-")
            folder.Write("data/GUI2", c.gui2);
        std::string problem;
        // The return value and the text must agree: true goes with an empty problem, false with a
        // message naming the file.
        EXPECT_EQ(CheckButtonLayoutFiles(&problem), c.problem.empty()) << c.name;
        EXPECT_EQ(problem, c.problem) << c.name;
    }
    SetProgramFolderForTests("");
}

using HoverTest = SpineTest;

// Both edges belong to a button. Button 2 starts at 100,100 and measures 50 by 20, so 150,120
// still hits it and 151,120 falls through to button 3 beneath. A state of 0 is live, while -1 is
// skipped even though button 1 has the same area and a lower number.
TEST_F(HoverTest, FirstLiveButtonWhoseAreaHoldsThePointer)
{
    SetButton(0, 0, 0, 800, 600, 0, 0, 1, 1, 0);         // record 0 is never hovered
    SetButton(1, 0, 0, 50, 20, 100, 100, -1, 1, 0);      // off
    SetButton(2, 0, 0, 50, 20, 100, 100, 0, 0, 0);       // overlaps 3, comes first
    SetButton(3, 0, 0, 200, 200, 100, 100, 1, 1, 0);
    ButtonCount = 4;
    const struct {
        int x, y, hovered;
    } cases[] = {
        {100, 100, 2}, {150, 120, 2}, {151, 120, 3}, {300, 300, 3}, {301, 300, 0}, {99, 150, 0}, {5, 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindHoveredButton(c.x, c.y), c.hovered) << c.x << "," << c.y;
    // Buttons past ButtonCount are not live.
    ButtonCount = 3;
    // With a count of 3 the last live record is 2, so the point that hit button 3 before now finds
    // nothing.
    EXPECT_EQ(FindHoveredButton(300, 300), 0);
}

TEST_F(HoverTest, HoverSoundOnlyForAnotherButton)
{
    SetButton(3, 0, 0, 50, 50, 0, 0, 1, 1, 0);
    SetButton(4, 0, 0, 50, 50, 100, 0, 1, 1, 0);
    ButtonCount = 5;
    const struct {
        int16_t x;
        int sounds;  // hover sounds so far
    } path[] = {{10, 1}, {20, 1}, {400, 1}, {10, 1}, {110, 2}, {10, 3}, {10, 3}};
    for (const auto& step : path) {
        PointerX = step.x;
        PointerY = 10;
        UpdateHoveredButton();
        EXPECT_EQ(Plays(OverSample), step.sounds) << "at x " << step.x;
    }
    // Entering a screen makes the next hover sound again, even on the same button.
    EnterScreen();
    // Entering the screen switched all buttons off, so button 3 has to be set up again before it
    // can be hovered.
    SetButton(3, 0, 0, 50, 50, 0, 0, 1, 1, 0);
    ButtonCount = 5;
    UpdateHoveredButton();
    EXPECT_EQ(Plays(OverSample), 4);
}

TEST_F(HoverTest, HighlightNeedsAValidSlot)
{
    // Slots -1, 100 and 3000 lie outside the table and 5 lies within it. The click must register
    // in all four cases, so a press does not depend on whether a highlight can be drawn.
    for (int16_t slot : {int16_t(-1), int16_t(100), int16_t(3000), int16_t(5)}) {
        SetButton(1, 0, 0, 50, 50, 0, 0, 1, 1, slot);
        ButtonCount = 2;
        HoveredButton = 1;
        input.leftButton = true;
        DrawHoveredButton();  // must neither read outside the slots nor fail
        EXPECT_EQ(MouseClick, 1);
    }
}

// SetButton writes the nine values it is given and no more. The reserved values of a record that
// came from a layout file thus survive a later change.
TEST(SetButton, LeavesTheReservedValues)
{
    ButtonTable[9].reserved[1] = 77;
    SetButton(9, 1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(ButtonTable[9].slot, 9);
    EXPECT_EQ(ButtonTable[9].reserved[1], 77);
    SetButton(50, 1, 2, 3, 4, 5, 6, 7, 8, 9);  // out of the table: ignored
}

}  // namespace
