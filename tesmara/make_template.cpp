// tesmara-template OUT.cpp: makes the installation's document template in a
// word processor of its own, as an installer would, and writes its bytes as
// the C++ source of DocumentTemplateBytes() (tesmara/document_template.h).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "standardinfo/new_standard_builder.h"
#include "word/model/application.h"
#include "word/model/error.h"
#include "word/model/utf8.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tesmara-template OUT.cpp\n");
    return 2;
  }
  const fs::path out = argv[1];
  const fs::path made = fs::path(out).replace_extension(".dot");
  try {
    word::Application maker;
    standardinfo::MakeStandardTemplate(maker, word::FromUtf8(made.string()));
  } catch (const word::Error& e) {
    std::fprintf(stderr, "tesmara-template: %s\n", word::ToUtf8(e.Description()).c_str());
    return 1;
  }
  std::ifstream in(made, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const fs::path written = fs::path(out).concat(".new");
  {
    std::ofstream cpp(written, std::ios::binary);
    cpp << "// Made by tesmara-template (tesmara/make_template.cpp) when the program is built.\n"
           "#include \"tesmara/document_template.h\"\n\n"
           "namespace tesmara {\nnamespace {\n\nconstexpr unsigned char kTemplateBytes[] = {";
    char hex[16];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      std::snprintf(hex, sizeof hex, "%s0x%02x,", i % 16 == 0 ? "\n   " : " ", static_cast<unsigned char>(bytes[i]));
      cpp << hex;
    }
    cpp << "\n};\n\n}  // namespace\n\n"
           "std::string_view DocumentTemplateBytes() {\n"
           "  return {reinterpret_cast<const char*>(kTemplateBytes), sizeof kTemplateBytes};\n}\n\n"
           "}  // namespace tesmara\n";
    if (!in || bytes.empty() || !cpp.flush()) {
      std::fprintf(stderr, "tesmara-template: cannot write %s\n", out.c_str());
      return 1;
    }
  }
  fs::rename(written, out);
  return 0;
}
