// The picture decoders: whatever the bytes, a refusal with a reason and no picture, or a
// picture of sane sides holding exactly width x height x 4 bytes. PICTURE_NAME picks
// the decoder the content does not pick (only a TGA is known by its name).
#include "fuzz/fuzz_support.h"
#include "kit/image_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DecodedImage image;
    std::string error;
    if (!DecodeImageMemory(data, size, PICTURE_NAME, image, &error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(image.width == 0 && image.height == 0 && image.rgba.empty());
        return 0;
    }
    FUZZ_CHECK(image.width > 0 && image.width <= MaxImageSide);
    FUZZ_CHECK(image.height > 0 && image.height <= MaxImageSide);
    const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    FUZZ_CHECK(pixels <= MaxImagePixels);
    FUZZ_CHECK(image.rgba.size() == pixels * 4);
    return 0;
}
