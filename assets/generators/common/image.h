// Pictures as the generators make them: 8-bit RGBA, rows top-down.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}

    uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4]; }
    const uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4]; }
};

// Each writer creates the folders of the path and reports failure on stderr.
bool WritePng(const Image& image, const std::string& path);
bool WriteJpeg(const Image& image, const std::string& path, int quality = 92);
// Uncompressed 32-bit TGA with alpha, top-left origin.
bool WriteTga(const Image& image, const std::string& path);
// Any of the three, by the path's extension (.png, .jpg, .tga).
bool WriteImage(const Image& image, const std::string& path);
