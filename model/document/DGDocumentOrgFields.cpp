// The document's organisational-chart field set: read from files and taken
// from the library shape that starts a chart.
#include <algorithm>

#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/DGPropertySheet.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/text/DGText.h"

namespace {

// The selection flag that the org-chart test of pages passes over.
constexpr unsigned kIgnoredByChartTest = 0x10;

bool HasTextNumbered(DGItem& shape, int textID) {
  for (const DGText* block : shape.GetTextSheet())
    if (block->GetTextID() == textID) return true;
  return false;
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
  for (const DGProperty* property : shape->GetPropertySheet()) {
    auto field = std::make_unique<sOrgField>(*property);
    if (HasTextNumbered(*shape, property->TextID)) field->m_nFlags |= sOrgField::kShown;
    m_orgFieldDisplay.AddField(std::move(field));
  }
  m_orgFieldDisplay.m_fWidth = shape->GetWidth();
  m_orgFieldDisplay.m_fHeight = shape->GetHeight();
  const DGVariant* photo = shape->GetUserSheet().GetByName("Photo", true);
  m_orgFieldDisplay.m_bShowPhoto = !photo || photo->Value.ResultBool();
  return true;
}
