// gen_sound: writes snd/ of the program folder given as the only argument.
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>

#include "sounds.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gen_sound <program folder>\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/snd/";
  // With an error_code the call reports failure here instead of throwing; a folder that already
  // exists is no error.
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) {
    std::fprintf(stderr, "gen_sound: cannot make %s\n", folder.c_str());
    return 1;
  }
  // The two songs are the slow part; each is made and encoded on its own thread.
  auto writeSong = [&folder](const char* name, soundgen::Stereo (*make)()) {
    std::string error;
    const soundgen::Stereo song = make();
    // An empty string stands for success, so the future carries either nothing or the encoder's
    // message.
    return soundgen::WriteOgg(folder + name, song, 0.4f, &error) ? std::string() : error;
  };
  auto theme = std::async(std::launch::async, writeSong, "theme.ogg", &soundgen::ThemeMusic);
  auto launcher = std::async(std::launch::async, writeSong, "Main.ogg", &soundgen::LauncherMusic);
  std::string error;
  bool ok = true;
  for (soundgen::Effect& effect : soundgen::AllEffects()) {
    // At level 1 the loudest 30 ms aim at an RMS of 0.3; a level of 1.5 asks for 0.45, but 0.89
    // still caps the peak.
    soundgen::NormaliseEffect(effect.sound, 0.3f * effect.level, 0.89f);
    if (!soundgen::WriteOgg(folder + effect.file, effect.sound, 0.5f, &error)) {
      std::fprintf(stderr, "gen_sound: %s\n", error.c_str());
      ok = false;
    }
  }
  // get() waits for each song's thread, and one failed file does not keep the others from being
  // written.
  for (auto* song : {&theme, &launcher}) {
    const std::string songError = song->get();
    if (!songError.empty()) {
      std::fprintf(stderr, "gen_sound: %s\n", songError.c_str());
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
