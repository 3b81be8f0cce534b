// The rendered pictures of the program folder's gfx/, one maker per group.
#pragma once

#include <string>

#include "common/image.h"

bool MakeFighterSheets(const std::string& gfx);
bool MakeFightScreen(const std::string& gfx);
bool MakeCornerScreen(const std::string& gfx);
bool MakeResultScreens(const std::string& gfx);

// Close-up of the corner's boxer: area 0 eyes, 1 nose, 2 mouth, 3 body; damage 0..2.
Image RenderCloseUp(int area, int damage, int width, int height);
