#include "shared/atomic_write.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// mkstemp's six characters replace these.
constexpr char TemporarySuffix[] = ".XXXXXX";
constexpr size_t TemporaryLetters = 6;

bool WriteAll(int descriptor, const unsigned char* bytes, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t written = write(descriptor, bytes + done, size - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        // A file size limit or a full disc can stop a write short without saying why.
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The name as mkstemp makes it from the file's name: the name, a dot, six letters or digits.
bool IsTemporaryName(const char* entry, const std::string& name)
{
    const size_t length = std::strlen(entry);
    if (length != name.size() + 1 + TemporaryLetters || name.compare(0, name.size(), entry, name.size()) != 0 ||
        entry[name.size()] != '.')
        return false;
    for (size_t i = name.size() + 1; i < length; ++i) {
        const char c = entry[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// A new temporary beside the file, locked for as long as it is open. The lock comes just
// after the file: a cleaner that removed it in between leaves this name to another file or
// none, and a fresh temporary is made.
int MakeLockedTemporary(const std::string& path, std::vector<char>& temporary)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string pattern = path + TemporarySuffix;
        temporary.assign(pattern.begin(), pattern.end());
        temporary.push_back('\0');
        const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
        if (descriptor < 0)
            return -1;
        // A folder whose files take no locks still gets its file; only the cleaner's
        // check is lost there.
        while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
        struct stat held, named;
        if (fstat(descriptor, &held) == 0 && lstat(temporary.data(), &named) == 0 && SameFile(held, named))
            return descriptor;
        close(descriptor);
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const void* bytes, size_t size, WriteFailure* failure)
{
    WriteFailure where = WriteFailure::FolderRefused;
    std::vector<char> temporary;
    const int descriptor = MakeLockedTemporary(path, temporary);
    if (descriptor < 0) {
        if (failure)
            *failure = where;
        return false;
    }
    // mkstemp makes the file private; the new file gets the mode an ordinary create would.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(descriptor, static_cast<mode_t>(0666 & ~mask));
    bool done = WriteAll(descriptor, static_cast<const unsigned char*>(bytes), size) && fsync(descriptor) == 0;
    int problem = done ? 0 : errno;
    if (!done)
        where = WriteFailure::WriteCutShort;
    // Renamed while still locked, so no cleaner takes it for a left-over; once forced to
    // the disc, closing can no longer lose the bytes.
    if (done && std::rename(temporary.data(), path.c_str()) != 0) {
        done = false;
        problem = errno;
    }
    if (!done)
        unlink(temporary.data());
    close(descriptor);
    if (!done) {
        if (failure)
            *failure = where;
        errno = problem;
        return false;
    }
    // The rename itself reaches the disc with the folder.
    const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    if (failure)
        *failure = WriteFailure::None;
    return true;
}

void RemoveStaleTemporaries(const std::vector<std::string>& paths)
{
    // Each folder is read once, for all of its files.
    std::map<std::string, std::vector<std::string>> namesByFolder;
    for (const std::string& path : paths)
        namesByFolder[FolderOf(path)].push_back(NameOf(path));
    for (const auto& [folderPath, names] : namesByFolder) {
        DIR* folder = opendir(folderPath.c_str());
        if (!folder)
            continue;
        const int folderDescriptor = dirfd(folder);
        while (const dirent* entry = readdir(folder)) {
            bool ours = false;
            for (const std::string& name : names)
                ours = ours || IsTemporaryName(entry->d_name, name);
            if (!ours)
                continue;
            // Never through a link, and never a pipe or device that would hold the open.
            const int descriptor =
                openat(folderDescriptor, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (descriptor < 0)
                continue;
            // A write under way holds its lock to the end; a program that ended lost its own.
            struct stat held, named;
            if (fstat(descriptor, &held) == 0 && S_ISREG(held.st_mode) && flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
                fstatat(folderDescriptor, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(held, named))
                unlinkat(folderDescriptor, entry->d_name, 0);
            close(descriptor);
        }
        closedir(folder);
    }
}
