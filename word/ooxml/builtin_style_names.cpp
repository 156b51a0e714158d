#include "word/ooxml/builtin_style_names.h"

#include <algorithm>
#include <string_view>

namespace word::ooxml {
namespace {

char16_t LowerAscii(char c) { return static_cast<char16_t>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

struct Pair {
  const char16_t* local;
  const char* format;
};

constexpr Pair kNames[] = {
    {u"正文", "Normal"},
    {u"标题 1", "heading 1"}, {u"标题 2", "heading 2"}, {u"标题 3", "heading 3"},
    {u"标题 4", "heading 4"}, {u"标题 5", "heading 5"}, {u"标题 6", "heading 6"},
    {u"标题 7", "heading 7"}, {u"标题 8", "heading 8"}, {u"标题 9", "heading 9"},
    {u"目录 1", "toc 1"}, {u"目录 2", "toc 2"}, {u"目录 3", "toc 3"},
    {u"目录 4", "toc 4"}, {u"目录 5", "toc 5"}, {u"目录 6", "toc 6"},
    {u"目录 7", "toc 7"}, {u"目录 8", "toc 8"}, {u"目录 9", "toc 9"},
    {u"正文首行缩进", "Body Text First Indent"},
    {u"正文文本", "Body Text"},
    {u"正文缩进", "Normal Indent"},
    {u"题注", "caption"},
    {u"脚注文本", "footnote text"},
    {u"脚注引用", "footnote reference"},
    {u"尾注文本", "endnote text"},
    {u"尾注引用", "endnote reference"},
    {u"页眉", "header"},
    {u"页脚", "footer"},
    {u"页码", "page number"},
    {u"默认段落字体", "Default Paragraph Font"},
    {u"超链接", "Hyperlink"},
    {u"标题", "Title"},
    {u"副标题", "Subtitle"},
    {u"纯文本", "Plain Text"},
    {u"文档结构图", "Document Map"},
};

}  // namespace

std::string_view FormatStyleName(TextView local) {
  for (const Pair& p : kNames) {
    if (local == p.local) return p.format;
  }
  return {};
}

Text LocalStyleName(const Text& formatName) {
  for (const Pair& p : kNames) {
    const std::string_view format = p.format;
    const bool same = std::equal(format.begin(), format.end(), formatName.begin(), formatName.end(),
                                 [](char f, char16_t c) { return LowerAscii(f) == (c < 0x80 ? LowerAscii(static_cast<char>(c)) : c); });
    if (same) return p.local;
  }
  return formatName;
}

}  // namespace word::ooxml
