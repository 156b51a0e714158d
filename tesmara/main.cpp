// The program that plays the word processor for the component.
#include <iostream>

#include "tesmara/program.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return tesmara::RunProgram(args, std::cout, std::cerr);
}
