// What the fuzz targets share: the entry point libFuzzer calls, a check that stops the
// run where a loader broke its promise, and the input laid down as a file for the
// loaders that read by path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Aborts with the broken promise on stderr: a crash to libFuzzer and to the replay.
#define FUZZ_CHECK(condition)                                   \
    do {                                                        \
        if (!(condition))                                       \
            FuzzCheckFailed(#condition, __FILE__, __LINE__);    \
    } while (false)

[[noreturn]] void FuzzCheckFailed(const char* condition, const char* file, int line);

// The bytes written to this process's own scratch file (in memory where /dev/shm is),
// replaced at every call and removed at exit. Returns its path.
const std::string& InputAsFile(const uint8_t* data, size_t size);
