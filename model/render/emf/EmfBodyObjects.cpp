// The objects the records create and select: pens, brushes and fonts.
#include <algorithm>
#include <vector>

#include "model/render/emf/EmfBody.h"
#include "model/render/emf/EmfDib.h"
#include "platform/gdiplus/drawing/HatchBrush.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/drawing/TextureBrush.h"
#include "platform/gdiplus/emf/EmfRecords.h"

namespace Emf {

using namespace Gdiplus;

namespace {

// Five 32-bit fields come first, then single bytes, of which those at 24 to 26 are passed over.
// The face name is read as 16-bit units up to a zero, at most LF_FACESIZE - 1 of them.
LOGFONTW ReadLogFont(const EmfRecord& record, size_t at) {
  LOGFONTW font;
  font.lfHeight = record.I32(at);
  font.lfWidth = record.I32(at + 4);
  font.lfEscapement = record.I32(at + 8);
  font.lfOrientation = record.I32(at + 12);
  font.lfWeight = record.I32(at + 16);
  font.lfItalic = record.U8(at + 20);
  font.lfUnderline = record.U8(at + 21);
  font.lfStrikeOut = record.U8(at + 22);
  font.lfCharSet = record.U8(at + 23);
  font.lfPitchAndFamily = record.U8(at + 27);
  for (int i = 0; i < LF_FACESIZE - 1; ++i) {
    const uint16_t unit = record.U16(at + 28 + 2 * size_t(i));
    if (unit == 0) break;
    font.lfFaceName[i] = static_cast<wchar_t>(unit);
  }
  return font;
}

// The packed bitmap of a pattern-brush record: its header and bits,
// wherever the record puts them, joined.
std::vector<BYTE> PackedBitmap(const EmfRecord& record, size_t infoField, size_t bitsField) {
  // Each part is found through a pair of fields, its offset and then its size four bytes later.
  // The bits must directly follow the header, since DecodePackedDib is handed a single block.
  const auto info = record.BytesAt(infoField, infoField + 4);
  const auto bits = record.BytesAt(bitsField, bitsField + 4);
  std::vector<BYTE> packed(info.begin(), info.end());
  packed.insert(packed.end(), bits.begin(), bits.end());
  return packed;
}

// An extended pen: its style, width, colour and, for a user style, the
// dash and gap lengths that follow the fixed fields.
LogPen ReadExtPen(const EmfRecord& record) {
  LogPen pen{record.U32(28), float(record.U32(32)), record.U32(40), {}};
  if ((pen.Style & PS_STYLE_MASK) != PS_USERSTYLE || !record.Has(48, 4)) return pen;
  // The stated count is cut to the entries the record has room for, so an overstated one reads
  // nothing past the end.
  const size_t count = std::min(size_t(record.U32(48)), record.Room(ExtCreatePenFixedSize, 4));
  for (size_t i = 0; i < count; ++i) pen.StyleEntries.push_back(float(record.U32(ExtCreatePenFixedSize + 4 * i)));
  return pen;
}

// The round style has the value zero in its mask, so it has no case of its own and arrives at the
// default.
LineCap CapOf(uint32_t style) {
  switch (style & PS_ENDCAP_MASK) {
    case PS_ENDCAP_SQUARE:
      return LineCapSquare;
    case PS_ENDCAP_FLAT:
      return LineCapFlat;
    default:
      return LineCapRound;
  }
}

// As with the caps, round is the zero value and falls to the default.
LineJoin JoinOf(uint32_t style) {
  switch (style & PS_JOIN_MASK) {
    case PS_JOIN_BEVEL:
      return LineJoinBevel;
    case PS_JOIN_MITER:
      return LineJoinMiter;
    default:
      return LineJoinRound;
  }
}

}  // namespace

// Creation records put the object's description at its index.
void EmfBody::CreateObject(const EmfRecord& record) {
  // A record too short for its fixed fields puts nothing, which leaves the index as it was.
  const uint32_t index = record.U32(8);
  switch (record.Type()) {
    case EMR_CREATEPEN:
      // The width is stored as a point whose y part, at 20, is not used; hence the jump from 16 to
      // 24 for the colour.
      if (record.Has(12, 16)) m_objects.Put(index, LogPen{record.U32(12), float(record.I32(16)), record.U32(24), {}});
      return;
    case EMR_EXTCREATEPEN:
      if (record.Has(28, 24)) m_objects.Put(index, ReadExtPen(record));
      return;
    case EMR_CREATEBRUSHINDIRECT:
      if (record.Has(12, 12)) m_objects.Put(index, LogBrush{record.U32(12), record.U32(16), record.U32(20), {}});
      return;
    case EMR_CREATEMONOBRUSH:
    case EMR_CREATEDIBPATTERNBRUSHPT:
      if (record.Has(12, 20)) {
        // The style kept here later tells MakePatternBrush whether to colour the bitmap with the
        // text and background colours.
        const uint32_t style = record.Type() == EMR_CREATEMONOBRUSH ? BS_PATTERN : BS_DIBPATTERN;
        m_objects.Put(index, LogBrush{style, 0, record.U32(12), PackedBitmap(record, 16, 24)});
      }
      return;
    case EMR_EXTCREATEFONTINDIRECTW:
      if (record.Has(12, LogFontSize)) m_objects.Put(index, ReadLogFont(record, 12));
      return;
    default:
      // Other kinds of object still occupy their index; selecting one matches none of the tests in
      // emfSelectObject and changes nothing.
      m_objects.Put(index, OtherObject{});
      return;
  }
}

// A description that cannot be found leaves the current object.
void EmfBody::emfSelectObject(uint32_t index) {
  const EmfObject* object = m_objects.Find(index);
  if (object == nullptr) return;
  if (const auto* pen = std::get_if<LogPen>(object)) return SelectPen(*pen);
  if (const auto* brush = std::get_if<LogBrush>(object)) return OnChangeBrush(*brush);
  if (const auto* font = std::get_if<LOGFONTW>(object)) return OnChangeFont(*font);
}

void EmfBody::SelectPen(const LogPen& description) {
  const uint32_t style = description.Style & PS_STYLE_MASK;
  // With no pen the figure methods draw no outline, so a null pen is stored as an empty pointer.
  if (style == PS_NULL) {
    m_dc.pen.reset();
    return;
  }
  // A width of zero is the thinnest line the device draws.
  auto pen = std::make_shared<Pen>(ColorFromRef(description.Color), std::max(0.0F, description.Width));
  // Styles 0 to 4, solid to dash-dot-dot, have the same numbers in GDI and GDI+. The later ones
  // have no such twin and are handled on their own.
  if (style <= 4) pen->SetDashStyle(static_cast<DashStyle>(style));
  // Wide and geometric pens end and join as their style says (round
  // unless told otherwise); a cosmetic pen is one pixel with plain ends.
  const bool geometric = (description.Style & PS_GEOMETRIC) != 0 || description.Width > 1;
  if (geometric) {
    const LineCap cap = CapOf(description.Style);
    // GDI+ has no square dash cap, so dashes get flat ends for every cap but round.
    pen->SetLineCap(cap, cap, cap == LineCapRound ? DashCapRound : DashCapFlat);
    pen->SetLineJoin(JoinOf(description.Style));
  }
  // User dashes are in logical units, the pen's pattern in pen widths.
  if (style == PS_USERSTYLE && !description.StyleEntries.empty()) {
    // With a width of 4, a dash of 12 becomes 3. Widths below 1 count as 1, which also avoids
    // dividing by zero, and the lower limit of 0.01 is there because GDI+ refuses dash lengths
    // that are not positive.
    const float unit = std::max(1.0F, description.Width);
    std::vector<REAL> pattern;
    for (float length : description.StyleEntries) pattern.push_back(std::max(length / unit, 0.01F));
    if (pattern.size() % 2 != 0) pattern.insert(pattern.end(), pattern.begin(), pattern.end());
    pen->SetDashPattern(pattern.data(), INT(pattern.size()));
  }
  // Inset alignment keeps a wide outline of a closed figure within its edge.
  if (style == PS_INSIDEFRAME) pen->SetAlignment(PenAlignmentInset);
  m_dc.pen = std::move(pen);
}

void EmfBody::OnChangeBrush(const LogBrush& description) {
  // The description is kept beside the brush because emfSetBkMode rebuilds from it and
  // PatternColor and the polygon seam read its style and colour. When MakeBrush gives null,
  // figures are simply not filled.
  m_dc.logBrush = std::make_shared<const LogBrush>(description);
  m_dc.brush = MakeBrush(description);
}

std::unique_ptr<Brush> EmfBody::MakeBrush(const LogBrush& brush) const {
  switch (brush.Style) {
    case BS_SOLID:
      return std::make_unique<SolidBrush>(ColorFromRef(brush.Color));
    case BS_HATCHED: {
      // The six hatches, 0 to 5, have the same numbers as the first six GDI+ hatch styles, which
      // the cast below relies on.
      if (brush.Hatch > 5) return nullptr;
      Color back = m_dc.bkColor;
      // In transparent mode the gaps between the hatch lines get alpha 0, so what lies beneath
      // shows through.
      back = Color(m_dc.bkMode == TRANSPARENT ? 0 : 255, back.GetR(), back.GetG(), back.GetB());
      return std::make_unique<HatchBrush>(static_cast<HatchStyle>(brush.Hatch), ColorFromRef(brush.Color), back);
    }
    case BS_PATTERN:
    case BS_DIBPATTERN:
    case BS_DIBPATTERNPT:
    case BS_PATTERN8X8:
    case BS_DIBPATTERN8X8:
      return MakePatternBrush(brush);
    default:
      return nullptr;
  }
}

// Pattern brushes tile their bitmap in device pixels whatever the
// transform, as on a device context.
std::unique_ptr<Brush> EmfBody::MakePatternBrush(const LogBrush& brush) const {
  DibOptions options;
  options.KeepAlpha = true;
  const bool mono = brush.Style == BS_PATTERN || brush.Style == BS_PATTERN8X8;
  // A monochrome pattern has no colours of its own: it takes the text and background colours
  // current when the brush is made.
  if (mono) options.MonoColors = std::make_pair(m_dc.textColor.GetValue(), m_dc.bkColor.GetValue());
  std::optional<DibImage> image = DecodePackedDib(brush.Packed, options);
  if (!image) return nullptr;
  // This mode ANDs the brush with the destination, where white changes nothing, so white pixels
  // are made fully transparent. The mask leaves alpha out of the comparison.
  if (m_dc.rop2 == R2_MASKPEN)
    for (uint32_t& pixel : image->Pixels)
      if ((pixel & 0xFFFFFF) == 0xFFFFFF) pixel = 0;
  std::unique_ptr<Bitmap> bitmap = image->ToBitmap();
  auto texture = std::make_unique<TextureBrush>(bitmap.get());
  Matrix inverse;
  m_graphics->GetTransform(&inverse);
  // The inverse cancels the graphics transform: under a scale of 2 the texture is scaled by 0.5
  // and a bitmap pixel stays one pixel. The all-zero matrix that ApplyTransform sets for
  // degenerate mappings has no inverse, and the texture then keeps its default transform.
  if (inverse.IsInvertible()) {
    inverse.Invert();
    texture->SetTransform(&inverse);
  }
  return texture;
}

// A hatched brush answers with the background colour, not that of its lines. No brush, or a
// pattern, gives 0, which is fully transparent.
uint32_t EmfBody::PatternColor() const {
  if (!m_dc.logBrush) return 0;
  if (m_dc.logBrush->Style == BS_SOLID) return ColorFromRef(m_dc.logBrush->Color).GetValue();
  if (m_dc.logBrush->Style == BS_HATCHED) return m_dc.bkColor.GetValue();
  return 0;
}

void EmfBody::OnChangeFont(const LOGFONTW& font) { m_dc.font = std::make_shared<const emfFont>(font); }

void EmfBody::emfSetBkMode(int32_t mode) {
  m_dc.bkMode = mode;
  // Only hatched brushes carry the mode, in the alpha of their background, so only they are made
  // anew.
  if (m_dc.logBrush && m_dc.logBrush->Style == BS_HATCHED) m_dc.brush = MakeBrush(*m_dc.logBrush);
}

}  // namespace Emf
