/*
 * Lays text out with Pango and keeps what is needed to draw it, outline it, measure it and find
 * characters in it. The constructor turns the source into UTF-8, sets up the Pango layout,
 * measures its lines and places them in the box. Drawing and queries then work on the first
 * m_visibleLines entries of m_lines and share the matrix m_toBox, which leads from layout to box
 * coordinates. Offsets in the source and in the UTF-8 text differ, and m_byteOfSource connects
 * them.
 */
#include "platform/gdiplus/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/drawing/CairoBridge.h"
#include "platform/gdiplus/text/PangoText.h"
#include "platform/gdiplus/text/TextLayoutCache.h"

namespace Gdiplus {

namespace {

// Lines whose bottom passes the box by less than this still count as whole.
constexpr REAL kFitTolerance = 0.01F;

// Where the text goes in the free space across (0 start, 1 end).
REAL AlignFactor(StringAlignment align, bool mirrored = false) {
  // Mirroring swaps the ends and leaves the centre alone: Near becomes 1, Far becomes 0, Center
  // stays 0.5.
  const REAL factor = align == StringAlignmentCenter ? 0.5F : align == StringAlignmentFar ? 1.0F : 0.0F;
  return mirrored ? 1 - factor : factor;
}

// The function writes up to 6 bytes and no terminator, hence the buffer size and the explicit
// length.
void AppendUtf8(std::string& out, char32_t c) {
  char buffer[6];
  const int length = g_unichar_to_utf8(static_cast<gunichar>(c), buffer);
  out.append(buffer, length);
}

// Testing single bytes is enough in UTF-8, because bytes of longer sequences never equal an ASCII
// character.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

// The order matters: Configure needs the finished text and padding, CutAtWord needs Pango's
// ellipsis and may replace the text, MeasureLines keeps pointers to the final lines, and Align
// needs the measured size.
TextLayout::TextLayout(std::wstring_view text, const Font& font, REAL emSize, const StringFormat& format, SizeF box,
                       bool smooth) {
  const bool vertical = format.HasFlag(StringFormatFlagsDirectionVertical);
  // Vertical text is laid out as horizontal lines in a box with its sides swapped, then turned by
  // Align. A box of 100 by 300 gives lines up to 300 long.
  const SizeF lineBox = vertical ? SizeF(box.Height, box.Width) : box;
  m_layout.reset(
      pango_layout_new(TextLayoutCache::Context(format.HasFlag(StringFormatFlagsDirectionRightToLeft), smooth)));
  const AttrListPtr attributes(pango_attr_list_new());
  BuildText(text, font, format, attributes.get());
  // Padding on one side: an em of 12 gives 2. Empty text gets none.
  m_padding = format.Padded() && !text.empty() ? emSize / 6 : 0;
  Configure(font, emSize, format, lineBox, attributes.get());
  if (format.GetTrimming() == StringTrimmingEllipsisWord) CutAtWord();
  MeasureLines(format, lineBox, emSize * font.LineSpacingPerEm(), emSize * font.AscentPerEm());
  Align(format, lineBox, box, m_padding, vertical);
}

std::shared_ptr<const TextLayout> TextLayout::Get(std::wstring_view text, const Font& font, REAL emSize,
                                                  const StringFormat& format, SizeF box, bool smooth) {
  return TextLayoutCache::Get(text, font, emSize, format, box, smooth);
}

// Fills m_utf8 with the characters to show and m_byteOfSource with the byte offset of each source
// character, plus one entry for the end. With hot keys on, "&Ab" becomes "Ab" with offsets 0, 0,
// 1, 2.
void TextLayout::BuildText(std::wstring_view text, const Font& font, const StringFormat& format,
                           PangoAttrList* attributes) {
  const HotkeyPrefix prefix = format.GetHotkeyPrefix();
  m_byteOfSource.reserve(text.size() + 1);
  for (size_t i = 0; i < text.size(); ++i) {
    m_byteOfSource.push_back(static_cast<int>(m_utf8.size()));
    // An "&" at the very end has nothing to mark and is shown as it is.
    if (prefix != HotkeyPrefixNone && text[i] == L'&' && i + 1 < text.size()) {
      // "&&" shows one "&"; "&x" hides the "&" and may underline the x.
      if (text[i + 1] != L'&' && prefix == HotkeyPrefixShow) {
        PangoAttribute* underline = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
        // An attribute covers the whole text unless given limits, so these confine the underline
        // to the bytes of one character. The list takes ownership when it is inserted.
        underline->start_index = static_cast<guint>(m_utf8.size());
        AppendUtf8(m_utf8, MapSymbolCode(font.Encoding(), text[i + 1]));
        underline->end_index = static_cast<guint>(m_utf8.size());
        pango_attr_list_insert(attributes, underline);
      } else {
        AppendUtf8(m_utf8, MapSymbolCode(font.Encoding(), text[i + 1]));
      }
      // The "&" and the character after it share one offset, which keeps one entry per source
      // character although the "&" is not shown.
      m_byteOfSource.push_back(m_byteOfSource.back());
      ++i;
      continue;
    }
    AppendUtf8(m_utf8, MapSymbolCode(font.Encoding(), text[i]));
  }
  // The closing entry lets a range that ends with the text find its end, and keeps the table from
  // being empty.
  m_byteOfSource.push_back(static_cast<int>(m_utf8.size()));
}

// Passes text, style and box to Pango and decides between wrapping, ellipsis and plain cutting.
// Attributes without limits of their own cover the whole text.
void TextLayout::Configure(const Font& font, REAL emSize, const StringFormat& format, SizeF box,
                           PangoAttrList* attributes) {
  const FontDescriptionPtr description = NewFontDescription(font.FaceName(), font.GetStyle(), emSize);
  pango_layout_set_font_description(m_layout.get(), description.get());
  if (font.GetStyle() & FontStyleUnderline)
    pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  if (font.GetStyle() & FontStyleStrikeout) pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
  // A line broken inside a word gets no hyphen the text does not hold.
  pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
  if (format.HasFlag(StringFormatFlagsNoFontFallback))
    pango_attr_list_insert(attributes, pango_attr_fallback_new(FALSE));
  // Invisible format controls (direction marks, joiners) shown as glyphs.
  if (format.HasFlag(StringFormatFlagsDisplayFormatControl))
    pango_attr_list_insert(attributes, pango_attr_show_new(PANGO_SHOW_IGNORABLES));
  pango_layout_set_text(m_layout.get(), m_utf8.data(), static_cast<int>(m_utf8.size()));
  pango_layout_set_attributes(m_layout.get(), attributes);
  // Direction comes from the context, picked by the right-to-left flag, and not from the first
  // letters of the text.
  pango_layout_set_auto_dir(m_layout.get(), FALSE);

  const REAL width = box.Width - 2 * m_padding;
  // A box of width 0 sets no limit, and neither does one narrower than its padding: a width of 3
  // with padding 2 leaves -1.
  const bool bounded = box.Width > 0 && width > 0;
  const bool wrap = bounded && !format.HasFlag(StringFormatFlagsNoWrap);
  const StringTrimming trimming = format.GetTrimming();
  // Wrapped text needs a height before anything can be left out, so without one there is no
  // ellipsis. An unwrapped line needs the width alone.
  const bool ellipsis = trimming >= StringTrimmingEllipsisCharacter && bounded && (!wrap || box.Height > 0);
  // An unwrapped line cut by character or word is wrapped at the width in
  // that unit and keeps only its first line (see MeasureLines).
  m_cutLines = bounded && !wrap && (trimming == StringTrimmingCharacter || trimming == StringTrimmingWord);
  // With no width set, Pango breaks lines at paragraph ends only, and Align does the horizontal
  // placing instead.
  if (wrap || ellipsis || m_cutLines) pango_layout_set_width(m_layout.get(), ToPango(width));
  pango_layout_set_wrap(m_layout.get(),
                        m_cutLines && trimming == StringTrimmingCharacter ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
  if (ellipsis) {
    pango_layout_set_ellipsize(m_layout.get(),
                               trimming == StringTrimmingEllipsisPath ? PANGO_ELLIPSIZE_MIDDLE : PANGO_ELLIPSIZE_END);
    // A positive height is a limit in Pango units for the wrapped lines; -1 means one line for
    // each paragraph.
    pango_layout_set_height(m_layout.get(), wrap ? ToPango(box.Height) : -1);
  }
  // Near is the start of the reading direction: the right for right-to-left text.
  const REAL factor = AlignFactor(format.GetAlignment(), format.HasFlag(StringFormatFlagsDirectionRightToLeft));
  // Comparing for equality is exact here, because 0, 0.5 and 1 have exact binary forms.
  pango_layout_set_alignment(m_layout.get(), factor == 0.5F ? PANGO_ALIGN_CENTER
                                             : factor == 1  ? PANGO_ALIGN_RIGHT
                                                            : PANGO_ALIGN_LEFT);
  if (!format.TabStops().empty()) {
    const auto& stops = format.TabStops();
    const TabArrayPtr tabs(pango_tab_array_new(static_cast<gint>(stops.size()), FALSE));
    double position = format.FirstTabOffset();
    for (size_t i = 0; i < stops.size(); ++i) {
      // Stops are stored as distances while Pango wants positions: a first offset of 10 with stops
      // 20 and 30 gives tabs at 30 and 60.
      position += stops[i];
      pango_tab_array_set_tab(tabs.get(), static_cast<gint>(i), PANGO_TAB_LEFT, ToPango(position));
    }
    pango_layout_set_tabs(m_layout.get(), tabs.get());
  }
}

// Moves Pango's cut back to a word boundary and writes the ellipsis into the text. In "Hello brave
// world" cut at byte 8, the end goes back to 6, the start of "brave", then over the space to 5,
// giving "Hello…". A cut that falls on a space keeps the word before it.
void TextLayout::CutAtWord() {
  // Pango's ellipsis stands for the text it removed, to the end of the text
  // when it ends the layout.
  int cut = -1;
  {
    // The block ends the iterator's life before the text is replaced, since it refers to the lines
    // of the old text.
    const LayoutIterPtr iter(pango_layout_get_iter(m_layout.get()));
    do {
      const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter.get());
      // An ellipsis that stops before the end of the text, such as one closing an earlier
      // paragraph, does not match and leaves the layout as Pango made it.
      if (run && (run->item->analysis.flags & PANGO_ANALYSIS_FLAG_IS_ELLIPSIS) &&
          run->item->offset + run->item->length == static_cast<int>(m_utf8.size()))
        cut = run->item->offset;
    } while (cut < 0 && pango_layout_iter_next_run(iter.get()));
  }
  if (cut <= 0) return;
  int end = cut;
  if (end < static_cast<int>(m_utf8.size()) && !IsSpace(m_utf8[end]))
    while (end > 0 && !IsSpace(m_utf8[end - 1])) --end;  // back over the cut word
  while (end > 0 && IsSpace(m_utf8[end - 1])) --end;
  if (end == 0) return;  // one long word: cut by characters after all
  // The bytes kept do not move, so the offsets in m_byteOfSource still hold for them.
  m_utf8.resize(end);
  m_utf8 += "\u2026";
  // The text now carries its own ellipsis; left on, Pango could shorten it again and add another.
  pango_layout_set_ellipsize(m_layout.get(), PANGO_ELLIPSIZE_NONE);
  pango_layout_set_text(m_layout.get(), m_utf8.data(), static_cast<int>(m_utf8.size()));
}

// Collects the lines, then works out how many fit and how large they are together. The stored line
// pointers belong to m_layout, so its text and settings must not change after this.
void TextLayout::MeasureLines(const StringFormat& format, SizeF box, REAL lineSpacing, REAL ascent) {
  const bool trailingSpaces = format.HasFlag(StringFormatFlagsMeasureTrailingSpaces);
  const LayoutIterPtr iter(pango_layout_get_iter(m_layout.get()));
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter.get(), nullptr, &logical);
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter.get());
    // Keeps the first line of each paragraph and drops what was wrapped below it. In a do-while
    // loop, continue goes to the condition, so the iterator still moves on.
    if (m_cutLines && !line->is_paragraph_start) continue;
    int end = line->start_index + line->length;
    // Trailing spaces count towards the width only when the format asks for it: "ab" followed by
    // two spaces is measured to byte 2 of 4.
    if (!trailingSpaces)
      while (end > line->start_index && IsSpace(m_utf8[end - 1])) --end;
    REAL width = 0;
    if (end > line->start_index) {
      int* ranges = nullptr;
      int count = 0;
      pango_layout_line_get_x_ranges(line, line->start_index, end, &ranges, &count);
      const GMemoryPtr<int> owned(ranges);
      // The ranges come as pairs of left and right edges, so this runs from the first left edge to
      // the last right one; with 2 pairs that is ranges[3] - ranges[0].
      if (count > 0) width = FromPango(ranges[2 * count - 1] - ranges[0]);
    }
    PangoRectangle own;
    // These extents are relative to the line's own origin, while the iterator's are relative to
    // the layout. Their difference is the x at which the line has to be drawn.
    pango_layout_line_get_extents(line, nullptr, &own);
    // Baselines one line spacing of the font apart, whichever fonts the
    // line falls back to, as the font's own metrics place them.
    const REAL top = lineSpacing * static_cast<REAL>(m_lines.size());
    m_lines.push_back(
        {line, FromPango(logical.x), FromPango(logical.x - own.x), top, lineSpacing, top + ascent, width});
  } while (pango_layout_iter_next_line(iter.get()));

  const bool lineLimit = format.HasFlag(StringFormatFlagsLineLimit);
  m_visibleLines = 0;
  // Without LineLimit a line is visible if its top lies inside the box; with it the whole line
  // must fit. In a height of 40 with lines of 15, the third spans 30 to 45, so 3 lines show
  // without the flag and 2 with it. A height of 0 shows them all. The loop stops at the first
  // hidden line, so the visible ones form a prefix of m_lines.
  for (const Line& line : m_lines) {
    const bool visible =
        box.Height <= 0 || (lineLimit ? line.top + line.height <= box.Height + kFitTolerance : line.top < box.Height);
    if (!visible) break;
    ++m_visibleLines;
  }
  REAL width = 0;
  for (INT i = 0; i < m_visibleLines; ++i) width = std::max(width, m_lines[i].width);
  const REAL height = m_visibleLines > 0 ? m_lines[m_visibleLines - 1].top + m_lines[m_visibleLines - 1].height : 0;
  // Empty text has no width, yet Pango still gives it one line, so it can have the height of a
  // line.
  m_size = SizeF(m_utf8.empty() ? 0 : width + 2 * m_padding, height);
}

void TextLayout::Align(const StringFormat& format, SizeF box, SizeF realBox, REAL padding, bool vertical) {
  const REAL factor = AlignFactor(format.GetAlignment(), format.HasFlag(StringFormatFlagsDirectionRightToLeft));
  // With a width set, Pango has already aligned the lines inside it and only the padding is left
  // to add.
  if (pango_layout_get_width(m_layout.get()) >= 0) {
    m_offset.X = padding;
  } else {
    PangoRectangle logical;
    pango_layout_get_extents(m_layout.get(), nullptr, &logical);
    // Places the text as a block, with padding pushing inwards from the aligned side. For a box of
    // 100, text of 40 and padding 2, Near gives 2, Center 30 and Far 58. A box of width 0 gives
    // negative offsets, which align the text around the origin.
    m_offset.X = (box.Width - FromPango(logical.width)) * factor + padding * (1 - 2 * factor);
  }
  m_offset.Y = (box.Height - m_size.Height) * AlignFactor(format.GetLineAlignment());
  m_toBox = Matrix(1, 0, 0, 1, m_offset.X, m_offset.Y);
  // Lines run down the box and follow one another leftwards.
  if (vertical) {
    const Matrix turn(0, 1, -1, 0, realBox.Width, 0);
    m_toBox.Multiply(&turn, MatrixOrderAppend);
  }
}

// Paints the visible lines or adds their outlines to the current path. The path is not part of
// what cairo saves, so it outlasts the restore, already transformed.
void TextLayout::Render(cairo_t* cr, bool asPath) const {
  cairo_save(cr);
  const cairo_matrix_t toBox = ToCairo(m_toBox);
  cairo_transform(cr, &toBox);
  for (INT i = 0; i < m_visibleLines; ++i) {
    // Pango draws a line from the current point, taken as the left end of its baseline.
    cairo_move_to(cr, m_lines[i].origin, m_lines[i].baseline);
    if (asPath)
      pango_cairo_layout_line_path(cr, m_lines[i].line);
    else
      pango_cairo_show_layout_line(cr, m_lines[i].line);
  }
  cairo_restore(cr);
}

// Visits the runs of the visible lines from left to right. Origins are in layout coordinates,
// before m_toBox is applied.
void TextLayout::ForEachRun(const std::function<void(const PangoGlyphItem& run, PointF origin)>& visit) const {
  for (INT i = 0; i < m_visibleLines; ++i) {
    int x = ToPango(m_lines[i].origin);
    for (GSList* item = m_lines[i].line->runs; item != nullptr; item = item->next) {
      const auto* run = static_cast<const PangoGlyphItem*>(item->data);
      visit(*run, PointF(FromPango(x), m_lines[i].baseline));
      // Advances add up in Pango's integers, so converting to REAL does not build up an error
      // along the line.
      x += pango_glyph_string_get_width(run->glyphs);
    }
  }
}

RectF TextLayout::Bounds() const {
  // The visible text spans the padded widest line, placed by alignment.
  REAL left = m_visibleLines > 0 ? std::numeric_limits<REAL>::max() : 0;
  for (INT i = 0; i < m_visibleLines; ++i) left = std::min(left, m_lines[i].left);
  PointF corners[2] = {PointF(left - m_padding, 0), PointF(left - m_padding + m_size.Width, m_size.Height)};
  // The quarter turn of vertical text can swap which corner is left or top, so the rectangle is
  // rebuilt from the minima and absolute differences.
  m_toBox.TransformPoints(corners, 2);
  return RectF(std::min(corners[0].X, corners[1].X), std::min(corners[0].Y, corners[1].Y),
               std::abs(corners[1].X - corners[0].X), std::abs(corners[1].Y - corners[0].Y));
}

// Indices outside the text are brought to its start or end, so callers get a valid offset for any
// index.
int TextLayout::ByteOfSource(INT index) const {
  const INT last = static_cast<INT>(m_byteOfSource.size()) - 1;
  return m_byteOfSource[std::clamp(index, 0, last)];
}

// Counts in source characters, hidden "&" included. Cut lines end where the last kept line ends;
// otherwise it is the whole source if no line is hidden, or the start of the first hidden line.
INT TextLayout::CharactersFitted() const {
  if (m_cutLines && m_visibleLines > 0) {
    const PangoLayoutLine* last = m_lines[m_visibleLines - 1].line;
    return SourceOfByte(last->start_index + last->length);
  }
  if (m_visibleLines == static_cast<INT>(m_lines.size())) return static_cast<INT>(m_byteOfSource.size()) - 1;
  return SourceOfByte(m_lines[m_visibleLines].line->start_index);
}

// Finds the last source character that starts at or before the byte. With offsets 0, 0, 1, 2 from
// "&Ab", byte 1 gives index 2, the "b".
INT TextLayout::SourceOfByte(int byte) const {
  const auto it = std::upper_bound(m_byteOfSource.begin(), m_byteOfSource.end(), byte);
  return std::max(static_cast<INT>(it - m_byteOfSource.begin()) - 1, 0);
}

// Gives the rectangles of a source range in box coordinates, limited to the visible lines. A range
// that shows no bytes, such as an empty one, gives none.
std::vector<RectF> TextLayout::RangeRects(INT first, INT length) const {
  std::vector<RectF> rects;
  const int start = ByteOfSource(first), end = ByteOfSource(first + length);
  for (INT i = 0; i < m_visibleLines && start < end; ++i) {
    const Line& line = m_lines[i];
    const int lineEnd = line.line->start_index + line.line->length;
    if (end <= line.line->start_index || start >= lineEnd) continue;
    int* ranges = nullptr;
    int count = 0;
    // The range is limited to this line's bytes. Text of mixed direction can split it into several
    // pieces, each a pair of edges with the full line height.
    pango_layout_line_get_x_ranges(line.line, std::max(start, line.line->start_index), std::min(end, lineEnd), &ranges,
                                   &count);
    const GMemoryPtr<int> owned(ranges);
    for (int k = 0; k < count; ++k) {
      PointF corners[2] = {PointF(FromPango(ranges[2 * k]), line.top),
                           PointF(FromPango(ranges[2 * k + 1]), line.top + line.height)};
      m_toBox.TransformPoints(corners, 2);
      rects.emplace_back(std::min(corners[0].X, corners[1].X), std::min(corners[0].Y, corners[1].Y),
                         std::abs(corners[1].X - corners[0].X), std::abs(corners[1].Y - corners[0].Y));
    }
  }
  return rects;
}

}  // namespace Gdiplus
