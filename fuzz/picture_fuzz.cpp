// The picture decoders: whatever the bytes, a refusal with a reason and no picture, or a
// picture of sane sides holding exactly width x height x 4 bytes. PICTURE_NAME picks
// the decoder the content does not pick (only a TGA is known by its name).
#include "fuzz/fuzz_support.h"
#include "kit/image_codec.h"

namespace {

// The header fields that choose a decoder's path: a PNG's depth, colour type and
// interlace; a JPEG's frame type and component count; a TGA's map, type, depth and origin.
std::string Layout(const uint8_t* data, size_t size)
{
    if (size >= 29 && data[0] == 0x89)
        return std::string(reinterpret_cast<const char*>(data) + 24, 5);
    if (size >= 3 && data[0] == 0xFF) {
        for (size_t i = 2; i + 9 < size; ++i) {
            const uint8_t code = data[i + 1];
            if (data[i] == 0xFF && code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC)
                return {static_cast<char>(code), static_cast<char>(data[i + 9])};
        }
        return std::string();
    }
    if (size >= 18)
        return {static_cast<char>(data[1]), static_cast<char>(data[2]), static_cast<char>(data[7]),
                static_cast<char>(data[16]), static_cast<char>(data[17])};
    return std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DecodedImage image;
    std::string error;
    if (!DecodeImageMemory(data, size, PICTURE_NAME, image, &error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(image.width == 0 && image.height == 0 && image.rgba.empty());
        NoteError(error);
        return 0;
    }
    FUZZ_CHECK(image.width > 0 && image.width <= MaxImageSide);
    FUZZ_CHECK(image.height > 0 && image.height <= MaxImageSide);
    const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    FUZZ_CHECK(pixels <= MaxImagePixels);
    FUZZ_CHECK(image.rgba.size() == pixels * 4);
    // Row ends and block edges fall differently for each width and height modulo 8.
    NoteOutcome(Layout(data, size) + std::to_string(image.width % 8) + "x" + std::to_string(image.height % 8));
    return 0;
}
