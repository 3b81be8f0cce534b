// Writing the game's INI data files in the exact form its reader expects.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace datagen {

using IniSection = std::vector<std::pair<std::string, std::string>>;

// Sections are written as [1], [2], ... in order, every line ended by CR LF.
// Returns false (with a message in *error) when a value could not be read back
// unchanged: non-printable or non-ASCII bytes, brackets or '=' in a value, blanks at
// either end, or a key missing from a section.
bool WriteIniFile(const std::string& path, const std::vector<IniSection>& sections,
                  std::string* error);

}  // namespace datagen
