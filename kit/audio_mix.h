// The CPU side of the sound: Ogg decoding, loudness steps and mixing voices into a buffer.
// Nothing here touches an audio device, so the asset tests and the mixer tests use it freely.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The mixer's own format; SDL converts it to whatever the device wants.
constexpr int MixRate = 44100;
constexpr int MixChannels = 2;
constexpr int MixBufferFrames = 1024;

// The kit has 100 loudness steps; the top one plays a sound as it was recorded.
constexpr int LoudestStep = 99;

// Most samples (of all channels) a whole sound may hold, as stored and in the mix format:
// 128 MiB, more than twelve minutes of stereo. A longer file is refused.
constexpr size_t MaxSoundSamples = size_t(1) << 26;

struct DecodedSound {
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;  // interleaved, host byte order
};

// Decodes a whole Ogg Vorbis file as it is stored (its own rate and channels). False with a
// reason for a missing, damaged or too long file, or one that does not fit in memory.
bool DecodeOggFile(const std::string& path, DecodedSound& out, std::string* error = nullptr);

// Converts a decoded sound to interleaved stereo at MixRate.
bool ConvertToMixFormat(const DecodedSound& in, std::vector<int16_t>& stereo, std::string* error = nullptr);

// Loudness step of a clip at `volume` under a master in percent: truncated, held in 0..99.
int VolumeStep(int volume, int masterPercent);

// Adds `samples` values scaled by step / 99 to the accumulator.
void AddScaled(const int16_t* in, size_t samples, int step, int32_t* accumulator);

// Clips the 32-bit sums to 16 bits.
void ClipToS16(const int32_t* accumulator, int16_t* out, size_t samples);

// A single-producer, single-consumer ring of interleaved samples: the stream thread writes,
// the audio callback reads, neither waits for the other.
class AudioRing {
public:
    explicit AudioRing(size_t capacitySamples);
    size_t Write(const int16_t* in, size_t samples);
    size_t Read(int16_t* out, size_t samples);
    size_t Available() const;
    size_t Space() const;
    // Only while neither side is running.
    void Clear();

private:
    std::vector<int16_t> buffer_;
    std::atomic<size_t> written_{0};
    std::atomic<size_t> read_{0};
};

enum class OggOpenResult { Opened, CannotOpen, NotOggVorbis };

// Decodes an Ogg Vorbis file piece by piece into the mix format, for music.
class OggStreamDecoder {
public:
    OggStreamDecoder();
    ~OggStreamDecoder();
    OggStreamDecoder(const OggStreamDecoder&) = delete;
    OggStreamDecoder& operator=(const OggStreamDecoder&) = delete;

    OggOpenResult Open(const std::string& path);
    bool IsOpen() const;
    void Close();
    // Up to `frames` stereo frames at MixRate; at the end of the file it starts again from
    // the beginning when looping. Returns 0 only when the music is over, on damaged data,
    // and for good once a pass over the file gave no sound.
    size_t Decode(int16_t* out, size_t frames, bool loop);
    // Back to the beginning, by opening the file again: libvorbisfile's seek leaves a
    // damaged file's decoder in a state its next read corrupts memory from.
    void Rewind();

private:
    struct Inside;
    std::string path_;
    std::unique_ptr<Inside> inside_;
};

// One voice of the mixer: a whole sample, or music taken from a ring.
struct MixVoice {
    std::vector<int16_t> sound;  // stereo at MixRate
    bool loop = false;
    bool music = false;  // under the music master, else the effects master
    std::atomic<int> volume{100};

    // Mixer side; changed only under the caller's audio lock.
    size_t position = 0;  // in frames
    bool playing = false;
    AudioRing* ring = nullptr;
    const std::atomic<bool>* ringFinished = nullptr;
};

// Sums the voices into the output. Not locked itself: the caller holds the audio lock
// around every call but SetMasters.
class Mixer {
public:
    void Add(MixVoice* voice);
    void Remove(MixVoice* voice);
    // From the beginning; a playing voice restarts instead of overlapping itself.
    void Play(MixVoice* voice);
    void Stop(MixVoice* voice);
    // A negative value leaves that master unchanged; applies from the next buffer.
    void SetMasters(int musicPercent, int effectsPercent);
    int MusicMaster() const { return music_.load(); }
    int EffectsMaster() const { return effects_.load(); }
    void Mix(int16_t* out, size_t frames);

private:
    void MixSound(MixVoice& voice, int step, int32_t* accumulator, size_t frames);
    void MixRing(MixVoice& voice, int step, int32_t* accumulator, size_t frames);

    std::vector<MixVoice*> voices_;
    std::vector<int32_t> accumulator_;
    std::vector<int16_t> scratch_;
    std::atomic<int> music_{100};
    std::atomic<int> effects_{100};
};
