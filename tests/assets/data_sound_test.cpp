// The shipped data files and sounds, read back the way the game reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kit/audio_mix.h"
#include "shared/ini_reader.h"

namespace {

const std::string Dist = PUGNARA_DIST_DIR;

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct IniCase {
  const char* file;
  int sections;
  std::vector<std::string> keys;
};

const std::vector<IniCase> IniCases = {
    {"nation.ini", 60, {"Long", "Short", "Data1", "Data2"}},
    {"weights.ini", 17, {"N", "W"}},
    {"chinese-name.ini", 19, {"N"}},     {"east-name.ini", 62, {"N"}},
    {"east-surname.ini", 87, {"N"}},     {"english-name.ini", 19, {"N"}},
    {"english-surname.ini", 3589, {"N"}}, {"french-name.ini", 19, {"N"}},
    {"french-surname.ini", 509, {"N"}},  {"german-name.ini", 19, {"N"}},
    {"german-surname.ini", 462, {"N"}},  {"holland-name.ini", 42, {"N"}},
    {"holland-surname.ini", 59, {"N"}},  {"italian-name.ini", 169, {"N"}},
    {"italian-surname.ini", 249, {"N"}}, {"japanese-name.ini", 19, {"N"}},
    {"japanese-surname.ini", 29, {"N"}}, {"spanish-name.ini", 19, {"N"}},
    {"spanish-surname.ini", 637, {"N"}},
};

std::string Section(int n) { return "[" + std::to_string(n) + "]"; }

TEST(DataFiles, EveryIniFileReadsBackWholeThroughTheGamesReader) {
  int firstNames = 0;
  int surnames = 0;
  for (const IniCase& c : IniCases) {
    SCOPED_TRACE(c.file);
    const std::string path = Dist + "/data/" + c.file;
    ASSERT_TRUE(std::filesystem::is_regular_file(path));
    const std::string bytes = ReadBytes(path);
    // CR LF only, printable ASCII only: the reader cuts values at CR, the font has no
    // accents.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    for (size_t i = 0; i < bytes.size(); ++i) {
      const auto b = static_cast<unsigned char>(bytes[i]);
      if (b == '\r') {
        ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at " << i;
      } else if (b == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
      } else {
        ASSERT_TRUE(b >= 32 && b <= 126) << "byte " << int(b) << " at " << i;
      }
    }

    IniReader reader;
    ASSERT_TRUE(reader.IniLoad(path.c_str()));
    // Exactly the sections the game reads, each holding every key of its own: a missing
    // key would silently read the next section's.
    EXPECT_EQ(bytes.find(Section(c.sections + 1)), std::string::npos);
    for (int n = 1; n <= c.sections; ++n) {
      const size_t header = bytes.find(Section(n));
      ASSERT_NE(header, std::string::npos) << Section(n);
      const size_t next = bytes.find("\r\n[", header);
      const std::string body = bytes.substr(header, next == std::string::npos ? next : next - header);
      for (const std::string& key : c.keys) {
        ASSERT_NE(body.find("\r\n" + key + "="), std::string::npos) << Section(n) << " " << key;
        char value[21] = {};
        ASSERT_TRUE(reader.IniGetString(std::to_string(n).c_str(), key.c_str(), value, 20));
        ASSERT_NE(value[0], '\0') << Section(n) << " " << key;
      }
      if (c.keys == std::vector<std::string>{"N"}) {
        char name[21] = {};
        reader.IniGetString(std::to_string(n).c_str(), "N", name, 20);
        // Lists print the first letter as an initial and sort by raw bytes.
        EXPECT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << Section(n) << " " << name;
        EXPECT_LE(std::string(name).size(), 20u);
        (std::string(c.file).find("surname") != std::string::npos ? surnames : firstNames) += 1;
      }
    }
  }
  EXPECT_EQ(firstNames, 387);
  EXPECT_EQ(surnames, 5621);
}

TEST(DataFiles, NationsAndWeightClassesHoldUsableValues) {
  IniReader nations;
  ASSERT_TRUE(nations.IniLoad((Dist + "/data/nation.ini").c_str()));
  bool heavyDrawable = false;
  bool lightDrawable = false;
  for (int n = 1; n <= 60; ++n) {
    const std::string section = std::to_string(n);
    char longName[64] = {};
    char shortName[64] = {};
    nations.IniGetString(section.c_str(), "Long", longName, 60);
    nations.IniGetString(section.c_str(), "Short", shortName, 60);
    EXPECT_LE(std::string(longName).size(), 20u) << longName;
    EXPECT_EQ(std::string(shortName).size(), 3u) << longName;
    const int heavy = nations.IniGetInt(section.c_str(), "Data1");
    const int light = nations.IniGetInt(section.c_str(), "Data2");
    EXPECT_TRUE(heavy >= 0 && heavy <= 10 && light >= 0 && light <= 10) << longName;
    heavyDrawable = heavyDrawable || heavy >= 1;
    lightDrawable = lightDrawable || light >= 1;
  }
  // The nation draw repeats until a weight passes rand%10: with none above 0 it never ends.
  EXPECT_TRUE(heavyDrawable);
  EXPECT_TRUE(lightDrawable);

  IniReader weights;
  ASSERT_TRUE(weights.IniLoad((Dist + "/data/weights.ini").c_str()));
  int previous = 1 << 30;
  for (int c = 1; c <= 17; ++c) {
    const int limit = weights.IniGetInt(std::to_string(c).c_str(), "W");
    // A weight is drawn between neighbouring limits: equal limits would divide by zero.
    EXPECT_LT(limit, previous) << "class " << c;
    previous = limit;
  }
  // Class 17 weighs up to 9 pounds under its limit, and height draws from weight / 3.
  EXPECT_GE(previous, 40);
}

struct SoundCase {
  const char* file;
  double shortest;  // seconds
  double longest;
  bool loops;
};

const std::vector<SoundCase> SoundCases = {
    {"click.ogg", 0.03, 0.15, false}, {"over.ogg", 0.02, 0.1, false},
    {"canc.ogg", 0.1, 0.4, false},    {"Crowd.ogg", 2.0, 4.5, false},
    {"Fall.ogg", 0.4, 1.2, false},    {"hit1.ogg", 0.08, 0.35, false},
    {"hit2.ogg", 0.08, 0.35, false},  {"hit3.ogg", 0.08, 0.4, false},
    {"miss1.ogg", 0.12, 0.3, false},  {"miss2.ogg", 0.12, 0.3, false},
    {"bell.ogg", 0.8, 2.5, false},    {"tik.ogg", 0.015, 0.08, false},
    {"theme.ogg", 60.0, 120.0, true}, {"Main.ogg", 10.0, 40.0, true},
};

TEST(SoundFiles, EverySoundDecodesWithSensibleLengthAndLevel) {
  for (const SoundCase& c : SoundCases) {
    SCOPED_TRACE(c.file);
    const std::string path = Dist + "/snd/" + c.file;
    ASSERT_TRUE(std::filesystem::is_regular_file(path));
    DecodedSound sound;
    std::string error;
    ASSERT_TRUE(DecodeOggFile(path, sound, &error)) << error;
    ASSERT_GT(sound.rate, 0);
    ASSERT_GT(sound.channels, 0);
    const size_t frames = sound.samples.size() / static_cast<size_t>(sound.channels);
    const double seconds = static_cast<double>(frames) / sound.rate;
    EXPECT_GE(seconds, c.shortest);
    EXPECT_LE(seconds, c.longest);

    int peak = 0;
    for (int16_t s : sound.samples) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    // Loud enough to hear at the kit's top step, never clipped.
    EXPECT_GT(peak, 32768 / 4);
    EXPECT_LT(peak, 32767);

    const size_t channels = static_cast<size_t>(sound.channels);
    for (size_t ch = 0; ch < channels; ++ch) {
      const int first = sound.samples[ch];
      const int last = sound.samples[(frames - 1) * channels + ch];
      if (c.loops) {
        // The jump from the last frame back to the first is no bigger than the music's
        // own larger steps: no click at the seam.
        std::vector<int> steps;
        for (size_t i = 1; i < frames; i += 5) {
          steps.push_back(std::abs(sound.samples[i * channels + ch] -
                                   sound.samples[(i - 1) * channels + ch]));
        }
        std::sort(steps.begin(), steps.end());
        EXPECT_LE(std::abs(last - first), steps[steps.size() * 99 / 100]);
      } else {
        // An effect dies away to silence; it does not stop on a click.
        EXPECT_LT(std::abs(last), peak / 10);
      }
    }
  }
}

}  // namespace
