// The multiple selection: membership, reference member, operate rectangle,
// outlines, locks and grouping.
#include "model/tools/operation/DGMulSel.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <unordered_map>
#include <utility>

#include "model/core/BranchLayouts.h"
#include "model/core/DGConnectTo.h"
#include "model/core/ToggleCloud.h"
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

bool HasExtent(const RectF& box) { return box.Width > kEpsilon && box.Height > kEpsilon; }

// Unites the box with `all`; boxes without extent never count, and the
// first one that does starts the union.
void Unite(RectF& all, bool& started, const RectF& box) {
  if (!HasExtent(box)) return;
  if (started)
    RectF::Union(all, all, box);
  else
    all = box;
  started = true;
}

bool IsGuideLine(const DGItem& item) { return item.GetObjectType() == eObjGuideLine; }

// The places of items in their sibling chains, each chain walked once, and
// the highest place a member holds in each chain: an item above that place
// is appended at once, so that a selection built in stacking order takes
// linear time.
class StackingPlaces {
 public:
  explicit StackingPlaces(const std::vector<DGItem*>& members) : m_members(members) {}

  // The item's place in the chain; -1 when it is not in it.
  int Of(const DGObject& chain, const DGObject* item) {
    const Places& places = ChainOf(chain).places;
    const auto found = places.find(item);
    return found == places.end() ? -1 : found->second;
  }
  int Highest(const DGObject& chain) { return ChainOf(chain).highest; }
  void Filed(const DGObject& chain, int place) {
    int& highest = ChainOf(chain).highest;
    highest = std::max(highest, place);
  }

 private:
  using Places = std::unordered_map<const DGObject*, int>;
  struct Chain {
    Places places;
    int highest = -1;
  };

  Chain& ChainOf(const DGObject& chain) {
    const auto [at, added] = m_chains.try_emplace(&chain);
    if (!added) return at->second;
    Chain& built = at->second;
    int place = 0;
    for (const DGObject* child = chain.GetFirstChild(); child; child = child->GetNext()) built.places[child] = place++;
    for (const DGItem* member : m_members) {
      const auto found = built.places.find(member);
      if (found != built.places.end()) built.highest = std::max(built.highest, found->second);
    }
    return built;
  }

  const std::vector<DGItem*>& m_members;
  std::unordered_map<const DGObject*, Chain> m_chains;
};

// Files the item before the first member that stands above it in the
// chain; members outside the chain never stand above it.
void FileInStackingOrder(std::vector<DGItem*>& members, DGItem* item, const DGObject& chain, StackingPlaces& places) {
  const int place = places.Of(chain, item);
  auto before = members.end();
  if (place >= 0 && place < places.Highest(chain))
    before =
        std::find_if(members.begin(), members.end(), [&](DGItem* member) { return places.Of(chain, member) > place; });
  members.insert(before, item);
  places.Filed(chain, place);
}

// An item to file and the chain of siblings it is filed among.
using ChainedItem = std::pair<DGItem*, const DGObject*>;

// Files the items at once when they and the members all stand in one
// chain and the members are in stacking order: filing each item before the
// first member above it then merges the items, in stacking order, into the
// members (after members of the same place, in the order given). A whole
// chart added to a selection files thousands of items, and filing them one
// by one searched the members for each. False, with nothing filed, when
// the items or members are of several chains or not in their chain, or the
// members are out of order.
bool MergeInStackingOrder(std::vector<DGItem*>& members, const std::vector<ChainedItem>& items,
                          StackingPlaces& places) {
  if (items.empty()) return true;
  const DGObject& chain = *items.front().second;
  using Placed = std::pair<int, DGItem*>;
  std::vector<Placed> added;
  added.reserve(items.size());
  for (const auto& [item, itemChain] : items) {
    const int place = places.Of(chain, item);
    if (itemChain != &chain || place < 0) return false;
    added.emplace_back(place, item);
  }
  std::vector<Placed> kept;
  kept.reserve(members.size());
  for (DGItem* member : members) {
    const int place = places.Of(chain, member);
    if (place < 0 || (!kept.empty() && place < kept.back().first)) return false;
    kept.emplace_back(place, member);
  }
  const auto lower = [](const Placed& a, const Placed& b) { return a.first < b.first; };
  std::stable_sort(added.begin(), added.end(), lower);
  std::vector<Placed> merged;
  merged.reserve(kept.size() + added.size());
  std::merge(kept.begin(), kept.end(), added.begin(), added.end(), std::back_inserter(merged), lower);
  members.clear();
  for (const Placed& placed : merged) members.push_back(placed.second);
  return true;
}

}  // namespace

DGMulSel::DGMulSel(DGPage* page, bool temporary) : DGItem(eObjMulSel), m_temporary(temporary) {
  SetPage(page);
  SetIDNoBind(kSelectionID);
  SetNameU8(kSelectionName);
  SetName8(kSelectionName);
  if (temporary) return;
  AddRef();
  if (page) page->BindObjectToID(this, kSelectionID);
}

DGMulSel::DGMulSel(DGPage* page, float angle, bool temporary) : DGMulSel(page, temporary) {
  if (!m_angle.IsGuard()) m_angle.SetResultFloat(angle);
}

DGMulSel::~DGMulSel() { FreeSelf(); }

void DGMulSel::Assign(const DGObject& other, int flags) {
  if (!other.ObjToMultiSel()) return;
  DGItem::Assign(other, flags);
}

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

DGMulSel* DGMulSel::GetToggleCloud(bool all) {
  std::vector<DGItem*> travelling;
  for (DGItem* member : m_members) AppendToggleCloudShapes(*member, all, travelling);
  KeepFirstOccurrences(travelling);
  if (travelling.size() <= m_members.size()) return nullptr;
  auto* cloud = new DGMulSel(GetPage(), true);
  cloud->AddSubObjs(travelling);
  return cloud;
}

RectF DGMulSel::GetOutline2(unsigned flags) {
  RectF all(0, 0, 0, 0);
  bool started = false;
  for (DGItem* member : m_members)
    if ((flags & kOutlineGuides) || !IsGuideLine(*member)) Unite(all, started, member->GetOutline2(flags));
  return all;
}

void DGMulSel::UpdateOutline(bool /*notify*/) {
  RectF all(0, 0, 0, 0);
  bool started = false;
  for (DGItem* member : m_members) Unite(all, started, member->GetOutline());
  m_outline = all;
}

void DGMulSel::AddSelFlag(unsigned bits, bool children) {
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

void DGMulSel::AddSubObj(DGItem* item) {
  if (!item) return;
  const unsigned bits = kSelSelected | (m_members.empty() ? kSelReference : kSelSecondary);
  // Without a chain the item's place among the members is unknown: a
  // member out of order would be drawn, grouped and aligned out of order.
  const DGObject* chain = SiblingChain(*item);
  if (!chain) return;
  StackingPlaces places(m_members);
  FileInStackingOrder(m_members, item, *chain, places);
  if (!m_temporary) item->AddSelFlag(bits, false);
  if (m_members.size() == 1) InitData(false);
  ResetOperateRect();
}

void DGMulSel::AddSubObjs(const std::vector<DGItem*>& items) {
  const bool wasEmpty = m_members.empty();
  std::vector<ChainedItem> chained;
  chained.reserve(items.size());
  for (DGItem* item : items)
    if (const DGObject* chain = item ? SiblingChain(*item) : nullptr) chained.emplace_back(item, chain);
  StackingPlaces places(m_members);
  if (!MergeInStackingOrder(m_members, chained, places))
    for (const auto& [item, chain] : chained) FileInStackingOrder(m_members, item, *chain, places);
  if (!m_temporary)
    for (const auto& [item, chain] : chained) item->AddSelFlag(kSelSelected | kSelSecondary, false);
  if (wasEmpty && !m_members.empty()) {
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
  if (m_members.size() == 2) {
    DGItem* other = m_members.front() == item ? m_members.back() : m_members.front();
    FreeSelf();
    m_members.clear();
    return other;
  }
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
  DGItem* next = m_members[forward ? (at + 1) % count : (at + count - 1) % count];
  next->RemoveSelFlag(kSelSelected | kSelSecondary, false);
  next->AddSelFlag(kSelSelected | kSelReference, false);
}

DGItem* DGMulSel::GetRefObj() const {
  const auto found =
      std::find_if(m_members.begin(), m_members.end(), [](DGItem* m) { return m->IsSelFlag(kSelReference); });
  return found == m_members.end() ? nullptr : *found;
}

DGItem* DGMulSel::GetLeadingMember() const {
  DGItem* reference = GetRefObj();
  return reference || m_members.empty() ? reference : m_members.front();
}

DGItem* DGMulSel::GetSubObjectAt(PointF point) {
  const auto found = std::find_if(m_members.rbegin(), m_members.rend(),
                                  [&](DGItem* member) { return member->IsPtOnObj(point, false); });
  return found == m_members.rend() ? nullptr : *found;
}

bool DGMulSel::IsSubObject(const DGItem* item) const {
  for (const DGObject* node = item; node; node = node->GetParent()) {
    const DGItem* up = node->ObjToItem();
    if (!up || up->GetObjectType() == eObjLayer) return false;
    if (IsSubShape(up)) return true;
  }
  return false;
}

bool DGMulSel::IsSubObject(unsigned long id) const {
  return std::any_of(m_members.begin(), m_members.end(),
                     [id](DGItem* member) { return member->GetSubObjByID(id) != nullptr; });
}

bool DGMulSel::IsConnectedObject(const DGItem* item) {
  return item && item->IsConnector() &&
         (item->IsConnected(DGConnectTo::kPartBegin) || item->IsConnected(DGConnectTo::kPartEnd));
}

void DGMulSel::SetLockFlag(unsigned word) {
  DGItem* reference = GetRefObj();
  if (!reference) return;
  reference->SetLockFlag(word);
  for (DGItem* member : m_members)
    if (member != reference) member->SetLockFlag(word);
}

bool DGMulSel::IsSubShape(const DGItem* item) const {
  return item && std::find(m_members.begin(), m_members.end(), item) != m_members.end();
}

const DGObject* DGMulSel::SiblingChain(const DGItem& item) const {
  const DGObject* parent = item.GetParent();
  const DGItem* parentItem = parent ? parent->ObjToItem() : nullptr;
  if (parentItem && !parent->ObjToLayer() && !parent->ObjToPage()) return parent;
  if (DGLayer* active = GetPage() ? GetPage()->GetActiveLayer() : nullptr) return active;
  // Without a page to ask, an item on a layer still has its siblings there.
  return parent && parent->ObjToLayer() ? parent : nullptr;
}

RectF DGMulSel::MemberBox(DGItem& member, const Matrix& toFrame) {
  GraphicsPath path;
  member.GetPath(path, true);
  path.Transform(&toFrame);
  RectF box;
  DGShape* shape = member.ObjToShape();
  if (!shape || member.ObjToGroup()) {
    path.Flatten(nullptr, kFlatness);
    path.GetBounds(&box);
  } else {
    box = shape->GetPathOutline(path);
  }
  if (box.Width == 0 && box.Height == 0) {
    const PointF pin = member.GetGlobalPin();
    return RectF(pin.X, pin.Y, 1, 1);
  }
  if (box.Width == 0) box.Width = 1;
  if (box.Height == 0) box.Height = 1;
  return box;
}

void DGMulSel::ResetOperateRect() {
  if (m_members.size() < 2) return;
  const PointF pin(m_parentPin.X.ResultFloat(), m_parentPin.Y.ResultFloat());
  const float angle = m_angle.ResultFloat();
  Matrix toFrame;
  toFrame.RotateAt(-angle, pin);
  RectF box(0, 0, 0, 0);
  bool started = false;
  for (DGItem* member : m_members)
    if (!IsGuideLine(*member)) Unite(box, started, MemberBox(*member, toFrame));
  box.Inflate(kOperateMargin, kOperateMargin);
  m_width.SetResultFloat(box.Width);
  m_height.SetResultFloat(box.Height);
  EvaluateFormula(m_localPin);
  Matrix toPage;
  toPage.RotateAt(angle, pin);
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
  FreeSelf();
  layer->AppendChild(group, true);
  group->InitGroupObject(m_members);
  Release();
  return group;
}

RectF DGMulSel::SetLayoutMode(int layout, int mode) { return BranchLayouts::SetMembersLayout(m_members, layout, mode); }

RectF DGMulSel::SetFlexoStyle(eFlexoStyle style) { return BranchLayouts::SetMembersStyle(m_members, style); }
