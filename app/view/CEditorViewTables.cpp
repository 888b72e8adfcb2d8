// The table commands of the drawing view: rows and columns, merging and
// splitting, distribution, cell text alignment, borders, cell margins and
// statistics rows of the active table, each the table edit of the same
// name (TableEdit.h) with the handles and the changed area refreshed. The
// ribbon's size boxes show the selected cells' width and height.
#include <array>
#include <optional>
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
#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/format/DataFormat.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/DGUnits.h"
#include "model/render/DGText_Align.h"
#include "model/render/TextFormat.h"
#include "model/table/DGMargins.h"
#include "model/table/DGTable.h"
#include "model/table/DGTableCell.h"
#include "model/table/TableEdit.h"
#include "model/tools/DGTool.h"
#include "platform/core/Utf.h"

using Gdiplus::RectF;

namespace {

// The border bits each border command sets or clears, from kTableBorderFirst.
constexpr std::array<unsigned, 12> kBorderBits = {0,
                                                  DGTable::kEveryCellFrame,
                                                  DGTable::kInnerVertical | DGTable::kInnerHorizontal,
                                                  DGTableCell::kBorderFrame,
                                                  DGTableCell::kBorderLeft,
                                                  DGTableCell::kBorderRight,
                                                  DGTableCell::kBorderTop,
                                                  DGTableCell::kBorderBottom,
                                                  DGTable::kInnerVertical,
                                                  DGTable::kInnerHorizontal,
                                                  DGTableCell::kBorderDown,
                                                  DGTableCell::kBorderUp};
// OnTableBorders and OnUpdateTableBorders index this array with the command id minus
// kTableBorderFirst and check no bounds, so the array needs one entry per id, in the order of the
// ids. The assertion catches a wrong count but not a wrong order.
static_assert(kBorderBits.size() == CommandIds::kTableBorderLast - CommandIds::kTableBorderFirst + 1);

// The margins (top, left, bottom, right) each margin command gives the cells.
const std::array<DGMargins, 5> kCellMargins = {DGMargins{3, 5, 3, 5}, DGMargins{0, 0, 0, 0}, DGMargins{3, 3, 3, 3},
                                               DGMargins{3, 5, 3, 5}, DGMargins{10, 10, 10, 10}};
// OnTableMargins picks its entry by position too, so a new margin command needs a new entry at the
// matching place.
static_assert(kCellMargins.size() == CommandIds::kTableMarginLast - CommandIds::kTableMarginFirst + 1);

// The alignment each alignment command gives: horizontal, then vertical.
constexpr std::array<int, 6> kCellAligns = {DGText_Align_Left, DGText_Align_Center, DGText_Align_Right,
                                            DGText_Align_Top,  DGText_Align_Middle, DGText_Align_Bottom};
// AlignFormatOf relies on more than the count: the first three entries have to be the horizontal
// ones.
static_assert(kCellAligns.size() == CommandIds::kTableAlignLast - CommandIds::kTableAlignFirst + 1);

// The format holding only the command's alignment, and the mask naming it.
std::pair<TextFormat, unsigned> AlignFormatOf(int id) {
  // The id has to lie in the alignment range, since the subtraction is not checked and a smaller
  // id would wrap to a huge index. For example, kTableAlignFirst + 4 gives index 4, which is not
  // below 3, so m_vAlign becomes DGText_Align_Middle and the mask is kChangeVAlign.
  const size_t index = static_cast<size_t>(id - CommandIds::kTableAlignFirst);
  TextFormat format;
  const bool horizontal = index < 3;
  (horizontal ? format.m_hAlign : format.m_vAlign) = kCellAligns[index];
  // Just one alignment field of the format carries the command's value; the others are whatever a
  // new TextFormat holds. Callers therefore have to read the format through the mask.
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
      // Zero works as "no such row" for both callers: OnTableStatistics then edits nothing, and
      // OnUpdateTableStatistics masks the traits down to 0 and shows the command unchecked.
      return 0;
  }
}

// A cell size as the ribbon's size boxes show it: in the unit, with the
// unit's name; 0 for sizes that differ.
wxString CellSizeText(bool uniform, float pixels, int unit) {
  // When the sizes differ, the pixel value is ignored and the box reads "0.00" with the unit's
  // name.
  return wxString::Format("%.2f %s", uniform ? PixelToUnit(pixels, unit) : 0.0f, GetUnitName(unit));
}

}  // namespace

// A Bind with two ids covers the whole numeric range between them, ends included. The handlers
// tell the commands apart by id, so the order of the values in CommandIds matters: an id added
// inside a range also reaches that range's handler.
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
  // This range starts at the split command and runs to the column deletion, so whatever ids lie
  // between them are also enabled just while a table is active. Merging has its own handler
  // because it asks more of the table.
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
  // Either box may be missing from the ribbon, and then neither is filled.
  if (!table || !page || !width || !height) return;
  float columns = 0;
  float rows = 0;
  const bool sameWidth = table->IsSameWidth(columns);
  const bool sameHeight = table->IsSameHeight(rows);
  // ChangeValue, unlike SetValue, sends no text event, so filling the boxes from here is not taken
  // for typing by the user.
  width->ChangeValue(CellSizeText(sameWidth, columns, page->GetPageUnit()));
  height->ChangeValue(CellSizeText(sameHeight, rows, page->GetPageUnit()));
}

// A size the box cannot read, or one that changes nothing, files no step;
// either way the boxes then show the cells' sizes.
void CEditorView::OnTableCellSize(wxCommandEvent& event) {
  DGTable* table = GetActiveTable();
  const DGPage* page = GetActivePage();
  if (table && page) {
    // The typed text is read against the page's unit, the same one CellSizeText writes, so a value
    // the box showed can be read back.
    const std::string unit = Platform::WideToUtf8(GetUnitName(page->GetPageUnit()));
    const auto size = static_cast<float>(DataFormat::NumberFromString2(event.GetString().ToStdWstring(), unit));
    const bool width = event.GetId() == CommandIds::kTableCellWidth;
    RepaintTableChange(width ? TableEdit::SizeColumns(*table, size) : TableEdit::SizeRows(*table, size));
  }
  // This runs whatever became of the edit, so the typed text gives way to the real sizes. Without
  // an active table or page the call returns by itself and the box keeps its text.
  ShowTableCellSizes();
}

// Null stands for three cases: nothing active, an active item that is no table, and a table that
// lies on no page. The table handlers all start here, so one null test covers them.
DGTable* CEditorView::GetActiveTable() {
  DGItem* item = GetActiveObj();
  DGTable* table = item ? item->ObjToTable() : nullptr;
  return table && table->GetPage() ? table : nullptr;
}

// An empty area means that the edit changed nothing; the view is then left alone and the result is
// false. OnTableSplit depends on that result to report a refusal, while the other callers ignore
// it.
bool CEditorView::RepaintTableChange(const std::optional<RectF>& dirty) {
  if (!dirty) return false;
  // The edit may have moved the cell edges, so the active tool has to place its handles anew for
  // the table's new shape.
  if (DGTool* tool = m_toolSet.GetActiveTool()) tool->UpdateOperatingCpts(false);
  ViewInvalidateShapes(*dirty, true, true, false);
  return true;
}

void CEditorView::OnTableInsert(wxCommandEvent& event) {
  DGTable* table = GetActiveTable();
  if (!table) return;
  const int id = event.GetId();
  // Two flags cover four commands. The column-right command, for example, gives after = true and
  // row = false, hence InsertColumn(*table, true); an id matching none of the three tested here
  // inserts a column before.
  const bool after = id == CommandIds::kTableInsertRowBelow || id == CommandIds::kTableInsertColumnRight;
  const bool row = id == CommandIds::kTableInsertRowAbove || id == CommandIds::kTableInsertRowBelow;
  RepaintTableChange(row ? TableEdit::InsertRow(*table, after) : TableEdit::InsertColumn(*table, after));
}

void CEditorView::OnTableMerge(wxCommandEvent&) {
  if (DGTable* table = GetActiveTable()) RepaintTableChange(TableEdit::Merge(*table));
}

void CEditorView::OnTableDelete(wxCommandEvent& event) {
  if (DGTable* table = GetActiveTable())
    RepaintTableChange(TableEdit::Delete(*table, event.GetId() == CommandIds::kTableDeleteRow));
}

void CEditorView::OnTableDistribute(wxCommandEvent& event) {
  DGTable* table = GetActiveTable();
  if (!table) return;
  const bool columns = event.GetId() == CommandIds::kTableDistributeColumns;
  RepaintTableChange(columns ? TableEdit::DistributeColumns(*table) : TableEdit::DistributeRows(*table));
}

// The dialog asks for columns, then rows. A split the table refuses (one
// that would pass its limit on cells) changes nothing and says so.
void CEditorView::OnTableSplit(wxCommandEvent&) {
  DGTable* table = GetActiveTable();
  // With no cell selected there is nothing to split, so the dialog is not even opened.
  if (!table || table->GetSelectedCellNum() == 0) return;
  CInsertTabDlg dialog(this, LoadResString(TextIds::Steps::kSplitCells));
  if (dialog.ShowModal() != wxID_OK) return;
  // The dialog's order is the reverse of the edit's: answers of 3 and then 2 mean three columns
  // and two rows, passed on as Split(*table, 2, 3).
  const int columns = dialog.GetFirstCount();
  const int rows = dialog.GetSecondCount();
  // Counts below one end the command silently, so that the message below is kept for splits the
  // table itself turned down.
  if (columns < 1 || rows < 1) return;
  if (!RepaintTableChange(TableEdit::Split(*table, rows, columns)))
    wxMessageBox(FormatResString(TextIds::View::kSplitRefusedMessage, {std::to_wstring(DGTable::GetMostCells())}),
                 wxTheApp->GetAppDisplayName(), wxOK | wxICON_INFORMATION, this);
}

// The grid command's event carries no size, so the size has to be stored here before
// kInsertTableGrid is sent; OnInsertTableGrid reads whatever was stored last.
void CEditorView::SetTableGridSize(int rows, int columns) {
  s_tableGridRows = rows;
  s_tableGridColumns = columns;
}

void CEditorView::OnInsertTableGrid(wxCommandEvent&) { InsertNewTable(s_tableGridRows, s_tableGridColumns); }

// The dialog asks for columns, then rows.
void CEditorView::OnInsertTable(wxCommandEvent&) {
  // The page is tested before the dialog opens, so the user is not asked for counts that could not
  // be used.
  if (!GetActivePage()) return;
  CInsertTabDlg dialog(this, LoadResString(TextIds::Frame::kInsertTableTitle));
  if (dialog.ShowModal() != wxID_OK) return;
  // The counts are swapped here, as InsertNewTable takes rows first: answers of 4 and then 2 give
  // two rows of four columns.
  InsertNewTable(dialog.GetSecondCount(), dialog.GetFirstCount());
}

// The new table goes to the centre point of the view. The result is false when there is no active
// page or when the edit inserts nothing.
bool CEditorView::InsertNewTable(int rows, int columns) {
  DGPage* page = GetActivePage();
  return page && TableEdit::Insert(*page, GetCenterPt(), rows, columns);
}

void CEditorView::OnTableAlign(wxCommandEvent& event) {
  DGTable* table = GetActiveTable();
  // The document is needed as well as the table, because the edit files its undo step with the
  // document's action manager.
  if (!table || !m_pEditorDoc) return;
  const auto [format, mask] = AlignFormatOf(event.GetId());
  ViewInvalidateShapes(TableEdit::Align(m_pEditorDoc->GetActionManager(), *table, format, mask), true, true, false);
  // A cell being edited is drawn by its editor on top of the page, so the editor's own rectangle
  // is refreshed too; without a shown editor this does nothing.
  RefreshEditor();
}

void CEditorView::OnTableBorders(wxCommandEvent& event) {
  DGTable* table = GetActiveTable();
  if (!table) return;
  const unsigned bits = kBorderBits[event.GetId() - CommandIds::kTableBorderFirst];
  ViewInvalidateShapes(TableEdit::SwitchBorders(*table, bits), true, true, false);
}

void CEditorView::OnTableMargins(wxCommandEvent& event) {
  if (DGTable* table = GetActiveTable())
    TableEdit::SetMargins(*table, kCellMargins[event.GetId() - CommandIds::kTableMarginFirst]);
}

void CEditorView::OnTableStatistics(wxCommandEvent& event) {
  DGTable* table = GetActiveTable();
  const unsigned kind = StatisticsKindOf(event.GetId());
  // A kind of 0 must not reach the edit, as it names no row to switch.
  if (table && kind != 0) RepaintTableChange(TableEdit::SwitchStatistics(*table, kind));
}

void CEditorView::OnUpdateNeedsTable(wxUpdateUIEvent& event) { event.Enable(GetActiveTable() != nullptr); }

void CEditorView::OnUpdateTableMerge(wxUpdateUIEvent& event) {
  const DGTable* table = GetActiveTable();
  // An active table is not enough here; its present selection also has to allow a merge.
  event.Enable(table && table->CanBeMerged());
}

// Each command shows checked once all its bits are there; the inner-line
// commands need a table with those lines.
void CEditorView::OnUpdateTableBorders(wxUpdateUIEvent& event) {
  const DGTable* table = GetActiveTable();
  // Leaving without a call to Enable or Check keeps the command's state as it was.
  if (!table) return;
  const unsigned bits = kBorderBits[event.GetId() - CommandIds::kTableBorderFirst];
  const unsigned shown = table->GetBorders();
  const unsigned inner = bits & (DGTable::kInnerVertical | DGTable::kInnerHorizontal);
  // Commands without inner-line bits, such as the left border, are not touched here. A command
  // with both inner bits is enabled as soon as the table has either kind of line.
  if (inner != 0) event.Enable((table->InsideBorders() & inner) != 0);
  // The first border command has no bits, so there is nothing to look for in the mask; it shows
  // checked when the table has no borders at all.
  event.Check(bits == 0 ? shown == 0 : TableEdit::HasBorders(shown, bits));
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
  // While a cell is edited, its editor may hold an alignment that the cell selection does not
  // tell, so the editor is asked first. A single cell has nothing to disagree with, hence shared
  // is simply true.
  if (DGTableCell* edited = table->GetEditingCell()) {
    TextFormat shown;
    edited->GetEditTextFormat(shown);
    align = horizontal ? shown.m_hAlign : shown.m_vAlign;
    shared = true;
  } else {
    // The table writes the common alignment into align and returns whether there is one; if not,
    // the command shows unchecked whatever align holds.
    shared = horizontal ? table->GetTextAlignH(align) : table->GetTextAlignV(align);
  }
  event.Check(shared && align == (horizontal ? format.m_hAlign : format.m_vAlign));
}

void CEditorView::OnUpdateTableStatistics(wxUpdateUIEvent& event) {
  const DGTable* table = GetActiveTable();
  if (!table) return;
  // The traits are bit flags, so several statistics commands can show checked at the same time.
  event.Check((table->GetTableTraits() & StatisticsKindOf(event.GetId())) != 0);
}
