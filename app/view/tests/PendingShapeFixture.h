#pragma once
// A shown drawing view over a page holding one box, whose text stands for a
// library shape waiting to be placed by a click or dragged in; the pending
// shape and the operation bracket are cleared after each test.
#include <wx/gdicmn.h>

#include <cmath>
#include <string>

#include "app/view/CEditorView.h"
#include "app/view/PendingLibraryShape.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"

class PendingShapeFixture : public ShownViewFixture {
 protected:
  explicit PendingShapeFixture(const char* title) {
    page = document.AppendPage(L"Page-1");
    auto* box = new DGRect;
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({100, 100}, {160, 180});
    page->GetActiveLayer()->PlaceShapeIntoBSP(box);
    shapeXml = box->ToString();
    Show(title);
    view->GetToolSet()->SetActiveTool(eToolSelect);
  }
  ~PendingShapeFixture() override {
    PendingLibraryShape::Program() = {};
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
  }

  // What the shape list does when a symbol is pressed (click to place) or
  // its drag starts.
  static void Pend(const std::string& xml, bool clickToPlace) {
    PendingLibraryShape& pending = PendingLibraryShape::Program();
    pending.xml = xml;
    pending.name = "Box";
    pending.clickToPlace = clickToPlace;
  }
  int ItemCount() const { return page->GetActiveLayer()->GetChildrenCount(); }
  wxPoint ClientOf(Gdiplus::PointF at) const {
    view->PageToClient(at);
    return {static_cast<int>(std::lround(at.X)), static_cast<int>(std::lround(at.Y))};
  }

  DGPage* page = nullptr;
  std::string shapeXml;
};
