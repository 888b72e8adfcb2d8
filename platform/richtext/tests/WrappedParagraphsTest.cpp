/*
 * Checks that taking lines from a wider wrapped layout changes nothing a caller can see. The first
 * two tests lay a document out wide and then narrow through one WrappedParagraphs, and compare the
 * result with a layout made without it, in measures, hit tests and pixels. The other tests call
 * Keep and Find directly on Pango layouts and compare pointers, so a hit means the very layout
 * that was kept. They pin down which layouts go when a limit is reached and which widths, texts,
 * fonts and alignments count as a match.
 */
#include "platform/richtext/WrappedParagraphs.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/gdiplus/CHandles.h"
#include "platform/gdiplus/text/TextLayoutCache.h"
#include "platform/richtext/RichTextLayout.h"
#include "platform/richtext/tests/RichTextTestSupport.h"
#include "platform/testing/RepeatCount.h"

namespace RichText {
namespace {

using Testing::ReadDocument;

class WrappedParagraphsTest : public Testing::PinnedFontsTest {};

// The layout drawn in black on white, as pixels.
std::vector<unsigned char> Drawn(const RichTextLayout& layout) {
  // Both layouts are clipped to this square, so a difference beyond it would go unseen. The widest
  // layout compared here is 159.75 wide and is drawn 3 in from the corner, which leaves ample
  // room.
  constexpr int kSide = 400;
  const Gdiplus::CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide));
  const Gdiplus::CairoPtr cr(cairo_create(surface.get()));
  // A new ARGB32 surface starts out transparent, so it is painted white before the text is drawn
  // over it.
  cairo_set_source_rgb(cr.get(), 1, 1, 1);
  cairo_paint(cr.get());
  layout.Draw(cr.get(), Gdiplus::PointF(3, 3));
  // Cairo may hold back drawing; the flush must come before the pixels are read directly.
  cairo_surface_flush(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  // The rows are counted by stride, which is at least 4 bytes a pixel: 1600 bytes times 400 rows
  // is 640000. The vector copies them before the surface is destroyed on return.
  return {data, data + static_cast<size_t>(cairo_image_surface_get_stride(surface.get())) * kSide};
}

// Everything a layout answers, the same for both.
void ExpectSameLayout(const RichTextLayout& taken, const RichTextLayout& fresh, int length, const std::string& what) {
  SCOPED_TRACE(what);
  // Fatal, because the loop below asks both layouts for each line of the fresh one. It ends only
  // this function; the calling test goes on with its next case.
  ASSERT_EQ(taken.LineCount(), fresh.LineCount());
  EXPECT_EQ(taken.Width(), fresh.Width());
  EXPECT_EQ(taken.Height(), fresh.Height());
  for (int line = 0; line < fresh.LineCount(); ++line) {
    EXPECT_EQ(taken.LineIndex(line), fresh.LineIndex(line)) << line;
    EXPECT_EQ(taken.LineTop(line), fresh.LineTop(line)) << line;
    EXPECT_EQ(taken.LineHeight(line), fresh.LineHeight(line)) << line;
  }
  // The end is included, so the position after the last character is compared too.
  for (int i = 0; i <= length; ++i) {
    const Gdiplus::PointF at = fresh.PosFromChar(i);
    EXPECT_EQ(taken.PosFromChar(i).X, at.X) << i;
    EXPECT_EQ(taken.PosFromChar(i).Y, at.Y) << i;
    // The point is moved a little off the character's position, so the hit test is not asked
    // exactly on a boundary.
    EXPECT_EQ(taken.CharFromPos(Gdiplus::PointF(at.X + 1.5F, at.Y + 2)), fresh.CharFromPos({at.X + 1.5F, at.Y + 2}))
        << i;
  }
  // Compared as a plain bool, so a failure does not print bytes of the two buffers.
  EXPECT_TRUE(Drawn(taken) == Drawn(fresh));
}

// Laid out at the wide width first, then at the narrow one taking the
// wide one's lines where they fit: the same as laid out afresh.
void ExpectNarrowerAsFresh(const std::string& rtf, double wide, double narrow) {
  // New for each case, so nothing kept by an earlier text can be found, and declared before the
  // layouts that are given its address, so it outlives them.
  WrappedParagraphs kept;
  const RichTextDocument document = ReadDocument(rtf);
  const RichTextLayout first(document, wide, 1, 96, &kept);
  const RichTextLayout taken(document, narrow, 1, 96, &kept);
  // Gets no WrappedParagraphs, which makes it the reference. It also leaves out the 1 and 96
  // passed above, so the comparison relies on the defaults meaning the same.
  const RichTextLayout fresh(document, narrow);
  ExpectSameLayout(taken, fresh, document.Length(),
                   rtf + " at " + std::to_string(narrow) + " after " + std::to_string(wide));
}

TEST_F(WrappedParagraphsTest, NarrowerLayoutsTakingWiderLinesMatchFreshOnes) {
  const char* texts[] = {
      R"({\rtf1\fs16 Box 1234\par line two})",
      R"({\rtf1\fs16\qc Box 1234\par line two})",
      R"({\rtf1\fs16\qr Box 1234\par line two})",
      R"({\rtf1\fs24\qc one two three four five six\par\pard\qr seven eight})",
      R"({\rtf1\fs24\qc a\line centred soft break})",
      R"({\rtf1\fs24\qc Unbreakablewordwiderthanthebox and more})",
      R"({\rtf1\fs24\qc trailing spaces   \par   leading spaces})",
      R"({\rtf1\fs20\qc mixed \b bold\b0  and \i italic\i0  {\fs40 big} runs})",
      R"({\rtf1\fs20\li360\ri240\qc indented both sides of the paragraph})",
      R"({\rtf1\fs20\qj justified text that wraps over lines})",
      R"({\rtf1\fs20\fi-360\li360 hanging indent over several lines of text})",
      R"({\rtf1\fs20\qc tab\tab stops})",
  };
  // 12 texts, 6 widths and 6 reductions make 432 cases. A reduction of 0 asks again for the same
  // width, and the halves try widths that are not whole numbers.
  for (const char* rtf : texts)
    for (const double wide : {18.0, 19.0, 20.5, 37.0, 60.0, 121.0})
      for (const double less : {0.0, 0.5, 1.0, 2.0, 3.0, 6.0}) ExpectNarrowerAsFresh(rtf, wide, wide - less);
}

TEST_F(WrappedParagraphsTest, RandomTextsAtRandomWidthsMatchFreshOnes) {
  // The fixed seed repeats the same sequence on each run, so asking for more rounds through the
  // environment variable only adds cases after the usual 300.
  std::mt19937 random(48);
  const char* words[] = {"a", "Box", "line", "two", "W", "iiii", "mmmmmm", "label", "1234567", "x y", "--", "Ab."};
  const char* alignments[] = {"", "\\qc", "\\qr"};
  const int rounds = RepeatCount("QUILLO_RANDOM_WRAPPED", 300);
  for (int round = 0; round < rounds; ++round) {
    // RTF counts font sizes in half points, so 12 to 41 here means 6 to 20.5 points.
    std::string rtf = std::string("{\\rtf1\\fs") + std::to_string(12 + random() % 30) + alignments[random() % 3] + " ";
    const int count = 1 + static_cast<int>(random() % 8);
    for (int w = 0; w < count; ++w) rtf += std::string(words[random() % std::size(words)]) + " ";
    rtf += "}";
    // Widths run from 10 to 159.75 in quarters, and the narrower one is 0 to 5.5 less, so the
    // smallest tried is 4.5.
    const double wide = 10 + random() % 150 + (random() % 4) / 4.0;
    ExpectNarrowerAsFresh(rtf, wide, wide - (random() % 12) / 2.0);
  }
}

// A centred paragraph of the text wrapped at 60 pixels, laid out.
Gdiplus::PangoLayoutPtr Wrapped(PangoContext* context, const std::string& text, const PangoFontDescription* font) {
  Gdiplus::PangoLayoutPtr layout(pango_layout_new(context));
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  pango_layout_set_font_description(layout.get(), font);
  pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
  pango_layout_set_width(layout.get(), 60 * PANGO_SCALE);
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  // The count itself is not needed: asking for it makes Pango break the lines now instead of at
  // first use.
  pango_layout_get_line_count(layout.get());
  return layout;
}

// Opening a document measures every label; exporting it lays each out
// again in the same order: the first ones measured must still be there.
TEST_F(WrappedParagraphsTest, TheLabelsOfALargeDocumentAreAllFoundAndTheOldestGoWhenFull) {
  PangoContext* context = Gdiplus::TextLayoutCache::Context(false, true);
  const Gdiplus::FontDescriptionPtr font(pango_font_description_from_string("Arial 12"));
  const auto label = [](int i) { return "Shape " + std::to_string(i); };
  constexpr int kLabels = 300;
  constexpr int kCapacity = 200;
  // With 300 labels and room for 200, labels 0 to 99 must be gone after the loop and 100 to 299
  // still there.
  WrappedParagraphs kept(kCapacity);
  std::vector<Gdiplus::PangoLayoutPtr> layouts;
  for (int i = 0; i < kLabels; ++i) {
    layouts.push_back(Wrapped(context, label(i), font.get()));
    kept.Keep(layouts.back().get(), label(i));
  }
  const auto find = [&](int i) {
    // No attributes were ever set on these layouts, so this is null, and Find has to match it with
    // a layout kept without attributes.
    PangoAttrList* none = pango_layout_get_attributes(layouts[static_cast<size_t>(i)].get());
    return kept.Find(context, label(i), none, font.get(), PANGO_ALIGN_CENTER, 60 * PANGO_SCALE);
  };
  for (int i = 0; i < kLabels; ++i)
    EXPECT_EQ(find(i), i < kLabels - kCapacity ? nullptr : layouts[static_cast<size_t>(i)].get()) << i;

  // The same text kept again at another width is found by either width,
  // and goes with its own turn.
  const Gdiplus::PangoLayoutPtr wider = Wrapped(context, label(kLabels - 1), font.get());
  pango_layout_set_width(wider.get(), 90 * PANGO_SCALE);
  // This is one entry more than the 200 allowed, so label 100, found a moment ago, is the one that
  // goes.
  kept.Keep(wider.get(), label(kLabels - 1));
  EXPECT_EQ(find(kLabels - kCapacity), nullptr) << "the oldest went";
  EXPECT_EQ(find(kLabels - 1), layouts.back().get());
  PangoAttrList* none = pango_layout_get_attributes(wider.get());
  EXPECT_EQ(kept.Find(context, label(kLabels - 1), none, font.get(), PANGO_ALIGN_CENTER, 90 * PANGO_SCALE),
            wider.get());
  kept.Clear();
  EXPECT_EQ(find(kLabels - 1), nullptr);
}

// Layouts of long paragraphs (one per change while typing) are held by the
// size of their text, and one text keeps only a few layouts.
TEST_F(WrappedParagraphsTest, LongTextsGoByTheirSizeAndOneTextKeepsAFew) {
  PangoContext* context = Gdiplus::TextLayoutCache::Context(false, true);
  const Gdiplus::FontDescriptionPtr font(pango_font_description_from_string("Arial 12"));
  const auto find = [&](WrappedParagraphs& kept, const Gdiplus::PangoLayoutPtr& layout, const std::string& text) {
    PangoAttrList* none = pango_layout_get_attributes(layout.get());
    return kept.Find(context, text, none, font.get(), PANGO_ALIGN_CENTER, pango_layout_get_width(layout.get()));
  };
  // At most 100 layouts and 50 bytes of text. The third text brings 40 bytes to 60, so the first
  // goes and 40 remain. The text of 51 bytes could never fit: it is not kept, and it pushes out
  // neither of the two still held.
  WrappedParagraphs bySize(100, 50);
  const std::string first(20, 'a'), second(20, 'b'), third(20, 'c'), tooLong(51, 'd');
  std::vector<Gdiplus::PangoLayoutPtr> layouts;
  for (const std::string& text : {first, second, third, tooLong}) {
    layouts.push_back(Wrapped(context, text, font.get()));
    bySize.Keep(layouts.back().get(), text);
  }
  EXPECT_EQ(find(bySize, layouts[0], first), nullptr) << "40 bytes and 20 more pass 50";
  EXPECT_EQ(find(bySize, layouts[1], second), layouts[1].get());
  EXPECT_EQ(find(bySize, layouts[2], third), layouts[2].get());
  EXPECT_EQ(find(bySize, layouts[3], tooLong), nullptr) << "longer than all may be";

  WrappedParagraphs kept;
  std::vector<Gdiplus::PangoLayoutPtr> widths;
  // Twenty layouts of one text, 60 to 79 pixels wide. Index 7, at 67 pixels, is still found after
  // twelve more were offered, while index 8, at 68, is not: past eight of one text the newcomer is
  // turned away, unlike the other limits, where the oldest goes.
  for (int width = 60; width < 80; ++width) {
    widths.push_back(Wrapped(context, first, font.get()));
    pango_layout_set_width(widths.back().get(), width * PANGO_SCALE);
    kept.Keep(widths.back().get(), first);
  }
  EXPECT_EQ(find(kept, widths[7], first), widths[7].get());
  EXPECT_EQ(find(kept, widths[8], first), nullptr) << "eight of one text are kept";
}

TEST_F(WrappedParagraphsTest, KeepsOnlyWhatFitsTheSameParagraph) {
  PangoContext* context = Gdiplus::TextLayoutCache::Context(false, true);
  const std::string text = "one two three";
  const Gdiplus::PangoLayoutPtr layout(pango_layout_new(context));
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  const Gdiplus::FontDescriptionPtr font(pango_font_description_from_string("Arial 12"));
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
  pango_layout_set_width(layout.get(), 60 * PANGO_SCALE);
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  // The width checks below need a paragraph that really wrapped, so the test stops here if the
  // text fits on one line.
  ASSERT_GT(pango_layout_get_line_count(layout.get()), 1);
  ASSERT_TRUE(WrappedParagraphs::IsKeptKind(layout.get()));
  // The widest line, in Pango units of 1/1024 pixel, is the narrowest width at which the same
  // breaks still fit. Were it 41 pixels, Find would succeed from 41984 up to the wrapping width of
  // 61440 and fail at 41983.
  int widest = 0;
  for (GSList* l = pango_layout_get_lines_readonly(layout.get()); l != nullptr; l = l->next) {
    PangoRectangle logical;
    pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(l->data), nullptr, &logical);
    widest = std::max(widest, logical.width);
  }

  WrappedParagraphs kept;
  kept.Keep(layout.get(), text);
  PangoAttrList* none = pango_layout_get_attributes(layout.get());
  const auto find = [&](std::string_view t, const PangoFontDescription* f, PangoAlignment a, int width) {
    return kept.Find(context, t, none, f, a, width);
  };
  EXPECT_EQ(find(text, font.get(), PANGO_ALIGN_CENTER, 60 * PANGO_SCALE), layout.get());
  EXPECT_EQ(find(text, font.get(), PANGO_ALIGN_CENTER, widest), layout.get());
  EXPECT_EQ(find(text, font.get(), PANGO_ALIGN_CENTER, widest - 1), nullptr);        // a line would not fit
  EXPECT_EQ(find(text, font.get(), PANGO_ALIGN_CENTER, 61 * PANGO_SCALE), nullptr);  // wider may break later
  // From here each lookup differs from the successful one at the widest line's width in one thing
  // only, the text, the alignment or the font size, so each miss has a single cause.
  EXPECT_EQ(find("one two thre", font.get(), PANGO_ALIGN_CENTER, widest), nullptr);
  EXPECT_EQ(find(text, font.get(), PANGO_ALIGN_RIGHT, widest), nullptr);
  const Gdiplus::FontDescriptionPtr bigger(pango_font_description_from_string("Arial 13"));
  EXPECT_EQ(find(text, bigger.get(), PANGO_ALIGN_CENTER, widest), nullptr);
  kept.Clear();
  EXPECT_EQ(find(text, font.get(), PANGO_ALIGN_CENTER, widest), nullptr);

  // Justified lines stretch to the width, indented ones move: neither kind
  // is kept.
  pango_layout_set_justify(layout.get(), TRUE);
  EXPECT_FALSE(WrappedParagraphs::IsKeptKind(layout.get()));
  // Justification is switched off again so that the indent alone accounts for the next refusal.
  pango_layout_set_justify(layout.get(), FALSE);
  pango_layout_set_indent(layout.get(), 10 * PANGO_SCALE);
  EXPECT_FALSE(WrappedParagraphs::IsKeptKind(layout.get()));
}

}  // namespace
}  // namespace RichText
