#pragma once
// Global templates loaded as add-ins, each with its macro table: a macro name
// maps to the class methods it calls on an object created by identifier, as the
// template's macros do.
#include <memory>
#include <vector>

#include "word/model/text.h"

namespace word {

class ComponentRegistry;

struct TemplateMacro {
  Text name;                 // the macro's name (matched without regard to case)
  Text progId;               // the class it creates
  std::vector<Text> methods; // called in order on that object
};

class AddIn {
 public:
  AddIn(Text name, std::vector<TemplateMacro> macros) : name_(std::move(name)), macros_(std::move(macros)) {}
  // The template's file name, e.g. "BZMAIN20.DOT".
  const Text& Name() const { return name_; }
  const std::vector<TemplateMacro>& Macros() const { return macros_; }
  const TemplateMacro* FindMacro(TextView name) const;

 private:
  Text name_;
  std::vector<TemplateMacro> macros_;
};

class AddIns {
 public:
  explicit AddIns(ComponentRegistry& registry) : registry_(registry) {}
  AddIns(const AddIns&) = delete;
  AddIns& operator=(const AddIns&) = delete;

  AddIn& Add(Text name, std::vector<TemplateMacro> macros);
  int Count() const { return static_cast<int>(items_.size()); }
  AddIn& Item(int index) const;  // 1-based; raises out of range
  // Removes the add-in (its macros go with it).
  void Delete(const AddIn& addIn);
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // The macro of that name in the first add-in that has it; nullptr when none.
  const TemplateMacro* FindMacro(TextView name) const;
  // Runs the macro: creates its class and calls its methods in order. Raises
  // when no loaded add-in has it, or what the methods raise.
  void Run(TextView name);

 private:
  ComponentRegistry& registry_;
  std::vector<std::unique_ptr<AddIn>> items_;
};

}  // namespace word
