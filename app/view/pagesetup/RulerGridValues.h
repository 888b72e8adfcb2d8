#pragma once
// What the ruler and grid page of the page set-up shows and applies, apart
// from any window: the page unit, the grid's style, colour, space and
// subdivisions, and whether the document shows grid and rulers.
#include <string_view>

class DGDocument;
class DGPage;
class DGView;

struct RulerGridValues {
  // The grid styles the page stores, by entry of its style list.
  static constexpr int kStyles[] = {1, 3, 10};
  static constexpr int kFewestSubdivisions = 1;
  static constexpr int kMostSubdivisions = 12;
  // A typed space is limited to this, in the page unit: a larger one makes
  // a grid tile that is never drawn.
  static constexpr float kLargestSpace = 10000;

  int unit = 0;
  bool showGrid = false;
  bool showRuler = false;
  int style = 1;
  unsigned color = 0xFF000000;
  float space = 1;
  int subdivisions = 1;

  static RulerGridValues Shown(DGDocument& document, const DGPage& page);
  // The list entry of a style: 1 the first, 3 the second, any other the
  // third.
  static int StyleEntry(int style);

  // No entry (-1) changes nothing.
  void ChooseStyleEntry(int entry);
  // The subdivisions follow the unit: 4 for yard, foot and inch, 10 for
  // point and pixel, 2 for every other unit.
  void ChooseUnit(int newUnit);
  // The leading number; a space that is not above 0 is refused (the space
  // stays), one above the largest is limited to it.
  void TypeSpace(std::wstring_view text);
  // The leading whole number; 1 or less gives 1, more than 11 gives 12.
  void TypeSubdivisions(std::wstring_view text);
  // Unit, grid and the document's switches on the page; the view (when
  // there is one) centres the page and refreshes its page information.
  void Apply(DGDocument& document, DGPage& page, DGView* view) const;
};
