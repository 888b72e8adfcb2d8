#pragma once
// A page with one layer in a tool set whose tool exposes its hit tests, and
// filled boxes placed on the layer (filed in its area index, as an edit
// files them).
#include <gtest/gtest.h>

#include <string>

#include "model/connect/DGConnectLine.h"
#include "model/core/XmlFlags.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGLine.h"
#include "model/geometry/DGRect.h"
#include "model/render/format/DGColor.h"
#include "model/testing/GeometryPredicates.h"
#include "model/testing/ParsedXml.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"

namespace tool_handles {

class HandleTool : public DGTool {
 public:
  using DGTool::DGTool;
  using DGTool::DrawSelectionAndHandles;
  using DGTool::GetCtrlPointAt;
  using DGTool::GetCtrlPointPickRadius;
  using DGTool::GetCtrlPointsAt;
  using DGTool::GetObjectAt;
  using DGTool::GetObjectsIn;
  using DGTool::GetTextAt;
};

class ToolPage : public ::testing::Test {
 protected:
  ToolPage() : page(new DGPage(nullptr)), layer(new DGLayer) {
    page->AddRef();
    page->SetMaster();
    page->GetDGWidth().SetResultFloat(800);
    page->GetDGHeight().SetResultFloat(600);
    layer->SetPage(page);
    page->AppendChild(layer, true);
    page->SetActiveLayer(layer);
    tools.NotifyPageChanged(page);
    tools.SetCurrentTool(&tool);
  }
  ~ToolPage() override {
    tool.SelectObject(nullptr);
    page->Release();
  }

  // A box from (x, y) of w by h on top of `parent` (the layer when null).
  DGRect& Box(float x, float y, float w, float h, DGObject* parent = nullptr) {
    auto* box = static_cast<DGRect*>(page->CreateObject("Rectangle", true));
    (parent ? parent : layer)->AppendChild(box, true);
    box->SetRectSize({x, y}, {x + w, y + h});
    // Filled, so that presses inside hit it.
    box->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0xFFC0D8F0)));
    layer->PlaceShapeIntoBSP(box);
    return *box;
  }

  // A group on top of the layer around the items.
  DGGroup& Group(const std::vector<DGItem*>& members) {
    DGGroup* group = page->Group(members);
    layer->PlaceShapeIntoBSP(group);
    return *group;
  }

  // A straight line between two page points.
  DGLine& Line(Gdiplus::PointF begin, Gdiplus::PointF end) {
    DGLine* line = page->CreateObject("Line", true)->ObjToItem()->ObjToLine();
    layer->AppendChild(line, true);
    line->SetLineSize(begin, end);
    layer->PlaceShapeIntoBSP(line);
    return *line;
  }

  // A connector of the line type read with its route points (page units).
  DGConnectLine& Connector(int lineType, const std::vector<Gdiplus::PointF>& route) {
    std::string geometry = "<MoveTo><X>0</X><Y>0</Y></MoveTo>";
    const Gdiplus::PointF begin = route.front();
    for (size_t i = 1; i < route.size(); ++i)
      geometry += "<LineTo><X>" + std::to_string(route[i].X - begin.X) + "</X><Y>" +
                  std::to_string(route[i].Y - begin.Y) + "</Y></LineTo>";
    const Gdiplus::PointF end = route.back();
    ParsedXml xml("<Shape Type=\"ConnectLine\"><ConPoints><BeginX>" + std::to_string(begin.X) + "</BeginX><BeginY>" +
                  std::to_string(begin.Y) + "</BeginY><EndX>" + std::to_string(end.X) + "</EndX><EndY>" +
                  std::to_string(end.Y) + "</EndY></ConPoints><Geometries><Geometry>" + geometry +
                  "</Geometry></Geometries><ShapeLayout><ConLineType>" + std::to_string(lineType) +
                  "</ConLineType></ShapeLayout></Shape>");
    constexpr unsigned kCurrent = XmlFlags::WithVersion(0, 7, 9);
    layer->OnBuildChild(xml.Root(), kCurrent, 0);
    auto* connector = layer->GetLastChild()->ObjToItem()->ObjToConnectLine();
    connector->OnPostPageBuild(kCurrent);
    layer->PlaceShapeIntoBSP(connector);
    return *connector;
  }

  DGPage* page;
  DGLayer* layer;
  DGToolSet tools;
  HandleTool tool{&tools};
};

}  // namespace tool_handles
