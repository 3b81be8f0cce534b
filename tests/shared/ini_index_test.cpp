#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "shared/ini_index.h"
#include "shared/ini_reader.h"
#include "support/temp_folder.h"

namespace {

// Both answers of the two lookups, for one query.
void ExpectSameAnswers(const IniReader& reader, const IniIndex& index, const std::string& section,
                       const std::string& key, int size)
{
    char fromReader[40];
    char fromIndex[40];
    std::memset(fromReader, 'x', sizeof fromReader);
    std::memset(fromIndex, 'x', sizeof fromIndex);
    const bool found = reader.IniGetString(section.c_str(), key.c_str(), fromReader, size);
    ASSERT_EQ(index.GetString(section.c_str(), key.c_str(), fromIndex, size), found)
        << "[" << section << "] " << key << " in:\n" << reader.Text();
    ASSERT_EQ(0, std::memcmp(fromReader, fromIndex, sizeof fromReader)) << section << " " << key;
    ASSERT_EQ(index.GetInt(section.c_str(), key.c_str()),
              reader.IniGetInt(section.c_str(), key.c_str()));
}

} // namespace

// Random texts over the characters that matter to the scan (brackets, equals signs, line
// ends, a zero byte), with random queries: the index must answer every one as the scan does.
TEST(IniIndex, AnswersExactlyAsTheReaderOnRandomTexts)
{
    std::mt19937 random(20240601);
    const std::string alphabet = "[]=\r\n\r\n12N3aXN -7";
    const auto pick = [&](int length, const std::string& from) {
        std::string text;
        for (int i = 0; i < length; ++i)
            text += from[random() % from.size()];
        return text;
    };
    TempFolder folder;
    for (int round = 0; round < 400; ++round) {
        std::string text;
        // Mostly well-formed sections, with noise in between.
        const int sections = static_cast<int>(random() % 12);
        for (int s = 0; s < sections; ++s) {
            text += "[" + std::to_string(random() % 6) + "]\r\n";
            if (random() % 3 == 0)
                text += pick(static_cast<int>(random() % 8), alphabet);
            text += pick(static_cast<int>(random() % 3), "NXa") + "=" + pick(static_cast<int>(random() % 6), alphabet) +
                    "\r\n";
        }
        if (random() % 5 == 0)
            text += std::string(1, '\0') + "[9]\r\nN=hidden\r\n";
        text += pick(static_cast<int>(random() % 10), alphabet);
        const std::string path = folder.Write("f" + std::to_string(round) + ".ini", text);
        IniReader reader;
        if (!reader.IniLoad(path.c_str()))
            continue;
        IniIndex index;
        index.Build(reader);
        for (int query = 0; query < 40; ++query) {
            std::string section = random() % 4 == 0 ? pick(static_cast<int>(random() % 3), "12]3[a")
                                                    : std::to_string(random() % 10);
            const std::string key = pick(static_cast<int>(random() % 3), "NXa=");
            const int size = static_cast<int>(random() % 12);
            ExpectSameAnswers(reader, index, section, key, size);
        }
    }
}

// A file shaped like the big surname list, queried the way a new world reads it.
TEST(IniIndex, AnswersLikeTheReaderOverAThousandSections)
{
    std::string text;
    for (int k = 1; k <= 1200; ++k) {
        if (k % 97 == 0)
            continue;  // a missing section
        text += "[" + std::to_string(k) + "]\r\n";
        if (k % 13 != 0)  // a section without its key finds the next one
            text += "N=Name" + std::to_string(k) + "\r\n";
        text += "W=" + std::to_string(k * 3) + "\r\n";
    }
    TempFolder folder;
    const std::string path = folder.Write("big.ini", text);
    IniReader reader;
    ASSERT_TRUE(reader.IniLoad(path.c_str()));
    IniIndex index;
    index.Build(reader);
    for (int k = 0; k <= 1201; ++k) {
        ExpectSameAnswers(reader, index, std::to_string(k), "N", 20);
        ExpectSameAnswers(reader, index, std::to_string(k), "W", 20);
    }
}

TEST(IniIndex, AnEmptyReaderFindsNothing)
{
    IniReader reader;
    IniIndex index;
    index.Build(reader);
    char out[8] = "abcdefg";
    EXPECT_FALSE(index.GetString("1", "N", out, 5));
    EXPECT_EQ(std::string(out, 5), std::string(5, '\0'));
    EXPECT_EQ(index.GetInt("1", "N"), 0);
}
