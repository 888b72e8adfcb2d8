// Library shapes whose kind changes how they are dropped: mind-map topics
// (a second central topic replaces the first; a main or sub-topic docks
// under the topic it is let go near, or starts a map of its own on a page
// without one), floor-plan walls, which join the walls their ends meet, and
// dimension shapes, which show lengths with the page's precision.
#include "model/core/DGItem.h"
#include "model/core/RefPtr.h"
#include "model/core/ShapeKinds.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/geometry/DGFlexibleLine.h"
#include "model/layout/DGLayout.h"
#include "model/layout/mmManager.h"
#include "model/layout/mmTopicBuild.h"
#include "model/render/DGView.h"
#include "model/render/mmTheme.h"
#include "model/tools/DGSelectTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr float kPageCentre = 0.5f;

// The topic takes the page's mind-map look at the level, or its own
// default look on a page without a mind-map theme.
void ApplyTopicLook(DGItem& topic, DGPage& page, int level) {
  if (mmTheme* theme = page.GetMMTheme())
    theme->ApplyMMTheme(&topic, level, nullptr);
  else
    topic.ApplyDefaultTheme();
}

bool AutoLayoutsMindMaps(const DGDocument* document) { return document && document->GetDocConfig().mmAutoLayout; }

// The kind a topic takes under its new parent: a sub-topic under the
// central topic becomes a main topic, a main topic under any other topic
// a sub-topic; 0 when it stays what it is.
int KindUnder(const DGItem& parent, const DGItem& topic) {
  const int parentKind = ShapeKinds::Of(parent);
  const int kind = ShapeKinds::Of(topic);
  if (parentKind == ShapeKinds::kCentralTopic && kind == ShapeKinds::kSubTopic) return ShapeKinds::kMainTopic;
  if (ShapeKinds::IsDockingTopic(parentKind) && kind == ShapeKinds::kMainTopic) return ShapeKinds::kSubTopic;
  return 0;
}

}  // namespace

bool DGSelectTool::PlaceDropPreview(DGItem& item, PointF& point, unsigned keys) {
  DGToolSet& tools = *GetToolSet();
  // With the maps laid out automatically a topic docks where the layout
  // would take it, wherever the grid lies.
  if (ShapeKinds::IsDockingTopic(ShapeKinds::Of(item)) && AutoLayoutsMindMaps(GetDGDocument())) {
    DGDockData& dock = tools.GetDockData();
    dock.target = mmManager::mmCalcDisplayPos(GetActivePage(), point, dock.marker, dock.sibling, dock.layout);
    return true;
  }
  if (!CalcMoveObject(point, &item, keys)) return false;
  SearchDocking(item);
  return true;
}

void DGSelectTool::CommitCentralTopic(DGItem& item, DGPage& page) {
  ApplyTopicLook(item, page, mmTopicBuild::kCentralLevel);
  DGItem* existing = mmManager::mmGetCenterTopic(&page);
  if (existing && existing != &item) {
    // A map has one central topic: the new one takes the old one's place,
    // its branches and its texts.
    // Held across the replacement; the page holds it when it is kept.
    RefPtr<DGItem> held(&item);
    if (DGObject* parent = item.GetParent()) parent->RemoveChild(&item, false);
    GetToolSet()->ReplaceShape(existing, &item);
    const RectF outline = item.GetOutline();
    held.reset();
    ToolInvalidateShapes(outline, true, true);
    SelectObject(nullptr);
    return;
  }
  DGOpeAssist::AddShape(&page, &item, L"");
  DGOpeAssist::MoveShapeIgnLock(&item, page.GetWidth() * kPageCentre - item.GetGlobalPin().X,
                                page.GetHeight() * kPageCentre - item.GetGlobalPin().Y);
  SelectObject(&item);
}

void DGSelectTool::CommitTopicDock(DGItem& item, DGPage& page) {
  DGDockData& dock = GetToolSet()->GetDockData();
  DGItem& parent = *dock.target;
  DGDocument& document = *GetDGDocument();
  ApplyTopicLook(item, page, mmTopicBuild::kLevelFromKind);
  item.SetLockFlag(item.GetLockFlag() | DGProtectionSheetU::kLockRotate);
  // On top of the map's shapes.
  if (DGObject* layer = item.GetParent()) layer->ChangeOrder(&item, layer->GetLastChild());
  DGLayout::StopToggleIn(&parent);
  DGOpeAssist::MoveShape(&item, m_moveOffset.X, m_moveOffset.Y, true);
  DGFlexibleLine* connector = mmTopicBuild::AddConnector(document, page, page.GetMMTheme(), parent);
  DGOpeAssist::PreUndoAction2(&page, TextIds::Steps::kPlaceShape);
  mmTopicBuild::RecordAdded(item, connector, &parent);
  DGItem* top = parent.GetTopLvShape() ? parent.GetTopLvShape() : &parent;
  RectF dirty = top->GetLevelOutline(true, true);
  if (const int kind = KindUnder(parent, item))
    mmManager::ConvertTopic(&document, &item, kind, &parent, dock.sibling, true);
  if (connector) {
    mmTopicBuild::JoinUnder(page, parent, item, *connector, dock.sibling);
    const RectF laidOut = mmManager::ReLayoutMindMap(top, false);
    if (!laidOut.IsEmptyArea()) RectF::Union(dirty, dirty, laidOut);
  }
  DGOpeAssist::AddUndoAction();
  ToolInvalidateShapes(dirty, true, true);
  dock.target = nullptr;
  SelectObject(&item);
}

void DGSelectTool::CommitLooseTopic(DGItem& item, DGPage& page) {
  const bool main = ShapeKinds::Of(item) == ShapeKinds::kMainTopic;
  ApplyTopicLook(item, page, main ? mmTopicBuild::kMainLevel : mmTopicBuild::kMainLevel + 1);
  // The first topic of a page starts a map: a central topic comes with it.
  if (GetView() && !mmManager::mmGetCenterTopic(&page)) {
    DGOpeAssist::PreUndoAction2(&page, TextIds::Steps::kPlaceShape);
    const bool docked = mmManager::mmDockSingleTopic(GetView(), &item);
    DGOpeAssist::AddUndoAction();
    if (docked) {
      SelectObject(&item);
      return;
    }
  }
  DGOpeAssist::PreUndoAction2(&page, TextIds::Steps::kPlaceShape);
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddAddedItem(&item);
  DGOpeAssist::MoveShapeIgnLock(&item, m_moveOffset.X, m_moveOffset.Y);
  PostMoveAction();
  DGOpeAssist::AddUndoAction();
  SelectObject(&item);
}

// A wall moves as a line, so that its ends join the walls they meet.
void DGSelectTool::CommitWall(DGItem& item, DGPage& page) {
  DGOpeAssist::PreUndoAction2(&page, TextIds::Steps::kPlaceShape);
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddAddedItem(&item);
  DGOpeAssist::MoveShape(&item, m_moveOffset.X, m_moveOffset.Y, false);
  PostMoveAction();
  DGOpeAssist::AddUndoAction();
  SelectObject(&item);
}

void DGSelectTool::TakePagePrecision(DGItem& item, DGPage& page) {
  DGProperty* precision = item.GetPropertySheet().GetByName("Prec", true);
  if (!precision) return;
  precision->Value.SetResultStringU8(page.GetHpPrecision());
  std::vector<FValue*> cells{&precision->Value, &page.GetDGPageUnit()};
  DGOpeAssist::UpdateFormulaValueHS(&item, cells, true, true);
}
