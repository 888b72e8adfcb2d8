/*
 * Shows a report table in a grid and lets the user group, sort, recolour, export, copy and preview
 * it. The table is built once and not reordered here; m_gridRows maps each grid row to a table row
 * or a group caption, and m_columns maps each grid column to a table column. A change of grouping,
 * sorting or column order updates this state and then calls FillGrid, which rebuilds the rows and
 * finishes with the colours. Export, copy and preview go through the same maps, so they follow the
 * order on the screen.
 */
#include "app/frame/report/CReportGridFrame.h"

#include <gtk/gtk.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/html/htmprint.h>
#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "app/frame/report/ReportColorSchemes.h"
#include "app/frame/report/ReportGridLayout.h"
#include "app/frame/report/ReportGridPainting.h"
#include "app/frame/report/ReportHtml.h"
#include "app/frame/report/ReportText.h"
#include "app/shell/ArtIcon.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ShowMessage.h"
#include "model/core/TextIds.h"
#include "platform/core/Clipboard.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

namespace {

const wxSize kToolIcon(16, 16);
constexpr int kNameColumnWidth = 120;
constexpr int kIdColumnWidth = 60;
constexpr int kTextColumnWidth = 200;
constexpr int kFieldColumnWidth = 120;
// How far the pointer may move between press and release on a heading for
// a click.
constexpr int kClickSlack = 3;

int ReportColumnWidth(int column) {
  switch (column) {
    case 0:
      return kNameColumnWidth;
    case 1:
      return kIdColumnWidth;
    case 2:
      return kTextColumnWidth;
    default:
      return kFieldColumnWidth;
  }
}

wxColour ToColour(const ReportRgb& color) { return wxColour(color.red, color.green, color.blue); }

wxColour ColorOr(const std::optional<ReportRgb>& color, const wxColour& fallback) {
  return color ? ToColour(*color) : fallback;
}

// The part's colours set on the attribute; what the part leaves unset
// stays with the grid's defaults.
void SetPartColors(wxGridCellAttr& attr, const ReportPartColors& part) {
  if (part.background) attr.SetBackgroundColour(ToColour(*part.background));
  if (part.text) attr.SetTextColour(ToColour(*part.text));
}

// A row counted from 1, as the user sees it, is even.
bool IsEvenRow(int gridRow) { return gridRow % 2 == 1; }

wxHtmlPrintout* NewReportPrintout(const wxString& title, const wxString& html) {
  auto* printout = new wxHtmlPrintout(title);
  printout->SetHtmlText(html);
  return printout;
}

}  // namespace

// The steps build on one another: the table gives the number of columns, ShowColumns sets
// m_columns, and FillGrid needs m_columns to find the cells' texts. Without layouts the default
// widths are used and the destructor saves nothing.
CReportGridFrame::CReportGridFrame(wxWindow* parent, const DGDocument* document, Platform::Clipboard& clipboard,
                                   CRegistryFile* layouts)
    : wxPanel(parent, wxID_ANY),
      m_table(BuildReportTable(document, LoadResString(TextIds::Shell::kReportNameHeading))),
      m_clipboard(clipboard),
      m_layouts(layouts) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  SetSizer(sizer);
  CreateToolBar();
  m_grid = new wxGrid(this, wxID_ANY);
  m_grid->CreateGrid(0, static_cast<int>(m_table.headings.size()));
  m_headings = new ReportHeadingsProvider(*m_grid);
  // The grid's table takes ownership, and m_headings stays a plain pointer for handing over
  // schemes. The provider also keeps the row attributes, so it has to be in place before FillGrid
  // sets them.
  m_grid->GetTable()->SetAttrProvider(m_headings);
  // The renderer asks for a row's colours through this callback, so a new scheme or grouping needs
  // no new renderer.
  m_grid->SetDefaultRenderer(
      new ReportCellRenderer([this](int gridRow, bool selected) { return PartOfRow(gridRow, selected); }));
  m_grid->EnableEditing(false);
  m_grid->EnableDragColMove(true);
  m_grid->SetRowLabelSize(kRowHeaderWidth);
  // Taken before the first scheme is applied, since ApplyColorScheme returns to these colours
  // wherever a scheme sets none.
  m_gridColors = {m_grid->GetDefaultCellBackgroundColour(), m_grid->GetDefaultCellTextColour(),
                  m_grid->GetLabelBackgroundColour(),       m_grid->GetLabelTextColour(),
                  m_grid->GetSelectionBackground(),         m_grid->GetSelectionForeground()};
  std::vector<int> defaultWidths;
  for (int column = 0; column < m_grid->GetNumberCols(); ++column) defaultWidths.push_back(ReportColumnWidth(column));
  const std::vector<ReportColumnLayout> saved =
      m_layouts ? LoadReportGridLayout(*m_layouts) : std::vector<ReportColumnLayout>{};
  std::vector<int> columns;
  std::vector<int> widths;
  for (const ReportColumnPlacement& placed : PlaceReportColumns(m_table.headings, defaultWidths, saved)) {
    columns.push_back(placed.column);
    widths.push_back(placed.width);
  }
  ShowColumns(columns, widths);
  FillGrid();
  sizer->Add(m_grid, 1, wxEXPAND);

  Bind(wxEVT_TOOL, &CReportGridFrame::OnPrintPreview, this, CommandIds::kReportPrintPreview);
  Bind(wxEVT_TOOL, &CReportGridFrame::OnGroup, this, CommandIds::kReportGroup);
  Bind(wxEVT_TOOL, &CReportGridFrame::OnExportText, this, CommandIds::kReportExportText);
  Bind(wxEVT_TOOL, &CReportGridFrame::OnCopy, this, CommandIds::kReportCopy);
  Bind(wxEVT_CHOICE, &CReportGridFrame::OnColorScheme, this, CommandIds::kReportColorScheme);
  m_grid->Bind(wxEVT_GRID_COL_SORT, &CReportGridFrame::OnColumnSort, this);
  m_grid->Bind(wxEVT_GRID_COL_MOVE, &CReportGridFrame::OnColumnMove, this);
  m_grid->Bind(wxEVT_GRID_LABEL_LEFT_CLICK, &CReportGridFrame::OnHeadingClick, this);
  // Press and release come from the heading window, the label click from the grid; the three
  // handlers together tell a click from a drag.
  m_grid->GetGridColLabelWindow()->Bind(wxEVT_LEFT_DOWN, &CReportGridFrame::OnHeadingsPress, this);
  m_grid->GetGridColLabelWindow()->Bind(wxEVT_LEFT_UP, &CReportGridFrame::OnHeadingsRelease, this);
  Bind(wxEVT_UPDATE_UI, &CReportGridFrame::OnUpdateCopy, this, CommandIds::kReportCopy);
  // The check mark is taken from m_grouped at each update, so SetGrouped need not touch the
  // toolbar.
  Bind(
      wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Check(m_grouped); }, CommandIds::kReportGroup);
  m_grid->SetFocus();
}

// The grid is a child window that the base class deletes after this body, so its widths can still
// be read here.
CReportGridFrame::~CReportGridFrame() {
  if (!m_layouts) return;
  std::vector<ReportColumnLayout> shown;
  // Each width is saved with the heading's text, from left to right, so the order of the entries
  // records the order of the columns.
  for (int column = 0; column < m_grid->GetNumberCols(); ++column)
    shown.push_back({m_table.headings[m_columns[column]], m_grid->GetColSize(column)});
  SaveReportGridLayout(*m_layouts, shown);
}

// Runs after SetSizer and before the grid is added, because it appends the toolbar to the panel's
// sizer and so puts it on top.
void CReportGridFrame::CreateToolBar() {
  auto* toolbar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT);
  const auto addTool = [toolbar](int id, unsigned tip, const wxArtID& art) {
    toolbar->AddTool(id, LoadResString(tip), ArtIcon(art, wxART_TOOLBAR, kToolIcon), LoadResString(tip));
  };
  addTool(CommandIds::kReportPrintPreview, TextIds::Shell::kReportPrintPreviewTip, wxART_PRINT);
  toolbar->AddCheckTool(CommandIds::kReportGroup, LoadResString(TextIds::Shell::kReportGroupTip),
                        ArtIcon(wxART_LIST_VIEW, wxART_TOOLBAR, kToolIcon), wxNullBitmap,
                        LoadResString(TextIds::Shell::kReportGroupTip));
  addTool(CommandIds::kReportExportText, TextIds::Shell::kReportExportTip, wxART_FILE_SAVE_AS);
  addTool(CommandIds::kReportCopy, TextIds::Shell::kReportCopyTip, wxART_COPY);
  toolbar->AddSeparator();
  toolbar->AddControl(new wxStaticText(toolbar, wxID_ANY, LoadResString(TextIds::Shell::kReportColorSchemeLabel)));
  m_schemeChoice = new wxChoice(toolbar, CommandIds::kReportColorScheme);
  // The label texts have consecutive ids, and an entry's position is the scheme number that
  // OnColorScheme passes on.
  for (int scheme = 0; scheme < kReportColorSchemes; ++scheme)
    m_schemeChoice->Append(LoadResString(TextIds::Shell::kReportColorSchemeFirst + scheme));
  m_schemeChoice->SetSelection(m_scheme);
  toolbar->AddControl(m_schemeChoice);
  toolbar->Realize();
  GetSizer()->Add(toolbar, 0, wxEXPAND);
}

// Sets the order, headings, widths and sort mark, but not the cells: the caller has to run
// FillGrid afterwards. Both vectors are indexed by grid column and must be of equal length.
void CReportGridFrame::ShowColumns(const std::vector<int>& columns, const std::vector<int>& widths) {
  m_columns = columns;
  for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
    m_grid->SetColLabelValue(column, m_table.headings[columns[column]]);
    m_grid->SetColSize(column, widths[column]);
  }
  if (!m_sort) return;
  // The sort is kept by table column while the mark needs a grid column: with m_columns {2, 0, 1},
  // a sort by table column 0 marks grid column 1. This relies on m_columns holding every table
  // column.
  const auto sorted = std::ranges::find(m_columns, m_sort->column);
  m_grid->SetSortingColumn(static_cast<int>(sorted - m_columns.begin()), m_sort->ascending);
}

// Turns a move made by the grid into a new m_columns. If m_columns is {0, 1, 2} and the last
// column is dragged to the front, GetColAt gives 2, 0, 1 and m_columns becomes {2, 0, 1}; each
// width goes with its column.
void CReportGridFrame::TakeMovedColumns() {
  std::vector<int> columns;
  std::vector<int> widths;
  for (int position = 0; position < m_grid->GetNumberCols(); ++position) {
    const int moved = m_grid->GetColAt(position);
    columns.push_back(m_columns[moved]);
    widths.push_back(m_grid->GetColSize(moved));
  }
  // The order now lives in m_columns, so the grid's own positions are reset; otherwise the move
  // would count twice. Column numbers then again run from left to right, as the copied ranges and
  // the captions starting in column 0 need.
  m_grid->ResetColPos();
  ShowColumns(columns, widths);
  m_grid->ClearSelection();
  FillGrid();
}

// Both bounds are grid rows and inclusive. The columns of the result are in grid order, so grid
// column numbers can index them directly.
ReportTable CReportGridFrame::TableShown(int firstGridRow, int lastGridRow) const {
  return ReportColumnsShown(ReportRowsShown(m_table, m_gridRows, firstGridRow, lastGridRow), m_columns);
}

// Rebuilds all rows after a change of grouping, sort or columns. The old rows are deleted rather
// than refilled, so that no caption's span stays on a row that now holds cells.
void CReportGridFrame::FillGrid() {
  m_gridRows = ReportGridRows(m_table, m_grouped, m_sort);
  const int columns = m_grid->GetNumberCols();
  if (m_grid->GetNumberRows() > 0) m_grid->DeleteRows(0, m_grid->GetNumberRows());
  m_grid->AppendRows(static_cast<int>(m_gridRows.size()));
  for (int gridRow = 0; gridRow < static_cast<int>(m_gridRows.size()); ++gridRow) {
    const ReportGridRow& row = m_gridRows[gridRow];
    // The row header marks rows without numbering them.
    m_grid->SetRowLabelValue(gridRow, wxEmptyString);
    if (row.IsGroupCaption()) {
      // A caption is one cell stretched over all columns, so its text goes into column 0 only.
      m_grid->SetCellSize(gridRow, 0, 1, columns);
      m_grid->SetCellValue(gridRow, 0, row.caption);
      continue;
    }
    // With m_columns {2, 0, 1}, grid column 0 of table row 4 shows rows[4][2].
    for (int column = 0; column < columns; ++column)
      m_grid->SetCellValue(gridRow, column, m_table.rows[row.tableRow][m_columns[column]]);
  }
  // The row attributes went with the deleted rows, so the colours have to be set again.
  ApplyColorScheme();
}

// Selection comes before caption, and caption before odd or even. A row outside m_gridRows counts
// as an ordinary one, which keeps the lookup within bounds while FillGrid has replaced the list
// but not yet the grid's rows. Captions take part in the alternation, as the parity is that of the
// grid row.
ReportPartColors CReportGridFrame::PartOfRow(int gridRow, bool selected) const {
  const bool caption = gridRow >= 0 && gridRow < static_cast<int>(m_gridRows.size()) &&
                       m_gridRows[static_cast<size_t>(gridRow)].IsGroupCaption();
  if (selected) return caption ? m_schemeColors.selectedGroupRows : m_schemeColors.selectedRows;
  if (caption) return m_schemeColors.groupRows;
  return IsEvenRow(gridRow) ? m_schemeColors.evenRows : m_schemeColors.oddRows;
}

void CReportGridFrame::ApplyColorScheme() {
  // A number without a scheme gives an empty one, which leaves every colour to the grid's own.
  m_schemeColors = ReportColorSchemeAt(m_scheme).value_or(ReportColorScheme{});
  const ReportColorScheme& scheme = m_schemeColors;
  m_headings->SetScheme(scheme);
  // The fallback has to be set explicitly, because the grid still holds the colours of the scheme
  // applied before.
  m_grid->SetDefaultCellBackgroundColour(ColorOr(scheme.cells.background, m_gridColors.cellBackground));
  m_grid->SetDefaultCellTextColour(ColorOr(scheme.cells.text, m_gridColors.cellText));
  m_grid->SetLabelBackgroundColour(ColorOr(scheme.headings.background, m_gridColors.headingBackground));
  m_grid->SetLabelTextColour(ColorOr(scheme.headings.text, m_gridColors.headingText));
  m_grid->SetSelectionBackground(ColorOr(scheme.selectedRows.background, m_gridColors.selectionBackground));
  m_grid->SetSelectionForeground(ColorOr(scheme.selectedRows.text, m_gridColors.selectionText));
  for (int gridRow = 0; gridRow < static_cast<int>(m_gridRows.size()); ++gridRow) {
    // SetRowAttr takes over the reference, so the attribute is not released here. A fresh one per
    // row also drops whatever the earlier scheme had set.
    auto* attr = new wxGridCellAttr;
    if (m_gridRows[gridRow].IsGroupCaption()) {
      SetPartColors(*attr, scheme.groupRows);
      attr->SetFont(m_grid->GetDefaultCellFont().Bold());
    } else {
      SetPartColors(*attr, IsEvenRow(gridRow) ? scheme.evenRows : scheme.oddRows);
    }
    m_grid->SetRowAttr(gridRow, attr);
  }
  // Setting row attributes does not repaint the grid by itself.
  m_grid->ForceRefresh();
}

void CReportGridFrame::SetGrouped(bool grouped) {
  if (grouped == m_grouped) return;
  m_grouped = grouped;
  // The selection is held by row number and would cover other rows after the refill.
  m_grid->ClearSelection();
  FillGrid();
}

// The argument is a grid column, but the sort stores the table column, so it survives a later
// move: with m_columns {2, 0, 1}, sorting by grid column 1 stores 0. A column outside the grid
// changes nothing.
void CReportGridFrame::SortBy(int column, bool ascending) {
  if (column < 0 || column >= m_grid->GetNumberCols()) return;
  m_sort = ReportSort{m_columns[column], ascending};
  m_grid->SetSortingColumn(column, ascending);
  m_grid->ClearSelection();
  FillGrid();
}

void CReportGridFrame::SetColorScheme(int scheme) {
  // An unknown number is refused before any state changes, so m_scheme keeps naming an existing
  // scheme.
  if (!ReportColorSchemeAt(scheme)) return;
  m_scheme = scheme;
  // Selecting from code sends no choice event, so this does not lead back into OnColorScheme.
  m_schemeChoice->SetSelection(scheme);
  ApplyColorScheme();
}

// Exports all rows as ordered on the screen, whatever is selected. A failure is reported here with
// the path and the system's message, so a caller need not report it again.
bool CReportGridFrame::ExportTo(const std::filesystem::path& path) {
  std::error_code error;
  if (ExportReportAsText(TableShown(0, static_cast<int>(m_gridRows.size()) - 1), path, error)) return true;
  ShowMessage(FormatResString(TextIds::Shell::kReportNotExported,
                              {Platform::WideFromPath(path), Platform::Utf8ToWide(error.message())}),
              wxOK | wxICON_WARNING);
  return false;
}

// Copies a selection of exactly one block. No selection and a clipboard that refuses the text both
// return false without a message; several blocks return false with one.
bool CReportGridFrame::CopySelection() {
  const wxGridBlocks blocks = m_grid->GetSelectedBlocks();
  auto block = blocks.begin();
  if (block == blocks.end()) return false;
  const wxGridBlockCoords coords = *block;
  // The first block's coordinates are copied out before the iterator moves on to look for a
  // second.
  if (++block != blocks.end()) {
    ShowMessage(LoadResString(TextIds::Shell::kReportCopySeveralRanges), wxOK | wxICON_INFORMATION);
    return false;
  }
  const ReportTable shown = TableShown(coords.GetTopRow(), coords.GetBottomRow());
  // The rows were already cut to the selection, so they count from 0, while the columns still
  // count from the grid's first. Rows 5 to 7 and columns 1 to 2, when they yield three table rows,
  // give {0, 1, 2, 2}.
  const ReportRange range{0, coords.GetLeftCol(), static_cast<int>(shown.rows.size()) - 1, coords.GetRightCol()};
  if (!m_clipboard.SetContent({{Platform::Clipboard::kUnicodeText, ReportRangeAsText(shown, range)}})) return false;
  ShowMessage(LoadResString(TextIds::Shell::kReportCopied), wxOK | wxICON_INFORMATION);
  return true;
}

bool CReportGridFrame::ShowPrintPreview() {
  const wxString title = LoadResString(TextIds::Shell::kReportTitle);
  const wxString html = ReportAsHtml(ReportColumnsShown(m_table, m_columns), m_gridRows);
  // One printout draws the preview, the other prints from it. The preview owns and deletes both,
  // so they must be separate objects.
  auto* preview = new wxPrintPreview(NewReportPrintout(title, html), NewReportPrintout(title, html));
  if (!preview->IsOk()) {
    // No frame has taken the preview yet, so it is deleted here, and its printouts go with it.
    // From the frame's construction on, the frame owns it.
    delete preview;
    ShowMessage(LoadResString(TextIds::Shell::kReportNoPreview), wxOK | wxICON_WARNING);
    return false;
  }
  wxWindow* owner = wxGetTopLevelParent(this);
  auto* frame = new wxPreviewFrame(preview, owner, title);
  // Creates the preview's canvas and control bar, so it has to come before Show.
  frame->InitializeWithModality(wxPreviewFrame_WindowModal);
  frame->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    m_previewing = false;
    // Skipping lets the frame's own close handler run, which destroys the frame.
    event.Skip();
  });
  m_previewing = true;
  frame->Show();
  // The report's dialog runs modally and holds the desktop's input for
  // itself; the preview takes it over while it is open, as a modal window
  // of its own above the dialog.
  auto* window = GTK_WINDOW(frame->GetHandle());
  if (owner) gtk_window_set_transient_for(window, GTK_WINDOW(owner->GetHandle()));
  gtk_window_set_modal(window, TRUE);
  return true;
}

void CReportGridFrame::OnPrintPreview(wxCommandEvent& /*event*/) { ShowPrintPreview(); }

void CReportGridFrame::OnGroup(wxCommandEvent& /*event*/) { SetGrouped(!m_grouped); }

void CReportGridFrame::OnExportText(wxCommandEvent& /*event*/) {
  wxFileDialog dialog(this, wxEmptyString, wxEmptyString, wxEmptyString,
                      LoadResString(TextIds::Shell::kReportTextFilter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty()) return;
  std::filesystem::path path = Platform::PathFromWide(dialog.GetPath().ToStdWstring());
  // The save dialog adds no extension of its own.
  if (!path.has_extension()) path += ".txt";
  ExportTo(path);
}

void CReportGridFrame::OnCopy(wxCommandEvent& /*event*/) { CopySelection(); }

void CReportGridFrame::OnColorScheme(wxCommandEvent& event) {
  SetColorScheme(event.GetSelection());
  // Moves the keyboard from the choice back to the grid, so that the arrow keys do not go on
  // changing the scheme.
  m_grid->SetFocus();
}

// Repeated clicks on one heading sort ascending, descending, ascending; another heading starts
// ascending again.
void CReportGridFrame::ToggleSort(int column) {
  if (column < 0 || column >= m_grid->GetNumberCols()) return;
  SortBy(column, !(m_sort && m_sort->column == m_columns[column] && m_sort->ascending));
}

// The grid would turn its own sort mark; the rows it marks are sorted here.
void CReportGridFrame::OnColumnSort(wxGridEvent& event) {
  ToggleSort(event.GetCol());
  event.Veto();
}

// Headings that can be dragged are not sorted by the grid when clicked: a
// press and release in one place on a heading sorts here.
void CReportGridFrame::OnHeadingsPress(wxMouseEvent& event) {
  m_headingsPress = event.GetPosition();
  // Forgets the heading of an earlier press. The skipped event then reaches the grid, which
  // reports a label click if the press was on one, and OnHeadingClick stores the new heading.
  m_pressedHeading.reset();
  event.Skip();
}

// The grid tells a press on a heading's label, not on its border.
void CReportGridFrame::OnHeadingClick(wxGridEvent& event) {
  // Row labels and the corner send the same event; only a column heading has a negative row
  // together with a valid column.
  if (event.GetRow() < 0 && event.GetCol() >= 0) m_pressedHeading = event.GetCol();
  event.Skip();
}

void CReportGridFrame::OnHeadingsRelease(wxMouseEvent& event) {
  event.Skip();
  // Taking the heading out at once means that one press sorts at most once.
  const std::optional<int> pressed = std::exchange(m_pressedHeading, std::nullopt);
  const wxPoint moved = event.GetPosition() - m_headingsPress;
  // A pointer that moved 3 pixels in either direction still clicks; at 4 it counts as a drag and
  // the sort stays.
  if (pressed && std::abs(moved.x) <= kClickSlack && std::abs(moved.y) <= kClickSlack) ToggleSort(*pressed);
}

// The grid moves the column once this returns; the order is taken then.
void CReportGridFrame::OnColumnMove(wxGridEvent& /*event*/) { CallAfter(&CReportGridFrame::TakeMovedColumns); }

// Several selected blocks enable the command too, as CopySelection then tells the user why it
// copies nothing.
void CReportGridFrame::OnUpdateCopy(wxUpdateUIEvent& event) {
  const wxGridBlocks blocks = m_grid->GetSelectedBlocks();
  event.Enable(blocks.begin() != blocks.end());
}
