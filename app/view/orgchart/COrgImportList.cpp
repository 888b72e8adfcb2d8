/*
 * Reads the table once, proposes which columns hold the name, superior and first name, and shows
 * the rows in a read-only grid. ReadSource puts fields and rows into the sheet before it fills the
 * choices and the grid, as both draw on them. A change of a choice only recolours the grid. The
 * roles are written into the fields on Next, followed by the search for the key column, which
 * relies on the superior role being marked.
 */
#include "app/view/orgchart/COrgImportList.h"

#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "app/shell/CLanguageLibrary.h"
#include "app/view/orgchart/COrgImportData.h"
#include "model/core/TextIds.h"
#include "model/import/TableSource.h"
#include "platform/core/Paths.h"

namespace {

constexpr int kPreviewColumnWidth = 80;
const wxColour kNameColour(70, 208, 0);
const wxColour kSuperiorColour(19, 255, 160);
const wxColour kFirstNameColour(0, 174, 238);

// The last grid column titled as the choice's caption, ignoring case; -1
// for "None" or no such column.
int ChosenColumn(const wxGrid& grid, const wxChoice& choice) {
  // Entry 0 is the "None" entry, and a choice without a selection gives a negative index.
  if (choice.GetSelection() <= 0) return -1;
  const wxString caption = choice.GetStringSelection();
  for (int column = grid.GetNumberCols() - 1; column >= 0; --column)
    if (grid.GetColLabelValue(column).IsSameAs(caption, false)) return column;
  return -1;
}

}  // namespace

COrgImportList::COrgImportList(COrgImportData& sheet) : wxWizardPageSimple(&sheet), m_sheet(sheet) {
  m_grid = new wxGrid(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(480, 220)));
  // The grid has to be created before rows and columns can be appended; its size is known only
  // after the source is read.
  m_grid->CreateGrid(0, 0);
  m_grid->EnableEditing(false);
  m_grid->SetRowLabelSize(FromDIP(30));
  m_cmbName = new wxChoice(this, wxID_ANY);
  m_cmbReportsTo = new wxChoice(this, wxID_ANY);
  m_cmbFirstName = new wxChoice(this, wxID_ANY);
  auto* choices = new wxFlexGridSizer(2, FromDIP(5), FromDIP(10));
  const std::pair<unsigned, wxChoice*> labelled[] = {{TextIds::OrgChart::kNameCaption, m_cmbName},
                                                     {TextIds::OrgChart::kSuperiorCaption, m_cmbReportsTo},
                                                     {TextIds::OrgChart::kFirstNameCaption, m_cmbFirstName}};
  for (const auto& [caption, choice] : labelled) {
    choices->Add(new wxStaticText(this, wxID_ANY, LoadResString(caption)), 0, wxALIGN_CENTER_VERTICAL);
    choices->Add(choice, 0, wxEXPAND);
    choice->Bind(wxEVT_CHOICE, &COrgImportList::OnColumnChosen, this);
  }
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, LoadResString(TextIds::OrgChart::kOrgImportListTitle)), 0, wxBOTTOM,
             FromDIP(10));
  sizer->Add(m_grid, 1, wxEXPAND | wxBOTTOM, FromDIP(10));
  sizer->Add(choices, 0, wxEXPAND);
  SetSizerAndFit(sizer);
  Bind(wxEVT_WIZARD_PAGE_CHANGED, &COrgImportList::OnPageChanged, this);
  Bind(wxEVT_WIZARD_PAGE_CHANGING, &COrgImportList::OnPageChanging, this);
}

void COrgImportList::OnPageChanged(wxWizardEvent&) {
  if (m_read) return;
  // Set before reading, so the source is tried once, whatever the outcome. After a failed read the
  // choices have no entries, and Next is refused for want of a name column.
  m_read = true;
  if (!ReadSource()) m_sheet.Refuse(LoadResString(TextIds::Gantt::kUnreadableSource));
}

bool COrgImportList::ReadSource() {
  std::optional<TableText> table = ReadTableSource(Platform::PathFromWide(m_sheet.path));
  // Returning here leaves the sheet's fields and rows as they were.
  if (!table) return false;
  OrgColumnChoices proposed;
  m_sheet.fields = ProposeOrgColumns(table->header, proposed);
  m_sheet.rows = std::move(table->rows);
  // The choices must be filled after the fields are stored, since their entries are the field
  // names.
  FillChoices(proposed);
  FillGrid();
  return true;
}

// Places count from 1 because entry 0 stands for no column. For the titles "ID", "Name", "Reports
// To", the proposed name is 2 and the superior 3, which are the entries "Name" and "Reports To".
void COrgImportList::FillChoices(const OrgColumnChoices& proposed) {
  const std::pair<wxChoice*, int> chosen[] = {
      {m_cmbName, proposed.name}, {m_cmbReportsTo, proposed.superior}, {m_cmbFirstName, proposed.firstName}};
  for (const auto& [choice, place] : chosen) {
    choice->Clear();
    choice->Append(LoadResString(TextIds::OrgChart::kNoColumn));
    for (const sOrgField& field : m_sheet.fields) choice->Append(field.m_wsName);
    choice->SetSelection(place);
  }
}

void COrgImportList::FillGrid() {
  const int columns = static_cast<int>(m_sheet.fields.size());
  // Appends to the empty grid made in the constructor; a second call would add the columns again.
  m_grid->AppendCols(columns);
  m_grid->AppendRows(static_cast<int>(m_sheet.rows.size()));
  for (int column = 0; column < columns; ++column) {
    m_grid->SetColLabelValue(column, m_sheet.fields[column].m_wsName);
    m_grid->SetColSize(column, FromDIP(kPreviewColumnWidth));
  }
  // The shorter of row and header sets the limit. With three columns, a row of five values shows
  // its first three, and a row of two leaves the last cell blank.
  for (size_t row = 0; row < m_sheet.rows.size(); ++row)
    for (size_t column = 0; column < std::min(m_sheet.rows[row].size(), m_sheet.fields.size()); ++column)
      m_grid->SetCellValue(static_cast<int>(row), static_cast<int>(column), m_sheet.rows[row][column]);
}

void COrgImportList::OnColumnChosen(wxCommandEvent&) {
  // Until a source has been read there are no columns to colour.
  if (m_grid->GetNumberCols() > 0) ColourChosenColumns();
}

void COrgImportList::ColourChosenColumns() {
  // Starting from white removes the colour of a column that is no longer chosen.
  std::vector<wxColour> colours(m_grid->GetNumberCols(), *wxWHITE);
  const std::pair<const wxChoice*, wxColour> chosen[] = {
      {m_cmbName, kNameColour}, {m_cmbReportsTo, kSuperiorColour}, {m_cmbFirstName, kFirstNameColour}};
  // Later entries overwrite earlier ones, so a column chosen both as name and as first name takes
  // the first-name colour.
  for (const auto& [choice, colour] : chosen)
    if (const int column = ChosenColumn(*m_grid, *choice); column >= 0) colours[column] = colour;
  for (int row = 0; row < m_grid->GetNumberRows(); ++row)
    for (int column = 0; column < m_grid->GetNumberCols(); ++column)
      m_grid->SetCellBackgroundColour(row, column, colours[column]);
  m_grid->ForceRefresh();
}

void COrgImportList::OnPageChanging(wxWizardEvent& event) {
  if (!event.GetDirection()) return;
  // The selections are passed on as they are: ChooseOrgColumns expects places counted from 1 and
  // treats 0 or less as no column.
  const OrgColumnChoices choices{m_cmbName->GetSelection(), m_cmbReportsTo->GetSelection(),
                                 m_cmbFirstName->GetSelection()};
  const OrgColumnChoice chosen = ChooseOrgColumns(m_sheet.fields, choices);
  // The empty table is tested together with the columns, yet a missing name or superior column is
  // reported first.
  if (chosen != OrgColumnChoice::Accepted || m_sheet.rows.empty()) {
    const unsigned refusal = chosen == OrgColumnChoice::NoName       ? TextIds::OrgChart::kNoNameColumn
                             : chosen == OrgColumnChoice::NoSuperior ? TextIds::OrgChart::kNoSuperiorColumn
                                                                     : TextIds::OrgChart::kNoRows;
    m_sheet.Refuse(LoadResString(refusal));
    event.Veto();
    return;
  }
  // The import reads one value per column: a short row's missing values
  // are empty.
  for (TableRow& row : m_sheet.rows) row.resize(m_sheet.fields.size());
  // Needs the superior role that ChooseOrgColumns has just marked. The result presets the page
  // choice of the display page.
  m_sheet.pagePerChart = ChooseOrgKeyColumn(m_sheet.fields, m_sheet.rows);
}
