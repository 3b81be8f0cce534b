// The data files of the program folder's data/ and the generators that write them.
#pragma once

#include <string>

namespace datagen {

bool WriteNationFile(const std::string& dataFolder, std::string* error);
bool WriteWeightsFile(const std::string& dataFolder, std::string* error);
// The seventeen name lists, from the real names under names/ and, where a culture
// needs more surnames than are listed, names built from that language's own parts.
bool WriteNameFiles(const std::string& dataFolder, std::string* error);

}  // namespace datagen
