// The fonts the layout measures text with, found on machines of other fonts
// than the tests' pinned set: a configuration of the Chinese and the DejaVu
// fonts alone, with no names mapped, as a machine that lacks the standard's
// 宋体 and Times New Roman has it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "word/layout/font_faces.h"
#include "word/model/text.h"

namespace layout_fonts_test {

namespace fs = std::filesystem;
using word::Text;
using word::layout::FaceWidths;
using word::layout::FontFaces;

// A machine's configuration of the Chinese font and the DejaVu fonts (those
// scripts/install-deps.sh installs), and nothing else.
class MachineFonts : public ::testing::Test {
 protected:
  MachineFonts() : config_(fs::temp_directory_path() / ("tesmara-fonts-" + std::to_string(::getpid()) + ".conf")) {
    std::ofstream(config_) << "<?xml version='1.0'?><!DOCTYPE fontconfig SYSTEM 'urn:fontconfig:fonts.dtd'><fontconfig>"
                              "<dir>/usr/share/fonts/truetype/wqy</dir><dir>/usr/share/fonts/truetype/dejavu</dir>"
                              "<cachedir prefix='xdg'>fontconfig</cachedir></fontconfig>";
    fonts_ = std::make_unique<FontFaces>(config_.string());
  }
  ~MachineFonts() override { fs::remove(config_); }

  // The width of c, in ems, in the Latin font a run naming `family` is set in.
  float LatinEm(const Text& family, char16_t c) {
    const FaceWidths* widths = fonts_->Find(family, false, false, false);
    return widths ? widths->Em(c) : -1.f;
  }

  fs::path config_;
  std::unique_ptr<FontFaces> fonts_;
};

// A family the machine lacks whose name is Chinese sets Latin text in the
// machine's Chinese font, as the office suite substitutes it; another name
// it lacks, in the font a run that names none is set in; one it has, in
// itself.
TEST_F(MachineFonts, AChineseFamilyTheMachineLacksSetsLatinTextInItsChineseFont) {
  const float chinese = LatinEm(u"WenQuanYi Zen Hei", u'm'), latin = LatinEm(u"", u'm');
  ASSERT_GT(chinese, 0) << "the Chinese font is not installed";
  ASSERT_GT(latin, 0) << "the DejaVu fonts are not installed";
  ASSERT_NE(chinese, latin);
  const struct {
    Text family;
    float em;
  } cases[] = {{u"宋体", chinese},        {u"黑体", chinese},       {u"仿宋_GB2312", chinese},
               {u"SimSun", chinese},      {u"Simhei", chinese},     {u"KaiTi", chinese},
               {u"文泉驿正黑", chinese},  {u"No Such Font", latin}, {u"Times New Roman", latin},
               {u"DejaVu Serif", LatinEm(u"DejaVu Serif", u'm')}};
  for (const auto& c : cases) EXPECT_EQ(LatinEm(c.family, u'm'), c.em) << word::ToUtf8(c.family);
}

// Families the machine lacks, each asking for a character of every page of
// 256: they are found as one, their widths filled once, fontconfig's
// configuration asked about a few hundred names at a time. Ten times the
// families cost no more searches than ten times as many batches of names.
TEST_F(MachineFonts, ManyFamiliesTheMachineLacksAreFoundAsOneAndTheirPagesFilledOnce) {
  auto familiesCost = [this](int from, int count) {
    std::vector<std::pair<Text, bool>> families;
    for (int i = from; i < from + count; ++i) families.emplace_back(u"Family " + word::Num(i), false);
    const FontFaces::Work before = fonts_->Done();
    fonts_->Prepare(families);
    const FaceWidths* first = nullptr;
    for (const auto& [family, eastAsian] : families) {
      const FaceWidths* widths = fonts_->Find(family, false, false, eastAsian);
      EXPECT_NE(widths, nullptr);
      if (!first) first = widths;
      EXPECT_EQ(widths, first) << word::ToUtf8(family);
      for (unsigned page = 0; page < 256 && widths; ++page) widths->Page(page);
    }
    const FontFaces::Work after = fonts_->Done();
    return FontFaces::Work{after.substitutions - before.substitutions, after.sorts - before.sorts,
                           after.facesOpened - before.facesOpened, after.pagesFilled - before.pagesFilled};
  };
  const FontFaces::Work few = familiesCost(0, 3200), many = familiesCost(3200, 32000);
  EXPECT_LE(few.sorts, 1u);
  EXPECT_EQ(many.sorts, 0u);
  EXPECT_LE(few.pagesFilled, 256u);
  EXPECT_EQ(many.pagesFilled, 0u);
  // 13 batches of names and what the configuration adds behind a name it
  // knows nothing of, then 125 batches.
  EXPECT_LE(few.substitutions, 16u);
  EXPECT_LE(many.substitutions, 130u);
}

}  // namespace layout_fonts_test
