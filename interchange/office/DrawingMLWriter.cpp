/*
 * Turns a drawing scale into the whole-number EMU and font factors, and picks the document pages
 * to export. Page numbers are positions in that filtered list, so they can change when the options
 * do.
 */
#include "interchange/office/DrawingMLWriter.h"

#include <cmath>
#include <optional>

#include "interchange/office/OfficeScale.h"
#include "model/document/DGDocument.h"
#include "model/document/page/DGPage.h"
#include "platform/core/Assert.h"

DrawingMLWriter::DrawingMLWriter(DGDocument* document, const DrawingMLFlavour& flavour, float scale, bool background)
    : m_pDocument(document), m_flavour(flavour), m_bBackground(background), m_fScale(scale) {
  // Each writer passes a scale of its own format, never one from outside.
  QUILLO_ASSERT(OfficeScale::EmuPerPixel(scale).has_value());
  const int emuPerPixel = OfficeScale::EmuPerPixel(scale).value_or(0);
  m_nEmuPerPixel = emuPerPixel;
  // Whole division drops the remainder: 9525 EMU per pixel would give a font factor of 95.
  m_nFontScale = emuPerPixel / 100;
  m_nLineEmuPerPixel = emuPerPixel;
}

double DrawingMLWriter::RoundHalfAway(double x) { return x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5); }

void DrawingMLWriter::SetOptions(float scale, bool asGroup, bool background, bool activePageOnly) {
  const std::optional<int> emuPerPixel = OfficeScale::EmuPerPixel(scale);
  if (emuPerPixel && scale != m_fScale) {
    m_fScale = scale;
    m_nFontScale = *emuPerPixel / 100;
    m_nEmuPerPixel = *emuPerPixel;
    m_nLineEmuPerPixel = m_nEmuPerPixel;
  }
  // The flags are taken even when the scale above was refused.
  m_bAsGroup = asGroup;
  m_bBackground = background;
  m_bActivePageOnly = activePageOnly;
}

void DrawingMLWriter::GetOptions(float& scale, bool& asGroup, bool& background) const {
  scale = m_fScale;
  asGroup = m_bAsGroup;
  background = m_bBackground;
}

std::vector<DGPage*> DrawingMLWriter::ExportedPages() const {
  std::vector<DGPage*> pages;
  if (!m_pDocument) return pages;
  const DGPage* active = m_pDocument->GetPageByIndex(m_pDocument->GetActivePageIndex());
  for (int i = 0; i < m_pDocument->GetPagesCount(); ++i) {
    DGPage* page = m_pDocument->GetPageByIndex(i);
    // Null pages are skipped before the comparison, so with no active page an active-only export
    // yields an empty list rather than a null entry.
    if (page && (!m_bActivePageOnly || page == active)) pages.push_back(page);
  }
  return pages;
}

int DrawingMLWriter::PageNumberOf(const DGPage* page) const {
  // Built afresh on each call, so in an active-only export the active page is number 1 wherever it
  // stands in the document.
  const std::vector<DGPage*> pages = ExportedPages();
  for (size_t k = 0; k < pages.size(); ++k)
    if (pages[k] == page) return static_cast<int>(k) + 1;
  return 0;
}
