#pragma once
// The format fixes the order of the children of property elements; readers of
// other word processors refuse a part that breaks it. The writer adds
// children in any order and puts them out sorted.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "word/ooxml/xml_writer.h"

namespace word::ooxml {

enum class PropsKind { Run, Paragraph, Section, Table, Row, Cell, Style, Settings, Compat, ListTemplate, ListLevel };

// The children of one property element, gathered in any order and written in
// the format's (stable: children of one name keep their order; names the
// table does not know go last).
class PropsXml {
 public:
  explicit PropsXml(PropsKind kind) : kind_(kind) {}

  // Starts a child: its attributes and content follow on the writer
  // returned, which the caller closes before adding the next.
  XmlWriter& Add(std::string_view name);
  // Adds a child that is XML already (one element, well-formed).
  void AddXml(std::string_view xml);
  bool Empty() const { return children_.empty(); }
  void Clear();
  PropsKind Kind() const { return kind_; }

  // The children in the order added: each one's name and bytes.
  std::size_t Count() const { return children_.size(); }
  std::string_view NameAt(std::size_t index) const;
  std::string_view BytesAt(std::size_t index) const;
  // The children of one name, in the order added, as one string.
  std::string BytesNamed(std::string_view name) const;
  // The children in the format's order, as one string.
  std::string Sorted() const;

  // Writes the element with its children sorted, or nothing when it has no
  // children and keepEmpty is false. `except` names a child left out.
  void WriteTo(XmlWriter& out, const char* name, bool keepEmpty = false,
               std::initializer_list<std::string_view> except = {}) const;
  // The same as a child of another property element.
  void WriteInto(PropsXml& parent, const char* name, bool keepEmpty = false) const;

 private:
  struct Child {
    int rank;
    std::size_t begin, nameSize;  // the name follows the '<' at begin
  };
  void Added(std::size_t begin);
  void WriteChildren(XmlWriter& out, std::initializer_list<std::string_view> except) const;

  PropsKind kind_;
  std::string bytes_;
  XmlWriter writer_{bytes_};
  std::vector<Child> children_;
};

}  // namespace word::ooxml
