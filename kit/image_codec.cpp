// Picture files to and from RGBA8. Every decoder checks sizes before it touches memory
// and reports damage as an error: a bad file must never end the game.
#include "kit/image_codec.h"

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

namespace {

// Callers may pass a null error when they want no text, so the decoders report through here
// instead of writing to the pointer themselves.
void SetError(std::string* error, const std::string& text)
{
    if (error) {
        *error = text;
    }
}

// Takes long long so that the unsigned 32-bit sizes of libjpeg and libpng arrive without turning
// negative. Zero is refused along with negative sides.
bool SideFits(long long width, long long height)
{
    return width > 0 && height > 0 && width <= MaxImageSide && height <= MaxImageSide;
}

// What a decoder may allocate for: sides in range and not too many pixels in all.
bool PixelsFit(long long width, long long height)
{
    // The side test has to come first: it keeps negative values away from the casts to size_t.
    return SideFits(width, height) && static_cast<size_t>(width) * static_cast<size_t>(height) <= MaxImagePixels;
}

// Only text is lowered, so suffix must be given in lower case.
bool EndsWithNoCase(const std::string& text, const char* suffix)
{
    size_t n = std::strlen(suffix);
    // Without this the index text.size() - n below would wrap around for a short name.
    if (text.size() < n) {
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        // The cast matters: tolower is undefined for negative values, which a plain char holds for
        // bytes above 127.
        if (std::tolower(static_cast<unsigned char>(text[text.size() - n + i])) != suffix[i]) {
            return false;
        }
    }
    return true;
}

// ---- JPEG ----

struct JpegErrorTrap {
    // Must stay the first member: libjpeg hands back a pointer to the manager, and JpegErrorExit
    // casts it to the whole trap.
    jpeg_error_mgr manager;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's own handler calls exit(); jump back to the decoder instead.
void JpegErrorExit(j_common_ptr info)
{
    auto* trap = reinterpret_cast<JpegErrorTrap*>(info->err);
    (*info->err->format_message)(info, trap->message);
    // The 1 is what setjmp returns the second time, which leads into the clean-up branch. The
    // function that called setjmp must still be running.
    longjmp(trap->jump, 1);
}

void JpegQuiet(j_common_ptr) {}

// Every warning is damage: libjpeg warns where it pads data cut short with grey, skips
// bytes to find the next marker or meets a code its tables do not hold, and goes on.
void JpegWarningIsDamage(j_common_ptr info, int level)
{
    // libjpeg passes -1 for a warning and zero or more for trace messages, which are ignored here.
    if (level < 0) {
        JpegErrorExit(info);
    }
}

// A sequential Huffman-coded JPEG spends at least two bits on every 8 x 8 block of each
// component (a code for the DC difference, one for the end of block), so even with the
// widest subsampling a byte of it holds at most 512 pixels; the bound leaves twice that.
// Progressive and arithmetic coding have no such floor: the pixel limit holds those.
constexpr size_t JpegPixelsPerByte = 1024;

// longjmp skips destructors: every buffer lives in the caller's frame.
bool DecodeJpegInto(const uint8_t* data, size_t size, DecodedImage& image, std::vector<uint8_t>& row,
                    std::string* error)
{
    jpeg_decompress_struct info;
    JpegErrorTrap trap;
    // If creation itself fails, the branch below still calls jpeg_destroy_decompress, which
    // releases nothing while the memory manager pointer is null.
    std::memset(&info, 0, sizeof info);
    trap.message[0] = 0;
    // jpeg_std_error fills in the whole table, so the three replacements have to follow it.
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = JpegErrorExit;
    trap.manager.output_message = JpegQuiet;
    trap.manager.emit_message = JpegWarningIsDamage;
    // Armed before the first libjpeg call that can fail. It returns 0 now; any later error in this
    // function comes back here with 1, and whatever part of the picture was filled is dropped.
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        SetError(error, std::string("damaged JPEG: ") + trap.message);
        image = DecodedImage();
        return false;
    }
    jpeg_create_decompress(&info);
    // The source reads straight from data without copying it, so the buffer must stay alive until
    // the decoder is destroyed.
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // Both flags come from the header, so they mean something only after jpeg_read_header.
    const bool sequentialHuffman = !info.progressive_mode && !info.arith_code;
    // Runs before anything is allocated for the pixels. By the second test a sequential picture of
    // 2048 x 1024 needs a file of at least 2097152 / 1024 = 2048 bytes.
    if (!PixelsFit(info.image_width, info.image_height) ||
        (sequentialHuffman && static_cast<size_t>(info.image_width) * info.image_height / JpegPixelsPerByte > size)) {
        jpeg_destroy_decompress(&info);
        SetError(error, "JPEG too large");
        return false;
    }
    // Has to be set between reading the header, which picks a default, and starting. Grey pictures
    // are widened to three channels; a colour space libjpeg cannot convert raises an error and
    // ends in the setjmp branch.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        SetError(error, "JPEG of an unknown colour layout");
        return false;
    }
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    // Caught here because the decompressor is a C structure that no destructor would release if
    // the exception went on.
    try {
        // Filling with 255 sets the alpha in advance: the row loop writes only red, green and
        // blue.
        image.rgba.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 255);
        row.resize(static_cast<size_t>(image.width) * 3);
    } catch (const std::bad_alloc&) {
        jpeg_destroy_decompress(&info);
        SetError(error, "JPEG does not fit in memory");
        image = DecodedImage();
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {row.data()};
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        size_t y = info.output_scanline;
        jpeg_read_scanlines(&info, rows, 1);
        uint8_t* out = &image.rgba[y * static_cast<size_t>(image.width) * 4];
        for (int x = 0; x < image.width; ++x) {
            out[x * 4 + 0] = row[static_cast<size_t>(x) * 3 + 0];
            out[x * 4 + 1] = row[static_cast<size_t>(x) * 3 + 1];
            out[x * 4 + 2] = row[static_cast<size_t>(x) * 3 + 2];
        }
    }
    // Finishing reads on to the end marker, so damage after the last row still springs the trap
    // and rejects the picture.
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// Owns the row buffer on behalf of DecodeJpegInto, so that it is destroyed normally after a jump
// has ended in a plain return.
bool DecodeJpeg(const uint8_t* data, size_t size, DecodedImage& image, std::string* error)
{
    std::vector<uint8_t> row;
    return DecodeJpegInto(data, size, image, row, error);
}

// Drops the alpha channel, since JPEG has none. A library error, a failed write among them, comes
// back through the trap as false.
bool EncodeJpeg(FILE* file, const DecodedImage& image)
{
    jpeg_compress_struct info;
    JpegErrorTrap trap;
    std::memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = JpegErrorExit;
    trap.manager.output_message = JpegQuiet;
    // Built before setjmp, so a jump back finds it whole and the return there frees it.
    std::vector<uint8_t> row(static_cast<size_t>(image.width) * 3);
    if (setjmp(trap.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs in_color_space to be set already, and resets the quality, so jpeg_set_quality comes
    // after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const uint8_t* in = &image.rgba[static_cast<size_t>(info.next_scanline) * static_cast<size_t>(image.width) * 4];
        for (int x = 0; x < image.width; ++x) {
            row[static_cast<size_t>(x) * 3 + 0] = in[x * 4 + 0];
            row[static_cast<size_t>(x) * 3 + 1] = in[x * 4 + 1];
            row[static_cast<size_t>(x) * 3 + 2] = in[x * 4 + 2];
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Writes out what is still buffered, so this call too can fail and jump.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// ---- PNG (the simplified API traps libpng's errors itself) ----

constexpr size_t PngInflateLimit = 1032;

// Works in two steps: the first reads only the header, so that the size can be judged before the
// pixel buffer is allocated, and the second converts the pixels to RGBA. The picture is filled
// only once both have succeeded.
bool DecodePng(const uint8_t* data, size_t size, DecodedImage& image, std::string* error)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        SetError(error, std::string("damaged PNG: ") + png.message);
        png_image_free(&png);
        return false;
    }
    // Even at one bit a pixel every row needs its filter byte, and deflate makes at most
    // 1,032 bytes of one: a file smaller than that could never fill the picture.
    const size_t leastRowBytes = 1 + (static_cast<size_t>(png.width) + 7) / 8;
    // For 1000 x 1000 pixels a row takes at least 1 + 125 = 126 bytes, and 126000 / 1032 gives
    // 122, so a file of fewer than 122 bytes is refused.
    if (!PixelsFit(png.width, png.height) || leastRowBytes * png.height / PngInflateLimit > size) {
        png_image_free(&png);
        SetError(error, "PNG too large");
        return false;
    }
    // Set before PNG_IMAGE_SIZE, which works out the buffer size from the format: four bytes a
    // pixel here.
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels;
    try {
        pixels.resize(PNG_IMAGE_SIZE(png));
    } catch (const std::bad_alloc&) {
        png_image_free(&png);
        SetError(error, "PNG does not fit in memory");
        return false;
    }
    // The stride of 0 means rows packed without gaps, as rgba expects. On success libpng cleans up
    // the png_image itself, hence no png_image_free at the end.
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        SetError(error, std::string("damaged PNG: ") + png.message);
        png_image_free(&png);
        return false;
    }
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba = std::move(pixels);
    return true;
}

bool EncodePng(FILE* file, const DecodedImage& image)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    bool ok = png_image_write_to_stdio(&png, file, 0, image.rgba.data(), 0, nullptr) != 0;
    png_image_free(&png);
    return ok;
}

// ---- TGA ----

uint16_t Le16(const uint8_t* p)
{
    // Low byte first whatever the host's byte order, and with no need for alignment: 0x34 0x12
    // gives 0x1234.
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// One pixel of the file's layout (BGR(A), grey, or an index into the colour map) to RGBA.
struct TgaPixelReader {
    int bytes = 0;           // bytes per stored pixel
    bool grey = false;
    bool mapped = false;
    // Points into the file's bytes and owns nothing, so the reader must not outlive them.
    const uint8_t* map = nullptr;
    int mapBytes = 0;
    // The index value that stands for the first stored entry. With 16 here, index 18 reads entry 2
    // and index 15 is refused.
    int mapFirst = 0;
    int mapLength = 0;

    // Reads bytes bytes at in and writes four at out; the caller checks the room for both. False
    // means an index outside the map.
    bool ToRgba(const uint8_t* in, uint8_t* out) const
    {
        if (mapped) {
            int index = (bytes == 1 ? in[0] : Le16(in)) - mapFirst;
            if (index < 0 || index >= mapLength) {
                return false;
            }
            // The index and the map entry have separate widths: a one-byte index may select a
            // three-byte colour.
            return Colour(map + static_cast<size_t>(index) * static_cast<size_t>(mapBytes), mapBytes, out);
        }
        if (grey) {
            out[0] = out[1] = out[2] = in[0];
            out[3] = bytes == 2 ? in[1] : 255;
            return true;
        }
        return Colour(in, bytes, out);
    }

    // Shared by direct pixels and map entries. It returns true for any input, so that ToRgba can
    // pass its result straight on.
    static bool Colour(const uint8_t* in, int size, uint8_t* out)
    {
        if (size == 2) {  // 5/5/5 with one attribute bit, which most writers leave 0: opaque
            uint16_t v = Le16(in);
            // Stretches 0..31 to 0..255 with both ends exact: 31 gives 255, and 16 gives 4080 / 31
            // = 131.
            out[0] = static_cast<uint8_t>(((v >> 10) & 31) * 255 / 31);
            out[1] = static_cast<uint8_t>(((v >> 5) & 31) * 255 / 31);
            out[2] = static_cast<uint8_t>((v & 31) * 255 / 31);
            out[3] = 255;
            return true;
        }
        // The file stores blue first, so the outer two bytes change places.
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
        out[3] = size == 4 ? in[3] : 255;
        return true;
    }
};

// Checks the header, skips the id and colour map, unpacks the pixels in file order and then turns
// them upright. It may leave image partly set on failure; DecodeImageMemory resets it.
bool DecodeTga(const uint8_t* data, size_t size, DecodedImage& image, std::string* error)
{
    if (size < 18) {
        SetError(error, "TGA header cut short");
        return false;
    }
    const int idLength = data[0];
    const int mapType = data[1];
    const int type = data[2];
    const int mapFirst = Le16(data + 3);
    const int mapLength = Le16(data + 5);
    const int mapBits = data[7];
    const int width = Le16(data + 12);
    const int height = Le16(data + 14);
    const int bits = data[16];
    const int descriptor = data[17];

    // Types 9, 10 and 11 are the run-length forms of 1, 2 and 3, so 10 becomes base 2. Type 8
    // stays 8 and is refused with the other unknown types.
    const bool rle = type >= 9;
    const int base = rle ? type - 8 : type;
    TgaPixelReader reader;
    // The division loses nothing that matters, because each branch below admits only whole-byte
    // depths.
    reader.bytes = bits / 8;
    if (base == 2) {
        if (bits != 16 && bits != 24 && bits != 32) {
            SetError(error, "TGA of an unsupported depth");
            return false;
        }
    } else if (base == 3) {
        if (bits != 8 && bits != 16) {
            SetError(error, "TGA of an unsupported depth");
            return false;
        }
        reader.grey = true;
    } else if (base == 1) {
        if (mapType != 1 || (bits != 8 && bits != 16) ||
            (mapBits != 16 && mapBits != 24 && mapBits != 32) || mapLength == 0) {
            SetError(error, "TGA with a bad colour map");
            return false;
        }
        reader.mapped = true;
    } else {
        SetError(error, "TGA of an unsupported type");
        return false;
    }
    if (!PixelsFit(width, height)) {
        SetError(error, "TGA of an impossible size");
        return false;
    }

    size_t offset = 18 + static_cast<size_t>(idLength);
    // A picture that does not use its map may still carry one; then it merely moves the offset.
    // Rounding up makes a 15-bit entry two bytes.
    if (mapType == 1) {
        size_t mapSize = static_cast<size_t>(mapLength) * static_cast<size_t>((mapBits + 7) / 8);
        if (offset + mapSize > size) {
            SetError(error, "TGA colour map cut short");
            return false;
        }
        reader.map = data + offset;
        reader.mapBytes = (mapBits + 7) / 8;
        reader.mapFirst = mapFirst;
        reader.mapLength = mapLength;
        offset += mapSize;
    } else if (mapType != 0) {
        SetError(error, "TGA of an unsupported type");
        return false;
    }
    // Needed when there is no map, as the id field alone can reach past the end. It also keeps
    // size - offset below from wrapping.
    if (offset > size) {
        SetError(error, "TGA cut short");
        return false;
    }

    const size_t pixelCount = static_cast<size_t>(width) * static_cast<size_t>(height);
    const size_t pixelBytes = static_cast<size_t>(reader.bytes);
    // A run packet of a header byte and one pixel covers at most 128 pixels.
    const size_t leastBytes = rle ? (pixelCount + 127) / 128 * (1 + pixelBytes) : pixelCount * pixelBytes;
    // For raw pixels this is the only bounds check, as their loop below does none. For runs it is
    // a floor: 300 pixels of 3 bytes need at least 3 packets of 4 bytes, so 12.
    if (size - offset < leastBytes) {
        SetError(error, "TGA pixels cut short");
        return false;
    }

    // Pixels in file order first; the origin bits decide the flip afterwards.
    std::vector<uint8_t> file;
    try {
        file.resize(pixelCount * 4);
        image.rgba.resize(pixelCount * 4);
    } catch (const std::bad_alloc&) {
        SetError(error, "TGA does not fit in memory");
        return false;
    }
    const uint8_t* in = data + offset;
    const uint8_t* end = data + size;
    size_t done = 0;
    while (done < pixelCount) {
        if (!rle) {
            if (!reader.ToRgba(in, &file[done * 4])) {
                SetError(error, "TGA colour index outside its map");
                return false;
            }
            in += pixelBytes;
            ++done;
            continue;
        }
        // The floor above does not prove that the packets really present are complete, so each one
        // is checked again.
        if (in >= end) {
            SetError(error, "TGA pixels cut short");
            return false;
        }
        const int header = *in++;
        // The low seven bits hold the count less one: 0x83 repeats one pixel four times, 0x03 is
        // followed by four separate pixels.
        const size_t count = static_cast<size_t>(header & 0x7f) + 1;
        // A run may cross from one row into the next but not leave the picture; checked before
        // writing, as file has room for pixelCount pixels only.
        if (done + count > pixelCount) {
            SetError(error, "TGA run past the picture");
            return false;
        }
        const bool repeat = (header & 0x80) != 0;
        const size_t need = repeat ? pixelBytes : count * pixelBytes;
        if (static_cast<size_t>(end - in) < need) {
            SetError(error, "TGA pixels cut short");
            return false;
        }
        for (size_t i = 0; i < count; ++i) {
            if (!reader.ToRgba(repeat ? in : in + i * pixelBytes, &file[(done + i) * 4])) {
                SetError(error, "TGA colour index outside its map");
                return false;
            }
        }
        in += need;
        done += count;
    }

    // With this bit clear the file begins with the bottom row: at height 3, output row 0 comes
    // from file row 2.
    const bool topDown = (descriptor & 0x20) != 0;
    const bool rightToLeft = (descriptor & 0x10) != 0;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y) {
        int fileY = topDown ? y : height - 1 - y;
        for (int x = 0; x < width; ++x) {
            int fileX = rightToLeft ? width - 1 - x : x;
            std::memcpy(&image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4],
                        &file[(static_cast<size_t>(fileY) * static_cast<size_t>(width) + static_cast<size_t>(fileX)) * 4], 4);
        }
    }
    return true;
}

bool AllOpaque(const DecodedImage& image)
{
    for (size_t i = 3; i < image.rgba.size(); i += 4) {
        if (image.rgba[i] != 255) {
            return false;
        }
    }
    return true;
}

// Bottom-left origin, 24 bits when opaque (as screenshots are), else 32 with alpha.
bool EncodeTga(FILE* file, const DecodedImage& image)
{
    // Opaque pictures save a quarter of the pixel bytes by leaving out alpha.
    const bool alpha = !AllOpaque(image);
    uint8_t header[18] = {};
    header[2] = 2;
    // Low byte first, as Le16 reads it: a width of 300 becomes 0x2C, 0x01.
    header[12] = static_cast<uint8_t>(image.width & 0xff);
    header[13] = static_cast<uint8_t>(image.width >> 8);
    header[14] = static_cast<uint8_t>(image.height & 0xff);
    header[15] = static_cast<uint8_t>(image.height >> 8);
    header[16] = alpha ? 32 : 24;
    // The 8 is the number of alpha bits. The origin bits stay clear, which means bottom row first
    // and must agree with the loop below.
    header[17] = alpha ? 8 : 0;
    if (std::fwrite(header, 1, sizeof header, file) != sizeof header) {
        return false;
    }
    const size_t bytes = alpha ? 4 : 3;
    std::vector<uint8_t> row(static_cast<size_t>(image.width) * bytes);
    for (int y = image.height - 1; y >= 0; --y) {
        const uint8_t* in = &image.rgba[static_cast<size_t>(y) * static_cast<size_t>(image.width) * 4];
        for (int x = 0; x < image.width; ++x) {
            uint8_t* out = &row[static_cast<size_t>(x) * bytes];
            out[0] = in[x * 4 + 2];
            out[1] = in[x * 4 + 1];
            out[2] = in[x * 4 + 0];
            if (alpha) {
                out[3] = in[x * 4 + 3];
            }
        }
        if (std::fwrite(row.data(), 1, row.size(), file) != row.size()) {
            return false;
        }
    }
    return true;
}

// Stores v low byte first. The vector must already reach at + 4 bytes; it is not grown.
void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    }
}

bool EncodeBmp(FILE* file, const DecodedImage& image)
{
    // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and (15 + 3) & ~3
    // gives 16.
    const size_t stride = (static_cast<size_t>(image.width) * 3 + 3) & ~static_cast<size_t>(3);
    const size_t dataSize = stride * static_cast<size_t>(image.height);
    // 14 bytes of file header and 40 of picture header; the pixels follow at once, which is why 54
    // is also the data offset.
    std::vector<uint8_t> header(54, 0);
    header[0] = 'B';
    header[1] = 'M';
    Put32(header, 2, static_cast<uint32_t>(54 + dataSize));
    Put32(header, 10, 54);
    Put32(header, 14, 40);
    Put32(header, 18, static_cast<uint32_t>(image.width));
    Put32(header, 22, static_cast<uint32_t>(image.height));
    header[26] = 1;
    header[28] = 24;
    Put32(header, 34, static_cast<uint32_t>(dataSize));
    if (std::fwrite(header.data(), 1, header.size(), file) != header.size()) {
        return false;
    }
    // Zeroed once: the loop never writes the padding at the end, so it stays zero in each row.
    std::vector<uint8_t> row(stride, 0);
    // The positive height in the header means that rows run from bottom to top.
    for (int y = image.height - 1; y >= 0; --y) {
        const uint8_t* in = &image.rgba[static_cast<size_t>(y) * static_cast<size_t>(image.width) * 4];
        for (int x = 0; x < image.width; ++x) {
            row[static_cast<size_t>(x) * 3 + 0] = in[x * 4 + 2];
            row[static_cast<size_t>(x) * 3 + 1] = in[x * 4 + 1];
            row[static_cast<size_t>(x) * 3 + 2] = in[x * 4 + 0];
        }
        if (std::fwrite(row.data(), 1, row.size(), file) != row.size()) {
            return false;
        }
    }
    return true;
}

// Closes the file on the early returns. It drops the result of fclose, so EncodeImageFile closes
// by hand where that result counts.
struct FileCloser {
    void operator()(FILE* f) const
    {
        if (f) {
            std::fclose(f);
        }
    }
};

}  // namespace

// The content decides before the name: a JPEG called x.tga is still decoded as JPEG. TGA has no
// leading signature, so only the name can pick it. On failure image is left empty.
bool DecodeImageMemory(const uint8_t* data, size_t size, const std::string& name,
                       DecodedImage& image, std::string* error)
{
    image = DecodedImage();
    bool ok = false;
    if (data == nullptr || size == 0) {
        SetError(error, "empty picture file: " + name);
        return false;
    }
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        ok = DecodeJpeg(data, size, image, error);
    } else if (size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0) {
        ok = DecodePng(data, size, image, error);
    } else if (EndsWithNoCase(name, ".tga")) {
        ok = DecodeTga(data, size, image, error);
    } else {
        SetError(error, "not a JPEG, PNG or TGA picture");
    }
    if (!ok) {
        image = DecodedImage();
        // Relies on each failing path above having set a message; the empty-file case returns
        // earlier and carries the name already.
        if (error) {
            *error = name + ": " + *error;
        }
    }
    return ok;
}

bool DecodeImageFile(const std::string& path, DecodedImage& image, std::string* error)
{
    image = DecodedImage();
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        SetError(error, path + ": cannot be opened");
        return false;
    }
    std::vector<uint8_t> data;
    uint8_t chunk[65536];
    size_t got = 0;
    // No picture of the game comes near this; stop reading before memory runs out.
    const size_t limit = static_cast<size_t>(256) << 20;
    try {
        // fread returns 0 both at the end and on an error, so ferror has to tell them apart after
        // the loop.
        while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
            // Tested before the insert, so data never grows past the limit.
            if (data.size() + got > limit) {
                SetError(error, path + ": file too large");
                return false;
            }
            data.insert(data.end(), chunk, chunk + got);
        }
    } catch (const std::bad_alloc&) {
        SetError(error, path + ": does not fit in memory");
        return false;
    }
    if (std::ferror(file.get())) {
        SetError(error, path + ": cannot be read");
        return false;
    }
    // An empty file arrives here with size 0 and is reported by DecodeImageMemory.
    return DecodeImageMemory(data.data(), data.size(), path, image, error);
}

// Format 0 is BMP, 1 JPEG, 2 TGA and 3 PNG. The picture is written under a temporary name and
// takes its real one only when complete, so a failure leaves the existing file at path alone.
bool EncodeImageFile(const std::string& path, int format, const DecodedImage& image)
{
    // The encoders index rgba by width and height without checks of their own and depend on this
    // test.
    if (!SideFits(image.width, image.height) ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        return false;
    }
    // A held F12 rewrites the file every frame: readers must never see half of one.
    const std::string temporary = path + ".tmp";
    std::unique_ptr<FILE, FileCloser> file(std::fopen(temporary.c_str(), "wb"));
    if (!file) {
        return false;
    }
    bool ok = false;
    switch (format) {
    case 0: ok = EncodeBmp(file.get(), image); break;
    case 1: ok = EncodeJpeg(file.get(), image); break;
    case 2: ok = EncodeTga(file.get(), image); break;
    case 3: ok = EncodePng(file.get(), image); break;
    default: break;
    }
    // The call stands left of && so that it runs even when encoding has failed.
    ok = std::fflush(file.get()) == 0 && ok;
    // release() keeps the deleter from closing a second time. Buffered data may fail to reach the
    // disk as late as this, so the result counts, and the file is closed before it is renamed or
    // removed.
    ok = std::fclose(file.release()) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

// Returns a plain copy when the size is unchanged, and an empty picture when a side of either size
// is zero or negative.
DecodedImage ScaleImage(const DecodedImage& source, int width, int height)
{
    if (width == source.width && height == source.height) {
        return source;
    }
    DecodedImage out;
    if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0) {
        return out;
    }
    out.width = width;
    out.height = height;
    out.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    // Box filter: each target pixel averages the source area it covers, with fractional
    // weights at the area's edges, so a 2:1 shrink is an exact 2x2 mean.
    const double sx = static_cast<double>(source.width) / width;
    // Source pixels per target pixel. Shrinking 3 to 2 gives 1.5: target 0 takes all of pixel 0
    // and half of pixel 1.
    const double sy = static_cast<double>(source.height) / height;
    for (int y = 0; y < height; ++y) {
        const double top = y * sy;
        const double bottom = (y + 1) * sy;
        for (int x = 0; x < width; ++x) {
            const double left = x * sx;
            const double right = (x + 1) * sx;
            double sum[4] = {0, 0, 0, 0};
            double total = 0;
            // The test against source.height guards the last row, where rounding could put bottom
            // slightly beyond the picture.
            for (int v = static_cast<int>(top); v < source.height && v < bottom; ++v) {
                // The part of source row v inside the area: with top 1.5 and bottom 3, row 1
                // weighs 0.5 and row 2 weighs 1.
                double wy = std::min<double>(v + 1, bottom) - std::max<double>(v, top);
                for (int u = static_cast<int>(left); u < source.width && u < right; ++u) {
                    double w = wy * (std::min<double>(u + 1, right) - std::max<double>(u, left));
                    const uint8_t* p = &source.rgba[(static_cast<size_t>(v) * static_cast<size_t>(source.width) + static_cast<size_t>(u)) * 4];
                    for (int c = 0; c < 4; ++c) {
                        sum[c] += w * p[c];
                    }
                    total += w;
                }
            }
            uint8_t* o = &out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            for (int c = 0; c < 4; ++c) {
                // Dividing by the weight really gathered keeps brightness even when enlarging,
                // where one pixel may weigh only 0.5. Adding 0.5 rounds to the nearest value.
                o[c] = static_cast<uint8_t>(total > 0 ? sum[c] / total + 0.5 : 0);
            }
        }
    }
    return out;
}
