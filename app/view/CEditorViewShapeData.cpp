// Shape data from the drawing view: the definition dialog of the selected
// shape (command 4113), and the values form a shape opens through
// DOCMD(1000).
#include <vector>

#include "app/shell/CommandIds.h"
#include "app/view/CCustPropertyDlg.h"
#include "app/view/CCustomPropertiesDlg.h"
#include "app/view/CEditorView.h"
#include "app/view/ShapeDataApply.h"
#include "model/core/DGItem.h"
#include "model/formula/sheet/DGPropertySheet.h"

namespace {

constexpr const char* kShapeDataHelpTopic = "properties.htm";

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
