#pragma once
// The drawing-flags word that every model Draw takes. The view passes
// kDrawScreen; printing and the exports combine the others.
namespace DrawFlags {

constexpr unsigned kScreen = 0x1;  // the document's show settings apply
constexpr unsigned kNoGrid = 0x2;
constexpr unsigned kNoShadow = 0x8;  // a group or the caller draws the shadows
constexpr unsigned kNoText = 0x10;
constexpr unsigned kNoSurround = 0x40;  // neither margin colour nor page shadow
constexpr unsigned kNoGuides = 0x80;
constexpr unsigned kNoZoom = 0x100;     // page units, no zoom and no DPI factor
constexpr unsigned kWithScale = 0x200;  // the page's drawing scale on top
constexpr unsigned kShadowUnderFill = 0x400;
constexpr unsigned kShadowEffect = 0x800;
constexpr unsigned kShadowGroup = 0x1000;
constexpr unsigned kPrinting = 0x2000;
constexpr unsigned kItemsOnly = 0x8000;
constexpr unsigned kNoCulling = 0x10000;
constexpr unsigned kNoPageBreaks = 0x40000;
constexpr unsigned kNoBackground = 0x80000;
constexpr unsigned kGray = 0x100000;
constexpr unsigned kVisibleLines = 0x200000;  // every line at least one device pixel wide

}  // namespace DrawFlags
