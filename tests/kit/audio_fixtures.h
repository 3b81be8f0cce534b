// Small Ogg Vorbis files made by the tests themselves, and helpers to look at sound.
#pragma once

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <dirent.h>
#include <unistd.h>
#include <vector>

namespace audio_fixtures {

// A sine tone of `seconds` at `amplitude` (0..1 of full scale), every channel the same.
inline bool WriteToneOgg(const std::string& path, int rate, int channels, double seconds, double amplitude,
                         double frequency = 1000.0)
{
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.6f) != 0) {
        // At this point only info has been set up, so it is the only Vorbis structure to clear.
        vorbis_info_clear(&info);
        std::fclose(out);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The file holds a single logical stream, so any fixed serial number will do.
    ogg_stream_init(&stream, 1);
    ogg_page page;
    ogg_packet packet;

    // Moves finished pages from the Ogg stream to the file. Without flush, a page comes out only
    // once enough data has gathered; with it, whatever is left comes out, however little.
    auto writePages = [&](bool flush) {
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
            std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
        }
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Ogg Vorbis wants the audio to begin on a fresh page, so the three headers are forced out
    // first.
    writePages(true);

    const long total = std::lround(seconds * rate);
    long done = 0;
    const double pi = std::acos(-1.0);
    for (;;) {
        // For 2205 samples the passes take 1024, 1024 and 157, and a fourth finds nothing left.
        long now = std::min<long>(1024, total - done);
        if (now <= 0) {
            // Zero samples tell the encoder that the input has ended, so it releases its last
            // blocks and marks the final packet.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(now));
            for (long i = 0; i < now; ++i) {
                // The phase runs on from done, so the tone has no jump where one chunk meets the
                // next.
                float value = static_cast<float>(amplitude * std::sin(2 * pi * frequency * double(done + i) / rate));
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = value;
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(now));
            done += now;
        }
        // One write may complete no block or several, and a block may give more than one packet,
        // so both levels are drained.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                writePages(false);
            }
        }
        // The header flush has already filled page, so there is one to look at even before the
        // first audio page.
        if (ogg_page_eos(&page) || now <= 0)
            break;
    }
    writePages(true);
    // The block refers to the dsp state, and that to info, so they are cleared in this order, with
    // info last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return std::fclose(out) == 0;
}

inline bool WriteText(const std::string& path, const std::string& text)
{
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    std::fwrite(text.data(), 1, text.size(), out);
    return std::fclose(out) == 0;
}

inline int Peak(const int16_t* samples, size_t count)
{
    // An int can hold 32768, the magnitude of the lowest 16-bit sample. No samples give 0.
    int peak = 0;
    for (size_t i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

inline int Peak(const std::vector<int16_t>& samples)
{
    return Peak(samples.data(), samples.size());
}

// A folder for the files of one test run, removed with what it holds when the run ends.
// Processes started by the run (death tests) inherit it through the environment, so a
// child writes where its parent looks.
class TemporaryFolder {
public:
    static std::string Path(const std::string& name) { return Instance().path_ + "/" + name; }

private:
    static TemporaryFolder& Instance()
    {
        // Built on the first call to Path and destroyed at normal process exit, so the files last
        // through all tests of the run.
        static TemporaryFolder folder;
        return folder;
    }
    TemporaryFolder()
    {
        if (const char* inherited = std::getenv(EnvironmentName)) {
            // owner_ stays false here, which leaves the removal to the process that made the
            // folder.
            path_ = inherited;
            return;
        }
        char name[] = "/tmp/pugnara_sound_XXXXXX";
        const char* made = mkdtemp(name);
        // If no folder can be made, the files go straight into /tmp, and owner_ stays false so
        // that the destructor does not empty it.
        path_ = made ? made : "/tmp";
        owner_ = made != nullptr;
        setenv(EnvironmentName, path_.c_str(), 1);
    }
    ~TemporaryFolder()
    {
        if (!owner_)
            return;
        if (DIR* dir = opendir(path_.c_str())) {
            // Skipping names with a leading dot also passes over the entries for the folder itself
            // and its parent.
            while (dirent* entry = readdir(dir))
                if (entry->d_name[0] != '.')
                    std::remove((path_ + "/" + entry->d_name).c_str());
            closedir(dir);
        }
        rmdir(path_.c_str());
    }
    static constexpr const char* EnvironmentName = "PUGNARA_SOUND_TEST_FOLDER";
    std::string path_;
    bool owner_ = false;
};

}  // namespace audio_fixtures
