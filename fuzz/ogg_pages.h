// Ogg pages carry a checksum each; libogg drops a page whose checksum is wrong. The
// mutator and the seed maker give changed pages a right one again.
#pragma once

#include <cstddef>
#include <cstdint>

// Ogg's CRC-32: polynomial 0x04c11db7, not reflected, starting at 0.
inline uint32_t OggChecksum(const uint8_t* bytes, size_t size)
{
    static uint32_t table[256];
    if (table[1] == 0) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            table[i] = r;
        }
    }
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ bytes[i]) & 0xff];
    return crc;
}

constexpr size_t OggPageHeader = 27;
constexpr size_t OggSerialAt = 14;
constexpr size_t OggChecksumAt = 22;

// Every whole page from the start; a page cut short ends the walk.
inline void MendPageChecksums(uint8_t* data, size_t size)
{
    for (size_t at = 0; at + OggPageHeader <= size; ++at) {
        if (data[at] != 'O' || data[at + 1] != 'g' || data[at + 2] != 'g' || data[at + 3] != 'S')
            continue;
        const size_t segments = data[at + 26];
        if (at + OggPageHeader + segments > size)
            return;
        size_t length = OggPageHeader + segments;
        for (size_t i = 0; i < segments; ++i)
            length += data[at + OggPageHeader + i];
        if (at + length > size)
            return;
        for (size_t i = 0; i < 4; ++i)
            data[at + OggChecksumAt + i] = 0;
        const uint32_t crc = OggChecksum(data + at, length);
        for (size_t i = 0; i < 4; ++i)
            data[at + OggChecksumAt + i] = static_cast<uint8_t>(crc >> (8 * i));
        at += length - 1;
    }
}
