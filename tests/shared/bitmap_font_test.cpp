/*
 * Checks how text is measured and laid out, and that both glyph tables hold the right characters.
 * Each fixture test loads a font with one table and installs a watcher; draw calls report glyph
 * index and position to it, and the record is compared as a string. The record is global, so the
 * fixture resets it and removes the watcher around each test. The table tests read the arrays
 * directly and need no font.
 */
#include "shared/bitmap_font.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct Drawn {
    char character;
    int x;
    int y;
};

std::vector<Drawn> Seen;
// Watch gets only an index, so this must be the table the font was loaded with; Use sets both
// together.
const Glyph* SeenTable = nullptr;

void Watch(int index, int x, int y)
{
    Seen.push_back({static_cast<char>(SeenTable[index].code), x, y});
}

// A font over a picture that is not there: it measures and lays out all the same.
class FontTest : public testing::Test {
protected:
    void Use(const Glyph* table)
    {
        LoadFont(font, "gfx\\no-such-font.tga", table);
        SeenTable = table;
        Seen.clear();
        SetGlyphWatcher(Watch);
    }
    void SetUp() override { Use(GameGlyphTable); }
    void TearDown() override
    {
        SetGlyphWatcher(nullptr);
        FreeFont(font);
    }
    // Each glyph is followed by a space, the last one included, so expected strings end in a
    // space.
    std::string Drawing() const
    {
        std::string out;
        for (const Drawn& d : Seen)
            out += std::string(1, d.character) + "@" + std::to_string(d.x) + "," + std::to_string(d.y) + " ";
        return out;
    }
    BitmapFont font;
};

TEST_F(FontTest, Measuring)
{
    // Spacing counts after each glyph, the last included: A$ is 24 wide, and 24 + 2 * 2 = 28 with
    // spacing 2. Characters without a glyph add nothing, so @ gives 0, while empty or null text
    // gives -1.
    const struct {
        const char* text;
        int spacing;
        int width;
    } cases[] = {
        {"A$", 0, 24}, {"A$", 2, 28}, {"a#b", 0, 16}, {"@", 0, 0}, {"", 0, -1}, {"MMMM", 0, 48},
        {"AB", 0, 19}, {"\xe9", 0, 0}, {"-5", 0, 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextWidth(font, c.text, c.spacing), c.width) << c.text;
    EXPECT_EQ(TextWidth(font, nullptr, 0), -1);
}

TEST_F(FontTest, Alignment)
{
    // AB is 10 + 9 = 19 wide. Right-aligned at 100 it is laid from the last glyph back: B at 91, A
    // at 81. Centred in 100 to 120, (120 - 19 - 100) / 2 truncates to 0; MMMM gives (120 - 48 -
    // 100) / 2 = -14 and starts at 86.
    const struct {
        const char* name;
        void (*draw)(const BitmapFont&);
        const char* expected;
    } cases[] = {
        {"left, glyphs of the table", [](const BitmapFont& f) { DrawTextLeft(f, "A$", 10, 5, 0); }, "A@10,5 $@20,5 "},
        {"left, missing glyph takes no room", [](const BitmapFont& f) { DrawTextLeft(f, "a#b", 0, 0, 0); },
         "a@0,0 b@8,0 "},
        {"left, spacing after each", [](const BitmapFont& f) { DrawTextLeft(f, "AB", 0, 0, 3); }, "A@0,0 B@13,0 "},
        {"right", [](const BitmapFont& f) { DrawTextRight(f, "AB", 100, 7, 0); }, "B@91,7 A@81,7 "},
        {"centred, half truncated", [](const BitmapFont& f) { DrawTextCentered(f, "AB", 100, 120, 0, 0); },
         "A@100,0 B@110,0 "},
        {"centred, wider than the span", [](const BitmapFont& f) { DrawTextCentered(f, "MMMM", 100, 120, 0, 0); },
         "M@86,0 M@98,0 M@110,0 M@122,0 "},
        {"number", [](const BitmapFont& f) { DrawNumber(f, -5, 0, 100, 3, 0); }, "-@42,3 5@49,3 "},
        {"nothing to measure", [](const BitmapFont& f) { DrawTextCentered(f, "@", 0, 800, 0, 0); }, ""},
        {"empty left", [](const BitmapFont& f) { DrawTextLeft(f, "", 0, 0, 0); }, ""},
        {"empty right", [](const BitmapFont& f) { DrawTextRight(f, "", 0, 0, 0); }, ""},
        {"absent", [](const BitmapFont& f) { DrawTextCentered(f, nullptr, 0, 10, 0, 0); }, ""},
    };
    for (const auto& c : cases) {
        Seen.clear();
        c.draw(font);
        EXPECT_EQ(Drawing(), c.expected) << c.name;
    }
}

TEST_F(FontTest, LauncherTableHasTheAtSign)
{
    // SetUp has already loaded the game table, so that font is freed before the other goes in.
    FreeFont(font);
    Use(LauncherGlyphTable);
    EXPECT_EQ(TextWidth(font, "@", 0), 25);
    EXPECT_EQ(TextWidth(font, "$%", 0), 19);
    EXPECT_EQ(FindGlyph(font, '('), FindGlyph(font, '\'') - 1);
}

TEST_F(FontTest, EmptyFontMeasuresNothing)
{
    // TearDown frees the font again, so FreeFont has to accept one already freed.
    FreeFont(font);
    EXPECT_EQ(FindGlyph(font, 'A'), -1);
    EXPECT_EQ(TextWidth(font, "A", 0), -1);
    DrawTextLeft(font, "A", 0, 0, 0);
    EXPECT_TRUE(Seen.empty());
    EXPECT_EQ(FindGlyph(font, 0), -1);
}

TEST(GlyphTables, HoldExactlyTheDrawableCharacters)
{
    std::string expected;
    for (char c = 'A'; c <= 'Z'; ++c)
        expected += c;
    for (char c = 'a'; c <= 'z'; ++c)
        expected += c;
    for (char c = '0'; c <= '9'; ++c)
        expected += c;
    expected += "!?:.,<>$\"'()%/+= -";
    const std::set<char> game(expected.begin(), expected.end());
    std::set<char> launcher = game;
    launcher.insert('@');

    const std::pair<const Glyph*, const std::set<char>*> tables[] = {{GameGlyphTable, &game},
                                                                     {LauncherGlyphTable, &launcher}};
    for (const auto& [table, characters] : tables) {
        // The multiset keeps repeats: comparing as sets finds missing or extra characters,
        // comparing sizes finds duplicates.
        std::multiset<char> found;
        for (const Glyph* g = table; g->code != 0; ++g) {
            found.insert(static_cast<char>(g->code));
            EXPECT_LE(g->left, g->right);
            EXPECT_LE(g->top, g->bottom);
        }
        EXPECT_EQ(std::set<char>(found.begin(), found.end()), *characters);
        EXPECT_EQ(found.size(), characters->size()) << "each character once";
    }
}

TEST(GlyphTables, RectanglesAreInclusive)
{
    auto glyph = [](char c) {
        for (const Glyph* g = GameGlyphTable; g->code != 0; ++g)
            if (g->code == c)
                return *g;
        return Glyph{};
    };
    EXPECT_EQ(glyph('I').right - glyph('I').left + 1, 4);
    // The descenders reach 2 pixels below their line, drawn from the same top.
    for (char c : std::string("Qgjpqy")) {
        const Glyph g = glyph(c);
        // With inclusive edges a difference of 12 means 13 rows, which is the height.
        EXPECT_EQ(g.bottom - g.top, 12) << c;
        EXPECT_EQ(g.height, 13) << c;
    }
    EXPECT_EQ(glyph('A').bottom - glyph('A').top, 10);
}

}  // namespace
