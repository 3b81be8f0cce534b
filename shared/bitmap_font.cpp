/*
 * Draws and measures single-line text by looking up each byte in a glyph table and copying its
 * rectangle from the font picture. LoadFont must come first; without a picture or table, drawing
 * does nothing. Measuring and drawing skip unknown characters and step by the same amount, which
 * is what lets centred text rely on TextWidth.
 */
#include "shared/bitmap_font.h"

#include <cstdio>

#include "kit/system.h"

namespace {

GlyphWatcher Watcher = nullptr;

// The index must come from FindGlyph and the picture must exist; callers check both. 'A' spans
// 0..9 by 0..10, so its region ends at 10, 11.
void DrawGlyph(const BitmapFont& font, int index, int x, int y)
{
    const Glyph& glyph = font.glyphs[index];
    if (Watcher)
        Watcher(index, x, y);
    // Glyph bounds are inclusive; the kit's regions end one past them.
    font.picture->BlendRegion(glyph.left, glyph.top, static_cast<float>(glyph.right + 1),
                              static_cast<float>(glyph.bottom + 1), static_cast<float>(x),
                              static_cast<float>(y));
}

}  // namespace

void LoadFont(BitmapFont& font, const char* relativePath, const Glyph* table)
{
    font.picture = std::make_unique<KGraphic>();
    // Only borrowed: the table must outlive the font and end with a record of code 0.
    font.glyphs = table;
    font.picture->LoadImageFile(ProgramRelativePath(relativePath).c_str(), true, true);
}

void FreeFont(BitmapFont& font)
{
    font.picture.reset();
    font.glyphs = nullptr;
}

int FindGlyph(const BitmapFont& font, unsigned char character)
{
    if (!font.picture || !font.glyphs)
        return -1;
    for (int i = 0; font.glyphs[i].code != 0; ++i) {
        // Cut to a byte because a code above 127 may be stored negative: -28 matches character
        // 228.
        if (static_cast<unsigned char>(font.glyphs[i].code & 0xFF) == character)
            return i;
    }
    return -1;
}

int TextWidth(const BitmapFont& font, const char* text, int spacing)
{
    if (!font.picture || !text || !font.glyphs || text[0] == '\0')
        return -1;
    int width = 0;
    for (const char* c = text; *c; ++c) {
        const int index = FindGlyph(font, static_cast<unsigned char>(*c));
        if (index >= 0)
            width += font.glyphs[index].advance + spacing;
    }
    // "Play" gives 9 + 4 + 8 + 8 = 29 without spacing. Spacing also follows the last glyph, and
    // text without known characters gives 0.
    return width;
}

void DrawTextLeft(const BitmapFont& font, const char* text, int x, int y, int spacing)
{
    if (!font.picture || !font.glyphs || !text || text[0] == '\0')
        return;
    int pen = x;
    for (const char* c = text; *c; ++c) {
        const int index = FindGlyph(font, static_cast<unsigned char>(*c));
        if (index < 0)
            continue;
        DrawGlyph(font, index, pen, y);
        pen += font.glyphs[index].advance + spacing;
    }
}

void DrawTextRight(const BitmapFont& font, const char* text, int x, int y, int spacing)
{
    if (!font.picture || !font.glyphs || !text || text[0] == '\0')
        return;
    // Needs the test for empty text above, or last[1] would read past the terminator.
    const char* last = text;
    while (last[1] != '\0')
        ++last;
    int pen = x;
    for (const char* c = last; c >= text; --c) {
        const int index = FindGlyph(font, static_cast<unsigned char>(*c));
        if (index < 0)
            continue;
        // Steps before drawing: "10" ending at 100 puts '0' at 91 and '1' at 86.
        pen -= font.glyphs[index].advance + spacing;
        DrawGlyph(font, index, pen, y);
    }
}

void DrawTextCentered(const BitmapFont& font, const char* text, int x1, int x2, int y, int spacing)
{
    if (!font.picture || !text || !font.glyphs)
        return;
    const int width = TextWidth(font, text, spacing);
    if (width <= 0)
        return;
    // "16-bit color" is 84 wide, so between 20 and 150 it starts at 46 / 2 + 20 = 43.
    DrawTextLeft(font, text, (x2 - width - x1) / 2 + x1, y, spacing);
}

void DrawNumber(const BitmapFont& font, int value, int x1, int x2, int y, int spacing)
{
    char text[255];
    std::snprintf(text, sizeof text, "%d", value);
    DrawTextCentered(font, text, x1, x2, y, spacing);
}

void SetGlyphWatcher(GlyphWatcher watcher)
{
    Watcher = watcher;
}
