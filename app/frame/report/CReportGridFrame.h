#pragma once
// The report of a document in a window of its own: a read-only grid of the
// report's rows and columns under a toolbar that exports the whole report
// as a text file and copies one selected range to the clipboard. The grid
// shows the document as it was when the window opened.
#include <wx/frame.h>

#include <filesystem>

#include "app/frame/report/ReportTable.h"

class DGDocument;
class wxGrid;

namespace Platform {
class Clipboard;
}

class CReportGridFrame : public wxFrame {
 public:
  // clipboard receives the copies and must outlive the window.
  CReportGridFrame(wxWindow* parent, const DGDocument* document, Platform::Clipboard& clipboard);

  wxGrid* GetGrid() const { return m_grid; }
  const ReportTable& GetTable() const { return m_table; }

  // Writes the report to the file; a failure is told to the user with the
  // file and its reason, and leaves no file of the report behind. False on
  // failure.
  bool ExportTo(const std::filesystem::path& path);
  // Copies the single selected range as text and tells the user; with
  // several ranges only tells the user to pick one. False when nothing was
  // copied.
  bool CopySelection();

 private:
  void FillGrid();
  void OnExportText(wxCommandEvent& event);
  void OnCopy(wxCommandEvent& event);
  void OnUpdateCopy(wxUpdateUIEvent& event);

  ReportTable m_table;
  Platform::Clipboard& m_clipboard;
  wxGrid* m_grid = nullptr;
};
