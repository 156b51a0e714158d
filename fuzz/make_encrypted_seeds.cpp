// Writes the encrypted_package target's seeds into a folder: the example
// standard saved with the seeds' open password, as Save As writes it, and the
// same package encrypted with a single hash round, which the fuzzer can try
// thousands of times a second.
//   make-encrypted-seeds STANDARD.docx FOLDER
#include <cstdio>
#include <filesystem>
#include <string>

#include "fuzz/encrypted_package.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/encrypted_package.h"
#include "word/ooxml/file_io.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make-encrypted-seeds STANDARD.docx FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[2];
  try {
    word::Application app;
    word::Document& doc = app.Documents().Open(word::FromUtf8(argv[1]));
    const std::string package = word::ooxml::WriteDocx(doc.Data(), u"seed");
    doc.SaveAs(word::FromUtf8((folder / "protected-standard.docx").string()), 0, false, fuzz::kEncryptedPassword);
    word::ooxml::WriteFileAtomically(folder / "protected-standard-one-round.docx",
                                     word::ooxml::EncryptPackage(package, fuzz::kEncryptedPassword, u"seed", 1),
                                     u"seed");
  } catch (const word::Error& e) {
    std::fprintf(stderr, "make-encrypted-seeds: %s\n", word::ToUtf8(e.Description()).c_str());
    return 1;
  }
  return 0;
}
