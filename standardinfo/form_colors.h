#pragma once
// The colours of the information forms, as OLE colour values: system colours
// carry the high bit and the index of the system colour, others are RGB.
namespace standardinfo::color {

constexpr long System(int index) { return static_cast<long>(0x80000000UL | static_cast<unsigned long>(index)); }
constexpr long Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

inline constexpr long kWindow = System(5);
inline constexpr long kInactive = System(11);    // inactive border
inline constexpr long kHighlight = System(13);
inline constexpr long kGreyText = System(17);
inline constexpr long kButtonText = System(18);
inline constexpr long kInfo = System(24);         // tooltip background
inline constexpr long kWindowText = System(8);

inline constexpr long kBlack = Rgb(0, 0, 0);
inline constexpr long kWhite = Rgb(255, 255, 255);
inline constexpr long kGreen = Rgb(0, 255, 0);
inline constexpr long kSilver = Rgb(192, 192, 192);
inline constexpr long kGrey = Rgb(128, 128, 128);
inline constexpr long kRed = Rgb(255, 0, 0);
inline constexpr long kLightBlue = Rgb(128, 128, 255);

}  // namespace standardinfo::color
