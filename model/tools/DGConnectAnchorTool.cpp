// The connection-point tool's press, drag and release, its edit steps and
// its overlay.
#include "model/tools/DGConnectAnchorTool.h"

#include <cmath>
#include <vector>

#include "model/connect/DGConnectLine.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGCPointSheet.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/UndoBpShape.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/Pen.h"

using Gdiplus::PointF;

namespace {

// The hit code of a pressed connection point.
constexpr unsigned kHitAnchor = 26;
// The view event of an edited shape.
constexpr int kEventShapeEdited = 2;
// The X over the selected point: half its span, its pen.
constexpr float kAnchorMarkReach = 3;
// Alpha 0xC8 is 200 of 255, so the shape under the magenta X still shows through a little.
constexpr Gdiplus::ARGB kAnchorMarkColor = 0xC8FF00FF;
constexpr float kAnchorMarkWidth = 2;

// Shape and row alone decide. The position is left out, so a point that has been moved still
// counts as the same one.
bool SamePoint(const DGConnectTo& a, const DGConnectTo& b) {
  return a.m_nShapeID == b.m_nShapeID && a.m_nPart == b.m_nPart;
}

// The connectors glued to the item.
std::vector<DGItem*> GluedTo(DGPage& page, const DGItem& item) {
  std::vector<DGItem*> glued;
  // A connector with both ends glued to the item has two records and is listed twice.
  for (const DGConnect& record : page.GetConnects()) {
    if (record.ToShape != item.GetID()) continue;
    // A record whose shape the page does not find, or whose object is no item, is passed over, so
    // callers get no null pointers.
    DGObject* object = page.GetObjectByID(record.FromShape);
    if (DGItem* from = object ? object->ObjToItem() : nullptr) glued.push_back(from);
  }
  return glued;
}

}  // namespace

DGConnectAnchorTool::DGConnectAnchorTool(DGToolSet* toolSet) : DGTool(toolSet, eToolConnectAnchor) {}

// Walks the active layer from its first child and stops at the first item that reports a point
// there. Where points of several items overlap, the order of the children decides, not the
// distance.
bool DGConnectAnchorTool::GetAnchorAt(PointF point, DGConnectTo& out) {
  out.Reset();
  DGLayer* layer = GetActiveLayer();
  if (!layer) return false;
  for (DGObject* child = layer->GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (item && item->GetCPointAt(point, out)) return true;
  }
  // The items that missed were handed the same record, so it is emptied again before the answer is
  // false.
  out.Reset();
  return false;
}

// The tool keeps IDs, not pointers, between press and release and looks the item up each time, so
// a shape that has left the page gives null. ID 0 stands for no shape and is not looked up.
DGItem* DGConnectAnchorTool::ItemOnPage(unsigned long id) const {
  DGPage* page = GetActivePage();
  DGObject* object = page && id ? page->GetObjectByID(id) : nullptr;
  return object ? object->ObjToItem() : nullptr;
}

void DGConnectAnchorTool::SelectPressedPoint() {
  // Selecting the shape drops the tool's records with its handles.
  const DGConnectTo pressed = m_pressed;
  DGItem* owner = ItemOnPage(pressed.m_nShapeID);
  if (owner && owner != GetActiveObj()) SelectObject(owner);
  // Written only after SelectObject, which would otherwise empty both records through
  // DisableHandleCpts. When the owner is already the active object nothing is reselected and its
  // handles stay.
  m_selected = pressed;
  m_pressed = pressed;
}

void DGConnectAnchorTool::Repaint() { ToolInvalidateClient(2, true); }

// The shared course of adding and moving: find the glued connectors, open the step, take the
// backups, run the change, let glue and routes follow, file the step. A change that returns null
// skips the glue and the routes, but the step is still filed.
void DGConnectAnchorTool::EditPoints(DGItem& item, unsigned name, const std::function<DGCPoint*()>& change) {
  DGPage* page = GetActivePage();
  if (!page) return;
  const std::vector<DGItem*> glued = GluedTo(*page, item);
  DGOpeAssist::PreUndoAction2(page, name);
  // When no undo step is ready the edit goes ahead all the same, just without backups.
  if (DGOpeAssist::UndoActReady()) {
    // The backups are asked for before change() runs, while the points and the routes are still
    // the old ones.
    DGOpeAssist::s_pUndoAction->AddBackupItem(&item, UndoBpShape::kReplaced);
    DGOpeAssist::s_pUndoAction->AddBackupItems(glued, UndoBpShape::kReplaced);
  }
  if (DGCPoint* placed = change()) {
    // The glue formulas read the point: they follow it, then the routes.
    DGOpeAssist::UpdateSetValue(&placed->Position.X, false);
    DGOpeAssist::UpdateSetValue(&placed->Position.Y, false);
    for (DGItem* connector : glued)
      if (DGConnectLine* line = connector->ObjToConnectLine()) line->ReRoute();
  }
  FileEdit();
}

// The common end of EditPoints and DeleteSelConPoint. Callers must have updated m_selected by now,
// because the repaint draws the X from it.
void DGConnectAnchorTool::FileEdit() {
  DGOpeAssist::AddUndoAction();
  GetToolSet()->NotifyViewEventsProc(kEventShapeEdited);
  Repaint();
}

void DGConnectAnchorTool::AddPointTo(DGItem& item) {
  // LButtonUp has just set the current point to the release position, so the new point lands where
  // the button came up, not where it was pressed.
  const PointF at = GetNowPoint();
  EditPoints(item, TextIds::Steps::kAddConnectionPoint, [this, &item, at] {
    const int id = item.AddCPoint(at, false, false);
    // The selection keeps the shape it had; only its row and place change.
    m_selected.m_nPart = id;
    m_selected.m_pt = at;
    // Looked up by ID once the row exists, because EditPoints needs the stored row itself: it
    // passes on the addresses of its coordinates.
    return item.GetCPointsSheet().GetByID(id);
  });
}

void DGConnectAnchorTool::MoveSelectedPoint() {
  DGItem* item = ItemOnPage(m_selected.m_nShapeID);
  // A shape that vanished during the drag ends the move here, before any undo step is opened.
  if (!item) return;
  const PointF at = GetNowPoint();
  const int id = m_selected.m_nPart;
  EditPoints(*item, TextIds::Steps::kMoveConnectionPoint, [this, item, id, at] {
    item->MoveCPointTo(id, at);
    m_selected.m_pt = at;
    return item->GetCPointsSheet().GetByID(id);
  });
}

void DGConnectAnchorTool::FreeEndsGluedAt(DGItem& item, int pointID) {
  DGPage* page = GetActivePage();
  // The matching records are copied out first, because freeing an end changes the glue and with it
  // the page's list, which must not happen while that list is being walked.
  std::vector<DGConnect> records;
  // Glue records hold the row ID on top of a base: row 3 is stored as kPartInwardBase + 3. The
  // connector tool adds the same base when it finds a target.
  for (const DGConnect& record : page->GetConnects())
    if (record.ToShape == item.GetID() && record.ToPart == DGConnectTo::kPartInwardBase + pointID)
      records.push_back(record);
  for (const DGConnect& record : records) {
    DGItem* from = ItemOnPage(record.FromShape);
    if (!from) continue;
    const bool begin = record.FromPart == DGConnectTo::kPartBegin;
    // A target that has a position but no shape makes a free end. Taking the end's present
    // position keeps it where it is.
    DGConnectTo free;
    free.m_pt = begin ? from->GetBeginPt(true) : from->GetEndPt(true);
    from->ConnectToCPoint(free, begin);
  }
}

bool DGConnectAnchorTool::DeleteSelConPoint() {
  DGItem* item = ItemOnPage(m_selected.m_nShapeID);
  // Checked before PreUndoAction2, so a call without a valid selected point opens no step.
  if (!item || !item->GetCPointsSheet().GetByID(m_selected.m_nPart)) return false;
  const int id = m_selected.m_nPart;
  DGOpeAssist::PreUndoAction2(GetActivePage(), TextIds::Steps::kDeleteConnectionPoints);
  // The glue goes first, so that undo brings the point back before the
  // glue that names it.
  FreeEndsGluedAt(*item, id);
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddBackupItem(item, UndoBpShape::kReplaced);
  item->DeleteCPointByID(id);
  // The record names a row that is gone. It is emptied before FileEdit repaints, so no X is drawn
  // over the deleted point.
  m_selected.Reset();
  FileEdit();
  return true;
}

// Both records belong to the shape whose handles are being put away, so they go too. Code that
// changes the selection and wants to keep a point must save it first, as SelectPressedPoint does.
void DGConnectAnchorTool::DisableHandleCpts() {
  DGTool::DisableHandleCpts();
  m_selected.Reset();
  m_pressed.Reset();
}

void DGConnectAnchorTool::LButtonDown(PointF point, unsigned /*keys*/) {
  if (GetOperateState() != kOperateReady) return;
  // The flag holds for one press only: it is cleared on the next line whether or not it was set.
  if (!IsMiscFlags(kMiscKeepNowPoint)) SetNowPoint(point);
  RemoveMiscFlag(kMiscKeepNowPoint);
  SetToolOperating(true);
  SetHitResult(0);
  SetObjectUnderPress(nullptr);
  SetPressPoint(point);
  SetLastPoint(point);
  // Connection points are tried before shapes, so a point lying on a shape takes the press. On a
  // miss m_pressed has been emptied.
  if (GetAnchorAt(point, m_pressed)) {
    SetOperateState(kOperatePointPressed);
    SetHitResult(kHitAnchor);
    return;
  }
  DGItem* top = GetTopObjectAt(point, 0);
  SetObjectUnderPress(top);
  // The empty page is tested first: with nothing selected GetActiveObj() is null too, and the
  // comparison below would take the page for the selected item.
  if (!top)
    SetOperateState(kOperateOnPage);
  else
    SetOperateState(top == GetActiveObj() ? kOperateOnSelected : kOperateOnOther);
}

void DGConnectAnchorTool::MouseMove(PointF point, unsigned /*keys*/) {
  if (!IsToolOperating()) return;
  const DGOperate_State state = GetOperateState();
  if (state != kOperatePointPressed && state != kOperatePointDragged) return;
  // Compared before SetLastPoint overwrites the old position. A repeated event at the same spot
  // does not turn a click into a drag, but any real movement does, as there is no minimum
  // distance.
  const bool moved = point.X != GetLastPoint().X || point.Y != GetLastPoint().Y;
  SetLastPoint(point);
  SetNowPoint(point);
  if (!moved) return;
  if (state == kOperatePointPressed) {
    // The point becomes the selected one at the first movement, because MoveSelectedPoint works on
    // m_selected at release.
    SelectPressedPoint();
    SetOperateState(kOperatePointDragged);
  }
  Repaint();
}

void DGConnectAnchorTool::LButtonUp(PointF point, unsigned keys) {
  SetLastPoint(point);
  SetNowPoint(point);
  SetToolOperating(false);
  // Ctrl is read at release, so pressing or letting go of it during the drag still changes the
  // outcome.
  const bool control = (keys & kToolKeyControl) != 0;
  DGItem* active = GetActiveObj();
  // A multiple selection has no single shape to receive a point, so the branches that add one ask
  // for this.
  const bool single = active && !active->ObjToMultiSel();
  switch (GetOperateState()) {
    case kOperatePointPressed:
      // A click on the point already selected deselects it.
      if (SamePoint(m_selected, m_pressed)) {
        m_selected.Reset();
      } else {
        SelectPressedPoint();
      }
      Repaint();
      break;
    case kOperatePointDragged:
      // With Ctrl the dragged point stays where it was and a new one is added at the release
      // position; without Ctrl the point itself moves.
      if (control && single)
        AddPointTo(*active);
      else if (!control)
        MoveSelectedPoint();
      break;
    case kOperateOnSelected:
      if (single)
        AddPointTo(*active);
      else
        SelectObject(GetObjectUnderPress() == active ? nullptr : GetObjectUnderPress());
      Repaint();
      break;
    case kOperateOnOther:
    case kOperateOnPage:
      // A Ctrl-click off the selected shape still adds the point to that shape. Without Ctrl the
      // click selects what was pressed, or nothing on the empty page.
      if (control && single)
        AddPointTo(*active);
      else if (!control)
        SelectObject(GetOperateState() == kOperateOnPage ? nullptr : GetObjectUnderPress());
      Repaint();
      break;
    default:
      break;
  }
  m_pressed.Reset();
  // Comes after the switch, whose branches read the state again. LButtonDown refuses a press in
  // any other state, so each release has to end here.
  SetOperateState(kOperateReady);
}

void DGConnectAnchorTool::Draw(Gdiplus::Graphics& g) {
  DGPage* page = GetActivePage();
  if (!page) return;
  DrawSelectionAndHandles(g);
  // m_selected keeps the old position until release, so during a drag only the marker at the
  // current point is drawn and the X is left out.
  if (GetOperateState() == kOperatePointDragged) {
    XDrawLittleCoord(&g, GetNowPoint(), clrMouseDot);
    return;
  }
  if (!m_selected.m_nShapeID) return;
  const float s = page->GetDZFactor();
  // Page units become whole pixels: X 10.3 at factor 1.5 is 15.45 and gives 15, so the X spans 12
  // to 18.
  const auto x = static_cast<float>(std::lround(static_cast<double>(m_selected.m_pt.X) * s));
  const auto y = static_cast<float>(std::lround(static_cast<double>(m_selected.m_pt.Y) * s));
  const Gdiplus::Pen pen(Gdiplus::Color(kAnchorMarkColor), kAnchorMarkWidth);
  const float r = kAnchorMarkReach;
  g.DrawLine(&pen, x - r, y - r, x + r, y + r);
  g.DrawLine(&pen, x + r, y - r, x - r, y + r);
}
