#pragma once
// A page in a headless view that is its document's view, whose tool set
// holds the pointer tools as the program's view has them; drags and clicks
// on its current tool, the drags with Shift held so that points land where
// the pointer lets go.
#include <memory>

#include <gtest/gtest.h>

#include "model/render/format/DGColor.h"
#include "model/render/format/Paint.h"
#include "model/testing/HeadlessView.h"
#include "model/text/DGText.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/PointerTools.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace text_tool_test {

class ToolsView : public HeadlessView {
 public:
  explicit ToolsView(DGDocument& document) {
    host.client = CRect(0, 0, 800, 600);
    AttachDocument(&document);
    document.SetDGView(this);
    InstallPointerTools(tools);
    tools.NotifyDocChanged(&document);
  }
  DGToolSet* GetToolSet() override { return &tools; }

  DGToolSet tools{this};
};

class TextToolPage : public saved_state::SavedStateTest {
 protected:
  TextToolPage() {
    document.GetDocConfig().ShowGrid = false;
    document.GetDocConfig().ShowRuler = false;
    tools.SetActiveTool(eToolSelect);
  }
  ~TextToolPage() override {
    // The shared editor must not outlive the page in edit mode.
    if (DGText* text = tools.GetActiveText()) text->EndEdit();
    tools.SetActiveTool(eToolSelect);
    tools.SetCurrentTool(nullptr);
  }

  DGTool& Current() { return *tools.GetActiveTool(); }
  DGTool& Activate(DGTool_Type type) {
    tools.SetActiveTool(type);
    return Current();
  }
  static constexpr unsigned kKeys = kToolKeyShift;
  void Drag(Gdiplus::PointF from, Gdiplus::PointF to) {
    DGTool& tool = Current();
    tool.LButtonDown(from, kKeys | kToolKeyLeftButton);
    tool.MouseMove(Gdiplus::PointF((from.X + to.X) / 2, (from.Y + to.Y) / 2), kKeys | kToolKeyLeftButton);
    tool.MouseMove(to, kKeys | kToolKeyLeftButton);
    tool.LButtonUp(to, kKeys);
  }
  // A click with the keys held: Ctrl or Shift change what it selects.
  void Click(Gdiplus::PointF at, unsigned keys = 0) {
    DGTool& tool = Current();
    tool.LButtonDown(at, keys | kToolKeyLeftButton);
    tool.LButtonUp(at, keys);
  }
  // A filled rectangle filed where hit tests look for it, with a text.
  DGRect& Shape(float x, float y, const wchar_t* text = L"", float w = 80, float h = 40) {
    DGRect& box = Box(x, y, w, h);
    box.GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFF80C0FF)));
    if (*text) {
      DGText* block = box.GetTextSheet().GetAt(0);
      block->CreateTextFromPlainText(text);
      block->EvaluateFormula();
    }
    page->GetActiveLayer()->PlaceShapeIntoBSP(&box);
    return box;
  }
  static DGText* FirstText(DGItem& item) { return item.GetTextSheet().GetAt(0); }

  ToolsView shown{document};
  DGToolSet& tools = shown.tools;
};

}  // namespace text_tool_test
