// The page as the factory of model objects and the place where items are
// added, deleted and found.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/StringConversions.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/ItemKinds.h"
#include "model/document/page/LineJumps.h"
#include "model/document/support/RectHelpers.h"
#include "model/geometry/DGGroup.h"
#include "model/render/DGView.h"

using Gdiplus::RectF;

namespace {

// Selection mark of items whose formulas stay when the items they read go.
constexpr unsigned kSelKeepFormulas = 0x10000000;
// Formula flag bits above the low twelve are dropped from cells that become
// plain values.
constexpr int kFormulaStateBits = 0xF000;
constexpr unsigned kDirtyOutline = DGItem::kOutlineTexts | DGItem::kOutlineLine | DGItem::kOutlineShadow;
// Shape kinds of the Misc section that the page tells apart.
constexpr int kFloorPlanWall = 35;
constexpr int kFloorPlanRoom = 36;

bool IsConnectorKind(const DGObject& object) { return object.ObjToConnectLine() || object.ObjToFlexibleLine(); }

bool IsFlexibleKind(const DGObject& object) { return object.ObjToFlexibleLine() != nullptr; }

int ShapeKind(DGObject& object) {
  DGItem* item = object.ObjToItem();
  return item ? item->GetMiscSheet().GetShapeType() : 0;
}

bool IsPageOrLayer(const DGObject& object) { return object.ObjToPage() || object.ObjToLayer(); }

// Visits the direct child items of every layer but the background layer,
// layer by layer; a visit that returns true ends the walk.
template <class Visit>
bool AnyUserItem(DGPage& page, Visit visit) {
  for (DGObject* child = page.GetFirstChild(); child; child = child->GetNext()) {
    DGLayer* layer = child->ObjToLayer();
    if (!layer || layer->IsBackground()) continue;
    for (DGObject* node = layer->GetFirstChild(); node; node = node->GetNext())
      if (DGItem* item = node->ObjToItem(); item && visit(*item)) return true;
  }
  return false;
}

// The items in list order without repeats and without items that lie inside
// another item of the list, which goes with its ancestor.
std::vector<DGItem*> OutermostItems(const std::vector<DGItem*>& items) {
  std::vector<DGItem*> out;
  for (DGItem* item : items) {
    if (!item || std::find(out.begin(), out.end(), item) != out.end()) continue;
    const bool inside = std::any_of(items.begin(), items.end(),
                                    [item](const DGItem* other) { return other && item->IsAncestor(other); });
    if (!inside) out.push_back(item);
  }
  return out;
}

// The cells of other items that read the items, once each.
std::vector<FValue*> DependentCells(const std::vector<DGItem*>& items) {
  std::vector<FValue*> all;
  for (DGItem* item : items) item->GetDepsToMe(all, true);
  std::vector<FValue*> kept;
  for (FValue* cell : all) {
    if (std::find(kept.begin(), kept.end(), cell) != kept.end()) continue;
    const DGItem* owner = cell->GetMaster();
    if (owner && owner->IsSelFlag(kSelKeepFormulas)) continue;
    kept.push_back(cell);
  }
  return kept;
}

}  // namespace

DGObject* DGPage::CreateObject(const char* name, bool withID) {
  return name ? CreateObject(std::string_view(name), withID) : nullptr;
}

DGObject* DGPage::CreateObject(std::string_view name, bool withID) {
  const ItemKinds::Factory make = ItemKinds::Find(name);
  if (!make) return nullptr;
  DGObject* object = make();
  object->SetPage(this);
  if (withID) {
    object->SetID(GetUniqueID());
    BindObjectToID(object, object->GetID());
  }
  return object;
}

DGObject* DGPage::InsertionPoint(DGItem* item, bool connectorsBehind, bool (*behindKind)(const DGObject&)) const {
  DGObject* first = m_activeLayer->GetFirstChild();
  if (connectorsBehind && behindKind(*item)) {
    DGObject* last = nullptr;
    for (DGObject* child = first; child && behindKind(*child); child = child->GetNext()) last = child;
    return last;
  }
  if (ShapeKind(*item) == kFloorPlanWall && first && ShapeKind(*first) != kFloorPlanRoom) {
    DGObject* before = first;
    for (DGObject* child = first->GetNext(); child && ShapeKind(*child) != kFloorPlanRoom; child = child->GetNext())
      before = child;
    return before;
  }
  return m_activeLayer->GetLastChild();
}

bool DGPage::AddObject(DGItem* item, bool connectorsBehind) {
  if (!item || !m_activeLayer) return false;
  m_activeLayer->AddChild(item, InsertionPoint(item, connectorsBehind, IsConnectorKind), true);
  return true;
}

bool DGPage::AddObjects(const std::vector<DGItem*>& items, bool connectorsBehind) {
  if (!m_activeLayer || items.empty()) return false;
  for (DGItem* item : items)
    if (item) m_activeLayer->AddChild(item, InsertionPoint(item, connectorsBehind, IsFlexibleKind), true);
  return true;
}

void DGPage::DeleteObject(DGItem* item) {
  // A multiple selection hands over its members without the delete lock
  // once multiple selections exist; until then the item goes alone.
  if (item) DeleteObjects({item});
}

void DGPage::DeleteObjects(const std::vector<DGItem*>& items) {
  const std::vector<DGItem*> work = OutermostItems(items);
  if (work.empty()) return;
  for (FValue* cell : DependentCells(work)) {
    cell->RemoveValFlag(kFormulaStateBits);
    cell->ClearFormulaForce();
    cell->ClearPresRelation();
  }
  for (DGItem* item : work) item->RemoveSelFlag(kSelKeepFormulas, !IsPageOrLayer(*item));
  for (DGItem* item : work) item->ProcessEvents(eMsgDeleting, 0);
  RectF dirty(0, 0, 0, 0);
  for (DGItem* item : work) {
    DGObject* parent = item->GetParent();
    if (!parent) continue;
    MergeRect(dirty, item->GetOutline2(kDirtyOutline));
    parent->RemoveChild(item);
    DGItem* group = parent->ObjToItem();
    if (group && !IsPageOrLayer(*group)) group->ProcessEvents(eMsgRemoved, 0);
  }
  LineJumps::RespawnAll(this, dirty);
  if (DGView* view = GetView()) {
    if (!dirty.IsEmptyArea())
      view->ViewInvalidateShapes(dirty, true, true, false);
    else
      view->ViewInvalidateClient(4, true, false);
    m_document->SetModified(true);
  }
  ExtendPageBreaks();
}

DGGroup* DGPage::Group(std::vector<DGItem*> items) {
  const bool anyItem = std::any_of(items.begin(), items.end(), [](const DGItem* item) { return item != nullptr; });
  if (!m_activeLayer || !anyItem) return nullptr;
  DGGroup* group = Create<DGGroup>("Group").release();
  if (!group) return nullptr;
  m_activeLayer->AppendChild(group, true);
  group->InitGroupObject(items);
  return group;
}

void DGPage::UnGroup(DGGroup* group) {
  if (!group || group->GetObjectType() != eObjGroup) return;
  DGObject* parent = group->GetParent();
  if (!parent || group->IsLockFlag(DGProtectionSheetU::kLockGroup)) return;
  group->FreeGroupObject();
  // Unlinking releases the group, which ends it unless someone else holds it.
  parent->RemoveChild(group, true);
}

void DGPage::GetShapesByName(std::vector<DGItem*>& out, const std::wstring& name) {
  const std::string wanted = WCSToUTF8(name);
  AnyUserItem(*this, [&](DGItem& item) {
    if (item.GetName8() == wanted) out.push_back(&item);
    return false;
  });
}

void DGPage::FindTextStr(std::wstring& text, std::vector<sTextFinder>& hits) {
  AnyUserItem(*this, [&](DGItem& item) {
    item.FindTextStr(text, hits);
    return false;
  });
}

void DGPage::ReplaceTextStr(std::wstring find, std::wstring replace) {
  AnyUserItem(*this, [&](DGItem& item) {
    item.ReplaceTextStr(find, replace);
    return false;
  });
}

bool DGPage::HasOrgChart() {
  constexpr unsigned kSelHiddenBranch = 0x10;
  return AnyUserItem(
      *this, [](DGItem& item) { return !item.IsSelFlag(kSelHiddenBranch) && ShapeKinds::IsOrgChartShape(item); });
}

int DGPage::GetShapeSolMask() {
  if (!m_activeLayer) return 0;
  int mask = 0;
  for (DGObject* node = m_activeLayer->GetFirstChild(); node; node = node->GetNext()) {
    if (!node->ObjToItem()) continue;
    const int kind = ShapeKind(*node);
    if (kind >= 15 && kind <= 17) mask |= 1;
    if (kind == 20 || kind == 21) mask |= 2;
    if (kind >= 35 && kind <= 38) mask |= 4;
    if (kind <= 14 && node->ObjToGantt()) mask |= 8;
  }
  return mask;
}
