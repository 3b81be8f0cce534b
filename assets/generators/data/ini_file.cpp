#include "ini_file.h"

#include <fstream>
#include <set>

namespace datagen {

namespace {

// The reader finds a key by its first "Key=" after the header and a header by its
// first "[n]" anywhere, so a value must never carry '=', '[' or ']'. The game font
// draws only printable ASCII.
bool ValueIsSafe(const std::string& value) {
  if (value.empty() || value.front() == ' ' || value.back() == ' ') {
    return false;
  }
  for (char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte > 126 || c == '=' || c == '[' || c == ']') {
      return false;
    }
  }
  return true;
}

}  // namespace

bool WriteIniFile(const std::string& path, const std::vector<IniSection>& sections,
                  std::string* error) {
  std::set<std::string> keys;
  for (const IniSection& section : sections) {
    for (const auto& entry : section) {
      keys.insert(entry.first);
    }
  }
  std::string text;
  for (size_t index = 0; index < sections.size(); ++index) {
    const IniSection& section = sections[index];
    // A section lacking a key would silently read the next section's value.
    if (section.size() != keys.size()) {
      *error = path + ": section " + std::to_string(index + 1) + " lacks a key";
      return false;
    }
    text += "[" + std::to_string(index + 1) + "]\r\n";
    for (const auto& entry : section) {
      if (!ValueIsSafe(entry.second)) {
        *error = path + ": unusable value \"" + entry.second + "\"";
        return false;
      }
      text += entry.first + "=" + entry.second + "\r\n";
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) {
    *error = path + ": cannot write";
    return false;
  }
  return true;
}

}  // namespace datagen
