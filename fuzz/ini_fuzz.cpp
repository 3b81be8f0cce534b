// The INI reader and its index over the same file: the same answer and the same bytes for
// every lookup, each into a buffer of exactly the size the contract asks for, so that a
// byte written past it shows.
#include "fuzz/fuzz_support.h"
#include "shared/ini_index.h"
#include "shared/ini_reader.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Every name is looked up with every other: a few of each keep thousands of runs a second.
constexpr size_t MostNames = 8;
constexpr unsigned char Untouched = 0xA5;

void AddName(std::vector<std::string>& names, std::string name)
{
    if (names.size() < MostNames && std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(std::move(name));
}

// Every header the text holds, then pieces of the text of the lengths where the index
// changes its way (64 characters, a ']' inside).
std::vector<std::string> SectionNames(const std::string& text)
{
    std::vector<std::string> names;
    for (size_t open = text.find('['); open != std::string::npos && names.size() < 3;
         open = text.find('[', open + 1)) {
        const size_t close = text.find(']', open + 1);
        if (close == std::string::npos)
            break;
        AddName(names, text.substr(open + 1, std::min<size_t>(close - open - 1, 100)));
    }
    for (size_t length : {0, 1, 64, 65, 70}) {
        const size_t from = text.empty() ? 0 : static_cast<unsigned char>(text[0]) * 31u % text.size();
        AddName(names, text.substr(from, length));
    }
    AddName(names, "a]b");
    return names;
}

// Every key at a line start, and the tails of keys, which the reader also finds.
std::vector<std::string> KeyNames(const std::string& text)
{
    std::vector<std::string> names;
    for (size_t equals = text.find('='); equals != std::string::npos && names.size() < 4;
         equals = text.find('=', equals + 1)) {
        const size_t lineStart = text.find_last_of("\r\n", equals);
        const size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
        if (from < equals) {
            AddName(names, text.substr(from, std::min<size_t>(equals - from, 100)));
            AddName(names, text.substr(equals - 1, 1));
        }
    }
    AddName(names, "");
    AddName(names, "=");
    return names;
}

// One lookup into a buffer of size + 1 bytes (one byte when the size is below 2, which the
// contract leaves alone); returns the answer and the buffer.
template <typename Lookup>
std::pair<bool, std::vector<unsigned char>> LookUp(Lookup lookup, int size)
{
    const size_t bytes = size < 2 ? 1 : static_cast<size_t>(size) + 1;
    std::unique_ptr<char[]> out(new char[bytes]);
    std::memset(out.get(), Untouched, bytes);
    const bool found = lookup(out.get(), size);
    return {found, std::vector<unsigned char>(out.get(), out.get() + bytes)};
}

void Compare(const IniReader& reader, const IniIndex& index, const char* section, const char* key)
{
    const int whole = static_cast<int>(std::min<size_t>(reader.Text().size() + 2, INT_MAX - 1));
    auto byReader = [&](char* out, int size) { return reader.IniGetString(section, key, out, size); };
    auto byIndex = [&](char* out, int size) { return index.GetString(section, key, out, size); };
    const auto [found, value] = LookUp(byReader, whole);
    const int length = found ? static_cast<int>(std::strlen(reinterpret_cast<const char*>(value.data()))) : 0;
    for (int size : {INT_MIN, -1, 0, 1, 2, 3, length - 1, length, length + 1, 255, 256, whole}) {
        const auto fromReader = LookUp(byReader, size);
        const auto fromIndex = LookUp(byIndex, size);
        FUZZ_CHECK(fromReader == fromIndex);
        FUZZ_CHECK(fromReader.first == (found && size >= 2));
    }
    FUZZ_CHECK(reader.IniGetInt(section, key) == index.GetInt(section, key));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    IniReader reader;
    const bool loaded = reader.IniLoad(InputAsFile(data, size).c_str());
    FUZZ_CHECK(loaded == (size > 0));
    const auto* text = reinterpret_cast<const char*>(data);
    FUZZ_CHECK(reader.Size() == size);
    FUZZ_CHECK(reader.Text() == std::string(text, loaded ? strnlen(text, size) : 0));

    IniIndex index;
    index.Build(reader);
    for (const std::string& section : SectionNames(reader.Text()))
        for (const std::string& key : KeyNames(reader.Text()))
            Compare(reader, index, section.c_str(), key.c_str());
    Compare(reader, index, nullptr, "key");
    Compare(reader, index, "section", nullptr);
    return 0;
}
