#pragma once
// A page in a headless view whose tool set holds the pointer and the
// drawing-mode tools, with shapes of one geometry section drawn in page
// units and the mouse gestures the tools receive. Grid and ruler are off,
// so that points land where the pointer lets go.
#include <functional>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "model/document/page/DGLayer.h"
#include "model/geometry/DGPathSeg.h"
#include "model/geometry/DGPathSegCurveTo.h"
#include "model/geometry/DGPathSegList.h"
#include "model/geometry/DGShape.h"
#include "model/render/format/DGColor.h"
#include "model/render/format/Paint.h"
#include "model/testing/GeometryPredicates.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/PointerTools.h"
#include "model/undo/tests/SavedStateRoundTrip.h"

namespace drawing_mode {

class DrawingModeView : public HeadlessView {
 public:
  explicit DrawingModeView(DGDocument& document) {
    host.client = CRect(0, 0, 800, 600);
    InstallPointerTools(tools);
    AttachDocument(&document);
    tools.NotifyDocChanged(&document);
  }
  ~DrawingModeView() override { tools.SetActiveTool(eToolSelect); }
  DGToolSet* GetToolSet() override { return &tools; }

  DGToolSet tools{this};
};

class DrawingModePage : public saved_state::SavedStateTest {
 protected:
  static constexpr unsigned kButton = kToolKeyLeftButton;

  DrawingModePage() {
    document.GetDocConfig().ShowGrid = false;
    document.GetDocConfig().ShowRuler = false;
  }

  template <typename Tool>
  Tool& Activate(DGTool_Type type) {
    view.tools.SetActiveTool(type);
    auto* tool = dynamic_cast<Tool*>(view.tools.GetActiveTool());
    EXPECT_NE(tool, nullptr);
    return *tool;
  }

  // A shape on the page whose one section the calls draw in page units.
  DGShape& Shape(const std::function<void(DGPathSegList&)>& draw, bool closed) {
    auto* shape = page->CreateObject("Shape", true)->ObjToItem()->ObjToShape();
    page->GetActiveLayer()->AppendChild(shape, true);
    auto* section = new DGPathSegList(shape);
    draw(*section);
    section->SetGeometryClosed(closed);
    section->SetGeometryNoFill(!closed);
    shape->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFFFFFFFF), 0, 0));
    shape->AddPathSegList(section);
    shape->InitData(false);
    page->GetActiveLayer()->PlaceShapeIntoBSP(shape);
    return *shape;
  }
  // An open or closed polyline through the points.
  DGShape& Polyline(std::initializer_list<Gdiplus::PointF> points, bool closed = false) {
    return Shape(
        [&](DGPathSegList& s) {
          bool first = true;
          for (Gdiplus::PointF p : points) {
            if (first)
              s.MoveTo(p, true);
            else
              s.LineTo(p, true);
            first = false;
          }
        },
        closed);
  }
  DGShape& ClosedSquare() { return Polyline({{100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}}, true); }

  // The section's vertices on the page: every segment's end.
  static std::vector<Gdiplus::PointF> Vertices(DGShape& shape) {
    std::vector<Gdiplus::PointF> points;
    DGPathSegList& section = *shape.GetGeomsList().front();
    for (int i = 0; i < section.GetCount(); ++i) points.push_back(section.GetAt(i)->GetEndPt(true));
    return points;
  }
  static std::vector<DGPathSegType> Kinds(DGShape& shape) {
    std::vector<DGPathSegType> kinds;
    DGPathSegList& section = *shape.GetGeomsList().front();
    for (int i = 0; i < section.GetCount(); ++i) kinds.push_back(section.GetAt(i)->GetType());
    return kinds;
  }
  static ::testing::AssertionResult SameVertices(const std::vector<Gdiplus::PointF>& got,
                                                 const std::vector<Gdiplus::PointF>& expected,
                                                 float tolerance = 1e-2f) {
    if (got.size() != expected.size())
      return ::testing::AssertionFailure() << got.size() << " vertices, expected " << expected.size();
    for (size_t i = 0; i < got.size(); ++i)
      if (!PointNear(got[i], expected[i], tolerance))
        return ::testing::AssertionFailure() << "vertex " << i << " at (" << got[i].X << ", " << got[i].Y
                                             << "), expected (" << expected[i].X << ", " << expected[i].Y << ")";
    return ::testing::AssertionSuccess();
  }

  // A press, moves through the points and the release at the last one.
  static void Drag(DGTool& tool, std::initializer_list<Gdiplus::PointF> path, unsigned keys = 0) {
    const Gdiplus::PointF* p = path.begin();
    tool.LButtonDown(*p, kButton | keys);
    for (++p; p != path.end(); ++p) tool.MouseMove(*p, kButton | keys);
    tool.LButtonUp(*(path.end() - 1), keys);
  }
  static void Click(DGTool& tool, Gdiplus::PointF at, unsigned keys = 0) {
    tool.LButtonDown(at, kButton | keys);
    tool.LButtonUp(at, keys);
  }

  DrawingModeView view{document};
};

}  // namespace drawing_mode
