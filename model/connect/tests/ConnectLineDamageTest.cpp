// Connector records damaged as files from other programs or broken disks
// bring them: values that are no number or out of every range, routes of
// one point or none, curve rows in straight routes, stored jumps naming
// segments that do not exist. Each is read, drawn, hit, moved, mirrored,
// routed again and made to jump without a crash or a value that is no
// number in its jumps; with damaged glue, their shapes are moved.
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/connect/tests/ConnectorFixture.h"
#include "model/core/DGConnectTo.h"
#include "model/core/XmlFlags.h"
#include "model/document/page/DGConnect.h"
#include "model/testing/ParsedXml.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace {

using Gdiplus::PointF;

class ConnectLineDamageTest : public connector_fixture::ConnectorPage {
 protected:
  std::string Number() {
    static const char* const odd[] = {"nan", "inf", "-inf", "1e39", "-1e39", "", "x", "1e30"};
    if (dice() % 4 == 0) return odd[dice() % std::size(odd)];
    return std::to_string(static_cast<int>(dice() % 400) - 50);
  }
  std::string Row(const char* kind) {
    return std::string("<") + kind + "><X>" + Number() + "</X><Y>" + Number() + "</Y></" + kind + ">";
  }
  std::string Record() {
    std::string text = "<Shape Type=\"ConnectLine\"><ConPoints><BeginX>" + Number() + "</BeginX><BeginY>" + Number() +
                       "</BeginY><EndX>" + Number() + "</EndX><EndY>" + Number() + "</EndY></ConPoints>";
    const int rows = static_cast<int>(dice() % 6);
    if (rows > 0) {
      text += "<Geometries><Geometry>";
      if (dice() % 3) text += Row("MoveTo");
      for (int r = 1; r < rows; ++r) text += Row(dice() % 4 ? "LineTo" : "CurveTo");
      text += "</Geometry></Geometries>";
    }
    text += "<ShapeLayout><ConLineJumpStyle>" + std::to_string(dice() % 9) + "</ConLineJumpStyle><ConLineJumpDirX>" +
            std::to_string(dice() % 4) + "</ConLineJumpDirX><ConLineType>" + std::to_string(dice() % 4) +
            "</ConLineType></ShapeLayout>";
    if (dice() % 4 == 0)
      text += "<jump-list><jump jumpbegin=\"" + Number() + "\" jumpend=\"" + Number() + "\" segindex=\"" +
              std::to_string(static_cast<int>(dice() % 20) - 5) + "\"/></jump-list>";
    return text + "</Shape>";
  }

  // A fixed sequence: a failure comes back on every run.
  std::mt19937 dice{53};
};

TEST_F(ConnectLineDamageTest, DamagedRecordsAreDrawnMovedAndJumpedSafely) {
  constexpr unsigned kRead = XmlFlags::WithVersion(0, 7, 9);
  std::vector<DGConnectLine*> read;
  for (int i = 0; i < 2000; ++i) {
    ParsedXml xml(Record());
    page->GetActiveLayer()->OnBuildChild(xml.Root(), kRead, 0);
    DGConnectLine* connector = page->GetActiveLayer()->GetLastChild()->ObjToItem()->ObjToConnectLine();
    ASSERT_NE(connector, nullptr);
    connector->OnPostPageBuild(kRead);
    read.push_back(connector);
  }
  page->GetActiveLayer()->PlaceAllShapes();
  for (DGConnectLine* connector : read) {
    Gdiplus::GraphicsPath path;
    connector->GetPath(path, true);
    connector->IsPtOnObj({100, 100}, true);
    connector->Move(5, -5, false);
    connector->FlipX();
    std::vector<PointF> route;
    connector->GetConLinePoints(route, true);
    connector->SetConLinePoints(route, false, false);
  }
  DGConnectLine::SpawnAllJumps(page);
  DGConnectLine::GetAllJumpsRect(page);
  for (DGConnectLine* connector : read) {
    for (const DGConnectLine::ConLineJump& jump : connector->GetJumps())
      EXPECT_TRUE(std::isfinite(jump.Begin) && std::isfinite(jump.End));
    Gdiplus::GraphicsPath path;
    connector->GetPath(path, true);
  }
}

TEST_F(ConnectLineDamageTest, DamagedGlueIsFollowedWhenItsShapesMove) {
  constexpr unsigned kRead = XmlFlags::WithVersion(0, 7, 9);
  std::vector<DGItem*> boxes;
  for (int i = 0; i < 20; ++i) {
    DGItem& box = Box(static_cast<float>(i % 5) * 80, static_cast<float>(i / 5) * 80);
    box.AutoSpawnCPoints(true);
    boxes.push_back(&box);
  }
  // Parts of every kind: none, whole shape, points that exist or not,
  // outward points, nonsense; shapes that exist, the connector itself or
  // none at all.
  const int parts[] = {0, 3, 101, 103, 105, 199, 50001, -7, 9, 12};
  std::vector<DGConnectLine*> read;
  for (int i = 0; i < 2000; ++i) {
    ParsedXml xml(Record());
    page->GetActiveLayer()->OnBuildChild(xml.Root(), kRead, 0);
    DGConnectLine* connector = page->GetActiveLayer()->GetLastChild()->ObjToItem()->ObjToConnectLine();
    ASSERT_NE(connector, nullptr);
    connector->OnPostPageBuild(kRead);
    connector->SetConFixedCode(static_cast<int>(dice() % 4));
    for (const int end : {DGConnectTo::kPartBegin, DGConnectTo::kPartEnd}) {
      const unsigned pick = dice() % 24;
      const ShapeID target = pick < boxes.size() ? boxes[pick]->GetID() : (pick == 20 ? connector->GetID() : 999999);
      page->AddConnect({connector->GetID(), target, "", "", end, parts[dice() % std::size(parts)]});
    }
    read.push_back(connector);
  }
  page->GetActiveLayer()->PlaceAllShapes();
  for (DGItem* box : boxes) {
    DGOpeAssist::StartOperator(box, eMsgMove);
    box->Move(15, 10, false);
    DGOpeAssist::UpdateOperateData();
    DGOpeAssist::FinishOperator();
    DGOpeAssist::ClearOpeData(false);
  }
  for (DGConnectLine* connector : read) {
    connector->ReRoute();
    std::vector<PointF> route;
    connector->GetConLinePoints(route, true);
    for (const PointF& point : route) EXPECT_TRUE(point.IsFinite());
  }
}

}  // namespace
