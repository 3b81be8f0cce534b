/*
 * Turns Ogg Vorbis files into 16-bit samples and sums voices into one stereo buffer. A whole sound
 * goes through DecodeOggFile, which keeps the stored format, and then ConvertToMixFormat, which
 * gives the layout a voice's `sound` needs. Music is decoded piece by piece by OggStreamDecoder,
 * and an AudioRing can carry the pieces to the thread that mixes. Both decoding paths share the
 * same open, read, format check and resampler flush. Mixer::Mix adds the playing voices to 32-bit
 * sums, chunk by chunk, and clips to 16 bits only after the last voice.
 */
#include "kit/audio_mix.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr int BigEndianOutput = (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__) ? 1 : 0;

// More than SDL's resampler holds back at the end of a converted sound.
constexpr size_t TailPaddingFrames = 4096;

// The rates a sound may have: far past those of any recording, and inside what SDL's
// resampler converts (at 1 or 2 Hz it writes past its buffers, at millions of Hz it
// miscounts them).
constexpr long LowestRate = 1000;
constexpr long HighestRate = 384000;

bool RateFits(long rate)
{
    return rate >= LowestRate && rate <= HighestRate;
}

void SetError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

// `file` holds something to release only when the result is Opened, so callers run ov_clear after
// that result alone.
OggOpenResult OpenVorbis(const std::string& path, OggVorbis_File& file)
{
    int result = ov_fopen(path.c_str(), &file);
    if (result == 0)
        return OggOpenResult::Opened;
    // -1 is fopen's failure (a missing file); an empty or foreign file gives OV_ENOTVORBIS,
    // a damaged header other negatives: all of those are "not Ogg Vorbis" to the player.
    return result == -1 ? OggOpenResult::CannotOpen : OggOpenResult::NotOggVorbis;
}

long ReadPcm(OggVorbis_File& file, char* buffer, int bytes, int& link)
{
    // The 2 and 1 ask for 16-bit signed samples, matching the AUDIO_S16SYS the converters are
    // given. The result is a count of bytes, 0 at the end of the file or a negative code; `link`
    // receives the index of the chained stream the bytes came from.
    return ov_read(&file, buffer, bytes, BigEndianOutput, 2, 1, &link);
}

// The format of one link of the file, or false for one the mixer cannot take.
bool LinkFormat(OggVorbis_File& file, int link, int& rate, int& channels)
{
    const vorbis_info* info = ov_info(&file, link);
    // The rate is checked as a long, before the cast, so the int below cannot lose part of it.
    // RateFits also keeps a zero rate away from the divisions in ConvertToMixFormat.
    if (!info || !RateFits(info->rate) || info->channels <= 0)
        return false;
    rate = static_cast<int>(info->rate);
    channels = info->channels;
    return true;
}

// The samples of the whole file into `out`, checked against `path`'s first format.
bool ReadWholeFile(OggVorbis_File& file, const std::string& path, DecodedSound& out, std::string* error)
{
    if (!LinkFormat(file, -1, out.rate, out.channels)) {
        SetError(error, "not a sound format the mixer takes: " + path);
        return false;
    }
    // The length in the header is only a claim: a damaged file may claim anything.
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    // Reserving only saves reallocations; the loop below grows the vector whatever the header
    // says. The limit is divided by the channels because multiplying an invented total could
    // overflow.
    if (total > 0 && static_cast<unsigned long long>(total) <= MaxSoundSamples / static_cast<size_t>(out.channels))
        out.samples.reserve(static_cast<size_t>(total) * static_cast<size_t>(out.channels));

    char buffer[8192];
    int link = 0;
    for (;;) {
        const long got = ReadPcm(file, buffer, sizeof buffer, link);
        if (got == 0)
            return true;
        if (got == OV_HOLE)
            continue;  // a gap in the data; the decoder carries on after it
        if (got < 0) {
            SetError(error, "damaged Ogg Vorbis data in " + path);
            return false;
        }
        int rate = 0;
        int channels = 0;
        // Checked after each read because a chained file may switch rate or channels from one link
        // to the next, while `out` can describe just one format for all its samples.
        if (!LinkFormat(file, link, rate, channels) || channels != out.channels || rate != out.rate) {
            SetError(error, "the format changes inside " + path);
            return false;
        }
        const size_t count = static_cast<size_t>(got) / sizeof(int16_t);
        const size_t at = out.samples.size();
        // `at` never passes MaxSoundSamples, as this test runs before each resize, so the
        // subtraction cannot wrap below zero.
        if (count > MaxSoundSamples - at) {
            SetError(error, "sound too long: " + path);
            return false;
        }
        out.samples.resize(at + count);
        std::memcpy(out.samples.data() + at, buffer, count * sizeof(int16_t));
    }
}

// Lets a unique_ptr own the SDL stream, so Resample releases it on each early return and also when
// a vector throws bad_alloc.
struct AudioStreamFree {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};
using AudioStreamPointer = std::unique_ptr<SDL_AudioStream, AudioStreamFree>;

// SDL's flush keeps the resampler's last stretch back: a little silence after the sound
// pushes it out.
bool PushTailAndFlush(SDL_AudioStream* stream, int channels)
{
    // The silence is in the converter's input format: for stereo input 4096 * 2 = 8192 samples, or
    // 16384 bytes. It comes out as extra output, which Resample cuts off and OggStreamDecoder
    // plays as a short quiet end.
    std::vector<int16_t> silence(TailPaddingFrames * static_cast<size_t>(channels), 0);
    return SDL_AudioStreamPut(stream, silence.data(), static_cast<int>(silence.size() * sizeof(int16_t))) == 0 &&
           SDL_AudioStreamFlush(stream) == 0;
}

// SDL's resampler to stereo at MixRate, cut to `wanted` frames.
bool Resample(const DecodedSound& in, size_t frames, size_t wanted, std::vector<int16_t>& stereo)
{
    AudioStreamPointer stream(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(in.channels), in.rate,
                                                 AUDIO_S16SYS, MixChannels, MixRate));
    if (!stream)
        return false;
    // Cut to the sound's own length: the output starts aligned with the input.
    const size_t bytes = frames * static_cast<size_t>(in.channels) * sizeof(int16_t);
    // The casts to int rely on the caller having refused more than MaxSoundSamples samples: 2^26
    // samples are 2^27 bytes, which fits. An empty sound skips the put and ends as an empty
    // result, since `wanted` is then 0.
    if ((bytes > 0 && SDL_AudioStreamPut(stream.get(), in.samples.data(), static_cast<int>(bytes)) != 0) ||
        !PushTailAndFlush(stream.get(), in.channels))
        return false;
    stereo.reserve(wanted * MixChannels);
    int16_t piece[4096];
    while (stereo.size() < wanted * MixChannels) {
        const int got = SDL_AudioStreamGet(stream.get(), piece, sizeof piece);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        stereo.insert(stereo.end(), piece, piece + static_cast<size_t>(got) / sizeof(int16_t));
    }
    // Works both ways: it drops what the padding added past `wanted`, and fills with silence if
    // the resampler gave a little less.
    stereo.resize(wanted * MixChannels, 0);
    return true;
}

}  // namespace

bool DecodeOggFile(const std::string& path, DecodedSound& out, std::string* error)
{
    out = DecodedSound{};
    OggVorbis_File file;
    switch (OpenVorbis(path, file)) {
    case OggOpenResult::CannotOpen:
        SetError(error, "cannot open " + path);
        return false;
    case OggOpenResult::NotOggVorbis:
        SetError(error, "not an Ogg Vorbis file: " + path);
        return false;
    case OggOpenResult::Opened:
        break;
    }
    bool ok = false;
    // Growing the sample vector may throw. Catching it here lets ov_clear below run on success and
    // failure alike, so the file is always closed.
    try {
        ok = ReadWholeFile(file, path, out, error);
    } catch (const std::bad_alloc&) {
        SetError(error, "sound does not fit in memory: " + path);
    }
    ov_clear(&file);
    if (!ok)
        out = DecodedSound{};
    return ok;
}

bool ConvertToMixFormat(const DecodedSound& in, std::vector<int16_t>& stereo, std::string* error)
{
    stereo.clear();
    if (in.channels <= 0 || !RateFits(in.rate)) {
        SetError(error, "not a sound format the mixer takes");
        return false;
    }
    const size_t frames = in.samples.size() / static_cast<size_t>(in.channels);
    // Length at MixRate, rounded to the nearest frame by adding half the rate first. 1000 frames
    // at 48000 Hz give (44100000 + 24000) / 48000 = 919, where the exact value is 918.75.
    const size_t wanted = (frames * MixRate + static_cast<size_t>(in.rate) / 2) / static_cast<size_t>(in.rate);
    if (in.samples.size() > MaxSoundSamples || wanted > MaxSoundSamples / MixChannels) {
        SetError(error, "sound too long");
        return false;
    }
    try {
        if (in.rate == MixRate && in.channels == MixChannels) {
            stereo = in.samples;
            return true;
        }
        // Mono at the right rate needs no resampler: each sample is written to left and right.
        if (in.rate == MixRate && in.channels == 1) {
            stereo.resize(in.samples.size() * 2);
            for (size_t i = 0; i < in.samples.size(); ++i)
                stereo[2 * i] = stereo[2 * i + 1] = in.samples[i];
            return true;
        }
        if (Resample(in, frames, wanted, stereo))
            return true;
        SetError(error, std::string("cannot convert the sound: ") + SDL_GetError());
    } catch (const std::bad_alloc&) {
        SetError(error, "sound does not fit in memory");
    }
    stereo.clear();
    return false;
}

int VolumeStep(int volume, int masterPercent)
{
    // The product is taken in 64 bits so large arguments cannot overflow. Volume 55 under a master
    // of 33 gives 1815 / 100 = 18; volume 100 under 100 gives 100, held to 99.
    long long step = static_cast<long long>(volume) * masterPercent / 100;
    return static_cast<int>(std::clamp<long long>(step, 0, LoudestStep));
}

void AddScaled(const int16_t* in, size_t samples, int step, int32_t* accumulator)
{
    if (step <= 0)
        return;
    // The top step skips the arithmetic and adds the samples unchanged. Below it the division
    // truncates towards zero: -100 at step 50 gives -5000 / 99 = -50.
    if (step >= LoudestStep) {
        for (size_t i = 0; i < samples; ++i)
            accumulator[i] += in[i];
        return;
    }
    for (size_t i = 0; i < samples; ++i)
        accumulator[i] += in[i] * step / LoudestStep;
}

void ClipToS16(const int32_t* accumulator, int16_t* out, size_t samples)
{
    // A sum of 40000 becomes 32767. Clipping must wait until all voices are added, because a later
    // voice of opposite sign may bring the sum back into range.
    for (size_t i = 0; i < samples; ++i)
        out[i] = static_cast<int16_t>(std::clamp<int32_t>(accumulator[i], INT16_MIN, INT16_MAX));
}

// ---- AudioRing ----

AudioRing::AudioRing(size_t capacitySamples) : buffer_(std::max<size_t>(capacitySamples, 2)) {}

size_t AudioRing::Available() const
{
    // Both counters run on without wrapping at the buffer size, so their difference is the fill
    // and a full ring differs from an empty one. With 8 slots, written_ 10 and read_ 6, four
    // samples are held and the next goes to slot 10 % 8 = 2.
    return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire);
}

size_t AudioRing::Space() const
{
    return buffer_.size() - Available();
}

size_t AudioRing::Write(const int16_t* in, size_t samples)
{
    size_t w = written_.load(std::memory_order_relaxed);
    size_t r = read_.load(std::memory_order_acquire);
    // Takes only what fits, possibly nothing, and never overwrites unread samples; the caller has
    // to offer the rest again.
    size_t count = std::min(samples, buffer_.size() - (w - r));
    for (size_t i = 0; i < count; ++i)
        buffer_[(w + i) % buffer_.size()] = in[i];
    // Stored after the copy and with release order: a reader that sees the new count also sees the
    // samples behind it. Read does the same with read_, so a slot is reused only once it has been
    // copied out.
    written_.store(w + count, std::memory_order_release);
    return count;
}

size_t AudioRing::Read(int16_t* out, size_t samples)
{
    size_t r = read_.load(std::memory_order_relaxed);
    size_t w = written_.load(std::memory_order_acquire);
    size_t count = std::min(samples, w - r);
    for (size_t i = 0; i < count; ++i)
        out[i] = buffer_[(r + i) % buffer_.size()];
    read_.store(r + count, std::memory_order_release);
    return count;
}

void AudioRing::Clear()
{
    // Between these two stores written_ may be behind read_, and a reader would compute a huge
    // fill. That is why both sides must be at rest.
    written_.store(0);
    read_.store(0);
}

// ---- OggStreamDecoder ----

struct OggStreamDecoder::Inside {
    // Uninitialised until OpenVorbis succeeds; `open` tells whether it may be read or cleared.
    OggVorbis_File file;
    bool open = false;
    SDL_AudioStream* converter = nullptr;  // null while the file is already in the mix format
    // Zero passes no RateFits check, so the first Follow always sees a change of format.
    int converterRate = 0;
    int converterChannels = 0;
    // No more reading from the file. The converter may still hold sound, which Decode hands out
    // before it looks at this flag.
    bool finished = false;
    bool read = false;           // asked for sound since the file was last opened
    bool passGaveSound = false;  // and got some

    ~Inside()
    {
        if (converter)
            SDL_FreeAudioStream(converter);
        if (open)
            ov_clear(&file);
    }

    bool OpenFile(const std::string& path)
    {
        // The converter is left alone, so when a looped track starts over its samples continue
        // through the same resampler.
        if (open)
            ov_clear(&file);
        open = OpenVorbis(path, file) == OggOpenResult::Opened;
        read = passGaveSound = false;
        return open;
    }

    // The converter follows the format of the part of the file being read.
    bool Follow(int rate, int channels)
    {
        if (rate == converterRate && channels == converterChannels)
            return true;
        if (converter)
            SDL_FreeAudioStream(converter);
        converter = nullptr;
        // Recorded even when no converter is needed, so the next call with the same format returns
        // at once. It is also recorded if creation fails below, so Follow must not be called again
        // after false; Decode ensures that by setting `finished`.
        converterRate = rate;
        converterChannels = channels;
        if (rate == MixRate && channels == MixChannels)
            return true;
        converter = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, MixChannels,
                                       MixRate);
        return converter != nullptr;
    }

    void FlushConverter()
    {
        if (converter && !PushTailAndFlush(converter, converterChannels))
            SDL_AudioStreamClear(converter);
    }
};

OggStreamDecoder::OggStreamDecoder() : inside_(std::make_unique<Inside>()) {}
OggStreamDecoder::~OggStreamDecoder() = default;

OggOpenResult OggStreamDecoder::Open(const std::string& path)
{
    Close();
    OggOpenResult result = OpenVorbis(path, inside_->file);
    inside_->open = result == OggOpenResult::Opened;
    // The path is remembered only for a file that opened, so Rewind does nothing after a failed
    // Open.
    if (inside_->open)
        path_ = path;
    return result;
}

bool OggStreamDecoder::IsOpen() const
{
    return inside_->open;
}

void OggStreamDecoder::Close()
{
    inside_ = std::make_unique<Inside>();
    path_.clear();
}

void OggStreamDecoder::Rewind()
{
    // A file just opened is already at its start: no second open for it.
    if (path_.empty() || (inside_->open && !inside_->read))
        return;
    // If the file can no longer be opened, path_ stays set: IsOpen gives false, Decode returns 0,
    // and a later Rewind tries again.
    inside_ = std::make_unique<Inside>();
    inside_->OpenFile(path_);
}

size_t OggStreamDecoder::Decode(int16_t* out, size_t frames, bool loop)
{
    Inside& in = *inside_;
    if (!in.open || frames == 0)
        return 0;
    // The cap of 2^20 frames keeps the byte count at 4 MiB, well inside an int. A larger request
    // just gets a shorter answer, which callers must expect anyway.
    const int wantBytes = static_cast<int>(std::min<size_t>(frames, 1 << 20) * MixChannels * sizeof(int16_t));
    char buffer[8192];
    for (;;) {
        // Converted sound goes out before anything new is read, and before `finished` is tested,
        // so the tail left by the flush still reaches the caller.
        if (in.converter && SDL_AudioStreamAvailable(in.converter) > 0) {
            const int got = SDL_AudioStreamGet(in.converter, out, wantBytes);
            if (got > 0)
                return static_cast<size_t>(got) / (MixChannels * sizeof(int16_t));
            if (got < 0) {
                in.finished = true;
                return 0;
            }
        }
        if (in.finished)
            return 0;
        int link = 0;
        // Never more than the caller's room, because sound already in the mix format is copied
        // straight to `out`. For 512 frames wantBytes is 2048, and so is the read.
        const int ask = std::min<int>(sizeof buffer, wantBytes);
        in.read = true;
        const long got = ReadPcm(in.file, buffer, ask, link);
        if (got == OV_HOLE)
            continue;
        if (got < 0) {
            in.finished = true;
            return 0;
        }
        if (got == 0) {
            // A pass without sound would spin for ever when looped: it is silence instead.
            if (loop && in.passGaveSound && in.OpenFile(path_))
                continue;
            // Set before going round again: the next turn drains what the flush pushed out, and
            // once the converter is empty returns 0 instead of reading past the end.
            in.finished = true;
            in.FlushConverter();
            continue;
        }
        int rate = 0;
        int channels = 0;
        if (!LinkFormat(in.file, link, rate, channels) || !in.Follow(rate, channels)) {
            in.finished = true;
            return 0;
        }
        in.passGaveSound = true;
        if (!in.converter) {
            const size_t count = static_cast<size_t>(got) / sizeof(int16_t);
            std::memcpy(out, buffer, count * sizeof(int16_t));
            return count / MixChannels;
        }
        // The resampler may have nothing ready after one piece, so the loop goes back to ask it
        // and reads more if needed.
        if (SDL_AudioStreamPut(in.converter, buffer, static_cast<int>(got)) != 0) {
            in.finished = true;
            return 0;
        }
    }
}

// ---- Mixer ----

void Mixer::Add(MixVoice* voice)
{
    // A voice listed twice would be mixed twice and advance at double speed. The list only borrows
    // the pointer: the voice must be removed before it is destroyed.
    if (std::find(voices_.begin(), voices_.end(), voice) == voices_.end())
        voices_.push_back(voice);
}

void Mixer::Remove(MixVoice* voice)
{
    voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end());
}

void Mixer::Play(MixVoice* voice)
{
    // Affects voices that play from `sound`; a ring is not rewound by this. A voice that was never
    // added stays silent.
    voice->position = 0;
    voice->playing = true;
}

void Mixer::Stop(MixVoice* voice)
{
    voice->playing = false;
}

void Mixer::SetMasters(int musicPercent, int effectsPercent)
{
    if (musicPercent >= 0)
        music_.store(musicPercent);
    if (effectsPercent >= 0)
        effects_.store(effectsPercent);
}

void Mixer::Mix(int16_t* out, size_t frames)
{
    const size_t chunk = MixBufferFrames;
    // The buffers are sized on the first call and reused, so later calls allocate nothing here. A
    // request of 2500 frames is mixed as 1024, 1024 and 452.
    if (accumulator_.size() < chunk * MixChannels) {
        accumulator_.resize(chunk * MixChannels);
        scratch_.resize(chunk * MixChannels);
    }
    while (frames > 0) {
        size_t now = std::min(frames, chunk);
        std::fill_n(accumulator_.data(), now * MixChannels, 0);
        for (MixVoice* voice : voices_) {
            if (!voice->playing)
                continue;
            // Worked out once per chunk, so a change of volume or master is heard from the next
            // chunk on.
            int step = VolumeStep(voice->volume.load(std::memory_order_relaxed),
                                  voice->music ? music_.load() : effects_.load());
            if (voice->ring)
                MixRing(*voice, step, accumulator_.data(), now);
            else
                MixSound(*voice, step, accumulator_.data(), now);
        }
        ClipToS16(accumulator_.data(), out, now * MixChannels);
        out += now * MixChannels;
        frames -= now;
    }
}

void Mixer::MixSound(MixVoice& voice, int step, int32_t* accumulator, size_t frames)
{
    const size_t length = voice.sound.size() / MixChannels;
    size_t done = 0;
    while (done < frames) {
        if (voice.position >= length) {
            // The test for length 0 keeps an empty looped sound from going round for ever without
            // filling a frame.
            if (!voice.loop || length == 0) {
                voice.playing = false;
                return;
            }
            voice.position = 0;
        }
        // Up to the end of the request or of the sound, whichever is nearer. A looped sound of
        // 1000 frames at position 900, asked for 256, gives 100 frames, wraps and gives 156. The
        // position advances even at step 0, so a muted voice keeps its time.
        size_t take = std::min(frames - done, length - voice.position);
        AddScaled(voice.sound.data() + voice.position * MixChannels, take * MixChannels, step,
                  accumulator + done * MixChannels);
        voice.position += take;
        done += take;
    }
    // A sound that ends exactly with the buffer stops now, not one buffer later. A looped one
    // stays at `length` and wraps at the next call.
    if (voice.position >= length && !voice.loop)
        voice.playing = false;
}

void Mixer::MixRing(MixVoice& voice, int step, int32_t* accumulator, size_t frames)
{
    // Whatever the stream thread has not delivered yet is silence, not a wait.
    bool finished = voice.ringFinished && voice.ringFinished->load(std::memory_order_acquire);
    // Fits scratch_ because Mix never passes more than MixBufferFrames. After a short read the
    // rest of the chunk gets nothing from this voice, and the music goes on from the same sample
    // later.
    size_t got = voice.ring->Read(scratch_.data(), frames * MixChannels);
    AddScaled(scratch_.data(), got, step, accumulator);
    // An empty ring alone may just mean a late writer, so the flag is needed too. It has to be set
    // after the last Write: the acquire load then makes those samples visible, and empty really
    // means over. Without a flag the voice plays until stopped.
    if (finished && voice.ring->Available() == 0)
        voice.playing = false;
}
