#pragma once
// The libraries' floor of an open + save: what the zip, XML and deflate
// libraries alone need to read every part of a package, parse it, serialise it
// and write it deflated into a package on disk as the program writes a file
// (flushed, then renamed over the old one), with the options and the level the
// program uses, on one thread.
#include <cstddef>
#include <string>

namespace bench {

// The deflate level of the writer's packages (zlib's default).
inline constexpr int kWriterDeflateLevel = 6;

// Reads, parses and serialises every part of the package at `path` and writes
// them deflated into the package `out`; returns the bytes of all its parts.
// Throws std::runtime_error when a package or a part cannot be read or written.
std::size_t LibraryFloorOpenSave(const std::string& path, const std::string& out);

}  // namespace bench
