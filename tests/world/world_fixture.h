// A small program folder with data files of the shape the game reads, for tests that make
// worlds without the shipped files.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/world/messages.h"
#include "game/world/random.h"
#include "game/world/tables.h"
#include "game/world/world_generation.h"
#include "support/rules_run.h"
#include "support/temp_folder.h"

namespace world_fixture {

struct NameFileShape {
    const char* name;
    int sections;
    int culture;
};

inline const NameFileShape NameFileShapes[] = {
    {"chinese-name", 19, 1},     {"east-name", 62, 2},        {"east-surname", 87, 2},
    {"english-name", 19, 3},     {"english-surname", 3589, 3}, {"french-name", 19, 4},
    {"french-surname", 509, 4},  {"german-name", 19, 5},      {"german-surname", 462, 5},
    {"holland-name", 42, 6},     {"holland-surname", 59, 6},  {"italian-name", 169, 7},
    {"italian-surname", 249, 7}, {"japanese-name", 19, 8},    {"japanese-surname", 29, 8},
    {"spanish-name", 19, 9},     {"spanish-surname", 637, 9},
};

// Upper limits of classes 1..17 in pounds, falling.
inline const int Limits[17] = {260, 200, 190, 175, 168, 160, 154, 147, 140,
                               135, 130, 126, 122, 118, 115, 112, 108};

inline std::string NationFile(int heavy, int light)
{
    std::string text;
    for (int n = 1; n <= 60; ++n) {
        text += "[" + std::to_string(n) + "]\r\nLong=Nation " + std::to_string(n) + "\r\nShort=N" +
                std::to_string(n % 100) + "\r\nData1=" + std::to_string(heavy < 0 ? n % 11 : heavy) +
                "\r\nData2=" + std::to_string(light < 0 ? (n * 7) % 11 : light) + "\r\n";
    }
    return text;
}

inline std::string WeightsFile(const int* limits)
{
    std::string text;
    for (int c = 1; c <= 17; ++c)
        text += "[" + std::to_string(c) + "]\r\nN=Class " + std::to_string(c) + "\r\nW=" +
                std::to_string(limits[c - 1]) + "\r\n";
    return text;
}

// Names carry their file and entry, e.g. "english-surname7", so a test can tell where a
// name came from.
inline std::string NameFile(const NameFileShape& shape)
{
    std::string text;
    for (int k = 1; k <= shape.sections; ++k)
        text += "[" + std::to_string(k) + "]\r\nN=" + shape.name + std::to_string(k) + "\r\n";
    return text;
}

inline void WriteDataFiles(const TempFolder& folder)
{
    folder.Write("data/nation.ini", NationFile(-1, -1));
    folder.Write("data/weights.ini", WeightsFile(Limits));
    for (const NameFileShape& shape : NameFileShapes)
        folder.Write(std::string("data/") + shape.name + ".ini", NameFile(shape));
}

} // namespace world_fixture

// Each test gets its own program folder with good data files; SetUp makes one world.
class WorldTest : public testing::Test {
protected:
    void SetUp() override
    {
        world_fixture::WriteDataFiles(folder);
        StartRulesRun(folder.Path());
        SeedRandom(1234);
        ASSERT_TRUE(NewWorld());
    }

    TempFolder folder;
};
