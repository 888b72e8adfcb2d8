#pragma once
// The page set-up of the active page: a sheet of the paper page and the
// ruler and grid page. Apply applies the active page only; OK applies
// every page that has been shown and was changed. The caller reads
// WasApplied afterwards to file one undo step for the whole showing.
#include <wx/propdlg.h>

class CEditorView;
class CPageSize;
class CRulerGridPage;
class DGDocument;
class wxBookCtrlEvent;

class CPageSetupDlg : public wxPropertySheetDialog {
 public:
  static constexpr int kApplyButton = 12321;

  // The start page: 0 the paper page, 1 the ruler and grid page.
  CPageSetupDlg(const wxString& caption, CEditorView* view, DGDocument* document, int startPage);

  DGDocument* GetDocument() const { return m_document; }
  CEditorView* GetView() const { return m_view; }
  CPageSize& GetPaperPage() const { return *m_paperPage; }
  CRulerGridPage& GetRulerGridPage() const { return *m_rulerGridPage; }
  bool WasApplied() const { return m_bApplied; }

  // A page reports a change: Apply is enabled.
  void PageModified();
  // What OK does before the sheet closes: false, the sheet staying open,
  // when a page refused its values.
  bool Confirm();
  void ApplyActivePage();

 private:
  void OnOK(wxCommandEvent& event);
  void OnApply(wxCommandEvent& event);
  void OnPageChanged(wxBookCtrlEvent& event);
  // Shows the page of that index when it was not shown before.
  void ShowPage(int index);

  CEditorView* m_view;
  DGDocument* m_document;
  CPageSize* m_paperPage = nullptr;
  CRulerGridPage* m_rulerGridPage = nullptr;
  bool m_bApplied = false;
};
