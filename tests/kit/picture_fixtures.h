// Picture files made the way other tools make them, for the codec tests and the fuzz
// seeds: gradients, TGA headers, and JPEGs of every coding libjpeg writes.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

#include "kit/image_codec.h"

namespace picture_fixtures {

// Red across, green down, blue diagonal, alpha fading across: every pixel different.
inline DecodedImage Gradient(int width, int height)
{
    DecodedImage image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            p[0] = static_cast<uint8_t>(x * 255 / (width > 1 ? width - 1 : 1));
            p[1] = static_cast<uint8_t>(y * 255 / (height > 1 ? height - 1 : 1));
            p[2] = static_cast<uint8_t>((x + y) * 3);
            p[3] = static_cast<uint8_t>(255 - x);
        }
    }
    return image;
}

inline std::vector<uint8_t> TgaHeader(int type, int width, int height, int bits, int descriptor)
{
    std::vector<uint8_t> h(18, 0);
    h[2] = static_cast<uint8_t>(type);
    h[12] = static_cast<uint8_t>(width & 0xff);
    h[13] = static_cast<uint8_t>(width >> 8);
    h[14] = static_cast<uint8_t>(height & 0xff);
    h[15] = static_cast<uint8_t>(height >> 8);
    h[16] = static_cast<uint8_t>(bits);
    h[17] = static_cast<uint8_t>(descriptor);
    return h;
}

struct JpegCoding {
    int components = 3;  // 1 grey (from the red channel), 3 colour
    int quality = 90;
    bool progressive = false;
    bool arithmetic = false;
    int restartRows = 0;
};

inline std::vector<uint8_t> JpegOf(const DecodedImage& image, const JpegCoding& coding = {})
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = coding.components;
    info.in_color_space = coding.components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, coding.quality, TRUE);
    if (coding.progressive) {
        jpeg_simple_progression(&info);
    }
    info.arith_code = coding.arithmetic ? TRUE : FALSE;
    info.restart_in_rows = coding.restartRows;
    jpeg_start_compress(&info, TRUE);
    const size_t components = static_cast<size_t>(coding.components);
    std::vector<uint8_t> row(static_cast<size_t>(image.width) * components);
    while (info.next_scanline < info.image_height) {
        const uint8_t* in = &image.rgba[static_cast<size_t>(info.next_scanline) * static_cast<size_t>(image.width) * 4];
        for (size_t x = 0; x < static_cast<size_t>(image.width); ++x) {
            for (size_t c = 0; c < components; ++c) {
                row[x * components + c] = in[x * 4 + c];
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

// Where the first marker with that code stands (its 0xFF), or 0.
inline size_t FindJpegMarker(const std::vector<uint8_t>& bytes, uint8_t code)
{
    for (size_t i = 2; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == code) {
            return i;
        }
    }
    return 0;
}

// The first byte of entropy-coded data, after the scan header.
inline size_t JpegScanData(const std::vector<uint8_t>& bytes)
{
    const size_t scan = FindJpegMarker(bytes, 0xDA);
    return scan + 2 + (static_cast<size_t>(bytes[scan + 2]) << 8 | bytes[scan + 3]);
}

// A frame (SOF0) that claims another size than its data holds.
inline void PatchJpegFrame(std::vector<uint8_t>& bytes, int width, int height)
{
    const size_t frame = FindJpegMarker(bytes, 0xC0);
    bytes[frame + 5] = static_cast<uint8_t>(height >> 8);
    bytes[frame + 6] = static_cast<uint8_t>(height & 0xff);
    bytes[frame + 7] = static_cast<uint8_t>(width >> 8);
    bytes[frame + 8] = static_cast<uint8_t>(width & 0xff);
}

}  // namespace picture_fixtures
