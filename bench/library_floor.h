#pragma once
// The libraries' floor of an open + save: what the zip, XML and deflate
// libraries alone need to read every part of a package, parse it, serialise it
// and deflate it again, with the options and the level the program uses.
#include <cstddef>
#include <string>

namespace bench {

// The deflate level of the writer's packages (zlib's default).
inline constexpr int kWriterDeflateLevel = 6;

// Reads, parses, serialises and deflates every part of the package at `path`;
// returns the deflated size of all its parts. Throws std::runtime_error when
// the package or a part cannot be read.
std::size_t LibraryFloorOpenSave(const std::string& path);

}  // namespace bench
