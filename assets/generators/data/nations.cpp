// The world's nations and weight classes.
#include "data_files.h"

#include "ini_file.h"

namespace datagen {

namespace {

struct NationRecord {
  const char* longName;
  const char* shortName;
  int weightHeavy;  // chance weight 0..10 for classes 5..17
  int weightLight;  // chance weight 0..10 for classes 1..4, the heavy end
};

// The game gives each nation number a fixed name culture, and nations 8, 15, 23, 30,
// 36 and 60 alone draw portraits 29..38 (the African and Caribbean faces), so each
// number holds a nation of that culture; within that, the list runs as nearly
// alphabetically as the cultures allow. Weights follow where real boxers come from:
// Mexico and the Philippines breed the small men, the former Soviet lands and the
// United States the big ones.
constexpr NationRecord Nations[] = {
    {"Argentina", "ARG", 7, 4},         // 1 spanish
    {"Australia", "AUS", 6, 6},         // 2 english
    {"Austria", "AUT", 2, 2},           // 3 german
    {"Belgium", "BEL", 3, 3},           // 4 french
    {"Bolivia", "BOL", 1, 1},           // 5 spanish
    {"Bulgaria", "BUL", 3, 3},          // 6 east
    {"Canada", "CAN", 4, 5},            // 7 french (Quebec)
    {"Cameroon", "CMR", 3, 5},          // 8 english, portraits 29..38
    {"China", "CHN", 4, 1},             // 9 chinese
    {"Colombia", "COL", 6, 2},          // 10 spanish
    {"Costa Rica", "CRC", 2, 1},        // 11 spanish
    {"Croatia", "CRO", 2, 5},           // 12 east
    {"Cuba", "CUB", 7, 6},              // 13 spanish
    {"Czech Republic", "CZE", 2, 3},    // 14 east
    {"Dominica", "DMA", 2, 2},          // 15 english, portraits 29..38
    {"Egypt", "EGY", 2, 2},             // 16 english
    {"England", "ENG", 8, 7},           // 17 english
    {"Fiji", "FIJ", 1, 2},              // 18 english
    {"Finland", "FIN", 2, 2},           // 19 english
    {"France", "FRA", 6, 5},            // 20 french
    {"Germany", "GER", 6, 7},           // 21 german
    {"Georgia", "GEO", 2, 3},           // 22 east
    {"Guinea", "GUI", 2, 2},            // 23 french, portraits 29..38
    {"Guyana", "GUY", 2, 2},            // 24 english
    {"Holland", "HOL", 3, 4},           // 25 holland
    {"Hungary", "HUN", 4, 4},           // 26 east
    {"Ireland", "IRL", 5, 4},           // 27 english
    {"Israel", "ISR", 1, 1},            // 28 english
    {"Italy", "ITA", 6, 5},             // 29 italian
    {"Jamaica", "JAM", 3, 6},           // 30 english, portraits 29..38
    {"Japan", "JPN", 7, 1},             // 31 japanese
    {"Kazakhstan", "KAZ", 6, 5},        // 32 east
    {"Mexico", "MEX", 10, 3},           // 33 spanish
    {"Monaco", "MON", 1, 1},            // 34 french
    {"New Zealand", "NZL", 3, 5},       // 35 english
    {"Nigeria", "NGR", 4, 7},           // 36 english, portraits 29..38
    {"Northern Ireland", "NIR", 4, 2},  // 37 english
    {"Norway", "NOR", 1, 2},            // 38 english
    {"Philippines", "PHI", 9, 1},       // 39 english
    {"Morocco", "MAR", 3, 2},           // 40 french
    {"Panama", "PAN", 7, 2},            // 41 spanish
    {"Poland", "POL", 4, 7},            // 42 east
    {"Puerto Rico", "PUR", 8, 3},       // 43 spanish
    {"Romania", "ROU", 4, 4},           // 44 east
    {"Russia", "RUS", 6, 8},            // 45 east
    {"Scotland", "SCO", 5, 3},          // 46 english
    {"Serbia", "SRB", 3, 4},            // 47 east
    {"Spain", "ESP", 4, 3},             // 48 spanish
    {"South Africa", "RSA", 5, 5},      // 49 english
    {"Sweden", "SWE", 2, 3},            // 50 english
    {"Switzerland", "SUI", 1, 1},       // 51 german
    {"Trinidad and Tobago", "TRI", 2, 2},  // 52 english
    {"Tunisia", "TUN", 2, 2},           // 53 french
    {"Uganda", "UGA", 4, 3},            // 54 english
    {"Ukraine", "UKR", 6, 8},           // 55 east
    {"United States", "USA", 10, 10},   // 56 english
    {"Uruguay", "URU", 2, 2},           // 57 spanish
    {"Venezuela", "VEN", 6, 2},         // 58 spanish
    {"Wales", "WAL", 5, 3},             // 59 english
    {"Zambia", "ZAM", 3, 3},            // 60 english, portraits 29..38
};
static_assert(sizeof(Nations) / sizeof(Nations[0]) == 60, "the game reads 60 nations");

struct WeightRecord {
  const char* name;
  int limit;  // pounds; strictly falling, since weights are drawn between neighbours
};

constexpr WeightRecord WeightClasses[] = {
    {"Heavyweight", 250},        {"Cruiserweight", 200},      {"Light Heavyweight", 175},
    {"Super Middleweight", 168}, {"Middleweight", 160},       {"Light Middleweight", 154},
    {"Welterweight", 147},       {"Light Welterweight", 140}, {"Lightweight", 135},
    {"Super Featherweight", 130}, {"Featherweight", 126},     {"Super Bantamweight", 122},
    {"Bantamweight", 118},       {"Super Flyweight", 115},    {"Flyweight", 112},
    {"Light Flyweight", 108},    {"Minimumweight", 105},
};
static_assert(sizeof(WeightClasses) / sizeof(WeightClasses[0]) == 17,
              "the game reads 17 weight classes");

}  // namespace

bool WriteNationFile(const std::string& dataFolder, std::string* error) {
  std::vector<IniSection> sections;
  for (const NationRecord& nation : Nations) {
    if (std::string(nation.longName).size() > 20 || std::string(nation.shortName).size() != 3) {
      *error = std::string("nation name too long: ") + nation.longName;
      return false;
    }
    sections.push_back({{"Long", nation.longName},
                        {"Short", nation.shortName},
                        {"Data1", std::to_string(nation.weightHeavy)},
                        {"Data2", std::to_string(nation.weightLight)}});
  }
  return WriteIniFile(dataFolder + "/nation.ini", sections, error);
}

bool WriteWeightsFile(const std::string& dataFolder, std::string* error) {
  std::vector<IniSection> sections;
  int previous = 1 << 30;
  for (const WeightRecord& weight : WeightClasses) {
    if (weight.limit >= previous || std::string(weight.name).size() > 20) {
      *error = std::string("bad weight class: ") + weight.name;
      return false;
    }
    previous = weight.limit;
    sections.push_back({{"N", weight.name}, {"W", std::to_string(weight.limit)}});
  }
  return WriteIniFile(dataFolder + "/weights.ini", sections, error);
}

}  // namespace datagen
