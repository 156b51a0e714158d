// Writes the earlier-layout standard that the conversion example opens:
//   make-old-standard examples/old-standard.docx
#include <exception>
#include <iostream>

#include "examples/old_standard.h"
#include "word/application.h"
#include "word/document.h"
#include "word/error.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: make-old-standard FILE\n";
    return 2;
  }
  try {
    word::Application app;
    examples::MakeOldStandard(app).SaveAs(word::FromUtf8(argv[1]));
    return 0;
  } catch (const word::Error& e) {
    std::cerr << "make-old-standard: " << word::ToUtf8(e.Description()) << '\n';
  } catch (const std::exception& e) {
    std::cerr << "make-old-standard: " << e.what() << '\n';
  }
  return 1;
}
