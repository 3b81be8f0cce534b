#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::string ScratchPath;

// libFuzzer reads every counter of this section as a feature of the run.
__attribute__((used, section("__libfuzzer_extra_counters"))) uint8_t OutcomeCounters[4096];

void RemoveScratch()
{
    if (!ScratchPath.empty())
        unlink(ScratchPath.c_str());
}

std::string ScratchFolder()
{
    if (access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    const char* temporary = std::getenv("TMPDIR");
    return temporary && *temporary ? temporary : "/tmp";
}

}  // namespace

// libvorbisfile loses what it read of a damaged file's headers when it gives up opening
// it (a bare ov_fopen of such a file leaks); nothing of ours can free that, and every run
// would stop at the first. The allocations come from libvorbis on its behalf.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libvorbisfile.so\nleak:libvorbis.so\n";
}

void FuzzCheckFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, condition);
    std::abort();
}

void NoteOutcome(const std::string& outcome)
{
    uint8_t& counter = OutcomeCounters[std::hash<std::string>{}(outcome) % sizeof OutcomeCounters];
    if (counter < 255)
        ++counter;
}

void NoteError(const std::string& error)
{
    const size_t colon = error.rfind(": ");
    std::string kind;
    for (size_t i = colon == std::string::npos ? 0 : colon + 2; i < error.size(); ++i) {
        const char c = error[i];
        if (c == '0' && i + 1 < error.size() && error[i + 1] == 'x') {
            while (i + 1 < error.size() && error[i + 1] != ' ')
                ++i;
        } else if (c < '0' || c > '9') {
            kind += c;
        }
    }
    NoteOutcome(kind);
}

const std::string& InputAsFile(const uint8_t* data, size_t size)
{
    if (ScratchPath.empty()) {
        ScratchPath = ScratchFolder() + "/pugnara-fuzz-" + std::to_string(getpid());
        std::atexit(RemoveScratch);
    }
    // Rewritten in place: a new name for each input would fill the folder on a crash.
    const int file = open(ScratchPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0) {
        std::perror(ScratchPath.c_str());
        std::abort();
    }
    size_t done = 0;
    while (done < size) {
        const ssize_t wrote = write(file, data + done, size - done);
        if (wrote <= 0) {
            std::perror(ScratchPath.c_str());
            std::abort();
        }
        done += static_cast<size_t>(wrote);
    }
    close(file);
    return ScratchPath;
}
