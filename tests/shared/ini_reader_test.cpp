/*
 * Pins down how IniReader finds and copies values. Each test writes a small file into its own
 * temporary folder, loads it and then queries by section and key. A lookup finds the section
 * heading and searches the raw text from there to the end of the file, so a key missing from its
 * section can be answered by a later one. The remaining tests cover value endings, number parsing,
 * failed loads and long names.
 */
#include "shared/ini_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/temp_folder.h"

namespace {

// Section 2 has no Short, and Data1 stands only there with an empty value, so the lookups can tell
// a missing key from an empty one.
const char* const Countries = "[1]\r\nLong=Spain\r\nShort=ESP\r\n[2]\r\nLong=Italy\r\nData1=\r\n";

struct Lookup {
    const char* section;
    const char* key;
    // Counts the characters copied, without the closing zero: ESP with size 2 gives ES. The buffer
    // needs size + 1 bytes, hence out[21] for a size of 20 in the later tests.
    int size;
    bool found;
    const char* value;
};

TEST(IniReader, LookupsSearchTheRawText)
{
    TempFolder folder;
    IniReader reader;
    ASSERT_TRUE(reader.IniLoad(folder.Write("countries.ini", Countries).c_str()));
    const Lookup cases[] = {
        {"1", "Long", 20, true, "Spain"},
        {"2", "Long", 20, true, "Italy"},
        {"1", "Short", 3, true, "ESP"},
        {"1", "Short", 2, true, "ES"},
        {"2", "Short", 20, false, ""},   // nothing after [2] reads Short=
        {"1", "Data1", 20, true, ""},    // found in section 2, empty value
        {"3", "Long", 20, false, ""},
        {"1", "ong", 20, true, "Spain"},  // the tail of a longer key matches
    };
    for (const Lookup& c : cases) {
        char out[32];
        // The filler shows that the call itself ends the string, also when nothing is found and
        // the result must be empty.
        std::memset(out, 'x', sizeof out);
        EXPECT_EQ(reader.IniGetString(c.section, c.key, out, c.size), c.found) << c.section << "/" << c.key;
        EXPECT_STREQ(out, c.value) << c.section << "/" << c.key;
    }
    EXPECT_EQ(reader.IniGetInt("1", "Data1"), 0);
}

TEST(IniReader, SizeBelowTwoLeavesTheOutputAlone)
{
    TempFolder folder;
    IniReader reader;
    ASSERT_TRUE(reader.IniLoad(folder.Write("countries.ini", Countries).c_str()));
    char out[4] = {'a', 'b', 'c', '\0'};
    // This failure differs from a missing key, which empties the buffer: here the old content must
    // survive.
    EXPECT_FALSE(reader.IniGetString("1", "Long", out, 1));
    EXPECT_STREQ(out, "abc");
}

TEST(IniReader, ValuesEndAtEitherLineEndOrTheEndOfTheFile)
{
    TempFolder folder;
    IniReader reader;
    char out[21];
    ASSERT_TRUE(reader.IniLoad(folder.Write("a.ini", "[1]\r\nData1=7").c_str()));
    EXPECT_EQ(reader.IniGetInt("1", "Data1"), 7);
    // A file saved with bare LF must not run a value into the next line.
    ASSERT_TRUE(reader.IniLoad(folder.Write("b.ini", "[1]\nLong=Spain\nShort=ESP\n").c_str()));
    ASSERT_TRUE(reader.IniGetString("1", "Long", out, 20));
    EXPECT_STREQ(out, "Spain");
}

TEST(IniReader, WholeNumbers)
{
    TempFolder folder;
    IniReader reader;
    ASSERT_TRUE(reader.IniLoad(
        folder.Write("n.ini", "[n]\r\nA=  42  \r\nB=-7\r\nC=12abc\r\nD=abc\r\nE=99999999999\r\nF=+5\r\n").c_str()));
    // Leading spaces and a sign are accepted and parsing stops at the first other character, so
    // 12abc gives 12 and abc gives 0. E is beyond the int range and is held at the largest int; G
    // is a missing key and gives 0.
    const std::pair<const char*, int> cases[] = {
        {"A", 42}, {"B", -7}, {"C", 12}, {"D", 0}, {"E", 2147483647}, {"F", 5}, {"G", 0},
    };
    for (const auto& [key, value] : cases)
        EXPECT_EQ(reader.IniGetInt("n", key), value) << key;
}

TEST(IniReader, SectionNameMustMatchWhole)
{
    TempFolder folder;
    IniReader reader;
    // The name 1 is the start of 10, so a match has to include the closing bracket.
    ASSERT_TRUE(reader.IniLoad(folder.Write("a.ini", "[10]\r\nLong=Spain\r\n").c_str()));
    EXPECT_EQ(reader.IniGetInt("1", "Long"), 0);
    char out[21];
    EXPECT_FALSE(reader.IniGetString("1", "Long", out, 20));
}

TEST(IniReader, FailedLoads)
{
    TempFolder folder;
    IniReader reader;
    char out[21];
    ASSERT_TRUE(reader.IniLoad(folder.Write("a.ini", Countries).c_str()));

    // A missing file keeps what was held.
    EXPECT_FALSE(reader.IniLoad((folder.Path() + "/missing.ini").c_str()));
    EXPECT_TRUE(reader.IniGetString("1", "Long", out, 20));

    // An empty file, and a short read (a folder opens, claims a length and gives nothing),
    // empty the reader.
    EXPECT_FALSE(reader.IniLoad(folder.Write("empty.ini", "").c_str()));
    EXPECT_TRUE(reader.IsEmpty());
    EXPECT_FALSE(reader.IniGetString("1", "Long", out, 20));
    EXPECT_STREQ(out, "");

    // Filled again first, since the reader is already empty here and the next check would
    // otherwise prove nothing.
    ASSERT_TRUE(reader.IniLoad(folder.Write("a.ini", Countries).c_str()));
    EXPECT_FALSE(reader.IniLoad(folder.Path().c_str()));
    EXPECT_TRUE(reader.IsEmpty());
    EXPECT_EQ(reader.IniGetInt("1", "Long"), 0);
}

TEST(IniReader, DeepPathsAndLongNamesDoNotOverflow)
{
    TempFolder folder;
    std::string deep;
    // 30 folders of 26 characters each give 780, so the path exceeds 700 wherever the temporary
    // folder lies.
    for (int i = 0; i < 30; ++i)
        deep += "a-rather-long-folder-name/";
    const std::string longSection(400, 's');
    const std::string longKey(400, 'k');
    const std::string path = folder.Write(deep + "x.ini", "[" + longSection + "]\r\n" + longKey + "=deep\r\n");
    ASSERT_GT(path.size(), 700u);
    IniReader reader;
    ASSERT_TRUE(reader.IniLoad(path.c_str()));
    EXPECT_EQ(reader.Path(), path);
    char out[21];
    ASSERT_TRUE(reader.IniGetString(longSection.c_str(), longKey.c_str(), out, 20));
    EXPECT_STREQ(out, "deep");
}

}  // namespace
