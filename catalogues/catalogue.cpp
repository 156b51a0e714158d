#include "catalogues/catalogue.h"

#include <stdexcept>
#include <string>

namespace catalogues {
namespace {

constexpr std::u8string_view kIndent = u8"    ";

[[noreturn]] void Malformed(std::size_t lineNumber, const char* why) {
  throw std::invalid_argument("catalogue line " + std::to_string(lineNumber) + ": " + why);
}

word::Text Unquote(std::u8string_view quoted, std::size_t lineNumber) {
  if (quoted.size() < 2 || quoted.front() != u8'"' || quoted.back() != u8'"')
    Malformed(lineNumber, "an item must stand in double quotes");
  quoted = quoted.substr(1, quoted.size() - 2);
  if (quoted.find(u8'"') != std::u8string_view::npos)
    Malformed(lineNumber, "one item per line");
  return word::FromUtf8(
      std::string_view(reinterpret_cast<const char*>(quoted.data()), quoted.size()));
}

}  // namespace

Catalogue ParseCatalogue(std::u8string_view source) {
  Catalogue catalogue;
  std::size_t lineNumber = 0;
  while (!source.empty()) {
    const std::size_t end = source.find(u8'\n');
    std::u8string_view line = source.substr(0, end);
    source = end == std::u8string_view::npos ? std::u8string_view() : source.substr(end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == u8'\r') line.remove_suffix(1);
    if (line.empty() || line.front() == u8'#') continue;

    if (line.starts_with(kIndent)) {
      if (catalogue.empty()) Malformed(lineNumber, "a second-level item before any first-level one");
      catalogue.back().items.push_back(Unquote(line.substr(kIndent.size()), lineNumber));
      continue;
    }
    CatalogueEntry entry;
    entry.text = Unquote(line, lineNumber);
    const std::size_t blank = entry.text.find(u' ');
    if (blank == 0 || blank == word::Text::npos)
      Malformed(lineNumber, "a first-level item is its code, a blank and its title");
    entry.key = entry.text.substr(0, blank);
    catalogue.push_back(std::move(entry));
  }
  return catalogue;
}

std::span<const word::Text> SecondLevelOf(const Catalogue& catalogue, word::TextView key) {
  for (const CatalogueEntry& entry : catalogue)
    if (entry.key == key) return entry.items;
  return {};
}

}  // namespace catalogues
