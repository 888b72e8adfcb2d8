// The document's organisational-chart field set: read from files and taken
// from the library shape that starts a chart.
#include <algorithm>

#include "model/core/TextIds.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/document/page/PageLayouts.h"
#include "model/document/support/RectHelpers.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/text/DGText.h"
#include "model/tools/operation/DGOpeAssist.h"

namespace {

// The selection flag that the org-chart test of pages passes over.
constexpr unsigned kIgnoredByChartTest = 0x10;
// The flag of ApplyOrgChartDisplay that lays the charts out again, since
// shapes of another size need other places.
constexpr unsigned kLayOutCharts = 0x1;

// The field shows in the shape's text of its number and takes that text's
// format; a field without such a text takes the format of the shape's last
// text, and on a shape without texts the theme's quick text format of the
// shape's quick style.
void TakeTextFormat(sOrgField& field, DGItem& shape, const Theme& theme) {
  const DGTextSheet& texts = shape.GetTextSheet();
  if (texts.IsEmpty()) {
    theme.GetQuickTextFormat(field.m_textFormat, shape.GetFormat().GetQuickIndex());
    return;
  }
  if (const DGText* shown = texts.GetByID(field.m_nTextID)) {
    field.m_textFormat.Assign(shown->GetTextFormat());
    field.m_nFlags |= sOrgField::kShown;
    return;
  }
  field.m_textFormat.Assign(texts.GetAt(texts.GetCount() - 1)->GetTextFormat());
}

// Lays out the page's charts as one undo step of their own unless the
// caller has one pending (or records none); an empty area drops the step.
Gdiplus::RectF LayOutChartsAsOneStep(DGPage& page) {
  const bool ownStep = !DGOpeAssist::s_pUndoAction && !DGOpeAssist::s_bIgnUndo;
  if (ownStep) DGOpeAssist::PreUndoAction2(&page, TextIds::Steps::kReLayout);
  const Gdiplus::RectF area = PageLayouts::ReLayoutOrgCharts(&page);
  if (!ownStep) return area;
  if (area.IsEmptyArea())
    DGOpeAssist::ClearUndoAction();
  else
    DGOpeAssist::AddUndoAction();
  return area;
}

}  // namespace

void DGDocument::ParseOrgFields(const rapidxml::xml_node<>* element) { m_orgFieldDisplay.Parse(element); }

bool DGDocument::InitFieldsFromShape(DGItem* shape) {
  if (!shape) return false;
  shape->AddSelFlag(kIgnoredByChartTest, false);
  const bool charted =
      std::any_of(m_vecPages.begin(), m_vecPages.end(), [](DGPage* page) { return page && page->HasOrgChart(); });
  shape->RemoveSelFlag(kIgnoredByChartTest, false);
  if (charted && !m_orgFieldDisplay.GetFields().empty()) return false;

  m_orgFieldDisplay.Clear();
  const DGPage* page = shape->GetPage();
  const Theme& theme = page ? page->GetCurrentTheme() : m_theme;
  for (const DGProperty* property : shape->GetPropertySheet()) {
    auto field = std::make_unique<sOrgField>(*property);
    TakeTextFormat(*field, *shape, theme);
    m_orgFieldDisplay.AddField(std::move(field));
  }
  m_orgFieldDisplay.m_fWidth = shape->GetWidth();
  m_orgFieldDisplay.m_fHeight = shape->GetHeight();
  const DGVariant* photo = shape->GetUserSheet().GetByName("Photo", true);
  m_orgFieldDisplay.m_bShowPhoto = !photo || photo->Value.ResultBool();
  return true;
}

Gdiplus::RectF DGDocument::ApplyOrgChartDisplay(unsigned flags, bool /*unused*/) {
  Gdiplus::RectF result;
  const DGPage* active = GetActivePage();
  for (DGPage* page : m_vecPages) {
    if (!page) continue;
    Gdiplus::RectF area;
    page->ApplyOrgDisplay(&m_orgFieldDisplay, area, flags);
    if (page == active) result = area;
  }
  if (flags & kLayOutCharts) {
    for (DGPage* page : m_vecPages) {
      if (!page) continue;
      const Gdiplus::RectF laidOut = LayOutChartsAsOneStep(*page);
      if (page == active) MergeRect(result, laidOut);
    }
  }
  SetModified(true);
  return result;
}

Gdiplus::RectF DGDocument::ApplyOrgFields(const std::vector<std::wstring>& removed, bool /*unused*/) {
  Gdiplus::RectF result;
  const DGPage* active = GetActivePage();
  for (DGPage* page : m_vecPages) {
    if (!page) continue;
    Gdiplus::RectF area;
    page->ApplyOrgFields(&m_orgFieldDisplay, removed);
    page->ApplyOrgDisplay(&m_orgFieldDisplay, area, 0);
    if (page == active) result = area;
  }
  return result;
}
