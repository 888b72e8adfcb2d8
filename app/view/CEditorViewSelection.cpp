// Selecting by kind and centring the drawing on its page: the commands
// work on the active page's active layer through the active tool.
#include <algorithm>
#include <functional>
#include <vector>

#include "app/shell/CommandIds.h"
#include "app/view/CEditorView.h"
#include "model/core/DGItem.h"
#include "model/core/ShapeKinds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGProtectionSheetU.h"
#include "model/text/edit/TextRichEdit.h"
#include "model/tools/ArrangeEdit.h"
#include "model/tools/DGTool.h"

namespace {

// The library kind of items that the select-all-shapes command leaves out.
constexpr int kExcludedShapeType = 13;

bool IsLineKind(const DGItem& item) { return item.ObjToLine() || item.ObjToConnectLine() || item.ObjToFlexibleLine(); }

bool IsPlainShape(const DGItem& item) {
  return !IsLineKind(item) && !item.ObjToGuideLine() && ShapeKinds::Of(item) != kExcludedShapeType;
}

bool IsNoGuide(const DGItem& item) { return !item.ObjToGuideLine(); }

// Select all leaves out what cannot be selected and what a collapsed or
// drilled branch hides.
bool IsSelectable(const DGItem& item) {
  return !item.IsLockFlag(DGProtectionSheetU::kLockSelect) && item.GetMiscSheet().IsNosHidden();
}

// The items of the layer the test picks, in layer order.
std::vector<DGItem*> ItemsOf(const DGLayer& layer, const std::function<bool(const DGItem&)>& picks) {
  std::vector<DGItem*> items;
  for (DGObject* child = layer.GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem(); item && picks(*item)) items.push_back(item);
  return items;
}

}  // namespace

void CEditorView::BindSelectionCommands() {
  Bind(wxEVT_MENU, &CEditorView::OnSelectByKind, this, CommandIds::kSelectAllLines, CommandIds::kSelectAllShapes);
  Bind(wxEVT_MENU, &CEditorView::OnCenterDrawing, this, CommandIds::kCenterDrawing);
}

void CEditorView::OnSelectByKind(wxCommandEvent& event) {
  DGPage* page = GetActivePage();
  DGLayer* layer = page ? page->GetActiveLayer() : nullptr;
  DGTool* tool = m_toolSet.GetActiveTool();
  if (!layer || !tool) return;
  const std::vector<DGItem*> items =
      ItemsOf(*layer, event.GetId() == CommandIds::kSelectAllLines ? IsLineKind : IsPlainShape);
  if (items.size() == 1) {
    tool->SelectObject(items.front());
  } else if (items.size() > 1) {
    tool->SelectObjects(items);
    ViewInvalidateClient(kRepaintOverlay, true, false);
  }
}

// While a block or a cell is edited its whole text is selected instead. A
// layer whose items are all selected already stays as it is.
void CEditorView::SelectAll() {
  if (TextRichEdit* editor = ShownEditor()) {
    editor->SetSel(0, editor->GetTextLength());
    EditorChanged();
    return;
  }
  if (GetEditingText()) return;
  DGPage* page = GetActivePage();
  DGLayer* layer = page ? page->GetActiveLayer() : nullptr;
  DGTool* tool = m_toolSet.GetActiveTool();
  if (!layer || !tool) return;
  const std::vector<DGItem*> everything = ItemsOf(*layer, [](const DGItem&) { return true; });
  if (std::all_of(everything.begin(), everything.end(),
                  [](const DGItem* item) { return item->IsSelFlag(DGItem::kSelSelected); }))
    return;
  tool->SelectObjects(ItemsOf(*layer, IsSelectable));
  ViewInvalidateClient(kRepaintOverlay, true, false);
}

// With nothing selected the whole layer moves, and is no longer selected
// afterwards.
void CEditorView::OnCenterDrawing(wxCommandEvent&) {
  DGPage* page = GetActivePage();
  DGTool* tool = m_toolSet.GetActiveTool();
  if (!page || !page->GetActiveLayer() || !tool) return;
  const bool selectedHere = !GetActiveObj();
  if (selectedHere) tool->SelectObjects(ItemsOf(*page->GetActiveLayer(), IsNoGuide));
  RunArrangeEdit([](DGItem& item, DGPage& on) { return ArrangeEdit::Centre(item, on); }, false);
  if (selectedHere) tool->SelectObject(nullptr);
}
