// libFuzzer's mutations, then every whole Ogg page gets its checksum again: libogg drops a
// page with a wrong one, and the decoder behind it would never see a changed byte.
#include "fuzz/ogg_pages.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int)
{
    size = LLVMFuzzerMutate(data, size, maxSize);
    MendPageChecksums(data, size);
    return size;
}
