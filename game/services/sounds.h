// The game's eleven sound samples, decoded whole at start-up and kept for the whole run.
#pragma once

enum SampleId {
    ClickSample,
    OverSample,
    CancelSample,
    CrowdSample,
    FallSample,
    Hit1Sample,
    Hit2Sample,
    Hit3Sample,
    Miss1Sample,
    Miss2Sample,
    BellSample,
    SampleCount
};

// Creates and loads the samples, then sets the master volumes.
void LoadSounds();
void FreeSounds();

// Restarts the sample from its beginning; a sample that failed to load is silent.
void PlaySound(SampleId sample);
void SetSoundVolume(SampleId sample, int percent);

// Tests watch what the game plays: the watcher sees every play (percent -1) and every
// volume change, whether or not the samples are loaded.
using SoundWatcher = void (*)(SampleId sample, int percent);
void SetSoundWatcher(SoundWatcher watcher);
