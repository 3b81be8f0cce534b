// What gen_sound writes into snd/.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace soundgen {

struct Effect {
  std::string file;
  Mono sound;
  float level = 1.0f;  // against the common loudness: the heavier punch hits harder
};

// Every short effect of the game and the launcher, not yet normalised.
std::vector<Effect> AllEffects();

// The title music and the launcher's music, each one seamless loop.
Stereo ThemeMusic();
Stereo LauncherMusic();

}  // namespace soundgen
