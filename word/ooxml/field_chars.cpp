#include "word/ooxml/field_chars.h"

#include <string_view>

#include "word/ooxml/content_wrappers.h"
#include "word/ooxml/lifted_marks.h"
#include "word/ooxml/xml.h"

namespace word::ooxml {

void FieldChars::Match(pugi::xml_node container, bool sections) {
  Scope scope;
  Blocks(container, sections, scope);
  Close(scope);
}

void FieldChars::Blocks(pugi::xml_node container, bool sections, Scope& scope) {
  for (pugi::xml_node n : container.children()) {
    if (Is(n, "w:p")) {
      Inline(n, scope);
      if (sections && n.child("w:pPr").child("w:sectPr")) Close(scope);
    } else if (Is(n, "w:tbl")) {
      // Each cell apart, nested tables' cells too: a field never crosses a cell.
      ForEachThroughWrappers(n, [&](pugi::xml_node tr) {
        if (!Is(tr, "w:tr")) return;
        ForEachThroughWrappers(tr, [&](pugi::xml_node tc) {
          if (!Is(tc, "w:tc")) return;
          Scope cell;
          Blocks(tc, false, cell);
          Close(cell);
        });
      });
    } else if (pugi::xml_node inside = BlockContent(n)) {
      Blocks(inside, sections, scope);
    }
  }
}

void FieldChars::Inline(pugi::xml_node parent, Scope& scope) {
  for (pugi::xml_node n : parent.children()) {
    if (Is(n, "w:r")) {
      Run(n, scope);
    } else if (pugi::xml_node inside = InlineContent(n)) {
      Inline(inside, scope);
    } else if (LiftsMarks(n)) {
      RunsWithin(n, scope);
    }
  }
}

// The runs at any depth (a formula's fraction holds runs of its own).
void FieldChars::RunsWithin(pugi::xml_node parent, Scope& scope) {
  for (pugi::xml_node n : parent.children()) {
    if (Is(n, "w:r")) {
      Run(n, scope);
    } else if (n.type() == pugi::node_element) {
      RunsWithin(n, scope);
    }
  }
}

FieldChars::Field FieldChars::FieldOf(pugi::xml_node fldChar) const {
  auto found = matched_.find(fldChar.internal_object());
  return found == matched_.end() ? Field{} : fields_[found->second];
}

// A run's content, and an alternate block's chosen content read as a run.
void FieldChars::Run(pugi::xml_node r, Scope& scope) {
  for (pugi::xml_node c : r.children()) {
    if (Is(c, "w:fldChar")) {
      scope.push_back(c);
    } else if (Is(c, "mc:AlternateContent")) {
      Run(ChosenContent(c), scope);
    }
  }
}

void FieldChars::Close(Scope& scope) {
  struct Open {
    pugi::xml_node begin, separate;
  };
  std::vector<Open> open;
  for (pugi::xml_node c : scope) {
    const std::string_view type = c.attribute("w:fldCharType").value();
    if (type == "begin") {
      open.push_back({c, {}});
    } else if (type == "separate" && !open.empty() && !open.back().separate) {
      open.back().separate = c;
    } else if (type == "end" && !open.empty()) {
      fields_.push_back({open.back().begin, open.back().separate, c});
      for (pugi::xml_node matched : {open.back().begin, open.back().separate, c}) {
        if (matched) matched_.emplace(matched.internal_object(), fields_.size() - 1);
      }
      open.pop_back();
    }
  }
  scope.clear();
}

}  // namespace word::ooxml
