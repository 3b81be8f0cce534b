#include "game/services/sounds.h"

#include <memory>

#include "kit/sound.h"
#include "kit/system.h"

namespace {

const char* const SampleFiles[SampleCount] = {
    "snd\\click.ogg", "snd\\over.ogg", "snd\\canc.ogg", "snd\\Crowd.ogg",
    "snd\\Fall.ogg",  "snd\\hit1.ogg", "snd\\hit2.ogg", "snd\\hit3.ogg",
    "snd\\miss1.ogg", "snd\\miss2.ogg", "snd\\bell.ogg",
};

std::unique_ptr<KSoundClip> Samples[SampleCount];
SoundWatcher Watcher = nullptr;

bool Valid(SampleId sample)
{
    return sample >= 0 && sample < SampleCount;
}

}  // namespace

void LoadSounds()
{
    for (int i = 0; i < SampleCount; ++i) {
        Samples[i] = std::make_unique<KSoundClip>();
        // A sample that fails to load stays as a silent clip.
        Samples[i]->LoadSample(ProgramRelativePath(SampleFiles[i]).c_str(), 200, false);
    }
    SetMasterVolumes(99, 80);
}

void FreeSounds()
{
    for (auto& sample : Samples)
        sample.reset();
}

void PlaySound(SampleId sample)
{
    if (!Valid(sample))
        return;
    if (Watcher)
        Watcher(sample, -1);
    if (Samples[sample])
        Samples[sample]->PlaySample();
}

void SetSoundVolume(SampleId sample, int percent)
{
    if (!Valid(sample))
        return;
    if (Watcher)
        Watcher(sample, percent);
    if (Samples[sample])
        Samples[sample]->SetClipVolume(percent);
}

void SetSoundWatcher(SoundWatcher watcher)
{
    Watcher = watcher;
}
