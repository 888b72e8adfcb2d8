// Shape data from the drawing view: the definition dialog of the selected
// shape (command 4113), and the two formula commands a shape runs through
// DOCMD: the values form (1000) and the import of a table file into a
// data-driven chart (1002).
#include <wx/filedlg.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/CLanguageLibrary.h"
#include "app/shell/CommandIds.h"
#include "app/shell/ShowMessage.h"
#include "app/view/CEditorView.h"
#include "app/view/shapedata/CCustPropertyDlg.h"
#include "app/view/shapedata/CCustomPropertiesDlg.h"
#include "app/view/shapedata/ShapeDataApply.h"
#include "model/core/DGItem.h"
#include "model/core/TextIds.h"
#include "model/document/support/TempFileManager.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/import/ShapeDataEx.h"
#include "model/import/TableSource.h"
#include "platform/core/Paths.h"

namespace {

constexpr const char* kShapeDataHelpTopic = "properties.htm";
constexpr const char* kImportFilter = "All Files (*.csv, *.txt, *.xls, *.xlsx)|*.csv;*.txt;*.xls;*.xlsx";

// One shape: no clipping frame, no multiple selection.
bool IsSingleShape(const DGItem* item) { return item && item->GetObjectType() != eObjClip && !item->ObjToMultiSel(); }

std::vector<DGProperty> RowsOf(DGItem& item) {
  std::vector<DGProperty> rows;
  for (const DGProperty* field : item.GetPropertySheet()) rows.push_back(*field);
  return rows;
}

}  // namespace

void CEditorView::BindShapeDataCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnShapeData, this, CommandIds::kShapeDataDialog);
  Bind(wxEVT_UPDATE_UI, &CEditorView::OnUpdateShapeData, this, CommandIds::kShapeDataDialog);
}

void CEditorView::OnShapeData(wxCommandEvent& /*event*/) {
  ShowHelpTopic(kShapeDataHelpTopic);
  DGItem* item = GetActiveObj();
  if (!IsSingleShape(item)) return;
  CCustomPropertiesDlg dialog(this, RowsOf(*item));
  if (dialog.ShowModal() != wxID_OK) return;
  ApplyShapeDataRows(*this, *item, dialog.GetRows(), false);
}

void CEditorView::OnUpdateShapeData(wxUpdateUIEvent& event) { event.Enable(IsSingleShape(GetActiveObj())); }

void CEditorView::ShowShapeDataValues(DGItem& item) {
  std::vector<DGProperty> rows = RowsOf(item);
  bool reopen = false;
  do {
    CCustPropertyDlg form(this, *this, item, rows, reopen);
    if (form.ShowModal() != wxID_OK) return;
    rows = form.GetRows();
  } while (reopen);
}

void CEditorView::ImportShapeData(DGItem& item) {
  wxFileDialog files(this, wxEmptyString, wxEmptyString, wxEmptyString, kImportFilter,
                     wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (files.ShowModal() != wxID_OK) return;
  const std::filesystem::path path = Platform::PathFromWide(files.GetPath().ToStdWstring());
  const Gdiplus::RectF before = item.GetOutline2(DGItem::kOutlinePainted);
  switch (GetTableSourceKind(path)) {
    case TableSourceKind::Text:
      ShapeDataEx::LoadDataFromFile(&item, Platform::WideFromPath(path));
      break;
    case TableSourceKind::Workbook: {
      // The workbook's first sheet goes through a text file of its own.
      const std::filesystem::path text = Platform::PathFromWide(TempFileManager::GenTempFileName(L"temp.txt"));
      const bool converted = ConvertWorkbookToText(path, text);
      if (converted) ShapeDataEx::LoadDataFromFile(&item, Platform::WideFromPath(text));
      std::error_code ignored;  // a leftover temporary file is cleared with the rest
      std::filesystem::remove(text, ignored);
      if (!converted)
        ShowMessage(FormatResString(TextIds::View::kUnreadableWorkbook, {Platform::WideFromPath(path)}),
                    wxOK | wxICON_WARNING);
      break;
    }
    case TableSourceKind::Unreadable:
      ShowMessage(FormatResString(TextIds::View::kUnreadableWorkbook, {Platform::WideFromPath(path)}),
                  wxOK | wxICON_WARNING);
      break;
  }
  // The chart may have grown or shrunk with its parts.
  Gdiplus::RectF dirty = item.GetOutline2(DGItem::kOutlinePainted);
  Gdiplus::RectF::Union(dirty, dirty, before);
  ViewInvalidateShapes(dirty, true, true, false);
  ViewEventsProc(kEventShapeEdited, -1);
}
