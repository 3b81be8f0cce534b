// The mixer and the Ogg decoding, without an audio device.
#include "kit/audio_mix.h"

#include "kit/audio_fixtures.h"
#include "kit/kit_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <numeric>

using audio_fixtures::Peak;
using audio_fixtures::TemporaryFolder;
using audio_fixtures::WriteText;
using audio_fixtures::WriteToneOgg;

namespace {

// Frame i holds i + 1 on the left and -(i + 1) on the right: any overlap or sum shows.
std::vector<int16_t> Ramp(size_t frames, int scale = 1)
{
    // Samples are interleaved, two to a frame. Frames times scale must stay within 32767 to fit a
    // sample.
    std::vector<int16_t> sound(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        sound[2 * i] = static_cast<int16_t>((i + 1) * scale);
        sound[2 * i + 1] = static_cast<int16_t>(-int(i + 1) * scale);
    }
    return sound;
}

std::vector<int16_t> Mix(Mixer& mixer, size_t frames)
{
    // The odd starting value exposes samples the mixer fails to write; in a zeroed buffer they
    // would pass for silence.
    std::vector<int16_t> out(frames * 2, 12345);
    mixer.Mix(out.data(), frames);
    return out;
}

}  // namespace

TEST(VolumeStepTest, TruncatesAndHoldsWithinTheHundredSteps)
{
    struct Case {
        int volume, master, step;
    } cases[] = {
        {200, 80, 99},   // every game effect at the loudest step
        {80, 80, 64},    // the crowd while a fight runs
        {100, 80, 80},   // the crowd when a fighter rises
        {100, 99, 99},   // the theme under the music master
        {100, 100, 99},  // the launcher's music: 100 is past the top step
        {200, 100, 99},
        {1, 99, 0},  // 0.99 truncates to silence
        {150, 33, 49},
        {0, 80, 0},
        {-20, 80, 0},
        {100, 0, 0},
        {2000000000, 2000000000, 99},  // no overflow
    };
    for (const Case& c : cases)
        EXPECT_EQ(VolumeStep(c.volume, c.master), c.step) << c.volume << " at " << c.master;
}

TEST(MixerTest, NegativeMastersLeaveTheirVolumeUnchanged)
{
    Mixer mixer;
    EXPECT_EQ(mixer.MusicMaster(), 100);
    EXPECT_EQ(mixer.EffectsMaster(), 100);
    struct Case {
        int music, effects, musicAfter, effectsAfter;
    } cases[] = {{99, 80, 99, 80}, {-1, 50, 99, 50}, {30, -5, 30, 50}, {-1, -1, 30, 50}, {0, 0, 0, 0}};
    // One mixer serves all rows, so each builds on the one before: {-1, 50} keeps the 99 set by
    // the first row, and {-1, -1} keeps 30 and 50. Zero is a real setting and not "unchanged".
    for (const Case& c : cases) {
        mixer.SetMasters(c.music, c.effects);
        EXPECT_EQ(mixer.MusicMaster(), c.musicAfter);
        EXPECT_EQ(mixer.EffectsMaster(), c.effectsAfter);
    }
}

TEST(MixerTest, PlayingAgainRestartsInsteadOfOverlapping)
{
    Mixer mixer;
    MixVoice click;
    click.sound = Ramp(1000);
    mixer.Add(&click);
    EXPECT_EQ(Peak(Mix(mixer, 64)), 0) << "nothing plays before PlaySample";

    mixer.Play(&click);
    std::vector<int16_t> first = Mix(mixer, 300);
    mixer.Play(&click);  // still playing at frame 300
    std::vector<int16_t> again = Mix(mixer, 300);
    // 600 samples are 300 stereo frames. If the first play went on beneath the second, the second
    // buffer would start with 301 + 1 = 302 instead of 1.
    std::vector<int16_t> expected(click.sound.begin(), click.sound.begin() + 600);
    EXPECT_EQ(first, expected);
    EXPECT_EQ(again, expected) << "the second play starts from the beginning, alone";

    // Played to its end, the sample stops and leaves silence.
    std::vector<int16_t> rest = Mix(mixer, 1000);
    // The second play has used 300 of the 1000 frames, so 700 remain. Frame 699 here is the
    // sound's frame 999, and the 600 samples from index 1400 on must be silent.
    EXPECT_EQ(rest[2 * 699], click.sound[2 * 999]);
    EXPECT_EQ(Peak(rest.data() + 1400, 600), 0);
    EXPECT_FALSE(click.playing);
}

TEST(MixerTest, VoicesSumScaledByTheirStepAndClip)
{
    Mixer mixer;
    mixer.SetMasters(99, 80);
    MixVoice effect, crowd, loud, music;
    effect.sound = Ramp(100);
    effect.volume = 200;  // step 99: as recorded
    crowd.sound = Ramp(100, 2);
    crowd.volume = 80;  // step 64
    for (MixVoice* voice : {&effect, &crowd}) {
        mixer.Add(voice);
        mixer.Play(voice);
    }
    std::vector<int16_t> out = Mix(mixer, 100);
    for (size_t i = 0; i < 100; ++i) {
        // Each voice is scaled and truncated before the sum. For the last frame that is 100 + 200
        // * 64 / 99 = 100 + 129 = 229. Division truncates towards zero, so the right side is the
        // exact negative.
        int value = int(i + 1) + int(i + 1) * 2 * 64 / 99;
        ASSERT_EQ(out[2 * i], value) << i;
        ASSERT_EQ(out[2 * i + 1], -value) << i;
    }

    // SetClipVolume's store applies from the next buffer, also while playing.
    mixer.Play(&crowd);
    // The crowd reached its end above and had to be started again. Setting the volume after Play
    // shows that the step is worked out while mixing, not fixed when the voice starts.
    crowd.volume = 0;
    mixer.Remove(&effect);
    EXPECT_EQ(Peak(Mix(mixer, 50)), 0);

    // Two full-scale voices sum past 16 bits and clip instead of wrapping round.
    loud.sound = {30000, -30000, 30000, -30000};
    loud.volume = 200;
    music.sound = loud.sound;
    music.music = true;  // under the music master: step 99 x 100 / 100 held at 99
    for (MixVoice* voice : {&loud, &music}) {
        mixer.Add(voice);
        mixer.Play(voice);
    }
    // 30000 + 30000 = 60000 is held at 32767, where wrapping would give -5536. The crowd is still
    // playing, but at volume 0 it adds nothing.
    std::vector<int16_t> clipped = Mix(mixer, 2);
    EXPECT_EQ(clipped, (std::vector<int16_t>{32767, -32768, 32767, -32768}));
}

TEST(MixerTest, MusicFollowsTheMusicMasterAndEffectsTheEffectsMaster)
{
    Mixer mixer;
    MixVoice effect, music;
    // 9900 is 100 for each of the 99 steps, so the output reads directly as the step times 100: an
    // effects master of 80 gives 8000.
    effect.sound = {9900, 9900};
    music.sound = {9900, 9900};
    music.music = true;
    struct Case {
        int musicMaster, effectsMaster, musicOut, effectOut;
    } cases[] = {{99, 80, 9900, 8000}, {50, 100, 5000, 9900}, {100, 0, 9900, 0}};
    mixer.Add(&effect);
    mixer.Add(&music);
    for (const Case& c : cases) {
        mixer.SetMasters(c.musicMaster, c.effectsMaster);
        mixer.Play(&effect);
        mixer.Play(&music);
        // Mix adds all voices, so each kind is measured with the other taken out; together the
        // first case would give 17900.
        mixer.Remove(&effect);
        EXPECT_EQ(Mix(mixer, 1)[0], c.musicOut);
        mixer.Add(&effect);
        mixer.Remove(&music);
        mixer.Play(&effect);
        EXPECT_EQ(Mix(mixer, 1)[0], c.effectOut);
        // Both voices must be in the mixer again when the next case begins.
        mixer.Add(&music);
    }
}

TEST(MixerTest, LoopingSampleWrapsAtItsEnd)
{
    Mixer mixer;
    MixVoice crowd;
    crowd.sound = Ramp(10);
    crowd.loop = true;
    mixer.Add(&crowd);
    mixer.Play(&crowd);
    // Longer than one mixer chunk, so the wrap also happens across chunks.
    const size_t frames = 2500;
    std::vector<int16_t> out = Mix(mixer, frames);
    // A frame lost or doubled at a wrap would shift all values after it. The last frame, 2499,
    // must hold 2499 % 10 + 1 = 10.
    for (size_t i = 0; i < frames; ++i)
        ASSERT_EQ(out[2 * i], int(i % 10 + 1)) << i;
    EXPECT_TRUE(crowd.playing);
}

TEST(MixerTest, MusicFromTheRingIsSilentOnUnderrunAndEndsWhenFinished)
{
    Mixer mixer;
    // The capacity counts samples, not frames: 64 samples are 32 stereo frames.
    AudioRing ring(64);
    std::atomic<bool> finished{false};
    MixVoice music;
    music.music = true;
    music.ring = &ring;
    music.ringFinished = &finished;
    mixer.Add(&music);
    mixer.Play(&music);

    std::vector<int16_t> piece = Ramp(8);
    ASSERT_EQ(ring.Write(piece.data(), piece.size()), piece.size());
    // Eight frames were delivered and twenty are asked for, so 16 samples of sound are followed by
    // 24 of silence.
    std::vector<int16_t> out = Mix(mixer, 20);
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 16), piece);
    EXPECT_EQ(Peak(out.data() + 16, 24), 0) << "an underrun is silence";
    EXPECT_TRUE(music.playing) << "the stream thread may still deliver";

    ring.Write(piece.data(), piece.size());
    // The flag is raised after the last write, so an empty ring together with a raised flag means
    // that nothing more will come. Of the eight frames just written, the first Mix takes four and
    // the second takes the rest and stops the voice.
    finished = true;
    Mix(mixer, 4);
    EXPECT_TRUE(music.playing) << "what was delivered before the end still plays";
    Mix(mixer, 4);
    EXPECT_FALSE(music.playing);
}

TEST(AudioRingTest, KeepsOrderAcrossTheWrapAndNeverOverfills)
{
    AudioRing ring(10);
    std::vector<int16_t> in(16);
    std::iota(in.begin(), in.end(), 1);
    EXPECT_EQ(ring.Write(in.data(), 16), 10u) << "only what fits";
    EXPECT_EQ(ring.Space(), 0u);
    std::vector<int16_t> out(16, 0);
    EXPECT_EQ(ring.Read(out.data(), 6), 6u);
    // The read freed six places, so these values run past the end of the storage and continue at
    // its start. The next read gets the four left from the first write, then these six.
    EXPECT_EQ(ring.Write(in.data() + 10, 6), 6u);
    EXPECT_EQ(ring.Read(out.data() + 6, 16), 10u);
    EXPECT_EQ(out, in);
    EXPECT_EQ(ring.Read(out.data(), 4), 0u);
}

TEST(DecodeOggFileTest, DecodesWholeFilesWithTheirLengthAndLevel)
{
    // The rates cover conversion up to the mix rate, no conversion, and conversion down to it.
    struct Case {
        int rate, channels;
        double seconds, amplitude;
    } cases[] = {{22050, 1, 0.5, 0.5}, {44100, 2, 0.25, 0.25}, {48000, 2, 0.1, 0.8}};
    for (const Case& c : cases) {
        std::string path = TemporaryFolder::Path("tone" + std::to_string(c.rate) + ".ogg");
        ASSERT_TRUE(WriteToneOgg(path, c.rate, c.channels, c.seconds, c.amplitude));
        DecodedSound sound;
        std::string error;
        ASSERT_TRUE(DecodeOggFile(path, sound, &error)) << error;
        EXPECT_EQ(sound.rate, c.rate);
        EXPECT_EQ(sound.channels, c.channels);
        EXPECT_EQ(sound.samples.size(), size_t(std::lround(c.seconds * c.rate)) * size_t(c.channels));
        // Vorbis is lossy, so the peak is only close to the original: for amplitude 0.5, within 10
        // percent of 16383.5.
        EXPECT_NEAR(Peak(sound.samples), c.amplitude * 32767, c.amplitude * 32767 * 0.1) << c.rate;

        // Into the mixer's format: stereo at 44,100 Hz, the same length in time, the same level.
        std::vector<int16_t> stereo;
        ASSERT_TRUE(ConvertToMixFormat(sound, stereo, &error)) << error;
        // The length in time is kept, not the number of frames: 0.1 seconds at 48,000 Hz is 4800
        // frames going in and 4410 coming out.
        EXPECT_EQ(stereo.size(), size_t(std::lround(c.seconds * MixRate)) * 2) << c.rate;
        EXPECT_NEAR(Peak(stereo), c.amplitude * 32767, c.amplitude * 32767 * 0.1) << c.rate;
        // Dividing before doubling gives 220 whole frames, or 440 samples. That spans about five
        // periods of the 1000 Hz tone, so a full peak falls inside.
        const size_t lastFiveMs = MixRate / 200 * 2;
        EXPECT_GT(Peak(stereo.data() + stereo.size() - lastFiveMs, lastFiveMs), c.amplitude * 32767 * 0.5)
            << "the end of the sound is kept, rate " << c.rate;
        for (size_t i = 0; i + 1 < stereo.size(); i += 2)
            ASSERT_EQ(stereo[i], stereo[i + 1]) << "both sides of a mono tone alike, frame " << i / 2;
    }
}

TEST(DecodeOggFileTest, BadFilesFailCleanly)
{
    std::string empty = TemporaryFolder::Path("empty.ogg");
    std::string text = TemporaryFolder::Path("text.ogg");
    std::string tiny = TemporaryFolder::Path("tiny.ogg");
    ASSERT_TRUE(WriteText(empty, ""));
    ASSERT_TRUE(WriteText(text, "This is not a sound.\r\nOggS but no more\r\n"));
    // These four bytes open every Ogg page, so finding them alone must not be enough to accept a
    // file.
    ASSERT_TRUE(WriteText(tiny, "OggS"));
    struct Case {
        std::string path;
        OggOpenResult open;
    } cases[] = {
        {TemporaryFolder::Path("missing.ogg"), OggOpenResult::CannotOpen},
        {empty, OggOpenResult::NotOggVorbis},
        {text, OggOpenResult::NotOggVorbis},
        {tiny, OggOpenResult::NotOggVorbis},
    };
    for (const Case& c : cases) {
        DecodedSound sound;
        // Left-over values go in first, so the checks below show that a failed decode clears the
        // old result.
        sound.rate = 7;
        sound.samples = {1, 2, 3};
        std::string error;
        EXPECT_FALSE(DecodeOggFile(c.path, sound, &error)) << c.path;
        EXPECT_FALSE(error.empty()) << c.path;
        EXPECT_EQ(sound.rate, 0);
        EXPECT_TRUE(sound.samples.empty());

        OggStreamDecoder stream;
        EXPECT_EQ(stream.Open(c.path), c.open) << c.path;
        EXPECT_FALSE(stream.IsOpen());
        int16_t buffer[64];
        // Even when asked to loop, a decoder with no open file must return 0 instead of trying for
        // ever.
        EXPECT_EQ(stream.Decode(buffer, 32, true), 0u);
    }
}

// Rates past what SDL's resampler converts (at 1 Hz it writes past its buffers), and
// channel counts it has no layout for, are refused rather than converted.
TEST(DecodeOggFileTest, FormatsTheMixerCannotTakeAreRefused)
{
    struct Case {
        int rate, channels;
    } cases[] = {{1, 6}, {2, 8}, {999, 1}, {5000000, 2}, {100000000, 2}, {44100, 9}, {44100, 0}, {-44100, 2}};
    for (const Case& c : cases) {
        DecodedSound sound;
        sound.rate = c.rate;
        sound.channels = c.channels;
        sound.samples.assign(221 * static_cast<size_t>(std::max(c.channels, 1)), 1000);
        std::vector<int16_t> stereo = {1, 2};
        std::string error;
        EXPECT_FALSE(ConvertToMixFormat(sound, stereo, &error)) << c.rate << " Hz, " << c.channels << " channels";
        EXPECT_TRUE(stereo.empty());
        EXPECT_FALSE(error.empty());
    }
    // A file of that kind, as the fuzzer made it: six channels at 1 Hz.
    DecodedSound sound;
    std::string error;
    EXPECT_FALSE(DecodeOggFile(CorpusPath("ogg_sample", "regress-1-hz-six-channels"), sound, &error));
    EXPECT_NE(error.find("format"), std::string::npos) << error;
}

// Music whose plain decode gives no sound: damaged past its headers, or headers alone.
// PlayStream rewinds before the first read; libvorbisfile's seek once left such a file in
// a state its next read divided by zero from, or copied a negative length.
TEST(OggStreamDecoderTest, StreamWithoutSoundIsSilenceThroughRewindsAndLoops)
{
    const std::string tone = TemporaryFolder::Path("headers.ogg");
    ASSERT_TRUE(WriteToneOgg(tone, 22050, 1, 0.3, 0.5));
    std::ifstream in(tone, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first page holds the identification header, the second the other two.
    const size_t audio = bytes.find("OggS", bytes.find("OggS", 1) + 1);
    ASSERT_NE(audio, std::string::npos);
    ASSERT_TRUE(WriteText(tone, bytes.substr(0, audio)));

    for (const std::string& path : {CorpusPath("ogg_stream", "regress-damaged-setup-read-after-seek"), tone}) {
        OggStreamDecoder stream;
        ASSERT_EQ(stream.Open(path), OggOpenResult::Opened) << path;
        std::vector<int16_t> piece(4096 * MixChannels);
        for (bool loop : {true, false, true}) {
            stream.Rewind();
            EXPECT_EQ(stream.Decode(piece.data(), 4096, loop), 0u) << path;
            EXPECT_EQ(stream.Decode(piece.data(), 4096, loop), 0u) << path;
        }
    }
}

TEST(OggStreamDecoderTest, PlaysThroughOnceOrWrapsToTheStartWhenLooping)
{
    // Stereo at the mix rate needs no conversion, so the wrap can be compared sample by sample.
    std::string path = TemporaryFolder::Path("stream.ogg");
    ASSERT_TRUE(WriteToneOgg(path, 44100, 2, 0.2, 0.5, 440.0));
    DecodedSound whole;
    ASSERT_TRUE(DecodeOggFile(path, whole));
    const size_t length = whole.samples.size() / 2;

    // Collects whole pieces until enough frames are there, so it can return up to 699 frames too
    // many; a stream that ends gives fewer. Pieces of 700 do not divide the 8820 frames of the
    // file, so the first wrap falls inside a piece.
    auto decodeFrames = [](OggStreamDecoder& stream, size_t frames, bool loop) {
        std::vector<int16_t> out;
        std::vector<int16_t> piece(700 * 2);
        while (out.size() < frames * 2) {
            size_t got = stream.Decode(piece.data(), 700, loop);
            if (got == 0)
                break;
            out.insert(out.end(), piece.begin(), piece.begin() + long(got * 2));
        }
        return out;
    };

    OggStreamDecoder once;
    ASSERT_EQ(once.Open(path), OggOpenResult::Opened);
    // Ten times the length is asked for, so the result matches only if the stream stops by itself.
    EXPECT_EQ(decodeFrames(once, 10 * length, false), whole.samples) << "once: the file, then the end";
    once.Rewind();
    EXPECT_EQ(decodeFrames(once, 10 * length, false).size(), whole.samples.size()) << "after a rewind";

    OggStreamDecoder looping;
    ASSERT_EQ(looping.Open(path), OggOpenResult::Opened);
    std::vector<int16_t> three = decodeFrames(looping, 3 * length, true);
    ASSERT_GE(three.size(), 3 * whole.samples.size());
    // Each pass is compared at its exact offset, so a frame dropped or added at one wrap makes the
    // next pass fail.
    for (size_t pass = 0; pass < 3; ++pass)
        EXPECT_TRUE(std::equal(whole.samples.begin(), whole.samples.end(), three.begin() + long(pass * length * 2)))
            << "pass " << pass;
}

TEST(OggStreamDecoderTest, ConvertsOtherFormatsAndLoopsWithoutAGap)
{
    std::string path = TemporaryFolder::Path("mono22050.ogg");
    ASSERT_TRUE(WriteToneOgg(path, 22050, 1, 0.1, 0.5));
    OggStreamDecoder stream;
    ASSERT_EQ(stream.Open(path), OggOpenResult::Opened);
    // Eight passes of a tenth of a second: steady level all the way, no silent stretch at the wraps.
    std::vector<int16_t> out(MixRate * 8 / 10 * 2);
    size_t done = 0;
    while (done < out.size() / 2) {
        // The last request is cut to the room left in out: when each one is filled, 35,280 frames
        // take 68 requests of 512 and one of 464.
        size_t got = stream.Decode(out.data() + done * 2, std::min<size_t>(512, out.size() / 2 - done), true);
        ASSERT_GT(got, 0u) << "a looping stream never ends";
        done += got;
    }
    // Half scale peaks near 16383, and each window must reach 70 percent of that, about 11468,
    // which leaves room for losses in coding and conversion.
    const size_t window = MixRate / 100;  // 10 ms, ten periods of the tone
    for (size_t at = 0; at + window <= done; at += window)
        ASSERT_GT(Peak(out.data() + at * 2, window * 2), 32767 * 0.5 * 0.7) << "at frame " << at;
}
