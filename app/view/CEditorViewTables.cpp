// The table commands of the drawing view: rows and columns, merging and
// splitting, distribution, cell text alignment, borders, cell margins and
// statistics rows of the active table. Each change is one undo step. The
// ribbon's size boxes show the selected cells' width and height.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "app/view/CInsertTabDlg.h"
#include "app/view/RibbonControl.h"
#include "model/document/DGDocument.h"
#include "model/document/format/DataFormat.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/render/DGText_Align.h"
#include "model/table/DGMargins.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/tools/DGOpeAssist.h"
#include "model/tools/DGTool.h"
#include "model/undo/ActionManager.h"
#include "model/undo/StepNames.h"
#include "model/undo/TextFormatAction.h"
#include "platform/core/Utf.h"

using Gdiplus::RectF;

namespace {

// Language-library names of the steps.
constexpr unsigned kInsertColumnName = 8762;
constexpr unsigned kDeleteColumnName = 8764;
constexpr unsigned kDeleteRowName = 8765;
constexpr unsigned kDistributeColumnsName = 8768;
constexpr unsigned kDistributeRowsName = 8769;
constexpr unsigned kCellFormatName = 8770;
constexpr unsigned kAlignName = 8791;
constexpr unsigned kStatisticsName = 8775;
constexpr unsigned kMergeName = 8795;
constexpr unsigned kInsertRowName = 8796;
constexpr unsigned kSizeCellsName = 8772;
constexpr unsigned kSplitName = 1246;
constexpr unsigned kInsertName = 545;
constexpr unsigned kInsertCaption = 1250;
constexpr unsigned kSplitRefusedMessage = 61822;
// The step that records the table's cells and formats whole.
constexpr int kTableFormatStep = 78;

// The border bits each border command sets or clears, from kTableBorderFirst.
constexpr std::array<unsigned, 12> kBorderBits = {0,
                                                  DGTable::kEveryCellFrame,
                                                  DGTable::kInnerVertical | DGTable::kInnerHorizontal,
                                                  15,
                                                  2,
                                                  8,
                                                  1,
                                                  4,
                                                  DGTable::kInnerVertical,
                                                  DGTable::kInnerHorizontal,
                                                  16,
                                                  32};
static_assert(kBorderBits.size() == CommandIds::kTableBorderLast - CommandIds::kTableBorderFirst + 1);

// The margins (top, left, bottom, right) each margin command gives the cells.
const std::array<DGMargins, 5> kCellMargins = {DGMargins{3, 5, 3, 5}, DGMargins{0, 0, 0, 0}, DGMargins{3, 3, 3, 3},
                                               DGMargins{3, 5, 3, 5}, DGMargins{10, 10, 10, 10}};
static_assert(kCellMargins.size() == CommandIds::kTableMarginLast - CommandIds::kTableMarginFirst + 1);

// The alignment each alignment command gives: horizontal, then vertical.
constexpr std::array<int, 6> kCellAligns = {DGText_Align_Left, DGText_Align_Center, DGText_Align_Right,
                                            DGText_Align_Top,  DGText_Align_Middle, DGText_Align_Bottom};
static_assert(kCellAligns.size() == CommandIds::kTableAlignLast - CommandIds::kTableAlignFirst + 1);

// The format holding only the command's alignment, and the mask naming it.
std::pair<TextFormat, unsigned> AlignFormatOf(int id) {
  const size_t index = static_cast<size_t>(id - CommandIds::kTableAlignFirst);
  TextFormat format;
  const bool horizontal = index < 3;
  (horizontal ? format.m_hAlign : format.m_vAlign) = kCellAligns[index];
  return {format, horizontal ? TextFormat::kChangeHAlign : TextFormat::kChangeVAlign};
}

// The statistics row each statistics command switches.
unsigned StatisticsKindOf(int id) {
  switch (id) {
    case CommandIds::kTableStatisticsSum:
      return DGTable::kStatisticsSum;
    case CommandIds::kTableStatisticsAverage:
      return DGTable::kStatisticsAverage;
    case CommandIds::kTableStatisticsMaximum:
      return DGTable::kStatisticsMaximum;
    case CommandIds::kTableStatisticsMinimum:
      return DGTable::kStatisticsMinimum;
    default:
      return 0;
  }
}

// A cell size as the ribbon's size boxes show it: in the unit, with the
// unit's name; 0 for sizes that differ.
wxString CellSizeText(bool uniform, float pixels, int unit) {
  return wxString::Format("%.2f %s", uniform ? PixelToUnit(pixels, unit) : 0.0f, GetUnitName(unit));
}

// Whether the command clears its bits rather than setting them, given the
// bits the selection shows: a bit group is cleared once all of it is there.
bool ClearsBorders(unsigned bits, unsigned shown) { return bits != 0 && (shown & bits) == bits; }

}  // namespace

void CEditorView::BindTableCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnTableInsert, this, CommandIds::kTableInsertRowAbove,
       CommandIds::kTableInsertColumnRight);
  Bind(wxEVT_MENU, &CEditorView::OnTableMerge, this, CommandIds::kTableMerge);
  Bind(wxEVT_MENU, &CEditorView::OnTableSplit, this, CommandIds::kTableSplit);
  Bind(wxEVT_MENU, &CEditorView::OnInsertTableGrid, this, CommandIds::kInsertTableGrid);
  Bind(wxEVT_MENU, &CEditorView::OnInsertTable, this, CommandIds::kInsertTable);
  Bind(wxEVT_MENU, &CEditorView::OnInsertTable, this, CommandIds::kInsertTableDialog);
  Bind(wxEVT_MENU, &CEditorView::OnTableDelete, this, CommandIds::kTableDeleteRow, CommandIds::kTableDeleteColumn);
  Bind(wxEVT_MENU, &CEditorView::OnTableDistribute, this, CommandIds::kTableDistributeColumns,
       CommandIds::kTableDistributeRows);
  Bind(wxEVT_MENU, &CEditorView::OnTableAlign, this, CommandIds::kTableAlignFirst, CommandIds::kTableAlignLast);
  Bind(wxEVT_MENU, &CEditorView::OnTableBorders, this, CommandIds::kTableBorderFirst, CommandIds::kTableBorderLast);
  Bind(wxEVT_MENU, &CEditorView::OnTableMargins, this, CommandIds::kTableMarginFirst, CommandIds::kTableMarginLast);
  Bind(wxEVT_MENU, &CEditorView::OnTableStatistics, this, CommandIds::kTableStatisticsSum,
       CommandIds::kTableStatisticsMinimum);
  Bind(wxEVT_MENU, &CEditorView::OnTableCellSize, this, CommandIds::kTableCellWidth, CommandIds::kTableCellHeight);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateTableMerge, this, CommandIds::kTableMerge);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateNeedsTable, this, CommandIds::kTableSplit,
       CommandIds::kTableDeleteColumn);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateNeedsTable, this, CommandIds::kTableMarginFirst,
       CommandIds::kTableMarginLast);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateTableAlign, this, CommandIds::kTableAlignFirst,
       CommandIds::kTableAlignLast);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateTableBorders, this, CommandIds::kTableBorderFirst,
       CommandIds::kTableBorderLast);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateTableStatistics, this, CommandIds::kTableStatisticsSum,
       CommandIds::kTableStatisticsMinimum);
}

void CEditorView::ShowTableCellSizes() {
  const DGTable* table = GetActiveTable();
  const DGPage* page = GetActivePage();
  auto* width = FindRibbonControl<wxTextCtrl>(*this, CommandIds::kTableCellWidth);
  auto* height = FindRibbonControl<wxTextCtrl>(*this, CommandIds::kTableCellHeight);
  if (!table || !page || !width || !height) return;
  float columns = 0;
  float rows = 0;
  const bool sameWidth = table->IsSameWidth(columns);
  const bool sameHeight = table->IsSameHeight(rows);
  width->ChangeValue(CellSizeText(sameWidth, columns, page->GetPageUnit()));
  height->ChangeValue(CellSizeText(sameHeight, rows, page->GetPageUnit()));
}

// A size the box cannot read, or one that changes nothing, files no step;
// either way the boxes then show the cells' sizes.
void CEditorView::OnTableCellSize(wxCommandEvent& event) {
  DGTable* table = GetActiveTable();
  const DGPage* page = GetActivePage();
  if (table && page) {
    const std::string unit = Platform::WideToUtf8(GetUnitName(page->GetPageUnit()));
    const auto size = static_cast<float>(DataFormat::NumberFromString2(event.GetString().ToStdWstring(), unit));
    const bool width = event.GetId() == CommandIds::kTableCellWidth;
    RunTableStructure(*table, kSizeCellsName, [width, size](DGTable& sized) {
      return width ? sized.SizeSelectedColumns(size) : sized.SizeSelectedRows(size);
    });
  }
  ShowTableCellSizes();
}

DGTable* CEditorView::GetActiveTable() {
  DGItem* item = GetActiveObj();
  DGTable* table = item ? item->ObjToTable() : nullptr;
  return table && table->GetPage() ? table : nullptr;
}

bool CEditorView::RunTableStructure(DGTable& table, unsigned name, const std::function<bool(DGTable&)>& change) {
  DGPage* page = table.GetPage();
  DGOpeAssist::PreUndoAction2(page, name);
  DGOpeAssist::StartOperator(&table, eMsgSize, false, 0);
  const RectF before = DGOpeAssist::GetUnionDirtyRect();
  if (!change(table)) {
    DGOpeAssist::FinishOperator();
    DGOpeAssist::ClearUndoAction();
    return false;
  }
  DGOpeAssist::UpdateOperateData();
  RectF dirty;
  RectF::Union(dirty, before, DGOpeAssist::GetUnionDirtyRect());
  DGOpeAssist::FinishOperator();
  DGOpeAssist::AddUndoAction();
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(false);
  ViewInvalidateShapes(dirty, true, true, false);
  page->ExtendPageBreaks();
  return true;
}

// The rows and columns are inserted inside the operation, so that the
// step's record before the change lacks them and undo takes them away.
void CEditorView::OnTableInsert(wxCommandEvent& event) {
  DGTable* table = GetActiveTable();
  if (!table) return;
  const int id = event.GetId();
  const bool after = id == CommandIds::kTableInsertRowBelow || id == CommandIds::kTableInsertColumnRight;
  if (id == CommandIds::kTableInsertRowAbove || id == CommandIds::kTableInsertRowBelow)
    RunTableStructure(*table, kInsertRowName, [after](DGTable& grown) {
      grown.InsertRow(after);
      return true;
    });
  else
    RunTableStructure(*table, kInsertColumnName, [after](DGTable& grown) {
      grown.InsertCol(after);
      return true;
    });
}

void CEditorView::OnTableMerge(wxCommandEvent&) {
  DGTable* table = GetActiveTable();
  if (!table || !table->CanBeMerged()) return;
  RunTableStructure(*table, kMergeName, [](DGTable& merged) { return merged.MergeCells(); });
}

// Deleting every cell deletes the table itself, as a step of its own.
void CEditorView::OnTableDelete(wxCommandEvent& event) {
  DGTable* table = GetActiveTable();
  if (!table) return;
  const bool rows = event.GetId() == CommandIds::kTableDeleteRow;
  if (table->IsDeleteAllCells(rows)) {
    DGOpeAssist::DeleteShape(table, false);
    return;
  }
  RunTableStructure(*table, rows ? kDeleteRowName : kDeleteColumnName, [rows](DGTable& shrunk) {
    if (rows)
      shrunk.DeleteRow();
    else
      shrunk.DeleteCol();
    return true;
  });
}

void CEditorView::OnTableDistribute(wxCommandEvent& event) {
  DGTable* table = GetActiveTable();
  if (!table) return;
  if (event.GetId() == CommandIds::kTableDistributeColumns)
    RunTableStructure(*table, kDistributeColumnsName, [](DGTable& spread) {
      spread.DistributeCols();
      return true;
    });
  else
    RunTableStructure(*table, kDistributeRowsName, [](DGTable& spread) {
      spread.DistributeRows();
      return true;
    });
}

// The dialog asks for columns, then rows. A split the table refuses (one
// that would pass its limit on cells) changes nothing and says so.
void CEditorView::OnTableSplit(wxCommandEvent&) {
  DGTable* table = GetActiveTable();
  if (!table || table->GetSelectedCellNum() == 0) return;
  CInsertTabDlg dialog(this, LoadResString(kSplitName));
  if (dialog.ShowModal() != wxID_OK) return;
  const int columns = dialog.GetFirstCount();
  const int rows = dialog.GetSecondCount();
  if (columns < 1 || rows < 1) return;
  if (!RunTableStructure(*table, kSplitName,
                         [rows, columns](DGTable& split) { return split.SplitCells(rows, columns); }))
    wxMessageBox(FormatResString(kSplitRefusedMessage, {std::to_wstring(DGTable::GetMostCells())}),
                 wxTheApp->GetAppDisplayName(), wxOK | wxICON_INFORMATION, this);
}

void CEditorView::SetTableGridSize(int rows, int columns) {
  s_tableGridRows = rows;
  s_tableGridColumns = columns;
}

void CEditorView::OnInsertTableGrid(wxCommandEvent&) { InsertNewTable(s_tableGridRows, s_tableGridColumns); }

// The dialog asks for columns, then rows.
void CEditorView::OnInsertTable(wxCommandEvent&) {
  if (!GetActivePage()) return;
  CInsertTabDlg dialog(this, LoadResString(kInsertCaption));
  if (dialog.ShowModal() != wxID_OK) return;
  InsertNewTable(dialog.GetSecondCount(), dialog.GetFirstCount());
}

// The table is centred in the view and added as one undo step; the page
// grows when the table reaches past it.
bool CEditorView::InsertNewTable(int rows, int columns) {
  DGPage* page = GetActivePage();
  if (!page || rows < 1 || columns < 1) return false;
  std::unique_ptr<DGTable> table = page->Create<DGTable>("Table");
  if (!table) return false;
  table->InitTable(GetCenterPt(), rows, columns);
  DGOpeAssist::AddShape(page, table.release(), StepNames::Load(kInsertName));
  page->ExtendPageBreaks();
  return true;
}

// The step records the target cells' formats and texts, the edited cell's
// as its editor holds it, so that undo also restores an edit's alignment.
void CEditorView::OnTableAlign(wxCommandEvent& event) {
  DGTable* table = GetActiveTable();
  if (!table || !m_pEditorDoc) return;
  const auto [format, mask] = AlignFormatOf(event.GetId());
  ActionManager& steps = m_pEditorDoc->GetActionManager();
  steps.EmptyRedoStack();
  steps.AddUndoAction(new TextFormatAction(table, format, mask, StepNames::Load(kAlignName), false));
  table->SetTextFormat(format, mask, false);
  ViewInvalidateShapes(table->GetOutline2(DGItem::kOutlinePainted), true, true, false);
  RefreshEditor();
}

void CEditorView::OnTableBorders(wxCommandEvent& event) {
  DGTable* table = GetActiveTable();
  if (!table) return;
  const unsigned bits = kBorderBits[event.GetId() - CommandIds::kTableBorderFirst];
  DGOpeAssist::AddAction(table, kTableFormatStep, StepNames::Load(kCellFormatName));
  table->SetBorders(bits, ClearsBorders(bits, table->GetBorders()));
  ViewInvalidateShapes(table->GetOutline2(DGItem::kOutlinePainted), true, true, false);
}

void CEditorView::OnTableMargins(wxCommandEvent& event) {
  DGTable* table = GetActiveTable();
  if (!table) return;
  DGOpeAssist::AddAction(table, kTableFormatStep, StepNames::Load(kCellFormatName));
  table->SetMargins(kCellMargins[event.GetId() - CommandIds::kTableMarginFirst]);
}

void CEditorView::OnTableStatistics(wxCommandEvent& event) {
  DGTable* table = GetActiveTable();
  const unsigned kind = StatisticsKindOf(event.GetId());
  if (!table || kind == 0) return;
  const bool shown = (table->GetTableTraits() & kind) != 0;
  RunTableStructure(*table, kStatisticsName,
                    [kind, shown](DGTable& counted) { return counted.Statistics(kind, shown); });
}

void CEditorView::OnUpdateNeedsTable(wxUpdateUIEvent& event) { event.Enable(GetActiveTable() != nullptr); }

void CEditorView::OnUpdateTableMerge(wxUpdateUIEvent& event) {
  const DGTable* table = GetActiveTable();
  event.Enable(table && table->CanBeMerged());
}

// Each command shows checked once all its bits are there; the inner-line
// commands need a table with those lines.
void CEditorView::OnUpdateTableBorders(wxUpdateUIEvent& event) {
  const DGTable* table = GetActiveTable();
  if (!table) return;
  const unsigned bits = kBorderBits[event.GetId() - CommandIds::kTableBorderFirst];
  const unsigned shown = table->GetBorders();
  const unsigned inner = bits & (DGTable::kInnerVertical | DGTable::kInnerHorizontal);
  if (inner != 0) event.Enable((table->InsideBorders() & inner) != 0);
  event.Check(bits == 0 ? shown == 0 : ClearsBorders(bits, shown));
}

// The edited cell's alignment as its editor shows it, else the one the
// selected cells (every cell) share.
void CEditorView::OnUpdateTableAlign(wxUpdateUIEvent& event) {
  DGTable* table = GetActiveTable();
  event.Enable(table != nullptr);
  if (!table) return;
  const auto [format, mask] = AlignFormatOf(event.GetId());
  const bool horizontal = mask == TextFormat::kChangeHAlign;
  int align = 0;
  bool shared = false;
  if (DGTableCell* edited = table->GetEditingCell()) {
    TextFormat shown;
    edited->GetEditTextFormat(shown);
    align = horizontal ? shown.m_hAlign : shown.m_vAlign;
    shared = true;
  } else {
    shared = horizontal ? table->GetTextAlignH(align) : table->GetTextAlignV(align);
  }
  event.Check(shared && align == (horizontal ? format.m_hAlign : format.m_vAlign));
}

void CEditorView::OnUpdateTableStatistics(wxUpdateUIEvent& event) {
  const DGTable* table = GetActiveTable();
  if (!table) return;
  event.Check((table->GetTableTraits() & StatisticsKindOf(event.GetId())) != 0);
}
