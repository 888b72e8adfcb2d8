#include "app/frame/ribbon/CRibbonTableButton.h"

#include <wx/popupwin.h>
#include <wx/sizer.h>

#include "app/frame/ribbon/TableSizeGrid.h"
#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/MenuResource.h"

namespace {

// The picker's menu in the language library.
constexpr unsigned kPickerMenu = 399;

std::vector<RibbonSubItem> PickerMenuEntries() {
  std::vector<RibbonSubItem> entries;
  if (const MenuResource* menu = LoadResMenuPopup(kPickerMenu, 0))
    for (const MenuResource& entry : menu->entries)
      if (entry.kind == MenuResource::Kind::kCommand) entries.push_back({entry.id, entry.text});
  return entries;
}

}  // namespace

CRibbonTableButton::CRibbonTableButton(wxWindow* parent, const wxString& label)
    : wxButton(parent, CommandIds::kInsertTableDialog, label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT),
      m_subItems(PickerMenuEntries()) {
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenPicker(); });
}

CRibbonTableButton::~CRibbonTableButton() {
  if (m_popup) m_popup->Destroy();
}

void CRibbonTableButton::OpenPicker() {
  if (!m_popup) {
    m_popup = new wxPopupTransientWindow(this, wxBORDER_SIMPLE);
    m_grid = new TableSizeGrid(m_popup);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_grid);
    // An entry runs once the click that chose it is done, the picker closed.
    AddRibbonSubItemButtons(*m_popup, *sizer, *this, m_subItems, [this](size_t item) {
      m_popup->Dismiss();
      CallAfter([this, item] { RunRibbonSubItem(*this, m_subItems[item]); });
    });
    m_popup->SetSizerAndFit(sizer);
    // The grid's command stops at the popup, a window of its own; the
    // button sends it on from its place in the ribbon.
    m_popup->Bind(wxEVT_MENU, &CRibbonTableButton::OnPickerCommand, this, CommandIds::kInsertTableGrid);
  }
  m_grid->Highlight(-1);
  m_popup->Position(ClientToScreen(wxPoint(0, 0)), wxSize(0, GetSize().y));
  m_popup->Popup();
}

void CRibbonTableButton::OnPickerCommand(wxCommandEvent& event) {
  m_popup->Dismiss();
  wxCommandEvent command(event);
  command.SetEventObject(this);
  ProcessWindowEvent(command);
}
