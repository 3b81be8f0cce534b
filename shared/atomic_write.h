// Writing a whole file so that a reader finds either the old file or the new one, never
// a part of either.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Where a failed write stopped.
enum class WriteFailure {
    None,
    // The new file could not be made beside the old one or renamed into its place: the
    // folder is missing, read-only or not ours, or the place holds a folder.
    FolderRefused,
    // The new file was made but its bytes could not all be written and forced to the disc
    // (a full disc, an I/O error).
    WriteCutShort,
};

// Writes the bytes to a new temporary beside the file (made with mkstemp: unique,
// exclusive, never through a link; named the file's name, a dot and six characters),
// forces them to the disc and renames the temporary over the file. A link at the path is
// replaced, never written through. The temporary stays locked while it is written, so
// RemoveStaleTemporaries leaves it alone. On any failure the temporary is removed, the old
// file is left as it was and false comes back with errno telling why and `failure` (when
// given) where.
bool WriteFileAtomically(const std::string& path, const void* bytes, size_t size, WriteFailure* failure = nullptr);

// Removes the temporaries of the paths' files that a write cut off by the end of its
// program left behind: regular files named exactly as WriteFileAtomically names them,
// that no write holds. Anything else beside the files is left alone.
void RemoveStaleTemporaries(const std::vector<std::string>& paths);
