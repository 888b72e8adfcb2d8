#pragma once
// A document with one page, shown in a view whose tool set has an active
// tool holding the selection: what the item steps need to execute. The
// operation assistant's process-wide state is reset after each test.
#include <vector>

#include <gtest/gtest.h>

#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/testing/HeadlessView.h"
#include "model/testing/ModifiedDocument.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"

namespace edited_page {

class ToolView : public HeadlessView {
 public:
  explicit ToolView(DGDocument& document) {
    host.client = CRect(0, 0, 800, 600);
    SetToolHost(&tools);
    tools.SetCurrentTool(&tool);
    AttachDocument(&document);
  }
  DGToolSet* GetToolSet() override { return &tools; }

  DGToolSet tools;
  DGTool tool{&tools};
};

class EditedPage : public ::testing::Test {
 protected:
  EditedPage() : page(document.AppendPage(L"One")), view(document) {}
  ~EditedPage() override {
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
  }

  // A rectangle of w by h with its top left corner at (x, y) on the layer.
  DGRect& Box(float x, float y, float w = 40, float h = 30) {
    auto* box = static_cast<DGRect*>(page->CreateObject("Rectangle", true));
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize(Gdiplus::PointF(x, y), Gdiplus::PointF(x + w, y + h));
    return *box;
  }
  // The item of the page with the ID; null when it is gone.
  DGItem* Item(unsigned long id) const {
    DGObject* object = page->GetObjectByID(id);
    return object ? object->ObjToItem() : nullptr;
  }
  std::vector<DGItem*> Items() const {
    std::vector<DGItem*> items;
    for (DGObject* child = page->GetActiveLayer()->GetFirstChild(); child; child = child->GetNext())
      items.push_back(child->ObjToItem());
    return items;
  }
  ActionManager& Manager() { return document.GetActionManager(); }

  ModifiedDocument document;
  DGPage* page;
  ToolView view;
};

}  // namespace edited_page
