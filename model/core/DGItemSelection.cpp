// Selection marks on one item, down its group tree or along the super/sub
// hierarchy of charts and mind maps; the lock and mark queries that look up
// the ancestor chain; and the small tree queries that edits decide by.
#include <compare>
#include <set>

#include "model/core/DGItem.h"
#include "model/core/ForEachChildItem.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGShape.h"
#include "model/render/DGView.h"
#include "model/text/DGText.h"

namespace {

// Floor-plan display mode in which selection changes repaint dimension texts.
constexpr int kFloorPlanRepaintMode = 0;
// Text modes of the dimension texts of a floor plan.
constexpr unsigned kDimensionText = DGText::kModeFollowWidth | DGText::kModeFollowHeight;

DGItem* ResolveItem(const DGPage& page, int id) {
  DGObject* object = page.GetObjectByID(static_cast<unsigned long>(id));
  return object ? object->ObjToItem() : nullptr;
}

bool RepaintsDimensions(const DGPage* page) { return page && page->GetHpDispMode() == kFloorPlanRepaintMode; }

// One step of a hierarchy marking walk: the item (by its page-unique ID)
// and the walk's arguments.
struct LevelVisit {
  unsigned long id;
  unsigned bits;
  bool up;
  bool skipLines;
  auto operator<=>(const LevelVisit&) const = default;
};

// The hierarchy links come from files, where they may run in a circle or
// list a shape twice. A walk therefore visits each item once: a second visit
// with the same arguments would only repeat what the first one did.
class LevelWalk {
 public:
  explicit LevelWalk(const LevelVisit& visit) : m_first(Visited().insert(visit).second) { ++Depth(); }
  ~LevelWalk() {
    if (--Depth() == 0) Visited().clear();
  }
  LevelWalk(const LevelWalk&) = delete;
  LevelWalk& operator=(const LevelWalk&) = delete;
  bool IsFirstVisit() const { return m_first; }

 private:
  static std::set<LevelVisit>& Visited() {
    static std::set<LevelVisit> visited;
    return visited;
  }
  static int& Depth() {
    static int depth = 0;
    return depth;
  }
  bool m_first;
};

}  // namespace

void DGItem::AddSelFlag(unsigned bits, bool recursive) {
  if (bits != 0) m_selFlag |= bits;
  if (bits == kSelSelected && RepaintsDimensions(GetPage())) InvalidateHPChildText();
  if (recursive) ForEachChildItem(*this, [bits](DGItem& child) { child.AddSelFlag(bits, true); });
}

void DGItem::RemoveSelFlag(unsigned bits, bool recursive) {
  if (bits != 0) m_selFlag &= ~bits;
  if ((bits & kSelSelected) && RepaintsDimensions(GetPage())) InvalidateHPChildText();
  if (recursive) ForEachChildItem(*this, [bits](DGItem& child) { child.RemoveSelFlag(bits, true); });
}

void DGItem::AddLvSelFlag(unsigned bits, bool up, bool skipLines) {
  if (bits != 0) m_selFlag |= bits;
  const DGPage* page = GetPage();
  if (!page) return;
  const LevelWalk walk({GetID(), bits, up, skipLines});
  if (!walk.IsFirstVisit()) return;
  if (up) {
    if (m_miscSheet.SuperLevel == 0) return;
    if (DGItem* super = ResolveItem(*page, m_miscSheet.SuperLevel)) super->AddLvSelFlag(bits, true, skipLines);
    return;
  }
  for (int id : m_miscSheet.SubLevel) {
    DGItem* sub = ResolveItem(*page, id);
    if (sub && !(skipLines && sub->IsConnector())) sub->AddLvSelFlag(bits, false, skipLines);
  }
}

void DGItem::RemoveLvSelFlag(unsigned bits, bool up) {
  if (bits != 0) m_selFlag &= ~bits;
  const DGPage* page = GetPage();
  if (!page) return;
  if (up) {
    if (m_miscSheet.SuperLevel == 0) return;
    DGItem* super = ResolveItem(*page, m_miscSheet.SuperLevel);
    if (super && super->IsSelFlag(bits)) super->RemoveLvSelFlag(bits, true);
    return;
  }
  for (int id : m_miscSheet.SubLevel) {
    DGItem* sub = ResolveItem(*page, id);
    if (sub && sub->IsSelFlag(bits)) sub->RemoveLvSelFlag(bits, false);
  }
}

bool DGItem::IsSelChild(unsigned mask) const {
  for (const DGItem* item = this; item; item = item->GetGroupParent())
    if (item->IsSelFlag(mask)) return true;
  return false;
}

bool DGItem::IsLockFrom(unsigned mask) const {
  for (const DGItem* item = this; item; item = item->GetGroupParent())
    if (item->IsLockFlag(mask)) return true;
  return false;
}

bool DGItem::IsLockGrpFormat(unsigned mask) const {
  for (const DGItem* item = this; item; item = item->GetGroupParent()) {
    if (item->IsSelFlag(kSelSelected)) return false;
    if (item->IsLockFlag(mask)) return true;
  }
  return false;
}

DGItem* DGItem::GetTopParent() {
  DGObject* top = this;
  while (top->GetParent() && top->GetParent()->GetObjectType() != eObjLayer) top = top->GetParent();
  return top->ObjToItem();
}

DGItem* DGItem::GetEmtpyParent() {
  DGItem* holder = nullptr;
  for (const DGItem* item = this; item->HasGroupParent(); item = holder) {
    DGItem* parent = item->GetGroupParent();
    if (!(parent->GetObjectType() & eObjGroupBit) || parent->GetChildrenCount() != 1) break;
    const DGShape* shape = parent->ObjToShape();
    if (shape && shape->GetGeomCount() > 0) break;
    bool hasText = false;
    for (const DGText* text : parent->m_textSheet)
      if (text && !text->IsTextEmpty()) hasText = true;
    if (hasText) break;
    holder = parent;
  }
  return holder;
}

DGView* DGItem::GetDGView() {
  DGPage* page = ObjToPage() ? ObjToPage() : GetPage();
  DGDocument* document = page ? page->GetDocument() : nullptr;
  return document ? document->GetDGView() : nullptr;
}

bool DGItem::IncludeConnectLine() {
  if (ObjToConnectLine()) return true;
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem(); item && item->IncludeConnectLine()) return true;
  return false;
}

void DGItem::InvalidateHPChildText() {
  bool hasDimensions = false;
  for (const DGText* text : m_textSheet)
    if (text && text->IsTextMode(kDimensionText)) hasDimensions = true;
  DGView* view = hasDimensions ? GetDGView() : nullptr;
  if (view) view->ViewInvalidateShapes(GetOutline2(kOutlineTexts | kOutlineLine | kOutlineShadow), true, true, false);
  ForEachChildItem(*this, [](DGItem& child) { child.InvalidateHPChildText(); });
}
