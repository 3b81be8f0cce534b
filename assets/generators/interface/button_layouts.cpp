/*
 * Writes the button records of two screens as flat binary files. Each record becomes nine fields
 * and three zeros, all 16 bits with the low byte first, which is 24 bytes before any added 0x0D.
 * The bytes are gathered in memory first, so a forbidden value fails before a file is opened. The
 * second layout is written only if the first succeeded.
 */
#include <cstdio>
#include <filesystem>
#include <vector>

#include "interface/button_layouts.h"
#include "interface/pictures.h"

namespace {

// The game reads these files in text mode: a stored 0x0D 0x0A reads as 0x0A, and 0x1A
// ends the data. So each 0x0A gets its 0x0D, and a 0x1A can never be written.
bool WriteLayout(const std::string& path, const LayoutRecord* records, int count)
{
    std::vector<uint8_t> stored;
    for (int r = 0; r < count; ++r) {
        const int16_t fields[12] = {records[r].srcX,  records[r].srcY,      records[r].width,
                                    records[r].height, records[r].x,        records[r].y,
                                    records[r].state, records[r].highlight, records[r].slot,
                                    0, 0, 0};
        for (int16_t field : fields) {
            const auto value = static_cast<uint16_t>(field);
            for (const auto byte : {static_cast<uint8_t>(value & 0xff), static_cast<uint8_t>(value >> 8)}) {
                if (byte == 0x1a) {
                    std::fprintf(stderr, "%s: a record value holds the end-of-data byte\n", path.c_str());
                    return false;
                }
                if (byte == 0x0a)
                    stored.push_back(0x0d);
                stored.push_back(byte);
            }
        }
    }
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    const bool written = std::fwrite(stored.data(), 1, stored.size(), file) == stored.size();
    // fclose stands first so that it runs even after a short write; its own result matters too,
    // since buffered data may fail only when flushed.
    return std::fclose(file) == 0 && written;
}

}  // namespace

bool MakeButtonLayouts(const std::string& dist)
{
    return WriteLayout(dist + "/data/GUI1", MainMenuButtons, 5) && WriteLayout(dist + "/data/GUI2", NewManagerButtons, 4);
}
