// The ten saved games: save\slot0..slot9, each a plain dump of the game state tables in a
// fixed order. The layout is the only thing that carries a career between runs: it never
// changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int SaveSlotCount = 10;
constexpr int SlotSummaryLength = 255;
constexpr long SaveSlotFileLength = 480112;

enum class SlotSave {
    Saved,
    NoFolder,     // the save folder is missing or cannot take a new file (or no such slot)
    WriteFailed,  // the new file could not be written whole, as on a full disc
};
// Writes the whole career into the slot's file. The old file is replaced only once the
// new one is completely on disc; on any failure the old file stays as it was.
SlotSave SaveGameSlot(int slot);

// The file a save writes for the tables as they stand, SaveSlotFileLength bytes.
std::vector<unsigned char> SavedGameBytes();

enum class SlotLoad {
    Loaded,
    NoFile,   // or no such slot, or not a regular file: nothing changed
    Damaged,  // the wrong length, or a value the game cannot have written: nothing changed
};
// Replaces the saved tables with the slot's file, and starts what the file does not hold
// as a fresh career has it.
SlotLoad LoadGameSlot(int slot);
// The same over a file's bytes already read.
SlotLoad LoadSavedGame(const unsigned char* bytes, size_t length);

// Up to `size` bytes from the start of the slot's file: the count read, or -1 when the slot
// holds no regular file (none, a folder, a pipe, a device). Never waits for a writer.
long ReadSlotFile(int slot, void* buffer, size_t size);

// Removes what saves cut off by the end of the program left beside the slots. Saving,
// loading and listing the slots call it.
void RemoveStaleSaveTemporaries();

// "save\slot%d" made a full path.
std::string SaveSlotPath(int slot);
