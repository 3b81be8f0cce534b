/*
 * Defines the shared font and centres text in it.
 */
#include "game/services/game_font.h"

BitmapFont GameFont;

void Centered(const char* text, int x1, int x2, int y)
{
    DrawTextCentered(GameFont, text, x1, x2, y, 0);
}
