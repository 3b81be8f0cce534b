// The game's one font: gfx\font.tga with the game's glyph table; all text goes through it.
#pragma once

#include "shared/bitmap_font.h"

extern BitmapFont GameFont;

// The text centred between x1 and x2 with the game's spacing of 0, as most lines are drawn.
void Centered(const char* text, int x1, int x2, int y);
