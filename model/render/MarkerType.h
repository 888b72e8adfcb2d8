#pragma once
// How a line-end marker of the older layout is drawn.

enum MarkerType {
  MarkerType_Stroke = 0,  // the outline is drawn
  MarkerType_Fill = 1,    // the symbol is filled
};
