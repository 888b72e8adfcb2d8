// Text cells: their defaults and copies, their element, where their text
// lies, the cached picture they draw, formats, plain text, and editing in
// place with the owner following the text height.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>
#include <rapidxml/rapidxml_print.hpp>

#include "model/document/DGDocument.h"
#include "model/render/DGText_Align.h"
#include "model/testing/HeadlessView.h"
#include "model/testing/PageWithLayer.h"
#include "model/text/DGText.h"
#include "model/text/DGTextCell.h"
#include "model/text/edit/TextRichEdit.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/text/FontSystem.h"

using Gdiplus::RectF;

namespace {

// Keeps the last event and counts the repaints, so a test can tell that an edit announced itself
// and that an unchanged height caused no redraw.
class CountingView : public HeadlessView {
 public:
  void ViewEventsProc(int event, int param) override { lastEvent = {event, param}; }
  void ViewInvalidateShapes(RectF, bool, bool, bool) override { ++repaints; }
  std::pair<int, int> lastEvent{0, 0};
  int repaints = 0;
};

// A cell 100 x 40 at (10, 10) of an item 200 x 100 whose pin is at its
// centre (100, 50) on a page of a document with a view.
class DGTextCellTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(Gdiplus::FontSystem::Instance().UseConfiguration(QUILLO_PINNED_FONTS)); }

  // The local and the parent pin are both (100, 50), so the owner's transform moves nothing and
  // cell coordinates equal page coordinates until a test moves the parent pin. UpdateTransform has
  // to follow a change of the pins, or positions would still come from the old ones.
  DGTextCellTest() {
    document.SetDGView(&view);
    owner.GetDGLocalPin().X.SetResultFloatForce(100);
    owner.GetDGLocalPin().Y.SetResultFloatForce(50);
    owner.GetDGParentPin().X.SetResultFloatForce(100);
    owner.GetDGParentPin().Y.SetResultFloatForce(50);
    owner.UpdateTransform();
    cell.SetRect(RectF(10, 10, 100, 40));
    cell.SetParent(&owner);
  }
  // The editor is shared and outlives the cell, so its text is dropped here to keep it out of the
  // next test.
  ~DGTextCellTest() override { DGText::RichEdit().SetWindowText(L""); }

  DGDocument document;
  CountingView view;
  PageWithLayer page{&document};
  // The item comes from the page, so the page is declared before it. The cell is declared last and
  // is therefore destroyed before the owner it points to.
  TestItem& owner = page.AddSized(200, 100);
  DGTextCell cell;
};

TEST_F(DGTextCellTest, ANewCellIsWhiteWithAGreyBorderAndNoText) {
  const DGTextCell fresh;
  DGTextCell& c = const_cast<DGTextCell&>(fresh);
  EXPECT_EQ(c.GetCellFormat().m_fill.GetType(), Paint::ePaintSolid);
  EXPECT_EQ(c.GetCellFormat().m_fill.GetColorAt(0).ToColor().GetValue(), 0xFFFFFFFFu);
  EXPECT_EQ(c.GetCellFormat().m_line.m_paint.GetColorAt(0).ToColor().GetValue(), 0xFF808080u);
  EXPECT_EQ(c.GetCellTextFormat(), TextFormat());
  EXPECT_TRUE(c.IsEmpty());
  // A new cell carries no flag, not even the stale one; a copy, by contrast, starts with
  // kStateDirty.
  EXPECT_EQ(c.GetState(), 0u);
  EXPECT_EQ(c.GetTextHeight(), 0);
  EXPECT_EQ(c.GetParent(), nullptr);
  EXPECT_EQ(c.GetMetaFile(), nullptr);
}

TEST_F(DGTextCellTest, DeferredPlainTextIsRecordedWhenDrawn) {
  cell.SetPlainText(L"first");
  const std::wstring first = cell.GetCellRtf();
  cell.SetPlainTextDeferred(L"second");
  // Reading the RTF builds the deferred text but does not touch the picture, so the cell is still
  // stale until RebuildCellData records it again.
  EXPECT_NE(cell.GetCellRtf(), first);
  EXPECT_EQ(cell.GetPlainText(), L"second");
  EXPECT_TRUE(cell.IsDirty()) << "the picture of the first text is stale";
  cell.RebuildCellData();
  EXPECT_FALSE(cell.IsDirty());
  EXPECT_NE(cell.GetMetaFile(), nullptr);
}

// The element a cell writes, as text.
std::string SavedElement(DGTextCell& cell) {
  rapidxml::xml_document<> xml;
  rapidxml::xml_node<>* root = xml.allocate_node(rapidxml::node_element, "Cells");
  xml.append_node(root);
  cell.SaveTo(root, 0, nullptr);
  std::string text;
  rapidxml::print(std::back_inserter(text), xml, 0);
  return text;
}

// Every pixel of the cell drawn on blue.
std::vector<uint32_t> DrawnPixels(DGTextCell& cell) {
  Gdiplus::Bitmap bitmap(200, 100);
  Gdiplus::Graphics g(&bitmap);
  // Blue differs from the white fill and the grey border, so a pixel the cell left alone is
  // recognised by its colour.
  g.Clear(Gdiplus::Color(255, 0, 0, 255));
  cell.Draw(g, 0, false, nullptr);
  std::vector<uint32_t> pixels;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      Gdiplus::Color at;
      bitmap.GetPixel(x, y, &at);
      pixels.push_back(at.GetValue());
    }
  return pixels;
}

// A deferred text is built only when read, yet reads, saves, measures and
// draws as the same text set at once, in the format it was set in, after
// any text the shared editors held between.
TEST_F(DGTextCellTest, DeferredTextMatchesTextSetAtOnce) {
  // The texts cover a plain line, an empty one, two paragraphs, characters with a meaning in RTF
  // ({, } and \), a double space, and letters beyond ASCII.
  const std::wstring texts[] = {L"12/03/2024", L"", L"one\r\ntwo", L"50%  {brace} \\ back", L"\u00e9t\u00e9 \u65e5"};
  for (const std::wstring& text : texts) {
    for (const bool bold : {false, true}) {
      DGTextCell eager;
      DGTextCell deferred;
      for (DGTextCell* c : {&eager, &deferred}) {
        c->SetRect(RectF(10, 10, 100, 40));
        c->SetParent(&owner);
        c->GetCellTextFormat().m_hAlign = DGText_Align_Right;
        if (bold) c->GetCellTextFormat().m_font.lfWeight = FW_BOLD;
        // An earlier text gives both cells something to replace, so a leftover of it would show in
        // the comparisons below.
        c->SetPlainText(L"before");
      }
      eager.SetPlainText(text);
      deferred.SetPlainTextDeferred(text);
      // Later changes of the format and of the shared editors reach neither text.
      for (DGTextCell* c : {&eager, &deferred}) {
        DGText::TmpEdit().SetWindowText(L"something else");
        // Italic comes after the text was set. The deferred text is built later than this line, so
        // it must use the format of the moment it was set, or it would differ from the eager one.
        c->GetCellTextFormat().m_font.lfItalic = TRUE;
      }
      // The copy is taken before anything has read the deferred text, so it must carry the pending
      // text over. Saving first would have built the text and left this case untested.
      DGTextCell copy(deferred);
      copy.SetParent(&owner);
      EXPECT_EQ(SavedElement(deferred), SavedElement(eager)) << text;
      EXPECT_EQ(DrawnPixels(deferred), DrawnPixels(eager)) << text;
      EXPECT_EQ(DrawnPixels(copy), DrawnPixels(eager)) << text;
      EXPECT_EQ(deferred.GetTotalHeightOnAllLines(100, false), eager.GetTotalHeightOnAllLines(100, false)) << text;
      EXPECT_EQ(deferred.GetWidestlineWidth(), eager.GetWidestlineWidth()) << text;
      EXPECT_EQ(deferred.GetPlainText(), eager.GetPlainText()) << text;
      EXPECT_EQ(deferred.IsEmpty(), eager.IsEmpty()) << text;
    }
  }
}

TEST_F(DGTextCellTest, ADeferredTextIsMadeOnceWhenFirstRead) {
  int made = 0;
  // The callback holds a reference to a local variable while the cell belongs to the fixture and
  // lives longer, so the text has to be read before the test returns. GetPlainText below does
  // that.
  cell.SetPlainTextDeferred([&made] {
    ++made;
    return std::wstring(L"late");
  });
  // Selecting changes the cell's state without needing its text, so the callback must not run yet.
  cell.SetSelected(true);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(cell.GetPlainText(), L"late");
  // Recording the picture uses the text kept from the first read, so the count stays at 1.
  cell.RebuildCellData();
  EXPECT_EQ(made, 1);
}

TEST_F(DGTextCellTest, ARtfSetAfterADeferredTextReplacesIt) {
  cell.SetPlainText(L"kept");
  const std::wstring kept = cell.GetCellRtf();
  cell.SetPlainTextDeferred(L"dropped");
  // Setting RTF has to discard the pending text; otherwise the next read would build "dropped"
  // over it.
  cell.SetCellRtf(kept);
  EXPECT_EQ(cell.GetPlainText(), L"kept");
}

TEST_F(DGTextCellTest, ACopyIsStaleOwnerlessAndRecordsItsOwnPicture) {
  cell.SetExtendMode(DGTextCell::kExtendWidth);
  cell.SetPlainText(L"copied");
  cell.SetSelected(true);
  // The original must have a picture, or the null picture of the copy below would prove nothing.
  ASSERT_NE(cell.GetMetaFile(), nullptr);
  DGTextCell copy(cell);
  EXPECT_EQ(copy.GetCellRtf(), cell.GetCellRtf());
  EXPECT_EQ(copy.GetExtendMode(), DGTextCell::kExtendWidth);
  EXPECT_EQ(copy.GetRect(), cell.GetRect());
  EXPECT_EQ(copy.GetState(), DGTextCell::kStateDirty) << "stale only: not selected, not edited";
  EXPECT_EQ(copy.GetMetaFile(), nullptr);
  EXPECT_EQ(copy.GetParent(), nullptr);
  copy.SetParent(&owner);
  copy.RebuildCellData();
  ASSERT_NE(copy.GetMetaFile(), nullptr);
  // The copy records a picture of its own, so the two cells share no Metafile.
  EXPECT_NE(copy.GetMetaFile(), cell.GetMetaFile());
}

TEST_F(DGTextCellTest, PlainTextGoesInAndOutWithoutAnOwner) {
  DGTextCell loose;
  loose.GetCellTextFormat().m_font.lfWeight = FW_BOLD;
  loose.SetPlainText(L"one\r\ntwo");
  EXPECT_EQ(loose.GetCellRtf().rfind(L"{\\rtf", 0), 0u);
  EXPECT_NE(loose.GetCellRtf().find(L"\\b"), std::wstring::npos) << "in the cell's format";
  EXPECT_EQ(loose.GetPlainText(), L"one\r\ntwo");
  EXPECT_EQ(loose.GetMetaFile(), nullptr) << "no picture without an owner";
  EXPECT_EQ(DGTextCell().GetPlainText(), L"");
}

TEST_F(DGTextCellTest, TheElementRoundTripsAndDamagedValuesAreRefused) {
  cell.SetPlainText(L"saved");
  cell.SetExtendMode(0x22);
  cell.GetCellTextFormat().m_vAlign = DGText_Align_Top;
  rapidxml::xml_document<> xml;
  rapidxml::xml_node<>* root = xml.allocate_node(rapidxml::node_element, "Cells");
  xml.append_node(root);
  cell.SaveTo(root, 0, nullptr);
  const rapidxml::xml_node<>* element = root->first_node("TableCell");
  ASSERT_NE(element, nullptr);
  DGTextCell read;
  ASSERT_TRUE(read.Parse(element, 0));
  EXPECT_EQ(read.GetRect(), cell.GetRect());
  EXPECT_EQ(read.GetExtendMode(), 0x22u);
  EXPECT_EQ(read.GetCellRtf(), cell.GetCellRtf());
  EXPECT_EQ(read.GetCellTextFormat().m_vAlign, DGText_Align_Top);
  EXPECT_TRUE(read.IsDirty());

  // rapidxml parses in place: it writes into this buffer and its nodes point into it, so the
  // string has to be modifiable and must outlive the document.
  std::string damaged = "<GanttText><Width>-5</Width><Height>abc</Height><X>7</X></GanttText>";
  rapidxml::xml_document<> bad;
  bad.parse<0>(damaged.data());
  ASSERT_TRUE(read.Parse(bad.first_node(), 0));
  // The rectangle is taken as a whole or not at all: the X of 7 is valid by itself, yet it is
  // dropped with the bad width and the cell keeps its 10.
  EXPECT_EQ(read.GetRect(), cell.GetRect()) << "a negative width keeps the whole rectangle";
  EXPECT_FALSE(read.Parse(nullptr, 0));
}

TEST_F(DGTextCellTest, TheTextBoxFollowsTheVerticalAlignment) {
  cell.SetPlainText(L"x");
  const struct {
    int align;
    bool atTop, atBottom;
  } cases[] = {
      {DGText_Align_Top, true, false}, {DGText_Align_Middle, false, false}, {DGText_Align_Bottom, false, true}};
  for (const auto& c : cases) {
    // The new alignment shows in the next box without SetDirty, as the box does not depend on the
    // recorded picture. The cell runs from y 10 to 50, and a middle box touches neither end.
    cell.GetCellTextFormat().m_vAlign = c.align;
    const CRect box = cell.GetRichEditRect(false);
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.right, 110);
    EXPECT_GT(box.Height(), 5);
    EXPECT_LT(box.Height(), 40);
    EXPECT_EQ(box.top == 10, c.atTop) << c.align;
    EXPECT_EQ(box.bottom == 50, c.atBottom) << c.align;
  }
}

TEST_F(DGTextCellTest, AnExtendedBoxTakesItsTextsWidthFromItsAnchor) {
  cell.SetPlainText(L"i");
  const struct {
    unsigned mode;
    int left, right;  // -1: free
  } cases[] = {{DGTextCell::kExtendWidth | DGTextCell::kExtendFromLeft, 10, -1},
               {DGTextCell::kExtendWidth | DGTextCell::kExtendFromRight, -1, 110},
               {DGTextCell::kExtendWidth, -1, -1}};
  for (const auto& c : cases) {
    cell.SetExtendMode(c.mode);
    const CRect box = cell.GetRichEditRect(false);
    // The cell runs from x 10 to 110. With the least width of 30 the box is 10 to 40 when it grows
    // from the left, 80 to 110 from the right, and 45 to 75 around the centre at 60.
    EXPECT_EQ(box.Width(), 30) << "the least width of a narrow text";
    if (c.left >= 0) {
      EXPECT_EQ(box.left, c.left);
    }
    if (c.right >= 0) {
      EXPECT_EQ(box.right, c.right);
    }
    if (c.left < 0 && c.right < 0) {
      EXPECT_EQ(box.left, 60 - 15) << "centred";
    }
  }
}

TEST_F(DGTextCellTest, GlobalPlacesFollowTheOwner) {
  // The parent pin moves from (100, 50) to (300, 250), a shift of 200 both ways, so the cell's
  // corner goes from 10 to 210.
  owner.GetDGParentPin().X.SetResultFloatForce(300);
  owner.GetDGParentPin().Y.SetResultFloatForce(250);
  owner.UpdateTransform();
  const RectF global = cell.GetCellPosition(true);
  EXPECT_FLOAT_EQ(global.X, 210);
  EXPECT_FLOAT_EQ(global.Y, 210);
  EXPECT_FLOAT_EQ(global.Width, 100);
  EXPECT_EQ(cell.GetCellPosition(false), cell.GetRect());
  cell.SetPlainText(L"x");
  const CRect local = cell.GetRichEditRect(false);
  const CRect moved = cell.GetRichEditRect(true);
  EXPECT_EQ(moved.left - local.left, 200);
  EXPECT_EQ(moved.top - local.top, 200);
}

TEST_F(DGTextCellTest, DrawingRecordsThePictureOnceAndReplaysIt) {
  cell.SetCellRtf(LR"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs40 Ab})");
  // The cell is marked stale by hand so that the first Draw has to record the picture.
  cell.SetDirty();
  Gdiplus::Bitmap bitmap(200, 100);
  Gdiplus::Graphics g(&bitmap);
  g.Clear(Gdiplus::Color(255, 0, 0, 255));
  cell.Draw(g, 0, false, nullptr);
  const Gdiplus::Metafile* picture = cell.GetMetaFile();
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(cell.IsDirty());
  Gdiplus::Color at;
  bitmap.GetPixel(12, 12, &at);
  EXPECT_EQ(at.GetValue(), 0xFFFFFFFFu) << "the white fill";
  bitmap.GetPixel(150, 80, &at);
  EXPECT_EQ(at.GetValue(), 0xFF0000FFu) << "outside the cell";
  cell.Draw(g, 0, false, nullptr);
  EXPECT_EQ(cell.GetMetaFile(), picture) << "not recorded again";

  // A copy starts stale and without an owner, so Draw would have to record, but has no owner to do
  // it for.
  DGTextCell loose(cell);
  loose.Draw(g, 0, false, nullptr);
  EXPECT_EQ(loose.GetMetaFile(), nullptr) << "without an owner nothing is drawn";
}

TEST_F(DGTextCellTest, AnUprightBorderFramesTheCellAndNoFillPaintsNothing) {
  // The path gradient is set up and then switched off. Its settings stay stored in the Paint, so
  // drawing has to look at the paint type before the gradient type.
  Paint& fill = cell.GetCellFormat().m_fill;
  fill.SetType(Paint::ePaintGradient);
  fill.SetGradientType(Paint::eGradientPath);
  fill.SetType(Paint::ePaintNone);
  Gdiplus::Bitmap bitmap(200, 100);
  Gdiplus::Graphics g(&bitmap);
  g.Clear(Gdiplus::Color(255, 0, 0, 255));
  cell.Draw(g, 0, false, nullptr);
  cell.DrawBorders(g, 0, false, nullptr);
  const auto at = [&](int x, int y) {
    Gdiplus::Color color;
    bitmap.GetPixel(x, y, &color);
    return color.GetValue();
  };
  EXPECT_EQ(at(60, 30), 0xFF0000FFu) << "no fill, though a path gradient is remembered";
  const struct {
    int x, y;
    const char* edge;
  } edges[] = {{60, 10, "top"}, {10, 30, "left"}, {60, 50, "bottom"}, {110, 30, "right"}};
  // The border is centred on the rectangle's edges: the right and bottom lines lie on x = 110 and
  // y = 50, one past the last pixel of the fill.
  for (const auto& e : edges) EXPECT_EQ(at(e.x, e.y), 0xFF808080u) << e.edge;
}

TEST_F(DGTextCellTest, ARotatedOwnerRecordsTurnedText) {
  cell.SetPlainText(L"turned text");
  const Gdiplus::Metafile* upright = cell.GetMetaFile();
  ASSERT_NE(upright, nullptr);
  const unsigned wide = upright->GetWidth();
  const unsigned high = upright->GetHeight();
  // The picture must be clearly wider than high, or the swap of width and height below could not
  // be seen.
  ASSERT_GT(wide, high);
  owner.GetDGAngle().SetResultFloatForce(90);
  owner.UpdateTransform();
  cell.RebuildCellData();  // not stale: nothing happens
  // Turning the owner does not mark the cell stale, and RebuildCellData leaves a cell that is not
  // stale alone, so the mark has to be set by hand.
  cell.SetDirty();
  cell.RebuildCellData();
  ASSERT_NE(cell.GetMetaFile(), nullptr);
  EXPECT_EQ(cell.GetMetaFile()->GetWidth(), high);
  EXPECT_EQ(cell.GetMetaFile()->GetHeight(), wide);
}

TEST_F(DGTextCellTest, FormatsReachTheTextAndTheRecordedMask) {
  cell.SetPlainText(L"plain");
  TextFormat bold = cell.GetCellTextFormat();
  bold.m_font.lfWeight = FW_BOLD;
  DGTextCell loose(cell);
  loose.SetCellTextFormat(bold, TextFormat::kChangeWeight);
  EXPECT_EQ(loose.GetCellRtf(), cell.GetCellRtf()) << "nothing without an owner";

  cell.SetCellTextFormat(bold, TextFormat::kChangeWeight);
  EXPECT_NE(cell.GetCellRtf().find(L"\\b"), std::wstring::npos);
  EXPECT_EQ(cell.GetCellTextFormat().m_font.lfWeight, FW_BOLD);
  EXPECT_TRUE(cell.GetCellTextFormat().GetFormatMask() & TextFormat::kSetWeight);
  EXPECT_TRUE(cell.IsDirty());

  TextFormat top = cell.GetCellTextFormat();
  top.m_vAlign = DGText_Align_Top;
  top.m_font.lfItalic = 1;
  // The low bit 0x2 travels with the change bits. The italic itself is applied, but kSetItalic is
  // not added to the recorded mask, unlike kSetWeight after the call without that bit.
  cell.SetCellTextFormat(top, TextFormat::kChangeVAlign | TextFormat::kChangeItalic | 0x2);
  EXPECT_EQ(cell.GetCellTextFormat().m_vAlign, DGText_Align_Top);
  EXPECT_EQ(cell.GetCellTextFormat().m_font.lfItalic, 1);
  EXPECT_FALSE(cell.GetCellTextFormat().GetFormatMask() & TextFormat::kSetItalic) << "bit 0x2 records nothing";

  TextFormat out;
  cell.GetEditTextFormat(out);
  EXPECT_EQ(out, cell.GetCellTextFormat()) << "not editing: the cell's own";
}

TEST_F(DGTextCellTest, AnEditShowsWhiteTextGreyAndStoresItWhiteAgain) {
  cell.SetCellRtf(LR"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\colortbl;\red255\green255\blue255;}\f0\cf1 snow})");
  cell.StartCellEdit(true);
  ASSERT_TRUE(cell.IsEditing());
  EXPECT_EQ(view.lastEvent, std::make_pair(11, -1));
  TextRichEdit& editor = DGText::RichEdit();
  EXPECT_FALSE(editor.IsSpellCheckLocked());
  EXPECT_EQ(editor.GetWindowText(), L"snow");
  EXPECT_EQ(editor.GetColor(), TextRichEdit::kEditingWhite);
  long start = 0, end = 0;
  editor.GetSel(start, end);
  EXPECT_EQ(start, 4) << "the caret at the end";
  EXPECT_GT(cell.GetExtendModeTextSize().Width, 0);
  // Ending the edit takes the text back from the shared editor, turns the editing grey in the
  // colour table into white again, and records the picture anew.
  cell.EndCellEdit();
  EXPECT_FALSE(cell.IsEditing());
  EXPECT_TRUE(editor.IsSpellCheckLocked());
  EXPECT_NE(cell.GetCellRtf().find(L"\\red255\\green255\\blue255;"), std::wstring::npos);
  EXPECT_EQ(cell.GetCellRtf().find(L"\\red190\\green191\\blue192;"), std::wstring::npos);
  EXPECT_NE(cell.GetMetaFile(), nullptr);
}

TEST_F(DGTextCellTest, TypedGreyIsStoredAsWhite) {
  cell.SetCellRtf(LR"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\colortbl;\red190\green191\blue192;}\f0\cf1 grey})");
  cell.StartCellEdit(true);
  // The colour is replaced by value, so text that was this grey before the edit becomes white too,
  // even though nothing was typed.
  cell.EndCellEdit();
  EXPECT_NE(cell.GetCellRtf().find(L"\\red255\\green255\\blue255;"), std::wstring::npos);
}

TEST_F(DGTextCellTest, EndingWithOnlyWhiteSpaceEmptiesTheCell) {
  cell.SetPlainText(L"gone");
  // A picture has to exist first, so that the null below shows it was removed.
  ASSERT_NE(cell.GetMetaFile(), nullptr);
  cell.StartCellEdit(true);
  DGText::RichEdit().SetWindowText(L"  \r\n ");
  cell.EndCellEdit();
  EXPECT_TRUE(cell.IsEmpty());
  EXPECT_EQ(cell.GetMetaFile(), nullptr);
}

TEST_F(DGTextCellTest, AnEditStartsFromAnEmptyEditor) {
  // Text left by an earlier user of the shared editor must not turn up in an empty cell.
  DGText::RichEdit().SetWindowText(L"left over");
  cell.StartCellEdit(true);
  EXPECT_EQ(DGText::RichEdit().GetWindowText(), L"");
  const Gdiplus::Size empty = cell.GetExtendModeTextSize();
  // An empty text still gets an area of 50 x 20 while it is edited.
  EXPECT_EQ(empty.Width, 50);
  EXPECT_EQ(empty.Height, 20);
  cell.EndCellEdit();
  EXPECT_TRUE(cell.IsEmpty());
}

TEST_F(DGTextCellTest, TheOwnerFollowsTheEditedTextHeight) {
  cell.StartCellEdit(true);
  TextRichEdit& editor = DGText::RichEdit();
  editor.ReplaceSel(L"a");
  // The text went straight into the editor, so the cell is told of the change by hand. This call
  // measures the text and lets the owner grow if the height has changed.
  cell.OnCellChangeRichEdit();
  EXPECT_EQ(cell.GetTextHeight(), DGTextCell::kLeastTextHeight) << "one short line counts as the least height";
  EXPECT_FLOAT_EQ(owner.GetHeight(), 100) << "the height did not change";
  EXPECT_EQ(view.repaints, 0);
  editor.ReplaceSel(L"\rb\rc\rd");
  cell.OnCellChangeRichEdit();
  const int tall = cell.GetTextHeight();
  EXPECT_GT(tall, DGTextCell::kLeastTextHeight);
  // The owner grows by what the text needs beyond the cell's 40 pixels. With a text height of 60
  // and a padding of 4, for example, that is 100 + 60 + 4 - 40 = 124.
  EXPECT_FLOAT_EQ(owner.GetHeight(), 100 + tall + DGTextCell::kTextPadding - 40.f)
      << "the cell ends 4 pixels below the text";
  EXPECT_EQ(view.repaints, 1);
  cell.OnCellChangeRichEdit();
  EXPECT_EQ(view.repaints, 1) << "the same height resizes nothing";
  cell.EndCellEdit();
  // The editor was given single carriage returns; the plain text separates its lines with CR LF.
  EXPECT_EQ(cell.GetPlainText(), L"a\r\nb\r\nc\r\nd");
}

TEST_F(DGTextCellTest, OwnerlessCellsOnlyMarkTheEdit) {
  DGTextCell loose;
  // Without an owner the editing flag is set but the text is not measured, so the height stays 0
  // even after a change is reported.
  loose.StartCellEdit(true);
  EXPECT_TRUE(loose.IsEditing());
  loose.OnCellChangeRichEdit();
  EXPECT_EQ(loose.GetTextHeight(), 0);
  loose.EndCellEdit();
  EXPECT_TRUE(loose.IsEditing()) << "ending needs the owner";
}

TEST_F(DGTextCellTest, SymbolsAreInsertedAndSelectedInTheirFont) {
  cell.StartCellEdit(true);
  cell.AppendSymbolText(L"Symbol", 0x3A9);
  TextRichEdit& editor = DGText::RichEdit();
  EXPECT_EQ(editor.GetWindowText(), L"\u03A9");
  // The inserted character is selected so that the query reads its own font and not the format at
  // the caret.
  editor.SetSel(0, 1);
  EXPECT_EQ(editor.GetFontName(), L"Symbol");
  cell.EndCellEdit();
}

}  // namespace
