/*
 * Answers section and key lookups from positions in the reader's text instead of searching it
 * again for each question. Build stores the header positions at once, while key positions are
 * gathered when a key is first asked for. GetString finds the header, then the first key at or
 * after it, and copies the value; GetInt parses that copy. Both maps hold offsets into text the
 * reader owns, so Build has to run before lookups and again after a reload.
 */
#include "shared/ini_index.h"

#include <algorithm>
#include <cstring>

#include "shared/ini_reader.h"

namespace {
constexpr size_t MaxIndexedName = 64;
}

void IniIndex::Build(const IniReader& reader)
{
    text_ = &reader.Text();
    held_ = !reader.IsEmpty();
    headers_.clear();
    keys_.clear();
    const std::string& text = *text_;
    // Any "[name]" with no ']' inside the name starts at a '[' and ends at the first ']'
    // after it, so one pass over the '[' finds every header the scan could find. Longer
    // names are left to the scan.
    for (size_t p = text.find('['); p != std::string::npos; p = text.find('[', p + 1)) {
        // The extra byte leaves room for the ']' after a name of exactly 64 characters.
        const size_t span = std::min(MaxIndexedName + 1, text.size() - p - 1);
        const void* close = std::memchr(text.data() + p + 1, ']', span);
        if (!close)
            continue;
        const size_t length = static_cast<size_t>(static_cast<const char*>(close) - text.data()) - p - 1;
        // emplace keeps the entry already there, so a repeated section name stays at its first
        // header.
        headers_.emplace(text.substr(p + 1, length), p);
    }
}

size_t IniIndex::FindHeader(const std::string& section) const
{
    if (section.size() > MaxIndexedName || section.find(']') != std::string::npos)
        return text_->find("[" + section + "]");
    const auto found = headers_.find(section);
    return found == headers_.end() ? std::string::npos : found->second;
}

size_t IniIndex::FindKey(const std::string& keyText, size_t from) const
{
    // An absent key is stored too, as an empty list, so asking again costs no scan.
    auto entry = keys_.find(keyText);
    if (entry == keys_.end()) {
        std::vector<size_t> positions;
        for (size_t at = text_->find(keyText); at != std::string::npos;
             at = text_->find(keyText, at + 1))
            positions.push_back(at);
        entry = keys_.emplace(keyText, std::move(positions)).first;
    }
    const std::vector<size_t>& positions = entry->second;
    // Positions are ascending: with 5, 40 and 90 stored and the header at 30, this gives 40.
    const auto at = std::lower_bound(positions.begin(), positions.end(), from);
    return at == positions.end() ? std::string::npos : *at;
}

bool IniIndex::GetString(const char* section, const char* key, char* out, int size) const
{
    if (size < 2 || !out)
        return false;
    std::memset(out, 0, static_cast<size_t>(size));
    if (!held_ || !text_ || !section || !key)
        return false;
    const size_t headerAt = FindHeader(section);
    if (headerAt == std::string::npos)
        return false;
    const std::string keyText = std::string(key) + "=";
    const size_t keyAt = FindKey(keyText, headerAt);
    if (keyAt == std::string::npos)
        return false;
    CopyIniValue(*text_, keyAt + keyText.size(), out, size);
    return true;
}

int IniIndex::GetInt(const char* section, const char* key) const
{
    char value[257];
    if (!GetString(section, key, value, 256))
        return 0;
    return ReadIniNumber(value);
}
