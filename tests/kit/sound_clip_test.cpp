// KSoundClip on real SDL audio drivers. The device opens once per process, so every case
// runs in a child process of its own (a death test) and reports through its exit status
// and stderr.
#include "kit/sound.h"

#include "kit/audio_fixtures.h"
#include "kit/audio_mix.h"
#include "kit/kit_test_support.h"
#include "kit/sound_internal.h"
#include "kit/system.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <dirent.h>
#include <fcntl.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>

using audio_fixtures::Peak;
using audio_fixtures::TemporaryFolder;
using audio_fixtures::WriteText;
using audio_fixtures::WriteToneOgg;

namespace {

#define CHILD_CHECK(condition)                                                                 \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "child check failed, line %d: %s\n", __LINE__, #condition); \
            std::exit(1);                                                                      \
        }                                                                                      \
    } while (false)

// The child is a fresh run of this program (not a bare fork), so no state leaks into it.
void ExpectChildExitsCleanly(const char* stderrPattern, const std::function<void()>& scenario);

void ExpectChildExitsCleanly(const std::function<void()>& scenario)
{
    ExpectChildExitsCleanly("", scenario);
}

void ExpectChildExitsCleanly(const char* stderrPattern, const std::function<void()>& scenario)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            scenario();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), stderrPattern);
}

void Sleep(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int ThreadCount()
{
    int count = 0;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(dir))
            count += entry->d_name[0] != '.';
        closedir(dir);
    }
    return count;
}

// A joined thread can stay listed for a moment after it ended, so the count is awaited.
bool ThreadCountBecomes(int expected)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (ThreadCount() == expected)
            return true;
        Sleep(5);
    }
    return false;
}

void UseDiskDriver(const std::string& output)
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
}

// Raw S16 stereo as the disk driver wrote it, at the mixer's format.
std::vector<int16_t> ReadRaw(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

constexpr double ClickAmplitude = 0.5;
constexpr double FullClick = ClickAmplitude * 32767;

std::string ClickFile()
{
    // Mono at 22,050 Hz, so the load converts both the channels and the rate.
    std::string path = TemporaryFolder::Path("click.ogg");
    WriteToneOgg(path, 22050, 1, 0.2, ClickAmplitude);
    return path;
}

std::string ThemeFile()
{
    std::string path = TemporaryFolder::Path("theme.ogg");
    WriteToneOgg(path, 44100, 2, 0.15, ClickAmplitude, 441.0);
    return path;
}

// Kept in static storage and still playing at exit: destroyed after the exit hook has run.
std::optional<KSoundClip> StaticMusic;

}  // namespace

TEST(SoundClipTest, PlayedClickReachesTheDeviceAtItsLoudnessStep)
{
    struct Case {
        int volume, effectsMaster, step;
    } cases[] = {{200, -1, 99}, {200, 80, 99}, {100, 40, 40}};
    const std::string click = ClickFile();
    auto rawFile = [](const Case& c) { return TemporaryFolder::Path("click" + std::to_string(c.effectsMaster) + ".raw"); };
    // A child runs this body again up to its own case, so nothing here may check or remove
    // files between the children.
    for (const Case& c : cases) {
        const std::string raw = rawFile(c);
        ExpectChildExitsCleanly("", [&] {
            UseDiskDriver(raw);
            KSoundClip clip;
            CHILD_CHECK(clip.LoadSample(click.c_str(), c.volume, false));
            SetMasterVolumes(-1, c.effectsMaster);
            Sleep(120);
            clip.PlaySample();
            Sleep(400);
        });
    }
    for (const Case& c : cases) {
        std::vector<int16_t> out = ReadRaw(rawFile(c));
        ASSERT_GT(out.size(), size_t(MixRate / 5 * 2)) << "the disk driver wrote at least 0.2 s";
        EXPECT_EQ(Peak(out.data(), MixBufferFrames * 2), 0) << "silence before the click";
        EXPECT_NEAR(Peak(out), FullClick * c.step / LoudestStep, FullClick * 0.12) << "step " << c.step;
        for (size_t i = 0; i + 1 < out.size(); i += 2)
            ASSERT_EQ(out[i], out[i + 1]) << "a mono click on both sides alike";
    }
}

TEST(SoundClipTest, StreamedMusicLoopsUnderTheMusicMasterAndEndsWithItsClip)
{
    const std::string theme = ThemeFile();
    const std::string raw = TemporaryFolder::Path("theme.raw");
    ExpectChildExitsCleanly([&] {
            UseDiskDriver(raw);
            const int beforeDevice = ThreadCount();
            KSoundClip* first = new KSoundClip;
            const int baseline = ThreadCount();  // the device is open now, with its own thread
            // Re-entering the main menu deletes the theme and makes a new one: one stream at a time.
            for (int entry = 0; entry < 3; ++entry) {
                delete first;
                first = new KSoundClip;
                CHILD_CHECK(first->LoadStream(theme.c_str()));
                CHILD_CHECK(first->PlayStream(true));
                CHILD_CHECK(ThreadCountBecomes(baseline + 1));
            }
            SetMasterVolumes(50, 80);  // after the play, as the main menu's entry does
            Sleep(900);
            delete first;
            CHILD_CHECK(ThreadCountBecomes(baseline));
            Sleep(150);

            // The exit hook stops music that nobody deleted, and the device's thread with it;
            // afterwards the clip still answers, mute.
            KSoundClip* left = new KSoundClip;
            left->SetClipVolume(0);  // keeps the end of the output silent
            CHILD_CHECK(left->LoadStream(theme.c_str()) && left->PlayStream(true));
            CHILD_CHECK(ThreadCountBecomes(baseline + 1));
            ShutdownSoundSystem();
            CHILD_CHECK(ThreadCountBecomes(beforeDevice));
            CHILD_CHECK(left->PlayStream(true));
            left->PlaySample();
            CHILD_CHECK(ThreadCountBecomes(beforeDevice));
            delete left;
        });
    std::vector<int16_t> out = ReadRaw(raw);
    // Well past the file's 0.15 s: every 10 ms of it holds the tone, at the music master's step.
    const size_t window = MixRate / 100 * 2;
    const size_t from = MixRate * 3 / 10 * 2, to = MixRate * 6 / 10 * 2;
    // On a busy machine the disk driver falls behind the clock; 0.6 s of output is enough.
    ASSERT_GT(out.size(), to + window);
    for (size_t at = from; at < to; at += window)
        ASSERT_NEAR(Peak(out.data() + at, window), FullClick * 50 / LoudestStep, FullClick * 0.12)
            << "at frame " << at / 2;
    EXPECT_EQ(Peak(out.data() + out.size() - window, window), 0) << "silence once the clip is deleted";
}

TEST(SoundClipTest, StreamThatIsNotOggVorbisShowsTheKitsMessage)
{
    const std::string empty = TemporaryFolder::Path("empty.ogg");
    const std::string text = TemporaryFolder::Path("text.ogg");
    const std::string missing = TemporaryFolder::Path("missing.ogg");
    ASSERT_TRUE(WriteText(empty, ""));
    ASSERT_TRUE(WriteText(text, "[theme]\r\nnot a sound\r\n"));
    ExpectChildExitsCleanly(
        "error: error could not detect ogg file\n(.|\n)*error: error could not detect ogg file", [&] {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            unsetenv("DISPLAY");  // no box to wait for: the stderr line is what counts
            unsetenv("WAYLAND_DISPLAY");
            KSoundClip music;
            // A missing file is silence without a word.
            const std::string quiet = TemporaryFolder::Path("quiet.txt");
            int saved = dup(2);
            int file = open(quiet.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(file, 2);
            bool loaded = music.LoadStream(missing.c_str());
            bool played = music.PlayStream(true);
            dup2(saved, 2);
            close(file);
            CHILD_CHECK(!loaded && !played);
            std::ifstream said(quiet);
            CHILD_CHECK(said.peek() == std::ifstream::traits_type::eof());
            CHILD_CHECK(!music.LoadStream(empty.c_str()));
            CHILD_CHECK(!music.LoadStream(text.c_str()));
            CHILD_CHECK(!music.PlayStream(true));
        });
}

TEST(SoundClipTest, WithoutADeviceEverythingIsMuteAndStartsNoThread)
{
    const std::string click = ClickFile();
    const std::string theme = ThemeFile();
    const std::string text = TemporaryFolder::Path("text.ogg");
    ASSERT_TRUE(WriteText(text, "not a sound"));
    struct Case {
        const char* driver;
        const char* diskFile;
    } cases[] = {
        {"disk", "/nonexistent/folder/out.raw"},  // SDL starts, the device does not open
        {"no-such-driver", nullptr},              // SDL's audio does not even start
    };
    for (const Case& c : cases) {
        ExpectChildExitsCleanly([&] {
                setenv("SDL_AUDIODRIVER", c.driver, 1);
                if (c.diskFile)
                    setenv("SDL_DISKAUDIOFILE", c.diskFile, 1);
                unsetenv("DISPLAY");
                unsetenv("WAYLAND_DISPLAY");
                const int before = ThreadCount();
                {
                    KSoundClip sample, music, broken;
                    // Loading gives the same answers as with a device.
                    CHILD_CHECK(sample.LoadSample(click.c_str(), 200, false));
                    CHILD_CHECK(!broken.LoadSample(text.c_str(), 200, false));
                    SetMasterVolumes(99, 80);
                    sample.PlaySample();
                    broken.PlaySample();
                    sample.SetClipVolume(80);
                    CHILD_CHECK(music.LoadStream(theme.c_str()));
                    CHILD_CHECK(music.PlayStream(true));
                    CHILD_CHECK(ThreadCountBecomes(before));
                    Sleep(50);
                }
                ShutdownSoundSystem();
            });
    }
}

TEST(SoundClipTest, ExitWithMusicStillPlayingIsClean)
{
    const std::string theme = ThemeFile();
    const std::string click = ClickFile();
    ExpectChildExitsCleanly([&] {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            StaticMusic.emplace();  // made before the exit hook is registered
            InitSystemTools();      // registers the hook that stops the sound
            // The game's theme: never deleted, and held as the game holds it.
            static KSoundClip* theme_music = new KSoundClip;
            CHILD_CHECK(theme_music->LoadStream(theme.c_str()));
            CHILD_CHECK(theme_music->PlayStream(true));
            CHILD_CHECK(StaticMusic->LoadStream(theme.c_str()));
            CHILD_CHECK(StaticMusic->PlayStream(true));
            static KSoundClip crowd;  // made after the hook: destroyed before it runs
            CHILD_CHECK(crowd.LoadSample(click.c_str(), 80, true));
            crowd.PlaySample();
            Sleep(100);
        });
}

// SDL's message box helper is a fork of the game. When its X server goes away Xlib ends it
// with exit(), which runs the exit hook it inherited: the music thread it would stop, and
// the audio device it would close, are its parent's.
TEST(SoundClipTest, ExitInAForkedChildLeavesTheParentsSoundAlone)
{
    const std::string theme = ThemeFile();
    ExpectChildExitsCleanly([&] {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            // Registered before the kit's hook, so it runs after it: the helper ends there,
            // before a leak check that cannot stop threads it does not have.
            static pid_t parent = getpid();
            std::atexit([] {
                if (getpid() != parent)
                    _exit(0);
            });
            InitSystemTools();
            static KSoundClip* music = new KSoundClip;
            CHILD_CHECK(music->LoadStream(theme.c_str()) && music->PlayStream(true));
            const int playing = ThreadCount();
            // The box may be forked while the audio callback holds the device's lock; here
            // the test holds it. The first device a process opens is SDL's number 2.
            constexpr SDL_AudioDeviceID device = 2;
            CHILD_CHECK(SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING);
            SDL_LockAudioDevice(device);
            const pid_t helper = fork();
            if (helper == 0)
                std::exit(0);
            SDL_UnlockAudioDevice(device);
            int status = 0;
            CHILD_CHECK(AwaitExit(helper, 5, status));
            CHILD_CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            CHILD_CHECK(ThreadCount() == playing);
        });
}

