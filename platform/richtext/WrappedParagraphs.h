#pragma once
// The last few paragraphs pango wrapped, kept so that laying the same
// paragraph out again at the same or a narrower width takes their lines
// instead of shaping the text anew.
//
// A text block is measured at its box's width and then drawn into a
// picture a few pixels wider: drawing first and measuring second lays it
// out once. Pango breaks lines greedily, so when every line laid out at a
// width fits within a narrower one, the narrower layout breaks at the same
// places: only where each line sits within the width differs, and the
// layout places the kept lines itself. Only paragraphs whose lines that
// placement covers are kept: left, centred or right aligned, without
// indent of the first line, tab stops or list label, left to right.
#include <pango/pango.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/gdiplus/CHandles.h"

namespace RichText {

class WrappedParagraphs {
 public:
  // The one the rich-edit controls' layouts on this thread share: the
  // layouts are bound to the thread's own pango contexts.
  static WrappedParagraphs& Shared();

  // Whether a wrapped layout, its lines laid out, is of the kind kept.
  static bool IsKeptKind(PangoLayout* layout);
  // Keeps a wrapped layout of the kept kind, its text as set, in place of
  // the oldest.
  void Keep(PangoLayout* layout, std::string_view text);
  // A kept layout of the text, attributes, mark font and alignment in the
  // context, wrapped at `width` (pango units) or wider with every line
  // within `width`; null without one. The caller takes a reference.
  PangoLayout* Find(PangoContext* context, std::string_view text, PangoAttrList* attributes,
                    const PangoFontDescription* mark, PangoAlignment alignment, int width) const;
  void Clear();

 private:
  struct Kept {
    Gdiplus::PangoLayoutPtr layout;
    guint contextSerial = 0;
    int widestLine = 0;
    // The text as set: pango's copy ends at a NUL character.
    std::string text;
  };
  static constexpr size_t kKept = 8;
  std::array<Kept, kKept> m_kept;
  size_t m_next = 0;
};

}  // namespace RichText
