// Measuring text blocks and their cached pictures: the editor box, the
// outline, the picture recorded once and its size, font sizes scaled in
// the RTF, blocks with unusable sizes, and the outline under a previewed
// text format.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/testing/HeadlessView.h"
#include "model/testing/ModifiedDocument.h"
#include "model/testing/PageWithLayer.h"
#include "model/text/DGText.h"
#include "model/text/edit/TextFormattedDraw.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/text/FontSystem.h"
#include "platform/richtext/WrappedParagraphs.h"

namespace {

class DGTextMeasureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS)); }
};

// A free block of w x h page units whose pin sits at its centre (50, 40).
void Place(DGText& text, float w, float h) {
  text.GetDGWidth().SetResultFloat(w);
  text.GetDGHeight().SetResultFloat(h);
  text.GetDGParentPin().X.SetResultFloat(50);
  text.GetDGParentPin().Y.SetResultFloat(40);
  text.GetDGLocalPin().X.SetResultFloat(w / 2);
  text.GetDGLocalPin().Y.SetResultFloat(h / 2);
}

TEST(DGTextZoomRtfTest, ScalesWholeSizeWordsOnly) {
  const struct {
    const wchar_t* rtf;
    float factor;
    const wchar_t* expected;
  } cases[] = {
      {LR"({\rtf1{\fonttbl{\f0\fswiss Arial;}}\f0\fs20 a})", 2, LR"({\rtf1{\fonttbl{\f0\fswiss Arial;}}\f0\fs40 a})"},
      {LR"({\fs2 a\fs24 b})", 1.5f, LR"({\fs3 a\fs36 b})"},
      {LR"({\fscript\fs24 a})", 0.5f, LR"({\fscript\fs12 a})"},
      {LR"({\fs24 a})", 0.01f, LR"({\fs24 a})"},                            // would vanish: kept
      {LR"({\fs200 a\fs1 b\fs30 c})", 0.1f, LR"({\fs20 a\fs1 b\fs30 c})"},  // the rest keep theirs too
      {LR"({\fs a})", 2, LR"({\fs a})"},
  };
  for (const auto& c : cases) {
    std::wstring rtf = c.rtf;
    DGText::ZoomRTF(rtf, c.factor);
    EXPECT_EQ(rtf, c.expected);
  }
}

TEST_F(DGTextMeasureTest, TheEditorBoxFollowsTheVerticalAlignment) {
  DGText text(nullptr);
  Place(text, 60, 40);
  text.CreateTextFromPlainText(L"x");
  const struct {
    int align;
    bool atTop, atBottom;
  } cases[] = {
      {DGText_Align_Top, true, false}, {DGText_Align_Middle, false, false}, {DGText_Align_Bottom, false, true}};
  for (const auto& c : cases) {
    text.GetTextFormat().m_vAlign = c.align;
    const CRect box = text.GetCacheRichEditRect();
    EXPECT_EQ(box.left, 20);
    EXPECT_EQ(box.right, 80);
    EXPECT_GT(box.Height(), 5) << "one line";
    EXPECT_LT(box.Height(), 40);
    EXPECT_EQ(box.top == 20, c.atTop) << c.align;
    EXPECT_EQ(box.bottom == 60, c.atBottom) << c.align;
  }
}

TEST_F(DGTextMeasureTest, ExtendModeCentresAtLeastTheLeastWidth) {
  DGText text(nullptr);
  Place(text, 4, 4);
  text.SetTextMode(DGText::kModeExtend);
  text.CreateTextFromPlainText(L"i");
  const CRect box = text.GetCacheRichEditRect();
  EXPECT_GE(box.Width(), 30 + 4) << "the least width and two pixels of slack each side";
  EXPECT_NEAR((box.left + box.right) / 2.0, 50, 1.5);
}

TEST_F(DGTextMeasureTest, ThePictureIsRecordedOnceAndCoversTheBox) {
  DGText text(nullptr);
  Place(text, 80, 30);
  text.CreateTextFromPlainText(L"Hello");
  ASSERT_TRUE(text.IsTextDirty());
  text.RebuildRichEditData();
  EXPECT_FALSE(text.IsTextDirty());
  const Gdiplus::Metafile* picture = text.GetMetaFile();
  ASSERT_NE(picture, nullptr);
  const CRect box = text.GetEditRect();
  EXPECT_EQ(static_cast<int>(picture->GetWidth()), box.Width() + 2) << "two pixels of slack at 96 DPI";
  EXPECT_EQ(static_cast<int>(picture->GetHeight()), box.Height());
  const Gdiplus::RectF outline = text.GetOutline();
  EXPECT_EQ(outline.X, box.left);
  EXPECT_EQ(outline.Width, box.Width());

  // The picture shows the text: some dark pixels once replayed.
  Gdiplus::Bitmap bitmap(picture->GetWidth(), picture->GetHeight(), Gdiplus::PixelFormat32bppARGB);
  {
    Gdiplus::Graphics g(&bitmap);
    g.Clear(Gdiplus::Color(0xFFFFFFFF));
    g.DrawImage(const_cast<Gdiplus::Metafile*>(picture), 0, 0);
  }
  int dark = 0;
  for (Gdiplus::UINT y = 0; y < bitmap.GetHeight(); ++y)
    for (Gdiplus::UINT x = 0; x < bitmap.GetWidth(); ++x) {
      Gdiplus::Color c;
      bitmap.GetPixel(x, y, &c);
      dark += c.GetR() < 128;
    }
  EXPECT_GT(dark, 20);
}

// The picture's text is laid out first, a little wider than the box, and
// the box's measure takes its lines where they fit: the box is the one a
// measure of its own finds.
TEST_F(DGTextMeasureTest, ThePictureBoxIsTheOneMeasuredAfresh) {
  const wchar_t* texts[] = {L"Box 1234\r\nline two", L"Item 17", L"one two three four five", L"Wwwwwwwwwwww"};
  for (const wchar_t* plain : texts)
    for (const int align : {DGText_Align_Left, DGText_Align_Center, DGText_Align_Right})
      for (const float width : {12.f, 18.f, 18.5f, 19.f, 20.f, 23.f, 31.f, 47.f}) {
        DGText text(nullptr);
        Place(text, width, 30);
        TextFormat small = text.GetTextFormat();
        small.m_hAlign = align;
        small.m_font.lfHeight = 6;
        text.SetTextFormat(small, TextFormat::kChangeSize | TextFormat::kChangeHAlign);
        text.CreateTextFromPlainText(plain);
        // Placing the block measured it already: without the lines kept
        // then, the measure takes the picture's.
        RichText::WrappedParagraphs::Shared().Clear();
        text.RebuildRichEditData();
        const CRect drawn = text.GetEditRect();
        RichText::WrappedParagraphs::Shared().Clear();
        EXPECT_EQ(text.GetCacheRichEditRect(), drawn) << plain << " " << align << " " << width;
      }
}

// The runs an exporter reads, text and place.
std::vector<std::pair<std::wstring, Gdiplus::RectF>> ExportedRuns(DGText& text) {
  std::vector<std::pair<std::wstring, Gdiplus::RectF>> runs;
  for (const auto& paragraph : text.LaidOutParagraphs(text.GetCacheRichEditRect()))
    for (const auto& run : paragraph->GetRuns()) runs.emplace_back(run->text, run->rect);
  return runs;
}

// Placing a block measures it and keeps its lines; the export lays it out
// at the same width and takes them. What it reads is what a layout of its
// own finds, and follows an edit of the text or of the box.
TEST_F(DGTextMeasureTest, TheExportTakesTheMeasuredLinesAndFollowsAnEdit) {
  const auto fresh = [](const std::wstring& plain, float width) {
    DGText text(nullptr);
    Place(text, width, 30);
    text.CreateTextFromPlainText(plain);
    RichText::WrappedParagraphs::Shared().Clear();
    return ExportedRuns(text);
  };
  for (const float width : {36.f, 60.f}) {
    DGText text(nullptr);
    Place(text, width, 30);
    text.CreateTextFromPlainText(L"Shape 1234");
    EXPECT_EQ(ExportedRuns(text), fresh(L"Shape 1234", width)) << width;

    text.CreateTextFromPlainText(L"Shape 98");
    const auto edited = ExportedRuns(text);
    EXPECT_EQ(edited, fresh(L"Shape 98", width)) << width;
    std::wstring shown;
    for (const auto& [run, rect] : edited) shown += run;
    EXPECT_EQ(shown, L"Shape 98") << width;
  }
  DGText text(nullptr);
  Place(text, 60, 30);
  text.CreateTextFromPlainText(L"Shape 1234");
  const auto wide = ExportedRuns(text);
  Place(text, 36, 30);
  text.GetCacheRichEditRect();
  EXPECT_EQ(ExportedRuns(text), fresh(L"Shape 1234", 36));
  EXPECT_NE(ExportedRuns(text), wide) << "the narrower box wraps elsewhere";
}

TEST_F(DGTextMeasureTest, ATurnedBlockHasALargerPictureAndOutline) {
  DGText upright(nullptr);
  DGText turned(nullptr);
  for (DGText* text : {&upright, &turned}) {
    Place(*text, 80, 30);
    text->CreateTextFromPlainText(L"Hello");
  }
  turned.GetDGAngle().SetResultFloat(45);
  upright.RebuildRichEditData();
  turned.RebuildRichEditData();
  ASSERT_NE(turned.GetMetaFile(), nullptr);
  EXPECT_GT(turned.GetMetaFile()->GetHeight(), upright.GetMetaFile()->GetHeight());
  EXPECT_GT(turned.GetOutline().Height, upright.GetOutline().Height);
}

TEST_F(DGTextMeasureTest, EmptyAndUnusableBlocksHaveNoPicture) {
  DGText empty(nullptr);
  Place(empty, 80, 30);
  empty.CreateTextFromPlainText(L"");
  empty.RebuildRichEditData();
  EXPECT_EQ(empty.GetMetaFile(), nullptr);

  for (const float size : {1e9f, -1e9f}) {
    DGText huge(nullptr);
    Place(huge, size, size);
    huge.CreateTextFromPlainText(L"text");
    huge.RebuildRichEditData();
    EXPECT_EQ(huge.GetMetaFile(), nullptr) << size;
    EXPECT_FALSE(huge.IsTextDirty());
  }
}

TEST_F(DGTextMeasureTest, ChangingTheFormatMarksTheBlockForANewPicture) {
  DGText text(nullptr);
  Place(text, 80, 30);
  text.CreateTextFromPlainText(L"Hello");
  text.RebuildRichEditData();
  ASSERT_FALSE(text.IsTextDirty());
  TextFormat bigger = text.GetTextFormat();
  bigger.m_font.lfHeight = 30;
  text.SetTextFormat(bigger, TextFormat::kChangeSize);
  EXPECT_TRUE(text.IsTextDirty());
  const Gdiplus::UINT before = text.GetMetaFile()->GetHeight();
  text.RebuildRichEditData();
  EXPECT_GT(text.GetMetaFile()->GetHeight(), before);
}

// A block keeps its last measure while its content, format and width stay
// as they were; a change of any of them is measured anew, to the height a
// fresh block of the same content and format measures.
TEST_F(DGTextMeasureTest, AKeptMeasureGoesWithAChangeOfWhatWasMeasured) {
  constexpr int kWidth = 120;
  const std::wstring words = L"one two three four five six seven eight nine ten eleven twelve";
  const struct {
    const char* change;
    void (*apply)(DGText&);
    int width;
  } cases[] = {
      {"nothing", [](DGText&) {}, kWidth},
      {"narrower", [](DGText&) {}, kWidth / 2},
      {"longer text", [](DGText& text) { text.CreateTextFromPlainText(L"one two three\r\nfour\r\nfive six"); }, kWidth},
      {"larger font",
       [](DGText& text) {
         TextFormat bigger = text.GetTextFormat();
         bigger.m_font.lfHeight = 30;
         text.SetTextFormat(bigger, TextFormat::kChangeSize);
       },
       kWidth},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    DGText block(nullptr);
    Place(block, kWidth, 200);
    block.CreateTextFromPlainText(words);
    const int first = block.GetTotalHeightOnAllLines(kWidth);
    ASSERT_GT(first, 0);
    c.apply(block);
    const int again = block.GetTotalHeightOnAllLines(c.width);
    DGText fresh(nullptr);
    Place(fresh, kWidth, 200);
    fresh.GetTextFormat() = block.GetTextFormat();
    fresh.CreateTextFromRTF(block.GetTextRTF());
    EXPECT_EQ(again, fresh.GetTotalHeightOnAllLines(c.width));
    EXPECT_EQ(again == first, c.change == std::string_view("nothing")) << "the change changes the measure";
  }
}

}  // namespace

namespace {

// A view previewing a font size of 40 points on the texts it is asked for.
class SizePreviewView : public HeadlessView {
 public:
  bool SetPreTextFmt(TextFormat& format, unsigned /*lockWord*/, int option) override {
    options.push_back(option);
    format.m_font.lfHeight = 40;
    format.m_previewMask = TextFormat::kChangeSize;
    return true;
  }
  std::vector<int> options;
};

class TextPreviewTest : public DGTextMeasureTest {
 protected:
  static constexpr unsigned kPreviewFontSize = 18, kPreviewTheme = 4;
  static constexpr unsigned kSelTextPreviewed = 0x80;

  TextPreviewTest() : page(&document), item(page.AddSized(60, 40)) {
    document.SetDGView(&view);
    text = DGText::AttachToItem(std::make_unique<DGText>(&item), &item);
    Place(*text, 60, 40);
    text->CreateTextFromPlainText(L"Preview");
    text->GetCacheRichEditRect();
    text->UpdateOutline();
  }

  ModifiedDocument document;
  SizePreviewView view;
  PageWithLayer page;
  TestItem& item;
  DGText* text = nullptr;
};

TEST_F(TextPreviewTest, ThePreviewedFormatSizesTheOutlineAndLeavesTheBlock) {
  const Gdiplus::RectF before = text->GetOutline();
  const std::wstring rtf = text->GetTextRTF();
  const TextFormat format = text->GetTextFormat();
  item.Mark(kSelTextPreviewed);
  view.SetPreFormat(kPreviewFontSize);
  item.UpdateTextPreviewOutline();
  EXPECT_EQ(view.options, std::vector<int>{0}) << "the item's quick-style index";
  EXPECT_GT(text->GetOutline().Height, before.Height * 2);
  EXPECT_EQ(text->GetTextRTF(), rtf);
  EXPECT_EQ(text->GetTextFormat(), format);
  EXPECT_EQ(text->GetTextFormat().m_previewMask, 0u);
  EXPECT_EQ(text->GetTextFormat().GetFormatMask(), format.GetFormatMask()) << "a preview records nothing";

  // Measured again without a preview, the block is its own size.
  view.ClearPreFormat();
  text->GetCacheRichEditRect();
  text->UpdateOutline();
  EXPECT_TRUE(text->GetOutline().Equals(before));
}

// Who the preview reaches: nothing without a pending mode; the selection
// modes only items marked for them, not locked in their group and, while
// one of their blocks is edited, only that block; the theme modes only
// items open to themes; no mode an item locked against previews.
TEST_F(TextPreviewTest, LocksAndMarksKeepItemsFromThePreview) {
  TextFormat format;
  EXPECT_FALSE(page.Page().SetPreTextFmt(format, &item, text)) << "no pending mode";
  view.SetPreFormat(kPreviewFontSize);
  EXPECT_FALSE(page.Page().SetPreTextFmt(format, &item, text)) << "not marked";
  item.Mark(kSelTextPreviewed);
  EXPECT_TRUE(page.Page().SetPreTextFmt(format, &item, text));
  DGText other(&item);
  item.GetTextSheet().GetAt(0)->AddTextFlag(DGText::kFlagEditing);
  EXPECT_FALSE(page.Page().SetPreTextFmt(format, &item, &other)) << "another block is edited";
  EXPECT_TRUE(page.Page().SetPreTextFmt(format, &item, text));
  item.GetTextSheet().GetAt(0)->RemoveTextFlag(DGText::kFlagEditing);

  view.SetPreFormat(kPreviewTheme);
  item.SetLockFlag(0x200000);
  EXPECT_FALSE(page.Page().SetPreTextFmt(format, &item, text)) << "locked against themes";
  view.SetPreFormat(kPreviewFontSize);
  EXPECT_TRUE(page.Page().SetPreTextFmt(format, &item, text)) << "the theme lock leaves the other modes";
  item.SetLockFlag(0x8000);
  EXPECT_FALSE(page.Page().SetPreTextFmt(format, &item, text)) << "locked against previews";
  EXPECT_FALSE(page.Page().SetPreTextFmt(format, nullptr, text));
}

}  // namespace
