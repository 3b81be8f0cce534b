/*
 * Stores the two display options as eight bytes and reads them back, building each value by shifts
 * so the byte order never depends on the machine. Reader and writer must keep the same order:
 * windowed, then colorDepth.
 */
#include "shared/prefs.h"

#include <cstdio>

#include "shared/atomic_write.h"

namespace {

// The file is little-endian whatever the machine.
bool ReadValue(std::FILE* file, int32_t& value)
{
    unsigned char bytes[4];
    if (std::fread(bytes, 1, 4, file) != 4)
        return false;
    const uint32_t raw = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    value = static_cast<int32_t>(raw);
    return true;
}

void PutValue(unsigned char* bytes, int32_t value)
{
    const uint32_t raw = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(raw >> (8 * i));
}

}  // namespace

int ReadPrefsFile(const std::string& path, Prefs& prefs)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return 0;
    int filled = 0;
    // The second value is tried only after the first came in whole. A 6-byte file fills windowed,
    // leaves colorDepth as the caller set it and returns 1.
    if (ReadValue(file, prefs.windowed)) {
        ++filled;
        if (ReadValue(file, prefs.colorDepth))
            ++filled;
    }
    std::fclose(file);
    return filled;
}

bool WritePrefsFile(const std::string& path, const Prefs& prefs)
{
    unsigned char bytes[8];
    PutValue(bytes, prefs.windowed);
    PutValue(bytes + 4, prefs.colorDepth);
    // A write cut short leaves the old file whole: the game never reads half a choice.
    return WriteFileAtomically(path, bytes, sizeof bytes);
}
