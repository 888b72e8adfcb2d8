// Replacing items by a new item that keeps what the old ones carried:
// their IDs (so formulas and connections naming them now reach the new
// item), place, width, texts, user-set formats, shape data and hierarchy.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/core/CPointDirections.h"
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/RefPtr.h"
#include "model/core/ShapeKinds.h"
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/IdsMap.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/picture/DGImage.h"
#include "model/render/DGView.h"
#include "model/text/DGText.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/ActionManager.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/StepNames.h"

namespace {

// Swaps each eligible item for the replacement, or for a clone of it when there are several, and
// records the whole change as one undo step. The new item first takes over the old one's place in
// the tree and its ID; connectors are glued again after that, because the lookup by ID must
// already reach the new item. The helpers that carry texts, shape data and transform gather the
// cells they changed in one list, which a single formula update then works through. IdsMap and
// DGPage::s_vecConnects are shared beyond this code and have to be empty again when it ends.
constexpr int kBackgroundKind = 10;
// Text-format mask bits that a user set by hand.
constexpr unsigned kUserTextFormat = 0xFFFFF00;
// Shape-format mask bits of the fill, the line and the effects.
constexpr unsigned kUserFill = 0xF00;
constexpr unsigned kUserLine = 0xFF000;
constexpr unsigned kUserEffects = 0x100000;
constexpr unsigned kMiscCarried = 0x100 | 0x10;
constexpr unsigned kHeightUnit = 10016;
// Outlines with texts, lines and shadows.
constexpr unsigned kOutline = 0xB;

// What can neither replace nor be replaced.
bool Unsuitable(DGItem& item) {
  return item.IsConnector() || item.ObjToGuideLine() || item.ObjToTable() || ShapeKinds::Of(item) == kBackgroundKind;
}

// A mind-map or org-chart item accepts just a replacement of its own kind; other suitable,
// ungrouped items accept any suitable replacement.
bool Eligible(DGItem& item, const DGItem& replacement) {
  if (Unsuitable(item) || item.IsGrouped()) return false;
  return !ShapeKinds::IsMindMapOrOrgKind(item) || ShapeKinds::Of(item) == ShapeKinds::Of(replacement);
}

// A clone of the replacement; the ID map pairs the replacement's subtree
// IDs with the clone's, so the clone's formulas are translated when built.
DGItem* CloneWithIdMap(DGItem& replacement) {
  auto* clone = static_cast<DGItem*>(replacement.Clone(98));
  ClearIdsMap();
  std::vector<unsigned long> from;
  std::vector<unsigned long> to;
  replacement.GetIDVector(from);
  clone->GetIDVector(to);
  // The IDs are paired by position, which needs both vectors to list the subtree in the same
  // order. IDs 5, 6, 7 in the replacement and 21, 22, 23 in the clone map 5 to 21, 6 to 22 and 7
  // to 23.
  for (size_t i = 0; i < from.size() && i < to.size(); ++i) IdsMap[from[i]] = to[i];
  return clone;
}

// The new item takes the old one's place in the tree and its ID.
void PutInPlace(DGPage& page, DGItem& old, DGItem& fresh) {
  DGObject* parent = old.GetParent();
  // The old item marks where the new one goes, so it must still be a child at this point and is
  // removed afterwards. The parent is not tested here; the caller skips items without one.
  parent->AddChild(&fresh, &old, true);
  // The step's record holds the old item from here on.
  old.AddRef();
  parent->RemoveChild(&old, false);
  // Kept because SetID overwrites it while the map still points at it. If 5 was mapped to 21 and
  // the old item has ID 40, the entry becomes 5 to 40.
  const unsigned long given = fresh.GetID();
  fresh.SetID(old.GetID());
  page.BindObjectToID(&fresh, old.GetID());
  const auto entry =
      std::find_if(IdsMap.begin(), IdsMap.end(), [given](const auto& pair) { return pair.second == given; });
  if (entry != IdsMap.end()) entry->second = old.GetID();
  if (!DGPage::s_vecConnects.empty()) {
    std::vector<DGConnect> connects = DGPage::s_vecConnects;
    DGPage::ReplaceTempConnect(connects);
    page.AddConnects(std::move(connects));
  }
  // The build translates formulas through IdsMap, so it comes after the entry is corrected and
  // before the map is cleared.
  fresh.OnPostPageBuild(0x10000);
  ClearIdsMap();
}

// The side of the item nearest a point of its own frame; the centre when
// the point is nearer both centre lines than any side.
int SideOf(const DGItem& item, Gdiplus::PointF point) {
  const float width = item.GetWidth();
  const float height = item.GetHeight();
  const float toLeft = std::abs(point.X);
  const float toRight = std::abs(width - point.X);
  const float toTop = std::abs(point.Y);
  const float toBottom = std::abs(height - point.Y);
  const float dx = std::min(toLeft, toRight);
  const float dy = std::min(toTop, toBottom);
  // In an item of 100 by 40, the point (50, 20) counts as the centre, while (95, 18) is 5 from the
  // right edge and 18 from the top, so it counts as right. When the nearest distances of the two
  // axes are equal, left or right goes before top or bottom.
  if (std::abs(point.X - width / 2) < dx && std::abs(point.Y - height / 2) < dy) return CPointDirections::kCentre;
  if (dx <= dy) return toLeft <= toRight ? CPointDirections::kLeft : CPointDirections::kRight;
  return toTop <= toBottom ? CPointDirections::kTop : CPointDirections::kBottom;
}

// Connectors glued to a connection point of the old item end glued to the
// new item's point on the same side, recorded in the step first.
void Reglue(DGPage& page, DGItemChangeAction& step, DGItem& old, DGItem& fresh) {
  std::vector<DGConnect*> found;
  // The new item already carries the old ID, so this finds the records made to the old one.
  page.GetConnectTo(fresh.GetID(), 99, found);
  // Copies: gluing rewrites the table the pointers point into.
  std::vector<DGConnect> records;
  for (const DGConnect* record : found) records.push_back(*record);
  const DGCPointSheet& points = old.GetCPointsSheet();
  for (const DGConnect& record : records) {
    // A part number is a base plus the ID of a connection point. Parts below the inward base, or
    // from the outward base upwards, do not name an inward point and are skipped.
    const int pointID = record.ToPart - DGConnectTo::kPartInwardBase;
    if (pointID < 0 || record.ToPart >= DGConnectTo::kPartOutwardBase) continue;
    const int index = points.GetIndexByID(pointID);
    const DGCPoint* point = index < 0 ? nullptr : points.GetAt(index);
    DGObject* object = point ? page.GetObjectByID(record.FromShape) : nullptr;
    DGItem* connector = object ? object->ObjToItem() : nullptr;
    if (!connector) continue;
    const int freshID = fresh.GetCPointAtDir(SideOf(old, *point), false);
    // The connector is recorded before ConnectToCPoint changes it, so the step keeps its earlier
    // glue.
    step.AddBackupItem(connector, UndoBpShape::kReplaced);
    DGConnectTo target;
    target.m_nShapeID = fresh.GetID();
    target.m_nPart = DGConnectTo::kPartInwardBase + freshID;
    target.m_pt = fresh.GetCPointPos(freshID);
    connector->ConnectToCPoint(target, record.FromPart == DGConnectTo::kPartBegin);
  }
}

void CarryTexts(DGItem& old, DGItem& fresh, std::vector<FValue*>& cells) {
  // Texts are paired by index up to the shorter sheet; further texts of the new item stay as they
  // are, and further old ones are not carried.
  const int count = std::min(old.GetTextSheet().GetCount(), fresh.GetTextSheet().GetCount());
  for (int i = 0; i < count; ++i) {
    const DGText* from = old.GetTextSheet().GetAt(i);
    DGText* to = fresh.GetTextSheet().GetAt(i);
    to->SetTextRTF(from->GetTextRTF());
    to->CreateTextFromPlainText(from->GetPlainText());
    if (from->GetTextFormat().GetFormatMask() & kUserTextFormat) to->GetTextFormat() = from->GetTextFormat();
    to->SetTextDirty();
    cells.push_back(&to->GetDGTextField());
  }
}

void CarryHierarchy(DGItem& old, DGItem& fresh) {
  const DGMiscSheet& from = old.GetMiscSheet();
  DGMiscSheet& to = fresh.GetMiscSheet();
  to.DrillerID = from.DrillerID;
  to.TogglerID = from.TogglerID;
  to.SuperLevel = from.SuperLevel;
  to.Layout = from.Layout;
  to.FlexoStyle = from.FlexoStyle;
  to.SubLevel = from.SubLevel;
  to.AddMiscFlag(from.Flags & kMiscCarried);
  if (to.GetShapeType() == ShapeKinds::kCentralTopic) to.SetShapeType(from.GetShapeType());
}

void CarryFormats(DGItem& old, DGItem& fresh) {
  // The old item's mask decides for each part separately. A mask of 0x100200 carries the fill and
  // the effects, while the line stays the replacement's.
  const auto mask = static_cast<unsigned>(old.GetFormat().GetQuickMask());
  if (mask & kUserFill) fresh.GetFormat().m_fill = old.GetFormat().m_fill;
  if (mask & kUserLine) fresh.GetLineFormat() = old.GetLineFormat();
  if (mask & kUserEffects) fresh.GetEffectFormat() = old.GetEffectFormat();
}

void CarryDiagramParts(DGPage& page, DGItem& old, DGItem& fresh) {
  if (ShapeKinds::IsMindMapTopic(old) && ShapeKinds::IsMindMapTopic(fresh)) {
    for (DGObject* child = old.GetFirstChild(); child; child = child->GetNext()) {
      DGItem* part = child->ObjToItem();
      if (!part || ShapeKinds::Of(*part) != ShapeKinds::kShapeInTopic) continue;
      // A clone is attached, so the old item, which the undo step holds, keeps its own part.
      fresh.AppendChild(part->Clone(98), true);
    }
    page.ApplyMMTheme(&fresh);
  } else if (ShapeKinds::IsOrgChartShape(old) && ShapeKinds::IsOrgChartShape(fresh)) {
    std::vector<DGImage*> from;
    std::vector<DGImage*> to;
    old.GetImages(from);
    fresh.GetImages(to);
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) to[i]->Assign(*from[i], 98);
  }
}

void CarryShapeData(DGItem& old, DGItem& fresh, std::vector<FValue*>& cells) {
  for (const DGProperty* from : old.GetPropertySheet()) {
    DGProperty* to = fresh.GetPropertySheet().GetByName(from->Name, true);
    if (!to || to->Type != from->Type) continue;
    to->Value = from->Value;
    cells.push_back(&to->Value);
  }
}

// Place and width of the old item; the new one keeps its aspect ratio.
void CarryTransform(DGItem& old, DGItem& fresh, std::vector<FValue*>& cells) {
  // Despite their names, these hold the new item's own size, read before its width is overwritten
  // below, because the ratio needs it.
  const float oldWidth = fresh.GetWidth();
  const float oldHeight = fresh.GetHeight();
  fresh.GetDGAngle() = old.GetDGAngle();
  fresh.GetDGParentPin() = old.GetDGParentPin();
  fresh.GetDGLocalPin() = old.GetDGLocalPin();
  fresh.GetDGFlipX() = old.GetDGFlipX();
  fresh.GetDGFlipY() = old.GetDGFlipY();
  fresh.GetDGWidth() = old.GetDGWidth();
  FFloat& height = fresh.GetDGHeight();
  if (!height.IsGuard() && oldWidth > 0) {
    height.ClearPresRelation();
    height.ClearFormulaForce();
    height.SetValueUnit(kHeightUnit);
    // A replacement of 200 by 100 put in for an item 80 wide gets a height of 100 * 80 / 200 = 40.
    height.SetFloatValue(oldHeight * old.GetWidth() / oldWidth);
  }
  for (FValue* cell : {static_cast<FValue*>(&fresh.GetDGParentPin().X), static_cast<FValue*>(&fresh.GetDGParentPin().Y),
                       static_cast<FValue*>(&fresh.GetDGLocalPin().X), static_cast<FValue*>(&fresh.GetDGLocalPin().Y),
                       static_cast<FValue*>(&fresh.GetDGAngle()), static_cast<FValue*>(&fresh.GetDGWidth()),
                       static_cast<FValue*>(&height), static_cast<FValue*>(&fresh.GetDGFlipX()),
                       static_cast<FValue*>(&fresh.GetDGFlipY())})
    cells.push_back(cell);
}

}  // namespace

bool DGToolSet::ReplaceShape(DGItem* old, DGItem* replacement) {
  if (!old) return false;
  std::vector<DGItem*> items;
  if (old->ObjToMultiSel())
    old->GetObjectVector(items);
  else
    items.push_back(old);
  return ReplaceShape(items, replacement);
}

bool DGToolSet::ReplaceShape(std::vector<DGItem*>& items, DGItem* replacement) {
  // m_replacing turns away a nested call while one is running. Each refusal, down to the test of
  // document and layer, returns before anything is changed.
  if (!replacement || m_replacing || Unsuitable(*replacement)) return false;
  // Held for the length of the call.
  const RefPtr<DGItem> held(replacement);
  std::vector<DGItem*> eligible;
  std::copy_if(items.begin(), items.end(), std::back_inserter(eligible),
               [replacement](DGItem* item) { return item && Eligible(*item, *replacement); });
  DGPage* page = eligible.empty() ? nullptr : eligible.front()->GetPage();
  DGDocument* document = page ? page->GetDocument() : nullptr;
  DGLayer* layer = page ? page->GetActiveLayer() : nullptr;
  if (!document || !layer) return false;
  m_replacing = true;
  auto* step = new DGItemChangeAction(page, StepNames::Load(TextIds::Steps::kReplaceShape));
  step->AddNoCloneBpItems(eligible);
  if (m_activeText) m_activeText->EndEdit();
  // IDs are kept instead of pointers, because after the swap the same ID names the new item.
  std::vector<unsigned long> selectedIDs;
  step->GetActObjIDs(selectedIDs);
  // A single item gets the replacement itself; several get a clone each, so the replacement is
  // built once up front as their source.
  const bool cloned = eligible.size() > 1;
  if (cloned) {
    replacement->OnPostPageBuild(0x10000);
    DGPage::ReplaceTempConnect(DGPage::s_vecConnects);
  }
  DGView* view = document->GetDGView();
  std::vector<DGItem*> replaced;
  for (DGItem* old : eligible) {
    if (!old->GetParent()) continue;
    DGItem* fresh = cloned ? CloneWithIdMap(*replacement) : replacement;
    // The old outline is invalidated before the item leaves the tree; the later call covers the
    // area returned by the formula update.
    if (view) view->ViewInvalidateShapes(old->GetOutline2(kOutline), true, true, false);
    PutInPlace(*page, *old, *fresh);
    Reglue(*page, *step, *old, *fresh);
    std::vector<FValue*> cells;
    CarryTexts(*old, *fresh, cells);
    CarryHierarchy(*old, *fresh);
    CarryFormats(*old, *fresh);
    CarryDiagramParts(*page, *old, *fresh);
    CarryShapeData(*old, *fresh, cells);
    CarryTransform(*old, *fresh, cells);
    fresh->BuildDependents();
    // Cells elsewhere that read the old item are rebuilt once the ID has changed hands, so that
    // they depend on the new item.
    std::vector<FValue*> readers;
    old->GetDepsToMe(readers, true);
    for (FValue* reader : readers) reader->RebuildDependents();
    const Gdiplus::RectF dirty = DGOpeAssist::UpdateFormulaValue(fresh, cells, eMsgSize, true);
    fresh->UpdateOutline(true);
    layer->PlaceShapeIntoBSP(fresh);
    if (view && !dirty.IsEmptyArea()) view->ViewInvalidateShapes(dirty, true, true, false);
    replaced.push_back(old);
  }
  document->GetActionManager().EmptyRedoStack();
  document->GetActionManager().AddUndoAction(step);
  page->ClearInvalidConnect();
  // Done after the loop, since GetDepsToMe reads these links for each item in turn.
  for (DGItem* old : replaced) old->ClearDependents();
  if (m_currentTool) {
    std::vector<DGItem*> selection;
    for (unsigned long id : selectedIDs)
      if (DGObject* object = page->GetObjectByID(id); object && object->ObjToItem())
        selection.push_back(object->ObjToItem());
    m_currentTool->SelectObjects(selection);
  }
  DGPage::s_vecConnects.clear();
  // No return lies between setting the flag and this line; one added there would block every later
  // replacement.
  m_replacing = false;
  return true;
}
