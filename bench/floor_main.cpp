// tesmara-floor IN OUT: the libraries' floor of an open + save as a process
// that does nothing else, so that scripts/bench.sh times its start as small
// as the floor's work allows, beside a session of the program.
#include <cstdio>
#include <exception>

#include "bench/library_floor.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tesmara-floor IN OUT\n");
    return 2;
  }
  try {
    bench::LibraryFloorOpenSave(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tesmara-floor: %s\n", e.what());
    return 1;
  }
  return 0;
}
