#pragma once
// A document page shown in a headless view whose tool set knows the view,
// the document, the page and its layer, as the program's view sets it up;
// tools of any kind that record what the view and the tool set ask of them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/render/format/DGColor.h"
#include "model/render/format/Paint.h"
#include "model/testing/HeadlessView.h"
#include "model/testing/ModifiedDocument.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

namespace tool_test {

class ToolsView : public HeadlessView {
 public:
  ToolsView() { host.client = CRect(0, 0, 800, 600); }
  DGToolSet* GetToolSet() override { return &tools; }
  void ViewEventsProc(int event, int /*param*/) override { events.push_back(event); }

  DGToolSet tools{this};
  std::vector<int> events;
};

// A tool of the kind that counts its activations and reports the cursor
// style it is given, recording the key states it was asked with.
class KindTool : public DGTool {
 public:
  KindTool(DGToolSet* tools, DGTool_Type type) : DGTool(tools, type) {}
  bool SetActive() override {
    ++activations;
    return DGTool::SetActive();
  }
  DGCursor_Style GetCursorStyle(Gdiplus::PointF /*point*/, unsigned keys) override {
    cursorKeys.push_back(keys);
    return cursor;
  }

  int activations = 0;
  DGCursor_Style cursor = kCursorArrow;
  std::vector<unsigned> cursorKeys;
};

class ShownPage : public ::testing::Test {
 protected:
  ShownPage() : page(document.AppendPage(L"One")) {
    view.AttachDocument(&document);
    view.tools.NotifyDocChanged(&document);
  }

  // A filled rectangle of w by h with its top left corner at (x, y) on the
  // layer, so that points inside it hit it.
  DGRect& Box(float x, float y, float w = 40, float h = 30) {
    auto* box = static_cast<DGRect*>(page->CreateObject("Rectangle", true));
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize(Gdiplus::PointF(x, y), Gdiplus::PointF(x + w, y + h));
    box->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFF80C0FF)));
    page->GetActiveLayer()->PlaceShapeIntoBSP(box);
    return *box;
  }
  // A tool of the kind in the tool set's table.
  KindTool& Install(DGTool_Type type) {
    auto tool = std::make_unique<KindTool>(&view.tools, type);
    KindTool& installed = *tool;
    EXPECT_TRUE(view.tools.InstallTool(std::move(tool)));
    return installed;
  }

  ModifiedDocument document;
  DGPage* page;
  ToolsView view;
};

}  // namespace tool_test
