// gen_data: writes data/ of the program folder given as the only argument.
#include <cstdio>
#include <filesystem>
#include <string>

#include "data_files.h"

// Turns its one argument into that folder's data subfolder, creates it if needed, then runs the
// nation, weight and name writers in that order, stopping at the first failure. Exits with 2 for
// wrong usage, 1 for failure.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gen_data <program folder>\n");
    return 2;
  }
  const std::string dataFolder = std::string(argv[1]) + "/data";
  std::error_code made;
  std::filesystem::create_directories(dataFolder, made);
  if (made) {
    std::fprintf(stderr, "gen_data: cannot make %s\n", dataFolder.c_str());
    return 1;
  }
  std::string error;
  if (!datagen::WriteNationFile(dataFolder, &error) ||
      !datagen::WriteWeightsFile(dataFolder, &error) ||
      !datagen::WriteNameFiles(dataFolder, &error)) {
    std::fprintf(stderr, "gen_data: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
