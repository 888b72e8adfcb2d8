// Replacing shapes by a library shape: the selected items, or every item
// of the active layer, give way to copies of the shape read from its item
// text, each keeping the place, texts and data of the one it replaces.
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/msgdlg.h>

#include "app/view/CEditorView.h"
#include "model/core/DGItem.h"
#include "model/core/RefPtr.h"
#include "model/core/TextIds.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/tools/operation/DGMulSel.h"
#include "model/undo/StepNames.h"

namespace {

// How the replacement is read from its text: glue records kept aside, the
// IDs of the text kept.
constexpr unsigned kReplacementFlags = 0xD0000;

std::vector<DGItem*> ItemsOf(DGLayer& layer) {
  std::vector<DGItem*> items;
  for (DGObject* child = layer.GetFirstChild(); child; child = child->GetNext())
    if (DGItem* item = child->ObjToItem()) items.push_back(item);
  return items;
}

}  // namespace

std::vector<DGItem*> CEditorView::ReplacementTargets(bool wholeLayer) {
  DGPage* page = GetActivePage();
  if (wholeLayer) return page && page->GetActiveLayer() ? ItemsOf(*page->GetActiveLayer()) : std::vector<DGItem*>{};
  DGItem* item = GetActiveObj();
  if (!item) return {};
  if (DGMulSel* selection = item->ObjToMultiSel()) return selection->GetObjectList();
  return {item};
}

bool CEditorView::ReplaceShapes(const std::string& xml, const std::string& name, bool wholeLayer) {
  DGPage* page = GetActivePage();
  std::vector<DGItem*> targets = ReplacementTargets(wholeLayer);
  if (!page || targets.empty()) return false;
  bool replaced = false;
  // Held across the replacement; the page holds what it keeps.
  if (const RefPtr<DGItem> replacement(DGItem::FromString(page, xml, kReplacementFlags, name)); replacement) {
    replacement->ApplyDefaultTheme();
    replaced = m_toolSet.ReplaceShape(targets, replacement.get());
  }
  DGPage::s_vecConnects.clear();
  if (!replaced)
    wxMessageBox(StepNames::Load(TextIds::View::kNotReplacedMessage), wxTheApp->GetAppDisplayName(),
                 wxOK | wxICON_INFORMATION, this);
  return replaced;
}
