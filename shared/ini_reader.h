// One INI data file held whole in memory, answering lookups by searching the raw text.
#pragma once

#include <string>

class IniReader {
public:
    IniReader() = default;
    ~IniReader() { IniFree(); }
    IniReader(const IniReader&) = delete;
    IniReader& operator=(const IniReader&) = delete;

    // True when the whole file is now held. A file that cannot be opened keeps what was
    // held before; an empty file or a short read leaves the reader empty.
    bool IniLoad(const char* fileName);
    void IniFree();

    // Copies at most `size` characters and a terminating zero: `out` needs size + 1 bytes.
    // Below size 2 it fails at once and leaves `out` alone; otherwise `out` is zeroed first.
    bool IniGetString(const char* section, const char* key, char* out, int size) const;
    // 0 when the key is not found or its value holds no number.
    int IniGetInt(const char* section, const char* key) const;

    const std::string& Path() const { return path_; }
    // The file's text up to its first zero byte, as every lookup sees it; empty while
    // nothing is held.
    const std::string& Text() const { return text_; }
    bool IsEmpty() const { return !held_; }
    size_t Size() const { return held_ ? size_ : 0; }

private:
    std::string path_;
    std::string text_;
    size_t size_ = 0;
    bool held_ = false;
};

// What IniGetString copies once the key is found: the text from `valueAt` to its line end,
// at most `size` characters and a terminating zero. Shared with IniIndex so both answer alike.
void CopyIniValue(const std::string& text, size_t valueAt, char* out, int size);
// The number a value starts with, as IniGetInt reads it: 0 when there is none, held at the
// int range.
int ReadIniNumber(const char* value);
