#pragma once
// The print preview's window: the toolkit's preview of the document's
// sheets, beside the program's windows rather than blocking them, that
// also switches between single sheets and whole pages with the sheet
// division drawn over them (the whole-page command). Its print set-up
// button goes to the main window, which shows the preview anew after it.
#include <wx/print.h>

class SheetPrintout;

class SheetPreviewFrame : public wxPreviewFrame {
 public:
  // The preview shows `shown`, which it owns as it owns the preview.
  SheetPreviewFrame(wxPrintPreview* preview, SheetPrintout& shown, wxWindow* parent, const wxString& title);

  wxPrintPreview& Preview() const { return *m_preview; }
  // Whole pages, or single sheets again; the shown page is drawn anew.
  void ShowWholePages(bool whole);

 protected:
  void CreateControlBar() override;

 private:
  void OnWholePage(wxCommandEvent& event);
  void OnUpdateWholePage(wxUpdateUIEvent& event);

  wxPrintPreview* m_preview;
  SheetPrintout& m_shown;
};
