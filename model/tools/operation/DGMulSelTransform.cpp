// The multiple selection moved, turned, resized and mirrored as one item.
// Boxes are carried by their pins about the selection's pin; lines by
// their free ends. A line's end glued to a shape that travels with the
// selection follows that shape; glued to one that stays behind it comes
// loose. A line of a chart or mind-map tree leaves the tree when only one
// side of it travels.
#include <cmath>

#include "model/core/DGConnectTo.h"
#include "model/core/ItemAngles.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGPage.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"

using Gdiplus::Matrix;
using Gdiplus::PointF;

namespace {

using Lock = DGProtectionSheetU;
constexpr unsigned kTravelling = DGMulSel::kSelTravelling;

// A wall of a floor plan, whose ends record in user cells how they join
// other walls; 3 is a joint into another wall's side.
constexpr int kWallKind = 35;
constexpr int kSideJoint = 3;

// One end of a line: its glue part, and the user cells of a wall's joint
// there (its code and the wall it meets).
struct LineEnd {
  int part;
  const char* jointCode;
  const char* jointWall;
};
constexpr LineEnd kLineBegin{DGConnectTo::kPartBegin, "BXM", "BP"};
constexpr LineEnd kLineEnd{DGConnectTo::kPartEnd, "EXM", "EP"};

PointF EndPoint(DGItem& line, const LineEnd& end) {
  return end.part == DGConnectTo::kPartBegin ? line.GetBeginPt(true) : line.GetEndPt(true);
}

void SetEndPoint(DGItem& line, const LineEnd& end, PointF point) {
  if (end.part == DGConnectTo::kPartBegin)
    line.SetBeginPt(point);
  else
    line.SetEndPt(point);
}

// The end is glued to something that does not travel with the selection.
bool GluedToStayingShape(DGItem& line, const LineEnd& end) {
  DGPage* page = line.GetPage();
  const DGConnect* record = page ? page->GetConnectFrom(line.GetID(), end.part) : nullptr;
  if (!record) return false;
  DGObject* target = page->GetObjectByID(record->ToShape);
  const DGItem* shape = target ? target->ObjToItem() : nullptr;
  return !shape || !shape->IsSelFlag(kTravelling);
}

// A wall whose end left the side of the wall it met gives up the joint.
void DropSideJoint(DGItem& wall, const LineEnd& end) {
  if (ShapeKinds::Of(wall) != kWallKind) return;
  DGVariantSheet& cells = wall.GetUserSheet();
  DGVariant* code = cells.GetByName(end.jointCode, true);
  if (!code || std::trunc(code->Value.ResultFloat()) != kSideJoint) return;
  code->Value.SetResultInt(0);
  if (DGVariant* met = cells.GetByName(end.jointWall, true)) {
    met->Value.ClearFormula();
    met->Value.SetResultInt(0);
  }
  std::vector<FValue*> changed{&code->Value};
  DGOpeAssist::UpdateFormulaValueHS(&wall, changed, true, true);
}

// Frees the end from a shape that stays behind, as a move does.
void UnglueFromStayingShape(DGItem& line, const LineEnd& end) {
  if (!GluedToStayingShape(line, end)) return;
  DGConnectTo free;
  line.ConnectToCPoint(free, end.part == DGConnectTo::kPartBegin);
  DropSideJoint(line, end);
}

void RecordHierarchyChange(DGItem& item) {
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddChangedItem(&item, DGItem::kUndoHierarchy);
}

// Takes the item out of its super-shape's tree.
void LeaveSuperShape(DGItem& super, DGItem& item) {
  super.RemoveSubShape(static_cast<int>(item.GetID()));
  item.GetMiscSheet().SuperLevel = 0;
}

// A line of a tree, and the shape it leads to below its super-shape, leave
// the tree when the super-shape and that shape do not travel together.
void DetachFromHierarchy(DGItem& line) {
  if (line.GetMiscSheet().SuperLevel == 0) return;
  DGItem* super = line.GetSuperShape();
  if (!super) return;
  DGItem* below = line.GetShapeConToSuperViaMe();
  if (!super->IsSelFlag(kTravelling)) {
    RecordHierarchyChange(*super);
    LeaveSuperShape(*super, line);
    if (!below) return;
    RecordHierarchyChange(*below);
    LeaveSuperShape(*super, *below);
  } else if (below && !below->IsSelFlag(kTravelling)) {
    RecordHierarchyChange(*below);
    RecordHierarchyChange(*super);
    LeaveSuperShape(*super, line);
    LeaveSuperShape(*super, *below);
  }
}

void MoveLine(DGItem& line, float dx, float dy) {
  DetachFromHierarchy(line);
  for (const LineEnd& end : {kLineBegin, kLineEnd}) {
    UnglueFromStayingShape(line, end);
    if (!line.IsConnected(end.part)) SetEndPoint(line, end, EndPoint(line, end) + PointF(dx, dy));
  }
  line.MoveUpdateText(dx, dy);
}

void TurnLine(DGItem& line, const Matrix& turn) {
  DetachFromHierarchy(line);
  for (const LineEnd& end : {kLineBegin, kLineEnd}) {
    if (GluedToStayingShape(line, end)) line.RemoveConnect(end.part);
    if (!line.IsConnected(end.part)) SetEndPoint(line, end, turn.Transform(EndPoint(line, end)));
  }
}

bool EndLocked(const DGItem& line) { return line.IsLockFlag(Lock::kLockBegin | Lock::kLockEnd); }

// Marks the members travelling for the time of one Move or Rotate.
class Travel {
 public:
  explicit Travel(DGMulSel& selection) : m_selection(selection) { m_selection.AddSelFlag(kTravelling, true); }
  ~Travel() { m_selection.RemoveSelFlag(kTravelling, true); }
  Travel(const Travel&) = delete;
  Travel& operator=(const Travel&) = delete;

 private:
  DGMulSel& m_selection;
};

// The old and the new operate rectangle of a resize, and the maps between
// their frames and the page.
struct Resize {
  PointF oldPin, newPin;
  float sx, sy;  // new over old width and height
  Matrix pageToOld, newToPage;

  // A point of the page carried from the old box to the new one; a
  // coordinate locked keeps its value in the old frame.
  PointF Carry(PointF point, bool keepX, bool keepY) const {
    PointF p = pageToOld.Transform(point);
    if (!keepX) p.X = (p.X - oldPin.X) * sx + newPin.X;
    if (!keepY) p.Y = (p.Y - oldPin.Y) * sy + newPin.Y;
    return newToPage.Transform(p);
  }
};

// Where the pin of a box resized by a handle lies, in the unturned frame
// of the old box (top left corner `topLeft`, size w0 x h0; new size w1 x
// h1, new local pin `local`): the point opposite the handle stays.
PointF ResizedPin(unsigned handle, PointF topLeft, float w0, float h0, float w1, float h1, PointF local) {
  const float left = topLeft.X + local.X;
  const float right = topLeft.X + w0 - w1 + local.X;
  const float centre = topLeft.X + w0 / 2 - w1 / 2 + local.X;
  const float top = topLeft.Y + local.Y;
  const float bottom = topLeft.Y + h0 - h1 + local.Y;
  const float middle = topLeft.Y + h0 / 2 - h1 / 2 + local.Y;
  switch (handle) {
    case 10:
      return {right, bottom};
    case 11:
      return {centre, bottom};
    case 12:
      return {left, bottom};
    case 13:
      return {left, middle};
    case 14:
      return {left, top};
    case 15:
      return {centre, top};
    case 16:
      return {right, top};
    case 17:
      return {right, middle};
    default:
      return {(2 * topLeft.X + w0 - w1) / 2 + local.X, (2 * topLeft.Y + h0 - h1) / 2 + local.Y};
  }
}

void ResizeLine(DGItem& line, const Resize& resize) {
  const bool widthLocked = line.IsLockFlag(Lock::kLockWidth);
  if (!line.IsConnected(DGConnectTo::kPartBegin) && !line.IsLockFlag(Lock::kLockBegin) &&
      !(widthLocked && line.IsLockFlag(Lock::kLockEnd)))
    line.SetBeginPt(resize.Carry(line.GetBeginPt(true), false, false));
  if (!line.IsConnected(DGConnectTo::kPartEnd) && !line.IsLockFlag(Lock::kLockEnd) &&
      !(widthLocked && line.IsLockFlag(Lock::kLockBegin)))
    line.SetEndPt(resize.Carry(line.GetEndPt(true), false, false));
}

// A box whose width lies along the selection's width (or turned half
// round) rather than along its height.
// The difference is wrapped first: -260 is a quarter turn, not a half.
bool AlignedWith(float memberAngle, float selectionAngle) {
  const float r = WrapItemAngle(memberAngle - selectionAngle);
  return (r > -45 && r < 45) || r > 135 || r < -135;
}

void ResizeBox(DGItem& box, const Resize& resize, float selectionAngle) {
  const bool lockW = box.IsLockFlag(Lock::kLockWidth);
  const bool lockH = box.IsLockFlag(Lock::kLockHeight);
  const bool aligned = AlignedWith(box.GetGlobalAngle(), selectionAngle);
  const float along = aligned ? resize.sx : resize.sy;
  const float across = aligned ? resize.sy : resize.sx;
  float sx = lockW ? 1 : along;
  float sy = lockH ? 1 : across;
  if (box.IsLockFlag(Lock::kLockCalcWH)) {
    const bool fixed = lockW || lockH;
    sx = fixed ? 1 : resize.sx;
    sy = fixed ? 1 : resize.sy;
  }
  const PointF pin =
      resize.Carry(box.GetGlobalPin(), box.IsLockFlag(Lock::kLockMoveX), box.IsLockFlag(Lock::kLockMoveY));
  box.SetGlobalPin(pin, true);
  box.UpdateTransform();
  // A table keeps its rows' heights.
  box.ScaleToRatio(sx, box.ObjToTable() ? 1 : sy, 0);
}

bool IsPositiveSize(float size) { return std::isfinite(size) && size > 0; }

}  // namespace

void DGMulSel::Move(float dx, float dy, bool force) {
  if (!std::isfinite(dx) || !std::isfinite(dy)) return;
  {
    const Travel travel(*this);
    for (DGItem* member : m_members) {
      if (!member->IsConnector())
        member->Move(dx, dy, force);
      else if (force || !EndLocked(*member))
        MoveLine(*member, dx, dy);
    }
  }
  if (m_temporary) return;
  m_parentPin.X.SetResultFloat(m_parentPin.X.ResultFloat() + dx);
  m_parentPin.Y.SetResultFloat(m_parentPin.Y.ResultFloat() + dy);
  UpdateTransform();
  UpdateOutline(false);
}

void DGMulSel::MoveForDisplay(float dx, float dy, bool asChild) {
  DGItem::MoveForDisplay(dx, dy, asChild);
  for (DGItem* member : m_members) member->MoveForDisplay(dx, dy, false);
}

void DGMulSel::Rotate(float angle) {
  if (!std::isfinite(angle)) return;
  m_angle.SetResultFloat(WrapItemAngle(m_angle.ResultFloat() + angle));
  UpdateTransform();
  {
    const Travel travel(*this);
    const PointF pin = m_parentPin.ResultPointF();
    Matrix turn;
    turn.RotateAt(angle, pin);
    for (DGItem* member : m_members) {
      if (member->IsConnector()) {
        if (!EndLocked(*member)) TurnLine(*member, turn);
      } else if (!member->IsLockFlag(Lock::kLockMoveX | Lock::kLockMoveY | Lock::kLockRotate)) {
        member->RotateAt(angle, pin);
      }
    }
  }
  UpdateOutline(false);
}

void DGMulSel::ScaleOffset(float dw, float dh, unsigned anchor) {
  const float w0 = GetWidth();
  const float h0 = GetHeight();
  // The members scale by ratios of the sizes: a box without a usable size
  // has none to give.
  if (!std::isfinite(dw) || !std::isfinite(dh) || !IsPositiveSize(w0) || !IsPositiveSize(h0)) return;
  if (w0 + dw < kMinOperateSize) dw = kMinOperateSize - w0;
  if (h0 + dh < kMinOperateSize) dh = kMinOperateSize - h0;
  const PointF oldPin = GetGlobalPin();
  const PointF topLeft = GetTopLeftPt();
  m_width.SetResultFloat(w0 + dw);
  m_height.SetResultFloat(h0 + dh);
  EvaluateFormula(m_localPin);
  const float w1 = GetWidth();
  const float h1 = GetHeight();
  const float angle = GetGlobalAngle();
  Matrix oldToPage;
  oldToPage.RotateAt(angle, oldPin);
  const PointF newPin = oldToPage.Transform(ResizedPin(anchor, topLeft, w0, h0, w1, h1, m_localPin.ResultPointF()));
  m_parentPin.X.SetResultFloat(newPin.X);
  m_parentPin.Y.SetResultFloat(newPin.Y);
  Resize resize{oldPin, newPin, w1 / w0, h1 / h0, {}, {}};
  resize.pageToOld.RotateAt(-angle, oldPin);
  resize.newToPage.RotateAt(angle, newPin);
  const float ownAngle = m_angle.ResultFloat();
  for (DGItem* member : m_members) {
    if (member->IsConnector())
      ResizeLine(*member, resize);
    else
      ResizeBox(*member, resize, ownAngle);
  }
  UpdateTransform();
  UpdateOutline(false);
}

void DGMulSel::FlipX() {
  m_flipX.InvertBool();
  m_angle.SetResultFloat(-m_angle.ResultFloat());
  UpdateTransform();
  for (DGItem* member : m_members) member->FlipX();
}

void DGMulSel::FlipY() {
  m_flipY.InvertBool();
  m_angle.SetResultFloat(-m_angle.ResultFloat());
  UpdateTransform();
  for (DGItem* member : m_members) member->FlipY();
}
