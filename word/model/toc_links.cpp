#include "word/model/toc_links.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/field_codes.h"

namespace word::model {

namespace {

// The escapes a printed attribute value holds for these characters.
constexpr std::pair<std::string_view, char> kEscapes[] = {
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};

std::string Unescaped(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                     [&](const auto& e) { return value.substr(i).starts_with(e.first); });
    if (value[i] == '&' && escape != std::end(kEscapes)) {
      out += escape->second;
      i += escape->first.size() - 1;
    } else {
      out += value[i];
    }
  }
  return out;
}

// A name the file carries as it stands in an attribute: a bookmark this
// layer makes, or one of the word processor's own.
bool PlainName(TextView name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
  });
}

bool TocName(TextView name) { return UCase(name).starts_with(u"_TOC") && PlainName(name); }

std::shared_ptr<const KeptXml> LinkTo(TextView name) {
  auto link = std::make_shared<KeptXml>();
  link->xml = "<w:hyperlink w:anchor=\"" + ToUtf8(name) + "\" w:history=\"1\"/>";
  link->level = KeptLevel::Paragraph;
  return link;
}

}  // namespace

bool LinksEntries(const TocData& t) { return HasSwitch(t.codeRead, u"\\h"); }

Text HyperlinkAnchor(const KeptXml& wrapper) {
  constexpr std::string_view kAttribute = " w:anchor=\"";
  const std::string_view xml = wrapper.xml;
  if (!xml.starts_with("<w:hyperlink ")) return {};
  const std::size_t at = xml.find(kAttribute);
  if (at == std::string_view::npos) return {};
  const std::size_t from = at + kAttribute.size();
  return FromUtf8(Unescaped(xml.substr(from, xml.find('"', from) - from)));
}

HeadingLinks::HeadingLinks(Document& doc, const TocData& t) : doc_(doc) {
  DocData& d = doc.Data();
  const Story& s = d.main;
  const Anchor& a = *t.range;
  std::uint32_t last = 0;
  for (int p = a.Start(); p < a.End(); ++p) {
    if (s.FmtAt(p) == last) continue;
    last = s.FmtAt(p);
    for (std::shared_ptr<const KeptXml> w = doc.Editor().FontAt(last).wrapper; w; w = w->outer)
      if (const Text name = HyperlinkAnchor(*w); !name.empty()) held_.try_emplace(UCase(name), w);
  }
  for (const BookmarkData& b : d.bookmarks)
    if (b.anchor->story == &d.main && !b.anchor->dead) marksAt_[Editor::ParaIndexAt(s, b.anchor->Start())].push_back(b.name);
}

HeadingLink HeadingLinks::Of(int k) {
  const std::vector<Text>& names = marksAt_[k];
  for (const Text& name : names)
    if (auto found = held_.find(UCase(name)); found != held_.end()) return {found->second, name};
  for (const Text& name : names)
    if (TocName(name)) return {LinkTo(name), name};
  DocData& d = doc_.Data();
  const Text name = NewName();
  d.bookmarks.push_back({name, doc_.Editor().NewAnchor(&d.main, d.main.ParaStart(k), d.main.ParaEnd(k) - 1)});
  return {LinkTo(name), name};
}

Text HeadingLinks::NewName() {
  for (;; ++next_) {
    Text name = u"_Toc" + Num(100000000 + next_);
    if (!doc_.Data().bookmarks.Find(name)) return name;
  }
}

}  // namespace word::model
