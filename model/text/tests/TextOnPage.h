#pragma once
// A document whose one page shows in a headless view, and a box on it from
// (10, 10) to (110, 50) whose one text block fills it: what the text
// tests place, edit and measure.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/geometry/DGRect.h"
#include "model/testing/HeadlessView.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/text/FontSystem.h"

// A headless view that keeps the events the model reports to it.
class RecordingView : public HeadlessView {
 public:
  void ViewEventsProc(int event, int param) override { events.emplace_back(event, param); }
  std::vector<std::pair<int, int>> events;
};

class TextOnPage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS)); }

  TextOnPage() {
    page = document.AppendPage(L"Page-1");
    view.host.client = {0, 0, 400, 300};
    view.AttachDocument(&document);
    box = AddBox({10, 10}, {110, 50});
    text = box->GetTextSheet().GetAt(0);
  }

  DGRect* AddBox(Gdiplus::PointF a, Gdiplus::PointF b) {
    auto* shape = new DGRect;
    page->GetActiveLayer()->AppendChild(shape, true);
    shape->SetRectSize(a, b);
    return shape;
  }

  RecordingView view;
  DGDocument document;
  DGPage* page = nullptr;
  DGRect* box = nullptr;
  DGText* text = nullptr;
};
