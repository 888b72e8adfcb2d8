/*
 * Shows a click choice as three radio buttons and two lists. The constructor reads the choice from
 * the item, fills the lists and then shows the mode. After that a radio button goes through
 * ChooseMode, which updates m_choice, and ShowMode, which sets the controls from it. The item is
 * only read here; the opener takes the result from GetChoice.
 */
#include "app/view/shapedialogs/ClickEventDlg.h"

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "app/shell/CLanguageLibrary.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/formula/sheet/DGActionSheet.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"

ClickEventDlg::ClickEventDlg(wxWindow* parent, DGItem* item)
    : wxDialog(parent, wxID_ANY, LoadResString(TextIds::View::kClickEventDlgTitle)),
      m_item(item),
      m_nothing(new wxRadioButton(this, kNothingButton, LoadResString(TextIds::View::kNothingText), wxDefaultPosition,
                                  wxDefaultSize, wxRB_GROUP)),
      m_hyperlink(new wxRadioButton(this, kHyperlinkButton, LoadResString(TextIds::View::kHyperlinkText))),
      m_action(new wxRadioButton(this, kActionButton, LoadResString(TextIds::View::kActionText))),
      m_hyperlinks(new wxChoice(this, kHyperlinkList)),
      m_actions(new wxChoice(this, kActionList)) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  const int gap = FromDIP(10);
  sizer->Add(m_nothing, 0, wxTOP | wxLEFT | wxRIGHT, gap);
  sizer->Add(m_hyperlink, 0, wxTOP | wxLEFT | wxRIGHT, gap);
  sizer->Add(m_hyperlinks, 0, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, gap);
  sizer->Add(m_action, 0, wxTOP | wxLEFT | wxRIGHT, gap);
  sizer->Add(m_actions, 0, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, gap);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, gap);
  SetSizerAndFit(sizer);
  // This must come before FillLists and ShowMode, which both use m_choice. Without an item the
  // defaults stay: mode kNothing and no rows.
  if (m_item) m_choice = ClickEventChoice::Read(*m_item);
  FillLists();
  ShowMode();
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseMode(ClickEventChoice::kNothing); }, kNothingButton);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseMode(ClickEventChoice::kHyperlink); }, kHyperlinkButton);
  Bind(
      wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseMode(ClickEventChoice::kAction); }, kActionButton);
}

void ClickEventDlg::FillLists() {
  if (!m_item) return;
  // Rows are appended in sheet order with none left out, so a list index is also the row's
  // position in the sheet. Sorting or filtering the lists would make the choice name the wrong
  // row.
  for (const DGHyperLink* link : m_item->GetHyperLinkSheet()) m_hyperlinks->Append(link->Description);
  for (const DGAction* action : m_item->GetActionSheet()) m_actions->Append(action->Menu.ResultString());
  if (m_choice.hasHyperlinks) m_hyperlinks->SetSelection(m_choice.hyperlink);
  if (m_choice.hasActions) m_actions->SetSelection(m_choice.action);
}

void ClickEventDlg::ChooseMode(int mode) {
  m_choice.mode = mode;
  // A list without a selection returns -1, which must not replace the stored row.
  if (mode == ClickEventChoice::kHyperlink && m_hyperlinks->GetSelection() >= 0)
    m_choice.hyperlink = m_hyperlinks->GetSelection();
  if (mode == ClickEventChoice::kAction && m_actions->GetSelection() >= 0) m_choice.action = m_actions->GetSelection();
  ShowMode();
}

void ClickEventDlg::ShowMode() {
  const bool links = m_item && m_choice.hasHyperlinks;
  const bool actions = m_item && m_choice.hasActions;
  m_hyperlink->Enable(links);
  m_action->Enable(actions);
  // A list can be used only while its own mode is chosen, and its radio button only when the item
  // has such rows.
  m_hyperlinks->Enable(links && m_choice.mode == ClickEventChoice::kHyperlink);
  m_actions->Enable(actions && m_choice.mode == ClickEventChoice::kAction);
  // Setting a radio button from code sends no event, so this does not lead back into ChooseMode.
  m_nothing->SetValue(m_choice.mode == ClickEventChoice::kNothing);
  m_hyperlink->SetValue(m_choice.mode == ClickEventChoice::kHyperlink);
  m_action->SetValue(m_choice.mode == ClickEventChoice::kAction);
}

ClickEventChoice::Choice ClickEventDlg::GetChoice() const {
  // No handler follows the lists, so a row picked after the last mode change is known only to the
  // control. It is merged into a copy here, and m_choice stays as it was.
  ClickEventChoice::Choice choice = m_choice;
  if (m_hyperlinks->GetSelection() >= 0) choice.hyperlink = m_hyperlinks->GetSelection();
  if (m_actions->GetSelection() >= 0) choice.action = m_actions->GetSelection();
  return choice;
}
