// The interface pictures and button layouts as the build lays them out in the program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "assets/generators/interface/button_layouts.h"
#include "game/services/buttons.h"
#include "kit/image_codec.h"
#include "kit/system.h"
#include "shared/glyph_tables.h"

namespace {

// Right and bottom exclusive, as the copies take them.
struct Region {
    int x1, y1, x2, y2;
};

// One picture with its exact size and the rectangles that must fit in it. An empty list, as for
// PTK.tga, means the size alone is checked.
struct PictureCase {
    const char* path;
    int width;
    int height;
    std::vector<Region> regions;
};

// Turns a corner and a size into exclusive bounds: Cell(43, 408, 132, 20) gives {43, 408, 175,
// 428}.
Region Cell(int x, int y, int w, int h)
{
    return Region{x, y, x + w, y + h};
}

// Records a failed decode as a test failure and also returns it, because an EXPECT does not leave
// the function. Callers must stop or skip on false before they touch the pixels.
bool Decode(const std::string& relative, DecodedImage& image)
{
    std::string error;
    const bool ok = DecodeImageFile(std::string(PUGNARA_DIST_DIR) + "/" + relative, image, &error);
    EXPECT_TRUE(ok) << relative << ": " << error;
    return ok;
}

uint8_t Alpha(const DecodedImage& image, int x, int y)
{
    // Pixels lie row after row, four bytes each with alpha last. In a picture 128 wide, (5, 2)
    // reads byte (2 * 128 + 5) * 4 + 3 = 1047. The index is not checked, so x and y must be inside
    // the picture.
    return image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4 + 3];
}

// Mean difference of two equal rectangles of one picture, per channel.
double Difference(const DecodedImage& image, Region a, int bx, int by)
{
    // Rectangle a is compared with the one of its size whose top left is (bx, by). Alpha is left
    // out. Both must lie inside the picture, and a must not be empty because its area is the
    // divisor.
    double sum = 0;
    for (int y = a.y1; y < a.y2; ++y)
        for (int x = a.x1; x < a.x2; ++x)
            for (int c = 0; c < 3; ++c) {
                const auto pa = image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c)];
                const auto pb = image.rgba[(static_cast<size_t>(by + y - a.y1) * static_cast<size_t>(image.width) +
                                            static_cast<size_t>(bx + x - a.x1)) * 4 + static_cast<size_t>(c)];
                sum += std::abs(pa - pb);
            }
    // The divisor is the number of channel values compared: a 76 by 75 cell has 17100. The result
    // therefore runs from 0 to 255, whatever the cell's size.
    return sum / ((a.x2 - a.x1) * (a.y2 - a.y1) * 3.0);
}

std::vector<PictureCase> Pictures()
{
    // Only the bounds of these rectangles are tested, so overlaps and repeated areas in the list
    // do no harm.
    std::vector<Region> menu = {{0, 0, 800, 600},       {0, 1015, 375, 1024},   {1000, 0, 1005, 110},
                                {453, 841, 828, 959},   {453, 841, 828, 859},   {328, 712, 339, 724},
                                {459, 815, 565, 831},   {459, 815, 595, 831},   {435, 675, 440, 775},
                                {0, 1015, 395, 1020},   Cell(378, 680, 21, 21), Cell(400, 680, 21, 21),
                                {328, 680, 349, 701},   {350, 680, 371, 701},   Cell(344, 712, 85, 18),
                                Cell(344, 732, 85, 18), Cell(344, 734, 85, 18), Cell(344, 752, 85, 18),
                                Cell(344, 772, 85, 18), Cell(344, 792, 85, 32), {453, 721, 828, 839},
                                {453, 601, 828, 719},   {0, 841, 375, 959},     {0, 841, 375, 859},
                                {157, 865, 185, 884},   Cell(922, 209, 18, 20), Cell(941, 209, 18, 20),
                                Cell(922, 305, 88, 20), Cell(922, 284, 88, 20), {1, 959, 327, 1012},
                                {1, 977, 327, 1013},    {331, 959, 658, 1012},  {331, 977, 658, 1013},
                                Cell(378, 926, 32, 32), Cell(416, 926, 32, 32), Cell(920, 233, 97, 22),
                                Cell(920, 254, 97, 22), {700, 1005, 956, 1022}, {800, 209, 917, 467}};
    for (int b = 1; b <= 6; ++b) {
        // Cells are 76 wide but 75 apart, so neighbours share a column: the first covers x 0 to 75
        // and the second starts at 75.
        menu.push_back(Cell(75 * (b - 1), 600, 76, 75));
        menu.push_back({800, 33 * (b - 1), 999, 33 * b});
    }
    for (int t = 0; t < 4; ++t)
        menu.push_back(Cell(920, 338 + 30 * t, 101, 26));
    // The three bars stack without gaps from y 676 and end at 841, exactly where the {0, 841, 375,
    // 959} rectangle starts.
    for (int c = 1; c <= 3; ++c)
        menu.push_back(Cell(0, 621 + 55 * c, 322, 55));
    for (int c = 0; c < 3; ++c)
        menu.push_back({840, 470 + 180 * c, 1020, 650 + 180 * c});

    std::vector<Region> mainMenu = {{0, 0, 800, 600}};
    // Record 0 is skipped here and in the other loops over these tables. The cells come from the
    // same records the layout test compares with the stored files, so picture and layout are held
    // to one set of numbers.
    for (int b = 1; b < 5; ++b) {
        const LayoutRecord& r = MainMenuButtons[b];
        mainMenu.push_back(Cell(r.srcX, r.srcY, r.width, r.height));
    }
    std::vector<Region> create = {{0, 0, 800, 600}, {0, 650, 216, 883}, {619, 600, 629, 610}};
    for (int b = 1; b < 4; ++b) {
        const LayoutRecord& r = NewManagerButtons[b];
        create.push_back(Cell(r.srcX, r.srcY, r.width, r.height));
    }
    return {
        {"gfx/font.tga", 128, 128, {{0, 0, 128, 128}}},
        {"gfx/pointer.tga", 32, 32, {{0, 0, 32, 32}}},
        {"gfx/Pointer2.tga", 32, 32, {{0, 0, 32, 32}}},
        {"gfx/Pointer_s.tga", 32, 32, {{0, 0, 32, 32}}},
        {"gfx/mainmenu.jpg", 1024, 1024, mainMenu},
        {"gfx/PTK.tga", 64, 64, {}},
        {"gfx/SKILLPOINT.tga", 12, 14, {}},
        {"gfx/STAR.tga", 30, 30, {{0, 0, 10, 30}, {0, 0, 20, 30}}},
        {"gfx/create.jpg", 1024, 1024, create},
        {"gfx/menu.jpg", 1024, 1024, menu},
        {"gfx/PANLEFT01.jpg", 512, 400, {}},
        {"gfx/PANRIGHT02.jpg", 216, 400, {}},
        {"gfx/PANRIGHT01.jpg", 512, 512,
         {{0, 0, 512, 400}, Cell(43, 408, 132, 20), Cell(188, 408, 132, 20), Cell(333, 408, 132, 20),
          {205, 476, 504, 505}, {205, 436, 504, 465}, {0, 436, 160, 455}}},
        {"gfx/RANKS.jpg", 512, 512,
         {{0, 0, 375, 390}, {0, 390, 375, 450}, Cell(384, 7, 25, 25), Cell(411, 7, 25, 25), Cell(384, 37, 25, 25),
          Cell(411, 37, 25, 25), {0, 486, 375, 512}, {0, 451, 375, 470}, {378, 68, 512, 90}, {378, 93, 512, 115}}},
        {"gfx/LOADSAVE.jpg", 512, 512,
         {{0, 0, 300, 400}, Cell(318, 0, 158, 33), Cell(318, 33, 158, 33), Cell(318, 66, 158, 33), {0, 405, 271, 425}}},
        {"gfx/CALENDAR.jpg", 256, 256, {}},
        {"gfx/blauncher.jpg", 640, 480, {{0, 0, 640, 480}}},
        {"gfx/bbut.png", 77, 34, {{0, 0, 77, 34}}},
        {"gfx/bbutno.tga", 20, 20, {{0, 0, 20, 20}}},
        {"gfx/bbutyes.tga", 20, 20, {{0, 0, 20, 20}}},
        {"gfx/page1.jpg", 640, 480, {{0, 0, 640, 480}}},
    };
}

}  // namespace

// Uses EXPECT throughout, so one run reports each misplaced rectangle instead of stopping at the
// first; the trace names the picture.
TEST(InterfacePictures, EachHasItsNameSizeAndEveryRegionTheScreensRead)
{
    for (const PictureCase& c : Pictures()) {
        SCOPED_TRACE(c.path);
        DecodedImage image;
        if (!Decode(c.path, image))
            continue;
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        for (const Region& r : c.regions) {
            EXPECT_GE(r.x1, 0);
            EXPECT_GE(r.y1, 0);
            // The right and bottom bounds are exclusive, so they may equal the picture's size: x2
            // = 1024 is fine in a picture 1024 wide.
            EXPECT_LE(r.x2, image.width) << r.x1 << "," << r.y1;
            EXPECT_LE(r.y2, image.height) << r.x1 << "," << r.y1;
        }
    }
}

// Works in two passes: the glyph rectangles are marked while their ink is checked, then the whole
// picture is searched for ink outside the marks. The second pass is right only once all claims are
// made.
TEST(InterfacePictures, FontInksEveryGlyphAndNothingElse)
{
    DecodedImage font;
    if (!Decode("gfx/font.tga", font))
        return;
    // One flag per pixel, indexed y * 128 + x, which holds only for rectangles inside a 128 by 128
    // picture.
    std::vector<char> claimed(128 * 128, 0);
    auto claim = [&](const Glyph& g) {
        for (int y = g.top; y <= g.bottom; ++y)
            for (int x = g.left; x <= g.right; ++x)
                claimed[static_cast<size_t>(y * 128 + x)] = 1;
    };
    for (const Glyph* g = GameGlyphTable; g->code != 0; ++g) {
        claim(*g);
        int inked = 0, any = 0;
        for (int y = g->top; y <= g->bottom; ++y)
            for (int x = g->left; x <= g->right; ++x) {
                // Two counts with different limits: a glyph needs more than three nearly solid
                // pixels, while the space fails on a single pixel of the faintest alpha.
                inked += Alpha(font, x, y) >= 200;
                any += Alpha(font, x, y) > 0;
            }
        if (g->code == ' ')
            EXPECT_EQ(any, 0) << "the space must stay empty";
        else
            EXPECT_GT(inked, 3) << "glyph " << static_cast<char>(g->code);
    }
    // The launcher's own dollar lives in a free place of the same picture.
    for (const Glyph* g = LauncherGlyphTable; g->code != 0; ++g)
        if (g->code == '$') {
            // Must be claimed before the stray count below, or the dollar's own ink would be
            // counted as stray.
            claim(*g);
            int inked = 0;
            for (int y = g->top; y <= g->bottom; ++y)
                for (int x = g->left; x <= g->right; ++x)
                    inked += Alpha(font, x, y) >= 200;
            EXPECT_GT(inked, 3) << "launcher dollar";
        }
    // Unlike the glyph check, this counts alpha of 1 as ink, so a soft edge spilling over its
    // rectangle fails too.
    int stray = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            if (!claimed[static_cast<size_t>(y * 128 + x)] && Alpha(font, x, y) != 0)
                ++stray;
    EXPECT_EQ(stray, 0) << "ink outside every glyph rectangle";
}

// The light face of a text as the font draws it (each glyph's rectangle at the pen, the pen
// moved by its advance), from the leftmost lit column; the dark edge is left out.
std::vector<std::pair<int, int>> LitPixels(const DecodedImage& font, const Glyph* table, const std::string& text)
{
    std::vector<std::pair<int, int>> lit;
    int pen = 0;
    for (char c : text) {
        const Glyph* g = table;
        // The record with code 0 ends the search, so a character absent from the table stops there
        // instead of running past the array.
        while (g->code != 0 && g->code != c)
            ++g;
        EXPECT_NE(g->code, 0) << "no glyph for " << c;
        // The EXPECT above only records the failure. Returning here keeps the ending record from
        // being drawn as a glyph.
        if (g->code == 0)
            return lit;
        // At most the first eleven rows of a glyph are looked at: with top 20, rows 20 to 30, or
        // fewer if bottom comes sooner.
        for (int y = g->top; y <= std::min<int>(g->bottom, g->top + 10); ++y)
            for (int x = g->left; x <= g->right; ++x) {
                const uint8_t* p = &font.rgba[(static_cast<size_t>(y) * 128 + static_cast<size_t>(x)) * 4];
                // Lit means nearly solid and bright: the three colours must add up to at least
                // 384, an average of 128. Dark edge pixels fail the second half even when fully
                // opaque.
                if (p[3] >= 200 && p[0] + p[1] + p[2] >= 3 * 128)
                    lit.push_back({pen + x - g->left, y - g->top});
            }
        // Lets a pair such as "rn" be set against a single "m": the second letter's columns start
        // where the first one's advance ends.
        pen += g->advance;
    }
    int first = 1 << 20;
    for (const auto& p : lit)
        first = std::min(first, p.first);
    // Shifting to column 0 keeps a different left margin from counting as a different shape. Rows
    // are not shifted, so a difference in height still counts.
    for (auto& p : lit)
        p.first -= first;
    // The set difference in the look-alike test needs both lists sorted the same way; pairs sort
    // by column, then row.
    std::sort(lit.begin(), lit.end());
    return lit;
}

// Characters a player mixes up at this size must differ in more than a stray pixel or two:
// "Offensive" read as "Ottensive", 1 as l, I as l.
TEST(InterfacePictures, FontLookAlikesDifferInShape)
{
    DecodedImage font;
    if (!Decode("gfx/font.tga", font))
        return;
    const std::pair<const char*, const char*> lookAlikes[] = {
        {"f", "t"}, {"1", "l"}, {"1", "I"}, {"l", "I"}, {"0", "O"},
        {"5", "S"}, {"rn", "m"}, {"cl", "d"}, {"vv", "w"}, {"8", "B"}, {"2", "Z"},
    };
    // Both tables are tried because each has its own rectangles and advances, even though they
    // share one picture.
    for (const Glyph* table : {GameGlyphTable, LauncherGlyphTable})
        for (const auto& [a, b] : lookAlikes) {
            const auto first = LitPixels(font, table, a), second = LitPixels(font, table, b);
            std::vector<std::pair<int, int>> differ;
            // Collects the pixels lit in exactly one of the two shapes. A stroke moved sideways by
            // three pixels' worth of ink counts six: three gone and three new.
            std::set_symmetric_difference(first.begin(), first.end(), second.begin(), second.end(), std::back_inserter(differ));
            EXPECT_GE(differ.size(), 6u) << a << " and " << b << (table == GameGlyphTable ? " (game)" : " (launcher)");
        }
}

// The right well under the month overview's six fight rows and the boxers list: nothing drawn
// there but the well itself, no bar cutting the last row, no arrows that page nothing.
TEST(InterfacePictures, RightWellIsClearUnderTheSixRows)
{
    DecodedImage left, right;
    if (!Decode("gfx/PANLEFT01.jpg", left) || !Decode("gfx/PANRIGHT02.jpg", right))
        return;
    int marked = 0;
    // Screen x 436..754, y 107..491; the right picture lies over the left from x 546.
    for (int y = 107; y <= 491; ++y)
        for (int x = 436; x <= 754; ++x) {
            const DecodedImage& picture = x >= 546 ? right : left;
            // Maps the screen to picture pixels, with the left picture at (36, 100) and the right
            // one at (546, 100). Screen x 545 is column 509 of the left picture, x 546 is column 0
            // of the right, and y 107 is row 7 of either.
            const int px = x >= 546 ? x - 546 : x - 36;
            const uint8_t* p = &picture.rgba[(static_cast<size_t>(y - 100) * static_cast<size_t>(picture.width) + static_cast<size_t>(px)) * 4];
            // A pixel is marked when its channels add up to more than 90. The limit is not zero
            // because JPEG is lossy and a dark area need not decode to pure black.
            marked += p[0] + p[1] + p[2] > 3 * 30;
        }
    EXPECT_EQ(marked, 0);
}

TEST(InterfacePictures, BlendedSpritesAreCutOutWithTheirTipAtTheCorner)
{
    // tipAtCorner picks what pixel (0, 0) must be: inked for the pointers, fully transparent for
    // the other sprites.
    struct Sprite {
        const char* path;
        bool tipAtCorner;
    };
    for (const Sprite& s : {Sprite{"gfx/pointer.tga", true}, Sprite{"gfx/Pointer2.tga", true},
                            Sprite{"gfx/Pointer_s.tga", true}, Sprite{"gfx/SKILLPOINT.tga", false},
                            Sprite{"gfx/STAR.tga", false}}) {
        SCOPED_TRACE(s.path);
        DecodedImage image;
        if (!Decode(s.path, image))
            continue;
        int clear = 0, solid = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                clear += Alpha(image, x, y) == 0;
                solid += Alpha(image, x, y) >= 200;
            }
        // The share of clear pixels grows with the picture: a 32 by 32 pointer needs more than
        // 128, the 12 by 14 sprite more than 21. A picture saved without transparency fails here.
        EXPECT_GT(clear, image.width * image.height / 8);
        EXPECT_GT(solid, 8);
        EXPECT_EQ(Alpha(image, image.width - 1, 0), 0);
        if (s.tipAtCorner)
            EXPECT_GT(Alpha(image, 0, 0), 100) << "the pointer's hot spot is its top-left pixel";
        else
            EXPECT_EQ(Alpha(image, 0, 0), 0);
    }
    // Each third of the star shows: the partial stars are its first 10 and 20 columns.
    DecodedImage star;
    if (Decode("gfx/STAR.tga", star))
        for (int third = 0; third < 3; ++third) {
            int inked = 0;
            // Counts fully opaque pixels only, in columns 0 to 9, 10 to 19 and 20 to 29. More than
            // 20 of each third's 300 must be solid.
            for (int y = 0; y < star.height; ++y)
                for (int x = 10 * third; x < 10 * third + 10; ++x)
                    inked += Alpha(star, x, y) == 255;
            EXPECT_GT(inked, 20) << "third " << third;
        }
}

TEST(InterfacePictures, HighlightCellsShowSomethingOverTheirButtons)
{
    // A highlight is an opaque copy of its cell over the button: a cell equal to what lies
    // under the button would show no hover at all.
    struct Highlight {
        // The cell and the button are both read from this one picture: x and y give the button's
        // place in its 800 by 600 screen part.
        const char* path;
        Region cell;
        int x, y;
    };
    std::vector<Highlight> cases;
    for (int b = 1; b < 5; ++b) {
        const LayoutRecord& r = MainMenuButtons[b];
        cases.push_back({"gfx/mainmenu.jpg", Cell(r.srcX, r.srcY, r.width, r.height), r.x, r.y});
    }
    for (int b = 1; b < 4; ++b) {
        const LayoutRecord& r = NewManagerButtons[b];
        cases.push_back({"gfx/create.jpg", Cell(r.srcX, r.srcY, r.width, r.height), r.x, r.y});
    }
    // The third tab, for example, takes its cell from (150, 600) and lies over the button at (175,
    // 19).
    for (int b = 1; b <= 6; ++b)
        cases.push_back({"gfx/menu.jpg", Cell(75 * (b - 1), 600, 76, 75), 25 + 75 * (b - 1), 19});
    for (const Highlight& h : cases) {
        SCOPED_TRACE(std::string(h.path) + " cell at " + std::to_string(h.cell.x1) + "," + std::to_string(h.cell.y1));
        DecodedImage image;
        if (!Decode(h.path, image))
            continue;
        // The mean runs over the whole cell, so a small change must be strong: a quarter of the
        // cell altered by 25 per channel gives 6.25 and passes, by 24 gives exactly 6 and fails.
        EXPECT_GT(Difference(image, h.cell, h.x, h.y), 6.0);
    }
}

TEST(ButtonLayoutFiles, ReadBackThroughTheGamesReaderToTheIntendedRecords)
{
    // Has to come before the layouts are read, since ReadButtonLayoutFile is given a screen number
    // and no folder.
    SetProgramFolderForTests(PUGNARA_DIST_DIR);
    struct LayoutCase {
        // count includes record 0, while slot is the value expected of the records after it.
        int screenId;
        const LayoutRecord* records;
        int count;
        int slot;
    };
    for (const LayoutCase& c : {LayoutCase{1, MainMenuButtons, 5, 0}, LayoutCase{2, NewManagerButtons, 4, 5}}) {
        SCOPED_TRACE("data/GUI" + std::to_string(c.screenId));
        std::ifstream file(std::string(PUGNARA_DIST_DIR) + "/data/GUI" + std::to_string(c.screenId), std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::vector<unsigned char> stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (unsigned char byte : stored)
            EXPECT_NE(byte, 0x1a) << "the end-of-data byte cuts the records short";
        // ButtonTable is shared by both rounds. Clearing state to -1 makes a record that was not
        // filled fail the checks below instead of passing on values from the screen before.
        for (Button& b : ButtonTable)
            b.state = -1;
        // An ASSERT, because comparing records after a short read would only bury the real failure
        // under many others.
        ASSERT_EQ(ReadButtonLayoutFile(c.screenId, c.count), c.count);
        for (int i = 0; i < c.count; ++i) {
            const LayoutRecord& want = c.records[i];
            const Button& got = ButtonTable[i];
            EXPECT_EQ(got.srcX, want.srcX) << i;
            EXPECT_EQ(got.srcY, want.srcY) << i;
            EXPECT_EQ(got.width, want.width) << i;
            EXPECT_EQ(got.height, want.height) << i;
            EXPECT_EQ(got.x, want.x) << i;
            EXPECT_EQ(got.y, want.y) << i;
            EXPECT_EQ(got.state, want.state) << i;
            EXPECT_EQ(got.highlight, want.highlight) << i;
            EXPECT_EQ(got.slot, want.slot) << i;
            // Record 0 must match its stored values but is exempt from the slot, highlight and
            // position rules that follow.
            if (i == 0)
                continue;
            EXPECT_EQ(got.slot, c.slot);
            EXPECT_EQ(got.highlight, 1);
            EXPECT_GE(got.state, 0);
            // On screen, clear of the hover or help lines below.
            EXPECT_GE(got.x, 0);
            // Touching the limit is allowed: a button at x 700 may be 100 wide, but not 101.
            EXPECT_LE(got.x + got.width, 800);
            EXPECT_LE(got.y + got.height, 530);
        }
    }
    // The main menu's cells must lie off the 800 x 600 screen part, or a hover copies the
    // button onto itself.
    for (int b = 1; b < 5; ++b)
        EXPECT_GE(MainMenuButtons[b].srcY, 600);
}
