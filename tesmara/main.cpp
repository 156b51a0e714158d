// The program that plays the word processor for the component.
#include <csignal>
#include <exception>
#include <iostream>
#include <new>

#include "tesmara/program.h"

int main(int argc, char** argv) {
  // A write past the file-size limit then fails like any other write (and is
  // reported, its temporary file removed) instead of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    return tesmara::RunProgram(args, std::cout, std::cerr);
  } catch (const std::bad_alloc&) {
    std::cerr << "tesmara: " << tesmara::kOutOfMemoryMessage << '\n';
  } catch (const std::exception& e) {
    std::cerr << "tesmara: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "tesmara: unexpected failure\n";
  }
  return 1;
}
