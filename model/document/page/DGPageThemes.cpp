// The page's mind-map theme: which theme of the document's library the
// page's mind maps take, applied to a topic or to the whole page.
#include "model/core/ForEachChildItem.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/PageLayouts.h"
#include "model/render/DGView.h"
#include "model/render/mmTheme.h"

namespace {

// Repaint level of a change of the whole page's look.
constexpr unsigned kRepaintAll = 4;

}  // namespace

void DGPage::ApplyMMTheme(DGItem* item) {
  mmTheme* theme = GetMMTheme();
  if (!theme) return;
  if (item) {
    theme->ApplyMMTheme(item, -1, nullptr);
    return;
  }
  for (DGObject* child = GetFirstChild(); child; child = child->GetNext()) {
    DGLayer* layer = child->ObjToLayer();
    if (layer && !layer->IsBackground())
      ForEachChildItem(*layer, [theme](DGItem& topic) { theme->ApplyMMTheme(&topic, -1, nullptr); });
  }
}

void DGPage::SetMMTheme(int id) {
  if (id == m_mmThemeID) return;
  m_mmThemeID = id;
  m_mmThemeClrID = -1;
  ApplyMMTheme(nullptr);
  mmTheme* theme = GetMMTheme();
  if (!theme) return;
  // The theme's connector styles and topic formats change the maps' shapes.
  PageLayouts::ReLayoutMindMaps(this);
  const unsigned background = theme->GetPageBackgndClr().GetColor().GetValue();
  if (background != m_backColor) SetPageBackColor(background);
  if (DGView* view = GetView()) view->ViewInvalidateClient(kRepaintAll, true, false);
}
