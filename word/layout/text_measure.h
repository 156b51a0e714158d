#pragma once
// Widths of characters without fonts: by class, in ems of the font size.
// Chinese, Japanese and Korean characters and the full-width punctuation are
// one em wide, Latin letters, digits and blanks half an em, as the standard's
// fonts set them.
namespace word::layout {

float EmWidth(char16_t c);

// Characters that may not begin a line (closing punctuation): a line that
// would begin with one takes the character in front of it along.
bool NoLineStart(char16_t c);

// A line may be broken after c (a blank, or a character of the full-width class).
bool BreakAfter(char16_t c);

}  // namespace word::layout
