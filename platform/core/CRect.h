#pragma once
// The integer rectangle of window code, by its four edges: the model measures
// views, dialogs and text areas in it as the Windows design does.
#include <utility>

struct CRect {
  // The edges in the order a window rectangle lists them, written with
  // braces or parentheses alike.
  constexpr CRect() = default;
  constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}

  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const CRect&) const = default;
  // Swaps the edges where left lies right of right or top below bottom.
  void NormalizeRect() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
  }
};
