#pragma once
// The four document margins and their unit. OK takes the margins that fit
// the document's pages (PageMarginValues) and closes; a document without an
// active page keeps the dialog open.
#include <array>

#include <wx/dialog.h>

#include "app/view/pagesetup/PageMarginValues.h"

class DGDocument;
class wxChoice;
class wxTextCtrl;

class CPageMarginDlg : public wxDialog {
 public:
  static constexpr int kLeftEdit = 4496;
  static constexpr int kRightEdit = 4497;
  static constexpr int kTopEdit = 4498;
  static constexpr int kBottomEdit = 4499;
  static constexpr int kUnitList = 4500;

  CPageMarginDlg(wxWindow* parent, DGDocument& document);

  const PageMarginValues& GetValues() const { return m_values; }
  // What OK does before closing: false, the dialog staying open, for a
  // document without an active page.
  bool Confirm();

 private:
  void OnMarginTyped(wxCommandEvent& event);
  void OnUnit(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);
  float& MarginOf(int id);

  DGDocument& m_document;
  PageMarginValues m_values;
  wxChoice* m_unitList = nullptr;
};
