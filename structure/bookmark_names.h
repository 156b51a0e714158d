#pragma once
// Bookmarks of a standard other than the section and position bookmarks of the
// parts: they mark single places that later procedures look for.
namespace structure {

// The end line's single cell.
inline constexpr const char16_t* kLastLineBookmark = u"XBzLastLine";
// The back cover's first paragraph, paragraph mark included.
inline constexpr const char16_t* kBackCoverBookmark = u"DWBzFd";
// Where the body text begins, behind the body's title block.
inline constexpr const char16_t* kBodyTextBookmark = u"DWBzZw";

}  // namespace structure
