#pragma once
// The cover of a standard built from an information form's fields, its
// removal before a rebuild, and the standard number on the back cover.
#include <optional>

#include "standardinfo/record_values.h"
#include "word/model/text.h"

namespace word {
class Application;
class Document;
class Range;
}  // namespace word

namespace standardinfo {

// The finished strings the cover's pieces show.
struct CoverArgs {
  word::Text mark;            // marking symbol, as typed
  word::Text ccsCode;         // e.g. A01
  bool hasFilingNumber = false;
  word::Text filingNumber;
  word::Text icsCode;         // e.g. 01.040.01
  word::Text enterpriseName;  // heading and publisher
  word::Text number;
  word::Text replacedNumbers;
  word::Text adoption;        // "ISO 9001,Quality…,IDT", shown in brackets
  word::Text name;
  word::Text englishName;
  word::Text issueDate;
  word::Text implementDate;
};

// The cover's strings from a form's values, the ICS code the caller stored
// and the form's copy of the enterprise name.
CoverArgs CoverArgsFrom(const InfoFieldValues& fields, const word::Text& icsCode,
                        const word::Text& enterpriseName);

// The ICS code of a class item: the text before its first blank. Nothing when
// the item is empty, has no blank or begins with one.
std::optional<word::Text> IcsCodeOf(word::TextView icsItem);

// "number,English name,degree" of an adopted international standard (the
// English name and its comma only when given); empty when no degree is chosen.
word::Text ComposeAdoptionText(word::TextView degree, word::TextView isoNumber, word::TextView isoEnglishName);

// Each line end (CR LF, a lone CR or a lone LF) becomes the word processor's
// manual line break (chr 11); every later line loses its leading blanks, the
// text its trailing ones. A line end with nothing behind it goes.
word::Text ConvertLineBreaks(word::TextView text);

// Builds the cover in the first section of doc, the active document, and
// bookmarks the section. No error handling: a failure ends it there and the
// pieces made so far stay.
void InsertCoverContent(word::Application& app, word::Document& doc, const CoverArgs& args);

// Whether the range holds a bookmark of a cover piece.
bool HoldsCoverBookmark(const word::Range& range);

// Removes the cover's own pieces from the section that holds the selection:
// the frames and text boxes that carry cover bookmarks and the two rules.
// Frames and shapes the user put there stay. No error handling.
void DeleteCoverContent(word::Application& app);

// The number running up the right edge of the back cover, in a frame under
// the back cover's position bookmark, bookmarked in turn. Every failing step
// is reported as its number and description and the next one runs; without
// the position bookmark that is reported and nothing is written.
void WriteBackCoverNumber(word::Application& app, word::TextView number);

// Puts a new number into the back cover's frame in place of the old one: the
// frame, its paragraph mark, the upward text and the character formatting
// stay, and the bookmark spans the paragraph again. No error handling; raises
// 5941 when the document has no back-cover number.
void RewriteBackCoverNumber(word::Document& doc, word::TextView number);

inline constexpr char16_t kBackCoverNumberBookmark[] = u"QBzFdbzh";

}  // namespace standardinfo
