#pragma once
// The mind-map tests' page: one active layer with topics and the flexible
// connectors that join them, built as the topic commands leave them.
#include <vector>

#include <gtest/gtest.h>

#include "model/core/CPointDirections.h"
#include "model/core/DGConnectTo.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGFlexibleLine.h"
#include "model/layout/mmManager.h"
#include "model/layout/sLytShapeTarPos.h"
#include "model/testing/TestItem.h"

namespace mm_test {

constexpr int kCentral = 15;
constexpr int kMain = 16;
constexpr int kSub = 17;

using namespace CPointDirections;

// Reaches the engine, which only the layout itself calls.
struct Engine : mmManager {
  // The targets of the map below the root, root first.
  static std::vector<sLytShapeTarPos> Targets(DGItem& root, std::vector<DGItem*>* connectors = nullptr) {
    const Gdiplus::PointF pin = root.GetDGParentPin().ResultPointF();
    std::vector<sLytShapeTarPos> targets{sLytShapeTarPos{&root, pin.X, pin.Y}};
    Gdiplus::RectF branch = root.GetOutline();
    std::vector<DGItem*> glued;
    mmReLayout2(&root, targets, branch, connectors ? *connectors : glued);
    return targets;
  }
};

// The glue target of the item's point in a direction, added when missing.
inline DGConnectTo PointOf(DGItem& item, int dir) {
  DGConnectTo target;
  const int point = item.GetCPointAtDir(dir, false);
  target.m_nShapeID = item.GetID();
  target.m_nPart = DGConnectTo::kPartInwardBase + point;
  target.m_pt = item.GetCPointPos(point);
  return target;
}

// Makes sub the last sub-topic of super, joined by a connector on the
// layer whose begin is glued to super's point in one direction and whose
// end to sub's point in another.
inline DGFlexibleLine& JoinTopics(DGLayer& layer, DGItem& super, DGItem& sub, int superDir = kCentre,
                                  int subDir = kCentre) {
  auto* connector = new DGFlexibleLine;
  layer.AppendChild(connector, true);
  DGConnectTo begin = PointOf(super, superDir);
  DGConnectTo end = PointOf(sub, subDir);
  connector->InitFlexoData(begin.m_pt, end.m_pt, eFlexoStraight, false);
  connector->ConnectToCPoint(begin, true);
  connector->ConnectToCPoint(end, false);
  std::vector<int>& subs = super.GetMiscSheet().SubLevel;
  subs.push_back(static_cast<int>(connector->GetID()));
  subs.push_back(static_cast<int>(sub.GetID()));
  sub.GetMiscSheet().SuperLevel = static_cast<int>(super.GetID());
  connector->GetMiscSheet().SuperLevel = static_cast<int>(super.GetID());
  return *connector;
}

class MindMapPage : public ::testing::Test {
 protected:
  MindMapPage() : m_page(*new DGPage(nullptr)), m_layer(*new DGLayer) {
    m_page.AddRef();
    m_page.SetMaster();
    m_page.AppendChild(&m_layer, true);
    m_layer.SetMaster();
    m_page.SetActiveLayer(&m_layer);
  }
  ~MindMapPage() override { m_page.Release(); }

  // A topic of the kind in the box, with the layout code.
  TestItem& AddTopic(int kind, Gdiplus::RectF box, int layout = 0) {
    auto* topic = new TestItem;
    m_layer.AppendChild(topic, true);
    topic->InitData(box, false, false);
    topic->GetMiscSheet().SetShapeType(kind);
    topic->GetMiscSheet().Layout = layout;
    return *topic;
  }

  // JoinTopics on the page's layer.
  DGFlexibleLine& Join(DGItem& super, DGItem& sub, int superDir = kCentre, int subDir = kCentre) {
    return JoinTopics(m_layer, super, sub, superDir, subDir);
  }

  // The connection part that the connector's end (12) or begin (9) is
  // glued to; 0 when free.
  int GluedPart(const DGItem& connector, int fromPart) {
    const DGConnect* record = m_page.GetConnectFrom(connector.GetID(), fromPart);
    return record ? record->ToPart : 0;
  }

  DGPage& m_page;
  DGLayer& m_layer;
};

// The item's target in the list.
inline ::testing::AssertionResult TargetIs(const std::vector<sLytShapeTarPos>& targets, const DGItem& item,
                                           Gdiplus::PointF expected) {
  int found = 0;
  for (const sLytShapeTarPos& target : targets)
    if (target.m_pShape == &item) {
      ++found;
      if (std::fabs(target.m_fX - expected.X) > 1e-3f || std::fabs(target.m_fY - expected.Y) > 1e-3f)
        return ::testing::AssertionFailure() << "target (" << target.m_fX << ", " << target.m_fY << "), expected ("
                                             << expected.X << ", " << expected.Y << ")";
    }
  if (found != 1) return ::testing::AssertionFailure() << found << " targets for the item";
  return ::testing::AssertionSuccess();
}

}  // namespace mm_test
