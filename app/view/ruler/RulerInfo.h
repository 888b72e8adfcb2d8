#pragma once
// What the drawing view tells its rulers whenever it scrolls, zooms or drags
// a tool: the page's place and unit, the zoom and up to three marks that
// follow a dragged shape. The rulers keep a copy of the last one.
#include "model/document/support/DGUnits.h"

struct RulerInfo {
  // Move the marks; take them away; any other value repaints the ruler.
  static constexpr int kMoveMarks = 0;
  static constexpr int kRemoveMarks = 3;
  static constexpr int kRepaint = 1;
  static constexpr int kMaxMarks = 3;

  int mode = kMoveMarks;
  int unit = DGUnit_MM;
  int scrollX = -1;
  int scrollY = -1;
  // The view's client rectangle in document pixels.
  int clientLeft = 0;
  int clientTop = 0;
  int clientRight = 0;
  int clientBottom = 0;
  // The page's rectangle in document pixels.
  float pageX = 0;
  float pageY = 0;
  float pageWidth = 0;
  float pageHeight = 0;
  // The scrollable size in pixels.
  int totalWidth = 0;
  int totalHeight = 0;
  float zoom = 1.0f;
  // Mark positions in client pixels; the first markCount are valid.
  float markX[kMaxMarks] = {0, 0, 0};
  float markY[kMaxMarks] = {0, 0, 0};
  int markCount = 0;
};
