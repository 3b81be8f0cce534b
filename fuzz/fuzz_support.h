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

// libFuzzer sees the coverage of our own code only. What the libraries answer (the words
// of an error, the layout of a picture or a sound) counts as coverage too, through
// counters of its own: an input that reaches another answer is kept and mutated further.
void NoteOutcome(const std::string& outcome);
// The kind of an error: its last words, without the numbers and the bytes they quote.
void NoteError(const std::string& error);

// The bytes written to this process's own scratch file (in memory where /dev/shm is),
// replaced at every call and removed at exit. Returns its path.
const std::string& InputAsFile(const uint8_t* data, size_t size);
