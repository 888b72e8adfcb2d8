// A new table's cells, and text formats given to its cells.
#include <algorithm>

#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/render/DGText_Align.h"
#include "model/render/Theme.h"
#include "model/table/DGTable.h"

namespace {

// The width a new table's columns share, and the least column width.
constexpr int kNewTableWidth = 520;
constexpr int kLeastNewColumnWidth = 50;
// The quick text style of new cells: the theme's first text style with
// its colour bound to the theme's fifth colour.
constexpr int kNewCellTextStyle = 1;
// The masks a new table's format is applied with: every field but the
// size fit, then the colour's theme binding.
constexpr unsigned kNewCellFormatMask = 0xFFFFFF02;
constexpr unsigned kNewCellColorMask = 0x4000000;

TextFormat NewCellTextFormat(const DGPage* page) {
  const Theme fallback;
  const DGDocument* document = page ? page->GetDocument() : nullptr;
  const Theme& theme = document ? document->GetTheme() : fallback;
  TextFormat format;
  format.Reset();
  theme.GetQuickTextFormat(format, kNewCellTextStyle);
  format.m_hAlign = DGText_Align_Left;
  format.m_vAlign = DGText_Align_Middle;
  return format;
}

}  // namespace

void DGTable::InitTable(Gdiplus::PointF pin, int rows, int columns) {
  if (rows < 1 || columns < 1) return;
  const float columnWidth = static_cast<float>(std::max(kNewTableWidth / columns, kLeastNewColumnWidth));
  const float rowHeight = GetMinCellHeight();
  GetDGAngle().SetResultFloat(0);
  GetDGWidth().SetResultFloat(static_cast<float>(columns) * columnWidth);
  GetDGHeight().SetResultFloat(static_cast<float>(rows) * rowHeight);
  GetDGLocalPin().X.SetFormula("Width*0.5");
  GetDGLocalPin().Y.SetFormula("Height*0.5");
  GetDGParentPin().SetResultPointF(pin);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      AddCell(std::make_unique<DGTableCell>(Gdiplus::RectF(static_cast<float>(c) * columnWidth,
                                                           static_cast<float>(r) * rowHeight, columnWidth, rowHeight)));
  SetMaster();
  EvaluateTransFormula();
  UpdateTransform();
  EvaluateDataFormula();
  const TextFormat format = NewCellTextFormat(GetPage());
  SetTextFormat(format, kNewCellFormatMask, false);
  SetTextFormat(format, kNewCellColorMask, false);
  RemoveSelFlag(kSelUntransformed, false);
  BuildDependents();
  UpdateOutline(false);
  CalcAlginment(false);
}

void DGTable::SetTextFormat(const TextFormat& format, unsigned mask, bool /*force*/) {
  for (DGTableCell* cell : TargetCells()) cell->SetCellTextFormat(format, mask);
}
