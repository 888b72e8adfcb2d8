#pragma once
// A tool whose overlay is what every tool shows of its selection: the
// frames and the handles. Tests select through it and look at the view.
#include "model/tools/DGTool.h"

class SelectionOverlayTool : public DGTool {
 public:
  using DGTool::DGTool;
  void Draw(Gdiplus::Graphics& g) override { DrawSelectionAndHandles(g); }
};
