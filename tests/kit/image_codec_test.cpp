// Picture files: what the game's pictures and screenshots need, and damaged files that
// must be refused rather than end the game.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include "kit/image_codec.h"
#include "kit_test_support.h"
#include "picture_fixtures.h"

namespace {

using picture_fixtures::Gradient;
using picture_fixtures::JpegOf;
using picture_fixtures::TgaHeader;

// Checks the picture codec by round trips and by hand-made files. Pictures built in memory go
// through EncodeImageFile to a scratch folder and come back through DecodeImageFile, or through
// the Decode helper when the bytes were assembled or altered here. Decode also holds each refusal
// to the same terms: an error text and no pixels left. The TGA tests build headers byte by byte,
// while JPEG and PNG damage starts from a good file, so that a refusal can be put down to the one
// change made.
std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream closes when it goes out of scope, so the bytes are on disk before the caller decodes
// the file.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Wraps DecodeImageMemory so that each refusal in these tests is also checked for its error text
// and emptied pixels. The return value is left for the caller to judge.
bool Decode(const std::vector<uint8_t>& bytes, DecodedImage& image, const char* name = "x.tga")
{
    std::string error;
    bool ok = DecodeImageMemory(bytes.data(), bytes.size(), name, image, &error);
    if (!ok) {
        EXPECT_FALSE(error.empty());
        // Callers pass the same image again and again, so pixels left from an earlier success
        // would show up here.
        EXPECT_TRUE(image.rgba.empty());
    }
    return ok;
}

TEST(TgaTest, WrittenPicturesReadBackExactly)
{
    ScratchFolder scratch;
    DecodedImage withAlpha = Gradient(7, 5);
    DecodedImage opaque = SolidImage(3, 4, 10, 20, 30);
    // One odd pixel in the bottom right corner breaks the symmetry of the plain picture; without
    // it, a swapped row order would go unnoticed.
    PixelAt(opaque, 2, 3)[0] = 99;
    // Both rounds write to the same path, so the second also replaces an existing file.
    for (const DecodedImage* image : {&withAlpha, &opaque}) {
        std::string path = scratch.File("round.tga");
        ASSERT_TRUE(EncodeImageFile(path, 2, *image));
        std::vector<uint8_t> bytes = ReadBytes(path);
        // Screenshots (opaque) are 24 bits, bottom-left origin; pictures with alpha keep it.
        EXPECT_EQ(bytes[16], image == &opaque ? 24 : 32);
        // With bit 0x20 clear the bottom row is stored first, so the exact match below also needs
        // the decoder to turn the rows over.
        EXPECT_EQ(bytes[17] & 0x20, 0);
        DecodedImage back;
        ASSERT_TRUE(DecodeImageFile(path, back));
        EXPECT_EQ(back.width, image->width);
        EXPECT_EQ(back.height, image->height);
        EXPECT_EQ(back.rgba, image->rgba);
        // No temporary file beside the target may remain after a successful write.
        EXPECT_FALSE(std::ifstream(path + ".tmp").good());
    }
}

// 2 x 2 pictures in the layouts other tools write: red, green / blue, white as seen.
TEST(TgaTest, ReadsBothOriginsRleGreyAndColourMaps)
{
    // RGBA with the top row first, the order in which the decoder must hand over each of the four
    // layouts.
    const std::vector<uint8_t> seen = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::vector<uint8_t> topDown = TgaHeader(2, 2, 2, 24, 0x20);
    // TGA stores blue, green, red, so 0, 0, 255 is red.
    topDown.insert(topDown.end(), {0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255});
    std::vector<uint8_t> bottomUp = TgaHeader(2, 2, 2, 32, 0x08);
    // The bottom row comes first here: blue and white, then red and green, each as blue, green,
    // red, alpha.
    bottomUp.insert(bottomUp.end(), {255, 0, 0, 255, 255, 255, 255, 255, 0, 0, 255, 255, 0, 255, 0, 255});
    std::vector<uint8_t> rle = TgaHeader(10, 2, 2, 24, 0x20);
    // The low seven bits of a packet byte are the pixel count less one, and the top bit marks a
    // run. So 0x01 brings two literal pixels, 0x00 one, and 0x80 a run of a single white pixel.
    rle.insert(rle.end(), {0x01, 0, 0, 255, 0, 255, 0, 0x00, 255, 0, 0, 0x80, 255, 255, 255});
    std::vector<uint8_t> mapped = TgaHeader(1, 2, 2, 8, 0x20);
    mapped[1] = 1;
    mapped[5] = 4;  // four entries of 24 bits
    mapped[7] = 24;
    // Twelve bytes of map, entries in blue, green, red order, then one index for each of the four
    // pixels.
    mapped.insert(mapped.end(), {0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 0, 1, 2, 3});
    for (const auto& file : {topDown, bottomUp, rle, mapped}) {
        DecodedImage image;
        ASSERT_TRUE(Decode(file, image));
        EXPECT_EQ(image.rgba, seen);
    }

    std::vector<uint8_t> grey = TgaHeader(3, 2, 1, 8, 0x20);
    grey.insert(grey.end(), {0, 200});
    DecodedImage image;
    ASSERT_TRUE(Decode(grey, image));
    // A single grey byte fills all three colours, and alpha becomes 255.
    EXPECT_EQ(image.rgba, (std::vector<uint8_t>{0, 0, 0, 255, 200, 200, 200, 255}));
}

TEST(TgaTest, DamagedHeadersAndShortFilesAreRefused)
{
    std::vector<uint8_t> good = TgaHeader(2, 2, 2, 24, 0);
    // 2 x 2 pixels of 3 bytes make exactly the 12 bytes needed, so dropping even one must be
    // noticed.
    good.resize(good.size() + 12, 7);
    std::vector<uint8_t> cutHeader(good.begin(), good.begin() + 17);
    std::vector<uint8_t> cutPixels(good.begin(), good.end() - 1);
    std::vector<uint8_t> zeroWidth = good;
    // The high byte is already 0, so clearing the low one makes the whole width 0.
    zeroWidth[12] = 0;
    std::vector<uint8_t> zeroHeight = good;
    zeroHeight[14] = 0;
    std::vector<uint8_t> huge = TgaHeader(2, 65535, 65535, 32, 0);  // would need 16 GB
    std::vector<uint8_t> badType = good;
    badType[2] = 5;
    std::vector<uint8_t> badDepth = good;
    badDepth[16] = 12;
    std::vector<uint8_t> idPastEnd = good;
    // Byte 0 is the length of the id field before the pixels; skipping 200 bytes would run beyond
    // this 30-byte file.
    idPastEnd[0] = 200;
    std::vector<uint8_t> runPastPicture = TgaHeader(10, 2, 2, 24, 0);
    runPastPicture.insert(runPastPicture.end(), {0x84, 1, 2, 3});  // five pixels of four
    std::vector<uint8_t> runCutShort = TgaHeader(10, 2, 2, 24, 0);
    // 0x03 announces four literal pixels, 12 bytes, but only six follow.
    runCutShort.insert(runCutShort.end(), {0x03, 1, 2, 3, 4, 5, 6});
    std::vector<uint8_t> indexOutsideMap = TgaHeader(1, 1, 1, 8, 0);
    indexOutsideMap[1] = 1;
    indexOutsideMap[5] = 1;
    indexOutsideMap[7] = 24;
    // A map with one entry, then a pixel asking for entry 9.
    indexOutsideMap.insert(indexOutsideMap.end(), {1, 2, 3, 9});
    std::vector<uint8_t> mapCutShort = indexOutsideMap;
    // 200 entries of 3 bytes need 600 bytes where only four follow the header.
    mapCutShort[5] = 200;

    DecodedImage image;
    // The unchanged file must decode first, or the refusals below would prove nothing about the
    // single change in each copy.
    ASSERT_TRUE(Decode(good, image));
    const std::vector<uint8_t>* refused[] = {&cutHeader, &cutPixels, &zeroWidth,      &zeroHeight,
                                             &huge,      &badType,   &badDepth,       &idPastEnd,
                                             &runPastPicture, &runCutShort, &indexOutsideMap, &mapCutShort};
    for (size_t i = 0; i < std::size(refused); ++i) {
        EXPECT_FALSE(Decode(*refused[i], image)) << "case " << i;
    }
}

// A grey JPEG made with libjpeg directly, as other tools would.
std::vector<uint8_t> GreyJpeg(int width, int height)
{
    return JpegOf(SolidImage(width, height, 180, 180, 180), {1, 95});
}

TEST(JpegPngTest, DecodeToRgbaWithOpaqueAlphaWhereTheFileHasNone)
{
    ScratchFolder scratch;
    DecodedImage source = Gradient(32, 24);

    ASSERT_TRUE(EncodeImageFile(scratch.File("a.png"), 3, source));
    DecodedImage png;
    ASSERT_TRUE(DecodeImageFile(scratch.File("a.png"), png));
    // PNG loses nothing, so even the falling alpha must come back exactly.
    EXPECT_EQ(png.rgba, source.rgba);

    ASSERT_TRUE(EncodeImageFile(scratch.File("a.jpg"), 1, source));
    DecodedImage jpeg;
    ASSERT_TRUE(DecodeImageFile(scratch.File("a.jpg"), jpeg));
    ASSERT_EQ(jpeg.width, 32);
    ASSERT_EQ(jpeg.height, 24);
    for (int y = 0; y < 24; y += 5) {
        for (int x = 0; x < 32; x += 5) {
            for (int c = 0; c < 3; ++c) {
                // JPEG is lossy, hence the wide margin for colours. Alpha gets none, since JPEG
                // can't store it: it must be 255 even where the source had less.
                EXPECT_NEAR(PixelAt(jpeg, x, y)[c], PixelAt(source, x, y)[c], 24) << x << "," << y;
            }
            EXPECT_EQ(PixelAt(jpeg, x, y)[3], 255);
        }
    }

    DecodedImage grey;
    // 9 x 7 is no multiple of the 8 x 8 JPEG block, so the decoder must also drop the padding.
    std::vector<uint8_t> greyFile = GreyJpeg(9, 7);
    // Chosen by content, whatever the name says.
    ASSERT_TRUE(Decode(greyFile, grey, "grey.tga"));
    EXPECT_EQ(grey.width, 9);
    const uint8_t* p = PixelAt(grey, 4, 3);
    EXPECT_NEAR(p[0], 180, 2);
    EXPECT_EQ(p[0], p[1]);
    EXPECT_EQ(p[1], p[2]);
    EXPECT_EQ(p[3], 255);
}

TEST(JpegPngTest, ScreenshotFormatsAreWrittenAndScaledByArea)
{
    ScratchFolder scratch;
    DecodedImage checks = SolidImage(4, 2, 0, 0, 0);
    PixelAt(checks, 0, 0)[0] = 200;
    PixelAt(checks, 1, 1)[0] = 100;
    // Each result pixel covers a 2 x 2 block; the left one averages 200, 100, 0 and 0 to 75.
    DecodedImage half = ScaleImage(checks, 2, 1);
    EXPECT_EQ(PixelAt(half, 0, 0)[0], 75);  // the mean of its 2 x 2 block
    EXPECT_EQ(PixelAt(half, 1, 0)[0], 0);

    // Enlarging by uneven ratios must keep a plain colour right up to the last corner.
    DecodedImage wide = ScaleImage(SolidImage(3, 3, 9, 9, 9), 7, 5);
    EXPECT_EQ(wide.width, 7);
    EXPECT_EQ(PixelAt(wide, 6, 4)[0], 9);

    std::string bmp = scratch.File("shot.bmp");
    ASSERT_TRUE(EncodeImageFile(bmp, 0, SolidImage(3, 2, 1, 2, 3)));
    std::vector<uint8_t> bytes = ReadBytes(bmp);
    // 54 bytes of headers, then two rows of 3 x 3 = 9 bytes, each padded to 12.
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[54], 3);  // blue first
    // A format number with no writer and a folder that does not exist must both return false.
    EXPECT_FALSE(EncodeImageFile(scratch.File("shot.xyz"), 7, checks));
    EXPECT_FALSE(EncodeImageFile(scratch.File("no/such/folder/shot.tga"), 2, checks));
}

// Cut and scrambled copies of good files of each kind: all refused or decoded, never
// a crash or an exit.
TEST(BadPictureTest, DamagedFilesNeverEndTheProcess)
{
    ScratchFolder scratch;
    DecodedImage source = Gradient(40, 30);
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
    for (auto [format, name] : {std::pair<int, const char*>{1, "a.jpg"}, {2, "a.tga"}, {3, "a.png"}}) {
        ASSERT_TRUE(EncodeImageFile(scratch.File(name), format, source));
        files.emplace_back(name, ReadBytes(scratch.File(name)));
    }
    std::vector<uint8_t> rle = TgaHeader(10, 40, 30, 24, 0);
    // Twelve packets of 0xE3, each a run of 0x63 + 1 = 100 pixels, fill 40 x 30 exactly.
    for (int i = 0; i < 40 * 30 / 100; ++i) {
        rle.insert(rle.end(), {0xE3, 1, 2, 3});
    }
    files.emplace_back("rle.tga", rle);
    files.emplace_back("grey.jpg", GreyJpeg(40, 30));

    // A fixed seed repeats the same damage on every run, so a failure can be reproduced.
    std::mt19937 random(12345);
    DecodedImage image;
    for (const auto& [name, good] : files) {
        ASSERT_TRUE(Decode(good, image, name.c_str())) << name;
        // A PNG cut inside its closing chunk still holds every pixel.
        const size_t trailer = name == "a.png" ? 12 : 0;
        // Starts with an empty file and takes at most 97 cuts, whatever the file's size.
        for (size_t cut = 0; cut + trailer < good.size(); cut += 1 + good.size() / 97) {
            std::vector<uint8_t> shorter(good.begin(), good.begin() + static_cast<long>(cut));
            EXPECT_FALSE(Decode(shorter, image, name.c_str())) << name << " cut at " << cut;
        }
        for (int round = 0; round < 200; ++round) {
            std::vector<uint8_t> scrambled = good;
            for (int k = 0; k < 8; ++k) {
                // Positions may repeat, so up to eight bytes change, anywhere in the file
                // including the header.
                scrambled[random() % scrambled.size()] = static_cast<uint8_t>(random());
            }
            // The result is ignored because a scrambled file may still decode; Decode checks the
            // error and the emptied pixels if it does not.
            Decode(scrambled, image, name.c_str());
        }
    }

    EXPECT_FALSE(DecodeImageFile(scratch.File("missing.png"), image));
    WriteBytes(scratch.File("text.jpg"), {'h', 'e', 'l', 'l', 'o'});
    std::string error;
    EXPECT_FALSE(DecodeImageFile(scratch.File("text.jpg"), image, &error));
    // The message must name the file, so that a player's bad picture can be found.
    EXPECT_NE(error.find("text.jpg"), std::string::npos);
}

// A JPEG whose frame header claims 20000 x 20000 is refused before the decoder
// allocates anything.
TEST(BadPictureTest, OversizedJpegAndPngAreRefused)
{
    std::vector<uint8_t> jpeg = GreyJpeg(8, 8);
    picture_fixtures::PatchJpegFrame(jpeg, 20000, 20000);
    DecodedImage image;
    std::string error;
    EXPECT_FALSE(DecodeImageMemory(jpeg.data(), jpeg.size(), "big.jpg", image, &error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;

    ScratchFolder scratch;
    ASSERT_TRUE(EncodeImageFile(scratch.File("a.png"), 3, SolidImage(4, 4, 1, 2, 3)));
    std::vector<uint8_t> png = ReadBytes(scratch.File("a.png"));
    // Width 20000 in the header, with a correct checksum: libpng itself would accept it.
    png[16] = 0;
    png[17] = 0;
    png[18] = 0x4E;
    png[19] = 0x20;
    uLong crc = crc32(0, &png[12], 17);
    for (int i = 0; i < 4; ++i) {
        png[29 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    }
    EXPECT_FALSE(DecodeImageMemory(png.data(), png.size(), "big.png", image, &error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

// libjpeg decodes each of these "fine": it pads with grey, skips to the next marker or
// guesses past a code its tables do not hold, and only warns. Each is damage.
TEST(BadPictureTest, EveryJpegWarningIsDamage)
{
    const std::vector<uint8_t> good = JpegOf(Gradient(40, 30));
    const size_t data = picture_fixtures::JpegScanData(good);
    const size_t end = good.size() - 2;  // the end marker
    std::vector<std::pair<std::string, std::vector<uint8_t>>> damaged;
    for (size_t cut = data; cut < end; cut += 1 + (end - data) / 40) {
        std::vector<uint8_t> file(good.begin(), good.begin() + static_cast<long>(cut));
        file.insert(file.end(), {0xFF, 0xD9});
        damaged.emplace_back("scan cut at " + std::to_string(cut) + " before the end marker", file);
    }
    std::vector<uint8_t> ones = good;
    for (size_t i = data; i + 1 < end; i += 2) {
        ones[i] = 0xFF;
        ones[i + 1] = 0x00;  // a stuffed 0xFF: data, not a marker
    }
    damaged.emplace_back("a scan of one bits only, no Huffman code", ones);
    std::vector<uint8_t> stray = good;
    stray.insert(stray.begin() + static_cast<long>(picture_fixtures::FindJpegMarker(good, 0xDB)), {0x12, 0x34});
    damaged.emplace_back("stray bytes before a marker", stray);

    DecodedImage image;
    ASSERT_TRUE(Decode(good, image, "a.jpg"));
    for (const auto& [what, file] : damaged) {
        std::string error;
        EXPECT_FALSE(DecodeImageMemory(file.data(), file.size(), "a.jpg", image, &error)) << what;
        EXPECT_NE(error.find("damaged JPEG"), std::string::npos) << what << ": " << error;
    }
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ADDRESS_SANITIZER 1
#endif

// The child's cap: its address space in a plain build. ASan maps terabytes of shadow, so
// there the child gets a limit on one allocation from the environment it starts with.
void CapAllocations(size_t megabytes)
{
#ifdef UNDER_ADDRESS_SANITIZER
    (void)megabytes;
#else
    size_t mapped = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmSize:", 0) == 0) {
            mapped = std::stoul(line.substr(7)) * 1024;
        }
    }
    const rlimit cap{mapped + (megabytes << 20), mapped + (megabytes << 20)};
    setrlimit(RLIMIT_AS, &cap);
#endif
}

// Runs `body` in a child process that cannot allocate more than `megabytes` more.
void ExpectWithinMemory(size_t megabytes, const std::function<void()>& body)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* old = std::getenv("ASAN_OPTIONS");
    const std::string saved = old ? old : "";
    setenv("ASAN_OPTIONS", (saved + (saved.empty() ? "" : ":") + "max_allocation_size_mb=" +
                            std::to_string(megabytes)).c_str(), 1);
    EXPECT_EXIT(
        {
            CapAllocations(megabytes);
            body();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    if (old) {
        setenv("ASAN_OPTIONS", saved.c_str(), 1);
    } else {
        unsetenv("ASAN_OPTIONS");
    }
}

// Headers of a few bytes that claim pictures up to 16384 x 16384 once each allocated and
// filled 1 GiB before a pixel was read, and with less memory free ended the process. The
// data bounds what is allocated, and past that the pixel limit.
TEST(BadPictureTest, HugePicturesAreRefusedBeforeAnyLargeAllocation)
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files = {
        {"rle.tga", ReadBytes(CorpusPath("picture_tga", "regress-rle-16384-square-in-22-bytes"))},
        {"huge.png", ReadBytes(CorpusPath("picture_png", "regress-16384-square-in-67-bytes"))},
        {"patched.jpg", ReadBytes(CorpusPath("picture_jpeg", "regress-frame-patched-to-16384"))},
    };
    ASSERT_EQ(files[0].second.size(), 22u);
    // Inside the pixel limit, and still far beyond what the data holds.
    std::vector<uint8_t> rle = TgaHeader(10, 2048, 2048, 24, 0);
    rle.insert(rle.end(), {0xff, 1, 2, 3});
    files.emplace_back("rle2048.tga", rle);
    std::vector<uint8_t> jpeg = JpegOf(Gradient(64, 64));
    picture_fixtures::PatchJpegFrame(jpeg, 2048, 2048);
    files.emplace_back("patched2048.jpg", jpeg);
    std::vector<uint8_t> raw = TgaHeader(2, 2048, 2048, 32, 0);
    raw.resize(raw.size() + 2048 * 4 * 100, 0);
    files.emplace_back("raw2048.tga", raw);
    // Data enough for a picture past the pixel limit: 16384 x 257 in runs of 128.
    std::vector<uint8_t> wide = TgaHeader(10, 16384, 257, 24, 0);
    for (int run = 0; run < 128 * 257; ++run) {
        wide.insert(wide.end(), {0xff, 9, 9, 9});
    }
    files.emplace_back("wide.tga", wide);

    ExpectWithinMemory(12, [&] {
        for (const auto& [name, bytes] : files) {
            DecodedImage image;
            std::string error;
            if (DecodeImageMemory(bytes.data(), bytes.size(), name, image, &error) || error.empty()) {
                std::fprintf(stderr, "%s was not refused\n", name.c_str());
                std::exit(1);
            }
        }
    });
}

// A picture the data can hold, but memory cannot: refused like a damaged one.
TEST(BadPictureTest, PictureThatDoesNotFitInMemoryIsRefused)
{
#ifdef UNDER_ADDRESS_SANITIZER
    GTEST_SKIP() << "ASan ends the process where a plain build throws std::bad_alloc";
#else
    ScratchFolder scratch;
    const std::string path = scratch.File("big.png");
    ASSERT_TRUE(EncodeImageFile(path, 3, SolidImage(2048, 2048, 10, 20, 30)));
    ExpectWithinMemory(12, [&] {
        DecodedImage image;
        std::string error;
        const bool decoded = DecodeImageFile(path, image, &error);
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(!decoded && error.find("memory") != std::string::npos ? 0 : 1);
    });
#endif
}

}  // namespace
