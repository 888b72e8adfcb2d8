/*
 * Works out where the sub-topics of a mind-map topic go and reglues their connectors to fitting
 * sides. LayOutBranch measures a topic from the last record in the shared target list, chooses one
 * or two stacks by its layout code and passes them to PlaceStack, which appends a record for each
 * sub-topic and lays out its branch before placing the next. Positions are only collected in that
 * list, and corrected there by shifting runs of records. The caller must therefore have added the
 * topic's own record last before calling LayOut.
 */
#include "model/layout/mmBranchLayout.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "model/core/CPointDirections.h"
#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGFlexibleLine.h"
#include "model/layout/mmManager.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

using namespace CPointDirections;

// The undo record of a sub-topic that the engine changes: its whole state.
constexpr int kChangeWhole = DGItem::kUndoFull;

// A local pin this close to where it should be is left as it is.
constexpr float kPinTolerance = 0.5f;

// The layout code a sub-topic keeps under its topic's code, or the one it
// is given instead.
int UnderTreeDown(int code) {
  return code == mmLytTreeDown || code == mmLytHangBoth || code == mmLytHangLeft || code == mmLytHangRight
             ? code
             : mmLytTreeDown;
}
// Sideways trees allow no other code below them, so the stored code is ignored and the whole
// branch runs the same way.
int UnderTreeRight(int) { return mmLytTreeRight; }
int UnderTreeLeft(int) { return mmLytTreeLeft; }
int UnderHangRight(int code) { return code == mmLytHangRight || code == mmLytTreeRight ? code : mmLytHangRight; }
int UnderHangLeft(int code) { return code == mmLytHangLeft || code == mmLytTreeLeft ? code : mmLytHangLeft; }

bool IsServed(int code) {
  switch (code) {
    case mmLytTreeDown:
    case mmLytHangBoth:
    case mmLytHangLeft:
    case mmLytHangRight:
    case mmLytTreeRight:
    case mmLytTreeLeft:
    case mmLytBalanced:
      return true;
    default:
      return false;
  }
}

// Lead and Extent give the start and size along the stacking axis, X for a row and Y for a column,
// so PlaceStack needs one set of arithmetic. Lead returns a reference because callers assign
// through it.
float& Lead(RectF& rect, bool row) { return row ? rect.X : rect.Y; }
float Extent(const RectF& rect, bool row) { return row ? rect.Width : rect.Height; }

PointF LocalPin(DGItem& item) { return item.GetDGLocalPin().ResultPointF(); }

// Records the sub-topic, and the cell about to change, in the pending
// undo step of the command that lays the map out.
void RecordChange(DGItem& sub, FValue* cell) {
  // Outside a pending undo step the layout still changes the shapes, but records nothing.
  if (!DGOpeAssist::UndoActReady()) return;
  DGOpeAssist::s_pUndoAction->AddChangedItem(&sub, kChangeWhole);
  if (cell) DGOpeAssist::s_pUndoAction->AddRebValue(cell);
}

void ForceLayoutCode(DGItem& sub, int code) {
  int& layout = sub.GetMiscSheet().Layout;
  if (layout == code) return;
  RecordChange(sub, nullptr);
  layout = code;
}

// Brings the local pin X to the middle or an edge, keeping the pin where
// it is: the shape shifts, and its stored outline with it.
void FixLocalPinX(DGItem& sub, float wanted, const char* formula) {
  FFloat& cell = sub.GetDGLocalPin().X;
  const float old = cell.ResultFloat();
  if (std::fabs(old - wanted) <= kPinTolerance) return;
  // Must come before the cell is written, so that the step holds the old value.
  RecordChange(sub, &cell);
  // With a formula the pin goes on following the width when the shape is resized later; the left
  // edge is 0 at every width and needs none.
  if (formula) {
    cell.SetFormulaForce(formula);
    cell.RebuildDependents();
    cell.SetFloatValue(wanted);
  } else {
    cell.SetResultFloatForce(wanted);
    cell.RebuildDependents();
  }
  sub.UpdateTransform();
  // For a shape 100 wide whose local pin goes from 50 to 100, the outline moves by 50 - 100 = -50:
  // the pin stays put and the shape shifts left.
  sub.OffsetOutline(old - wanted, 0);
  std::vector<FValue*> trans{&sub.GetDGTrans()};
  DGOpeAssist::UpdateFormulaValueHS(&sub, trans, true, false);
}

}  // namespace

mmBranchLayout::mmBranchLayout(DGPage& page, std::vector<sLytShapeTarPos>& targets, std::vector<DGItem*>& connectors)
    : m_page(page), m_targets(targets), m_connectors(connectors) {}

void mmBranchLayout::LayOut(DGItem& topic, RectF& branch) {
  // Marked as placed up front, so that a sub list leading back to the topic cannot place it again.
  m_placed.insert(&topic);
  LayOutBranch(topic, branch, 0);
}

void mmBranchLayout::LayOutBranch(DGItem& item, RectF& branch, int depth) {
  // Measure reads the last target record, so an empty list must stop here; the depth limit bounds
  // the recursion.
  if (depth >= kMaxDepth || m_targets.empty()) return;
  int code = item.GetMiscSheet().Layout;
  if (code == 0) code = mmLytTreeDown;
  // A topic with any other code keeps its own place, but nothing below it is placed or reglued.
  if (!IsServed(code)) return;
  // Has to run before any sub-topic is placed, while the topic's own record is still the last one.
  const Topic topic = Measure(item, code);
  const std::vector<DGItem*> subs = SubTopics(item);

  // The stacks that the codes build, by side.
  const auto sideways = [&topic](bool left) {
    // A column beside the topic, centred on the height of its pin. The edge facing the topic is
    // aligned, so left columns line up on their right edges.
    return Stack{.row = false,
                 .cross = left ? topic.left - topic.across : topic.right + topic.across,
                 .rightAlign = left,
                 .pin = left ? PinAt::RightEdge : PinAt::LeftEdge,
                 .forced = left ? UnderTreeLeft : UnderTreeRight,
                 .endDir = left ? kRight : kLeft,
                 .beginDir = topic.root ? kCentre : (left ? kLeft : kRight),
                 .centred = true,
                 .start = 0,
                 .reversed = false,
                 .firstAtFloor = true,
                 .recentre = Recentre::WhenGrown};
  };
  const auto hanging = [&topic](bool left) {
    // A column below the topic, set off to one side of its centre line. It starts at a fixed
    // height and grows downwards, so it is never centred again.
    return Stack{.row = false,
                 .cross = left ? topic.centreX - topic.across : topic.centreX + topic.across,
                 .rightAlign = left,
                 .pin = left ? PinAt::RightEdge : PinAt::LeftEdge,
                 .forced = left ? UnderHangLeft : UnderHangRight,
                 .endDir = left ? kRight : kLeft,
                 .beginDir = topic.root ? kCentre : kBottom,
                 .centred = false,
                 .start = topic.bottom + topic.down,
                 .reversed = false,
                 .firstAtFloor = false,
                 .recentre = Recentre::None};
  };
  const Stack row{.row = true,
                  .cross = topic.bottom + topic.down,
                  .rightAlign = false,
                  .pin = PinAt::Middle,
                  .forced = UnderTreeDown,
                  .endDir = kTop,
                  .beginDir = kBottom,  // the root's too
                  .centred = true,
                  .start = 0,
                  .reversed = false,
                  .firstAtFloor = true,
                  .recentre = Recentre::WhenGrown};

  switch (code) {
    case mmLytTreeDown:
      PlaceStack(topic, subs, row, branch, depth);
      break;
    case mmLytTreeRight:
      PlaceStack(topic, subs, sideways(false), branch, depth);
      break;
    case mmLytTreeLeft:
      PlaceStack(topic, subs, sideways(true), branch, depth);
      break;
    case mmLytHangRight:
      PlaceStack(topic, subs, hanging(false), branch, depth);
      break;
    case mmLytHangLeft:
      PlaceStack(topic, subs, hanging(true), branch, depth);
      break;
    case mmLytHangBoth:
      // The 0 means that no count is too small to split; a single sub-topic still goes right,
      // since its half rounds down to 0 for the left.
      TwoSides(topic, subs, hanging(false), hanging(true), 0, branch, depth);
      break;
    case mmLytBalanced: {
      // The left side reads bottom to top, so that the map runs round the
      // main idea clockwise.
      Stack left = sideways(true);
      left.reversed = true;
      left.recentre = Recentre::WhenOff;
      // With fewer than 3 sub-topics all go right; 3 are split into 2 right and 1 left.
      TwoSides(topic, subs, sideways(false), left, 3, branch, depth);
      break;
    }
    default:
      break;
  }
}

mmBranchLayout::Topic mmBranchLayout::Measure(DGItem& item, int code) const {
  const DGMiscSheet& misc = item.GetMiscSheet();
  const bool top = misc.SuperLevel <= 0;
  const bool root = top && ShapeKinds::Of(item) == ShapeKinds::kCentralTopic;
  const RectF outline = item.GetOutline();
  const PointF pin = LocalPin(item);
  const sLytShapeTarPos& own = m_targets.back();
  // Target records hold the position of the pin, not of the corner. With the pin at 300 and a
  // local pin of 50 the left edge is 250, and a width of 100 puts the right edge at 350.
  const float left = own.m_fX - pin.X;
  const float major = static_cast<float>(mmManager::mmSpacing(m_page, true));
  const float minor = static_cast<float>(mmManager::mmSpacing(m_page, false));
  // For a tree down with spacings of 25 and 10, across is 12 and down is 20; a central topic
  // doubles them to 24 and 40.
  float across = code == mmLytTreeDown ? std::trunc(major / 2) : major;
  float down = code == mmLytTreeDown ? 2 * minor : minor;
  if (root) {
    across *= 2;
    down *= 2;
  }
  bool vertical = false;
  const eFlexoStyle style = mmManager::mmFlexoStyle(code, static_cast<eFlexoStyle>(misc.FlexoStyle), top, vertical);
  return Topic{item,
               root,
               code,
               own.m_fX,
               own.m_fY,
               left,
               left + outline.Width,
               left + outline.Width * 0.5f,
               own.m_fY - pin.Y + outline.Height,
               across,
               down,
               style,
               vertical};
}

std::vector<DGItem*> mmBranchLayout::SubTopics(DGItem& item) {
  std::vector<DGItem*> listed;
  item.GetmmSubShapes(listed, false, true, true);
  std::vector<DGItem*> subs;
  // The set is shared by the whole run, so a sub-topic listed twice, or under two topics, goes to
  // the first that asks. All subs of a topic are claimed before any of their branches is laid out.
  for (DGItem* sub : listed)
    if (m_placed.insert(sub).second) subs.push_back(sub);
  return subs;
}

void mmBranchLayout::TwoSides(const Topic& topic, const std::vector<DGItem*>& subs, const Stack& right,
                              const Stack& left, size_t allRightBelow, RectF& branch, int depth) {
  std::vector<DGItem*> sides[2];
  const size_t count = subs.size();
  // The right side takes the odd one: 5 sub-topics give 3 right and 2 left.
  const size_t rightCount = count < allRightBelow ? count : count - count / 2;
  for (size_t k = 0; k < count; ++k) {
    bool onLeft = k >= rightCount;
    // Unless all directions are being updated, each sub-topic stays on the side where it now
    // stands, whatever the counts. One whose middle is exactly at the topic's pin goes left.
    if (!mmManager::s_bUpdateAllDir) {
      const RectF outline = subs[k]->GetOutline();
      onLeft = !(topic.x < outline.X + outline.Width * 0.5f);
    }
    // The flag serves as the index: 0 is the right side, 1 the left.
    sides[onLeft].push_back(subs[k]);
  }
  PlaceStack(topic, sides[0], right, branch, depth);
  PlaceStack(topic, sides[1], left, branch, depth);
}

void mmBranchLayout::PlaceStack(const Topic& topic, const std::vector<DGItem*>& subs, const Stack& stack, RectF& branch,
                                int depth) {
  if (subs.empty()) return;
  const bool row = stack.row;
  const float gap = row ? topic.across : topic.down;
  std::vector<Placed> placed;
  // The planned length covers only the sub-topics and their gaps; what their branches add is found
  // in the loop and evened out at the end.
  const float length = Prepare(subs, stack, gap, placed);
  if (stack.reversed) std::reverse(placed.begin(), placed.end());

  // From here to the end of the list every record belongs to this stack, branches included, which
  // lets one shift move it as a whole.
  const size_t firstRecord = m_targets.size();
  for (size_t k = 0; k < placed.size(); ++k) {
    Placed& sub = placed[k];
    Connect(topic, *sub.item, stack);
    // Half the planned length before the pin: with the pin at 200 and a length of 90 the first
    // sub-topic starts at 155.
    if (k == 0)
      Lead(sub.own, row) = stack.centred ? (row ? topic.x : topic.y) - length * 0.5f : stack.start;
    else
      Lead(sub.own, row) = Lead(placed[k - 1].grown, row) + Extent(placed[k - 1].grown, row) + gap;
    // Kept as an index because the list grows during the recursion, which may move its elements in
    // memory.
    const size_t record = m_targets.size();
    const PointF pin = LocalPin(*sub.item);
    // Must be the last record when LayOutBranch is entered below, since Measure takes the
    // sub-topic's position from there.
    m_targets.push_back(sLytShapeTarPos{sub.item, sub.own.X + pin.X, sub.own.Y + pin.Y});
    // FLT_MIN is the smallest positive normal float, in effect 0. The first of a centred stack may
    // thus reach back before its start and is pushed on only if its branch passes below 0: one
    // starting at -30 moves by 30.
    const float remembered = k == 0 && stack.firstAtFloor ? FLT_MIN : Lead(sub.own, row);
    sub.grown = sub.own;
    // Widens grown to take in everything placed below the sub-topic; a leaf keeps its own outline.
    if (!sub.item->GetMiscSheet().SubLevel.empty()) LayOutBranch(*sub.item, sub.grown, depth + 1);
    // The branch reaches back over the gap before it: push it on.
    const float back = remembered - Lead(sub.grown, row);
    if (back > 0) {
      // If a sub-topic starts at 100 and its branch at 80, both move on by 20. All records from
      // this one on are its own branch, as later sub-topics have none yet.
      ShiftRecords(record, row, back);
      // The rectangles must follow the records, because the next sub-topic is placed after grown
      // and the recentring below reads own.
      Lead(sub.own, row) += back;
      Lead(sub.grown, row) += back;
    }
  }

  if (stack.recentre != Recentre::None) {
    // The span from the first sub-topic's start to the last one's end, less the planned length. If
    // 90 was planned and 130 used, extra is 40 and the stack moves back by 20 to be centred again.
    const float extra =
        Lead(placed.back().own, row) + Extent(placed.back().own, row) - Lead(placed.front().own, row) - length;
    // WhenGrown acts only on a stack that became longer, in effect by more than 2; WhenOff also
    // acts on a shorter one.
    const bool off = stack.recentre == Recentre::WhenGrown ? extra > 1 && extra * 0.5f > 1 : std::fabs(extra) > 1;
    if (off) {
      ShiftRecords(firstRecord, row, -extra * 0.5f);
      // Only grown is corrected, as own is not read again after this.
      for (Placed& sub : placed) Lead(sub.grown, row) -= extra * 0.5f;
    }
  }
  // For a nested call, branch is the grown rectangle of the sub-topic one level up, so the extent
  // passes upwards through the recursion.
  for (const Placed& sub : placed) RectF::Union(branch, branch, sub.grown);
}

float mmBranchLayout::Prepare(const std::vector<DGItem*>& subs, const Stack& stack, float gap,
                              std::vector<Placed>& placed) const {
  float length = 0;
  for (DGItem* sub : subs) {
    // Stored before the recursion, so that LayOutBranch already reads the new code from the
    // sub-topic.
    ForceLayoutCode(*sub, stack.forced(sub->GetMiscSheet().Layout));
    const float width = sub->GetWidth();
    switch (stack.pin) {
      case PinAt::Middle:
        FixLocalPinX(*sub, width * 0.5f, "Width*0.5");
        break;
      case PinAt::RightEdge:
        FixLocalPinX(*sub, width, "Width");
        break;
      case PinAt::LeftEdge:
        FixLocalPinX(*sub, 0, nullptr);
        break;
    }
    // Read only after the pin was fixed, since that may have shifted the outline.
    RectF rect = sub->GetOutline();
    if (stack.row)
      rect.Y = stack.cross;
    else
      rect.X = stack.rightAlign ? stack.cross - rect.Width : stack.cross;
    length += Extent(rect, stack.row) + gap;
    placed.push_back(Placed{sub, rect, rect});
  }
  // Takes off the gap counted after the last one: two shapes of 40 with a gap of 10 give 100 - 10
  // = 90. The list must not be empty, which PlaceStack checks first.
  return length - gap;
}

void mmBranchLayout::Connect(const Topic& topic, DGItem& sub, const Stack& stack) {
  const int prev = topic.item.GetMiscSheet().GetPrevID(static_cast<int>(sub.GetID()));
  DGObject* object = prev > 0 ? m_page.GetObjectByID(static_cast<unsigned long>(prev)) : nullptr;
  DGFlexibleLine* connector = object ? object->ObjToFlexibleLine() : nullptr;
  // A sub-topic without a flexible connector is still placed; only the gluing is skipped.
  if (!connector) return;
  connector->SetFlexiStyle(topic.style, topic.vertical);
  // Each wanted point is asked for first, so that a missing one is added
  // even where nothing is glued anew.
  const int end = sub.GetCPointAtDir(stack.endDir, false);
  Reglue(*connector, DGConnectTo::kPartEnd, sub, end);
  const int begin = topic.item.GetCPointAtDir(stack.beginDir, false);
  // Reglue comes first in the condition, so it runs even when the update is forced. A connector
  // whose far end alone was reglued is not listed.
  if (Reglue(*connector, DGConnectTo::kPartBegin, topic.item, begin) || mmManager::s_bForceUpCons)
    m_connectors.push_back(connector);
}

bool mmBranchLayout::Reglue(DGItem& connector, int fromPart, DGItem& shape, int point) {
  const DGConnect* record = GlueFrom(connector, fromPart);
  const int part = DGConnectTo::kPartInwardBase + point;
  // Only an end already glued to this very shape is moved to another point. Ends that are loose or
  // glued elsewhere stay as they are, and one already at the point is not reported as changed.
  if (!record || record->ToShape != shape.GetID() || record->ToPart == part) return false;
  const bool begin = fromPart == DGConnectTo::kPartBegin;
  DGConnectTo target;
  target.m_nShapeID = shape.GetID();
  target.m_nPart = part;
  target.m_pt = shape.GetCPointPos(point);
  connector.SetEndsVal(target.m_pt, begin);
  connector.ConnectToCPoint(target, begin);
  return true;
}

DGConnect* mmBranchLayout::GlueFrom(const DGItem& connector, int fromPart) {
  std::vector<DGConnect>& table = m_page.GetConnects();
  const auto lookUp = [&]() -> DGConnect* {
    const auto found = m_glues.find(connector.GetID());
    if (found == m_glues.end()) return nullptr;
    const size_t at = fromPart == DGConnectTo::kPartBegin ? found->second.begin : found->second.end;
    // Points into the page's table, so it must not be kept across a change in the table's size.
    return at == kNoGlue ? nullptr : &table[at];
  };
  // A glue changes a record in place, which leaves the index valid; a
  // table that grew, shrank or shifted under it is indexed again.
  if (table.size() == m_gluesIndexed) {
    DGConnect* record = lookUp();
    // At an unchanged size a missing entry is believed as it is; a found one must still match the
    // connector and the end, or the table is indexed again.
    if (!record || (record->FromShape == connector.GetID() && record->FromPart == fromPart)) return record;
  }
  IndexGlues(table);
  return lookUp();
}

void mmBranchLayout::IndexGlues(const std::vector<DGConnect>& table) {
  m_glues.clear();
  for (size_t k = 0; k < table.size(); ++k) {
    GlueEnds& ends = m_glues[table[k].FromShape];
    // When several records name the same end of a connector, the first in the table counts.
    if (table[k].FromPart == DGConnectTo::kPartBegin && ends.begin == kNoGlue) ends.begin = k;
    if (table[k].FromPart == DGConnectTo::kPartEnd && ends.end == kNoGlue) ends.end = k;
  }
  m_gluesIndexed = table.size();
}

void mmBranchLayout::ShiftRecords(size_t first, bool row, float delta) {
  // Has no upper bound, so it is right only while all records from first on belong to what is
  // being moved.
  for (size_t k = first; k < m_targets.size(); ++k) (row ? m_targets[k].m_fX : m_targets[k].m_fY) += delta;
}
