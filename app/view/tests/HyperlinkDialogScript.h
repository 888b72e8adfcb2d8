#pragma once
// Drives the hyperlink dialog as a user does: the type chosen from its
// list, texts typed into its edits, the page and shape chosen; each control
// sends the event the toolkit sends.
#include <gtest/gtest.h>

#include <string>

#include <wx/choice.h>
#include <wx/textctrl.h>

#include "app/view/CHyperLinkDlg.h"

namespace hyperlink_script {

inline wxChoice& ChoiceOf(wxDialog& dialog, int id) { return dynamic_cast<wxChoice&>(*dialog.FindWindow(id)); }
inline wxTextCtrl& EditOf(wxDialog& dialog, int id) { return dynamic_cast<wxTextCtrl&>(*dialog.FindWindow(id)); }

// Chooses the line of the list, as a click on it does.
inline void Choose(wxDialog& dialog, int id, int line) {
  wxChoice& choice = ChoiceOf(dialog, id);
  ASSERT_LT(line, static_cast<int>(choice.GetCount())) << id;
  choice.SetSelection(line);
  wxCommandEvent chosen(wxEVT_CHOICE, id);
  chosen.SetInt(line);
  chosen.SetEventObject(&choice);
  choice.ProcessWindowEvent(chosen);
}

// The text replaces the edit's, sending its change.
inline void Type(wxDialog& dialog, int id, const std::wstring& text) { EditOf(dialog, id).SetValue(text); }

// A web link to the address on the current link, stored as OK stores it.
inline int AnswerWebLink(CHyperLinkDlg& dialog, const std::wstring& address) {
  Choose(dialog, CHyperLinkDlg::kTypeChoice, DGHyperLink::kWeb - 1);
  Type(dialog, CHyperLinkDlg::kAddressEdit, address);
  dialog.StoreCurrent();
  return wxID_OK;
}

}  // namespace hyperlink_script
