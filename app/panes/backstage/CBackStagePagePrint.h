#pragma once
// The "Print" page of the backstage view: copies, collation, orientation
// and paper of the printer settings, a link to the print set-up dialog and
// the Print button. The chosen orientation and paper also go into the
// active document's print set-up, so that the document follows the page;
// opening the page reads them back from the document.
#include <wx/cmndata.h>
#include <wx/panel.h>

class wxChoice;
class wxSpinCtrl;
class wxSpinEvent;

class CBackStagePagePrint : public wxPanel {
 public:
  enum : int {
    kCopies = 17156,
    kCollation = 17157,
    kOrientation = 17158,
    kPaper = 17159,
    kPrintSetupLink = 4605,
    kPrintButton = 17160,
  };
  // The papers offered: the first entries of the predefined table.
  static constexpr int kOfferedPapers = 30;

  explicit CBackStagePagePrint(wxWindow* parent);

  // The page is shown: the first synchronisation is due again.
  void OnInitPage();
  // Page to printer settings and document (save), or printer settings to
  // page and document; nothing without an active document.
  void UpdatePrinterProperties(bool save, bool notify);
  void OnPrintSetup();
  void OnCopiesChanged();
  bool PreparePrint();

  const wxPrintData& GetPrintData() const { return m_printData; }
  wxChoice* GetOrientationChoice() const { return m_orientation; }
  wxChoice* GetPaperChoice() const { return m_paper; }

 private:
  // A choice of the page changed: the settings follow it both ways.
  void Resynchronise();
  void OnPrint();

  wxSpinCtrl* m_copies = nullptr;
  wxChoice* m_collation = nullptr;
  wxChoice* m_orientation = nullptr;
  wxChoice* m_paper = nullptr;
  wxPrintData m_printData;
  // The paper code of each entry of the paper list.
  std::vector<int> m_paperCodes;
  int m_paperCode = 0;
  bool m_firstSynchronisation = true;
};
