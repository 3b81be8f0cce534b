#include "shared/atomic_write.h"

#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

}  // namespace

bool WriteFileAtomically(const std::string& path, const void* bytes, size_t size)
{
    const std::string pattern = path + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // mkstemp makes the file private; the new file gets the mode an ordinary create would.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(descriptor, static_cast<mode_t>(0666 & ~mask));
    bool done = WriteAll(descriptor, static_cast<const unsigned char*>(bytes), size) && fsync(descriptor) == 0;
    int failure = done ? 0 : errno;
    if (close(descriptor) != 0 && done) {
        done = false;
        failure = errno;
    }
    if (done && std::rename(temporary.data(), path.c_str()) != 0) {
        done = false;
        failure = errno;
    }
    if (!done) {
        unlink(temporary.data());
        errno = failure;
        return false;
    }
    // The rename itself reaches the disc with the folder.
    const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}
