// Writing a whole file so that a reader finds either the old file or the new one, never
// a part of either.
#pragma once

#include <cstddef>
#include <string>

// Writes the bytes to a new temporary beside the file (made with mkstemp: unique,
// exclusive, never through a link), forces them to the disc and renames the temporary
// over the file. A link at the path is replaced, never written through. On any failure
// the temporary is removed, the old file is left as it was and false comes back with
// errno telling why.
bool WriteFileAtomically(const std::string& path, const void* bytes, size_t size);
