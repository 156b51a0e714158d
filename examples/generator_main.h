#pragma once
// The command line shared by the programs that write the example documents:
//   PROGRAM FILE
#include <exception>
#include <iostream>

#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/error.h"

namespace examples {

// Makes the document with `make` and saves it as the one argument; returns
// the exit status.
inline int WriteExample(int argc, char** argv, const char* program,
                        word::Document& (*make)(word::Application&)) {
  if (argc != 2) {
    std::cerr << "Usage: " << program << " FILE\n";
    return 2;
  }
  try {
    word::Application app;
    make(app).SaveAs(word::FromUtf8(argv[1]));
    return 0;
  } catch (const word::Error& e) {
    std::cerr << program << ": " << word::ToUtf8(e.Description()) << '\n';
  } catch (const std::exception& e) {
    std::cerr << program << ": " << e.what() << '\n';
  }
  return 1;
}

}  // namespace examples
