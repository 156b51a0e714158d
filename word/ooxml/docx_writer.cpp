#include "word/ooxml/docx_writer.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "word/model/editor.h"
#include "word/ooxml/deflated_parts.h"
#include "word/ooxml/doc_grid.h"
#include "word/ooxml/errors.h"
#include "word/ooxml/format_names.h"
#include "word/ooxml/kept_props.h"
#include "word/ooxml/kept_xml.h"
#include "word/ooxml/limits.h"
#include "word/ooxml/numbering_props.h"
#include "word/ooxml/opc.h"
#include "word/ooxml/package.h"
#include "word/ooxml/parts.h"
#include "word/ooxml/props_xml.h"
#include "word/ooxml/schema_order.h"
#include "word/ooxml/section_props.h"
#include "word/ooxml/units.h"
#include "word/ooxml/write_context.h"
#include "word/ooxml/written_styles.h"
#include "word/ooxml/xml.h"

namespace word::ooxml {

using model::DocData;

namespace {

// Starts a part: the declaration and the root element with the namespaces.
XmlWriter& StartWordXml(XmlWriter& out, const char* root) {
  out.Declaration().Open(root);
  for (const auto& [attr, uri] : kPartNamespaces) out.Attr(attr, uri);
  return out.Attr("mc:Ignorable", "tsm");
}

void Val(XmlWriter& out, const char* name, std::string_view v) { out.Leaf(name, "w:val", v); }
void Val(PropsXml& props, const char* name, std::string_view v) { props.Add(name).Attr("w:val", v).Close(); }

class PackageWriter {
 public:
  // The document's part goes to `deflater` while it is written, as its part
  // 0; Build() gives it with no bytes.
  PackageWriter(const DocData& d, PartsDeflater& deflater) : d_(d), ctx_(d), deflater_(deflater) {}

  std::vector<PackagePart> Build() {
    for (const char* own : {kContentTypesPart, kDocumentPart, kStylesPart, kSettingsPart, kNumberingPart, kFootnotesPart})
      keptNames_.Reserve(own);
    NumberLists();
    AddPart(kDocumentPart, kDocumentType, InPart(documentRels_, [&] { return Document(); }));
    PartRelations styles(kStylesPart, keptNames_), settings(kSettingsPart, keptNames_);
    AddPart(kStylesPart, kStylesType, InPart(styles, [&] { return Styles(); }), "styles", "styles.xml");
    // A package without settings gets none while they say what the reader
    // took for none: the office suite sets the tabs of a package without
    // settings every 1.25 cm, of one with them every half inch.
    std::string settingsXml = InPart(settings, [&] { return Settings(d_); });
    if (!d_.keptProps.noSettings || settingsXml != SettingsOfNone())
      AddPart(kSettingsPart, kSettingsType, std::move(settingsXml), "settings", "settings.xml");
    PartRelations numbering(kNumberingPart, keptNames_), footnotes(kFootnotesPart, keptNames_);
    if (!abstractIds_.empty()) {
      AddPart(kNumberingPart, kNumberingType, InPart(numbering, [&] { return Numbering(); }), "numbering", "numbering.xml");
    }
    AddPart(kFootnotesPart, kFootnotesType, InPart(footnotes, [&] { return Footnotes(); }), "footnotes", "footnotes.xml");
    // What the file held that nothing read names, carried as it was.
    PartRelations root("", keptNames_);
    root.Add(std::string(kRelTypeBase) + "officeDocument", kDocumentPart);
    for (const auto& [rels, kept] : {std::pair{&documentRels_, &d_.keptDocumentRels}, {&root, &d_.keptPackageRels}}) {
      for (const model::KeptRelation& r : *kept) {
        if (r.external || r.part) rels->Keep(r);  // none to a part that is missing
      }
    }

    std::vector<PackagePart> out;
    std::vector<std::pair<std::string, std::string>> carried, carriedTypes;
    keptNames_.WriteParts(carried, carriedTypes);
    std::vector<TypedPart> types;
    for (const auto& p : parts_) {
      if (!p.type.empty()) types.push_back({p.name, p.type});
    }
    for (auto& [name, type] : carriedTypes) types.push_back({name, type});
    out.push_back({kContentTypesPart, ContentTypesXml(types)});
    out.push_back({"_rels/.rels", RelationshipsXml(root.All())});
    out.push_back({RelationshipsPartOf(kDocumentPart), RelationshipsXml(documentRels_.All())});
    for (auto& p : parts_) out.push_back({p.name, std::move(p.bytes)});
    for (auto& [name, bytes] : carried) out.push_back({name, std::move(bytes), /*carried=*/true});
    return out;
  }

 private:
  struct Part {
    std::string name, type, bytes;
  };

  std::string AddRel(const std::string& kind, const std::string& target) {
    return documentRels_.Add(std::string(kRelTypeBase) + kind, target);
  }

  void AddPart(const std::string& name, const std::string& type, std::string bytes,
               const std::string& relKind = "", const std::string& target = "") {
    if (!relKind.empty()) AddRel(relKind, target);
    parts_.push_back({name, type, std::move(bytes)});
  }

  // Writes a part whose kept content takes its relationships from `rels`,
  // and the part's relationships when it has any.
  template <typename Write>
  std::string InPart(PartRelations& rels, const Write& write) {
    PartRelations* outer = std::exchange(ctx_.rels, &rels);
    std::string bytes = write();
    ctx_.rels = outer;
    if (&rels != &documentRels_ && !rels.Empty()) {
      parts_.push_back({RelationshipsPartOf(rels.Part()), "", RelationshipsXml(rels.All())});
    }
    return bytes;
  }

  // --- lists: an abstract definition per template, a number per list ---
  void NumberLists() {
    auto add = [&](const model::ListTemplateData* t) {
      if (t && !abstractIds_.count(t)) {
        abstractIds_[t] = static_cast<int>(templates_.size());
        templates_.push_back(t);
      }
    };
    for (const auto& t : d_.listTemplates) add(t.get());
    for (const auto& [id, list] : d_.lists) add(list.tmpl.get());
    for (const auto& s : d_.styles) add(s->listTemplate.get());
    int maxId = 0;
    for (const auto& [id, list] : d_.lists) maxId = std::max(maxId, id);
    for (const auto& [id, list] : d_.lists) {
      if (list.tmpl) nums_.push_back({id, list.tmpl.get()});
    }
    // A template linked to styles without a list of its own gets one here.
    std::set<const model::ListTemplateData*> linked;
    for (const auto& s : d_.styles) linked.insert(s->listTemplate.get());
    for (const model::ListTemplateData* t : templates_) {
      int styleNum = t->styleListId;
      if (styleNum <= 0 || !d_.lists.count(styleNum)) {
        if (!linked.count(t)) continue;
        styleNum = ++maxId;
        nums_.push_back({styleNum, t});
      }
      ctx_.styleNumIds[t] = styleNum;
    }
  }

  // --- document.xml ---
  std::string Document() {
    std::string bytes;
    XmlWriter out(bytes);
    deflater_.BeginPart();
    out.DrainEvery(kDeflatePieceBytes, [this](std::string& written) {
      std::string next;
      next.reserve(kDeflatePieceBytes + kDeflatePieceBytes / 4);
      next.swap(written);
      deflater_.AddPiece(std::move(next), /*last=*/false);
    });
    StartWordXml(out, "w:document").Open("w:body");
    WriteStory(ctx_, d_.main, out, [&](PropsXml& pPr, int section) {
      if (section < static_cast<int>(d_.sections.size())) {
        PropsXml sectPr(PropsKind::Section);
        SectionProps(sectPr, section);
        sectPr.WriteInto(pPr, "w:sectPr", /*keepEmpty=*/true);
      }
    });
    if (!d_.sections.empty()) {
      PropsXml sectPr(PropsKind::Section);
      SectionProps(sectPr, static_cast<int>(d_.sections.size()) - 1);
      sectPr.WriteTo(out, "w:sectPr", /*keepEmpty=*/true);
    }
    out.DrainEvery(0, nullptr);
    out.Close().Close();
    deflater_.AddPiece(std::move(bytes), /*last=*/true);
    return {};
  }

  // Writes the part of a header or footer shown in `slot`; its relationship's id.
  std::string HeaderFooterPart(const model::Story& story, int slot) {
    const bool header = slot < 3;
    std::string file;
    do {
      file = (header ? "header" : "footer") + Dec(++headerFooterCount_) + ".xml";
    } while (keptNames_.Taken("word/" + file));
    keptNames_.Reserve("word/" + file);
    PartRelations rels("word/" + file, keptNames_);
    ctx_.pageSide = !d_.oddAndEvenPagesHeaderFooter ? 0 : slot % 3 == 0 ? 1 : slot % 3 == 2 ? 2 : 0;
    std::string part = InPart(rels, [&] {
      std::string bytes;
      XmlWriter out(bytes);
      WriteStory(ctx_, story, StartWordXml(out, header ? "w:hdr" : "w:ftr"));
      out.Close();
      return bytes;
    });
    ctx_.pageSide = 0;
    std::string id = AddRel(header ? "header" : "footer", file);
    AddPart("word/" + file, header ? kHeaderType : kFooterType, std::move(part));
    return id;
  }

  void SectionProps(PropsXml& sectPr, int index) {
    const model::SectionData& s = *d_.sections[static_cast<std::size_t>(index)];
    for (int i = 0; i < 6; ++i) {
      const auto& story = s.headersFooters[static_cast<std::size_t>(i)];
      if (!story) continue;  // linked to the previous section
      const bool header = i < 3;
      // A story that sections share is one part, which each of them names.
      auto [written, fresh] = headerFooterIds_.try_emplace({i, story.get()});
      if (fresh) written->second = HeaderFooterPart(*story, i);
      sectPr.Add(header ? "w:headerReference" : "w:footerReference")
          .Attr("w:type", NameFor(kHeaderFooterTypes, i % 3, "default"))
          .Attr("r:id", written->second)
          .Close();
    }
    WriteSectionProps(sectPr, s, GridFontSize());
  }

  float GridFontSize() const {
    for (const auto& s : d_.styles) {
      if (s->name == u"正文" && s->font.size) return *s->font.size;
    }
    return *model::DefaultFont().size;
  }

  // --- styles.xml ---
  std::string Styles() {
    std::string bytes;
    XmlWriter out(bytes);
    StartWordXml(out, "w:styles");
    const model::KeptDocumentProps& kept = d_.keptProps;
    if (kept.docDefaults) {
      out.Raw(WriteKeptXml(*kept.docDefaults, *ctx_.rels, ctx_.ids));
    } else {
      DocDefaults(out);
    }
    if (kept.latentStyles) out.Raw(WriteKeptXml(*kept.latentStyles, *ctx_.rels, ctx_.ids));
    // The file's styles in the file's order, the kinds the model holds none
    // of as they were read (another reader may tell styles by their order:
    // the office suite draws the notes' numbers by the first of its two
    // footnote character styles), then the others in the model's.
    struct Written {
      std::size_t place;
      const model::StyleData* style;
      const model::KeptXml* whole;
    };
    std::vector<Written> styles;
    const auto written = WrittenStyles(d_);
    for (const auto& s : d_.styles)
      if (written.count(s.get())) styles.push_back({s->kept ? s->kept->place : SIZE_MAX, s.get(), nullptr});
    for (std::size_t i = 0; i < kept.styles.size(); ++i)
      styles.push_back({i < kept.stylePlaces.size() ? kept.stylePlaces[i] : SIZE_MAX, nullptr, &kept.styles[i]});
    std::stable_sort(styles.begin(), styles.end(), [](const Written& a, const Written& b) { return a.place < b.place; });
    for (const Written& w : styles) {
      if (w.style) {
        Style(out, *w.style);
      } else {
        out.Raw(WriteKeptXml(*w.whole, *ctx_.rels, ctx_.ids));
      }
    }
    out.Close();
    return bytes;
  }

  // The program's own defaults: the body text's fonts and size, the
  // standard's language.
  static void DocDefaults(XmlWriter& out) {
    out.Open("w:docDefaults");
    FontProps font = model::DefaultFont();
    font.name.reset();
    FontProps fixed;
    fixed.nameAscii = font.nameAscii;
    fixed.nameFarEast = font.nameFarEast;
    fixed.nameOther = font.nameOther;
    fixed.size = font.size;
    fixed.kerning = font.kerning;
    PropsXml rPr(PropsKind::Run);
    WriteFontProps(rPr, fixed);
    WriteLanguage(rPr, 2052);
    rPr.WriteTo(out.Open("w:rPrDefault"), "w:rPr", /*keepEmpty=*/true);
    out.Close();
    ParaProps para;
    para.widowControl = model::DefaultPara().widowControl;
    PropsXml pPr(PropsKind::Paragraph);
    WriteParaProps(pPr, para);
    pPr.WriteTo(out.Open("w:pPrDefault"), "w:pPr", /*keepEmpty=*/true);
    out.Close().Close();
  }

  // A style: what a file held of it as read where the model still says what
  // it read (model::KeptStyle); the program's own styles are quick styles in
  // the standard's language.
  void Style(XmlWriter& out, const model::StyleData& s) {
    const model::KeptStyle* kept = s.kept.get();
    out.Open("w:style");
    out.Attr("w:type", s.type == 2 ? "character" : s.type == 3 ? "table" : "paragraph");
    if (kept && kept->isDefault) out.Attr("w:default", "1");
    out.Attr("w:styleId", ctx_.StyleId(&s));
    if (!s.builtIn) out.Attr("w:customStyle", "1");
    PropsXml style(PropsKind::Style);
    Val(style, "w:name", ctx_.StyleName(&s));
    if (s.base) Val(style, "w:basedOn", ctx_.StyleId(s.base));
    if (s.next && s.next != &s) Val(style, "w:next", ctx_.StyleId(s.next));
    if (kept && !kept->link.empty() && !ctx_.StyleIdByName(kept->link).empty())
      Val(style, "w:link", ctx_.StyleIdByName(kept->link));
    if (s.automaticallyUpdate) style.Add("w:autoRedefine").Close();
    if (kept) {
      for (const model::KeptXml& child : kept->children) style.AddXml(WriteKeptXml(child, *ctx_.rels, ctx_.ids));
    } else {
      style.Add("w:qFormat").Close();
    }
    PropsXml sp(PropsKind::Paragraph);
    if (s.listTemplate && s.listLevel > 0) {
      sp.Add("w:numPr")
          .Leaf("w:ilvl", "w:val", Dec(s.listLevel - 1))
          .Leaf("w:numId", "w:val", Dec(ctx_.styleNumIds[s.listTemplate.get()]))
          .Close();
    }
    PropsXml sr(PropsKind::Run);
    if (kept) {
      WriteWithKept(sp, kept->para.get(), [&](PropsXml& para) { WriteOwnParaProps(para, s.para); });
      // A style the file gave no language keeps none.
      WriteWithKept(sr, kept->font.get(), [&](PropsXml& font) {
        WriteOwnFontProps(font, s.font);
        WriteLanguage(font, s.languageId);
      });
    } else {
      WriteParaProps(sp, s.para);
      WriteFontProps(sr, s.font);
      WriteLanguage(sr, s.languageId);
    }
    if (s.type != 2) sp.WriteInto(style, "w:pPr");
    sr.WriteInto(style, "w:rPr", /*keepEmpty=*/!kept);
    out.Raw(style.Sorted());
    out.Close();
  }

  // --- numbering.xml ---
  std::string Numbering() {
    std::string bytes;
    XmlWriter out(bytes);
    StartWordXml(out, "w:numbering");
    // The pictures of picture bullets, which the levels name by number.
    for (const model::KeptXml& bullet : d_.keptProps.numbering) out.Raw(WriteKeptXml(bullet, *ctx_.rels, ctx_.ids));
    for (std::size_t a = 0; a < templates_.size(); ++a) {
      const model::ListTemplateData& t = *templates_[a];
      out.Open("w:abstractNum").Attr("w:abstractNumId", static_cast<long long>(a));
      PropsXml abstractNum(PropsKind::ListTemplate);
      WriteWithKept(abstractNum, t.kept.get(), [&](PropsXml& made) { WriteOwnTemplateProps(made, t); });
      for (int i = 0; i < 9; ++i) Level(abstractNum, t.levels[static_cast<std::size_t>(i)], i);
      out.Raw(abstractNum.Sorted());
      out.Close();
    }
    std::set<const model::ListTemplateData*> used;
    for (const auto& [id, t] : nums_) {
      out.Open("w:num").Attr("w:numId", id);
      Val(out, "w:abstractNumId", Dec(abstractIds_[t]));
      const auto list = d_.lists.find(id);
      const bool first = used.insert(t).second;
      if (list != d_.lists.end() && list->second.overrides) {
        // A list read from a file: its overrides as read.
        for (const model::ListLevelOverride& o : *list->second.overrides) {
          out.Open("w:lvlOverride").Attr("w:ilvl", o.level);
          if (o.startAt) Val(out, "w:startOverride", Dec(*o.startAt));
          if (o.definition) {
            PropsXml level(PropsKind::ListTemplate);
            Level(level, *o.definition, o.level);
            out.Raw(level.Sorted());
          }
          out.Close();
        }
      } else if (!first) {
        // Lists of one template the program made count apart: every list
        // after the first restarts.
        for (int i = 0; i < 9; ++i) {
          out.Open("w:lvlOverride").Attr("w:ilvl", i);
          Val(out, "w:startOverride", Dec(t->levels[static_cast<std::size_t>(i)].startAt));
          out.Close();
        }
      }
      out.Close();
    }
    out.Close();
    return bytes;
  }

  // A list level: what a file held of it as read where the model still says
  // what it read.
  void Level(PropsXml& abstractNum, const model::ListLevelData& l, int index) {
    const model::KeptListLevel* kept = l.kept.get();
    XmlWriter& out = abstractNum.Add("w:lvl").Attr("w:ilvl", index);
    if (kept) {
      for (const auto& [name, value] : kept->attributes) out.Attr(name, value);
    }
    PropsXml lvl(PropsKind::ListLevel), pPr(PropsKind::Paragraph);
    if (!l.linkedStyle.empty() && !ctx_.StyleIdByName(l.linkedStyle).empty()) {
      Val(lvl, "w:pStyle", ctx_.StyleIdByName(l.linkedStyle));
    }
    WriteWithKept(lvl, kept ? kept->children.get() : nullptr, [&](PropsXml& made) { WriteOwnLevelProps(made, l); });
    WriteWithKept(pPr, kept ? kept->para.get() : nullptr, [&](PropsXml& made) { WriteOwnLevelParaProps(made, l); });
    pPr.WriteInto(lvl, "w:pPr", /*keepEmpty=*/!kept);
    if (!l.font.Empty()) {
      PropsXml rPr(PropsKind::Run);
      WriteFontProps(rPr, l.font);
      rPr.WriteInto(lvl, "w:rPr", /*keepEmpty=*/true);
    }
    out.Raw(lvl.Sorted());
    out.Close();
  }

  // --- settings.xml: document-wide settings and the variables, and what a
  // file's settings held besides, in the format's order ---
  std::string Settings(const DocData& d) {
    std::string bytes;
    XmlWriter out(bytes);
    StartWordXml(out, "w:settings");
    PropsXml settings(PropsKind::Settings);
    if (d.writeProtection) WriteProtection(settings.Add("w:writeProtection"), *d.writeProtection);
    if (d.mirrorMargins) settings.Add("w:mirrorMargins").Close();
    if (!d.sections.empty() && d.sections[0]->pageSetup.gutterOnTop) settings.Add("w:gutterAtTop").Close();
    Val(settings, "w:defaultTabStop", Dec(Twips(d.defaultTabStop)));
    if (d.oddAndEvenPagesHeaderFooter) settings.Add("w:evenAndOddHeaders").Close();
    if (!d.sections.empty() && d.sections[0]->pageSetup.twoOnOne) settings.Add("w:printTwoOnOne").Close();
    XmlWriter& footnotePr = settings.Add("w:footnotePr");
    FootnoteProps(footnotePr, d.footnoteOptions);
    footnotePr.Leaf("w:footnote", "w:id", "-1");
    footnotePr.Leaf("w:footnote", "w:id", "0");
    footnotePr.Close();
    PropsXml compat(PropsKind::Compat);
    for (const FormatName& option : kCompatibilityOptions) {
      if (d.compatibility.count(option.value)) compat.Add(option.name).Close();
    }
    for (const model::KeptXml& child : d.keptProps.compat) compat.AddXml(WriteKeptXml(child, *ctx_.rels, ctx_.ids));
    compat.WriteInto(settings, "w:compat");
    if (!d.variables.empty()) {
      XmlWriter& vars = settings.Add("w:docVars");
      for (const model::VariableData& v : d.variables) {
        vars.Open("w:docVar").Attr("w:name", ToUtf8(v.name)).Attr("w:val", ToUtf8(v.value)).Close();
      }
      vars.Close();
    }
    for (const model::KeptXml& child : d.keptProps.settings) {
      // A write password set since reading replaces the protection read.
      if (d.writeProtection && KeptName(child) == "w:writeProtection") continue;
      settings.AddXml(WriteKeptXml(child, *ctx_.rels, ctx_.ids));
    }
    out.Raw(settings.Sorted());
    out.Close();
    return bytes;
  }

  // The settings the reader takes a package without them for.
  std::string SettingsOfNone() {
    DocData none;
    none.defaultTabStop = kFormatDefaultTabStop;
    return Settings(none);
  }

  // In the newer attributes and again in the older ones, which some readers
  // take alone (the algorithm by its number: 14 is SHA-512).
  static void WriteProtection(XmlWriter& out, const model::WriteProtectionData& p) {
    out.Attr("w:cryptProviderType", "rsaAES")
        .Attr("w:cryptAlgorithmClass", "hash")
        .Attr("w:cryptAlgorithmType", "typeAny")
        .Attr("w:cryptAlgorithmSid", p.algorithm == "SHA-512" ? "14" : "0")
        .Attr("w:cryptSpinCount", p.spinCount)
        .Attr("w:hash", p.hashValue)
        .Attr("w:salt", p.saltValue)
        .Attr("w:algorithmName", p.algorithm)
        .Attr("w:hashValue", p.hashValue)
        .Attr("w:saltValue", p.saltValue)
        .Attr("w:spinCount", p.spinCount)
        .Close();
  }

  static void FootnoteProps(XmlWriter& out, const model::FootnoteOptions& o) {
    Val(out, "w:pos", o.location == 1 ? "beneathText" : "pageBottom");
    Val(out, "w:numFmt", NameFor(kPageNumberFormats, o.numberStyle, "decimal"));
    Val(out, "w:numStart", Dec(o.startingNumber));
    static const char* kRestart[] = {"continuous", "eachSect", "eachPage"};
    Val(out, "w:numRestart", kRestart[std::clamp(o.numberingRule, 0, 2)]);
  }

  // --- footnotes.xml: the separators, then each footnote's story ---
  std::string Footnotes() {
    std::string bytes;
    XmlWriter out(bytes);
    StartWordXml(out, "w:footnotes");
    Separator(out, "separator", "-1", "w:separator", d_.footnoteSeparator.get(), d_.keptProps.footnoteSeparator);
    Separator(out, "continuationSeparator", "0", "w:continuationSeparator", nullptr,
              d_.keptProps.continuationSeparator);
    if (d_.keptProps.continuationNotice)
      Separator(out, "continuationNotice", "1", nullptr, nullptr, d_.keptProps.continuationNotice);
    // Footnotes whose reference was not written follow those whose was.
    for (std::size_t i : ctx_.footnoteOrder) ctx_.FootnoteId(i);
    // Writing a note may name more (kept content in a note): the list grows.
    for (std::size_t k = 0; k < ctx_.notes.size(); ++k) {
      const WriteContext::WrittenNote note = ctx_.notes[k];
      out.Open("w:footnote").Attr("w:id", static_cast<long long>(k) + ctx_.firstNoteId);
      const model::FootnoteData* footnote = note.kept ? nullptr : d_.footnotes[note.footnote].get();
      if (footnote && footnote->text) {
        WriteStory(ctx_, *footnote->text, out);
      } else if (note.kept) {
        for (const model::KeptXml& block : note.kept->content) out.Raw(WriteKeptXml(block, *ctx_.rels, ctx_.ids));
      } else {
        out.Leaf("w:p");
      }
      out.Close();
    }
    out.Close();
    return bytes;
  }

  // A separator of the footnotes: the model's story of it, else its
  // paragraphs as the file held them, else its `line` alone.
  void Separator(XmlWriter& out, const char* type, const char* id, const char* line, const model::Story* story,
                 const std::optional<std::vector<model::KeptXml>>& kept) {
    out.Open("w:footnote").Attr("w:type", type).Attr("w:id", id);
    if (story) {
      WriteStory(ctx_, *story, out);
    } else if (kept) {
      for (const model::KeptXml& p : *kept) out.Raw(WriteKeptXml(p, *ctx_.rels, ctx_.ids));
    } else {
      out.Open("w:p").Open("w:r").Leaf(line).Close().Close();
    }
    out.Close();
  }

  const DocData& d_;
  WriteContext ctx_;
  PartsDeflater& deflater_;
  std::vector<Part> parts_;
  KeptPartNames keptNames_;
  PartRelations documentRels_{kDocumentPart, keptNames_};
  int headerFooterCount_ = 0;
  std::map<std::pair<int, const model::Story*>, std::string> headerFooterIds_;  // by slot and story: its relationship
  std::vector<const model::ListTemplateData*> templates_;
  std::map<const model::ListTemplateData*, int> abstractIds_;
  std::vector<std::pair<int, const model::ListTemplateData*>> nums_;
};

}  // namespace

namespace {

std::string WritePackage(const DocData& data, const Text& label) {
  // The parts are declared before the deflater, whose end waits for the
  // threads that read them.
  std::vector<PackagePart> parts;
  PartsDeflater deflater;
  try {
    parts = PackageWriter(data, deflater).Build();
  } catch (const UnwritableText& e) {
    RaiseUnsavable(label, e.reason);
  }
  // The document's part is deflated already or on its way; the others follow.
  std::vector<std::size_t> index;
  std::vector<std::string> names;
  for (PackagePart& part : parts) {
    index.push_back(part.name == kDocumentPart ? 0 : deflater.TakePart(std::move(part.bytes)));
    names.push_back(part.name);
  }
  std::vector<DeflatedPart> deflated;
  if (const DeflateStatus status = deflater.Finish(deflated); !status.Ok()) {
    const auto at = std::find(index.begin(), index.end(), status.part);
    const std::size_t named = static_cast<std::size_t>(at - index.begin());
    RaiseUnsavable(label, DeflateFailure(status, named < names.size() ? names[named] : ""));
  }
  std::vector<DeflatedPart> ordered;
  std::vector<std::uint64_t> treeBytes;
  std::uint64_t carriedBytes = 0;
  std::size_t carriedParts = 0;
  for (std::size_t k = 0; k < index.size(); ++k) {
    DeflatedPart& part = deflated[index[k]];
    if (parts[k].carried) {
      carriedBytes += part.size;
      ++carriedParts;
    } else {
      treeBytes.push_back(part.treeBytes);
    }
    ordered.push_back(std::move(part));
  }
  CheckPartsWritable(treeBytes, carriedBytes, carriedParts, label);
  std::string package = BuildPackage(names, ordered, label);
  CheckArchiveWritable(package, label);
  return package;
}

}  // namespace

std::string WriteDocx(const DocData& data, const Text& label) {
  // What the reader would refuse is refused here, before anything is written.
  CheckModelWritable(data, label);
  try {
    return WritePackage(data, label);
  } catch (const std::bad_alloc&) {
    RaiseUnsavable(label, reason::kOutOfMemory);
  }
}

}  // namespace word::ooxml
