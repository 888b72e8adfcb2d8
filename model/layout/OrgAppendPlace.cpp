// Where a shape added to an org-chart parent goes before any layout: the
// next free place of the parent's layout code beside or below the shapes
// it already has, and the sub-list entry the new one follows.
#include <cmath>
#include <vector>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGPage.h"
#include "model/layout/DGLayout.h"
#include "model/layout/OrgLayoutCodes.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The answers besides a sibling's ID.
constexpr int kAtEnd = -1;
// No place is proposed: the parent or the new shape is null, the parent has no page, or its layout
// code has no rule here. The position passed in then stays as it was.
constexpr int kNoProposal = -2;

int ShapeIdOf(const DGItem& item) { return static_cast<int>(item.GetID()); }

// Works from the boxes and pins the sub shapes have at this moment; it moves and inserts nothing.
// Where a rule lines up boxes, it finds the left and top edge the new box should get and adds
// m_local, because the answer is a pin and not a corner. The parent's own ID as the result means
// that no sub shape comes before the new one.
class AppendPlace {
 public:
  AppendPlace(DGItem& parent, DGItem& added, DGPage& page)
      : m_parent(parent),
        m_added(added),
        m_parentBox(parent.GetOutline()),
        m_addedBox(added.GetOutline()),
        m_local(added.GetDGLocalPin().ResultPointF()),
        m_verDist(static_cast<float>(page.GetOrgVerDist())),
        m_horDist(static_cast<float>(page.GetOrgHorDist())),
        m_assDist(static_cast<float>(page.GetOrgHorAss())) {
    // Pin less local pin is the parent's top-left corner, so the centre comes out right wherever
    // the pin sits in the shape: pin 100, local pin 30 and width 80 give 70 + 40 = 110.
    const PointF pin = Pin(parent);
    const PointF local = parent.GetDGLocalPin().ResultPointF();
    m_centre = PointF(pin.X - local.X + m_parentBox.Width * 0.5f, pin.Y - local.Y + m_parentBox.Height * 0.5f);
    std::vector<DGItem*> subs;
    parent.GetSubShapes(subs, false, false);
    for (DGItem* sub : subs) {
      // A connector taken for a member would upset the rules that go by the number of members or
      // by the first and last of them.
      if (sub->IsConnector()) continue;
      (ShapeKinds::Of(*sub) == ShapeKinds::kOrgChartAssistant ? m_assistants : m_members).push_back(sub);
    }
  }

  int Propose(PointF& position) {
    const DGItem* top = m_parent.GetTopLvShape();
    const bool assistant = ShapeKinds::Of(m_added) == ShapeKinds::kOrgChartAssistant;
    // The top shape's code decides for the whole chart, so it is tested before the parent's own.
    if (top && top->GetMiscSheet().Layout == OrgLayoutCodes::kGrowRight)
      return assistant ? AcrossAssistant(position) : AcrossMember(position);
    const int code = m_parent.GetMiscSheet().Layout;
    // A parent's own kGrowRight counts for nothing under a top shape with another code. Code 0
    // gets no proposal either, although OrgBranchLayout lays it out as a centred row.
    if (code == 0 || code == OrgLayoutCodes::kGrowRight) return kNoProposal;
    return assistant ? Assistant(position) : Member(position, code);
  }

 private:
  static PointF Pin(DGItem& item) { return item.GetDGParentPin().ResultPointF(); }

  // The row below the parent's assistants, or below the parent.
  int FirstFreeRow(float& y) const {
    const RectF& above = m_assistants.empty() ? m_parentBox : m_assistants.back()->GetOutline();
    // With the box above ending at 100, a distance of 20 and a local pin of 15, the new top edge
    // is at 120 and the pin at 135.
    y = above.GetBottom() + m_verDist + m_local.Y;
    return LastAssistantOrParent();
  }
  // What a new first member follows: behind the last assistant it keeps the assistants in front of
  // the members.
  int LastAssistantOrParent() const { return ShapeIdOf(m_assistants.empty() ? m_parent : *m_assistants.back()); }

  int Assistant(PointF& position) const {
    const float right = m_centre.X + m_assDist + m_local.X;
    const size_t count = m_assistants.size();
    if (count == 0) {
      position = PointF(right, m_parentBox.GetBottom() + m_verDist + m_local.Y);
      return ShapeIdOf(m_parent);
    }
    if (count == 1) {
      // The second assistant shares the first one's row, left of the centre line. With the centre
      // at 200, spacing 10, width 60 and local pin 30 the pin is at 160, so the box runs from 130
      // to 190.
      position = PointF(m_centre.X - m_assDist - m_addedBox.Width + m_local.X,
                        m_parentBox.GetBottom() + m_verDist + m_local.Y);
      return ShapeIdOf(*m_assistants.front());
    }
    const RectF last = m_assistants.back()->GetOutline();
    const float below = last.GetBottom() + m_verDist + m_local.Y;
    position = count % 2 == 1 ? PointF(m_centre.X - m_assDist - last.Width + m_local.X, below) : PointF(right, below);
    return ShapeIdOf(*m_assistants.back());
  }

  int Member(PointF& position, int code) const {
    using namespace OrgLayoutCodes;
    switch (code) {
      case kRowCentred:
        return RowCentred(position);
      case kFours:
        return Fours(position);
      case kRowEndingUnder:
        return RowEndingUnder(position);
      case kRowStartingUnder:
        return RowStartingUnder(position);
      case kPairs:
        return Pairs(position);
      case kColumnRightOfEdge:
        // The right edge ends two gaps inside the parent's: for a parent's edge at 300, a gap of
        // 10 and a width of 80 the box runs from 200 to 280. PlaceColumn arrives at the same
        // place, one gap from its line and one from the contour.
        return Column(position, m_parentBox.GetRight() - 2 * m_horDist - m_addedBox.Width + m_local.X);
      case kColumnLeftOfEdge:
      case kColumnRightOfPin:
        return Column(position, m_parentBox.X + 2 * m_horDist + m_local.X);
      case kColumnLeftOfPin:
        return Column(position, m_centre.X - m_addedBox.Width + m_local.X);
      default:
        return kNoProposal;
    }
  }

  // Beside the member's top, right of it (or left of it).
  PointF RightOf(const RectF& box) const { return PointF(box.GetRight() + m_horDist + m_local.X, box.Y + m_local.Y); }
  // Here the new shape's own width counts, not the neighbour's: its right edge must end one gap
  // before the box.
  PointF LeftOf(const RectF& box) const {
    return PointF(box.X - m_horDist - m_addedBox.Width + m_local.X, box.Y + m_local.Y);
  }

  // A row grows on the side where it reaches less far from the centre.
  int RowCentred(PointF& position) const {
    if (m_members.empty()) {
      const int result = FirstFreeRow(position.Y);
      position.X = m_centre.X;
      return result;
    }
    DGItem& first = *m_members.front();
    DGItem& last = *m_members.back();
    // The pins' distances from the centre decide. With the centre at 200, the first pin at 100 and
    // the last at 320, the right side reaches 120 against 100, so the new shape goes left and
    // becomes the first member. A tie, or a single member, goes right.
    if (m_members.size() >= 2 && std::fabs(Pin(last).X - m_centre.X) > std::fabs(Pin(first).X - m_centre.X)) {
      position = LeftOf(first.GetOutline());
      return LastAssistantOrParent();
    }
    position = RightOf(last.GetOutline());
    return kAtEnd;
  }

  // Rows of four: inner left, inner right, outer left, outer right.
  int Fours(PointF& position) const {
    const float innerLeft = m_centre.X - m_assDist - m_addedBox.Width + m_local.X;
    if (m_members.empty()) {
      position.X = innerLeft;
      return FirstFreeRow(position.Y);
    }
    const size_t count = m_members.size();
    const RectF last = m_members.back()->GetOutline();
    const float row = last.Y + m_local.Y;
    // The remainder is the number of places taken in the last row; 0 means the row is full and a
    // new one starts below the last member.
    switch (count % 4) {
      case 1:
        position = PointF(m_centre.X + m_assDist + m_local.X, row);
        break;
      case 2:
        // Two entries back from the count is the inner neighbour on the same side: with 6 members,
        // index 4 is the second row's inner left. With 7, index 5 is its inner right.
        position = PointF(LeftOf(m_members[count - 2]->GetOutline()).X, row);
        break;
      case 3:
        position = PointF(RightOf(m_members[count - 2]->GetOutline()).X, row);
        break;
      default:
        position = PointF(innerLeft, last.GetBottom() + m_verDist + m_local.Y);
        break;
    }
    return kAtEnd;
  }

  // This row grows to the left, so each new shape goes before the first member, in place as well
  // as in the sub list.
  int RowEndingUnder(PointF& position) const {
    if (!m_members.empty()) {
      position = LeftOf(m_members.front()->GetOutline());
      return LastAssistantOrParent();
    }
    const RectF& above = m_assistants.empty() ? m_parentBox : m_assistants.back()->GetOutline();
    // The first member ends flush with the parent: a right edge at 300 and a width of 80 put its
    // left edge at 220.
    position = PointF(m_parentBox.GetRight() - m_addedBox.Width + m_local.X, above.GetBottom() + m_verDist + m_local.Y);
    return LastAssistantOrParent();
  }

  int RowStartingUnder(PointF& position) const {
    if (!m_members.empty()) {
      position = RightOf(m_members.back()->GetOutline());
      return kAtEnd;
    }
    position.X = m_parentBox.X + m_local.X;
    return FirstFreeRow(position.Y);
  }

  int Pairs(PointF& position) const {
    const float right = m_centre.X + m_assDist + m_local.X;
    if (m_members.empty()) {
      position.X = right;
      return FirstFreeRow(position.Y);
    }
    DGItem& last = *m_members.back();
    const RectF lastBox = last.GetOutline();
    // A single member is taken to stand on the right. From two on, the last member's pin decides
    // rather than the count: left of the centre line it completes a pair, and a new row starts on
    // the right.
    if (m_members.size() == 1) {
      position = PointF(m_centre.X - m_assDist - m_addedBox.Width + m_local.X, lastBox.Y + m_local.Y);
    } else if (m_centre.X > Pin(last).X) {
      position = PointF(right, lastBox.GetBottom() + m_verDist + m_local.Y);
    } else {
      position = PointF(m_centre.X - m_assDist - lastBox.Width + m_local.X, lastBox.Y + m_local.Y);
    }
    return ShapeIdOf(last);
  }

  // A column goes on below its last member.
  int Column(PointF& position, float x) const {
    position.X = x;
    if (m_members.empty()) return FirstFreeRow(position.Y);
    // Only the last member's own box is measured, not the branch below it, which PlaceColumn does
    // take into account.
    position.Y = m_members.back()->GetOutline().GetBottom() + m_verDist + m_local.Y;
    return ShapeIdOf(*m_members.back());
  }

  // The chart grows to the right: assistants stack below the parent's
  // right, members in a column right of them.
  int AcrossAssistant(PointF& position) {
    if (m_assistants.empty()) {
      const PointF pin = Pin(m_parent);
      const PointF local = m_parent.GetDGLocalPin().ResultPointF();
      position =
          PointF(pin.X + m_parentBox.Width - local.X + m_horDist, pin.Y + m_parentBox.Height - local.Y + m_verDist);
      return ShapeIdOf(m_parent);
    }
    DGItem& last = *m_assistants.back();
    const PointF pin = Pin(last);
    const PointF local = last.GetDGLocalPin().ResultPointF();
    const RectF box = last.GetOutline();
    position = PointF(pin.X - box.Width + local.X, pin.Y + box.Height - local.Y + m_verDist);
    return ShapeIdOf(last);
  }

  int AcrossMember(PointF& position) const {
    if (m_members.empty()) {
      const RectF& beside = m_assistants.empty() ? m_parentBox : m_assistants.back()->GetOutline();
      position = PointF(beside.GetRight() + m_horDist + m_local.X, m_centre.Y);
      return LastAssistantOrParent();
    }
    DGItem& first = *m_members.front();
    DGItem& last = *m_members.back();
    // The balance of RowCentred turned upright: the new shape goes above the first member when the
    // last one's pin is farther from the centre, and below the last one otherwise, also on a tie.
    if (m_members.size() >= 2 && std::fabs(Pin(last).Y - m_centre.Y) > std::fabs(Pin(first).Y - m_centre.Y)) {
      const RectF box = first.GetOutline();
      position = PointF(box.X + m_local.X, box.Y - m_verDist - m_addedBox.Height + m_local.Y);
      return LastAssistantOrParent();
    }
    const RectF box = last.GetOutline();
    position = PointF(box.X + m_local.X, box.GetBottom() + m_verDist + m_local.Y);
    return kAtEnd;
  }

  DGItem& m_parent;
  DGItem& m_added;
  // Both boxes are measured once, on construction, so an object serves one proposal and must not
  // outlive a change to the shapes.
  const RectF m_parentBox;
  const RectF m_addedBox;
  const PointF m_local;  // the new shape's local pin
  const float m_verDist;
  const float m_horDist;
  const float m_assDist;
  PointF m_centre;
  // Both lists keep the order GetSubShapes gives; front and back are read as the first and last
  // entry of their kind.
  std::vector<DGItem*> m_assistants;
  std::vector<DGItem*> m_members;
};

}  // namespace

// Callers must test for kNoProposal before they use the position, and tell kAtEnd from an ID, as
// all three share the return value.
int DGLayout::orgBestAppendPos(DGItem* parent, DGItem* added, PointF& position) {
  DGPage* page = parent ? parent->GetPage() : nullptr;
  if (!page || !added) return kNoProposal;
  return AppendPlace(*parent, *added, *page).Propose(position);
}

int DGLayout::orgBestOrderForCntNew(DGItem* /*first*/, DGItem* /*second*/) { return -1; }
