// Where the fields of a saved file stand, and the values at the edges of what the game
// writes there. Free of gtest, so the fuzz seed maker shares them with the tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/world/tables.h"

namespace save_layout {

// Where a boxer's and a fight's fields stand in a saved file.
constexpr size_t ManagerAt = 5892;
inline size_t BoxerAt(int boxer, size_t field)
{
    return 10092 + static_cast<size_t>(boxer) * 92 + field;
}
inline size_t FightAt(int fight, size_t field)
{
    return 240092 + static_cast<size_t>(fight) * 24 + field;
}

inline std::string I16Bytes(int16_t value)
{
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

inline std::string F32Bytes(float value)
{
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// One field of a saved file given another value.
struct FieldChange {
    std::string what;
    size_t offset;
    std::string bytes;
};

// Values at the edges of what the game itself writes, into the file of a career whose
// `boxer` is managed and whose `fight` is arranged for him: a load takes every one of them
// and the game must play on from it.
inline std::vector<FieldChange> EdgeValues(int boxer, int fight)
{
    const size_t skills = BoxerAt(boxer, 32);
    const size_t potentials = BoxerAt(boxer, 60);
    return {
        {"strength 1000", skills + 4 * Strength, F32Bytes(1000.0f)},
        {"strength potential 1000", potentials + 2 * Strength, I16Bytes(1000)},
        {"technique -100", skills + 4 * Technique, F32Bytes(-100.0f)},
        {"charisma 1000", skills + 4 * Charisma, F32Bytes(1000.0f)},
        {"stamina 615.9", skills + 4 * Stamina, F32Bytes(615.9f)},
        {"agility potential -100", potentials + 2 * Agility, I16Bytes(-100)},
        {"quickness potential 1000", potentials + 2 * Quickness, I16Bytes(1000)},
        {"fitness 0", BoxerAt(boxer, 84), I16Bytes(0)},
        {"fitness 10", BoxerAt(boxer, 84), I16Bytes(10)},
        {"age 5", BoxerAt(boxer, 8), I16Bytes(5)},
        {"first name 1", BoxerAt(boxer, 4), I16Bytes(1)},
        {"scouting 1", ManagerAt + 24, I16Bytes(1)},
        {"training 1", ManagerAt + 22, I16Bytes(1)},
        {"negotiating 1", ManagerAt + 28, I16Bytes(1)},
        {"boxers screen tab 4", 297, I16Bytes(4)},
        {"fight of 8 rounds", FightAt(fight, 22), I16Bytes(8)},
        {"fight of 12 rounds", FightAt(fight, 22), I16Bytes(12)},
    };
}

}  // namespace save_layout
