/*
 * Matches the columns of an imported table to the fields of a Gantt chart and builds the chart
 * when the wizard moves on. A table arrives from a file through ReadImportSource or ready-made
 * through SetPreparedData; both pass it to TakeTable, which proposes a mapping and fills the
 * mapping and preview grids. Going forward, OnPageChanging reads the chosen targets back, has the
 * sheet place a chart, fills it and hands it to the date page. Entry i of the mapping, source name
 * i and row i of the mapping grid belong together throughout.
 */
#include "app/view/gantt/CGanttImportData.h"

#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <optional>

#include "app/shell/CLanguageLibrary.h"
#include "app/view/gantt/CGanttDate.h"
#include "app/view/gantt/CGanttImportWz.h"
#include "model/core/TextIds.h"
#include "model/document/format/DataFormat.h"
#include "model/document/format/OleDateTime.h"
#include "model/gantt/DGGantt.h"
#include "model/import/TableSource.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf.h"

namespace {

// Column positions in the mapping grid; the headings in the constructor must be listed in this
// order.
enum MappingColumn { kSourceColumn = 0, kTargetColumn = 1, kKindColumn = 2 };
constexpr int kSourceWidth = 100;
constexpr int kTargetWidth = 150;
constexpr int kKindWidth = 120;
constexpr int kPreviewWidth = 80;
constexpr int kRowHeaderWidth = 30;

wxArrayString Choices(const std::vector<std::wstring>& texts) {
  wxArrayString choices;
  for (const std::wstring& text : texts) choices.Add(text);
  return choices;
}

// wxGrid complains when rows or columns are deleted from an empty table, hence the two checks.
// Columns go as well as rows, because FillPreviewGrid appends a full set for the new table.
void ClearGrid(wxGrid& grid) {
  if (grid.GetNumberRows() > 0) grid.DeleteRows(0, grid.GetNumberRows());
  if (grid.GetNumberCols() > 0) grid.DeleteCols(0, grid.GetNumberCols());
}

}  // namespace

CGanttImportData::CGanttImportData(CGanttImportWz& sheet) : wxWizardPageSimple(&sheet), m_sheet(sheet) {
  m_targetNames = gantt_import::TargetNames();
  for (unsigned id : gantt_import::kKindNameIds) m_kindNames.push_back(LoadResString(id));
  m_mappingGrid = new wxGrid(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(420, 150)));
  // The three columns are made once here, with their headings and widths; rows come and go with
  // the table.
  m_mappingGrid->CreateGrid(0, 3);
  m_mappingGrid->SetRowLabelSize(FromDIP(kRowHeaderWidth));
  const std::pair<unsigned, int> headings[] = {{TextIds::Gantt::kSourceHeading, kSourceWidth},
                                               {TextIds::Gantt::kTargetHeading, kTargetWidth},
                                               {TextIds::Gantt::kKindHeading, kKindWidth}};
  for (int column = 0; column < 3; ++column) {
    m_mappingGrid->SetColLabelValue(column, LoadResString(headings[column].first));
    m_mappingGrid->SetColSize(column, FromDIP(headings[column].second));
  }
  m_previewGrid = new wxGrid(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(420, 150)));
  m_previewGrid->CreateGrid(0, 0);
  m_previewGrid->EnableEditing(false);
  m_previewGrid->SetRowLabelSize(FromDIP(kRowHeaderWidth));
  m_dateFormats = new wxChoice(this, wxID_ANY);
  auto* dateRow = new wxBoxSizer(wxHORIZONTAL);
  m_dateFormatLabel = new wxStaticText(this, wxID_ANY, LoadResString(TextIds::Gantt::kGanttImportDataDateFormatLabel));
  dateRow->Add(m_dateFormatLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
  dateRow->Add(m_dateFormats, 1, wxEXPAND);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::Gantt::kGanttImportDataTitle)), 0, wxBOTTOM,
             FromDIP(10));
  sizer->Add(m_mappingGrid, 1, wxEXPAND | wxBOTTOM, FromDIP(10));
  sizer->Add(m_previewGrid, 1, wxEXPAND | wxBOTTOM, FromDIP(10));
  sizer->Add(dateRow, 0, wxEXPAND);
  SetSizerAndFit(sizer);
  Bind(wxEVT_WIZARD_PAGE_CHANGING, &CGanttImportData::OnPageChanging, this);
}

// Returns 0 on success, otherwise the text id of the reason.
unsigned CGanttImportData::ReadImportSource(const std::wstring& path) {
  // Emptying the page first means a file that cannot be used does not leave the previous file's
  // columns and rows behind.
  TakeTable({});
  std::optional<TableText> table = ReadTableSource(Platform::PathFromWide(path));
  if (!table) return TextIds::Gantt::kUnreadableSource;
  if (!gantt_import::FitsLimits(*table)) return TextIds::Gantt::kSourceTooLarge;
  TakeTable(std::move(*table));
  // Detection works on the mapping and rows that TakeTable has just set, so it must follow it.
  FillDateFormats(gantt_import::DetectDateFormat(m_mapping, m_rows));
  return 0;
}

// The items are kept until the chart is built, when their hyperlinks are copied. The date format
// choice is hidden because prepared data is filled in with an empty date format.
void CGanttImportData::SetPreparedData(std::vector<std::wstring> columns, std::vector<TableRow> rows,
                                       std::vector<DGItem*> items) {
  TakeTable({std::move(columns), std::move(rows)});
  m_sourceItems = std::move(items);
  m_dateFormats->Disable();
  m_dateFormats->Hide();
  m_dateFormatLabel->Hide();
}

// The old grid contents go first, since the fill methods append. The names must be stored before
// the mapping is proposed from them.
void CGanttImportData::TakeTable(TableText table) {
  // ClearGrid would also remove the three fixed columns, so only the rows are deleted here.
  if (m_mappingGrid->GetNumberRows() > 0) m_mappingGrid->DeleteRows(0, m_mappingGrid->GetNumberRows());
  ClearGrid(*m_previewGrid);
  m_sourceNames = std::move(table.header);
  m_rows = std::move(table.rows);
  m_mapping = gantt_import::ProposeMapping(m_sourceNames, m_targetNames);
  FillMappingGrid();
  FillPreviewGrid();
}

void CGanttImportData::FillMappingGrid() {
  m_mappingGrid->AppendRows(static_cast<int>(m_mapping.size()));
  const wxArrayString targets = Choices(m_targetNames);
  const wxArrayString kinds = Choices(m_kindNames);
  for (size_t i = 0; i < m_mapping.size(); ++i) {
    const int row = static_cast<int>(i);
    m_mappingGrid->SetCellValue(row, kSourceColumn, m_sourceNames[i]);
    m_mappingGrid->SetReadOnly(row, kSourceColumn);
    // The target names run parallel to kTargets, so the position found in one indexes the other: a
    // match on the third target shows name 2. A code without a match leaves the cell empty for the
    // user to choose.
    const auto target = std::find_if(gantt_import::kTargets.begin(), gantt_import::kTargets.end(),
                                     [&](const gantt_import::Target& t) { return t.code == m_mapping[i].code; });
    if (target != gantt_import::kTargets.end())
      m_mappingGrid->SetCellValue(row, kTargetColumn, m_targetNames[target - gantt_import::kTargets.begin()]);
    // The grid takes over the editor passed to it, so each cell gets a new one.
    m_mappingGrid->SetCellEditor(row, kTargetColumn, new wxGridCellChoiceEditor(targets));
    // The kind's numeric value is the index of its name, so kKindNameIds must keep the order of
    // the kinds.
    m_mappingGrid->SetCellValue(row, kKindColumn, m_kindNames[static_cast<size_t>(m_mapping[i].kind)]);
    m_mappingGrid->SetCellEditor(row, kKindColumn, new wxGridCellChoiceEditor(kinds));
  }
}

void CGanttImportData::FillPreviewGrid() {
  const int columns = static_cast<int>(m_sourceNames.size());
  m_previewGrid->AppendCols(columns);
  m_previewGrid->AppendRows(static_cast<int>(m_rows.size()));
  for (int column = 0; column < columns; ++column) {
    m_previewGrid->SetColLabelValue(column, m_sourceNames[static_cast<size_t>(column)]);
    m_previewGrid->SetColSize(column, FromDIP(kPreviewWidth));
  }
  // Rows need not be as long as the header. With three columns, a row of five cells shows its
  // first three, and a row of two leaves the last cell empty.
  for (size_t row = 0; row < m_rows.size(); ++row)
    for (size_t column = 0; column < std::min(m_rows[row].size(), m_sourceNames.size()); ++column)
      m_previewGrid->SetCellValue(static_cast<int>(row), static_cast<int>(column), m_rows[row][column]);
}

// Shows today's date in each format, so the user picks by appearance. The blank entry at the end
// has the position kDateFormats.size(), which OnPageChanging turns into an empty format.
void CGanttImportData::FillDateFormats(const std::string& detected) {
  m_dateFormats->Clear();
  const double today = OleDateTime::CurrentLocalTime().Value();
  for (const char* format : gantt_import::kDateFormats)
    m_dateFormats->Append(DataFormat::NumberToString(today, Platform::Utf8ToWide(format), Data_Value_Type::General));
  m_dateFormats->Append(wxString());
  m_dateFormats->SetSelection(static_cast<int>(gantt_import::DateFormatIndex(detected)));
}

void CGanttImportData::ReadMappingGrid() {
  // Text in a cell still being edited is not in the grid yet, so without this the last choice
  // would be lost.
  if (m_mappingGrid->IsCellEditControlEnabled()) m_mappingGrid->SaveEditControlValue();
  std::vector<std::wstring> chosen;
  for (int row = 0; row < m_mappingGrid->GetNumberRows(); ++row)
    chosen.push_back(m_mappingGrid->GetCellValue(row, kTargetColumn).ToStdWstring());
  gantt_import::TakeChosenTargets(m_mapping, chosen, m_targetNames);
}

void CGanttImportData::OnPageChanging(wxWizardEvent& event) {
  // Going back checks and builds nothing.
  if (!event.GetDirection()) return;
  // Positions 0 to size - 1 pick a format. The blank entry, no selection and prepared data all end
  // in an empty one.
  const int selected = m_sheet.IsPreparedData() ? wxNOT_FOUND : m_dateFormats->GetSelection();
  const std::string dateFormat = selected >= 0 && static_cast<size_t>(selected) < gantt_import::kDateFormats.size()
                                     ? gantt_import::kDateFormats[static_cast<size_t>(selected)]
                                     : "";
  ReadMappingGrid();
  // The check comes before PlaceChart, so a refused mapping does not place a chart. The veto keeps
  // the wizard on this page.
  if (gantt_import::FirstUnmapped(m_mapping) >= 0) {
    m_sheet.Refuse(LoadResString(TextIds::Gantt::kUnmappedColumn));
    event.Veto();
    return;
  }
  // Coming back and leaving again builds the chart anew.
  DGGantt* chart = m_sheet.PlaceChart();
  if (!chart) {
    m_sheet.Refuse(LoadResString(TextIds::Gantt::kNoChartShape));
    event.Veto();
    return;
  }
  gantt_import::FillChart(*chart, m_mapping, m_sourceNames, m_rows, dateFormat,
                          OleDateTime::CurrentLocalTime().Value());
  if (m_sheet.IsPreparedData()) gantt_import::CopyHyperlinks(*chart, m_sourceItems);
  // Comes last because SetChart loads the date page's state from the chart at once, so the chart
  // must already hold the imported data.
  m_sheet.GetDatePage()->SetChart(chart);
}
