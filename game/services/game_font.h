// The game's one font: gfx\font.tga with the game's glyph table; all text goes through it.
#pragma once

#include "shared/bitmap_font.h"

extern BitmapFont GameFont;
