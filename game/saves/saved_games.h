// The ten saved games: save\slot0..slot9, each a plain dump of the game state tables in a
// fixed order. The layout is the only thing that carries a career between runs: it never
// changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int SaveSlotCount = 10;
constexpr int SlotSummaryLength = 255;
constexpr long SaveSlotFileLength = 480112;

// Writes the whole career into the slot's file. The old file is replaced only once the
// new one is completely on disc; on any failure the old file stays as it was (the screen
// then tells the player the save folder is missing). True when the slot now holds the career.
bool SaveGameSlot(int slot);

enum class SlotLoad {
    Loaded,
    NoFile,   // or no such slot: nothing changed
    Damaged,  // the wrong length, or a value the tables cannot hold: nothing changed
};
// Replaces the saved tables with the slot's file.
SlotLoad LoadGameSlot(int slot);
// The same over a file's bytes already read.
SlotLoad LoadSavedGame(const unsigned char* bytes, size_t length);

// "save\slot%d" made a full path.
std::string SaveSlotPath(int slot);

// Tests make a save fail as a full disc would: after this many bytes of the new file the
// write reports an error. -1, the normal state, never fails.
void SetSaveFailureForTests(long bytesBeforeFailure);
