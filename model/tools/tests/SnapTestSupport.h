#pragma once
// A page shown in a headless view with a tool that opens its snapping and
// meetings to the tests, and settings that the tests choose: the snap
// flags, the grid, the ruler and the guides shown. Settings are put back
// after each test.
#include <cmath>

#include <gtest/gtest.h>

#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/document/settings/DocConfig.h"
#include "model/geometry/DGGuideLine.h"
#include "model/geometry/DGLine.h"
#include "model/tools/DGTool.h"
#include "model/tools/SnapSettings.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/tools/tests/ToolTestSupport.h"

namespace snap_test {

class SnapTool : public DGTool {
 public:
  explicit SnapTool(DGToolSet* tools, DGTool_Type type = eToolSelect) : DGTool(tools, type) {}
  using DGTool::CalcSnapObject;
  using DGTool::CalcSnapPoint;
  using DGTool::CalSnapDist;
  using DGTool::DotMeetGuideLineInfo;
  using DGTool::DotToGridAndRuler;
  using DGTool::MeetConnectionInfo;
  using DGTool::MeetGuideLineInfo;
  using DGTool::SetHitResult;
  using DGTool::SetNowPoint;
};

class SnapPage : public tool_test::ShownPage {
 protected:
  SnapPage() : saved(GetGlobalConfig()) {
    auto owned = std::make_unique<SnapTool>(&view.tools);
    tool = owned.get();
    view.tools.InstallTool(std::move(owned));
    view.tools.SetActiveTool(eToolSelect);
    Snap(0);
  }
  ~SnapPage() override { GetGlobalConfig() = saved; }

  // Only the kinds of snapping in `flags`; the grid and ruler bits also
  // show them.
  void Snap(unsigned flags) {
    GetGlobalConfig().SnapFlags = flags;
    Doc().ShowGrid = (flags & SnapSettings::kGrid) != 0;
    Doc().ShowRuler = (flags & SnapSettings::kRuler) != 0;
  }
  DocConfig& Doc() { return document.GetDocConfig(); }
  SnapSettings Settings() const { return SnapSettings::Of(*page); }

  DGGuideLine& Guide(float at, bool vertical) {
    auto* guide = new DGGuideLine;
    page->GetActiveLayer()->AppendChild(guide, true);
    guide->InitGuideLine(vertical ? Gdiplus::PointF(at, 0) : Gdiplus::PointF(0, at), 1000, vertical);
    page->GetActiveLayer()->PlaceShapeIntoBSP(guide);
    return *guide;
  }
  // Starts a drag of the item from the point, as the select tool does.
  void Press(DGItem& item, Gdiplus::PointF at) {
    tool->SelectObject(&item);
    tool->SetPressPoint(at);
    tool->SetLastPoint(at);
    tool->SetNowPoint(at);
    view.tools.ClearOpeData();
  }
  DGSnapData& Snapped() { return view.tools.GetSnapData(); }

  Config saved;
  SnapTool* tool = nullptr;
};

// A snapping page whose tests place lines and leave glue records behind
// them, cleared after each test.
class MeetPage : public SnapPage {
 protected:
  ~MeetPage() override {
    DGOpeAssist::ClearUndoAction();
    DGOpeAssist::ClearOpeData(false);
  }
  DGItem& Line(Gdiplus::PointF begin, Gdiplus::PointF end) {
    auto* line = static_cast<DGLine*>(page->CreateObject("Line", true));
    page->GetActiveLayer()->AppendChild(line, true);
    line->SetLineSize(begin, end);
    page->GetActiveLayer()->PlaceShapeIntoBSP(line);
    return *line;
  }
};

}  // namespace snap_test
