#include "kit/sound.h"

#include "kit/audio_mix.h"
#include "kit/sound_internal.h"
#include "kit/system.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

struct KSoundClip::Voice {
    MixVoice mix;

    // Music: the decoder belongs to the calling thread until PlayStream hands it over.
    OggStreamDecoder decoder;
    bool streamLoaded = false;
    bool streamLoop = false;
    AudioRing ring{MixRate / 2 * MixChannels};  // about half a second
    std::atomic<bool> ringFinished{false};
    std::thread thread;
    std::mutex wakeMutex;
    std::condition_variable wake;
    bool stopRequested = false;  // guarded by wakeMutex
};

namespace {

enum class DeviceState { Unopened, Open, Mute };

struct SoundSystem {
    DeviceState state = DeviceState::Unopened;
    SDL_AudioDeviceID device = 0;
    bool startedAudio = false;
    Mixer mixer;
    std::mutex clipsMutex;  // the exit hook may run on another thread than the game's
    std::vector<KSoundClip::Voice*> clips;
};

// Never destroyed: clips that live in static storage are deleted after every other static.
SoundSystem& System()
{
    static SoundSystem* system = new SoundSystem;
    return *system;
}

void MixCallback(void*, Uint8* stream, int bytes)
{
    System().mixer.Mix(reinterpret_cast<int16_t*>(stream),
                       static_cast<size_t>(bytes) / (MixChannels * sizeof(int16_t)));
}

// Mute is decided by the open, not the init: without a sound card SDL's init still succeeds.
bool DeviceIsOpen()
{
    SoundSystem& system = System();
    if (system.state != DeviceState::Unopened)
        return system.state == DeviceState::Open;
    system.state = DeviceState::Mute;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    system.startedAudio = true;
    SDL_AudioSpec want{};
    want.freq = MixRate;
    want.format = AUDIO_S16SYS;
    want.channels = MixChannels;
    want.samples = MixBufferFrames;
    want.callback = MixCallback;
    SDL_AudioSpec have{};
    system.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (system.device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        system.startedAudio = false;
        return false;
    }
    system.state = DeviceState::Open;
    SDL_PauseAudioDevice(system.device, 0);
    return true;
}

class AudioLock {
public:
    AudioLock() : device_(System().state == DeviceState::Open ? System().device : 0)
    {
        if (device_)
            SDL_LockAudioDevice(device_);
    }
    ~AudioLock()
    {
        if (device_)
            SDL_UnlockAudioDevice(device_);
    }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

void StreamThread(KSoundClip::Voice* voice)
{
    constexpr size_t chunkFrames = 2048;
    std::vector<int16_t> chunk(chunkFrames * MixChannels);
    std::unique_lock<std::mutex> lock(voice->wakeMutex);
    while (!voice->stopRequested) {
        if (voice->ring.Space() < chunk.size()) {
            // A buffer of the device lasts 23 ms; waking every 10 ms keeps the ring full.
            voice->wake.wait_for(lock, std::chrono::milliseconds(10));
            continue;
        }
        lock.unlock();
        size_t frames = voice->decoder.Decode(chunk.data(), chunkFrames, voice->streamLoop);
        if (frames == 0) {
            voice->ringFinished.store(true, std::memory_order_release);
            return;
        }
        voice->ring.Write(chunk.data(), frames * MixChannels);
        lock.lock();
    }
}

void StopStream(KSoundClip::Voice* voice)
{
    if (voice->thread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(voice->wakeMutex);
            voice->stopRequested = true;
        }
        voice->wake.notify_all();
        voice->thread.join();
        voice->stopRequested = false;
    }
    AudioLock lock;
    voice->mix.playing = false;
}

}  // namespace

KSoundClip::KSoundClip() : voice_(new Voice)
{
    {
        std::lock_guard<std::mutex> lock(System().clipsMutex);
        System().clips.push_back(voice_);
    }
    if (DeviceIsOpen()) {
        AudioLock lock;
        System().mixer.Add(&voice_->mix);
    }
}

KSoundClip::~KSoundClip()
{
    StopStream(voice_);
    {
        AudioLock lock;
        System().mixer.Remove(&voice_->mix);
    }
    {
        std::lock_guard<std::mutex> lock(System().clipsMutex);
        auto& clips = System().clips;
        clips.erase(std::remove(clips.begin(), clips.end(), voice_), clips.end());
    }
    delete voice_;
}

bool KSoundClip::LoadSample(const char* path, int volume, bool loop)
{
    StopStream(voice_);
    voice_->decoder.Close();
    voice_->streamLoaded = false;
    // Decoded even when mute, so a load gives the same answer on every machine.
    DecodedSound decoded;
    std::vector<int16_t> stereo;
    bool ok = path && DecodeOggFile(path, decoded) && ConvertToMixFormat(decoded, stereo);
    if (!ok)
        stereo.clear();  // a failed load plays as silence
    voice_->mix.volume.store(volume);
    AudioLock lock;
    voice_->mix.sound.swap(stereo);
    voice_->mix.loop = loop;
    voice_->mix.music = false;
    voice_->mix.ring = nullptr;
    voice_->mix.ringFinished = nullptr;
    voice_->mix.playing = false;
    voice_->mix.position = 0;
    return ok;
}

void KSoundClip::PlaySample()
{
    if (voice_->mix.ring)
        return;  // music plays through PlayStream
    AudioLock lock;
    System().mixer.Play(&voice_->mix);
}

void KSoundClip::SetClipVolume(int percent)
{
    voice_->mix.volume.store(percent);
}

bool KSoundClip::LoadStream(const char* path)
{
    StopStream(voice_);
    voice_->streamLoaded = false;
    switch (path ? voice_->decoder.Open(path) : OggOpenResult::CannotOpen) {
    case OggOpenResult::CannotOpen:
        return false;
    case OggOpenResult::NotOggVorbis:
        ShowMessageBox("error", "error could not detect ogg file");
        return false;
    case OggOpenResult::Opened:
        break;
    }
    voice_->streamLoaded = true;
    if (!DeviceIsOpen()) {
        voice_->decoder.Close();  // mute: nothing will ever be read
        return true;
    }
    std::vector<int16_t> none;
    AudioLock lock;
    voice_->mix.sound.swap(none);
    voice_->mix.music = true;
    voice_->mix.loop = false;
    voice_->mix.ring = &voice_->ring;
    voice_->mix.ringFinished = &voice_->ringFinished;
    voice_->mix.playing = false;
    return true;
}

bool KSoundClip::PlayStream(bool loop)
{
    if (!voice_->streamLoaded)
        return false;
    if (!DeviceIsOpen())
        return true;  // mute: succeeds, starts no thread
    StopStream(voice_);
    voice_->decoder.Rewind();
    voice_->ring.Clear();
    voice_->ringFinished.store(false);
    voice_->streamLoop = loop;
    // A first piece decoded here, so the music does not open with an underrun.
    std::vector<int16_t> first(MixBufferFrames * 4 * MixChannels);
    size_t frames = voice_->decoder.Decode(first.data(), first.size() / MixChannels, loop);
    voice_->ring.Write(first.data(), frames * MixChannels);
    if (frames == 0)
        voice_->ringFinished.store(true);
    else
        voice_->thread = std::thread(StreamThread, voice_);
    AudioLock lock;
    voice_->mix.playing = true;
    return true;
}

void SetMasterVolumes(int musicPercent, int effectsPercent)
{
    System().mixer.SetMasters(musicPercent, effectsPercent);
}

void ShutdownSoundSystem()
{
    SoundSystem& system = System();
    {
        std::lock_guard<std::mutex> lock(system.clipsMutex);
        for (KSoundClip::Voice* voice : system.clips)
            StopStream(voice);
    }
    if (system.state == DeviceState::Open) {
        SDL_CloseAudioDevice(system.device);  // waits for a callback in progress
        system.device = 0;
    }
    if (system.startedAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        system.startedAudio = false;
    }
    // Clips made or deleted after this point (static destructors) run mute.
    system.state = DeviceState::Mute;
}
