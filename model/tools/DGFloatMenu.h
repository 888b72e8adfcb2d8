#pragma once
// The floating menu opened by an item's actions or attachment button, and
// the search for the floating item under the pointer: the open menu's rows
// come before the buttons, and of overlapping buttons the one built last
// (painted on top) wins.
#include <string>
#include <vector>

#include "model/tools/DGFloatButton.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;

struct FloatMenu {
  bool IsOpen() const { return !rows.empty(); }
  // The position in the row list of the row under the page point at the
  // view scale (zoom times the DPI factor); -1 off the menu or below its
  // last row. The menu's rows are laid out in pixels of the screen's DPI.
  int RowAt(Gdiplus::PointF point, float scale, float dpiFactor) const;

  DGItem* item = nullptr;
  unsigned long itemID = 0;
  // Left and top in page units, width and height in view pixels at 100 %.
  Gdiplus::RectF rect;
  // The kind of the button that opened the menu.
  int kind = eFloatActions;
  // The action row indices (actions menu) or the single row 0 (attachment).
  std::vector<int> rows;
};

// The tip of a hovered hyperlink marker: the link's description over its
// address.
struct FloatTip {
  bool IsShown() const { return !title.empty() || !body.empty(); }

  std::wstring title;
  std::wstring body;
  // Left and top in page units, width and height in view pixels at 100 %.
  Gdiplus::RectF rect;
  // The marker's top-left corner the tip points to.
  Gdiplus::PointF anchor;
};

// What the hover search answers: a menu row is kFloatMenuHit + its position,
// button i kFloatButtonHit + i, nothing kFloatNoHit.
inline constexpr int kFloatNoHit = -1;
inline constexpr int kFloatMenuHit = 10;
inline constexpr int kFloatButtonHit = 110;

int FloatHoverHit(const FloatMenu& menu, const std::vector<FloatButton>& buttons, Gdiplus::PointF point, float scale,
                  float dpiFactor);
