// Writes the standard without styles that the clause-writing example opens:
//   make-bare-standard examples/bare-standard.docx
#include "examples/bare_standard.h"
#include "examples/generator_main.h"

int main(int argc, char** argv) {
  return examples::WriteExample(argc, argv, "make-bare-standard", examples::MakeBareStandard);
}
