#include "platform/richtext/WrappedParagraphs.h"

#include <algorithm>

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
  const Gdiplus::TabArrayPtr tabs(pango_layout_get_tabs(layout));
  if (tabs) return false;
  // Lines against the context's direction would swap left and right.
  if (!IsLeftToRight(pango_context_get_base_dir(pango_layout_get_context(layout)))) return false;
  for (GSList* l = pango_layout_get_lines_readonly(layout); l != nullptr; l = l->next)
    if (static_cast<PangoLayoutLine*>(l->data)->resolved_dir != PANGO_DIRECTION_LTR) return false;
  return true;
}

void WrappedParagraphs::Keep(PangoLayout* layout, std::string_view text) {
  Kept& kept = m_kept[m_next];
  m_next = (m_next + 1) % kKept;
  kept.layout.reset(static_cast<PangoLayout*>(g_object_ref(layout)));
  kept.contextSerial = pango_context_get_serial(pango_layout_get_context(layout));
  kept.widestLine = WidestLine(layout);
  kept.text = text;
}

PangoLayout* WrappedParagraphs::Find(PangoContext* context, std::string_view text, PangoAttrList* attributes,
                                     const PangoFontDescription* mark, PangoAlignment alignment, int width) const {
  for (const Kept& kept : m_kept) {
    PangoLayout* layout = kept.layout.get();
    if (layout == nullptr || kept.widestLine > width || pango_layout_get_width(layout) < width ||
        pango_layout_get_context(layout) != context || kept.contextSerial != pango_context_get_serial(context) ||
        pango_layout_get_alignment(layout) != alignment || kept.text != text)
      continue;
    const PangoFontDescription* keptMark = pango_layout_get_font_description(layout);
    if (keptMark == nullptr || mark == nullptr || !pango_font_description_equal(keptMark, mark)) continue;
    if (!pango_attr_list_equal(pango_layout_get_attributes(layout), attributes)) continue;
    return layout;
  }
  return nullptr;
}

void WrappedParagraphs::Clear() {
  for (Kept& kept : m_kept) kept = Kept();
  m_next = 0;
}

}  // namespace RichText
