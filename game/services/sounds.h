// The game's eleven sound samples, decoded whole at start-up and kept for the whole run, and
// the title music.
#pragma once

#include "game/world/sound_queue.h"

// Creates and loads the samples, then sets the master volumes.
void LoadSounds();
void FreeSounds();

// Restarts the sample from its beginning; a sample that failed to load is silent. What the
// rules queued before is played first, so every sound keeps the order it was asked in.
void PlaySound(SampleId sample);
void SetSoundVolume(SampleId sample, int percent);

// Plays and sets what the rules queued, in their order. The screens call it in the frame of
// the rule that queued them.
void PlayQueuedSounds();

// The title music from its beginning, looping; the one theme replaces any playing. The main
// menu starts it, the boxers screen stops it.
void PlayThemeMusic();
void StopThemeMusic();
bool ThemeMusicPlaying();

// Tests watch what the game plays: the watcher sees every play (percent -1) and every
// volume change, whether or not the samples are loaded.
using SoundWatcher = void (*)(SampleId sample, int percent);
void SetSoundWatcher(SoundWatcher watcher);
