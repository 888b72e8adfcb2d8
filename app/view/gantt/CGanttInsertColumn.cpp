/*
 * Offers the insertable column types as check boxes and turns the ticked ones into a list of
 * types. One table, kBoxes, drives both directions: the constructor makes a box per entry, and
 * ReadChoices finds each box again by its window id. Whoever opened the dialog reads the list
 * after OK; the chart itself is only queried here.
 */
#include "app/view/gantt/CGanttInsertColumn.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "app/shell/CLanguageLibrary.h"
#include "model/core/TextIds.h"
#include "model/gantt/DGGantt.h"

namespace {

constexpr int kColumnsPerRow = 3;

}  // namespace

// The order here fixes both the grid, filled three to a row, and the result. Ticking 8846 and 8849
// gives the real start before the priority, whatever the order of the clicks or the ids.
const std::array<CGanttInsertColumn::ColumnBox, 18> CGanttInsertColumn::kBoxes = {{
    {8840, DGGantt::kStartColumn},
    {8841, DGGantt::kFinishColumn},
    {8842, DGGantt::kDurationColumn},
    {8843, DGGantt::kCompleteColumn},
    {8844, DGGantt::kResourceColumn},
    {8845, DGGantt::kCostColumn},
    {8849, DGGantt::kRealStartColumn},
    {8850, DGGantt::kRealFinishColumn},
    {8851, DGGantt::kRealDurationColumn},
    {8846, DGGantt::kPriorityColumn},
    {8847, DGGantt::kHyperlinkColumn},
    {8848, DGGantt::kSymbolsColumn},
    {8853, DGGantt::kCustomDateColumn},
    {8854, DGGantt::kCustomDurationColumn},
    {8852, DGGantt::kCustomTextColumn},
    {8857, DGGantt::kCustomNumberColumn},
    {8856, DGGantt::kCustomPercentColumn},
    {8855, DGGantt::kCustomCurrencyColumn},
}};

CGanttInsertColumn::CGanttInsertColumn(wxWindow* parent, const DGGantt& chart)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::Gantt::kCaption)) {
  auto* grid = new wxFlexGridSizer(kColumnsPerRow, FromDIP(6), FromDIP(16));
  for (const ColumnBox& box : kBoxes) {
    auto* check = new wxCheckBox(this, box.id, DGGantt::GetColumnName(box.type));
    // The model knows no column of a custom type, so those stay offered.
    check->Enable(chart.GetColumnByType(box.type) == nullptr);
    grid->Add(check);
  }
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid, 0, wxEXPAND | wxALL, FromDIP(10));
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, FromDIP(10));
  SetSizerAndFit(sizer);
  Bind(wxEVT_BUTTON, &CGanttInsertColumn::OnOK, this, wxID_OK);
}

void CGanttInsertColumn::ReadChoices() {
  // Cleared first, so that a second call does not list the types twice.
  m_columns.clear();
  for (const ColumnBox& box : kBoxes) {
    const auto* check = static_cast<wxCheckBox*>(FindWindow(box.id));
    if (check && check->IsChecked()) m_columns.push_back(box.type);
  }
}

void CGanttInsertColumn::OnOK(wxCommandEvent&) {
  ReadChoices();
  EndModal(wxID_OK);
}
