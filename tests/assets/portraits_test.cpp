// The painted boxer portraits, made twice by their generator into folders of their own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "kit/image_codec.h"

namespace {

namespace fs = std::filesystem;

// The path is taken from the dist folder, so the test does not depend on the directory it is
// started in.
const std::string Generator = std::string(PUGNARA_DIST_DIR) + "/../assets/generators/gen_portraits";

// The number is padded to two digits, so 7 gives gfx/boxer07.jpg, relative to the folder a run
// writes into.
std::string PortraitName(int n)
{
    char name[32];
    std::snprintf(name, sizeof name, "gfx/boxer%02d.jpg", n);
    return name;
}

// A file that cannot be opened gives an empty string, not an error. Two missing files would
// therefore compare equal, which is why the caller asserts that the first one has bytes.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path Generate(const std::string& folder)
{
    // Other checkouts on the machine run this test too: a folder of this process's own.
    const fs::path out = fs::temp_directory_path() / (folder + "-" + std::to_string(getpid()));
    fs::remove_all(out);
    const std::string command = "\"" + Generator + "\" \"" + out.string() + "\" > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return out;
}

// Averages red, green and blue over a rectangle whose right and bottom are exclusive; it must not
// be empty. The row length is fixed at 256, so the image's size has to be checked first. The patch
// 112,112 to 144,124 averages 32 * 12 * 3 = 1152 values.
double MeanLevel(const DecodedImage& image, int x1, int y1, int x2, int y2)
{
    double sum = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            for (int c = 0; c < 3; ++c)
                sum += image.rgba[(static_cast<size_t>(y) * 256 + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c)];
    return sum / ((x2 - x1) * (y2 - y1) * 3);
}

TEST(Portraits, ReproducibleDistinctAndFitTheirNations)
{
    ASSERT_TRUE(fs::exists(Generator)) << Generator;
    const fs::path first = Generate("pugnara-portraits-a");
    const fs::path second = Generate("pugnara-portraits-b");
    std::vector<DecodedImage> faces;
    for (int n = 1; n <= 38; ++n) {
        const std::string name = PortraitName(n);
        const std::string bytes = ReadBytes(first / name);
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(bytes, ReadBytes(second / name)) << name << " differs between two runs";
        DecodedImage image;
        std::string error;
        ASSERT_TRUE(DecodeImageFile((first / name).string(), image, &error)) << name << ": " << error;
        ASSERT_EQ(image.width, 256) << name;
        ASSERT_EQ(image.height, 256) << name;
        // Portrait n ends up at index n - 1, because a failed assertion leaves the test before a
        // face could be skipped.
        faces.push_back(image);
    }
    // A career's boxers get pairwise different numbers, so no two may look nearly the same.
    for (size_t a = 0; a < faces.size(); ++a)
        for (size_t b = a + 1; b < faces.size(); ++b) {
            // Mean difference per colour channel, with alpha left out. Two faces that differ by 18
            // in one channel alone average exactly 6 and fail.
            double sum = 0;
            for (size_t i = 0; i < faces[a].rgba.size(); i += 4)
                for (size_t c = 0; c < 3; ++c)
                    sum += std::abs(faces[a].rgba[i + c] - faces[b].rgba[i + c]);
            EXPECT_GT(sum / (256.0 * 256.0 * 3.0), 6.0) << "portraits " << a + 1 << " and " << b + 1;
        }
    // Only African and Caribbean nations draw 29..38: dark skin on the cheeks and nose.
    for (int n = 29; n <= 38; ++n)
        EXPECT_LT(MeanLevel(faces[static_cast<size_t>(n - 1)], 112, 112, 144, 124), 110) << "portrait " << n;
    // A failed assertion returns before this point and leaves the folders for inspection; the next
    // run clears them in Generate.
    fs::remove_all(first);
    fs::remove_all(second);
}

// The boxers screen shows a portrait as it is: a face must read on every skin, so the middle
// of the face (brows to mouth) is lit above a dark lump and below a blown-out white.
TEST(Portraits, EveryFaceIsLitToRead)
{
    for (int n = 1; n <= 38; ++n) {
        const std::string name = PortraitName(n);
        DecodedImage image;
        std::string error;
        ASSERT_TRUE(DecodeImageFile(std::string(PUGNARA_DIST_DIR) + "/" + name, image, &error)) << name << ": " << error;
        ASSERT_EQ(image.width, 256) << name;
        const double face = MeanLevel(image, 104, 72, 152, 128);
        EXPECT_GT(face, 62) << name << " reads as a dark lump";
        EXPECT_LT(face, 200) << name << " is blown out";
    }
}

}  // namespace
