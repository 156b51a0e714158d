// A standard the example sessions write, opened and saved again without an
// edit, is the same file byte for byte.
#include <fstream>
#include <sstream>
#include <string>

#include "program_run.h"
#include "tests/common/file_bytes.h"
#include "word/model/application.h"
#include "word/model/document.h"

namespace {

namespace fs = std::filesystem;
using tesmara_test::Example;
using tesmara_test::ProgramTest;
using tesmara_test::Result;

// Each example session runs, and its output is opened and saved under an "again-" name with no
// edit. The two files are then compared byte for byte.
TEST_F(ProgramTest, EachExampleOutputOpenedAndSavedIsTheSameFile) {
  const struct {
    const char* session;
    const char* output;
  } kExamples[] = {{"new-standard.session", "new-standard.docx"},
                   {"convert-standard.session", "converted-standard.docx"},
                   {"write-clauses.session", "clauses.docx"}};
  for (const auto& example : kExamples) {
    SCOPED_TRACE(example.session);
    Result r = RunSession(Example(example.session), "--quiet");
    ASSERT_EQ(r.status, 0) << r.out;
    const fs::path written = root / "out" / example.output;
    const fs::path again = root / (std::string("again-") + example.output);
    {
      word::Application app;
      app.Documents().Open(word::FromUtf8(written.string())).SaveAs(word::FromUtf8(again.string()));
    }
    const std::string before = testing_support::FileBytes(written);
    // Two empty files would compare equal, so an empty original fails here first.
    ASSERT_FALSE(before.empty());
    // The message tells how to repeat this comparison by hand.
    EXPECT_TRUE(before == testing_support::FileBytes(again)) << "run: tesmara run examples/" << example.session
                                        << ", then open and save " << example.output << " and compare";
  }
}

}  // namespace
