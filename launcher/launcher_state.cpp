#include "launcher/launcher_state.h"

#include <cstdio>

int32_t windowed = 0;
int32_t colorDepth = 0;
uint8_t StartRequested = 0;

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

void ReadPrefs(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return;
    int32_t value = 0;
    // Held to the values the launcher itself writes, each meaning what the game makes of it.
    if (ReadValue(file, value)) {
        windowed = value != 0 ? 1 : 0;
        if (ReadValue(file, value))
            colorDepth = value == 0 ? 0 : (value & 0xFFFF) == 16 ? 16 : -1;
    }
    std::fclose(file);
}

bool WritePrefs(const std::string& path)
{
    unsigned char bytes[8];
    PutValue(bytes, windowed);
    PutValue(bytes + 4, colorDepth);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool whole = std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
    return std::fclose(file) == 0 && whole;
}
