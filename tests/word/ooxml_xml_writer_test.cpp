// The streaming XML writer: the same bytes as the tree writer for the same
// content, property children in the format's order, and its output read into
// a tree (the text boxes of drawings) written back unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "word/model/text.h"
#include "word/model/utf8.h"
#include "word/ooxml/schema_order.h"
#include "word/ooxml/xml.h"
#include "word/ooxml/xml_writer.h"

using namespace word::ooxml;

namespace {

// Texts that need escaping or cleaning somewhere: markup, quotes, the end of a
// CDATA section, whitespace at the edges, line ends, characters XML forbids,
// the non-characters U+FFFE / U+FFFF, a character outside the basic plane,
// and Chinese text with full-width punctuation (which starts with the byte
// that U+FFFE starts with).
std::vector<std::string> TrickyTexts() {
  std::vector<std::string> texts = {
      "", "plain", "<&>\"'", "]]>", "a]]>b", "  two leading", "trailing ", "\r\n", "a\rb\nc\td",
      "x\x01y\x1Fz", "\x0B\x0C", "\xEF\xBF\xBE", "\xEF\xBF\xBF!", "\xEF\xBF\xBD", "\xEF\xBF",
      "\xEF", "\xF0\x9F\x98\x80", "标准，条款：（一）", "&amp;", "&#01;", "\x7F"};
  for (int c = 1; c < 128; ++c) texts.push_back(std::string("<") + static_cast<char>(c) + ">");
  return texts;
}

std::string Streamed(const std::string& text) {
  std::string bytes;
  XmlWriter out(bytes);
  out.Declaration().Open("w:p").Attr("w:val", text).Open("w:t").Text(text).Close();
  out.Leaf("w:empty").Open("w:blank").Text("").Close().Close();
  return bytes;
}

std::string FromTree(const std::string& text) {
  pugi::xml_document doc;
  pugi::xml_node p = doc.append_child("w:p");
  p.append_attribute("w:val").set_value(text.c_str());
  p.append_child("w:t").append_child(pugi::node_pcdata).set_value(text.c_str());
  p.append_child("w:empty");
  p.append_child("w:blank").append_child(pugi::node_pcdata).set_value("");
  return SaveXml(doc);
}

TEST(OoxmlXmlWriter, WritesWhatTheTreeWriterWritesForTrickyText) {
  for (const std::string& text : TrickyTexts()) {
    EXPECT_EQ(Streamed(text), FromTree(text)) << "text: " << text;
  }
}

TEST(OoxmlXmlWriter, TextGivenAsUtf16IsWrittenAsItsUtf8Would) {
  std::vector<std::u16string> texts;
  for (const std::string& text : TrickyTexts()) texts.push_back(word::FromUtf8(text));
  for (char16_t c = 0; c < 0x80; ++c) texts.push_back(std::u16string(1, c));
  // Surrogates alone, reversed and paired; the last code units.
  for (std::u16string text : {std::u16string{u'a', 0xD800, u'b'}, std::u16string{0xDC00}, std::u16string{0xDC00, 0xD800},
                              std::u16string{u'x', 0xD83D, 0xDE00, u'y'}, std::u16string{0xD83D},
                              std::u16string{0xFFFE, 0xFFFF, 0xFFFD}}) {
    texts.push_back(text);
  }
  for (const std::u16string& text : texts) {
    std::string utf16, utf8;
    XmlWriter(utf16).Text(std::u16string_view(text));
    XmlWriter(utf8).Text(word::ToUtf8(text));
    EXPECT_EQ(utf16, utf8) << word::ToUtf8(text);
  }
}

TEST(OoxmlXmlWriter, NumbersAndNestedElements) {
  std::string bytes;
  XmlWriter out(bytes);
  out.Open("a").Attr("n", -42LL).Attr("z", 0LL).Attr("big", 9223372036854775807LL);
  out.Open("b").Open("c").Close().Text("t").Close().Close();
  EXPECT_EQ(bytes, "<a n=\"-42\" z=\"0\" big=\"9223372036854775807\"><b><c/>t</b></a>");
  EXPECT_EQ(out.Depth(), 0u);
}

TEST(OoxmlPropsXml, ChildrenComeOutInTheFormatsOrder) {
  struct Case {
    std::vector<const char*> added;
    const char* expected;
  } cases[] = {
      {{}, ""},
      {{"w:jc", "w:pStyle", "w:spacing"}, "<w:pPr><w:pStyle/><w:spacing/><w:jc/></w:pPr>"},
      // Unknown names go last; children of one name keep their order.
      {{"w:unknown", "w:jc", "w:tabs"}, "<w:pPr><w:tabs/><w:jc/><w:unknown/></w:pPr>"},
      {{"w:rPr", "w:sectPr", "w:keepNext"}, "<w:pPr><w:keepNext/><w:rPr/><w:sectPr/></w:pPr>"},
  };
  for (const Case& c : cases) {
    PropsXml props(PropsKind::Paragraph);
    for (const char* name : c.added) props.Add(name).Close();
    std::string bytes;
    XmlWriter out(bytes);
    props.WriteTo(out, "w:pPr");
    EXPECT_EQ(bytes, c.expected);
  }

  PropsXml run(PropsKind::Run);
  run.Add("w:sz").Attr("w:val", 24LL).Close();
  run.Add("w:b").Close();
  run.Add("w:rFonts").Attr("w:ascii", "A").Close();
  PropsXml para(PropsKind::Paragraph);
  para.Add("w:jc").Attr("w:val", "center").Close();
  run.WriteInto(para, "w:rPr");
  para.Add("w:framePr").Close();
  para.Add("w:pStyle").Attr("w:val", "x").Close();
  std::string bytes;
  XmlWriter out(bytes);
  para.WriteTo(out, "w:pPr");
  para.WriteTo(out, "w:pPr", /*keepEmpty=*/false, {"w:framePr", "w:rPr"});
  EXPECT_EQ(bytes,
            "<w:pPr><w:pStyle w:val=\"x\"/><w:framePr/><w:jc w:val=\"center\"/>"
            "<w:rPr><w:rFonts w:ascii=\"A\"/><w:b/><w:sz w:val=\"24\"/></w:rPr></w:pPr>"
            "<w:pPr><w:pStyle w:val=\"x\"/><w:jc w:val=\"center\"/></w:pPr>");

  PropsXml empty(PropsKind::Cell);
  bytes.clear();
  empty.WriteTo(out, "w:tcPr", /*keepEmpty=*/true);
  EXPECT_EQ(bytes, "<w:tcPr/>");
}

TEST(OoxmlXmlWriter, ContentReadIntoATreeIsWrittenBackUnchanged) {
  // (Text that comes out empty would come back as an element without content:
  // the writer never writes an empty run of text.)
  std::string content;
  XmlWriter out(content);
  for (const std::string& tricky : TrickyTexts()) {
    const std::string text = tricky + ".";
    out.Open("w:r").Open("w:t").Attr("xml:space", "preserve").Attr("w:v", tricky).Text(text).Close();
    out.Open("w:t").Text(" ").Close().Leaf("w:tab").Close();
  }
  pugi::xml_document doc;
  pugi::xml_node box = doc.append_child("w:txbxContent");
  AppendXmlFragment(box, content);
  const bool same = SaveXmlNode(box) == "<w:txbxContent>" + content + "</w:txbxContent>";
  EXPECT_TRUE(same);
}

}  // namespace
