// The two programs' glyph tables: where each character sits in its gfx\font.tga.
// Kept free of the kit, so the asset generators that draw the font pictures share them.
#pragma once

#include <cstdint>

// Rectangle bounds are inclusive; `height` is recorded but nothing reads it.
struct Glyph {
    int16_t code;  // only the low byte is compared; 0 ends a table
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
    int16_t advance;
    int16_t height;
};

extern const Glyph GameGlyphTable[];      // 80 glyphs, then the ending record
extern const Glyph LauncherGlyphTable[];  // 81 glyphs (the at sign too), then the ending record
