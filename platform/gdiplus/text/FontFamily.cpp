/*
 * Resolves family names and reads the design metrics of their faces through HarfBuzz. Names go to
 * FontSystem or to a private collection when the family is made; metrics are read when first asked
 * for. The generic families and the metrics are cached in function statics, each tied to
 * FontSystem's generation, so a change of configuration renews them on the next call.
 */
#include "platform/gdiplus/text/FontFamily.h"

#include <hb-ot.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/text/FontCollection.h"
#include "platform/gdiplus/text/FontSystem.h"
#include "platform/gdiplus/text/PangoText.h"

namespace Gdiplus {

namespace {

// HarfBuzz gives the descender as a negative number, while the metrics hold distances: -434
// becomes 434, and 70000 is capped at 65535.
uint16_t DesignUnits(hb_position_t value) { return static_cast<uint16_t>(std::clamp(std::abs(value), 0, 0xFFFF)); }

}  // namespace

FontFamily::FontFamily() = default;

FontFamily::FontFamily(const WCHAR* name, const FontCollection* fontCollection) {
  if (name == nullptr) {
    SetStatus(InvalidParameter);
    return;
  }
  // Stored before the look-up, so a family that is not found still knows what was asked for.
  m_name = name;
  // The installed collection takes the same path as no collection, aliases included. Other
  // collections answer from their own list, without aliases.
  if (fontCollection != nullptr && !dynamic_cast<const InstalledFontCollection*>(fontCollection)) {
    m_available = fontCollection->Contains(m_name);
  } else {
    const std::wstring installed = FontSystem::Instance().ResolveFamily(m_name);
    m_available = !installed.empty();
    // An installed family is named as it spells itself; an alias as asked.
    if (m_available && SameFontName(installed, m_name)) m_name = installed;
  }
  if (!m_available) SetStatus(FontFamilyNotFound);
}

FontFamily::FontFamily(GenericFontFamily generic)
    : m_name(FontSystem::Instance().GenericFamily(generic)), m_available(!m_name.empty()) {}

const FontFamily* FontFamily::Generic(GenericFontFamily generic) {
  // Kept for the life of the program, as callers keep the pointers, and
  // chosen again when the font configuration changes.
  static std::mutex mutex;
  static FontFamily families[3];
  static unsigned generations[3] = {};
  // Held while FontSystem takes its own mutex, so code that holds that one must not call here.
  std::lock_guard lock(mutex);
  const unsigned current = FontSystem::Instance().Generation();
  // FontSystem's constructor has already raised the generation above zero, so the first call for
  // each generic fills its entry. A later renewal assigns in place, and pointers handed out before
  // then show the new family.
  if (generations[generic] != current) {
    families[generic] = FontFamily(generic);
    generations[generic] = current;
  }
  return &families[generic];
}

Status FontFamily::GetFamilyName(WCHAR name[LF_FACESIZE], WCHAR /*language*/) const {
  if (name == nullptr) return SetStatus(InvalidParameter);
  // Longer names are cut to leave room for the terminator; the buffer must hold LF_FACESIZE
  // characters.
  const size_t length = std::min<size_t>(m_name.size(), LF_FACESIZE - 1);
  std::copy_n(m_name.begin(), length, name);
  name[length] = 0;
  return Ok;
}

bool FontFamily::IsStyleAvailable(INT /*style*/) const { return m_available; }

FontFamily::Metrics FontFamily::GetMetrics(INT style) const {
  // Fonts are made far more often than families change: the metrics of a
  // face are read once per font configuration.
  static std::mutex mutex;
  static std::map<std::pair<std::wstring, INT>, Metrics> known;
  static unsigned generation = 0;
  // Underline and strikeout do not change the face, so bold and underlined bold share an entry.
  const std::pair<std::wstring, INT> key(m_name, style & FontStyleBoldItalic);
  std::lock_guard lock(mutex);
  const unsigned current = FontSystem::Instance().Generation();
  if (generation != current) known.clear(), generation = current;
  const auto found = known.find(key);
  if (found != known.end()) return found->second;
  // Default metrics of a face that could not be read are kept as well, until the generation
  // changes.
  return known[key] = ReadMetrics(key.second);
}

FontFamily::Metrics FontFamily::ReadMetrics(INT style) const {
  Metrics metrics;
  // The defaults returned here have an em of 2048, not zero, which Font::Init relies on when it
  // divides by it.
  if (!m_available) return metrics;
  // The size only serves to load the face; the figures come from the design font made below.
  const GObjectPtr<PangoFont> font(LoadPangoFont(m_name, style, 1000));
  if (!font) return metrics;
  // A font of the face at its design scale: positions come in design units.
  hb_font_t* design = hb_font_create(hb_font_get_face(pango_font_get_hb_font(font.get())));
  metrics.em = static_cast<uint16_t>(hb_face_get_upem(hb_font_get_face(design)));
  // The results of the calls are not checked: a clipping metric left at zero gives way to the
  // plain ascender or descender.
  hb_position_t ascent = 0, descent = 0, ascender = 0, descender = 0, gap = 0;
  hb_ot_metrics_get_position(design, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_ASCENT, &ascent);
  hb_ot_metrics_get_position(design, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_DESCENT, &descent);
  hb_ot_metrics_get_position(design, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &ascender);
  hb_ot_metrics_get_position(design, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &descender);
  hb_ot_metrics_get_position(design, HB_OT_METRICS_TAG_HORIZONTAL_LINE_GAP, &gap);
  metrics.ascent = DesignUnits(ascent ? ascent : ascender);
  metrics.descent = DesignUnits(descent ? descent : descender);
  // The descender is negative, so subtracting it adds its depth: 1854 + 434 + 67 = 2355. A taller
  // cell wins, so lines are never set closer than ascent plus descent.
  metrics.lineSpacing = DesignUnits(std::max(ascender - descender + gap, metrics.ascent + metrics.descent));
  hb_font_destroy(design);
  return metrics;
}

uint16_t FontFamily::GetEmHeight(INT style) const { return GetMetrics(style).em; }
uint16_t FontFamily::GetCellAscent(INT style) const { return GetMetrics(style).ascent; }
uint16_t FontFamily::GetCellDescent(INT style) const { return GetMetrics(style).descent; }
uint16_t FontFamily::GetLineSpacing(INT style) const { return GetMetrics(style).lineSpacing; }

}  // namespace Gdiplus
