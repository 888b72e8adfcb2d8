/*
 * Shows a drawing item's shape data and geometry as rows of a property grid and passes edits back
 * to the item. UpdateProperties rebuilds the rows from the item, with PropertyOf choosing an
 * editor for each kind of row. An edit arrives in OnPropertyChanged, which has the item take it
 * and repaints the area reported, or puts the item's own value back in the row. m_pCurItem ties
 * the rows to their item: edits count only while it is still the active one. RefreshSoon puts a
 * rebuild off until the current event is done.
 */
#include "app/frame/CPropertyPane.h"

#include <wx/choice.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/frame/CMainFrame.h"
#include "app/frame/report/CReportFormDlg.h"
#include "app/shell/ArtIcon.h"
#include "app/shell/CEditorApp.h"
#include "app/shell/CEditorDoc.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/view/DayNumber.h"
#include "app/view/WxClipboard.h"
#include "app/view/shapedata/CCustomPropertiesDlg.h"
#include "app/view/shapedata/ShapeDataApply.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/render/DGView.h"
#include "model/tools/DGTool.h"
#include "model/tools/DGToolSet.h"
#include "model/tools/ShapeDataEdit.h"
#include "model/tools/ShapeGeometryEdit.h"
#include "model/tools/operation/DGOpeAssist.h"

using Gdiplus::RectF;

namespace {

const wxSize kOrderToolIcon(16, 16);

// The active drawing view's active item on a page; null without one.
DGItem* ActiveItem(DGView*& view) {
  // The view is handed back even when the result is null, so callers must test the item, not the
  // view. An item that is on no page counts as none.
  const CMainFrame* frame = CMainFrame::Get();
  view = frame ? frame->GetActiveEditorView() : nullptr;
  DGItem* item = view ? view->GetActiveObj() : nullptr;
  return item && item->GetPage() ? item : nullptr;
}
wxArrayString ChoicesOf(const ShapeDataRow& row) {
  wxArrayString labels;
  for (const std::wstring& choice : row.choices) labels.Add(choice);
  return labels;
}

// Makes the grid property for a row; whoever calls it owns the result until a grid takes it.
// wxPG_LABEL makes the label serve as the property's name too, which is what UpdateProperties
// searches for when it restores the selection.
wxPGProperty* PropertyOf(const ShapeDataRow& row) {
  const wxString label = row.label;
  switch (row.kind) {
    case ShapeDataRowKind::kChoice: {
      auto* property = new wxEnumProperty(label, wxPG_LABEL, ChoicesOf(row));
      const auto at = std::find(row.choices.begin(), row.choices.end(), row.text);
      // A closed list can only show its own entries. With choices Red, Green and Blue the text
      // "Green" selects index 1, while a text not in the list leaves the row unspecified instead
      // of showing a wrong choice.
      if (at == row.choices.end())
        property->SetValueToUnspecified();
      else
        property->SetChoiceSelection(static_cast<int>(at - row.choices.begin()));
      return property;
    }
    case ShapeDataRowKind::kOpenChoice:
      // An open choice takes text outside its list, so the text itself is the value and no index
      // is looked up.
      return new wxEditEnumProperty(label, wxPG_LABEL, ChoicesOf(row), wxArrayInt(), row.text);
    case ShapeDataRowKind::kDate:
      return new wxDateProperty(label, wxPG_LABEL, DayNumber::DateOf(row.date));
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

// Hands the row's new text to the item's geometry; the area to repaint
// when the item took it.
std::optional<RectF> ApplyGeometryRow(DGItem& item, wxPGProperty& property) {
  // Not const, because the text goes to Apply and, once the item has taken it, back into the row.
  // Setting a value from code raises no change event, so this does not lead back into
  // OnPropertyChanged.
  std::wstring text = property.GetValueAsString().ToStdWstring();
  const std::optional<RectF> dirty =
      ShapeGeometry::Apply(item, property.GetLabel().ToStdWstring(), text, LoadResString(TextIds::Shell::kDegrees));
  if (dirty) property.SetValueFromString(text);
  return dirty;
}

// Hands the row's new value to the item's field; the area to repaint when
// the field took it.
std::optional<RectF> ApplyFieldRow(DGItem& item, wxPGProperty& property) {
  const std::wstring label = property.GetLabel().ToStdWstring();
  const wxVariant value = property.GetValue();
  // The class of the property tells which kind of row PropertyOf made. Choices, open choices and
  // plain text have no branch of their own and are applied as text at the end; a new kind whose
  // value is not text needs a branch here.
  if (dynamic_cast<wxBoolProperty*>(&property)) return ShapeData::ApplyBoolean(item, label, value.GetBool());
  if (dynamic_cast<wxDateProperty*>(&property)) {
    const wxDateTime date = value.GetDateTime();
    // An invalid date counts as refused, so the caller puts the item's own date back in the row.
    if (!date.IsValid()) return std::nullopt;
    return ShapeData::ApplyDate(item, label, DayNumber::DaysOf(date));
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

// Hidden panes are never laid out; a size of their own keeps the toolkit
// from being asked for a negative one.
const wxSize kPaneSize(260, 320);

}  // namespace

CPropertyPane::CPropertyPane(wxWindow* parent) : wxPanel(parent, wxID_ANY, wxDefaultPosition, kPaneSize) {
  m_caption = new wxChoice(this, wxID_ANY);
  ShowCaption(LoadResString(TextIds::Shell::kNoShapeShownYet));
  m_toolbar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT);
  // Neighbouring radio tools form one group in which a single tool is down; the separator after
  // the second ends the group.
  m_toolbar->AddRadioTool(CommandIds::kShapeDataGrouped, LoadResString(TextIds::Shell::kShapeDataGroupedTip),
                          ArtIcon(wxART_REPORT_VIEW, wxART_TOOLBAR, kOrderToolIcon), wxNullBitmap,
                          LoadResString(TextIds::Shell::kShapeDataGroupedTip));
  m_toolbar->AddRadioTool(CommandIds::kShapeDataAlphabetical, LoadResString(TextIds::Shell::kShapeDataAlphabeticalTip),
                          ArtIcon(wxART_LIST_VIEW, wxART_TOOLBAR, kOrderToolIcon), wxNullBitmap,
                          LoadResString(TextIds::Shell::kShapeDataAlphabeticalTip));
  m_toolbar->AddSeparator();
  m_toolbar->AddTool(CommandIds::kDefineShapeData, LoadResString(TextIds::Frame::kDefineShapeDataTip),
                     ArtIcon(wxART_EDIT, wxART_TOOLBAR, kOrderToolIcon),
                     LoadResString(TextIds::Frame::kDefineShapeDataTip));
  m_toolbar->AddTool(CommandIds::kShapeDataReport, LoadResString(TextIds::Frame::kShapeDataReportTip),
                     ArtIcon(wxART_NORMAL_FILE, wxART_TOOLBAR, kOrderToolIcon),
                     LoadResString(TextIds::Frame::kShapeDataReportTip));
  // Tools added to a wxToolBar take effect only once it is realized, so this follows the last of
  // them.
  m_toolbar->Realize();
  m_list = new wxPropertyGridManager(this, wxID_ANY, wxDefaultPosition, kPaneSize,
                                     wxPG_DESCRIPTION | wxPG_SPLITTER_AUTO_CENTER | wxPG_BOLD_MODIFIED);
  m_list->Bind(wxEVT_PG_CHANGED, &CPropertyPane::OnPropertyChanged, this);
  for (const int id : {CommandIds::kShapeDataAlphabetical, CommandIds::kShapeDataGrouped}) {
    Bind(wxEVT_TOOL, &CPropertyPane::OnOrderCommand, this, id);
    // The pressed button is not stored: it is worked out from the grid whenever the toolbar
    // updates.
    Bind(wxEVT_UPDATE_UI, &CPropertyPane::OnUpdateOrderCommand, this, id);
  }
  Bind(wxEVT_TOOL, &CPropertyPane::OnDefineShapeData, this, CommandIds::kDefineShapeData);
  Bind(wxEVT_UPDATE_UI, &CPropertyPane::OnUpdateDefineShapeData, this, CommandIds::kDefineShapeData);
  Bind(wxEVT_TOOL, &CPropertyPane::OnReport, this, CommandIds::kShapeDataReport);
  // The report opens also without a drawing, empty.
  Bind(
      wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, CommandIds::kShapeDataReport);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_caption, wxSizerFlags().Expand());
  sizer->Add(m_toolbar, wxSizerFlags().Expand());
  sizer->Add(m_list, wxSizerFlags(1).Expand());
  SetSizer(sizer);
}

wxPropertyGrid* CPropertyPane::GetGrid() const { return m_list->GetGrid(); }

wxString CPropertyPane::GetCaption() const { return m_caption->GetString(0); }

void CPropertyPane::UpdateProperties(DGItem* item) {
  // Set before the early return on purpose of order: a null item leaves the old caption and rows
  // in view, but they no longer match the active item and OnPropertyChanged ignores edits to them.
  m_pCurItem = item;
  if (!item || !item->GetPage()) return;
  const std::wstring id = std::to_wstring(item->GetID());
  const std::wstring name = item->GetName();
  ShowCaption(name.empty() ? FormatResString(TextIds::Shell::kShapeCaption, {id})
                           : FormatResString(TextIds::Shell::kNamedShapeCaption, {name, id}));
  // The row being looked at stays in view across the refresh.
  const wxPGProperty* selected = GetGrid()->GetSelection();
  // The name is copied because Clear destroys the selected property. As names are labels, the
  // selection also carries over to another item that has a row with the same label; without such a
  // row nothing is selected again.
  const wxString selectedName = selected ? selected->GetName() : wxString();
  GetGrid()->Clear();
  const std::vector<ShapeDataRow> fields = ShapeData::RowsOf(*item);
  // An item without fields gets no empty shape data group, while the geometry group is added for
  // every item.
  if (!fields.empty()) {
    wxPGProperty* group = m_list->Append(new wxPropertyCategory(LoadResString(TextIds::Shell::kShapeDataGroup)));
    for (const ShapeDataRow& row : fields) AddRow(group, row);
  }
  m_geometryGroup = m_list->Append(new wxPropertyCategory(LoadResString(TextIds::Shell::kGeometryGroup)));
  for (const ShapeDataRow& row : ShapeGeometry::RowsOf(*item, LoadResString(TextIds::Shell::kDegrees)))
    AddRow(m_geometryGroup, row);
  m_list->ExpandAll();
  if (wxPGProperty* again = selectedName.empty() ? nullptr : GetGrid()->GetPropertyByName(selectedName))
    GetGrid()->SelectProperty(again);
}

void CPropertyPane::ClearProperties() {
  ShowCaption(LoadResString(TextIds::Shell::kNoShapeShown));
  GetGrid()->Clear();
  // Clear has destroyed the category, so the pointer to it is dropped as well.
  m_geometryGroup = nullptr;
}

void CPropertyPane::RefreshSoon() {
  // Several requests before the next turn of the event loop lead to one rebuild.
  if (m_refreshAsked) return;
  m_refreshAsked = true;
  // The list is not rebuilt inside its own change handler, where the
  // changed row is still in use.
  CallAfter([this] {
    // Cleared before the rebuild, so a request made during it queues another. The active item is
    // looked up now, not when the refresh was asked for, since the selection may have changed in
    // between.
    m_refreshAsked = false;
    const CMainFrame* frame = CMainFrame::Get();
    DGView* view = frame ? frame->GetActiveEditorView() : nullptr;
    UpdateProperties(view ? view->GetActiveObj() : nullptr);
  });
}

// The caption is a choice box with exactly one entry, replaced as a whole, which is why GetCaption
// can read entry 0. Freezing keeps the emptied box from being drawn between the steps.
void CPropertyPane::ShowCaption(const wxString& caption) {
  m_caption->Freeze();
  m_caption->Set(wxArrayString(1, &caption));
  m_caption->SetSelection(0);
  m_caption->Thaw();
}

void CPropertyPane::AddRow(wxPGProperty* group, const ShapeDataRow& row) {
  // From here the grid owns the property. The prompt set next appears in the description box below
  // the rows.
  wxPGProperty* property = m_list->AppendIn(group, PropertyOf(row));
  property->SetHelpString(row.prompt);
}

// The grid's own style flag is the only record of the order, so there is no second state to keep
// in step; EnableCategories in SetAlphabetical changes it.
bool CPropertyPane::IsAlphabetical() const { return GetGrid()->HasFlag(wxPG_HIDE_CATEGORIES); }

// Alphabetical order shows the rows without their groups, sorted; the
// groups keep their own order.
void CPropertyPane::SetAlphabetical(bool alphabetical) {
  if (alphabetical == IsAlphabetical()) return;
  wxPropertyGrid& grid = *GetGrid();
  const long style = grid.GetWindowStyleFlag();
  // The sort flag is changed before the categories are switched, so the list is rearranged under
  // the flag that belongs to the new order.
  grid.SetWindowStyleFlag(alphabetical ? style | wxPG_AUTO_SORT : style & ~wxPG_AUTO_SORT);
  grid.EnableCategories(!alphabetical);
}

void CPropertyPane::OnOrderCommand(wxCommandEvent& event) {
  SetAlphabetical(event.GetId() == CommandIds::kShapeDataAlphabetical);
}

void CPropertyPane::OnUpdateOrderCommand(wxUpdateUIEvent& event) {
  // In grouped order IsAlphabetical is false: the grouped button compares false with false and is
  // checked, the alphabetical one compares false with true and is not.
  event.Check(IsAlphabetical() == (event.GetId() == CommandIds::kShapeDataAlphabetical));
}

void CPropertyPane::OnPropertyChanged(wxPropertyGridEvent& event) {
  wxPGProperty* property = event.GetProperty();
  const CMainFrame* frame = CMainFrame::Get();
  DGView* view = frame ? frame->GetActiveEditorView() : nullptr;
  DGItem* item = view ? view->GetActiveObj() : nullptr;
  // Rows left over from an item that is no longer the active one edit
  // nothing.
  if (!property || !item || item != m_pCurItem || !item->GetPage()) return;
  const bool geometry = property->GetParent() == m_geometryGroup;
  const std::optional<RectF> dirty = geometry ? ApplyGeometryRow(*item, *property) : ApplyFieldRow(*item, *property);
  if (!dirty) {
    // The grid already shows the text the user entered, so a refused value has to be replaced by
    // the one the item still holds.
    ShowFieldAgain(*item, *property);
    return;
  }
  // The handles of the active tool follow the moved or sized item.
  DGToolSet* tools = view->GetToolSet();
  if (geometry && tools && tools->GetActiveTool()) tools->GetActiveTool()->UpdateOperatingCpts(false);
  view->ViewInvalidateShapes(*dirty, true, true, false);
}

// Reads the item's rows again and copies the value of the first one with the same label into the
// property. The row is changed in place, without a rebuild, because this runs inside the grid's
// change handler. If no row has the label, the property stays as it is.
void CPropertyPane::ShowFieldAgain(DGItem& item, wxPGProperty& property) {
  const std::wstring label = property.GetLabel().ToStdWstring();
  const std::vector<ShapeDataRow> rows = property.GetParent() == m_geometryGroup
                                             ? ShapeGeometry::RowsOf(item, LoadResString(TextIds::Shell::kDegrees))
                                             : ShapeData::RowsOf(item);
  for (const ShapeDataRow& row : rows) {
    if (row.label != label) continue;
    // A throwaway property turns the row into the value type its editor expects, with the same
    // rules as when the list was built. It never joins a grid, so it is deleted here.
    const std::unique_ptr<wxPGProperty> shown(PropertyOf(row));
    property.SetValue(shown->GetValue());
    return;
  }
}

// A multiple selection has no shape data of its own to define.
void CPropertyPane::OnDefineShapeData(wxCommandEvent& /*event*/) {
  DGView* view = nullptr;
  DGItem* item = ActiveItem(view);
  if (!item || item->ObjToMultiSel()) return;
  std::vector<DGProperty> rows;
  // The dialog works on copies, so Cancel leaves the item's sheet untouched.
  for (const DGProperty* field : item->GetPropertySheet()) rows.push_back(*field);
  CCustomPropertiesDlg dialog(this, std::move(rows));
  if (dialog.ShowModal() != wxID_OK) return;
  ApplyShapeDataRows(*view, *item, dialog.GetRows(), false);
  // The dialog can change which rows there are, so the whole list is rebuilt. This is outside the
  // grid's change handler and need not wait for RefreshSoon.
  UpdateProperties(item);
}

void CPropertyPane::OnUpdateDefineShapeData(wxUpdateUIEvent& event) {
  DGView* view = nullptr;
  const DGItem* item = ActiveItem(view);
  event.Enable(item && !item->ObjToMultiSel());
}

void CPropertyPane::OnReport(wxCommandEvent& /*event*/) {
  const CMainFrame* frame = CMainFrame::Get();
  const CEditorDoc* document = frame ? frame->GetActiveEditorDoc() : nullptr;
  // Declared before the dialog, so it is destroyed after it. The document and the registry may
  // both be null here.
  WxClipboard clipboard;
  CEditorApp* app = CEditorApp::Get();
  CReportFormDlg dialog(this, document, clipboard, app ? &app->GetRegistry() : nullptr);
  dialog.ShowModal();
}
