// Fast lookups over the text an IniReader holds, giving exactly the reader's answers: the
// first occurrence of "[section]", then the first "key=" at or after it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

class IniReader;

class IniIndex {
public:
    // Indexes what the reader holds now. The reader must stay alive and unchanged while
    // the index is used; build again after every load.
    void Build(const IniReader& reader);

    bool GetString(const char* section, const char* key, char* out, int size) const;
    int GetInt(const char* section, const char* key) const;

private:
    size_t FindHeader(const std::string& section) const;
    size_t FindKey(const std::string& keyText, size_t from) const;

    const std::string* text_ = nullptr;
    bool held_ = false;
    // Section name -> position of its first header, for names up to MaxIndexedName
    // characters without ']'; anything else is looked up by scanning.
    std::unordered_map<std::string, size_t> headers_;
    // "key=" -> every position where that text starts, in order; filled on first use.
    mutable std::unordered_map<std::string, std::vector<size_t>> keys_;
};
