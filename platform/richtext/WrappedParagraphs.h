#pragma once
// The paragraphs pango wrapped last, kept so that laying the same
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
//
// Opening a document measures every label at its box's width, and an
// export lays each out at that width again: enough paragraphs are kept for
// the labels of a large document, found by their text.
#include <pango/pango.h>

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/gdiplus/CHandles.h"

namespace RichText {

class WrappedParagraphs {
 public:
  // Keeps as many paragraphs as `capacity`, of as many bytes of text as
  // `textBytes` together (a layout's size follows its text); the oldest
  // goes first.
  explicit WrappedParagraphs(size_t capacity = kKept, size_t textBytes = kKeptTextBytes)
      : m_capacity(capacity), m_textBudget(textBytes) {}
  // The index points into the list.
  WrappedParagraphs(const WrappedParagraphs&) = delete;
  WrappedParagraphs& operator=(const WrappedParagraphs&) = delete;

  // The one the rich-edit controls' layouts on this thread share: the
  // layouts are bound to the thread's own pango contexts.
  static WrappedParagraphs& Shared();

  // Whether a wrapped layout, its lines laid out, is of the kind kept.
  static bool IsKeptKind(PangoLayout* layout);
  // Keeps a wrapped layout of the kept kind, its text as set, in place of
  // the oldest when full.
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
  // A short label's layout takes about 2 KB, some 32 MB when full; long
  // paragraphs (typing in one keeps a layout per change) are held by the
  // size of their text.
  static constexpr size_t kKept = 16384;
  static constexpr size_t kKeptTextBytes = 256 * 1024;
  static constexpr size_t kKeptPerText = 8;
  void DropOldest();

  // Oldest first; the index finds them by text (views of their own).
  std::list<Kept> m_kept;
  std::unordered_multimap<std::string_view, std::list<Kept>::iterator> m_byText;
  size_t m_capacity;
  size_t m_textBudget;
  size_t m_textBytes = 0;
  unsigned m_generation = 0;  // of the font configuration they were laid out on
};

}  // namespace RichText
