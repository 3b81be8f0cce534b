/*
 * Stores an 8-bit RGBA picture on disk as PNG, JPEG or TGA, the format being picked by the ending
 * of the path. The JPEG and TGA writers go through OpenForWriting, which makes the folder and
 * opens the file, then send the picture row by row from the top. The PNG writer only needs the
 * folder, as libpng opens the file itself and takes the whole pixel buffer in one call. The result
 * is a bool, with false for failure.
 */
#include "common/image.h"

#include <cstdio>
#include <filesystem>

#include <jpeglib.h>
#include <png.h>

namespace {

bool PrepareFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // A folder that already exists makes create_directories return false without an error, so the
    // error code decides and not the return value.
    return !error;
}

// Null when the folder cannot be made (quietly) or the file cannot be opened (said on stderr).
FILE* OpenForWriting(const std::string& path)
{
    if (!PrepareFolder(path))
        return nullptr;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return file;
}

bool EndsWith(const std::string& text, const char* ending)
{
    const std::string tail(ending);
    // The length test must come first: for a text shorter than the ending the unsigned subtraction
    // would wrap around. The match is case-sensitive, so "a.PNG" does not end with ".png".
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

bool WritePng(const Image& image, const std::string& path)
{
    if (!PrepareFolder(path)) {
        std::fprintf(stderr, "cannot make the folder of %s\n", path.c_str());
        return false;
    }
    // libpng's simplified API expects a zeroed structure with only the version, size and format
    // filled in.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The zeros mean no conversion to 8 bits and rows packed without gaps; RGBA has no palette,
    // hence the null colour map.
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr)) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), png.message);
        return false;
    }
    return true;
}

bool WriteJpeg(const Image& image, const std::string& path, int quality)
{
    FILE* file = OpenForWriting(path);
    if (!file)
        return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    // JPEG has no alpha channel, so three of the four bytes of a pixel are passed on.
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs in_color_space to be set, and overwrites quality and sampling, so those two are set
    // afterwards.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Full-resolution colour: thin coloured lines and small text survive.
    info.comp_info[0].h_samp_factor = 1;
    // The chroma planes default to 1x1, so with luma at 1x1 the planes are equally large.
    info.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(image.width) * 3);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
        const uint8_t* source = image.Pixel(0, static_cast<int>(info.next_scanline));
        // Pixel x = 2 reads bytes 8 to 10 of the source and fills bytes 6 to 8 of the row.
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < 3; ++c)
                row[static_cast<size_t>(x) * 3 + static_cast<size_t>(c)] = source[x * 4 + c];
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Writes out the rest of the stream, so it has to run before the file is closed.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

bool WriteTga(const Image& image, const std::string& path)
{
    FILE* file = OpenForWriting(path);
    if (!file)
        return false;
    uint8_t header[18] = {};
    header[2] = 2;  // uncompressed true colour
    // Sizes are 16-bit, low byte first: a width of 640 is stored as 128, 2.
    header[12] = static_cast<uint8_t>(image.width & 0xff);
    header[13] = static_cast<uint8_t>(image.width >> 8);
    header[14] = static_cast<uint8_t>(image.height & 0xff);
    header[15] = static_cast<uint8_t>(image.height >> 8);
    header[16] = 32;
    header[17] = 0x20 | 8;  // top-left origin, 8 alpha bits
    std::fwrite(header, 1, sizeof header, file);
    std::vector<uint8_t> row(static_cast<size_t>(image.width) * 4);
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* source = image.Pixel(0, y);
        for (int x = 0; x < image.width; ++x) {
            uint8_t* out = &row[static_cast<size_t>(x) * 4];
            // TGA keeps its pixels as blue, green, red, alpha, so red and blue change places.
            out[0] = source[x * 4 + 2];
            out[1] = source[x * 4 + 1];
            out[2] = source[x * 4 + 0];
            out[3] = source[x * 4 + 3];
        }
        std::fwrite(row.data(), 1, row.size(), file);
    }
    return std::fclose(file) == 0;
}

bool WriteImage(const Image& image, const std::string& path)
{
    if (EndsWith(path, ".png"))
        return WritePng(image, path);
    if (EndsWith(path, ".jpg"))
        return WriteJpeg(image, path);
    if (EndsWith(path, ".tga"))
        return WriteTga(image, path);
    std::fprintf(stderr, "no writer for %s\n", path.c_str());
    return false;
}
