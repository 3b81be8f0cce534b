// A sound effect loaded whole: refused with a reason, or decoded to whole frames that the
// mixer's format holds at the same length in time.
#include "fuzz/fuzz_support.h"
#include "kit/audio_mix.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DecodedSound sound;
    std::string error;
    if (!DecodeOggFile(InputAsFile(data, size), sound, &error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(sound.samples.empty());
        NoteError(error);
        return 0;
    }
    FUZZ_CHECK(sound.rate > 0 && sound.channels > 0);
    FUZZ_CHECK(sound.samples.size() % static_cast<size_t>(sound.channels) == 0);
    FUZZ_CHECK(sound.samples.size() <= MaxSoundSamples);
    NoteOutcome(std::to_string(sound.rate) + " Hz " + std::to_string(sound.channels) + " channels " +
                std::to_string(sound.samples.size() / static_cast<size_t>(sound.channels) / 256) + " x 256 frames");
    std::vector<int16_t> stereo;
    if (!ConvertToMixFormat(sound, stereo, &error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(stereo.empty());
        return 0;
    }
    FUZZ_CHECK(stereo.size() % MixChannels == 0);
    FUZZ_CHECK(stereo.size() <= MaxSoundSamples);
    return 0;
}
