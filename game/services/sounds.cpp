/*
 * Plays the samples and the title music through the kit, and reports sample plays and volume
 * changes to an optional watcher. PlaySound and SetSoundVolume first empty the rules' queue and
 * then act, while the internal Play and SetVolume leave the queue alone, so PlayQueuedSounds can
 * use them without calling itself again.
 */
#include "game/services/sounds.h"

#include <memory>

#include "kit/sound.h"
#include "kit/system.h"

namespace {

// Indexed by sample number, so the order here must follow SampleId.
const char* const SampleFiles[SampleCount] = {
    "snd\\click.ogg", "snd\\over.ogg", "snd\\canc.ogg", "snd\\Crowd.ogg",
    "snd\\Fall.ogg",  "snd\\hit1.ogg", "snd\\hit2.ogg", "snd\\hit3.ogg",
    "snd\\miss1.ogg", "snd\\miss2.ogg", "snd\\bell.ogg",
};

std::unique_ptr<KSoundClip> Samples[SampleCount];
std::unique_ptr<KSoundClip> ThemeMusic;
SoundWatcher Watcher = nullptr;

bool Valid(SampleId sample)
{
    return sample >= 0 && sample < SampleCount;
}

void Play(SampleId sample)
{
    if (!Valid(sample))
        return;
    // Told before the clip is looked at, so the watcher also hears of plays when nothing is
    // loaded.
    if (Watcher)
        Watcher(sample, PlayCue);
    if (Samples[sample])
        Samples[sample]->PlaySample();
}

void SetVolume(SampleId sample, int percent)
{
    if (!Valid(sample))
        return;
    if (Watcher)
        Watcher(sample, percent);
    if (Samples[sample])
        Samples[sample]->SetClipVolume(percent);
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
    ThemeMusic.reset();
}

void PlaySound(SampleId sample)
{
    PlayQueuedSounds();
    Play(sample);
}

void SetSoundVolume(SampleId sample, int percent)
{
    PlayQueuedSounds();
    SetVolume(sample, percent);
}

void PlayQueuedSounds()
{
    for (const SoundCue& cue : TakeQueuedSounds()) {
        // PlayCue in the volume field marks a play; another value is the percentage to set.
        if (cue.volume == PlayCue)
            Play(cue.sample);
        else
            SetVolume(cue.sample, cue.volume);
    }
}

void PlayThemeMusic()
{
    ThemeMusic.reset();
    ThemeMusic = std::make_unique<KSoundClip>();
    ThemeMusic->LoadStream(ProgramRelativePath("snd\\theme.ogg").c_str());
    ThemeMusic->PlayStream(true);
    SetMasterVolumes(99, 80);
}

void StopThemeMusic()
{
    ThemeMusic.reset();
}

bool ThemeMusicPlaying()
{
    // Tells that a clip exists, from PlayThemeMusic until StopThemeMusic or FreeSounds, not that
    // the stream loaded.
    return ThemeMusic != nullptr;
}

void SetSoundWatcher(SoundWatcher watcher)
{
    Watcher = watcher;
}
