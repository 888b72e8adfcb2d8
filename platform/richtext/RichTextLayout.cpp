/*
 * Turns a document into positioned lines. The constructor takes the paragraphs in order; LayOut
 * converts each to UTF-8 with pango attributes, builds a pango layout or takes a kept one, and
 * hands it to PlaceLines. That stacks the lines below m_height, appends them to m_lines and moves
 * m_height down, so the order of paragraphs matters. Hit testing and drawing then work from
 * m_lines and m_paragraphs alone, with byteOfChar translating between document characters and
 * pango's byte indexes.
 */
#include "platform/richtext/RichTextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Utf.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/text/PangoText.h"
#include "platform/gdiplus/text/SymbolFonts.h"
#include "platform/gdiplus/text/TextEnums.h"
#include "platform/gdiplus/text/TextLayoutCache.h"
#include "platform/richtext/ListLabel.h"

namespace RichText {

namespace {

using Gdiplus::FromPango;
using Gdiplus::ToPango;

// Tab stops beyond the paragraph's own fall every half inch, as far as
// this many.
constexpr int kDefaultTabTwips = 720;
constexpr int kMaxTabStops = 64;
// Scripts are drawn at two thirds of the size, superscripts raised by a
// third of the full size and subscripts lowered by a fifth.
constexpr double kScriptScale = 2.0 / 3.0;

// A soft line break is pango's line separator; the face's symbol codes
// become the characters they show.
wchar_t Displayed(wchar_t ch, Gdiplus::SymbolEncoding encoding) {
  // The separator takes three bytes in UTF-8 where the tab took one, so byte offsets have to be
  // counted on the displayed text.
  if (ch == L'\v') return L'\u2028';
  return Gdiplus::MapSymbolCode(encoding, ch);
}

// Sizes are kept within what pango's integer units hold, whatever a
// caller set.
constexpr double kMaxEmPixels = 16384;

double EmPixels(const CHARFORMAT2W& format, double scale) {
  return std::clamp(format.yHeight * scale / 1440.0, 0.01, kMaxEmPixels);
}

Gdiplus::FontDescriptionPtr Description(const CHARFORMAT2W& format, double em) {
  int style = Gdiplus::FontStyleRegular;
  // Either sign of boldness is enough, since a format may carry the effect and the weight out of
  // step.
  if ((format.dwEffects & CFE_BOLD) || format.wWeight >= FW_BOLD) style |= Gdiplus::FontStyleBold;
  if (format.dwEffects & CFE_ITALIC) style |= Gdiplus::FontStyleItalic;
  return Gdiplus::NewFontDescription(format.szFaceName, style, em);
}

// Start and end are byte offsets into the UTF-8 text, not character indexes. The list takes
// ownership of each attribute inserted.
void AddRunAttributes(PangoAttrList* list, const CHARFORMAT2W& format, unsigned start, unsigned end, double scale) {
  const auto add = [&](PangoAttribute* attribute) {
    attribute->start_index = start;
    attribute->end_index = end;
    pango_attr_list_insert(list, attribute);
  };
  const double em = EmPixels(format, scale);
  const bool super = format.dwEffects & CFE_SUPERSCRIPT;
  const bool sub = format.dwEffects & CFE_SUBSCRIPT;
  // Only the font shrinks; the rise below is still reckoned from the full size. At 12 pixels a
  // superscript is drawn at 8 and raised by 4, a subscript lowered by 2.4.
  const Gdiplus::FontDescriptionPtr description = Description(format, super || sub ? em * kScriptScale : em);
  add(pango_attr_font_desc_new(description.get()));
  if (format.dwEffects & CFE_UNDERLINE) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  if (format.dwEffects & CFE_STRIKEOUT) add(pango_attr_strikethrough_new(TRUE));
  // Widens 8 bits to pango's 16 so that full stays full: 255 * 257 = 65535.
  const auto channel = [](unsigned value) { return static_cast<guint16>(value * 257); };
  // Without a foreground attribute the text takes the cairo source colour, which Draw sets.
  if (!(format.dwEffects & CFE_AUTOCOLOR)) {
    const COLORREF c = format.crTextColor;
    add(pango_attr_foreground_new(channel(GetRValue(c)), channel(GetGValue(c)), channel(GetBValue(c))));
  }
  if (!(format.dwEffects & CFE_AUTOBACKCOLOR)) {
    const COLORREF c = format.crBackColor;
    add(pango_attr_background_new(channel(GetRValue(c)), channel(GetGValue(c)), channel(GetBValue(c))));
  }
  const double rise = format.yOffset * scale / 1440.0 + (super ? em / 3 : 0) - (sub ? em / 5 : 0);
  if (rise != 0) add(pango_attr_rise_new(ToPango(rise)));
}

// Where pango puts a line of a wrapped layout without indent, both widths
// in pango units: at the left, the right or the centre, which falls on a
// whole pixel when both widths are whole pixels.
int AlignedOffset(PangoAlignment alignment, int layoutWidth, int lineWidth) {
  switch (alignment) {
    case PANGO_ALIGN_RIGHT:
      return layoutWidth - lineWidth;
    case PANGO_ALIGN_CENTER: {
      // The OR has its low bits clear only if both widths are whole pixels. Widths of 100 and 51
      // pixels give 24.5, rounded to 25. This has to agree with pango's own centring, or lines
      // from a kept layout would sit differently from fresh ones.
      const int offset = (layoutWidth - lineWidth) / 2;
      return ((layoutWidth | lineWidth) & (PANGO_SCALE - 1)) == 0 ? PANGO_UNITS_ROUND(offset) : offset;
    }
    default:
      return 0;
  }
}

// Justified paragraphs come out as left here; LayOut switches justification on separately.
PangoAlignment Alignment(uint16_t alignment) {
  switch (alignment) {
    case PFA_CENTER:
      return PANGO_ALIGN_CENTER;
    case PFA_RIGHT:
      return PANGO_ALIGN_RIGHT;
    default:
      return PANGO_ALIGN_LEFT;
  }
}

}  // namespace

RichTextLayout::RichTextLayout(const RichTextDocument& document, double width, double zoom, double dpi,
                               WrappedParagraphs* wrapped)
    : m_scale(dpi * zoom), m_wrapped(wrapped), m_length(document.Length()) {
  int ordinal = 0;
  for (int p = 0; p < document.ParagraphCount(); ++p) {
    const PARAFORMAT2& format = document.ParaFormat(p);
    // Numbers count on over paragraphs numbered alike.
    const bool continues = p > 0 && format.wNumbering != 0 &&
                           format.wNumbering == document.ParaFormat(p - 1).wNumbering &&
                           format.wNumberingStyle == document.ParaFormat(p - 1).wNumberingStyle;
    // Three paragraphs numbered alike get 0, 1 and 2; a plain paragraph or another numbering in
    // between starts again at 0.
    ordinal = continues ? ordinal + 1 : 0;
    LayOut(document, p, width, ordinal);
  }
}

void RichTextLayout::LayOut(const RichTextDocument& document, int p, double width, int ordinal) {
  Paragraph paragraph;
  paragraph.start = document.ParagraphStart(p);
  const int end = document.ParagraphEnd(p);
  PangoContext* context = Gdiplus::TextLayoutCache::Context(false, true);

  std::string utf8;
  const Gdiplus::AttrListPtr attributes(pango_attr_list_new());
  for (const auto& run : document.Runs(paragraph.start, end)) {
    const CHARFORMAT2W& format = document.Format(run.format);
    const Gdiplus::SymbolEncoding encoding = Gdiplus::EncodingOfFace(format.szFaceName);
    const auto first = static_cast<unsigned>(utf8.size());
    for (int i = run.start; i < run.start + run.length; ++i) {
      // Noted before the character is appended, so each entry is the byte where its character
      // begins. The text "aéb" gives 0, 1, 3 and, with the end entry added after the loop, 4.
      paragraph.byteOfChar.push_back(static_cast<int>(utf8.size()));
      Platform::AppendUtf8(utf8, Displayed(document.Text()[i], encoding));
    }
    AddRunAttributes(attributes.get(), format, first, static_cast<unsigned>(utf8.size()), m_scale);
  }
  // The end entry makes the vector one longer than the paragraph, so even an empty paragraph has a
  // valid entry for its end position.
  paragraph.byteOfChar.push_back(static_cast<int>(utf8.size()));
  // A word too long for a line breaks where it must, without a hyphen the
  // text does not hold.
  pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
  // An empty paragraph is as high as its mark's font.
  const CHARFORMAT2W& mark = document.CharFormatAt(end);
  // This becomes the layout's base font; the runs override it through their attributes.
  const Gdiplus::FontDescriptionPtr markFont = Description(mark, EmPixels(mark, m_scale));
  const PARAFORMAT2& format = document.ParaFormat(p);

  // The first line starts at the start indent (after the list label), the
  // others at the start indent plus the offset.
  const double start = Pixels(format.dxStartIndent);
  // At 96 pixels per inch, a start indent of 720 and an offset of 360 put the first line at 48
  // pixels and the others at 72.
  double firstX = start;
  const double restX = start + Pixels(format.dxOffset);
  const std::wstring label = ListLabel(format, ordinal);
  if (!label.empty()) {
    // The label is drawn in the format of the paragraph's first character.
    const CHARFORMAT2W& first = document.CharFormatAt(paragraph.start);
    paragraph.label.reset(pango_layout_new(context));
    std::string labelText;
    for (wchar_t ch : label) Platform::AppendUtf8(labelText, ch);
    pango_layout_set_text(paragraph.label.get(), labelText.data(), static_cast<int>(labelText.size()));
    const Gdiplus::AttrListPtr labelAttributes(pango_attr_list_new());
    AddRunAttributes(labelAttributes.get(), first, 0, static_cast<unsigned>(labelText.size()), m_scale);
    pango_layout_set_attributes(paragraph.label.get(), labelAttributes.get());
    PangoRectangle logical;
    pango_layout_get_extents(paragraph.label.get(), nullptr, &logical);
    paragraph.labelX = start;
    const double gap = EmPixels(first, m_scale) / 4;
    // The text starts at the offset or, if the label is too wide, a quarter em after it. With an
    // offset of 24 pixels and a gap of 3.33, a label 20 wide leaves the text at 24, and one 30
    // wide pushes it to 33.33.
    firstX = start + std::max(Pixels(format.dxOffset), FromPango(logical.width) + gap);
  }
  // The origin is the leftmost of the two starts, because pango indents the first line for a
  // positive indent and the other lines for a negative one. Starts of 48 and 72 give an origin of
  // 48 and an indent of -24.
  paragraph.x = std::min(firstX, restX);
  const int indent = ToPango(firstX - restX);
  // Zero stands for no wrapping, so a width used up by the indents is held at one pixel instead of
  // turning wrapping off.
  const int wrapWidth = width > 0 ? ToPango(std::max(width - paragraph.x - Pixels(format.dxRightIndent), 1.0)) : 0;
  const bool hasTabs = utf8.find('\t') != std::string::npos;
  // The lookup is given text, attributes, font, alignment and width, but no indent, tabs or
  // justification. Paragraphs that depend on those must stay out, and AlignedOffset reckons
  // without an indent as well.
  const bool mayBeKept = m_wrapped != nullptr && wrapWidth > 0 && indent == 0 && !paragraph.label && !hasTabs &&
                         format.wAlignment != PFA_JUSTIFY;
  if (mayBeKept) {
    if (PangoLayout* kept =
            m_wrapped->Find(context, utf8, attributes.get(), markFont.get(), Alignment(format.wAlignment), wrapWidth)) {
      // The extra reference gives this paragraph its own hold on the layout. As it is shared, it
      // must not be altered here: new settings would break its lines afresh.
      paragraph.layout.reset(static_cast<PangoLayout*>(g_object_ref(kept)));
      // PlaceLines looks the paragraph up by its number, so it has to be in the vector first.
      m_paragraphs.push_back(std::move(paragraph));
      PlaceLines(format, p, wrapWidth);
      return;
    }
  }

  paragraph.layout.reset(pango_layout_new(context));
  PangoLayout* layout = paragraph.layout.get();
  pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
  pango_layout_set_attributes(layout, attributes.get());
  pango_layout_set_font_description(layout, markFont.get());
  pango_layout_set_alignment(layout, Alignment(format.wAlignment));
  pango_layout_set_justify(layout, format.wAlignment == PFA_JUSTIFY);
  pango_layout_set_indent(layout, indent);
  if (wrapWidth > 0) {
    pango_layout_set_width(layout, wrapWidth);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }

  // Tab stops place tab characters only; a paragraph without one is spared
  // building and sorting 64 stops, a large share of a short label's layout.
  if (hasTabs) SetTabStops(layout, format, paragraph.x);

  // The local paragraph is emptied by the move, but the raw layout pointer stays good, since the
  // object itself does not move.
  m_paragraphs.push_back(std::move(paragraph));
  PlaceLines(format, p, 0);
  // Only a layout built here gets this far; one that was found has returned above.
  if (mayBeKept && WrappedParagraphs::IsKeptKind(layout)) m_wrapped->Keep(layout, utf8);
}

void RichTextLayout::SetTabStops(PangoLayout* layout, const PARAFORMAT2& format, double originX) const {
  // Tab stops count from the left edge; pango counts from its origin.
  const Gdiplus::TabArrayPtr tabs(pango_tab_array_new(0, FALSE));
  int count = 0;
  double last = 0;
  for (int i = 0; i < std::clamp<int>(format.cTabCount, 0, MAX_TAB_STOPS); ++i) {
    const double stop = Pixels(format.rgxTabs[i]) - originX;
    // Keeps the stops strictly ascending and drops those at or left of the origin. With the origin
    // at 48 pixels, a stop at 48 is dropped and one at 96 becomes 48.
    if (stop <= last) continue;
    pango_tab_array_resize(tabs.get(), count + 1);
    pango_tab_array_set_tab(tabs.get(), count++, PANGO_TAB_LEFT, ToPango(stop));
    last = stop;
  }
  const double step = Pixels(kDefaultTabTwips);
  // The default stops lie on a grid counted from the left edge, not from the origin. With a step
  // of 48, an origin of 24 and the last own stop at 56, that stop is 80 from the edge; the next
  // grid point is 96, set as 72. The limit counts the paragraph's own stops too.
  for (double stop = (std::floor((last + originX) / step) + 1) * step - originX; count < kMaxTabStops; stop += step) {
    pango_tab_array_resize(tabs.get(), count + 1);
    pango_tab_array_set_tab(tabs.get(), count++, PANGO_TAB_LEFT, ToPango(stop));
  }
  pango_layout_set_tabs(layout, tabs.get());
}

void RichTextLayout::PlaceLines(const PARAFORMAT2& format, int p, int takenWidth) {
  Paragraph& paragraph = m_paragraphs[p];
  const PangoAlignment alignment = pango_layout_get_alignment(paragraph.layout.get());
  // The space after the previous paragraph is already in m_height, so the two spaces add up.
  double y = m_height + Pixels(format.dySpaceBefore);
  const double rule = Pixels(format.dyLineSpacing);
  const Gdiplus::LayoutIterPtr iter(pango_layout_get_iter(paragraph.layout.get()));
  do {
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter.get());
    PangoRectangle logical, own;
    // These extents are in the layout's coordinates, the line's own are relative to its origin.
    // Their difference in x is where pango placed the line.
    pango_layout_iter_get_line_extents(iter.get(), nullptr, &logical);
    pango_layout_line_get_extents(line, nullptr, &own);
    const double natural = FromPango(logical.height);
    const double ascent = FromPango(pango_layout_iter_get_baseline(iter.get()) - logical.y);
    double height = natural;
    switch (format.bLineSpacingRule) {
      case kLineSpacingOneAndHalf:
        height = natural * 1.5;
        break;
      case kLineSpacingDouble:
        height = natural * 2;
        break;
      case kLineSpacingAtLeast:
        height = std::max(natural, rule);
        break;
      case kLineSpacingExactly:
        // A value of zero or less falls back to the natural height. With a natural height of 20,
        // an ascent of 16 and exactly 15, the baseline falls at y + 11, so tall glyphs may reach
        // above the line's top.
        height = format.dyLineSpacing > 0 ? rule : natural;
        break;
      case kLineSpacingMultiple:
        // The multiple is in twentieths of a line: 30 makes a line of 20 pixels 30 high.
        if (format.dyLineSpacing > 0) height = natural * format.dyLineSpacing / 20.0;
        break;
      default:
        break;
    }
    // Exact spacing keeps the descent at the bottom; the others add their
    // space below the text.
    const double baseline =
        format.bLineSpacingRule == kLineSpacingExactly ? y + height - (natural - ascent) : y + ascent;
    const int start = paragraph.start + CharOfByte(paragraph, pango_layout_line_get_start_index(line));
    const int placed = logical.x - own.x;
    const int offset = takenWidth > 0 ? AlignedOffset(alignment, takenWidth, own.width) : placed;
    // The line pointer belongs to the pango layout, so it lasts as long as the paragraph holds
    // that layout unchanged.
    m_lines.push_back(
        {p, line, start, paragraph.x + FromPango(offset), y, height, baseline, FromPango(offset) - FromPango(placed)});
    m_width = std::max(m_width, paragraph.x + FromPango(offset + own.x + own.width) + Pixels(format.dxRightIndent));
    y += height;
  } while (pango_layout_iter_next_line(iter.get()));
  // A label can reach further right than the text beside it, as in an empty list paragraph.
  if (paragraph.label) {
    PangoRectangle logical;
    pango_layout_get_extents(paragraph.label.get(), nullptr, &logical);
    m_width = std::max(m_width, paragraph.labelX + FromPango(logical.width));
  }
  m_height = y + Pixels(format.dySpaceAfter);
}

int RichTextLayout::CharOfByte(const Paragraph& paragraph, int byte) const {
  const auto& bytes = paragraph.byteOfChar;
  // A byte inside a character gives the next character: with offsets 0, 1, 3 and 4, bytes 2 and 3
  // both give 2.
  return static_cast<int>(std::lower_bound(bytes.begin(), bytes.end(), byte) - bytes.begin());
}

int RichTextLayout::LineFromChar(int index) const {
  const auto after =
      std::upper_bound(m_lines.begin(), m_lines.end(), index, [](int i, const Line& line) { return i < line.start; });
  return std::max(0, static_cast<int>(after - m_lines.begin()) - 1);
}

int RichTextLayout::LineIndex(int line) const { return line >= 0 && line < LineCount() ? m_lines[line].start : -1; }

Gdiplus::PointF RichTextLayout::PosFromChar(int index) const {
  // The clamp admits the end of the text as a position. There must be at least one line to look
  // up.
  index = std::clamp(index, 0, m_length);
  const Line& line = m_lines[LineFromChar(index)];
  const Paragraph& paragraph = m_paragraphs[line.paragraph];
  // An index beyond the paragraph's last character, such as its mark, is held at the end entry.
  const int local = std::min(index - paragraph.start, static_cast<int>(paragraph.byteOfChar.size()) - 1);
  PangoRectangle position;
  pango_layout_index_to_pos(paragraph.layout.get(), paragraph.byteOfChar[local], &position);
  // Pango answers in the coordinates of its own layout, so a line taken from a wider one needs its
  // shift. The top comes from the placed line because pango knows nothing of the spacing rules.
  return Gdiplus::PointF(static_cast<Gdiplus::REAL>(paragraph.x + FromPango(position.x) + line.shift),
                         static_cast<Gdiplus::REAL>(line.top));
}

int RichTextLayout::CharFromPos(const Gdiplus::PointF& point) const {
  const auto below =
      std::find_if(m_lines.begin(), m_lines.end(), [&](const Line& line) { return point.Y < line.top + line.height; });
  const Line& line = below == m_lines.end() ? m_lines.back() : *below;
  const Paragraph& paragraph = m_paragraphs[line.paragraph];
  int byte = 0, trailing = 0;
  pango_layout_line_x_to_index(line.line, ToPango(point.X - line.x), &byte, &trailing);
  // Pango reports the start of the character hit and, in trailing, how many characters to step
  // over when the point is nearer its far edge.
  const int local = CharOfByte(paragraph, byte) + trailing;
  const int paragraphLength = static_cast<int>(paragraph.byteOfChar.size()) - 1;
  // The limit keeps the result from passing the paragraph's end into the next one.
  return paragraph.start + std::min(local, paragraphLength);
}

void RichTextLayout::Draw(cairo_t* cr, const Gdiplus::PointF& origin) const {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const Line& line : m_lines) {
    // Pango draws a single line from its baseline, not from its top.
    cairo_move_to(cr, origin.X + line.x, origin.Y + line.baseline);
    pango_cairo_show_layout_line(cr, line.line);
  }
  for (size_t p = 0; p < m_paragraphs.size(); ++p) {
    const Paragraph& paragraph = m_paragraphs[p];
    if (!paragraph.label) continue;
    // The search always succeeds, since PlaceLines adds at least one line for each paragraph.
    const auto first = std::find_if(m_lines.begin(), m_lines.end(),
                                    [&](const Line& line) { return line.paragraph == static_cast<int>(p); });
    // Sharing the first line's baseline keeps label and text level under every spacing rule.
    cairo_move_to(cr, origin.X + paragraph.labelX, origin.Y + first->baseline);
    pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(paragraph.label.get(), 0));
  }
  cairo_restore(cr);
}

void RichTextLayout::Draw(Gdiplus::Graphics& graphics, const Gdiplus::PointF& origin) const {
  // The cairo context passed in selects the other overload, so both ways of drawing share one
  // path.
  graphics.DrawWithContext([&](cairo_t* cr) { Draw(cr, origin); });
}

}  // namespace RichText
