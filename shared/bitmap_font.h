// Text drawn from one picture in which every character was drawn once (gfx\font.tga),
// cut by the program's own glyph table. One line, the picture's own size, no colours.
#pragma once

#include <memory>

#include "kit/graphic.h"
#include "shared/glyph_tables.h"

struct BitmapFont {
    std::unique_ptr<KGraphic> picture;  // absent when it could not be created
    const Glyph* glyphs = nullptr;      // not owned; absent with the picture
};

// Creates the picture and loads the program-relative file (e.g. "gfx\font.tga") into it.
// A failed load is ignored: the font keeps its table and still measures.
void LoadFont(BitmapFont& font, const char* relativePath, const Glyph* table);
void FreeFont(BitmapFont& font);

// Index of the character's glyph, or -1. The byte 0 is never found.
int FindGlyph(const BitmapFont& font, unsigned char character);
// Sum of advance + spacing over the characters that have a glyph; -1 for an absent or
// empty text or a font without picture or table.
int TextWidth(const BitmapFont& font, const char* text, int spacing);

void DrawTextLeft(const BitmapFont& font, const char* text, int x, int y, int spacing);
// Ends exactly at x: the text covers TextWidth pixels to the left of it.
void DrawTextRight(const BitmapFont& font, const char* text, int x, int y, int spacing);
// Halving truncates toward zero; a text wider than the span overflows both sides equally.
void DrawTextCentered(const BitmapFont& font, const char* text, int x1, int x2, int y, int spacing);
void DrawNumber(const BitmapFont& font, int value, int x1, int x2, int y, int spacing);

// Tests see every glyph drawn: its index in the table and where it lands.
using GlyphWatcher = void (*)(int glyphIndex, int x, int y);
void SetGlyphWatcher(GlyphWatcher watcher);
