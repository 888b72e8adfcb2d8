// Text: characters at the positions the record's advances give, aligned
// on the reference point or the current position, with the underline and
// strike-out drawn by the player.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/render/emf/EmfBody.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/EmfRecords.h"
#include "platform/gdiplus/text/TextEnums.h"

namespace Emf {

using namespace Gdiplus;

namespace {

// The fields of the text record.
constexpr size_t GraphicsModeAt = 24, XScaleAt = 28, YScaleAt = 32, ReferenceAt = 36, CountAt = 44, StringAt = 48,
                 OptionsAt = 52, RectAt = 56, AdvancesAt = 72;
constexpr double MaxDeviceEm = 20000;

// One character of the record's text with its advance.
struct Characters {
  std::wstring text;
  // Holds one entry per character of text; NAN marks an advance the record does not give, until
  // emfExtTextOutW measures it.
  std::vector<float> advances;
};

// The UTF-16 text with one advance per unit; a surrogate pair becomes one
// character with the sum of both advances. Glyph indices stay as they are.
Characters ReadCharacters(const EmfRecord& record, size_t count, bool glyphs) {
  const size_t at = record.U32(StringAt);
  const uint32_t options = record.U32(OptionsAt);
  // With ETO_PDY an entry is a pair of 4-byte values, of which only the first, the x advance, is
  // read.
  const size_t step = (options & ETO_PDY) ? 8 : 4;
  const size_t advancesAt = record.U32(AdvancesAt);
  // All or nothing: a table that is absent or too short for count entries leaves every advance
  // NAN.
  const bool hasAdvances = advancesAt != 0 && record.Room(advancesAt, step) >= count;
  Characters result;
  for (size_t i = 0; i < count; ++i) {
    uint32_t unit = record.U16(at + 2 * i);
    float advance = hasAdvances ? static_cast<float>(record.I32(advancesAt + i * step)) : NAN;
    if (!glyphs && unit >= 0xD800 && unit < 0xDC00 && i + 1 < count) {
      const uint32_t low = record.U16(at + 2 * i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The low unit is then
        // stepped over, so the result can hold fewer characters than count.
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        ++i;
        if (hasAdvances) advance += static_cast<float>(record.I32(advancesAt + i * step));
      }
    }
    if (!glyphs && unit >= 0xD800 && unit < 0xE000) unit = 0xFFFD;  // an unpaired surrogate
    result.text.push_back(static_cast<wchar_t>(unit));
    result.advances.push_back(advance);
  }
  return result;
}

}  // namespace

// Glyphs scaled past any screen or page (damaged extents give such
// scales) are not drawn: the font engine cannot render them.
bool EmfBody::IsDrawableSize(float emSize) const {
  Matrix transform;
  m_graphics->GetTransform(&transform);
  REAL m[6];
  transform.GetElements(m);
  // The longer of the two transformed unit axes decides, so rotation does not matter: elements 0,
  // 3, -2, 0 give lengths 3 and 2, and an em of 12 counts as 36.
  const double scale = std::max(std::hypot(m[0], m[1]), std::hypot(m[2], m[3]));
  const double device = emSize * scale;
  return std::isfinite(device) && device < MaxDeviceEm;
}

void EmfBody::emfExtTextOutW(const EmfRecord& record) {
  if (!record.Has(8, AdvancesAt - 4)) return;
  // Read as signed, so a count with its top bit set is negative and is dropped before the casts to
  // size_t.
  const int64_t count = record.I32(CountAt);
  if (count < 1 || !m_dc.font) return;
  // The string must lie inside the record.
  if (size_t(count) > record.Room(record.U32(StringAt), 2)) return;
  const bool glyphs = (record.U32(OptionsAt) & ETO_GLYPH_INDEX) != 0;
  Characters chars = ReadCharacters(record, size_t(count), glyphs);
  // Without advances the font's own apply.
  const INT flags = glyphs ? 0 : DriverStringOptionsCmapLookup;
  for (size_t i = 0; i < chars.text.size(); ++i) {
    if (!std::isnan(chars.advances[i])) continue;
    RectF box;
    const PointF origin;
    m_graphics->MeasureDriverString(&chars.text[i], 1, &m_dc.font->Font(), &origin, flags, nullptr, &box);
    chars.advances[i] = box.Width;
  }
  // A stretch along x only: scales of 25 and 50 give 2. Zero or non-finite scales, and other
  // graphics modes, leave it at 1.
  float ratio = 1;
  if (record.I32(GraphicsModeAt) == GM_COMPATIBLE) {
    const float sx = std::abs(record.F32(XScaleAt)), sy = std::abs(record.F32(YScaleAt));
    if (std::isfinite(sx) && std::isfinite(sy) && sx > 0 && sy > 0) ratio = sy / sx;
  }
  if (PathOpen())
    emfAddTextInPath(chars.text, chars.advances, record, ratio);
  else
    emfDrawText(chars.text, chars.advances, record, ratio);
}

PointF EmfBody::TextStart(const EmfRecord& record) const {
  return (m_dc.textAlign & TA_UPDATECP) ? m_dc.position : record.Point32(ReferenceAt);
}

float EmfBody::AlignedLeft(float startX, float total) const {
  // The bits of TA_CENTER include that of TA_RIGHT, so one mask tells the cases apart. With startX
  // 100 and total 40, right gives 60, centre 80 and left 100.
  switch (m_dc.textAlign & TA_CENTER) {
    case TA_RIGHT:
      return startX - total;
    case TA_CENTER:
      return startX - total / 2;
    default:
      return startX;
  }
}

void EmfBody::emfDrawText(const std::wstring& text, const std::vector<float>& advances, const EmfRecord& record,
                          float ratio) {
  const emfFont& font = *m_dc.font;
  // Returns before anything is drawn, so the current position stays as well. A ratio below 1 is
  // not counted, because the height keeps its full size.
  if (!IsDrawableSize(font.EmSize() * std::max(1.0F, ratio))) return;
  const PointF start = TextStart(record);
  const float total = std::accumulate(advances.begin(), advances.end(), 0.0F);
  // DrawDriverString takes baseline positions. With start.Y 100, ascent 9 and descent 3, top
  // alignment gives 109, bottom 97 and baseline 100.
  float baseline = start.Y;
  if ((m_dc.textAlign & TA_BASELINE) == 0)
    baseline += font.Ascent();
  else if ((m_dc.textAlign & TA_BASELINE) == TA_BOTTOM)
    baseline -= font.Descent();
  const float left = AlignedLeft(start.X, total);
  std::vector<PointF> positions(text.size());
  float x = left;
  for (size_t i = 0; i < text.size(); ++i) {
    positions[i] = PointF(x, baseline);
    x += advances[i];
  }
  const uint32_t options = record.U32(OptionsAt);
  const GraphicsState saved = m_graphics->Save();
  if (ratio != 1) {
    // Compatible-mode scales stretch the text along x about its start.
    m_graphics->TranslateTransform(start.X, 0);
    // Transforms are prepended, so a point is first moved by -start.X, then scaled, then moved
    // back: with start.X 100 and ratio 2, x 110 lands at 120.
    m_graphics->ScaleTransform(ratio, 1);
    m_graphics->TranslateTransform(-start.X, 0);
  }
  // Used after the stretch is set, so clip and background stretch with the text. The background
  // must come before the glyphs or it would cover them; an empty rectangle paints none, even in
  // OPAQUE mode.
  RectF rect = record.Corners(RectAt);
  if (options & ETO_CLIPPED) m_graphics->IntersectClip(rect);
  if (((options & ETO_OPAQUE) || m_dc.bkMode == OPAQUE) && rect.Width > 0 && rect.Height > 0) {
    const SolidBrush background(m_dc.bkColor);
    m_graphics->FillRectangle(&background, rect);
  }
  const SolidBrush ink(m_dc.textColor);
  const INT flags = (options & ETO_GLYPH_INDEX) ? 0 : DriverStringOptionsCmapLookup;
  m_graphics->DrawDriverString(text.c_str(), INT(text.size()), &font.Font(), &ink, positions.data(), flags, nullptr);
  const Pen line(m_dc.textColor, font.LineSize());
  const float half = std::floor(font.LineSize() / 2);
  if (font.Flags() & emfFont::Underline) {
    const float y = baseline - font.UnderlinePosition() + half;
    m_graphics->DrawLine(&line, left, y, left + total, y);
  }
  if (font.Flags() & emfFont::StrikeOut) {
    const float y = baseline - font.StrikeOutPosition() + half;
    m_graphics->DrawLine(&line, left, y, left + total, y);
  }
  m_graphics->Restore(saved);
  // back() is valid because emfExtTextOutW drops counts below 1. The y kept is start.Y, not the
  // baseline, so the next text aligns from the same reference.
  if (m_dc.textAlign & TA_UPDATECP) m_dc.position = PointF(positions.back().X + advances.back(), start.Y);
}

void EmfBody::emfAddTextInPath(const std::wstring& text, const std::vector<float>& advances, const EmfRecord& record,
                               float ratio) {
  const emfFont& font = *m_dc.font;
  const PointF start = TextStart(record);
  const float total = std::accumulate(advances.begin(), advances.end(), 0.0F);
  // AddString places a character by its top, where emfDrawText works from the baseline. With
  // start.Y 100, ascent 9 and descent 3, top alignment stays at 100, bottom gives 88 and baseline
  // 91.
  float top = start.Y;
  if ((m_dc.textAlign & TA_BASELINE) == TA_BOTTOM)
    top -= font.Descent() + font.Ascent();
  else if ((m_dc.textAlign & TA_BASELINE) == TA_BASELINE)
    top -= font.Ascent();
  const float left = AlignedLeft(start.X, total) - font.Leading();
  FontFamily family;
  font.Font().GetFamily(&family);
  INT style = font.Font().GetStyle();
  if (font.Flags() & emfFont::Underline) style |= FontStyleUnderline;
  if (font.Flags() & emfFont::StrikeOut) style |= FontStyleStrikeout;
  // Collected apart from m_path, so that the stretch below moves these glyphs and not the figures
  // already in the path.
  GraphicsPath glyphs;
  float x = left;
  for (size_t i = 0; i < text.size(); ++i) {
    glyphs.AddString(&text[i], 1, &family, style, font.EmSize(), PointF(x, top), nullptr);
    x += advances[i];
  }
  if (ratio != 1) {
    Matrix stretch;
    stretch.Translate(start.X, 0);
    stretch.Scale(ratio, 1);
    stretch.Translate(-start.X, 0);
    glyphs.Transform(&stretch);
  }
  // Passing false keeps the text from being joined to the figure before it, and StartFigure keeps
  // later segments from continuing the last glyph.
  m_path->AddPath(&glyphs, false);
  m_path->StartFigure();
  if (m_dc.textAlign & TA_UPDATECP) m_dc.position = PointF(x, start.Y);
}

}  // namespace Emf
