#include "word/ooxml/lifted_marks.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "word/ooxml/xml.h"

namespace word::ooxml {

namespace {

bool IsFormulaElement(pugi::xml_node n) { return Is(n, "m:oMath") || Is(n, "m:oMathPara"); }

bool Inside(pugi::xml_node node, pugi::xml_node element) {
  for (; node; node = node.parent())
    if (node == element) return true;
  return false;
}

// The marks inside one element, found in document order, and where they go.
class Lifter {
 public:
  Lifter(pugi::xml_node element, const FieldChars& fields, EndRevisions& endRevisions)
      : element_(element), fields_(fields), endRevisions_(endRevisions), formula_(IsFormulaElement(element)) {}

  LiftedMarks Lift() {
    Walk(element_);
    pugi::xml_node parent = element_.parent(), first, behind = element_;
    for (const Mark& m : marks_) {
      const Mark& decides = m.with == kNone ? m : marks_[m.with];
      const bool before = decides.contentBefore > 0, after = decides.contentBefore < content_;
      // A start takes in what follows it, an end what stands before it.
      const bool front = decides.start ? after || !before : !before && after;
      fromAmid_ = fromAmid_ || (before && after);
      if (front) {
        parent.insert_move_before(m.node, element_);
        if (!first) first = m.node;
      } else {
        behind = parent.insert_move_after(m.node, behind);
      }
    }
    return {first, undeleted_, fromAmid_};
  }

 private:
  static constexpr std::size_t kNone = SIZE_MAX;
  struct Mark {
    pugi::xml_node node;
    bool start;                 // a bookmark's start, a field's begin or separate
    std::size_t contentBefore;  // how much of the element's content stands before it
    std::size_t with = kNone;   // a run of a field's code: the mark of its begin
  };

  void Walk(pugi::xml_node parent) {
    for (pugi::xml_node n : parent.children()) {
      if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
        ++content_;
        continue;
      }
      if (n.type() != pugi::node_element) continue;
      const std::string_view name = n.name();
      if (name == "w:bookmarkStart" || name == "w:bookmarkEnd") {
        Add(n, name == "w:bookmarkStart");
      } else if (name == "w:r" && FieldRun(n)) {
        continue;
      } else if (name.ends_with("Pr")) {
        continue;  // properties show nothing
      } else if (!n.first_child()) {
        ++content_;  // an empty element: a tab, a break …
      } else {
        Walk(n);
      }
    }
  }

  void Add(pugi::xml_node n, bool start, std::size_t with = kNone) { marks_.push_back({n, start, content_, with}); }

  // A run that goes with a field: its begin (and the code behind it up to
  // its separate), its separate, its end. Of a revision only the fields
  // astride its edge.
  bool FieldRun(pugi::xml_node r) {
    if (codeOf_ != kNone) {
      Add(r, true, codeOf_);
      if (codeUntil_.parent() == r) codeOf_ = kNone;
      return true;
    }
    pugi::xml_node c;
    for (pugi::xml_node f : r.children("w:fldChar"))
      if (fields_.Counts(f)) {
        c = f;
        break;
      }
    if (!c) return false;
    const FieldChars::Field f = fields_.FieldOf(c);
    if (!formula_ && Inside(f.begin, element_) && Inside(f.end, element_)) return false;
    const std::string_view type = c.attribute("w:fldCharType").value();
    Add(r, type != "end");
    if (!formula_ && type == "end") endRevisions_[r.internal_object()] = element_;
    if (!formula_ && type != "end") undeleted_ = true;
    codeUntil_ = f.separate ? f.separate : f.end;
    if (type == "begin" && codeUntil_.parent() != r) codeOf_ = marks_.size() - 1;
    return true;
  }

  pugi::xml_node element_;
  const FieldChars& fields_;
  EndRevisions& endRevisions_;
  const bool formula_;
  std::vector<Mark> marks_;
  bool undeleted_ = false, fromAmid_ = false;
  std::size_t content_ = 0;      // text and empty elements of the element seen so far
  std::size_t codeOf_ = kNone;   // the begin whose code the runs are
  pugi::xml_node codeUntil_;     // the separate (or end) that closes that code
};

}  // namespace

bool LiftsMarks(pugi::xml_node element) {
  return IsFormulaElement(element) || Is(element, "w:del") || Is(element, "w:moveFrom");
}

LiftedMarks LiftMarks(pugi::xml_node element, const FieldChars& fields, EndRevisions& endRevisions) {
  return Lifter(element, fields, endRevisions).Lift();
}

}  // namespace word::ooxml
