// The start-up the fuzz targets of the game's own files share: the game's rules and screens
// over a program folder the target has filled, with a fake mouse and no sound device.
#pragma once

#include <cstdint>
#include <string>

#include "kit/input.h"

// Stops the run when no world comes from the folder's data files.
void StartGameIn(const std::string& programFolder, FakeInput& input, uint32_t seed);
