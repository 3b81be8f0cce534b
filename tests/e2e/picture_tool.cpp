// Converts any picture the game reads into an uncompressed top-down TGA, so the
// end-to-end checks compare screenshots with the shipped pictures without a JPEG reader.
#include <cstdio>
#include <string>

#include "kit/image_codec.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <picture> <out.tga>\n", argv[0]);
        return 2;
    }
    DecodedImage image;
    std::string error;
    if (!DecodeImageFile(argv[1], image, &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return EncodeImageFile(argv[2], 2, image) ? 0 : 1;
}
