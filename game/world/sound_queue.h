// The sounds a rule asks for, in the order it asks. The rules never play a sound: the screen
// layer plays what is queued in the same frame, in the same order (PlayQueuedSounds).
#pragma once

#include <vector>

// The game's eleven sound samples.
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

struct SoundCue {
    SampleId sample;
    int volume;  // -1: play from the beginning; else set the sample's volume, in percent
};
constexpr int PlayCue = -1;

void QueueSound(SampleId sample);
void QueueSoundVolume(SampleId sample, int percent);

// Everything queued since the last call, oldest first; the queue is empty afterwards.
std::vector<SoundCue> TakeQueuedSounds();
// Forgets what is queued: the headless runs have no one to hear it.
void DropQueuedSounds();
