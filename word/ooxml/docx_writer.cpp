#include "word/ooxml/docx_writer.h"

#include <algorithm>
#include <set>

#include "word/model/editor.h"
#include "word/ooxml/builtin_style_names.h"
#include "word/ooxml/doc_grid.h"
#include "word/ooxml/format_names.h"
#include "word/ooxml/opc.h"
#include "word/ooxml/package.h"
#include "word/ooxml/parts.h"
#include "word/ooxml/props_xml.h"
#include "word/ooxml/schema_order.h"
#include "word/ooxml/units.h"
#include "word/ooxml/write_context.h"
#include "word/ooxml/xml.h"

namespace word::ooxml {

using model::DocData;

namespace {

pugi::xml_node StartWordXml(pugi::xml_document& doc, const char* root) {
  return StartXml(doc, root,
                  {{"xmlns:w", ns::kW}, {"xmlns:r", ns::kR}, {"xmlns:wp", ns::kWp},
                   {"xmlns:a", ns::kA}, {"xmlns:wps", ns::kWps}, {"xmlns:mc", ns::kMc},
                   {"xmlns:v", ns::kV}, {"xmlns:o", ns::kO}});
}

void Val(pugi::xml_node parent, const char* name, const std::string& v) {
  AddVal(parent, name, "w:val", v);
}

class PackageWriter {
 public:
  explicit PackageWriter(const DocData& d) : d_(d), ctx_(d) {}

  std::vector<PackagePart> Build() {
    NumberLists();
    AddPart(kDocumentPart, kDocumentType, Document());
    AddPart(kStylesPart, kStylesType, Styles(), "styles", "styles.xml");
    AddPart(kSettingsPart, kSettingsType, Settings(), "settings", "settings.xml");
    if (!abstractIds_.empty()) {
      AddPart(kNumberingPart, kNumberingType, Numbering(), "numbering", "numbering.xml");
    }
    AddPart(kFootnotesPart, kFootnotesType, Footnotes(), "footnotes", "footnotes.xml");

    std::vector<PackagePart> out;
    std::vector<TypedPart> types;
    for (const auto& p : parts_) types.push_back({p.name, p.type});
    out.push_back({kContentTypesPart, ContentTypesXml(types)});
    out.push_back({"_rels/.rels",
                   RelationshipsXml({{"rId1", std::string(kRelTypeBase) + "officeDocument",
                                      kDocumentPart, false}})});
    out.push_back({RelationshipsPartOf(kDocumentPart), RelationshipsXml(documentRels_)});
    for (auto& p : parts_) out.push_back({p.name, std::move(p.bytes)});
    return out;
  }

 private:
  struct Part {
    std::string name, type, bytes;
  };

  std::string AddRel(const std::string& kind, const std::string& target) {
    const std::string id = "rId" + Dec(static_cast<long long>(documentRels_.size()) + 1);
    documentRels_.push_back({id, std::string(kRelTypeBase) + kind, target, false});
    return id;
  }

  void AddPart(const std::string& name, const std::string& type, std::string bytes,
               const std::string& relKind = "", const std::string& target = "") {
    if (!relKind.empty()) AddRel(relKind, target);
    parts_.push_back({name, type, std::move(bytes)});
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
    for (const model::ListTemplateData* t : templates_) {
      int styleNum = t->styleListId;
      if (styleNum <= 0 || !d_.lists.count(styleNum)) {
        bool linked = false;
        for (const auto& s : d_.styles) linked = linked || s->listTemplate.get() == t;
        if (!linked) continue;
        styleNum = ++maxId;
        nums_.push_back({styleNum, t});
      }
      ctx_.styleNumIds[t] = styleNum;
    }
  }

  // --- document.xml ---
  std::string Document() {
    pugi::xml_document doc;
    pugi::xml_node body = StartWordXml(doc, "w:document").append_child("w:body");
    WriteStory(ctx_, d_.main, body, [&](pugi::xml_node pPr, int section) {
      if (section < static_cast<int>(d_.sections.size())) {
        SectionProps(pPr.append_child("w:sectPr"), section);
      }
    });
    if (!d_.sections.empty()) {
      SectionProps(body.append_child("w:sectPr"), static_cast<int>(d_.sections.size()) - 1);
    }
    return SaveXml(doc);
  }

  void SectionProps(pugi::xml_node sectPr, int index) {
    const model::SectionData& s = *d_.sections[static_cast<std::size_t>(index)];
    const model::PageSetupData& ps = s.pageSetup;
    static const char* kTypes[] = {"default", "first", "even"};
    for (int i = 0; i < 6; ++i) {
      const auto& story = s.headersFooters[static_cast<std::size_t>(i)];
      if (!story) continue;  // linked to the previous section
      const bool header = i < 3;
      const int n = ++headerFooterCount_;
      const std::string file = (header ? "header" : "footer") + Dec(n) + ".xml";
      pugi::xml_document part;
      ctx_.pageSide = !d_.oddAndEvenPagesHeaderFooter ? 0 : i % 3 == 0 ? 1 : i % 3 == 2 ? 2 : 0;
      WriteStory(ctx_, *story, StartWordXml(part, header ? "w:hdr" : "w:ftr"));
      ctx_.pageSide = 0;
      const std::string id = AddRel(header ? "header" : "footer", file);
      AddPart("word/" + file, header ? kHeaderType : kFooterType, SaveXml(part));
      pugi::xml_node ref = sectPr.append_child(header ? "w:headerReference" : "w:footerReference");
      ref.append_attribute("w:type").set_value(kTypes[i % 3]);
      ref.append_attribute("r:id").set_value(id.c_str());
    }
    Val(sectPr, "w:type", NameFor(kSectionStarts, ps.sectionStart, "nextPage"));
    pugi::xml_node pgSz = sectPr.append_child("w:pgSz");
    pgSz.append_attribute("w:w").set_value(Dec(Twips(ps.pageWidth)).c_str());
    pgSz.append_attribute("w:h").set_value(Dec(Twips(ps.pageHeight)).c_str());
    if (ps.orientation == 1) pgSz.append_attribute("w:orient").set_value("landscape");
    pugi::xml_node pgMar = sectPr.append_child("w:pgMar");
    const std::pair<const char*, float> margins[] = {
        {"w:top", ps.topMargin},       {"w:right", ps.rightMargin},
        {"w:bottom", ps.bottomMargin}, {"w:left", ps.leftMargin},
        {"w:header", ps.headerDistance}, {"w:footer", ps.footerDistance},
        {"w:gutter", ps.gutter}};
    for (const auto& [name, value] : margins) {
      pgMar.append_attribute(name).set_value(Dec(Twips(value)).c_str());
    }
    if (ps.firstPageTray || ps.otherPagesTray) {
      pugi::xml_node src = sectPr.append_child("w:paperSrc");
      src.append_attribute("w:first").set_value(Dec(ps.firstPageTray).c_str());
      src.append_attribute("w:other").set_value(Dec(ps.otherPagesTray).c_str());
    }
    if (ps.lineNumberingActive) {
      sectPr.append_child("w:lnNumType").append_attribute("w:countBy").set_value("1");
    }
    const model::PageNumberSettings& pn = s.pageNumbers;
    pugi::xml_node pgNum = sectPr.append_child("w:pgNumType");
    pgNum.append_attribute("w:fmt").set_value(NameFor(kPageNumberFormats, pn.numberStyle, "decimal"));
    if (pn.restartNumberingAtSection) {
      pgNum.append_attribute("w:start").set_value(Dec(pn.startingNumber).c_str());
    }
    if (pn.includeChapterNumber) {
      pgNum.append_attribute("w:chapStyle").set_value(Dec(pn.headingLevelForChapter).c_str());
      pgNum.append_attribute("w:chapSep").set_value(NameFor(kChapterSeparators, pn.chapterPageSeparator, "hyphen"));
    }
    static const char* kVAlign[] = {"top", "center", "both", "bottom"};
    Val(sectPr, "w:vAlign", kVAlign[std::clamp(ps.verticalAlignment, 0, 3)]);
    if (ps.suppressEndnotes) sectPr.append_child("w:noEndnote");
    if (ps.differentFirstPageHeaderFooter) sectPr.append_child("w:titlePg");
    if (ps.gutterPos == 2) sectPr.append_child("w:rtlGutter");
    WriteDocGrid(sectPr, ps, GridFontSize());
    SortProps(sectPr, PropsKind::Section);
  }

  float GridFontSize() const {
    for (const auto& s : d_.styles) {
      if (s->name == u"正文" && s->font.size) return *s->font.size;
    }
    return *model::DefaultFont().size;
  }

  // --- styles.xml ---
  std::string Styles() {
    pugi::xml_document doc;
    pugi::xml_node root = StartWordXml(doc, "w:styles");
    pugi::xml_node defaults = root.append_child("w:docDefaults");
    FontProps font = model::DefaultFont();
    font.name.reset();
    FontProps fixed;
    fixed.nameAscii = font.nameAscii;
    fixed.nameFarEast = font.nameFarEast;
    fixed.nameOther = font.nameOther;
    fixed.size = font.size;
    fixed.kerning = font.kerning;
    pugi::xml_node rPr = defaults.append_child("w:rPrDefault").append_child("w:rPr");
    WriteFontProps(rPr, fixed);
    Lang(rPr, 2052);
    SortProps(rPr, PropsKind::Run);
    pugi::xml_node pPr = defaults.append_child("w:pPrDefault").append_child("w:pPr");
    ParaProps para;
    para.widowControl = model::DefaultPara().widowControl;
    WriteParaProps(pPr, para);

    for (const auto& s : d_.styles) {
      pugi::xml_node st = root.append_child("w:style");
      st.append_attribute("w:type").set_value(s->type == 2 ? "character" : s->type == 3 ? "table" : "paragraph");
      st.append_attribute("w:styleId").set_value(ctx_.StyleId(s.get()).c_str());
      if (!s->builtIn) st.append_attribute("w:customStyle").set_value("1");
      std::string_view formatName = FormatStyleName(s->name);
      Val(st, "w:name", formatName.empty() ? ToUtf8(s->name) : std::string(formatName));
      if (s->base) Val(st, "w:basedOn", ctx_.StyleId(s->base));
      if (s->next && s->next != s.get()) Val(st, "w:next", ctx_.StyleId(s->next));
      if (s->automaticallyUpdate) st.append_child("w:autoRedefine");
      st.append_child("w:qFormat");
      pugi::xml_node sp = st.append_child("w:pPr");
      if (s->listTemplate && s->listLevel > 0) {
        pugi::xml_node numPr = sp.append_child("w:numPr");
        Val(numPr, "w:ilvl", Dec(s->listLevel - 1));
        Val(numPr, "w:numId", Dec(ctx_.styleNumIds[s->listTemplate.get()]));
      }
      WriteParaProps(sp, s->para);
      SortProps(sp, PropsKind::Paragraph);
      if (!sp.first_child() || s->type == 2) st.remove_child(sp);
      pugi::xml_node sr = st.append_child("w:rPr");
      WriteFontProps(sr, s->font);
      Lang(sr, s->languageId);
      SortProps(sr, PropsKind::Run);
    }
    return SaveXml(doc);
  }

  static void Lang(pugi::xml_node rPr, int lcid) {
    const char* tag = NameFor(kLanguages, lcid, nullptr);
    if (!tag) return;
    pugi::xml_node lang = rPr.append_child("w:lang");
    lang.append_attribute("w:val").set_value(tag);
    lang.append_attribute("w:eastAsia").set_value("zh-CN");
  }

  // --- numbering.xml ---
  std::string Numbering() {
    pugi::xml_document doc;
    pugi::xml_node root = StartWordXml(doc, "w:numbering");
    for (std::size_t a = 0; a < templates_.size(); ++a) {
      const model::ListTemplateData& t = *templates_[a];
      pugi::xml_node abs = root.append_child("w:abstractNum");
      abs.append_attribute("w:abstractNumId").set_value(Dec(static_cast<long long>(a)).c_str());
      Val(abs, "w:multiLevelType", t.outline ? "multilevel" : "singleLevel");
      if (!t.name.empty()) Val(abs, "w:name", ToUtf8(t.name));
      for (int i = 0; i < 9; ++i) {
        const model::ListLevelData& l = t.levels[static_cast<std::size_t>(i)];
        pugi::xml_node lvl = abs.append_child("w:lvl");
        lvl.append_attribute("w:ilvl").set_value(Dec(i).c_str());
        Val(lvl, "w:start", Dec(l.startAt));
        Val(lvl, "w:numFmt", NameFor(kListNumberFormats, l.numberStyle, "decimal"));
        if (!l.resetOnHigher) Val(lvl, "w:lvlRestart", "0");
        if (!l.linkedStyle.empty()) {
          for (const auto& s : d_.styles) {
            if (s->name == l.linkedStyle) Val(lvl, "w:pStyle", ctx_.StyleId(s.get()));
          }
        }
        static const char* kSuffix[] = {"tab", "space", "nothing"};
        Val(lvl, "w:suff", kSuffix[std::clamp(l.trailingCharacter, 0, 2)]);
        Val(lvl, "w:lvlText", ToUtf8(l.numberFormat));
        static const char* kJc[] = {"left", "center", "right"};
        Val(lvl, "w:lvlJc", kJc[std::clamp(l.alignment, 0, 2)]);
        pugi::xml_node pPr = lvl.append_child("w:pPr");
        if (l.tabPosition != 9999999.f) {
          pugi::xml_node tab = pPr.append_child("w:tabs").append_child("w:tab");
          tab.append_attribute("w:val").set_value("num");
          tab.append_attribute("w:pos").set_value(Dec(Twips(l.tabPosition)).c_str());
        }
        pugi::xml_node ind = pPr.append_child("w:ind");
        ind.append_attribute("w:left").set_value(Dec(Twips(l.textPosition)).c_str());
        const long hanging = Twips(l.textPosition) - Twips(l.numberPosition);
        if (hanging >= 0) {
          ind.append_attribute("w:hanging").set_value(Dec(hanging).c_str());
        } else {
          ind.append_attribute("w:firstLine").set_value(Dec(-hanging).c_str());
        }
        if (!l.font.Empty()) WriteFontProps(lvl.append_child("w:rPr"), l.font);
      }
    }
    std::set<const model::ListTemplateData*> used;
    for (const auto& [id, t] : nums_) {
      pugi::xml_node num = root.append_child("w:num");
      num.append_attribute("w:numId").set_value(Dec(id).c_str());
      Val(num, "w:abstractNumId", Dec(abstractIds_[t]));
      // Lists of one template count apart: every list after the first restarts.
      if (!used.insert(t).second) {
        for (int i = 0; i < 9; ++i) {
          pugi::xml_node over = num.append_child("w:lvlOverride");
          over.append_attribute("w:ilvl").set_value(Dec(i).c_str());
          Val(over, "w:startOverride", Dec(t->levels[static_cast<std::size_t>(i)].startAt));
        }
      }
    }
    return SaveXml(doc);
  }

  // --- settings.xml: document-wide settings and the variables ---
  std::string Settings() {
    pugi::xml_document doc;
    pugi::xml_node root = StartWordXml(doc, "w:settings");
    if (d_.writeProtection) WriteProtection(root.append_child("w:writeProtection"), *d_.writeProtection);
    if (d_.mirrorMargins) root.append_child("w:mirrorMargins");
    if (!d_.sections.empty() && d_.sections[0]->pageSetup.gutterOnTop) root.append_child("w:gutterAtTop");
    Val(root, "w:defaultTabStop", "420");
    if (d_.oddAndEvenPagesHeaderFooter) root.append_child("w:evenAndOddHeaders");
    if (!d_.sections.empty() && d_.sections[0]->pageSetup.twoOnOne) root.append_child("w:printTwoOnOne");
    pugi::xml_node fn = root.append_child("w:footnotePr");
    FootnoteProps(fn);
    fn.append_child("w:footnote").append_attribute("w:id").set_value("-1");
    fn.append_child("w:footnote").append_attribute("w:id").set_value("0");
    if (!d_.variables.empty()) {
      pugi::xml_node vars = root.append_child("w:docVars");
      for (const model::VariableData& v : d_.variables) {
        pugi::xml_node var = vars.append_child("w:docVar");
        var.append_attribute("w:name").set_value(ToUtf8(v.name).c_str());
        var.append_attribute("w:val").set_value(ToUtf8(v.value).c_str());
      }
    }
    return SaveXml(doc);
  }

  static void WriteProtection(pugi::xml_node n, const model::WriteProtectionData& p) {
    n.append_attribute("w:algorithmName").set_value(p.algorithm.c_str());
    n.append_attribute("w:hashValue").set_value(p.hashValue.c_str());
    n.append_attribute("w:saltValue").set_value(p.saltValue.c_str());
    n.append_attribute("w:spinCount").set_value(p.spinCount);
  }

  void FootnoteProps(pugi::xml_node fn) {
    const model::FootnoteOptions& o = d_.footnoteOptions;
    Val(fn, "w:pos", o.location == 1 ? "beneathText" : "pageBottom");
    Val(fn, "w:numFmt", NameFor(kPageNumberFormats, o.numberStyle, "decimal"));
    Val(fn, "w:numStart", Dec(o.startingNumber));
    static const char* kRestart[] = {"continuous", "eachSect", "eachPage"};
    Val(fn, "w:numRestart", kRestart[std::clamp(o.numberingRule, 0, 2)]);
  }

  // --- footnotes.xml: the separators, then each footnote's story ---
  std::string Footnotes() {
    pugi::xml_document doc;
    pugi::xml_node root = StartWordXml(doc, "w:footnotes");
    pugi::xml_node sep = root.append_child("w:footnote");
    sep.append_attribute("w:type").set_value("separator");
    sep.append_attribute("w:id").set_value("-1");
    if (d_.footnoteSeparator) {
      WriteStory(ctx_, *d_.footnoteSeparator, sep);
    } else {
      sep.append_child("w:p").append_child("w:r").append_child("w:separator");
    }
    pugi::xml_node cont = root.append_child("w:footnote");
    cont.append_attribute("w:type").set_value("continuationSeparator");
    cont.append_attribute("w:id").set_value("0");
    cont.append_child("w:p").append_child("w:r").append_child("w:continuationSeparator");
    for (std::size_t i : ctx_.footnoteOrder) {
      pugi::xml_node fn = root.append_child("w:footnote");
      fn.append_attribute("w:id").set_value(Dec(ctx_.footnoteIds[i]).c_str());
      if (d_.footnotes[i]->text) {
        WriteStory(ctx_, *d_.footnotes[i]->text, fn);
      } else {
        fn.append_child("w:p");
      }
    }
    return SaveXml(doc);
  }

  const DocData& d_;
  WriteContext ctx_;
  std::vector<Part> parts_;
  std::vector<Relationship> documentRels_;
  int headerFooterCount_ = 0;
  std::vector<const model::ListTemplateData*> templates_;
  std::map<const model::ListTemplateData*, int> abstractIds_;
  std::vector<std::pair<int, const model::ListTemplateData*>> nums_;
};

}  // namespace

std::string WriteDocx(const DocData& data, const Text& label) {
  std::vector<PackagePart> parts = PackageWriter(data).Build();
  return BuildPackage(parts, label);
}

}  // namespace word::ooxml
