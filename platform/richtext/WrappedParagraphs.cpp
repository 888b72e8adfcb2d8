/*
 * Stores finished pango layouts and hands one back when its line breaks also hold at the width
 * asked for. A layout that passes IsKeptKind goes to Keep, which appends it to a list and indexes
 * it by text; Find searches that index and changes nothing, so a hit does not make an entry
 * younger. The list owns layouts and texts while the index holds views and iterators into it, so
 * index entries must go before the list nodes they point to.
 */
#include "platform/richtext/WrappedParagraphs.h"

#include <algorithm>
#include <iterator>

#include "platform/gdiplus/text/FontSystem.h"

namespace RichText {

namespace {

bool IsLeftToRight(PangoDirection direction) {
  return direction == PANGO_DIRECTION_LTR || direction == PANGO_DIRECTION_WEAK_LTR;
}

// The widest line's logical width, pango units.
int WidestLine(PangoLayout* layout) {
  int widest = 0;
  for (GSList* l = pango_layout_get_lines_readonly(layout); l != nullptr; l = l->next) {
    PangoRectangle logical;
    pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(l->data), nullptr, &logical);
    widest = std::max(widest, logical.width);
  }
  return widest;
}

}  // namespace

WrappedParagraphs& WrappedParagraphs::Shared() {
  thread_local WrappedParagraphs shared;
  return shared;
}

bool WrappedParagraphs::IsKeptKind(PangoLayout* layout) {
  if (pango_layout_get_width(layout) <= 0 || pango_layout_get_justify(layout) || pango_layout_get_indent(layout) != 0 ||
      pango_layout_get_ellipsize(layout) != PANGO_ELLIPSIZE_NONE)
    return false;
  // Pango returns null when no tab stops were set, otherwise a copy that the caller must free.
  const Gdiplus::TabArrayPtr tabs(pango_layout_get_tabs(layout));
  if (tabs) return false;
  // Lines against the context's direction would swap left and right.
  if (!IsLeftToRight(pango_context_get_base_dir(pango_layout_get_context(layout)))) return false;
  for (GSList* l = pango_layout_get_lines_readonly(layout); l != nullptr; l = l->next)
    if (static_cast<PangoLayoutLine*>(l->data)->resolved_dir != PANGO_DIRECTION_LTR) return false;
  return true;
}

void WrappedParagraphs::Keep(PangoLayout* layout, std::string_view text) {
  // Layouts on an older font configuration are never found again: they go
  // rather than hold its fonts.
  const unsigned generation = Gdiplus::FontSystem::Instance().Generation();
  if (generation != m_generation) {
    Clear();
    m_generation = generation;
  }
  // Beyond a few layouts of one text (the same label in boxes of many
  // widths) finding one would walk them all.
  if (text.size() > m_textBudget || m_byText.count(text) >= kKeptPerText) return;
  while (!m_kept.empty() && (m_kept.size() >= m_capacity || m_textBytes + text.size() > m_textBudget)) DropOldest();
  Kept& kept = m_kept.emplace_back();
  kept.layout.reset(static_cast<PangoLayout*>(g_object_ref(layout)));
  // Pango raises the serial when the context changes, so Find can reject lines laid out under its
  // earlier settings.
  kept.contextSerial = pango_context_get_serial(pango_layout_get_context(layout));
  kept.widestLine = WidestLine(layout);
  kept.text = text;
  // The key must view the entry's own copy, since the caller's text may not outlive this call;
  // list nodes stay in place, so view and iterator remain good.
  m_byText.emplace(kept.text, std::prev(m_kept.end()));
  m_textBytes += kept.text.size();
}

void WrappedParagraphs::DropOldest() {
  const auto oldest = m_kept.begin();
  // Entries of equal text share a key, so the iterator tells which one is the oldest.
  auto entry = m_byText.equal_range(oldest->text).first;
  while (entry->second != oldest) ++entry;
  m_byText.erase(entry);
  m_textBytes -= oldest->text.size();
  m_kept.pop_front();
}

PangoLayout* WrappedParagraphs::Find(PangoContext* context, std::string_view text, PangoAttrList* attributes,
                                     const PangoFontDescription* mark, PangoAlignment alignment, int width) const {
  const auto [first, last] = m_byText.equal_range(text);
  for (auto at = first; at != last; ++at) {
    const Kept& kept = *at->second;
    PangoLayout* layout = kept.layout.get();
    // A layout wrapped at 200 with its widest line at 150 serves widths from 150 to 200. Below 150
    // a line would no longer fit; above 200 a word might move up to the line before.
    if (kept.widestLine > width || pango_layout_get_width(layout) < width ||
        pango_layout_get_context(layout) != context || kept.contextSerial != pango_context_get_serial(context) ||
        pango_layout_get_alignment(layout) != alignment)
      continue;
    const PangoFontDescription* keptMark = pango_layout_get_font_description(layout);
    if (keptMark == nullptr || mark == nullptr || !pango_font_description_equal(keptMark, mark)) continue;
    if (!pango_attr_list_equal(pango_layout_get_attributes(layout), attributes)) continue;
    return layout;
  }
  return nullptr;
}

// Leaves the generation as it is: Keep sets the new one right after calling this.
void WrappedParagraphs::Clear() {
  m_byText.clear();
  m_kept.clear();
  m_textBytes = 0;
}

}  // namespace RichText
