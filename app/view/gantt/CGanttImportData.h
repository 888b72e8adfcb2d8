#pragma once
// The Gantt import wizard's mapping page: each source column of the table
// mapped to a task field (proposed from its header name) over a preview of
// the rows, and the source's date format (guessed from a sample row).
// Leaving the page places the new chart and fills it from the rows. With
// prepared data the table comes from the caller and the dates are the
// chart's own, so there is no date format to choose.
#include <wx/wizard.h>

#include <string>
#include <vector>

#include "model/gantt/GanttImport.h"
#include "model/import/TableText.h"

class CGanttImportWz;
class DGItem;
class wxChoice;
class wxStaticText;
class wxGrid;

class CGanttImportData : public wxWizardPageSimple {
 public:
  explicit CGanttImportData(CGanttImportWz& sheet);

  // Reads the table file into the page: its column names, rows, the
  // mapping proposed and the date format guessed. 0 when read, else the
  // text id of why it cannot be imported (the page is then left empty).
  unsigned ReadImportSource(const std::wstring& path);
  // Takes a table made by the program (a mind map's topics): the column
  // names, the rows and the items they were made from, in row order.
  void SetPreparedData(std::vector<std::wstring> columns, std::vector<TableRow> rows, std::vector<DGItem*> items);

  wxGrid& GetMappingGrid() const { return *m_mappingGrid; }
  wxGrid& GetPreviewGrid() const { return *m_previewGrid; }
  wxChoice& GetDateFormatBox() const { return *m_dateFormats; }
  const std::vector<gantt_import::MappedColumn>& GetMapping() const { return m_mapping; }
  const std::vector<TableRow>& GetRows() const { return m_rows; }

 private:
  // Empties the page, then shows the table with its proposed mapping.
  void TakeTable(TableText table);
  void FillMappingGrid();
  void FillPreviewGrid();
  void FillDateFormats(const std::string& detected);
  // The fields chosen in the grid taken into the mapping.
  void ReadMappingGrid();
  void OnPageChanging(wxWizardEvent& event);

  CGanttImportWz& m_sheet;
  wxGrid* m_mappingGrid;
  wxGrid* m_previewGrid;
  wxChoice* m_dateFormats;
  wxStaticText* m_dateFormatLabel;
  std::vector<std::wstring> m_targetNames;
  std::vector<std::wstring> m_kindNames;
  std::vector<std::wstring> m_sourceNames;
  std::vector<TableRow> m_rows;
  std::vector<gantt_import::MappedColumn> m_mapping;
  std::vector<DGItem*> m_sourceItems;
};
