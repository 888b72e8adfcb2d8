#pragma once
// Pages of labelled rectangles in a grid, for the benchmarks that export a
// whole document: each box carries a text "Shape N", numbered across the
// document, and is handed to a caller's step after it is placed.
#include <functional>
#include <memory>
#include <string>

#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/text/DGText.h"

namespace bench_boxes {

struct BoxGrid {
  int pages = 10;
  int boxesPerPage = 500;
  int columns = 25;
  float pitchX = 40, pitchY = 30;  // from one box's corner to the next's
  float width = 36, height = 26;
};

inline void AddLabelledBoxPages(DGDocument& document, const BoxGrid& grid,
                                const std::function<void(DGRect&)>& eachBox = {}) {
  constexpr float kMargin = 20;
  for (int p = 0; p < grid.pages; ++p) {
    DGPage* page = document.AppendPage(L"Page " + std::to_wstring(p + 1));
    for (int i = 0; i < grid.boxesPerPage; ++i) {
      auto* box = static_cast<DGRect*>(page->CreateObject("Rectangle", true));
      page->GetActiveLayer()->AppendChild(box, true);
      const float x = kMargin + static_cast<float>(i % grid.columns) * grid.pitchX;
      const float y = kMargin + static_cast<float>(i / grid.columns) * grid.pitchY;
      box->SetRectSize(Gdiplus::PointF(x, y), Gdiplus::PointF(x + grid.width, y + grid.height));
      if (eachBox) eachBox(*box);
      if (!box->GetTextSheet().GetAt(0)) DGText::AttachToItem(std::make_unique<DGText>(box), box);
      box->GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"Shape " + std::to_wstring(p * grid.boxesPerPage + i));
    }
  }
}

}  // namespace bench_boxes
