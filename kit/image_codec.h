// Picture files to and from 8-bit RGBA in memory, with no display needed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Longest side the decoders accept; bigger files are refused before any allocation.
constexpr int MaxImageSide = 16384;
// Most pixels a decoded picture may hold (16 MiB of RGBA): four times the game's largest
// picture, 1024 x 1024. A few hundred bytes of arithmetic-coded JPEG can fill that.
constexpr size_t MaxImagePixels = size_t(2048) * 2048;

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows top-down
};

// JPEG, PNG or TGA, chosen by content. False with a reason for a missing, damaged or
// oversized file, or one whose picture does not fit in memory; never ends the process.
bool DecodeImageFile(const std::string& path, DecodedImage& image, std::string* error = nullptr);
bool DecodeImageMemory(const uint8_t* data, size_t size, const std::string& name,
                       DecodedImage& image, std::string* error = nullptr);

// Format 0 BMP, 1 JPEG, 2 TGA, 3 PNG. Written to a temporary name and renamed.
bool EncodeImageFile(const std::string& path, int format, const DecodedImage& image);

// A box-filtered copy at another size (the screenshots' scaling).
DecodedImage ScaleImage(const DecodedImage& source, int width, int height);
