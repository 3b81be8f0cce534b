// The prefs file: the values it holds whole, in order, little-endian; nothing else changes.
#include "fuzz/fuzz_support.h"
#include "shared/prefs.h"

#include <algorithm>

namespace {

int32_t LittleEndianAt(const uint8_t* bytes)
{
    // Widened to unsigned before shifting, so a high top byte cannot overflow a signed int: FF FF
    // FF FF gives -1.
    return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A field the file is too short to fill must still hold this afterwards.
    constexpr int32_t untouched = 0x5A5A5A5A;
    Prefs prefs;
    prefs.windowed = untouched;
    prefs.colorDepth = untouched;
    const int filled = ReadPrefsFile(InputAsFile(data, size), prefs);
    // Only whole 4-byte values count, two at most: 7 bytes fill one, 12 fill two. This check also
    // keeps the reads of data below within size.
    FUZZ_CHECK(filled == static_cast<int>(std::min<size_t>(size / 4, 2)));
    FUZZ_CHECK(prefs.windowed == (filled >= 1 ? LittleEndianAt(data) : untouched));
    FUZZ_CHECK(prefs.colorDepth == (filled >= 2 ? LittleEndianAt(data + 4) : untouched));
    return 0;
}
