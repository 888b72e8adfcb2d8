// The tool set's edits of branches: a shape anchored in a mind-map topic,
// and every collapsed branch expanded at once.
#include <vector>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/geometry/DGGroup.h"
#include "model/layout/ItemToggleAction.h"
#include "model/render/DGView.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/TopicRow.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "model/undo/StepNames.h"

namespace {

// The kinds a topic can hold: below 13, but neither 9 nor the background.
bool HoldableKind(int kind) { return kind < 13 && kind != 9 && kind != 10; }

}  // namespace

// Each refusal comes before the first change, so a false return leaves the topic and the item as
// they were. A connector, guide line, table or Gantt chart is refused outright; what remains must
// pass HoldableKind with its present kind, before that kind is overwritten below.
bool DGToolSet::InsertShapetoMM(DGItem* topic, DGItem* item) {
  if (!topic || !item) return false;
  DGPage* page = topic->GetPage();
  if (!page || !page->GetDocument() || !ShapeKinds::IsMindMapTopic(*topic)) return false;
  if (item->IsConnector() || item->ObjToGuideLine() || item->ObjToTable() || item->ObjToGantt()) return false;
  DGMiscSheet& misc = item->GetMiscSheet();
  if (!HoldableKind(misc.GetShapeType())) return false;
  item->OnPostPageBuild(0x10000);
  topic->AppendChild(item, true);
  // An item that is already a shape in a topic keeps its flag, kind and select mode, but is
  // anchored and counted like the others.
  if (misc.GetShapeType() != ShapeKinds::kShapeInTopic) {
    misc.AddMiscFlag(kMiscSizedIntoTopic);
    misc.SetShapeType(ShapeKinds::kShapeInTopic);
    if (DGGroup* group = item->ObjToGroup()) group->GetGroupSheet().SelectMode = 0;
  }
  AnchorInTopicRow(*item);
  CountTopicRowChange(*topic);
  return true;
}

void DGToolSet::StopToggleAll() {
  DGLayer* layer = m_page ? m_page->GetActiveLayer() : nullptr;
  DGDocument* document = m_page ? m_page->GetDocument() : nullptr;
  if (!layer || !document) return;
  // The togglers are gathered first and only among the layer's direct children, so the loop that
  // clears their flags works on a fixed list.
  std::vector<DGItem*> collapsed;
  for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem(); item && item->IsToggler()) collapsed.push_back(item);
  // The step goes to the undo list before it is complete: the loop below still fills it through
  // this pointer.
  auto* step = new ItemToggleAction(collapsed, StepNames::Load(TextIds::Steps::kExpand));
  document->GetActionManager().EmptyRedoStack();
  document->GetActionManager().AddUndoAction(step);
  std::vector<DGItem*> shown;
  for (DGItem* item : collapsed) {
    std::vector<DGItem*> hidden;
    // The hidden shapes are listed before their TogglerID is zeroed and the toggler flag removed,
    // while the branch is still marked as collapsed.
    item->GetToggledShapes(hidden, false);
    step->AddToggledShapes(hidden);
    for (DGItem* shape : hidden) shape->GetMiscSheet().TogglerID = 0;
    shown.insert(shown.end(), hidden.begin(), hidden.end());
    item->GetMiscSheet().RemoveMiscFlag(DGMiscSheet::kToggler);
  }
  // One rectangle covers the shapes of all the branches, so the view is invalidated once, after
  // the loop.
  const Gdiplus::RectF dirty = DGOpeAssist::CalcDirtyRect(shown);
  if (DGView* view = document->GetDGView()) view->ViewInvalidateShapes(dirty, true, true, false);
  m_page->ExtendPageBreaks();
}
