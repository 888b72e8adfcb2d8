#include "interchange/office/PPTExport.h"

#include <cmath>

PPTExport::PPTExport(DGDocument* document) : m_pDocument(document) {}

void PPTExport::SetOptions(float scale, bool asGroup, bool background, bool activePageOnly) {
  if (scale > 0 && scale != m_fScale) {
    m_fScale = scale;
    const float percent = scale * 100;
    m_nFontScale = static_cast<int>(RoundHalfAway(percent));
    m_nEmuPerPixel = m_nFontScale * 100;
    m_nLineEmuPerPixel = m_nEmuPerPixel;
  }
  m_bAsGroup = asGroup;
  m_bBackground = background;
  m_bActivePageOnly = activePageOnly;
}

void PPTExport::GetOptions(float& scale, bool& asGroup, bool& background) const {
  scale = m_fScale;
  asGroup = m_bAsGroup;
  background = m_bBackground;
}

double PPTExport::RoundHalfAway(double x) { return x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5); }
