// Program folder, clock, message boxes and starting other programs.
#include "kit/system.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

#include <algorithm>
#include <atomic>
#include <vector>

#include <dirent.h>
#include <endian.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include "kit/display_internal.h"
#include "kit/sound_internal.h"

extern char** environ;

namespace {

std::string RealFolder;
std::string TestFolder;
uint32_t (*TestClock)() = nullptr;
bool ExitHookRegistered = false;
pid_t ExitHookOwner = 0;

std::string FolderOfExecutable()
{
    std::vector<char> buffer(4096);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) {
            break;
        }
        if (static_cast<size_t>(n) < buffer.size()) {
            std::string path(buffer.data(), static_cast<size_t>(n));
            size_t slash = path.rfind('/');
            return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
        }
        buffer.resize(buffer.size() * 2);
    }
    std::string folder;
    if (char* base = SDL_GetBasePath()) {
        folder = base;
        SDL_free(base);
    }
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder.empty() ? std::string(".") : folder;
}

// The game never deletes its pointer pictures or a playing theme: the sound threads
// must stop before static destructors run. A forked child inherits the hook: SDL's
// message box helper runs exit() when its X server goes away, and the threads it would
// stop are its parent's.
void ExitHook()
{
    if (getpid() != ExitHookOwner) {
        return;
    }
    ShutdownSoundSystem();
}

bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// The first entry of the folder (by name, so the choice is stable) equal to the name
// but for case, or empty.
std::string MatchNoCase(const std::string& folder, const std::string& name)
{
    DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir) {
        return std::string();
    }
    std::vector<std::string> matches;
    while (dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, name.c_str()) == 0) {
            matches.emplace_back(entry->d_name);
        }
    }
    closedir(dir);
    if (matches.empty()) {
        return std::string();
    }
    return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

// LeakSanitizer asks this at exit. Mesa leaks what its driver strdup()s and unloads the
// driver before the check, so those leaks come without a name to suppress them by: a
// process that opened a display is not checked.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIT_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(KIT_LEAK_CHECKED)
namespace {
const unsigned DisplayGenerationAtStart = DisplayGeneration;
}
extern "C" int __lsan_is_turned_off()
{
    return DisplayGeneration != DisplayGenerationAtStart;
}
#endif

bool InitSystemTools()
{
    if (RealFolder.empty()) {
        RealFolder = FolderOfExecutable();
    }
    SDL_SetMainReady();
    if (!ExitHookRegistered) {
        ExitHookOwner = getpid();
        ExitHookRegistered = std::atexit(ExitHook) == 0;
    }
    return true;
}

const std::string& ProgramFolder()
{
    if (!TestFolder.empty()) {
        return TestFolder;
    }
    if (RealFolder.empty()) {
        RealFolder = FolderOfExecutable();
    }
    return RealFolder;
}

void SetProgramFolderForTests(const std::string& folder)
{
    TestFolder = folder;
    while (TestFolder.size() > 1 && TestFolder.back() == '/') {
        TestFolder.pop_back();
    }
}

std::string ProgramRelativePath(const char* relative)
{
    const std::string& folder = ProgramFolder();
    std::string rel = relative ? relative : "";
    std::replace(rel.begin(), rel.end(), '\\', '/');
    std::string path = folder == "/" ? std::string() : folder;
    path += '/';
    for (char c : rel) {
        if (c == '/' && path.back() == '/') {
            continue;
        }
        path += c;
    }
    if (rel.empty() || Exists(path)) {
        return path;
    }

    // Insurance against a file shipped in another case: match each missing component.
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= rel.size()) {
        size_t slash = rel.find('/', start);
        if (slash == std::string::npos) {
            slash = rel.size();
        }
        if (slash > start) {
            parts.push_back(rel.substr(start, slash - start));
        }
        start = slash + 1;
    }
    std::string resolved = folder == "/" ? std::string() : folder;
    bool matching = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string next = resolved + "/" + parts[i];
        if (matching && !Exists(next)) {
            std::string match = MatchNoCase(resolved, parts[i]);
            if (match.empty()) {
                matching = false;  // the rest is new: keep the names as given
            } else {
                next = resolved + "/" + match;
            }
        }
        resolved = next;
    }
    if (!rel.empty() && rel.back() == '/') {
        resolved += '/';
    }
    return resolved;
}

uint64_t MonotonicNanoseconds()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000000000ull + static_cast<uint64_t>(now.tv_nsec);
}

uint32_t ElapsedMilliseconds()
{
    if (TestClock) {
        return TestClock();
    }
    // Counted from boot, not from start-up: the start-up seed comes from this.
    return static_cast<uint32_t>(MonotonicNanoseconds() / 1000000ull);
}

void SetClockForTests(uint32_t (*clock)())
{
    TestClock = clock;
}

int CurrentYear()
{
    time_t now = std::time(nullptr);
    tm local;
    if (!localtime_r(&now, &local)) {
        return 1970;
    }
    return local.tm_year + 1900;
}

void WaitMilliseconds(uint32_t milliseconds)
{
    timespec rest;
    rest.tv_sec = static_cast<time_t>(milliseconds / 1000);
    rest.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
    }
}

uint16_t LittleEndianToHost16(uint16_t value)
{
    return le16toh(value);
}

namespace {

// SDL shows a box from a forked helper process and waits for it through every signal, so
// SIGTERM would wait for the player. While a box is open, SIGTERM first ends the helper,
// which closes the box, and then does what it does everywhere else: SDL's quit, or the end
// of the process. The helper writes its process id into a page shared with its parent.
struct BoxHelper {
    std::atomic<pid_t> pid{0};
    std::atomic<int> ending{0};
};
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "shared between two processes");

BoxHelper* SharedBoxHelper = nullptr;
volatile sig_atomic_t BoxOpen = 0;
pid_t BoxOwner = 0;
struct sigaction TermBeforeBox;

// Runs in every forked child; only a box's helper has anything to do.
void NoteBoxHelper()
{
    if (!BoxOpen || !SharedBoxHelper) {
        return;
    }
    SharedBoxHelper->pid.store(getpid());
    // A SIGTERM after the fork but before the line above found no helper to end.
    if (SharedBoxHelper->ending.load()) {
        _exit(1);
    }
}

void EndBoxOnTerm(int)
{
    if (getpid() != BoxOwner) {
        _exit(1);  // the helper itself: its box closes
    }
    const int savedErrno = errno;
    SharedBoxHelper->ending.store(1);
    const pid_t helper = SharedBoxHelper->pid.load();
    // Only while it is still an unreaped child of ours: its number may be another's by now.
    siginfo_t state;
    state.si_pid = 0;
    if (helper > 0 && waitid(P_PID, static_cast<id_t>(helper), &state, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        state.si_pid == 0) {
        kill(helper, SIGKILL);
    }
    sigaction(SIGTERM, &TermBeforeBox, nullptr);
    raise(SIGTERM);  // delivered to the handler before the box once this one returns
    errno = savedErrno;
}

bool WatchForTermDuringBox()
{
    if (!SharedBoxHelper) {
        void* page = mmap(nullptr, sizeof(BoxHelper), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (page == MAP_FAILED) {
            return false;
        }
        SharedBoxHelper = new (page) BoxHelper;
        pthread_atfork(nullptr, nullptr, NoteBoxHelper);
    }
    SharedBoxHelper->pid.store(0);
    SharedBoxHelper->ending.store(0);
    BoxOwner = getpid();
    struct sigaction ending;
    std::memset(&ending, 0, sizeof ending);
    ending.sa_handler = EndBoxOnTerm;
    sigemptyset(&ending.sa_mask);
    if (sigaction(SIGTERM, &ending, &TermBeforeBox) != 0) {
        return false;
    }
    BoxOpen = 1;
    return true;
}

void StopWatchingForTerm()
{
    BoxOpen = 0;
    sigaction(SIGTERM, &TermBeforeBox, nullptr);
}

}  // namespace

void ShowMessageBox(const char* caption, const char* text)
{
    caption = caption ? caption : "";
    text = text ? text : "";
    std::fprintf(stderr, "%s: %s\n", caption, text);
    std::fflush(stderr);

    // The offscreen and dummy drivers have nothing to show a box on; SDL would reach for
    // an X server of its own and could block an unattended run.
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        return;
    }
    // Nor has a machine without a display; a box helper started there would only add its
    // own complaint to stderr.
    if (!driver && NoDisplayToShowOn()) {
        return;
    }
    SDL_Window* parent = OpenDisplayState ? OpenDisplayState->window : nullptr;
    const bool watching = WatchForTermDuringBox();
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, parent);
    if (watching) {
        StopWatchingForTerm();
    }
    // The box took the focus; without a window manager nothing gives it back, and the
    // frame loop would wait for it for ever.
    if (parent) {
        SDL_RaiseWindow(parent);
        SDL_SetWindowInputFocus(parent);
    }
}

namespace {

// 0 once the program runs, else the error number; glibc reports a failed exec here too.
int Spawn(const char* program, bool searchPath, char* const argv[])
{
    posix_spawnattr_t attributes;
    if (int failure = posix_spawnattr_init(&attributes)) {
        return failure;
    }
    // SDL's threads may block signals, and a child inherits the mask; the child must also
    // outlive the launcher's terminal.
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGPIPE);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_SETSID
    flags = static_cast<short>(flags | POSIX_SPAWN_SETSID);
#endif
    posix_spawnattr_setflags(&attributes, flags);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    pid_t child = 0;
    int result = searchPath ? posix_spawnp(&child, program, nullptr, &attributes, argv, environ)
                            : posix_spawn(&child, program, nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    return result;
}

}  // namespace

bool StartProgram(const char* absolutePath)
{
    if (!absolutePath || absolutePath[0] != '/') {
        errno = EINVAL;
        return false;
    }
    std::string path = absolutePath;
    char* argv[] = {&path[0], nullptr};
    const int result = Spawn(path.c_str(), false, argv);
    if (result != 0) {
        errno = result;
        return false;
    }
    return true;
}

bool OpenWebPage(const char* address)
{
    static const char scheme[] = "https://";
    const size_t schemeLength = sizeof scheme - 1;
    if (!address || std::strncmp(address, scheme, schemeLength) != 0 || !address[schemeLength]) {
        return false;
    }
    // One argument of printable text: no room for a second argument or a line of its own.
    for (const char* c = address; *c; ++c) {
        if (static_cast<unsigned char>(*c) <= ' ' || static_cast<unsigned char>(*c) == 0x7F) {
            return false;
        }
    }
    std::string target = address;
    char opener[] = "xdg-open";
    char* argv[] = {opener, &target[0], nullptr};
    return Spawn(opener, true, argv) == 0;
}
