#pragma once
// The report's window inside its dialog: a toolbar over a read-only grid of
// the report's rows and columns. The toolbar previews and prints the grid,
// groups its rows by the first column, exports the whole report as a text
// file, copies one selected range to the clipboard and picks the grid's
// colour scheme; a click on a column's heading sorts the rows by it, a
// second click the other way. The grid shows the document as it was when the window
// opened. Columns are moved by dragging their headings and sized at their
// borders; the layout is kept between runs in the registry given. A row
// header left of the rows selects whole rows. A panel rather than a frame:
// the toolkit places no frame inside a dialog.
#include <wx/colour.h>
#include <wx/panel.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "app/frame/report/ReportColorSchemes.h"
#include "app/frame/report/ReportGrouping.h"
#include "app/frame/report/ReportTable.h"

class CRegistryFile;
class DGDocument;
class wxChoice;
class wxGrid;
class wxGridEvent;
class ReportHeadingsProvider;

namespace Platform {
class Clipboard;
}

class CReportGridFrame : public wxPanel {
 public:
  // The width of the row header, in pixels.
  static constexpr int kRowHeaderWidth = 30;

  // clipboard receives the copies and must outlive the window; layouts,
  // when given, keeps the column layout from one window to the next and
  // must outlive the window too.
  CReportGridFrame(wxWindow* parent, const DGDocument* document, Platform::Clipboard& clipboard,
                   CRegistryFile* layouts);
  ~CReportGridFrame() override;
  CReportGridFrame(const CReportGridFrame&) = delete;
  CReportGridFrame& operator=(const CReportGridFrame&) = delete;

  wxGrid* GetGrid() const { return m_grid; }
  wxChoice* GetColorSchemeChoice() const { return m_schemeChoice; }
  const ReportTable& GetTable() const { return m_table; }
  const std::vector<ReportGridRow>& GetGridRows() const { return m_gridRows; }
  // The report's columns, by their index in the table, in the order shown.
  const std::vector<int>& GetColumnsShown() const { return m_columns; }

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
  // Sorts the rows by the cells of the grid's column; a column the grid
  // lacks is ignored.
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
  // Shows the report's columns in the order and widths given.
  void ShowColumns(const std::vector<int>& columns, const std::vector<int>& widths);
  // Takes the order the user dragged the columns into as the report's.
  void TakeMovedColumns();
  // The report rows of the grid rows from first to last, in the order shown.
  ReportTable TableShown(int firstGridRow, int lastGridRow) const;
  void FillGrid();
  void ApplyColorScheme();
  // The scheme's part a grid row is painted in: its group caption's or
  // its even or odd row's, selected or not.
  ReportPartColors PartOfRow(int gridRow, bool selected) const;
  void OnPrintPreview(wxCommandEvent& event);
  void OnGroup(wxCommandEvent& event);
  void OnExportText(wxCommandEvent& event);
  void OnCopy(wxCommandEvent& event);
  void OnColorScheme(wxCommandEvent& event);
  void OnColumnSort(wxGridEvent& event);
  void OnColumnMove(wxGridEvent& event);
  void OnHeadingsPress(wxMouseEvent& event);
  void OnHeadingClick(wxGridEvent& event);
  void OnHeadingsRelease(wxMouseEvent& event);
  // Sorts by the grid's column, the other way when it is sorted by it
  // ascending already.
  void ToggleSort(int column);
  void OnUpdateCopy(wxUpdateUIEvent& event);

  ReportTable m_table;
  std::vector<ReportGridRow> m_gridRows;
  Platform::Clipboard& m_clipboard;
  CRegistryFile* m_layouts;
  // The table's column each grid column shows. The grid's own columns stay
  // in place: a column dragged elsewhere is taken into this order, so that
  // captions, selections and copies see the columns as they are shown.
  std::vector<int> m_columns;
  wxGrid* m_grid = nullptr;
  wxChoice* m_schemeChoice = nullptr;
  GridColors m_gridColors;
  bool m_grouped = false;
  // By the table's column.
  std::optional<ReportSort> m_sort;
  // Where the left button went down on the headings, and the column whose
  // heading (not border) it went down on.
  wxPoint m_headingsPress;
  std::optional<int> m_pressedHeading;
  int m_scheme = 0;
  ReportColorScheme m_schemeColors;
  // Owned by the grid's table.
  ReportHeadingsProvider* m_headings = nullptr;
  bool m_previewing = false;
};
