#pragma once
// The report's window inside its dialog: a toolbar over a read-only grid of
// the report's rows and columns. The toolbar previews and prints the grid,
// groups its rows by the first column, exports the whole report as a text
// file, copies one selected range to the clipboard and picks the grid's
// colour scheme; a click on a column's heading sorts the rows by it, a
// second click the other way. The grid shows the document as it was when the window
// opened. A panel rather than a frame: the toolkit places no frame inside
// a dialog.
#include <wx/colour.h>
#include <wx/panel.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "app/frame/report/ReportGrouping.h"
#include "app/frame/report/ReportTable.h"

class DGDocument;
class wxChoice;
class wxGrid;
class wxGridEvent;

namespace Platform {
class Clipboard;
}

class CReportGridFrame : public wxPanel {
 public:
  // clipboard receives the copies and must outlive the window.
  CReportGridFrame(wxWindow* parent, const DGDocument* document, Platform::Clipboard& clipboard);

  wxGrid* GetGrid() const { return m_grid; }
  wxChoice* GetColorSchemeChoice() const { return m_schemeChoice; }
  const ReportTable& GetTable() const { return m_table; }
  const std::vector<ReportGridRow>& GetGridRows() const { return m_gridRows; }

  // Writes the report, its rows in grid order, to the file; a failure is
  // told to the user with the file and its reason, and leaves no file of
  // the report behind. False on failure.
  bool ExportTo(const std::filesystem::path& path);
  // Copies the report rows of the single selected range as text and tells
  // the user; with several ranges only tells the user to pick one. False
  // when nothing was copied.
  bool CopySelection();
  // Groups the rows by the first column, or shows them ungrouped again.
  void SetGrouped(bool grouped);
  // Sorts the rows by the column's cells; a column the grid lacks is
  // ignored.
  void SortBy(int column, bool ascending);
  bool IsGrouped() const { return m_grouped; }
  // Recolours the grid with the scheme of that index (0 to 3); other
  // indexes are ignored.
  void SetColorScheme(int scheme);
  int GetColorScheme() const { return m_scheme; }
  // Opens the print preview of the grid as it is shown, from which it is
  // printed; false, and the user told, when no preview can be made.
  bool ShowPrintPreview();
  // Whether a print preview of the grid is open.
  bool IsPreviewing() const { return m_previewing; }

 private:
  // The grid's own colours, which the parts a scheme leaves unset keep.
  struct GridColors {
    wxColour cellBackground;
    wxColour cellText;
    wxColour headingBackground;
    wxColour headingText;
    wxColour selectionBackground;
    wxColour selectionText;
  };

  void CreateToolBar();
  void FillGrid();
  void ApplyColorScheme();
  void OnPrintPreview(wxCommandEvent& event);
  void OnGroup(wxCommandEvent& event);
  void OnExportText(wxCommandEvent& event);
  void OnCopy(wxCommandEvent& event);
  void OnColorScheme(wxCommandEvent& event);
  void OnColumnSort(wxGridEvent& event);
  void OnUpdateCopy(wxUpdateUIEvent& event);

  ReportTable m_table;
  std::vector<ReportGridRow> m_gridRows;
  Platform::Clipboard& m_clipboard;
  wxGrid* m_grid = nullptr;
  wxChoice* m_schemeChoice = nullptr;
  GridColors m_gridColors;
  bool m_grouped = false;
  std::optional<ReportSort> m_sort;
  int m_scheme = 0;
  bool m_previewing = false;
};
