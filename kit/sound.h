// Sound: one voice per clip, a whole decoded sample or streamed music.
// The audio device opens with the first clip; without one nothing plays and no thread
// starts, while loads still answer as they would with a device. A clip's loudness step is its volume x the master of its kind / 100,
// held within 0..99; step 99 plays the sound as recorded.
#pragma once

class KSoundClip {
public:
    KSoundClip();
    ~KSoundClip();  // stops the voice and ends its stream
    KSoundClip(const KSoundClip&) = delete;
    KSoundClip& operator=(const KSoundClip&) = delete;

    // Decodes an Ogg Vorbis file whole. A failed load plays as silence.
    bool LoadSample(const char* path, int volume, bool loop);
    // Starts again from the beginning; a playing sample restarts rather than overlapping.
    void PlaySample();
    void SetClipVolume(int percent);

    // Prepares streamed music; a file that is not Ogg Vorbis shows the kit's message.
    bool LoadStream(const char* path);
    // Plays on a thread of the kit's own until the clip is deleted.
    bool PlayStream(bool loop);

    struct Voice;  // the kit's own

private:
    Voice* voice_;
};

// Masters in percent for music and effects (both start at 100); a negative value leaves
// that one unchanged. Samples follow the effects master, streams the music master.
void SetMasterVolumes(int musicPercent, int effectsPercent);
