// Writes the earlier-layout standard that the conversion example opens:
//   make-old-standard examples/old-standard.docx
#include "examples/generator_main.h"
#include "examples/old_standard.h"

int main(int argc, char** argv) {
  return examples::WriteExample(argc, argv, "make-old-standard", examples::MakeOldStandard);
}
