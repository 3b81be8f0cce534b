// Frames that reached the screen: counted at SDL's swap, which the benchmark program stands
// in for and passes on. The kit skips the swap of a frame that shows nothing new.
#pragma once

#include <cstdint>

uint64_t PresentedFrames();
