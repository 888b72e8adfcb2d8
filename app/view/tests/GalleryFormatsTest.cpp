// The format galleries and colour buttons on a shown document: a hovered
// entry changes what the view draws of the selection and leaves the page
// as saved, ending the preview draws the page as before, and the applied
// entry is one undo step that gives back the saved page.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/CommandIds.h"
#include "app/testing/WindowCapture.h"
#include "app/view/CEditorView.h"
#include "app/view/GalleryFormats.h"
#include "app/view/GalleryTextFormats.h"
#include "app/view/tests/ShownViewFixture.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGRect.h"
#include "model/render/EffectFormat.h"
#include "model/testing/SavedXml.h"
#include "model/text/DGText.h"
#include "model/undo/ActionManager.h"

namespace {

// 0x00BBGGRR of a clear orange.
constexpr long kOrange = 0x0030A0F0;

// Holds a page with two boxes shown in a view. The boxes go straight into the layer without an
// action, so the undo depth starts at 0 and the tests count their own steps from there. A test
// that undoes and goes on reaches the box through First(), as the pointer taken at the start may
// no longer be the page's item.
class GalleryFormatsTest : public ShownViewFixture {
 protected:
  GalleryFormatsTest() {
    page = document.AppendPage(L"Page-1");
    // The view shows the page's left part from its middle on.
    Box(100);
    first = Box(300);
    firstID = first->GetID();
    Show("format galleries");
  }
  // Makes a box 120 wide and 80 high with its left edge at x, so Box(300) spans 300 to 420 across
  // and 100 to 180 down.
  DGRect* Box(float x) {
    auto* box = static_cast<DGRect*>(page->CreateObject("Rectangle", true));
    page->GetActiveLayer()->AppendChild(box, true);
    box->SetRectSize({x, 100}, {x + 120, 180});
    // Alpha 0x80 makes the fill half transparent; the opacity test relies on this value surviving
    // a picked colour.
    box->GetFillFormat().SetSolidColor(DGColor(Gdiplus::Color(0x8080C0FF)));
    // With no line to begin with, a line gallery must bring one into view before its preview can
    // differ from the plain page, and a line colour found later can only come from the gallery.
    box->GetLineFormat().m_paint.SetNone();
    return box;
  }
  ActionManager& Actions() { return document.GetActionManager(); }
  // The first box as the page holds it now; an undo may have replaced it.
  DGItem& First() { return *page->GetObjectByID(firstID)->ObjToItem(); }

  DGPage* page = nullptr;
  // Good only until the first undo; after that the item is looked up by firstID.
  DGRect* first = nullptr;
  unsigned long firstID = 0;
};

// Accepts both gradient types, since the gallery cases only ask that the entry made the paint a
// gradient, not which kind.
bool IsGradient(const Paint& paint) {
  return paint.GetType() == Paint::ePaintSingleGradient || paint.GetType() == Paint::ePaintGradient;
}

// One gallery as the tests drive it: hover starts or ends a preview, apply commits the same entry
// that hover shows, and applied reads the resulting format to tell whether that entry arrived.
struct GalleryCase {
  const char* gallery;
  // Hovers the entry, or ends the preview.
  std::function<void(CEditorView&, bool end)> hover;
  std::function<void(CEditorView&)> apply;
  std::function<bool(const ShapeFormat&)> applied;
};

// Hovering passes true for the preview flag and applying passes false. A preview ends through the
// same function with a special value in place of the entry: kEndColorPreview, kEndWeightPreview or
// kEndEntryPreview. Entry numbers are not the stored IDs: dash entry 3 is stored as ID 4, and
// arrows entry 12 as marker 19 at both ends.
const GalleryCase kGalleries[] = {
    {"fill colour",
     [](CEditorView& v, bool end) { ApplyGalleryFillColor(end ? kEndColorPreview : kOrange, v, true, true); },
     [](CEditorView& v) { ApplyGalleryFillColor(kOrange, v, false, true); },
     [](const ShapeFormat& f) { return f.m_fill.GetColorAt(0).ToColorRef() == kOrange; }},
    {"line colour",
     [](CEditorView& v, bool end) { ApplyGalleryLineColor(end ? kEndColorPreview : kOrange, v, true, true); },
     [](CEditorView& v) { ApplyGalleryLineColor(kOrange, v, false, true); },
     [](const ShapeFormat& f) { return f.m_line.m_paint.GetColorAt(0).ToColorRef() == kOrange; }},
    {"line weight", [](CEditorView& v, bool end) { ApplyGalleryLineWeight(v, end ? kEndWeightPreview : 6, true); },
     [](CEditorView& v) { ApplyGalleryLineWeight(v, 6, false); },
     [](const ShapeFormat& f) { return f.m_line.m_weight == 6; }},
    {"quick style", [](CEditorView& v, bool end) { ApplyGalleryQuickStyle(v, end ? kEndEntryPreview : 9, true); },
     [](CEditorView& v) { ApplyGalleryQuickStyle(v, 9, false); },
     // The format counts its style from 1.
     [](const ShapeFormat& f) { return f.GetQuickIndex() == 10; }},
    {"dash", [](CEditorView& v, bool end) { ApplyGalleryLineDash(v, end ? kEndEntryPreview : 3, true); },
     [](CEditorView& v) { ApplyGalleryLineDash(v, 3, false); },
     [](const ShapeFormat& f) { return f.m_line.m_dash.GetID() == 4; }},
    {"arrows", [](CEditorView& v, bool end) { ApplyGalleryArrows(v, end ? kEndEntryPreview : 12, true); },
     [](CEditorView& v) { ApplyGalleryArrows(v, 12, false); },
     [](const ShapeFormat& f) { return f.m_line.m_beginMarker.GetID() == 19 && f.m_line.m_endMarker.GetID() == 19; }},
    {"fill gradient", [](CEditorView& v, bool end) { ApplyGalleryFillGradient(v, end ? kEndEntryPreview : 5, true); },
     [](CEditorView& v) { ApplyGalleryFillGradient(v, 5, false); },
     [](const ShapeFormat& f) { return IsGradient(f.m_fill); }},
    {"line gradient", [](CEditorView& v, bool end) { ApplyGalleryLineGradient(v, end ? kEndEntryPreview : 20, true); },
     [](CEditorView& v) { ApplyGalleryLineGradient(v, 20, false); },
     [](const ShapeFormat& f) { return IsGradient(f.m_line.m_paint); }},
    {"preset shadow", [](CEditorView& v, bool end) { ApplyGalleryPresetShadow(v, end ? kEndEntryPreview : 2, true); },
     [](CEditorView& v) { ApplyGalleryPresetShadow(v, 2, false); },
     [](const ShapeFormat& f) { return f.m_effect.GetMode() != Shadow::kNone; }},
};

// The saved page and its drawing are taken once, ahead of the loop, so a gallery that left
// something behind would also fail the rounds after it.
TEST_F(GalleryFormatsTest, AHoveredEntryIsDrawnOnTheSelectionAndLeavingDrawsThePageAsSaved) {
  Select({first});
  const std::string saved = SavedXml(*page);
  const std::vector<unsigned> before = Drawn();
  for (const GalleryCase& c : kGalleries) {
    SCOPED_TRACE(c.gallery);
    c.hover(*view, false);
    EXPECT_NE(Drawn(), before) << "the entry is previewed";
    EXPECT_EQ(SavedXml(*page), saved);
    c.hover(*view, true);
    // A pre-format of 0 means that the view holds no preview.
    EXPECT_EQ(view->GetPreFormat(), 0u);
    EXPECT_EQ(Drawn(), before) << "the page as it was";
    EXPECT_EQ(Actions().GetUndoDepth(), 0) << "a preview files no step";
  }
}

// The window as the X server holds it once the view has painted what it
// was asked to.
wxImage PaintedWindow(CEditorView& view) {
  // Painting happens in later events, so a capture taken at once could still show the former
  // drawing. The wait lasts until the view has its bitmap and its repaint level is kRepaintBuffer.
  QuilloGuiTest::PumpEventsUntil(
      [&] { return view.GetMemBitmap() != nullptr && view.GetRepaintLevel() == DGView::kRepaintBuffer; });
  return QuilloGuiTest::CaptureWindow(view);
}

::testing::AssertionResult SamePixels(const wxImage& a, const wxImage& b) {
  // Images of unequal size are turned away first, because the loop below walks both buffers with
  // the length of one.
  if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize()) return ::testing::AssertionFailure() << "no like images";
  // wxImage keeps three bytes a pixel, red, green and blue: a 2 by 2 image has 12 bytes and the
  // loop stops at 0, 3, 6 and 9.
  const std::size_t bytes = static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3;
  int differing = 0;
  // A pixel counts once however many of its three bytes differ.
  for (std::size_t i = 0; i < bytes; i += 3) differing += std::memcmp(a.GetData() + i, b.GetData() + i, 3) != 0;
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ";
}

// A preview repaints only its part of the window; what it drew beyond the
// outline, such as a thick line or a shadow, must go again at its end, and
// the selection's handles stay drawn over the page.
TEST_F(GalleryFormatsTest, AfterAPreviewEndsTheWindowShowsWhatAWholeRepaintShows) {
  Select({first});
  const wxImage before = PaintedWindow(*view);
  for (const GalleryCase& c : kGalleries) {
    SCOPED_TRACE(c.gallery);
    c.hover(*view, false);
    EXPECT_FALSE(SamePixels(PaintedWindow(*view), before)) << "the window shows the entry";
    c.hover(*view, true);
    // Captured before the whole repaint is asked for, which would wipe out any remains of the
    // preview and hide them from the comparison.
    const wxImage ended = PaintedWindow(*view);
    // Marks the drawing as out of date so that the refresh draws the page anew instead of showing
    // the buffer again.
    view->SetDirty();
    view->Refresh();
    EXPECT_TRUE(SamePixels(ended, PaintedWindow(*view)));
    // Also compared with the window before the hover: a remnant kept in the view's state would be
    // drawn by the whole repaint too, and the check above would not notice it.
    EXPECT_TRUE(SamePixels(ended, before));
  }
}

TEST_F(GalleryFormatsTest, AnAppliedEntryIsOneStepBetweenTheSavedPages) {
  for (const GalleryCase& c : kGalleries) {
    SCOPED_TRACE(c.gallery);
    // Looked up anew in each round, since the undo at the end of the last one may have replaced
    // the box.
    Select({&First()});
    const std::string before = SavedXml(*page);
    // The entry is applied while its preview is still on, as when a hovered entry is clicked; the
    // preview must not add a second step.
    c.hover(*view, false);
    c.apply(*view);
    EXPECT_TRUE(c.applied(First().GetFormat()));
    ASSERT_EQ(Actions().GetUndoDepth(), 1);
    const std::string after = SavedXml(*page);
    // The selection lets go of the box before the undo, which may put another object in its place.
    Deselect();
    Actions().Undo(1);
    EXPECT_EQ(SavedXml(*page), before) << "undone";
    Actions().Redo(1);
    EXPECT_EQ(SavedXml(*page), after) << "redone";
    // Puts the page back and drops the history, so that the next gallery starts from the same page
    // and its step again makes a depth of 1.
    Actions().Undo(1);
    Actions().EmptyUndoStack();
  }
}

TEST_F(GalleryFormatsTest, TheColourButtonsCommandsApplyThePickedColour) {
  for (const int id : {CommandIds::kFillColorButton, CommandIds::kLineColorButton}) {
    SCOPED_TRACE(id);
    Select({&First()});
    EXPECT_TRUE(State(id).GetEnabled());
    // The colour travels as the command's integer, in the same 0x00BBGGRR order that the gallery
    // functions take.
    Run(id, static_cast<int>(kOrange));
    ASSERT_EQ(Actions().GetUndoDepth(), 1);
    const ShapeFormat& format = First().GetFormat();
    const Paint& paint = id == CommandIds::kFillColorButton ? format.m_fill : format.m_line.m_paint;
    EXPECT_EQ(paint.GetColorAt(0).ToColorRef(), kOrange);
    Deselect();
    EXPECT_FALSE(State(id).GetEnabled()) << "nothing to colour";
    Actions().Undo(1);
    Actions().EmptyUndoStack();
  }
}

// The same colour is picked twice and only the last argument differs: with true it is stored as a
// theme reference, with false as a plain colour whose index is 0.
TEST_F(GalleryFormatsTest, APickedFillKeepsASolidFillsOpacityAndAThemeColourBecomesItsReference) {
  Select({first});
  const DGColor accent = document.GetTheme().GetThemeColor().GetColorByPos(0, 4);
  ApplyGalleryFillColor(static_cast<long>(accent.ToColorRef()), *view, false, true);
  const DGColor picked = First().GetFormat().m_fill.GetColorAt(0);
  // The picked value carries no alpha, so 0x80 can only come from the fill 0x8080C0FF that the box
  // was made with.
  EXPECT_EQ(picked.GetAlpha(), 0x80) << "the fill's own opacity";
  EXPECT_NE(picked.ColorIndex(), 0) << "a reference to the theme's colour";
  ApplyGalleryFillColor(static_cast<long>(accent.ToColorRef()), *view, false, false);
  EXPECT_EQ(First().GetFormat().m_fill.GetColorAt(0).ColorIndex(), 0) << "a colour from outside the theme";
}

TEST_F(GalleryFormatsTest, ABorderTakesTheFillColourOnItsLineInTheSameStep) {
  // This flag makes the fill gallery treat the box as a border. It is set before the page is
  // saved, so the undo has to take back the two colours but not the flag.
  first->GetMiscSheet().AddMiscFlag(0x4000);
  Select({first});
  const std::string before = SavedXml(*page);
  ApplyGalleryFillColor(kOrange, *view, false, true);
  const ShapeFormat& format = First().GetFormat();
  EXPECT_EQ(format.m_fill.GetColorAt(0).ToColorRef(), kOrange);
  EXPECT_EQ(format.m_line.m_paint.GetColorAt(0).ToColorRef(), kOrange);
  ASSERT_EQ(Actions().GetUndoDepth(), 1);
  Deselect();
  Actions().Undo(1);
  EXPECT_EQ(SavedXml(*page), before);
}

// Both paths must cope with an empty selection: a hover leaves the pre-format at 0 and an apply
// files no step.
TEST_F(GalleryFormatsTest, WithoutASelectionNothingIsPreviewedOrFiled) {
  for (const GalleryCase& c : kGalleries) {
    SCOPED_TRACE(c.gallery);
    c.hover(*view, false);
    EXPECT_EQ(view->GetPreFormat(), 0u);
    c.apply(*view);
    EXPECT_EQ(Actions().GetUndoDepth(), 0);
  }
}

// The quick-style commands take the hover's course: what a hovered style
// showed on a shape and its text is what the click leaves on the page, and
// a style the theme lacks changes nothing.
TEST_F(GalleryFormatsTest, AClickedQuickStyleDrawsWhatItsHoverShowed) {
  // Gives the style a text to change, so the drawings compared below cover the text as well as the
  // shape.
  first->GetTextSheet().GetAt(0)->CreateTextFromPlainText(L"Styled");
  Select({first});
  const std::string saved = SavedXml(*page);
  // Neither number is a style of the theme, so the hover must start no preview and the command
  // must file no step.
  for (const int outside : {49, 1000}) {
    ApplyGalleryQuickStyle(*view, outside, true);
    EXPECT_EQ(view->GetPreFormat(), 0u) << outside;
    Run(CommandIds::kQuickStyleGallery, outside);
  }
  EXPECT_EQ(SavedXml(*page), saved);
  EXPECT_EQ(Actions().GetUndoDepth(), 0);

  ApplyGalleryQuickStyle(*view, 20, true);
  const std::vector<unsigned> hovered = Drawn();
  ApplyGalleryQuickStyle(*view, kEndEntryPreview, true);
  // Shows that the preview is really gone; the equal drawing after the command is then the
  // command's own work.
  ASSERT_NE(Drawn(), hovered);
  Run(CommandIds::kQuickStyleGallery, 20);
  EXPECT_EQ(Drawn(), hovered);
  EXPECT_EQ(Actions().GetUndoDepth(), 1);
}

// What the page drawing asks for a text block while a text entry is hovered.
TEST_F(GalleryFormatsTest, AHoveredTextEntryIsDrawnOnTheSelectedTextsAndEndsWithoutAStep) {
  DGText* text = first->GetTextSheet().GetAt(0);
  text->CreateTextFromPlainText(L"Quillo");
  Select({first});
  const std::string saved = SavedXml(*page);
  // Starts from the block's own format and lets the page lay the hovered entry over it. The result
  // is true only while a preview applies to this text, and format then holds what would be drawn.
  const auto drawn = [&](TextFormat& format) {
    format = text->GetTextFormat();
    return page->SetPreTextFmt(format, first, text);
  };
  // A case sets either the index or the colour and leaves the other at its idle value, -1 or
  // kEndColorPreview. Position entry 8 must give alignments 2 and 5, and a white highlight,
  // 0xFFFFFF, is expected as 0xFFFFFEFF, one less in the green byte.
  const struct {
    const char* preview;
    int index;
    long colorRef;
    unsigned mode;
    std::function<bool(const TextFormat&)> previewed;
  } cases[] = {
      {"text position", 8, kEndColorPreview, kPreviewTextPosition,
       [](const TextFormat& f) { return f.m_hAlign == 2 && f.m_vAlign == 5; }},
      {"bullet", 3, kEndColorPreview, kPreviewBullet, [](const TextFormat& f) { return f.m_bullet == 3; }},
      {"font colour", -1, kOrange, kPreviewFontColor,
       [](const TextFormat& f) { return f.m_color.ToColorRef() == kOrange; }},
      {"highlight colour", -1, 0xFFFFFF, kPreviewHighlightColor,
       [](const TextFormat& f) { return f.m_backColor == 0xFFFFFEFF; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.preview);
    PreviewGalleryTextFormat(*view, c.index, c.colorRef, c.mode);
    TextFormat format;
    ASSERT_TRUE(drawn(format));
    EXPECT_TRUE(c.previewed(format));
    // With both values idle the call ends the preview of the mode it names.
    PreviewGalleryTextFormat(*view, -1, kEndColorPreview, c.mode);
    EXPECT_FALSE(drawn(format)) << "ended";
    EXPECT_EQ(SavedXml(*page), saved);
    EXPECT_EQ(Actions().GetUndoDepth(), 0);
  }
  // Index and colour are both usable here, so only the unknown mode 20 can be the cause of the
  // refusal.
  PreviewGalleryTextFormat(*view, 1, kOrange, 20);
  EXPECT_EQ(view->GetPreFormat(), 0u) << "no preview of that mode";
}

// Nothing is selected, as the colour belongs to the page. The hover must change the drawing alone,
// while GetPageBackColor() keeps the page's own value.
TEST_F(GalleryFormatsTest, AHoveredPageColourIsDrawnAndAPickedOneIsOneStep) {
  const std::string saved = SavedXml(*page);
  const unsigned own = page->GetPageBackColor();
  const std::vector<unsigned> before = Drawn();
  ApplyGalleryPageColor(kOrange, *view, true);
  EXPECT_NE(Drawn(), before) << "the colour is previewed";
  EXPECT_EQ(page->GetPageBackColor(), own);
  ApplyGalleryPageColor(kEndColorPreview, *view, true);
  EXPECT_EQ(Drawn(), before) << "the page as it was";
  EXPECT_EQ(Actions().GetUndoDepth(), 0);

  Run(CommandIds::kPageColorButton, static_cast<int>(kOrange));
  // The byte order turns round and full opacity is added: 0x0030A0F0 has red F0, green A0 and blue
  // 30, which gives 0xFFF0A030.
  EXPECT_EQ(page->GetPageBackColor(), 0xFFF0A030u);
  ASSERT_EQ(Actions().GetUndoDepth(), 1);
  Actions().Undo(1);
  EXPECT_EQ(SavedXml(*page), saved);
  EXPECT_EQ(page->GetPageBackColor(), own);
}

}  // namespace
