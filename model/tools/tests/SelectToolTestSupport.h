#pragma once
// The pointer tool in the view of an edited document, as the program's view
// has it: the tool's gestures step by step, shapes filed where its hit tests
// look, and every edit as an undo step of the document.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/document/tests/ClipboardTestSupport.h"
#include "model/render/format/DGColor.h"
#include "model/testing/GeometryPredicates.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGToolSet.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace select_tool {

using Gdiplus::PointF;

constexpr unsigned kButton = kToolKeyLeftButton;

// The select tool with its protected steps in reach of the tests.
class OpenSelectTool : public DGSelectTool {
 public:
  using DGSelectTool::DGSelectTool;
  using DGSelectTool::HandleDragOutline;
  using DGSelectTool::RotationStep;
  using DGSelectTool::TableBorderLine;
};

// A window with a clipboard that notes the commands floating buttons ask
// it to run.
class PointerHost : public clipboard_test::ClipboardHost {
 public:
  struct Command {
    int id;
    DGItem* item;
    int extra;
  };
  void RunFloatCommand(int command, DGItem* item, int extra) override { commands.push_back({command, item, extra}); }

  std::vector<Command> commands;
};

// A view of the document whose tool set has the pointer tools, as the
// program's view has them, in a window with a clipboard.
class PointerView : public HeadlessView {
 public:
  explicit PointerView(DGDocument& document) {
    SetHost(&clipboardHost);
    clipboardHost.client = CRect(0, 0, 800, 600);
    AttachDocument(&document);
    // The document's view: pastes select in its tool set.
    document.SetDGView(this);
    tools.NotifyDocChanged(&document);
  }
  DGToolSet* GetToolSet() override { return &tools; }

  PointerHost clipboardHost;
  DGToolSet tools{this};
};

class SelectToolTest : public saved_state::SavedStateTest {
 protected:
  SelectToolTest() {
    // The gestures here land where the pointer lets go: no grid, no ruler.
    document.GetDocConfig().ShowGrid = false;
    document.GetDocConfig().ShowRuler = false;
    auto owned = std::make_unique<OpenSelectTool>(&pointer.tools);
    tool = owned.get();
    pointer.tools.InstallTool(std::move(owned));
    pointer.tools.SetActiveTool(eToolSelect);
  }

 public:
  // A press, moves in even steps to the end point, and the release.
  void Drag(PointF from, PointF to, unsigned keys = 0) {
    tool->LButtonDown(from, keys | kButton);
    constexpr int kSteps = 4;
    for (int i = 1; i <= kSteps; ++i) {
      const float t = static_cast<float>(i) / kSteps;
      tool->MouseMove(PointF(from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t), keys | kButton);
    }
    tool->LButtonUp(to, keys);
  }
  // A filled rectangle, filed where hit tests look for it.
  DGRect& Shape(float x, float y, float w = 40, float h = 30) {
    DGRect& box = Box(x, y, w, h);
    box.GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFF80C0FF)));
    page->GetActiveLayer()->PlaceShapeIntoBSP(&box);
    return box;
  }
  void Click(PointF at, unsigned keys = 0) {
    tool->LButtonDown(at, keys | kButton);
    tool->LButtonUp(at, keys);
  }
  PointF Handle(int index) { return tool->GetBoxCpt(index).GetPos(); }
  float DeadZone() const { return page->GetPickDist(ePickMouse); }
  // Each case of a table gets its own row of the page.
  static float Row(size_t index) { return 100 + 80 * static_cast<float>(index); }

  PointerView pointer{document};
  OpenSelectTool* tool = nullptr;
};

}  // namespace select_tool
