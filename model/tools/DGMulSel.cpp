// The multiple selection: membership, reference member, operate rectangle,
// outlines and grouping.
#include "model/tools/DGMulSel.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <unordered_map>

#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGShape.h"

using Gdiplus::GraphicsPath;
using Gdiplus::Matrix;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
// How finely curves of members that are no plain shapes are flattened.
constexpr float kFlatness = 0.25f;
// The name of the selection and of its class in files.
constexpr char kSelectionName[] = "Selection";

// Both sides must exceed the limit, so a box of 100 by 0 has no extent.
bool HasExtent(const RectF& box) { return box.Width > kEpsilon && box.Height > kEpsilon; }

// Unites the box with `all`; boxes without extent never count, and the
// first one that does starts the union.
void Unite(RectF& all, bool& started, const RectF& box) {
  if (!HasExtent(box)) return;
  // The caller's box begins as (0, 0, 0, 0), and a union with that would reach to the origin:
  // (100, 100, 50, 50) would grow to (0, 0, 150, 150). Hence the first box that counts is copied.
  if (started)
    RectF::Union(all, all, box);
  else
    all = box;
  started = true;
}

bool IsGuideLine(const DGItem& item) { return item.GetObjectType() == eObjGuideLine; }

}  // namespace

DGMulSel::DGMulSel(DGPage* page, bool temporary) : DGItem(eObjMulSel), m_temporary(temporary) {
  SetPage(page);
  SetIDNoBind(kSelectionID);
  SetNameU8(kSelectionName);
  SetName8(kSelectionName);
  if (temporary) return;
  // This is the reference that Group() gives up through Release().
  AddRef();
  if (page) page->BindObjectToID(this, kSelectionID);
}

DGMulSel::DGMulSel(DGPage* page, float angle, bool temporary) : DGMulSel(page, temporary) {
  if (!m_angle.IsGuard()) m_angle.SetResultFloat(angle);
}

// Writes to the members' flags, so the members of a lasting selection must still be alive when it
// is destroyed.
DGMulSel::~DGMulSel() { FreeSelf(); }

void DGMulSel::Assign(const DGObject& other, int flags) {
  if (!other.ObjToMultiSel()) return;
  DGItem::Assign(other, flags);
}

// The copy starts without members, and it is lasting even when this selection is temporary.
DGObject* DGMulSel::Clone(int flags) {
  auto* copy = new DGMulSel(GetPage(), false);
  copy->Assign(*this, flags);
  return copy;
}

void DGMulSel::SaveTo(rapidxml::xml_node<>* parent, unsigned flags) {
  if (!parent || !parent->document()) return;
  SectionXml::AddAttribute(parent, "Type", kSelectionName);
  for (DGItem* member : m_members) {
    if (!member) continue;
    if (rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, member->GetElementName()))
      member->SaveTo(element, flags);
  }
}

void DGMulSel::GetObjectVector(std::vector<DGItem*>& items) {
  items.insert(items.end(), m_members.begin(), m_members.end());
}

RectF DGMulSel::GetOutline2(unsigned flags) {
  RectF all(0, 0, 0, 0);
  bool started = false;
  for (DGItem* member : m_members)
    if ((flags & kOutlineGuides) || !IsGuideLine(*member)) Unite(all, started, member->GetOutline2(flags));
  return all;
}

// Counts guide lines, unlike GetOutline2 without the guides flag, and stores the union instead of
// returning it. It stays an all-zero box when no member has extent.
void DGMulSel::UpdateOutline(bool /*notify*/) {
  RectF all(0, 0, 0, 0);
  bool started = false;
  for (DGItem* member : m_members) Unite(all, started, member->GetOutline());
  m_outline = all;
}

void DGMulSel::AddSelFlag(unsigned bits, bool children) {
  // The selection's own flags change without descending; the loop below reaches the members and
  // passes `children` on to them. With no bits the members are still called.
  if (bits != 0) DGItem::AddSelFlag(bits, false);
  for (DGItem* member : m_members) member->AddSelFlag(bits, children);
}

void DGMulSel::RemoveSelFlag(unsigned bits, bool children) {
  if (bits != 0) DGItem::RemoveSelFlag(bits, false);
  for (DGItem* member : m_members) member->RemoveSelFlag(bits, children);
}

bool DGMulSel::IsPtOnObj(PointF point, bool ignoreSelectLock) {
  return std::any_of(m_members.rbegin(), m_members.rend(),
                     [&](DGItem* member) { return member->IsPtOnObj(point, ignoreSelectLock); });
}

void DGMulSel::UpdateTextPreviewOutline() {
  for (DGItem* member : m_members) member->UpdateTextPreviewOutline();
}

// Does not look for duplicates, so the item must not be a member yet.
void DGMulSel::AddSubObj(DGItem* item) {
  if (!item) return;
  // Marked before it is inserted, while an empty list still tells that this is the first member.
  if (!m_temporary) item->AddSelFlag(kSelSelected | (m_members.empty() ? kSelReference : kSelSecondary), false);
  InsertInStackingOrder(item);
  // The first member gives the selection its starting data. ResetOperateRect does nothing for one
  // member, and from the second on it builds on the pin and angle found here.
  if (m_members.size() == 1) InitData(false);
  ResetOperateRect();
}

void DGMulSel::AddSubObjs(const std::vector<DGItem*>& items) {
  const bool wasEmpty = m_members.empty();
  std::vector<DGItem*> added;
  std::copy_if(items.begin(), items.end(), std::back_inserter(added), [](const DGItem* item) { return item; });
  // The fast way files either everything or nothing, so falling back to single insertion cannot
  // file an item twice.
  if (!InsertAllInStackingOrder(added))
    for (DGItem* item : added) InsertInStackingOrder(item);
  if (!m_temporary)
    for (DGItem* item : added) item->AddSelFlag(kSelSelected | kSelSecondary, false);
  if (wasEmpty && !m_members.empty()) {
    // All items were marked secondary above. When none of them brought the reference bit along,
    // the bottommost member takes the role; items added to a selection that already had members
    // stay secondary.
    if (!GetRefObj() && !m_temporary) {
      m_members.front()->RemoveSelFlag(kSelSecondary, false);
      m_members.front()->AddSelFlag(kSelSelected | kSelReference, false);
    }
    InitData(false);
  }
  ResetOperateRect();
}

DGItem* DGMulSel::RemoveSubObj(DGItem* item) {
  const auto found = std::find(m_members.begin(), m_members.end(), item);
  if (!item || found == m_members.end()) return nullptr;
  // A selection of one is not kept: FreeSelf must run before the list is cleared, since it finds
  // the flags to clear through the list.
  if (m_members.size() == 2) {
    DGItem* other = m_members.front() == item ? m_members.back() : m_members.front();
    FreeSelf();
    m_members.clear();
    return other;
  }
  // The role moves on while the item is still in the list, because its neighbour is found by
  // position. Of A, B and C with B as reference, removing B makes C the reference. The list itself
  // is not changed by this, so `found` stays valid for the erase.
  if (item->IsSelFlag(kSelReference)) SwitchRefObj(true);
  m_members.erase(found);
  if (!m_temporary) item->RemoveSelFlag(kSelMemberBits, false);
  ResetOperateRect();
  return nullptr;
}

void DGMulSel::FreeSelf() {
  if (m_temporary) return;
  for (DGItem* member : m_members) member->RemoveSelFlag(kSelMemberBits, false);
}

void DGMulSel::SwitchRefObj(bool forward) {
  const auto found =
      std::find_if(m_members.begin(), m_members.end(), [](DGItem* m) { return m->IsSelFlag(kSelReference); });
  if (found == m_members.end()) return;
  const size_t count = m_members.size();
  const size_t at = static_cast<size_t>(found - m_members.begin());
  (*found)->RemoveSelFlag(kSelSelected | kSelReference, false);
  (*found)->AddSelFlag(kSelSelected | kSelSecondary, false);
  // Adding the count before subtracting keeps the unsigned index from wrapping below zero: going
  // back from 0 among 3 members gives (0 + 3 - 1) % 3 = 2.
  DGItem* next = m_members[forward ? (at + 1) % count : (at + count - 1) % count];
  next->RemoveSelFlag(kSelSelected | kSelSecondary, false);
  next->AddSelFlag(kSelSelected | kSelReference, false);
}

// Reads the members' flags instead of a stored pointer, so a temporary selection, which sets none,
// answers from marks set elsewhere.
DGItem* DGMulSel::GetRefObj() const {
  const auto found =
      std::find_if(m_members.begin(), m_members.end(), [](DGItem* m) { return m->IsSelFlag(kSelReference); });
  return found == m_members.end() ? nullptr : *found;
}

DGItem* DGMulSel::GetSubObjectAt(PointF point) {
  const auto found = std::find_if(m_members.rbegin(), m_members.rend(),
                                  [&](DGItem* member) { return member->IsPtOnObj(point, false); });
  return found == m_members.rend() ? nullptr : *found;
}

bool DGMulSel::IsSubObject(const DGItem* item) const {
  // Starting at the item itself, the walk finds a member that is a group around it. It ends at a
  // layer, so an item on a selected layer does not count as part of the selection.
  for (const DGObject* node = item; node; node = node->GetParent()) {
    const DGItem* up = node->ObjToItem();
    if (!up || up->GetObjectType() == eObjLayer) return false;
    if (IsSubShape(up)) return true;
  }
  return false;
}

bool DGMulSel::IsSubShape(const DGItem* item) const {
  return item && std::find(m_members.begin(), m_members.end(), item) != m_members.end();
}

const DGObject* DGMulSel::SiblingChain(const DGItem& item) const {
  const DGObject* parent = item.GetParent();
  const DGItem* parentItem = parent ? parent->ObjToItem() : nullptr;
  // An item inside a group is ordered among that group's children. One that hangs from a layer or
  // page is ordered by the active layer, even if another layer holds it.
  if (parentItem && !parent->ObjToLayer() && !parent->ObjToPage()) return parent;
  if (GetPage() && GetPage()->GetActiveLayer()) return GetPage()->GetActiveLayer();
  // Without a page to ask, the item's own siblings still tell the order.
  return parent;
}

void DGMulSel::InsertInStackingOrder(DGItem* item) {
  const DGObject* chain = SiblingChain(*item);
  const int position = chain ? chain->GetChildIndex(item) : -1;
  auto before = m_members.end();
  // An item not found in the chain goes to the end. Otherwise, with members at positions 2, 5 and
  // 8, an item at 6 is placed before the one at 8.
  if (position >= 0)
    before = std::find_if(m_members.begin(), m_members.end(),
                          [&](DGItem* member) { return chain->GetChildIndex(member) > position; });
  m_members.insert(before, item);
}

bool DGMulSel::InsertAllInStackingOrder(const std::vector<DGItem*>& items) {
  if (items.empty()) return true;
  const DGObject* chain = SiblingChain(*items.front());
  if (!chain) return false;
  std::unordered_map<const DGObject*, int> positions;
  int next = 0;
  for (const DGObject* child = chain->GetFirstChild(); child; child = child->GetNext()) positions[child] = next++;
  const auto filed = [&](const DGItem* item) { return SiblingChain(*item) == chain && positions.count(item) == 1; };
  // Positions can be compared only within one chain. This check also guarantees that the lookups
  // in `below` find an entry for each item and member.
  if (!std::all_of(items.begin(), items.end(), filed) || !std::all_of(m_members.begin(), m_members.end(), filed))
    return false;
  const auto below = [&](const DGItem* a, const DGItem* b) { return positions[a] < positions[b]; };
  // Single insertion leaves existing members in their present order, whereas a sort would
  // rearrange them. The two give the same result only if the members are sorted already.
  if (!std::is_sorted(m_members.begin(), m_members.end(), below)) return false;
  // Inserting one by one before the first member above is a stable sort.
  m_members.insert(m_members.end(), items.begin(), items.end());
  std::stable_sort(m_members.begin(), m_members.end(), below);
  return true;
}

RectF DGMulSel::MemberBox(DGItem& member, const Matrix& toFrame) {
  GraphicsPath path;
  member.GetPath(path, true);
  path.Transform(&toFrame);
  RectF box;
  DGShape* shape = member.ObjToShape();
  if (!shape || member.ObjToGroup()) {
    // Bounds of a path with curves can take in control points that lie off the curve; flattened to
    // line segments, the path gives bounds close to what is drawn.
    path.Flatten(nullptr, kFlatness);
    path.GetBounds(&box);
  } else {
    box = shape->GetPathOutline(path);
  }
  if (box.Width == 0 && box.Height == 0) {
    const PointF pin = member.GetGlobalPin();
    return RectF(pin.X, pin.Y, 1, 1);
  }
  // Unite drops boxes with a zero side, so a flat one is given a thickness of 1: a horizontal line
  // of 100 by 0 counts as 100 by 1.
  if (box.Width == 0) box.Width = 1;
  if (box.Height == 0) box.Height = 1;
  return box;
}

void DGMulSel::ResetOperateRect() {
  if (m_members.size() < 2) return;
  // The old pin and angle are read before any cell is written, as both rotations below must turn
  // about the same point.
  const PointF pin(m_parentPin.X.ResultFloat(), m_parentPin.Y.ResultFloat());
  const float angle = m_angle.ResultFloat();
  Matrix toFrame;
  // Turning the page back by the selection's angle makes its frame upright, so plain boxes can be
  // united in it.
  toFrame.RotateAt(-angle, pin);
  RectF box(0, 0, 0, 0);
  bool started = false;
  // Guide lines do not widen the operate rectangle, though UpdateOutline counts them.
  for (DGItem* member : m_members)
    if (!IsGuideLine(*member)) Unite(box, started, MemberBox(*member, toFrame));
  box.Inflate(kOperateMargin, kOperateMargin);
  m_width.SetResultFloat(box.Width);
  m_height.SetResultFloat(box.Height);
  // Evaluated after the new width and height are set, since the local pin's formula may refer to
  // them.
  EvaluateFormula(m_localPin);
  Matrix toPage;
  toPage.RotateAt(angle, pin);
  // The parent pin is the page position of the local pin. At angle 0 a members' box of (100, 100,
  // 200, 50) inflates to (85, 85, 230, 80); if the local pin comes out at its middle, (115, 40),
  // the parent pin becomes (200, 125).
  const PointF center =
      toPage.Transform(PointF(box.X + m_localPin.X.ResultFloat(), box.Y + m_localPin.Y.ResultFloat()));
  m_parentPin.X.SetResultFloat(center.X);
  m_parentPin.Y.SetResultFloat(center.Y);
  UpdateTransform();
  UpdateOutline(false);
  CalcAlginment(false);
}

DGGroup* DGMulSel::Group() {
  DGObject* layer = GetParent();
  if (!layer || layer->GetObjectType() != eObjLayer || !GetPage()) return nullptr;
  DGObject* made = GetPage()->CreateObject("Group", true);
  DGGroup* group = made ? made->ObjToGroup() : nullptr;
  if (!group) {
    delete made;
    return nullptr;
  }
  // From here on the grouping goes ahead; the checks that can refuse it come before any member is
  // touched.
  FreeSelf();
  layer->AppendChild(group, true);
  group->InitGroupObject(m_members);
  // Must come last: InitGroupObject reads the member list by way of this object, which may be
  // destroyed here. Its destructor then goes over the members once more, so they have to outlive
  // the grouping.
  Release();
  return group;
}
