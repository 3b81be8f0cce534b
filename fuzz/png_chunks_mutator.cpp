// libFuzzer's mutations, then every whole PNG chunk gets its checksum again: libpng refuses
// a critical chunk with a wrong one, and its decoder would never see a changed byte.
#include <cstddef>
#include <cstdint>

#include <zlib.h>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr size_t SignatureSize = 8;

uint32_t BigEndianAt(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
}

void MendChunkChecksums(uint8_t* data, size_t size)
{
    size_t at = SignatureSize;
    while (at + 12 <= size) {
        const size_t length = BigEndianAt(data + at);
        if (length > size - at - 12)
            return;
        // The checksum covers the chunk's type and data.
        const uLong crc = crc32(0, data + at + 4, static_cast<uInt>(length + 4));
        uint8_t* stored = data + at + 8 + length;
        for (int i = 0; i < 4; ++i)
            stored[i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int)
{
    size = LLVMFuzzerMutate(data, size, maxSize);
    MendChunkChecksums(data, size);
    return size;
}
