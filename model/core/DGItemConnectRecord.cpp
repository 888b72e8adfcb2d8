// Rebuilding a glue from a connection record: the formulas that make the
// glued part follow its target, written by the record's from part, and the
// record entered in the page's table.
#include <string>

#include "model/core/DGConnectTo.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGConnect.h"
#include "model/document/page/DGPage.h"
#include "platform/core/Numbers.h"

namespace {

constexpr int kAlignLeft = 1;
constexpr int kAlignRight = 3;
constexpr int kAlignTop = 6;
constexpr int kLastControlPartId = 49999;

std::string ShapeCell(unsigned id, const char* cell) { return "Shape" + std::to_string(id) + "." + cell; }

// The alignment cell's name and the pin formula that keeps the box on the
// edge when the item is not turned.
const char* AlignName(int part) {
  static const char* const names[] = {"AlignLeft",   "AlignCenter", "AlignRight",
                                      "AlignBottom", "AlignMiddle", "AlignTop"};
  return names[part - kAlignLeft];
}

const char* UnturnedPinFormula(int part) {
  static const char* const formulas[] = {"AlignLeft+LocPinX",   "AlignCenter", "AlignRight-LocPinX",
                                         "AlignBottom-LocPinY", "AlignMiddle", "AlignTop+LocPinY"};
  return formulas[part - kAlignLeft];
}

}  // namespace

void DGItem::ConnectTo(DGConnect& record, bool exact) {
  DGPage* page = GetPage();
  if (!page) return;
  const int from = record.FromPart;
  if (from >= kAlignLeft && from <= kAlignTop) {
    DGObject* object = page->GetObjectByID(record.ToShape);
    DGItem* guide = object ? object->ObjToItem() : nullptr;
    if (guide) {
      const bool vertical = from <= kAlignRight;
      // The cells run left, centre, right, top, middle, bottom.
      static const int kCellOfPart[] = {0, 1, 2, 5, 4, 3};
      FFloat& align = *AlignCells()[kCellOfPart[from - kAlignLeft]];
      FFloat& pin = vertical ? m_parentPin.X : m_parentPin.Y;
      const float c = vertical ? guide->GetDGParentPin().X.ResultFloat() : guide->GetDGParentPin().Y.ResultFloat();
      std::string formula = ShapeCell(record.ToShape, vertical ? "GPinX" : "GPinY");
      if (!exact) formula += "+" + Platform::FormatGeneral(align - c);
      align.SetFormula(formula);
      const float base = exact ? c : align.ResultFloat();
      if (m_angle.ResultFloat() == 0)
        pin.SetFormula(UnturnedPinFormula(from));
      else
        pin.SetFormula(std::string(AlignName(from)) + "+" + Platform::FormatGeneral(pin - base));
      align.RebuildDependents();
      pin.RebuildDependents();
      EvaluateFormula(align);
    }
  } else if (from == DGConnectTo::kPartBegin || from == DGConnectTo::kPartEnd) {
    FPoint& end = from == DGConnectTo::kPartBegin ? m_beginPt : m_endPt;
    if (record.ToPart == 1) {
      end.X.SetFormula(ShapeCell(record.ToShape, "GPinX"));
      end.X.RebuildDependents();
    } else if (record.ToPart == 2) {
      end.Y.SetFormula(ShapeCell(record.ToShape, "GPinY"));
      end.Y.RebuildDependents();
    } else if (record.ToPart == DGConnectTo::kPartWholeShape || record.ToPart > 99) {
      // The glue call enters the record itself.
      DGConnectTo target;
      target.m_nShapeID = record.ToShape;
      target.m_nPart = record.ToPart;
      target.m_strName = record.ToName;
      ConnectToCPoint(target, from == DGConnectTo::kPartBegin);
      return;
    }
  } else if (from >= DGConnectTo::kPartInwardBase && from <= kLastControlPartId) {
    DGControl* row = m_controlSheet.GetByID(from - DGConnectTo::kPartInwardBase);
    if (!row) return;
    if (row->CanGlue.ResultBool() && record.ToShape != 0) {
      const int point = record.ToPart - DGConnectTo::kPartInwardBase;
      row->Position.X.SetConCtrlXFormula(record.ToShape, point);
      row->Position.Y.SetConCtrlYFormula(record.ToShape, point);
      row->Position.X.RebuildDependents();
      row->Position.Y.RebuildDependents();
    }
  }
  page->AddConnect(record);
}
