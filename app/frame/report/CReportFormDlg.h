#pragma once
// The report form: a dialog, run modally, whose client is the report's
// window (`CReportGridFrame`) over the document given, or an empty grid
// without one. The window follows the dialog's size.
#include <wx/dialog.h>

class CRegistryFile;
class CReportGridFrame;
class DGDocument;

namespace Platform {
class Clipboard;
}

class CReportFormDlg : public wxDialog {
 public:
  // The document may be null; clipboard receives the report's copies and
  // must outlive the dialog; layouts, when given, keeps the grid's column
  // layout between runs and must outlive the dialog too.
  CReportFormDlg(wxWindow* parent, const DGDocument* document, Platform::Clipboard& clipboard, CRegistryFile* layouts);

  CReportGridFrame* GetFrame() const { return m_frame; }

 private:
  CReportGridFrame* m_frame = nullptr;
};
