// Writes the seed corpus of every fuzz target: small files of each layout the loaders
// take, made by our own encoders, and the regression inputs that can be made rather than
// found. Run as `seed_maker fuzz/corpus`; the files are committed.
#include "fuzz/ogg_pages.h"
#include "fuzz/seed_files.h"
#include "kit/audio_fixtures.h"
#include "kit/image_codec.h"
#include "kit/picture_fixtures.h"

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using picture_fixtures::Gradient;
using picture_fixtures::JpegOf;
using picture_fixtures::TgaHeader;

const auto& Write = WriteSeed;
const auto& ReadFile = ReadWholeFile;

void WriteText(const std::string& target, const std::string& name, const std::string& text)
{
    Write(target, name, Bytes(text.begin(), text.end()));
}

// ---- INI files and prefs ----

void MakeIniSeeds()
{
    WriteText("ini", "seed-nations", "[NATIONS]\r\ncount=3\r\n\r\n[0]\r\nname=England\r\nculture=english\r\n"
                                     "[1]\r\nname=Japan\r\nculture=japanese\r\n[2]\r\nname=Holland\r\n");
    WriteText("ini", "seed-weights", "[WEIGHTS]\r\ncount=2\r\n[0]\r\nname=Heavyweight\r\nlimit=-1\r\n"
                                     "[1]\r\nname=Flyweight\r\nlimit=112\r\nvalue=  +2147483648\r\n");
    // Bare LF, a value at the end of the file with no line end, a key that is the tail of
    // another, and a section name the index leaves to the scan.
    WriteText("ini", "seed-odd", "[names]\nfirst=Ann\nsurname=Lee\n[" + std::string(70, 'x') +
                                 "]\nname=long\n[a]b]\nname=bracket\n[last]\ncount=12");
    WriteText("ini", "seed-zero", std::string("[a]\r\nkey=1\r\n\0[b]\r\nkey=2\r\n", 24));
}

void MakePrefsSeeds()
{
    Write("prefs", "seed-window-16", {1, 0, 0, 0, 16, 0, 0, 0});
    Write("prefs", "seed-full-desktop", {0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff});
    Write("prefs", "seed-half", {1, 0, 0, 0, 16});
    Write("prefs", "seed-long", {0, 0, 0, 0, 16, 0, 0, 0, 9, 9, 9});
}

// ---- Pictures ----

Bytes Encoded(int format, const DecodedImage& image)
{
    const std::string path = (SeedCorpus / ".seed-maker.tmp").string();
    if (!EncodeImageFile(path, format, image)) {
        std::fprintf(stderr, "cannot encode a seed picture\n");
        std::exit(1);
    }
    Bytes bytes = ReadFile(path);
    std::remove(path.c_str());
    return bytes;
}

void MakeJpegSeeds()
{
    Write("picture_jpeg", "seed-colour", JpegOf(Gradient(16, 8), {3, 90, false, false, 0}));
    Write("picture_jpeg", "seed-grey", JpegOf(Gradient(9, 7), {1, 95, false, false, 0}));
    Write("picture_jpeg", "seed-progressive", JpegOf(Gradient(24, 16), {3, 80, true, false, 0}));
    Write("picture_jpeg", "seed-arithmetic", JpegOf(Gradient(17, 9), {3, 75, false, true, 0}));
    Write("picture_jpeg", "seed-restarts", JpegOf(Gradient(32, 32), {3, 60, false, false, 1}));
    Write("picture_jpeg", "seed-kit-encoder", Encoded(1, Gradient(12, 10)));

    // A real 64 x 64 picture whose frame claims 16384 x 16384: once 1 GiB was allocated
    // and filled before a pixel was read.
    Bytes patched = JpegOf(Gradient(64, 64));
    picture_fixtures::PatchJpegFrame(patched, 16384, 16384);
    Write("picture_jpeg", "regress-frame-patched-to-16384", patched);

    // The scan cut short with the end marker after it, and a scan of all one bits (no
    // Huffman code): libjpeg only warns, and once the picture was accepted as whole.
    const Bytes whole = JpegOf(Gradient(40, 30));
    const size_t data = picture_fixtures::JpegScanData(whole);
    Bytes atMarker(whole.begin(), whole.begin() + static_cast<long>(data + (whole.size() - data) / 2));
    atMarker.insert(atMarker.end(), {0xFF, 0xD9});
    Write("picture_jpeg", "regress-scan-cut-at-end-marker", atMarker);
    Bytes ones = whole;
    for (size_t i = data; i + 3 < ones.size(); i += 2) {
        ones[i] = 0xFF;
        ones[i + 1] = 0x00;  // a stuffed 0xFF: data, not a marker
    }
    Write("picture_jpeg", "regress-scan-of-all-ones", ones);
}

// A PNG in one of libpng's stored layouts, from pixels already in that layout.
Bytes WritePng(int width, int height, png_uint_32 format, const void* pixels, const Bytes& colormap = {})
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = format;
    png.colormap_entries = static_cast<png_uint_32>(colormap.size() / 4);
    const void* map = colormap.empty() ? nullptr : colormap.data();
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&png, nullptr, &size, 0, pixels, 0, map);
    Bytes bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels, 0, map)) {
        std::fprintf(stderr, "libpng: %s\n", png.message);
        std::exit(1);
    }
    bytes.resize(size);
    return bytes;
}

void PutChunk(Bytes& png, const char* type, const Bytes& data)
{
    const uint32_t length = static_cast<uint32_t>(data.size());
    for (int i = 3; i >= 0; --i)
        png.push_back(static_cast<uint8_t>(length >> (8 * i)));
    const size_t typeAt = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    const uLong crc = crc32(0, png.data() + typeAt, static_cast<uInt>(4 + data.size()));
    for (int i = 3; i >= 0; --i)
        png.push_back(static_cast<uint8_t>(crc >> (8 * i)));
}

void MakePngSeeds()
{
    Write("picture_png", "seed-kit-encoder", Encoded(3, Gradient(8, 4)));
    const Bytes grey = {0, 60, 120, 180, 240, 30, 90, 150, 210, 255};
    Write("picture_png", "seed-grey", WritePng(5, 2, PNG_FORMAT_GRAY, grey.data()));
    Write("picture_png", "seed-grey-alpha", WritePng(5, 1, PNG_FORMAT_GA, grey.data()));
    Write("picture_png", "seed-rgb", WritePng(3, 1, PNG_FORMAT_RGB, grey.data()));
    const uint16_t deep[] = {0, 65535, 30000, 65535, 65535, 0, 1000, 32768};
    Write("picture_png", "seed-16-bit", WritePng(2, 1, PNG_FORMAT_LINEAR_RGB_ALPHA, deep));
    const Bytes indices = {0, 1, 2, 1, 0, 2};
    const Bytes colours = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0};
    Write("picture_png", "seed-palette", WritePng(3, 2, PNG_FORMAT_RGBA_COLORMAP, indices.data(), colours));

    // 67 bytes claiming 16384 x 16384 RGBA: once 1 GiB was allocated for it.
    Bytes huge = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PutChunk(huge, "IHDR", {0, 0, 0x40, 0, 0, 0, 0x40, 0, 8, 6, 0, 0, 0});
    uint8_t row[2] = {0, 0};
    Bytes deflated(64);
    uLongf deflatedSize = deflated.size();
    compress2(deflated.data(), &deflatedSize, row, sizeof row, 9);
    deflated.resize(deflatedSize);
    PutChunk(huge, "IDAT", deflated);
    PutChunk(huge, "IEND", {});
    Write("picture_png", "regress-16384-square-in-67-bytes", huge);
}

Bytes Joined(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

void MakeTgaSeeds()
{
    DecodedImage opaque = Gradient(5, 3);
    for (size_t i = 3; i < opaque.rgba.size(); i += 4)
        opaque.rgba[i] = 255;
    Write("picture_tga", "seed-kit-opaque", Encoded(2, opaque));
    Write("picture_tga", "seed-kit-alpha", Encoded(2, Gradient(4, 2)));
    Write("picture_tga", "seed-rle-top-down",
          Joined(TgaHeader(10, 4, 2, 24, 0x20), {0x83, 1, 2, 3, 0x02, 9, 9, 9, 8, 8, 8, 7, 7, 7, 0x80, 4, 5, 6}));
    Bytes mapped = TgaHeader(1, 2, 2, 8, 0x10);
    mapped[1] = 1;
    mapped[5] = 3;
    mapped[7] = 24;
    Write("picture_tga", "seed-colour-map-right-to-left", Joined(mapped, {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 1, 2, 1}));
    Bytes mappedRle = TgaHeader(9, 4, 1, 8, 0);
    mappedRle[1] = 1;
    mappedRle[5] = 2;
    mappedRle[7] = 16;
    Write("picture_tga", "seed-colour-map-rle", Joined(mappedRle, {0x1f, 0x7c, 0xe0, 0x03, 0x83, 1}));
    Write("picture_tga", "seed-grey", Joined(TgaHeader(3, 3, 1, 8, 0), {0, 128, 255}));
    Write("picture_tga", "seed-grey-alpha-rle", Joined(TgaHeader(11, 3, 1, 16, 0x28), {0x82, 200, 100}));
    Write("picture_tga", "seed-15-bit-rle", Joined(TgaHeader(10, 2, 2, 16, 0), {0x81, 0x1f, 0x00, 0x01, 0xe0, 0x03, 0xff, 0x7f}));

    // 22 bytes: a 16384 x 16384 run-length picture with one run in it. Once 1 GiB was
    // allocated and filled for it before the first pixel was read.
    Write("picture_tga", "regress-rle-16384-square-in-22-bytes", Joined(TgaHeader(10, 16384, 16384, 24, 0), {0xff, 1, 2, 3}));
}

// ---- Sounds ----

void MakeOggSeeds()
{
    struct Tone {
        const char* name;
        int rate, channels;
        double seconds;
    } tones[] = {
        {"seed-8000-mono", 8000, 1, 0.05},
        {"seed-22050-mono", 22050, 1, 0.05},
        {"seed-44100-stereo", 44100, 2, 0.04},
        {"seed-48000-stereo", 48000, 2, 0.03},
        {"seed-11025-six-channels", 11025, 6, 0.02},
    };
    const std::string path = (SeedCorpus / ".seed-maker.ogg").string();
    Bytes chained;
    size_t secondLink = 0;
    for (const Tone& tone : tones) {
        if (!audio_fixtures::WriteToneOgg(path, tone.rate, tone.channels, tone.seconds, 0.5)) {
            std::fprintf(stderr, "cannot encode a seed sound\n");
            std::exit(1);
        }
        const Bytes bytes = ReadFile(path);
        Write("ogg_sample", tone.name, bytes);
        Write("ogg_stream", tone.name, bytes);
        if (tone.rate == 22050 || tone.rate == 44100) {
            secondLink = chained.size();
            chained.insert(chained.end(), bytes.begin(), bytes.end());
        }
    }
    std::remove(path.c_str());
    // Two files one after the other, a stream whose format changes at the join; the second
    // link needs a serial number of its own.
    for (size_t at = secondLink; at + OggPageHeader <= chained.size(); ++at)
        if (std::memcmp(&chained[at], "OggS", 4) == 0)
            chained[at + OggSerialAt] = 2;
    MendPageChecksums(chained.data(), chained.size());
    Write("ogg_sample", "seed-chained-formats", chained);
    Write("ogg_stream", "seed-chained-formats", chained);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s corpus-folder\n", argv[0]);
        return 2;
    }
    SeedCorpus = argv[1];
    MakeIniSeeds();
    MakePrefsSeeds();
    MakeJpegSeeds();
    MakePngSeeds();
    MakeTgaSeeds();
    MakeOggSeeds();
    return 0;
}
