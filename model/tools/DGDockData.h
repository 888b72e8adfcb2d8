#pragma once
// What the docking search found for a dragged shape that sits in another
// one: a milestone or interval on a timeline bar, a door or window in a
// wall, a shape in a mind-map topic. The tool set keeps it for the length of
// one operation; the special-shape handlers read it at the release.
#include "platform/gdiplus/geometry/GdiplusTypes.h"

class DGItem;

struct DGDockData {
  static constexpr int kKindTopicOrBar = 13;
  static constexpr int kKindWall = 14;

  // The shape the dragged item docks to; null detaches it.
  DGItem* target = nullptr;
  // For a wall: the opening's side across the wall's line, -1, 0 or 1, as
  // X horizontally and Y vertically.
  Gdiplus::RectF marker{0, 0, 100, 16};
  // For a wall: the opening's place along the wall's width (X) and height
  // (Y) as fractions, and the docking angle (Width) in degrees.
  Gdiplus::RectF box;
  // The ID of the sub-shape of a topic after which the item goes; 0 or the
  // topic's own ID put it last.
  int reference = 0;
  int kind = 0;
  // For a mind-map topic dropped from a library: the docking topic's
  // sub-list sibling after which it enters (-1: at the end) and the
  // docking topic's layout code.
  int sibling = -1;
  int layout = 0;
};
