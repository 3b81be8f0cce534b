/*
 * Builds the two constant tables that tell the font code where each character sits in its picture
 * and how far it moves the pen. Two constexpr helpers turn a row of numbers into a Glyph, and a
 * macro puts the 69 records common to both pictures at the head of each table. LoadFont receives
 * only a pointer, so a table's length does not travel with it and a record with code 0 closes each
 * one. The tables and the pictures must change together, since the coordinates are pixels of the
 * picture.
 */
#include "shared/glyph_tables.h"

namespace {

// One line of the font picture: the glyphs share top, bottom and height unless noted.
constexpr Glyph Line(char code, int left, int right, int advance, int top, int bottom = -1, int height = 11)
{
    // Right and bottom are inclusive: 'A' spans 0 to 9 for an advance of 10, and top 0 gives
    // bottom 10 for a height of 11. A glyph with a descender passes both bottom and height, as 'Q'
    // does with 24 and 13, because the height is not worked out from the bottom.
    return Glyph{static_cast<int16_t>(code), static_cast<int16_t>(left), static_cast<int16_t>(top),
                 static_cast<int16_t>(right), static_cast<int16_t>(bottom < 0 ? top + 10 : bottom),
                 static_cast<int16_t>(advance), static_cast<int16_t>(height)};
}

// For glyphs off the regular lines. Advance and height are given outright because they need not
// match the edges: the space spans 100 to 108 yet has height 8. Top comes before right here,
// unlike in Line, so arguments cannot be moved from one to the other unchanged.
constexpr Glyph Box(char code, int left, int top, int right, int bottom, int advance, int height)
{
    // The braces reject a narrowing int, hence the casts.
    return Glyph{static_cast<int16_t>(code), static_cast<int16_t>(left), static_cast<int16_t>(top),
                 static_cast<int16_t>(right), static_cast<int16_t>(bottom),
                 static_cast<int16_t>(advance), static_cast<int16_t>(height)};
}

}  // namespace

// Our font picture is drawn from this table, each glyph at its place. FindGlyph takes the
// first match, so the order stays as it is although every character appears once.
#define PUGNARA_GLYPHS_LINES_1_TO_5                                                        \
    Line('A', 0, 9, 10, 0), Line('B', 10, 18, 9, 0), Line('C', 19, 27, 9, 0),             \
    Line('D', 28, 37, 10, 0), Line('E', 38, 45, 8, 0), Line('F', 46, 53, 8, 0),           \
    Line('G', 54, 63, 10, 0), Line('H', 64, 73, 10, 0), Line('I', 75, 78, 4, 0),          \
    Line('J', 79, 86, 8, 0), Line('K', 87, 95, 9, 0), Line('L', 96, 103, 8, 0),           \
    Line('M', 104, 115, 12, 0), Line('N', 116, 124, 9, 0),                                \
    Line('O', 0, 10, 11, 12), Line('P', 11, 19, 9, 12), Line('Q', 20, 30, 11, 12, 24, 13), \
    Line('R', 31, 39, 9, 12), Line('S', 40, 48, 9, 12), Line('T', 49, 58, 10, 12),        \
    Line('U', 59, 68, 10, 12), Line('W', 69, 80, 12, 12), Line('V', 81, 90, 10, 12),      \
    Line('X', 91, 100, 10, 12), Line('Y', 101, 110, 10, 12), Line('Z', 111, 120, 10, 12), \
    Line('b', 8, 15, 8, 24), Line('d', 24, 31, 8, 24), Line('f', 40, 46, 7, 24),          \
    Line('h', 54, 61, 8, 24), Line('i', 63, 66, 4, 24), Line('j', 67, 72, 6, 24, 36, 13), \
    Line('k', 73, 80, 8, 24), Line('l', 82, 85, 4, 24), Line('a', 0, 7, 8, 24),           \
    Line('c', 16, 23, 8, 24), Line('e', 32, 39, 8, 24), Line('g', 46, 53, 8, 24, 36, 13), \
    Line('m', 86, 97, 12, 24), Line('n', 98, 105, 8, 24), Line('o', 106, 114, 9, 24),     \
    Line('p', 115, 122, 8, 24, 36, 13),                                                   \
    Line('t', 22, 27, 6, 36), Line('!', 91, 94, 4, 36), Line('?', 95, 102, 8, 36),        \
    Line('q', 0, 7, 8, 36, 48, 13), Line('r', 8, 14, 7, 36), Line('s', 15, 21, 7, 36),    \
    Line('u', 28, 35, 8, 36), Line('w', 36, 47, 12, 36), Line('v', 48, 55, 8, 36),        \
    Line('x', 56, 63, 8, 36), Line('y', 64, 71, 8, 36, 48, 13), Line('z', 72, 78, 7, 36), \
    Line(':', 104, 107, 4, 36), Line('.', 80, 83, 4, 36), Line(',', 85, 89, 5, 36, 47, 12), \
    Line('0', 0, 8, 9, 48), Line('1', 10, 14, 5, 48), Line('2', 16, 24, 9, 48),           \
    Line('3', 25, 33, 9, 48), Line('4', 34, 42, 9, 48), Line('5', 43, 51, 9, 48),         \
    Line('6', 52, 60, 9, 48), Line('7', 61, 69, 9, 48), Line('8', 70, 78, 9, 48),         \
    Line('9', 79, 87, 9, 48), Line('<', 89, 95, 7, 48), Line('>', 97, 103, 7, 48)

// The apostrophe reuses the left part of the double quote's cell, so redrawing one changes the
// other. The space needs its record too: TextWidth skips characters without a glyph.
const Glyph GameGlyphTable[] = {
    PUGNARA_GLYPHS_LINES_1_TO_5,
    Box('$', 0, 115, 14, 127, 14, 13),
    Box('"', 1, 60, 7, 71, 7, 12),
    Box('\'', 1, 60, 4, 71, 5, 12),
    Box('(', 36, 60, 41, 72, 6, 13),
    Box(')', 42, 60, 47, 72, 6, 13),
    Box('%', 17, 60, 27, 72, 11, 14),
    Box('/', 29, 60, 35, 72, 7, 13),
    Box('+', 56, 60, 63, 72, 8, 13),
    Box('=', 48, 60, 55, 72, 8, 13),
    Box(' ', 1, 100, 8, 108, 8, 8),
    Box('-', 64, 60, 70, 72, 7, 13),
    Box('\0', 0, 0, 0, 0, 0, 0),
};

// The launcher's picture has its own $ and %, and the at sign for its web address.
const Glyph LauncherGlyphTable[] = {
    PUGNARA_GLYPHS_LINES_1_TO_5,
    Box('$', 8, 59, 15, 71, 8, 13),
    Box('"', 1, 60, 7, 71, 7, 12),
    Box('(', 36, 60, 41, 72, 6, 13),
    Box('\'', 1, 60, 4, 71, 5, 12),
    Box(')', 42, 60, 47, 72, 6, 13),
    Box('%', 17, 59, 27, 72, 11, 14),
    Box('/', 29, 60, 35, 72, 7, 13),
    Box('+', 56, 60, 63, 72, 8, 13),
    Box('=', 48, 60, 55, 72, 8, 13),
    Box(' ', 1, 100, 8, 108, 8, 8),
    Box('-', 64, 60, 70, 72, 7, 13),
    Box('@', 0, 108, 24, 127, 25, 20),
    Box('\0', 0, 0, 0, 0, 0, 0),
};

// 69 shared records, 11 of its own and the ending one. A count catches a lost or extra record, not
// a wrong coordinate.
static_assert(sizeof(GameGlyphTable) / sizeof(Glyph) == 81, "80 glyphs and the ending record");
// One more than the game's, for '@'. A character added to the shared macro changes both counts.
static_assert(sizeof(LauncherGlyphTable) / sizeof(Glyph) == 82, "81 glyphs and the ending record");
