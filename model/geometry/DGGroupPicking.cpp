// A group's outline, hit test and picking, and its shear.
#include <cmath>

#include "model/core/ForEachChildItem.h"
#include "model/geometry/DGGroup.h"
#include "model/text/DGText.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// How far outside its outline a group still answers a click.
constexpr float kPickMargin = 6;
// The member kind that select mode 4 asks.
constexpr int kKindPickedInMode4 = 12;

// Puts the group at the front of the hit list.
void InsertFront(std::vector<DGItem*>& out, DGItem* group) { out.insert(out.begin(), group); }

bool FirstHitClicks(const std::vector<DGItem*>& out) { return !out.empty() && out.front()->ExistEventClick(); }

}  // namespace

// Picks one of three outlines: a point at the pin for a hidden shape, a box from the pin and the
// size, or the union of the group's geometry and its members. In the first case the members are
// not refreshed, even when `members` is true.
void DGGroup::UpdateOutline(bool members) {
  if (m_miscSheet.HideShape.ResultBool()) {
    const PointF pin = GetGlobalPin();
    m_outline = RectF(pin.X, pin.Y, 0, 0);
    return;
  }
  if (m_miscSheet.IsMiscFlag(DGMiscSheet::kBoxOutline)) {
    if (members) ForEachChildItem(*this, [](DGItem& member) { member.UpdateOutline(true); });
    const PointF pin = GetGlobalPin();
    // Takes no account of rotation: a global pin at (100, 80) with a local pin of (20, 10) puts
    // the top left corner at (80, 70).
    m_outline = RectF(pin.X - m_localPin.X.ResultFloat(), pin.Y - m_localPin.Y.ResultFloat(), GetWidth(), GetHeight());
    return;
  }
  RectF box(0, 0, 0, 0);
  if (GetGeomCount() > 0) {
    DGShape::UpdateOutline(members);
    box = m_outline;
  }
  ForEachChildItem(*this, [&](DGItem& member) {
    // Nested groups are refreshed even without `members`, because their outlines are in turn built
    // from their own members.
    if (members || member.ObjToGroup()) member.UpdateOutline(members);
    const RectF outline = member.GetOutline();
    if (!HasExtent(outline)) return;
    // The first outline with extent replaces the box instead of joining it. A union with the
    // initial (0, 0, 0, 0) would stretch the result to the origin.
    if (!HasExtent(box))
      box = outline;
    else
      RectF::Union(box, box, outline);
  });
  m_outline = box;
}

// Shared gate of the hit test and the picking: the select lock can be waived by the caller, a
// missing page or a hidden group cannot.
bool DGGroup::MayBePicked(bool ignoreSelectLock) const {
  if (IsLockFlag(DGProtectionSheetU::kLockSelect) && !ignoreSelectLock) return false;
  return GetPage() && !m_miscSheet.IsHidden();
}

bool DGGroup::IsPtOnObj(PointF point, bool ignoreSelectLock) {
  if (!MayBePicked(ignoreSelectLock)) return false;
  RectF near = GetOutline2(kOutlineTexts | kOutlineShadow);
  // Cheap rejection before the geometry, the members and the texts are asked. The outline includes
  // texts and shadow, so that points on them get past this test.
  near.Inflate(kPickMargin, kPickMargin);
  if (!near.Contains(point)) return false;
  if (GetGeomCount() > 0 && DGShape::IsPtOnObj(point, false)) return true;
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext())
    if (DGItem* member = child->ObjToItem(); member && member->IsPtOnObj(point, ignoreSelectLock)) return true;
  if (m_miscSheet.HideText.ResultBool()) return false;
  for (const DGText* text : m_textSheet)
    if (text->IsPtOnObj(point)) return true;
  return false;
}

// Adds hits to a list shared with nested calls, whose front entry is the preferred hit. The result
// tells whether this group or a member was hit, so entries already in the list do not count.
bool DGGroup::GetObjectsAt(PointF point, std::vector<DGItem*>& out) {
  if (!MayBePicked(false)) return false;
  const auto onGroup = [&] { return IsPtOnObj(point, false); };
  const auto askMembers = [&](auto accept) {
    bool hit = false;
    for (DGItem* member : Members())
      if (accept(*member) && member->GetObjectsAt(point, out)) hit = true;
    return hit;
  };
  const auto everyMember = [](DGItem&) { return true; };
  switch (m_groupSheet.SelectMode) {
    case kSelectGroupOnly:
      if (!onGroup()) return false;
      InsertFront(out, this);
      return true;
    case kSelectGroupFirst: {
      // The members are asked before the group inserts itself, which leaves the group ahead of
      // whatever they added.
      const bool memberHit = askMembers(everyMember);
      if (!onGroup()) return memberHit;
      InsertFront(out, this);
      return true;
    }
    case kSelectMembersFirst: {
      const bool inserted = onGroup();
      // The group goes in before the members are asked, so a nested group that inserts itself at
      // the front ends up ahead of this one.
      if (inserted) InsertFront(out, this);
      return askMembers(everyMember) || inserted;
    }
    case kSelectByClickAction: {
      if (ExistEventClick() && onGroup()) {
        InsertFront(out, this);
        return true;
      }
      bool memberHit = false;
      for (DGItem* member : Members()) {
        // Stops at the first front entry with a click action, so that later members cannot
        // displace it. The list is shared, so that entry may also come from before this call.
        if (FirstHitClicks(out)) break;
        if (member->GetObjectsAt(point, out)) memberHit = true;
      }
      // Reached when the group has no click action or was missed. It takes the front unless a hit
      // with a click action already holds it.
      if (onGroup() && !FirstHitClicks(out)) {
        InsertFront(out, this);
        return true;
      }
      return memberHit;
    }
    case kSelectGroupAndKind12: {
      const bool inserted = onGroup();
      if (inserted) InsertFront(out, this);
      const bool memberHit =
          askMembers([](DGItem& member) { return member.GetMiscSheet().GetShapeType() == kKindPickedInMode4; });
      return inserted || memberHit;
    }
    default:
      return false;
  }
}

void DGGroup::Shear(float shearX, float shearY) {
  // Factors that are not numbers shear nothing; the refit still runs.
  const bool finite = std::isfinite(shearX) && std::isfinite(shearY);
  if (finite && (shearX != 0 || shearY != 0)) m_matrix.Shear(shearX, shearY, Gdiplus::MatrixOrderPrepend);
  // The outline has to be rebuilt from the sheared matrix first, since the width and height below
  // are read from it.
  UpdateOutline(true);
  const RectF outline = GetOutline();
  m_angle.SetResultFloat(0);
  m_width.SetResultFloat(outline.Width);
  m_height.SetResultFloat(outline.Height);
  m_parentPin.SetResultPointF(GetGlobalPin());
  ForEachChildItem(*this, [](DGItem& member) {
    // Zero factors skip the matrix step, so a member is refitted without being sheared a second
    // time.
    if (DGShape* shape = member.ObjToShape()) shape->Shear(0, 0);
  });
}
