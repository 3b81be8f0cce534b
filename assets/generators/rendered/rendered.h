// The rendered pictures of the program folder's gfx/, one maker per group.
#pragma once

#include <string>

bool MakeFighterSheets(const std::string& gfx);
bool MakeFightScreen(const std::string& gfx);
bool MakePortraits(const std::string& gfx);
