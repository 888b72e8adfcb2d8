// Shapes that sit in another shape keep their place there through
// formulas: a milestone or interval on a timeline bar takes its date from
// where it stands along the bar, a door or window follows its wall's line,
// angle and thickness, a shape in a mind-map topic takes its place in the
// topic's row. After a move, resize or turn these formulas are written
// anew for the dock target the search found, or cleared when there is none.
#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/layout/mmManager.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/ItemUserCells.h"
#include "model/tools/RepaintArea.h"
#include "model/tools/TimelineMarks.h"
#include "model/tools/TopicRow.h"
#include "model/tools/operation/DGOpeAssist.h"
#include "model/undo/DGItemChangeAction.h"
#include "model/undo/UndoBpShape.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr unsigned kLockWidthHeight = 0x3;
constexpr unsigned kLockHeightOnly = 0x2;
constexpr unsigned kOutlinePaintedFlags = DGItem::kOutlinePainted;

void BackUpUnlessNew(DGItem& item, bool isNew, int kind = UndoBpShape::kReplaced) {
  if (!isNew && DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddBackupItem(&item, kind);
}

FVariant* FindUserCell(DGItem& item, const char* name) {
  DGVariant* row = item.GetUserSheet().GetByName(name, true);
  return row ? &row->Value : nullptr;
}

FVariant* DataCell(DGItem& item, const char* name) {
  DGProperty* row = item.GetPropertySheet().GetByName(name, true);
  return row ? &row->Value : nullptr;
}

void BindFormulaForce(FValue& cell, const std::string& text) {
  cell.SetFormulaForce(text);
  RelinkFormula(cell);
}

// Numbers in formulas are read back by the formula language whatever the
// program's locale: always a decimal point, four decimals.
std::string FormulaNumber(float value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text.setf(std::ios::fixed);
  text.precision(4);
  text << value;
  return text.str();
}

std::string ShapeRef(const DGItem& item) { return "Shape" + std::to_string(item.GetID()); }

// --- timeline marks --------------------------------------------------------

bool HasTimelineFormulas(DGItem& mark) {
  FVariant* place = FindUserCell(mark, "SPos");
  return (place && !place->IsNoFormula()) || !mark.GetDGAngle().IsNoFormula() || !mark.GetDGHeight().IsNoFormula();
}

// The mark leaves its bar: the place, angle and height formulas go (guarded
// ones stay) and so do the size locks that docking set. A resize has backed
// the mark up already; a move backs it up here unless it was just dropped.
void DetachTimelineMark(DGItem& mark, bool backUp, unsigned locks) {
  if (!HasTimelineFormulas(mark)) return;
  BackUpUnlessNew(mark, !backUp);
  if (FVariant* place = FindUserCell(mark, "SPos")) place->ClearFormula();
  mark.GetDGAngle().ClearFormula();
  mark.GetDGHeight().ClearFormula();
  mark.SetLockFlag(mark.GetLockFlag() & ~locks);
}

// Where the mark stands, in the frame of the bar before its turn: x runs
// along the bar from its left end.
struct BarFrame {
  PointF position;
  float left = 0;
  float width = 0;
};

BarFrame FrameOnBar(DGItem& mark, DGItem& bar, PointF offset) {
  PointF p = mark.GetGlobalPin();
  p.X += offset.X;
  p.Y += offset.Y;
  const PointF barPin = bar.GetGlobalPin();
  const float angle = bar.GetDGAngle().ResultFloat();
  if (angle != 0) {
    Gdiplus::Matrix unturn;
    unturn.RotateAt(-angle, barPin);
    unturn.TransformPoints(&p);
  }
  return BarFrame{p, barPin.X - bar.GetDGLocalPin().X.ResultFloat(), bar.GetWidth()};
}

double DateAt(float x, const BarFrame& frame, double start, double end) {
  return start + (x - frame.left) * (end - start) / frame.width;
}

// A bar without length, or cells of a damaged page that are not finite,
// give no date: the mark is left as it was.
bool IsMeasurable(const BarFrame& frame) {
  return frame.width > 0 && std::isfinite(frame.width) && std::isfinite(frame.left) && std::isfinite(frame.position.X);
}

void RefileMark(DGItem& mark, unsigned locks) {
  mark.UpdateOutline(true);
  mark.SetLockFlag(mark.GetLockFlag() | locks);
  if (DGLayer* layer = mark.GetPage()->GetActiveLayer()) layer->PlaceShapeIntoBSP(&mark);
}

RectF MoveMilestone(DGItem& mark, DGItem* bar, PointF offset, bool isNew) {
  if (!bar) {
    DetachTimelineMark(mark, !isNew, kLockWidthHeight);
    return RectF();
  }
  BackUpUnlessNew(mark, isNew);
  BarFrame frame = FrameOnBar(mark, *bar, offset);
  FVariant* barStart = FindUserCell(*bar, "SDate");
  FVariant* barEnd = FindUserCell(*bar, "EDate");
  FVariant* date = DataCell(mark, "Date");
  if (!FindUserCell(mark, "SPos") || !barStart || !barEnd || !date || !IsMeasurable(frame)) return RectF();
  const float x = std::clamp(frame.position.X, frame.left, frame.left + frame.width);
  const double day = DateAt(x, frame, barStart->ResultDouble(), barEnd->ResultDouble());
  if (!std::isfinite(day)) return RectF();
  date->SetResultDouble(day);
  TimelineMarks::TieMarkToBar(mark, *bar, "Var.Date");
  std::vector<FValue*> cells{date, &mark.GetDGHeight()};
  DGOpeAssist::UpdateFormulaValueHS(&mark, cells, false, true);
  RefileMark(mark, kLockWidthHeight);
  return mark.GetOutline2(kOutlinePaintedFlags);
}

RectF MoveInterval(DGItem& mark, DGItem* bar, PointF offset, bool isNew) {
  if (!bar) {
    DetachTimelineMark(mark, !isNew, kLockHeightOnly);
    return RectF();
  }
  BackUpUnlessNew(mark, isNew);
  BarFrame frame = FrameOnBar(mark, *bar, offset);
  FVariant* barStart = FindUserCell(*bar, "SDate");
  FVariant* barEnd = FindUserCell(*bar, "EDate");
  FVariant* start = DataCell(mark, "SDate");
  FVariant* end = DataCell(mark, "EDate");
  if (!FindUserCell(mark, "SPos") || !barStart || !barEnd || !start || !end || !IsMeasurable(frame)) return RectF();
  const float x = std::clamp(frame.position.X, frame.left, frame.left + frame.width);
  const float startX = x - mark.GetDGLocalPin().X.ResultFloat();
  const double first = DateAt(startX, frame, barStart->ResultDouble(), barEnd->ResultDouble());
  const double last = DateAt(startX + mark.GetWidth(), frame, barStart->ResultDouble(), barEnd->ResultDouble());
  if (!std::isfinite(first) || !std::isfinite(last)) return RectF();
  start->SetResultDouble(first);
  end->SetResultDouble(last);
  TimelineMarks::TieMarkToBar(mark, *bar, "(Var.SDate+Var.EDate)*0.5");
  std::vector<FValue*> cells{start, end, &mark.GetDGHeight()};
  DGOpeAssist::UpdateFormulaValueHS(&mark, cells, false, true);
  RefileMark(mark, kLockHeightOnly);
  return mark.GetOutline();
}

// --- doors and windows -----------------------------------------------------

bool IsSideAngle(float angle) { return angle == 0 || angle == 180; }

// The opening lets go of its wall: its thickness and angle formulas go.
// Backed up as a timeline mark is.
void DetachOpening(DGItem& opening, bool backUp) {
  FVariant* thickness = FindUserCell(opening, "hpWT");
  const bool tied = (thickness && !thickness->IsNoFormula()) || !opening.GetDGAngle().IsNoFormula();
  if (!tied) return;
  BackUpUnlessNew(opening, !backUp);
  if (thickness) thickness->ClearFormulaForce();
  opening.GetDGAngle().ClearFormula();
}

// One coordinate of the opening's place along the wall: the share of the
// wall's extent, then half the wall's thickness to the side it opens to.
std::string WallOffset(const std::string& wall, const char* extent, float factor, float side, bool withExtent) {
  std::string text;
  if (withExtent) {
    if (factor == 1)
      text = wall + extent;
    else if (factor != 0)
      text = wall + extent + "*" + FormulaNumber(factor);
  }
  // The formula language has no unary plus, and an argument may not be
  // left empty.
  const std::string halfThickness = wall + ".Var.hpWT*0.5";
  if (side == -1) text += "-" + halfThickness;
  if (side == 1) text += text.empty() ? halfThickness : "+" + halfThickness;
  return text.empty() ? "0" : text;
}

// Factors and sides of a damaged docking result that are not finite
// would write formulas that do not read back: the opening is left as it is.
bool IsPlaceInWall(const DGDockData& dock) {
  for (const float value : {dock.box.X, dock.box.Y, dock.box.Width, dock.marker.X, dock.marker.Y})
    if (!std::isfinite(value)) return false;
  return true;
}

void PinOpeningInWall(DGItem& opening, DGItem& wall, const DGDockData& dock) {
  const std::string w = ShapeRef(wall);
  const std::string x = WallOffset(w, ".Width", dock.box.X, dock.marker.X, true);
  const std::string y = WallOffset(w, ".Height", dock.box.Y, dock.marker.Y, wall.GetHeight() != 0);
  const std::string place = "(" + w + ".PARPNT(" + x + "," + y + "))";
  FPoint& pin = opening.GetDGParentPin();
  BindFormulaForce(pin.X, "PNTX" + place);
  BindFormulaForce(pin.Y, "PNTY" + place);
}

std::string OpeningAngleFormula(int wallId) {
  const std::string w = "Shape" + std::to_string(wallId);
  return "ANG180(" + w + ".GAng+Var.hpAng);@" + w + ".XTrans";
}

// The opening is drawn over its wall: when it stands before the wall (or
// the wall's top group) among the layer's children, the wall or group it
// is to stand right after; else null.
DGItem* WallToStandAfter(DGItem& opening, DGItem& wall) {
  DGLayer* layer = opening.GetPage()->GetActiveLayer();
  if (!layer) return nullptr;
  DGItem* wallTop = wall.GetTopParent() ? wall.GetTopParent() : &wall;
  const int openingAt = layer->GetChildIndex(&opening);
  const int wallAt = layer->GetChildIndex(wallTop);
  return openingAt >= 0 && wallAt >= 0 && openingAt < wallAt ? wallTop : nullptr;
}

void StackOverWall(DGItem& opening, DGItem* after) {
  DGLayer* layer = opening.GetPage()->GetActiveLayer();
  if (!layer) return;
  if (after) layer->ChangeOrder(&opening, after);
  layer->PlaceShapeIntoBSP(&opening);
}

RectF MoveOpening(DGItem& opening, DGItem* wall, const DGDockData& dock, bool isNew) {
  if (!wall) {
    DetachOpening(opening, !isNew);
    return RectF();
  }
  if (!IsPlaceInWall(dock)) return RectF();
  DGItem* restackAfter = WallToStandAfter(opening, *wall);
  // A before-image that keeps the opening's place among its siblings, so
  // that undo puts it back under the wall.
  BackUpUnlessNew(opening, isNew, restackAfter ? UndoBpShape::kMoved : UndoBpShape::kReplaced);
  FVariant* thickness = FindUserCell(opening, "hpWT");
  if (thickness) BindFormulaForce(*thickness, "GUARD(" + ShapeRef(*wall) + ".Var.hpWT)");
  const float dockAngle = dock.box.Width;
  if (FVariant* turn = FindUserCell(opening, "hpAng")) {
    const float kept = turn->ResultFloat();
    if (isNew || IsSideAngle(kept) != IsSideAngle(dockAngle)) turn->SetResultDoubleForce(dockAngle);
  }
  BindFormulaForce(opening.GetDGAngle(), OpeningAngleFormula(static_cast<int>(wall->GetID())));
  PinOpeningInWall(opening, *wall, dock);
  std::vector<FValue*> cells;
  if (thickness) cells.push_back(thickness);
  cells.insert(cells.end(), {&opening.GetDGAngle(), &opening.GetDGParentPin().X, &opening.GetDGParentPin().Y});
  DGOpeAssist::UpdateFormulaValueHS(&opening, cells, false, true);
  opening.ProcessEvents(eMsgMove, 1);
  StackOverWall(opening, restackAfter);
  return opening.GetOutline2(kOutlinePaintedFlags);
}

int ShapeIdInFormula(const FValue* cell) {
  return cell && !cell->IsNoFormula() ? DGVurIzu::GetIDFromString(cell->GetFormulaU8()) : 0;
}

// Angles of the opening relative to its wall, folded into -180 to 180 the
// way the turn was measured.
float FoldAngle(float a) {
  if (a < -360) a += 360;
  if (a > 360) a -= 360;
  if (a < -180) a += 360;
  if (a > 180) a -= 360;
  return a;
}

// --- shapes in mind-map topics ---------------------------------------------

RectF ReLayoutAround(DGItem& topic, RectF area) {
  if (DGItem* top = topic.GetTopLvShape()) area = JoinedUnlessEmpty(area, mmManager::ReLayoutMindMap(top, false));
  return area;
}

// The topic counts the change to its row so that its layout runs again.
RectF CountRowChange(DGItem& topic, RectF area) {
  return CountTopicRowChange(topic) ? JoinedUnlessEmpty(area, topic.GetOutline()) : area;
}

void InsertIntoTopic(DGItem& item, DGItem& topic, int reference) {
  if (DGObject* parent = item.GetParent()) parent->RemoveChild(&item, false);
  DGObject* after = topic.GetLastChild();
  if (reference != 0 && reference != static_cast<int>(topic.GetID()))
    after = item.GetPage()->GetObjectByID(static_cast<unsigned long>(reference));
  topic.AddChild(&item, after, true);
}

}  // namespace

RectF DGTool::ProMoveSpecialShape(DGItem* item, PointF offset, bool isNew) {
  DGToolSet* tools = GetToolSet();
  if (!item || !item->GetPage() || !tools) return RectF();
  DGDockData& dock = tools->GetDockData();
  switch (ShapeKinds::Of(*item)) {
    case ShapeKinds::kTimelineMilestone:
      return MoveMilestone(*item, dock.target, offset, isNew);
    case ShapeKinds::kTimelineInterval:
      return MoveInterval(*item, dock.target, offset, isNew);
    case ShapeKinds::kWallOpening:
      return MoveOpening(*item, dock.target, dock, isNew);
    case ShapeKinds::kWall:
      return item->IsConnector() ? MoveWall(*item) : RectF();
    case ShapeKinds::kShapeInTopic:
      break;
    default:
      return RectF();
  }
  DGItem* topic = dock.target;
  if (!topic) return RectF();
  RectF area;
  if (!isNew) {
    if (DGOpeAssist::UndoActReady()) {
      if (DGItem* selected = GetActiveObj()) DGOpeAssist::s_pUndoAction->AddBackupItem(selected, UndoBpShape::kMoved);
      DGOpeAssist::s_pUndoAction->AddChangedItem(topic, 0);
    }
    area = item->GetOutline();
  }
  InsertIntoTopic(*item, *topic, dock.reference);
  AnchorInTopicRow(*item);
  if (isNew && DGOpeAssist::UndoActReady()) {
    DGOpeAssist::s_pUndoAction->AddAddedItem(item);
    DGOpeAssist::s_pUndoAction->AddChangedItem(topic, 0);
  }
  area = CountRowChange(*topic, area);
  area = ReLayoutAround(*topic, JoinedUnlessEmpty(area, topic->GetOutline()));
  ToolInvalidateShapes(area, true, true);
  return RectF();
}

RectF DGTool::ProSizeSpecialShape(DGItem* item) {
  DGToolSet* tools = GetToolSet();
  if (!item || !item->GetPage() || !tools) return RectF();
  DGDockData& dock = tools->GetDockData();
  const int kind = ShapeKinds::Of(*item);
  if (kind == ShapeKinds::kWallOpening) {
    FVariant* thickness = FindUserCell(*item, "hpWT");
    const int wallId = ShapeIdInFormula(thickness);
    if (dock.target && wallId != 0 && static_cast<int>(dock.target->GetID()) == wallId) {
      if (!IsPlaceInWall(dock)) return RectF();
      PinOpeningInWall(*item, *dock.target, dock);
      std::vector<FValue*> cells{&item->GetDGParentPin().X, &item->GetDGParentPin().Y};
      DGOpeAssist::UpdateFormulaValueHS(item, cells, false, true);
      return item->GetOutline();
    }
    DetachOpening(*item, false);
    return RectF();
  }
  if (kind == ShapeKinds::kTimelineInterval) {
    const int barId = ShapeIdInFormula(FindUserCell(*item, "SPos"));
    if (dock.target && barId != 0 && static_cast<int>(dock.target->GetID()) == barId)
      ProMoveSpecialShape(item, PointF(), false);
    else
      DetachTimelineMark(*item, false, kLockHeightOnly);
    return RectF();
  }
  if (kind != ShapeKinds::kShapeInTopic) return RectF();
  DGItem* topic = item->GetParent() ? item->GetParent()->ObjToItem() : nullptr;
  DGItem* selected = GetActiveObj();
  if (!topic || topic->GetObjectType() == eObjPage || topic->GetObjectType() == eObjLayer || !selected ||
      !selected->GetMiscSheet().IsMiscFlag(kMiscSizedIntoTopic))
    return RectF();
  item->GetDGWidth().ClearFormulaForce();
  item->GetDGHeight().ClearFormulaForce();
  if (DGOpeAssist::UndoActReady()) DGOpeAssist::s_pUndoAction->AddBackupItem(topic, UndoBpShape::kReplaced);
  RectF area = CountRowChange(*topic, topic->GetOutline());
  DGDocument* document = tools->GetDocument();
  if (document && document->GetDocConfig().mmAutoLayout) area = ReLayoutAround(*topic, area);
  return area;
}

RectF DGTool::ProRotateSpecialShape(DGItem* item) {
  if (!item || !item->GetPage() || ShapeKinds::Of(*item) != ShapeKinds::kWallOpening) return RectF();
  const int wallId = ShapeIdInFormula(&item->GetDGParentPin().X);
  FVariant* turn = FindUserCell(*item, "hpAng");
  if (wallId == 0 || !turn) return RectF();
  float a = item->GetGlobalAngle();
  if (DGItem* wall = DGItem::LookUpShape(*item->GetPage(), wallId)) a -= wall->GetDGAngle().ResultFloat();
  a = FoldAngle(a);
  if (IsSideAngle(turn->ResultFloat()))
    turn->SetResultDouble(a > -90 && a < 90 ? 0 : 180);
  else
    turn->SetResultDouble(a < 0 ? -90 : 90);
  BindFormulaForce(item->GetDGAngle(), OpeningAngleFormula(wallId));
  std::vector<FValue*> cells{&item->GetDGAngle()};
  DGOpeAssist::UpdateFormulaValueHS(item, cells, false, true);
  item->UpdateOutline(true);
  return item->GetOutline();
}

void DGTool::RepaintUnlessEmpty(RectF area) {
  if (!area.IsEmptyArea()) ToolInvalidateShapes(area, true, true);
}
