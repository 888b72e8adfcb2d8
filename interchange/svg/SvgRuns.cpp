/*
 * Appends one span per non-null run to a text element, asking one caller-supplied function for the
 * position and another for the style; CellPlacement builds the position function for cells.
 */
#include "interchange/svg/SvgRuns.h"

#include <cmath>

#include "base/StringConversions.h"
#include "base/TinyXmlSafeText.h"
#include "interchange/svg/SvgElements.h"
#include "interchange/svg/SvgNumbers.h"

namespace SvgRuns {

namespace {

// Below any top a run can have, so that the first run is always placed.
constexpr double kNoneWritten = -100000;
constexpr double kSameTop = 0.00001;

}  // namespace

PlaceRun CellPlacement(double shift) {
  return [shift](const DGTextItem& run) {
    const double top = static_cast<double>(run.y) + run.font.lfHeight;
    return Placement{SvgNumbers::SixDecimals(run.x), SvgNumbers::SixDecimals(top + shift), top};
  };
}

Gdiplus::Color ColorOf(COLORREF color) {
  // A COLORREF holds red in its low byte, so 0x302010 gives red 0x10, green 0x20 and blue 0x30.
  return Gdiplus::Color(255, color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void AppendSpans(TiXmlElement& text, const DGTextItemCollection& runs, const PlaceRun& place, const RunStyle& style) {
  double last = kNoneWritten;
  for (const auto& run : runs) {
    if (!run) continue;
    TiXmlElement* span = SvgElements::Append(text, "tspan");
    span->LinkEndChild(new TiXmlText(TinyXml::SafeText(WCSToUTF8(run->text)).c_str()));
    // The comparison is with what place returned: a cell run at 20 with font height 12 records 32,
    // so another run at 20 is placed again.
    if (std::fabs(last - run->y) >= kSameTop) {
      const Placement at = place(*run);
      SvgElements::Set(*span, "x", at.x);
      SvgElements::Set(*span, "y", at.y);
      last = at.written;
    }
    SvgElements::Set(*span, "style", style(*run));
  }
}

}  // namespace SvgRuns
