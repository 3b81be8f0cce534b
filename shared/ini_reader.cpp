#include "shared/ini_reader.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

bool IniReader::IniLoad(const char* fileName)
{
    path_ = fileName ? fileName : "";
    std::FILE* file = fileName ? std::fopen(fileName, "rb") : nullptr;
    if (!file)
        return false;
    IniFree();
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        length = std::ftell(file);
    if (length < 1 || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return false;
    }
    // Read as the bytes arrive rather than trusting the length for one allocation: a
    // folder opened as a file reports an absurd length and then gives nothing.
    const size_t expected = static_cast<size_t>(length);
    std::vector<char> bytes;
    char chunk[65536];
    while (bytes.size() < expected) {
        const size_t want = std::min(sizeof chunk, expected - bytes.size());
        const size_t got = std::fread(chunk, 1, want, file);
        if (got == 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    std::fclose(file);
    const size_t read = bytes.size();
    // Fewer bytes than the file's length: not the file we measured.
    if (read != expected)
        return false;
    // The lookups treat the data as one zero-ended text, as the files were always read.
    size_t end = 0;
    while (end < bytes.size() && bytes[end] != '\0')
        ++end;
    text_.assign(bytes.data(), end);
    size_ = bytes.size();
    held_ = true;
    return true;
}

void IniReader::IniFree()
{
    text_.clear();
    text_.shrink_to_fit();
    size_ = 0;
    held_ = false;
}

bool IniReader::IniGetString(const char* section, const char* key, char* out, int size) const
{
    if (size < 2 || !out)
        return false;
    std::memset(out, 0, static_cast<size_t>(size));
    if (!held_ || !section || !key)
        return false;
    const std::string header = std::string("[") + section + "]";
    const size_t headerAt = text_.find(header);
    if (headerAt == std::string::npos)
        return false;
    // The first "key=" anywhere from the header on: it may lie in a later section, or be
    // the tail of a longer key. The data files rely on neither, but that is how they read.
    const std::string keyText = std::string(key) + "=";
    const size_t keyAt = text_.find(keyText, headerAt);
    if (keyAt == std::string::npos)
        return false;
    CopyIniValue(text_, keyAt + keyText.size(), out, size);
    return true;
}

int IniReader::IniGetInt(const char* section, const char* key) const
{
    char value[257];
    if (!IniGetString(section, key, value, 256))
        return 0;
    return ReadIniNumber(value);
}

void CopyIniValue(const std::string& text, size_t valueAt, char* out, int size)
{
    // Either line end closes the value, so a file saved with bare LF reads the same.
    size_t valueEnd = text.find_first_of("\r\n", valueAt);
    if (valueEnd == std::string::npos)
        valueEnd = text.size();
    const size_t length = std::min(valueEnd - valueAt, static_cast<size_t>(size));
    std::memcpy(out, text.data() + valueAt, length);
    out[length] = '\0';
}

int ReadIniNumber(const char* value)
{
    const char* p = value;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    long long number = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // Held at the int range: a runaway number in a data file must not wrap around.
        if (number <= static_cast<long long>(INT_MAX) + 1)
            number = number * 10 + (*p - '0');
    }
    if (negative)
        number = -number;
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}
