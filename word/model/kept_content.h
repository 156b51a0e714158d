#pragma once
// What a file holds that the model does not edit, carried as it was read so
// that a save writes it back: pictures, formulas, charts, endnote and comment
// marks, revisions, ruby, nested tables, and the parts they name (media,
// embedded objects, endnotes, comments, the theme …).
//
// A kept object stands in a story as one character, kObjectChar, whose
// character format names it (FontProps::object): it moves, is deleted,
// copied and pasted as any character, and its parts go with it, within a
// document and to another. A kept wrapper (a hyperlink, an insertion)
// formats the characters it holds (FontProps::wrapper) and is written around
// their runs. None of it is ever changed in place: a copy shares it.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace word::model {

// The character a kept object stands as in its story.
inline constexpr char16_t kObjectChar = 0xFFFC;

// A part carried as its bytes, with its own relationships (their ids as read,
// which its bytes use; an inside target by the name of a part of the same
// KeptPackage). Its name is what it was read as; a save may write it under
// another where two different parts would take one name.
struct KeptPart {
  struct Relation {
    std::string id, type, target;
    bool external = false;
  };
  std::string name;
  std::string contentType;
  std::string bytes;
  std::vector<Relation> rels;
};

// The parts carried from one file, by their names in lower case: what the
// relationships of a kept part name is found here.
struct KeptPackage {
  std::map<std::string, std::shared_ptr<const KeptPart>> parts;
};

// A relationship of kept XML or of the document: to a carried part (with the
// package that holds what that part names in turn) or to an outside address.
struct KeptRelation {
  std::string type;                           // the full type URI
  std::shared_ptr<const KeptPart> part;       // null for an outside address or a missing part
  std::shared_ptr<const KeptPackage> package;
  std::string target;                         // the outside address, or the part's name as read
  bool external = false;
  bool operator==(const KeptRelation&) const = default;
};

// Where kept XML stands in a story.
enum class KeptLevel : unsigned char {
  Run,        // inside a run (a picture, an endnote's mark, ruby)
  Paragraph,  // between the runs of a paragraph (a formula, deleted text)
  Block,      // in place of a paragraph (a nested table, an imported chunk)
};

struct KeptXml;

// A bookmark whose ends kept XML holds (a nested table's), however far apart:
// the holes of both ends name it, in one kept element or in two (a start
// inside a nested table and its end, kept where it stood, behind the outer
// table), so that a save gives both one id.
struct KeptBookmark {};

// A footnote that kept XML refers to (a reference in deleted text, in a
// nested table …): its content as read, written by each save as a footnote
// of its own, which the reference then names.
struct KeptNote {
  std::vector<KeptXml> content;  // the footnote's paragraphs and tables
};

// An element (or several) as read, namespaces declared on each top element,
// with the ids of the relationships it names left out: `holes` says where
// each goes and which of `rels` it names, so that a save gives each the id
// its part has for it. The ids a saved file must hold once only (drawings',
// bookmarks') are left out too, for a save to give each one of its own, and
// so are the ids of the footnotes its references name: a save gives each the
// id its note takes in the file.
struct KeptXml {
  std::string xml;
  struct Hole {
    enum Kind : unsigned char { Relationship, DrawingId, BookmarkId, NoteId };
    std::size_t at;   // byte offset into xml
    std::size_t rel;  // index into rels; of a bookmark's id, into bookmarks; of a note's, into notes
    Kind kind = Relationship;
  };
  std::vector<Hole> holes;  // in order of `at`
  std::vector<KeptRelation> rels;
  std::vector<std::shared_ptr<const KeptNote>> notes;
  std::vector<std::shared_ptr<const KeptBookmark>> bookmarks;
  KeptLevel level = KeptLevel::Run;
  // The room it takes in a line (points; 0 none: anchored, or not known).
  float width = 0, height = 0;
  // A drawing placed on the page, anchored to its paragraph: it stays with
  // that paragraph when text around its character is deleted.
  bool anchored = false;
  // A wrapper (FontProps::wrapper) is one element without content; the one
  // around it, if any, is `outer`.
  std::shared_ptr<const KeptXml> outer;
};

// The children of a property element (a run's, a paragraph's, a section's, a
// style's, a list's, a table's, a row's, a cell's) as a file held them, beside
// the children the writer makes of the values the model read from them. A
// save writes a child as read while the model's child of that name is still
// the one made from what was read (or is missing in both), the model's own
// where the user changed what it says, and children the model never writes
// as read: what the model does not hold comes back. Shared, never changed: a
// format compares it by identity, and the reader gives equal children one.
struct KeptProps {
  struct Child {
    std::string name;  // qualified, as written ("w:shd")
    std::string xml;
    bool operator==(const Child&) const = default;
  };
  std::vector<Child> read;        // in the file's order
  std::vector<Child> madeOfRead;  // what the writer made of the values the model read
};

}  // namespace word::model
