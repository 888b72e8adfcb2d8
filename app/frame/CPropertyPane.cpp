#include "app/frame/CPropertyPane.h"

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/frame/CMainFrame.h"
#include "app/shell/CLanguageLibrary.h"
#include "model/core/DGItem.h"
#include "model/render/DGView.h"
#include "model/tools/ShapeDataEdit.h"

using Gdiplus::RectF;

namespace {

constexpr unsigned kShapeDataGroupText = 62320;  // the group of the item's fields
// Day 0 of the fields' dates, 1899-12-30 00:00, as a Julian day number.
constexpr double kJulianDayOfDateZero = 2415018.5;

wxDateTime DateOfDays(double days) { return wxDateTime(days + kJulianDayOfDateZero); }

wxArrayString ChoicesOf(const ShapeDataRow& row) {
  wxArrayString labels;
  for (const std::wstring& choice : row.choices) labels.Add(choice);
  return labels;
}

wxPGProperty* PropertyOf(const ShapeDataRow& row) {
  const wxString label = row.label;
  switch (row.kind) {
    case ShapeDataRowKind::kChoice: {
      auto* property = new wxEnumProperty(label, wxPG_LABEL, ChoicesOf(row));
      const auto at = std::find(row.choices.begin(), row.choices.end(), row.text);
      if (at == row.choices.end())
        property->SetValueToUnspecified();
      else
        property->SetChoiceSelection(static_cast<int>(at - row.choices.begin()));
      return property;
    }
    case ShapeDataRowKind::kOpenChoice:
      return new wxEditEnumProperty(label, wxPG_LABEL, ChoicesOf(row), wxArrayInt(), row.text);
    case ShapeDataRowKind::kDate:
      return new wxDateProperty(label, wxPG_LABEL, DateOfDays(row.date));
    case ShapeDataRowKind::kBoolean: {
      auto* property = new wxBoolProperty(label, wxPG_LABEL, row.checked);
      property->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
      return property;
    }
    case ShapeDataRowKind::kColour:
      return new wxColourProperty(label, wxPG_LABEL, wxColour(row.colour.GetR(), row.colour.GetG(), row.colour.GetB()));
    case ShapeDataRowKind::kText:
      break;
  }
  return new wxStringProperty(label, wxPG_LABEL, row.text);
}

// Hands the row's new value to the item's field; the area to repaint when
// the field took it.
std::optional<RectF> ApplyRow(DGItem& item, wxPGProperty& property) {
  const std::wstring label = property.GetLabel().ToStdWstring();
  const wxVariant value = property.GetValue();
  if (dynamic_cast<wxBoolProperty*>(&property)) return ShapeData::ApplyBoolean(item, label, value.GetBool());
  if (dynamic_cast<wxDateProperty*>(&property)) {
    const wxDateTime date = value.GetDateTime();
    if (!date.IsValid()) return std::nullopt;
    return ShapeData::ApplyDate(item, label, date.GetJDN() - kJulianDayOfDateZero);
  }
  if (dynamic_cast<wxColourProperty*>(&property)) {
    wxColour colour;
    colour << value;
    return ShapeData::ApplyColour(item, label, Gdiplus::Color(colour.Red(), colour.Green(), colour.Blue()));
  }
  std::wstring text = property.GetValueAsString().ToStdWstring();
  const std::optional<RectF> dirty = ShapeData::ApplyText(item, label, text);
  if (dirty) property.SetValueFromString(text);
  return dirty;
}

}  // namespace

namespace {
// Hidden panes are never laid out; a size of their own keeps the toolkit
// from being asked for a negative one.
const wxSize kPaneSize(260, 320);
}  // namespace

CPropertyPane::CPropertyPane(wxWindow* parent) : wxPanel(parent, wxID_ANY, wxDefaultPosition, kPaneSize) {
  m_list = new wxPropertyGridManager(this, wxID_ANY, wxDefaultPosition, kPaneSize,
                                     wxPG_DESCRIPTION | wxPG_SPLITTER_AUTO_CENTER | wxPG_BOLD_MODIFIED);
  m_list->Bind(wxEVT_PG_CHANGED, &CPropertyPane::OnPropertyChanged, this);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_list, wxSizerFlags(1).Expand());
  SetSizer(sizer);
}

wxPropertyGrid* CPropertyPane::GetGrid() const { return m_list->GetGrid(); }

void CPropertyPane::UpdateProperties(DGItem* item) {
  m_pCurItem = item;
  if (!item || !item->GetPage()) return;
  ClearProperties();
  const std::vector<ShapeDataRow> rows = ShapeData::RowsOf(*item);
  if (rows.empty()) return;
  m_list->Append(new wxPropertyCategory(LoadResString(kShapeDataGroupText)));
  for (const ShapeDataRow& row : rows) AddRow(row);
  m_list->ExpandAll();
}

void CPropertyPane::ClearProperties() { m_list->GetGrid()->Clear(); }

void CPropertyPane::AddRow(const ShapeDataRow& row) {
  wxPGProperty* property = m_list->Append(PropertyOf(row));
  property->SetHelpString(row.prompt);
}

void CPropertyPane::OnPropertyChanged(wxPropertyGridEvent& event) {
  wxPGProperty* property = event.GetProperty();
  const CMainFrame* frame = CMainFrame::Get();
  DGView* view = frame ? frame->GetActiveEditorView() : nullptr;
  DGItem* item = view ? view->GetActiveObj() : nullptr;
  // Rows left over from an item that is no longer the active one edit
  // nothing.
  if (!property || !item || item != m_pCurItem || !item->GetPage()) return;
  if (const std::optional<RectF> dirty = ApplyRow(*item, *property))
    view->ViewInvalidateShapes(*dirty, true, true, false);
  else
    ShowFieldAgain(*item, *property);
}

void CPropertyPane::ShowFieldAgain(DGItem& item, wxPGProperty& property) {
  const std::wstring label = property.GetLabel().ToStdWstring();
  for (const ShapeDataRow& row : ShapeData::RowsOf(item)) {
    if (row.label != label) continue;
    const std::unique_ptr<wxPGProperty> shown(PropertyOf(row));
    property.SetValue(shown->GetValue());
    return;
  }
}
