// Copy and paste through the clipboard: the private format as written,
// pastes placed on the page they came from and elsewhere, the other
// formats in their order, and what ends a paste.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/XmlPrinter.h"
#include "model/document/ClipbdManager.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/document/tests/ClipboardTestSupport.h"
#include "model/formula/sheet/DGVariantSheet.h"
#include "model/geometry/DGRect.h"
#include "model/picture/DGImage.h"
#include "model/picture/DGMetafile.h"
#include "model/table/tests/SampleTable.h"
#include "model/text/DGText.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/Metafile.h"

using Gdiplus::PointF;
using Platform::Clipboard;

namespace {

using namespace clipboard_test;

using ClipboardTest = ClipboardPage;

TEST_F(ClipboardTest, NothingActiveCopiesNothing) {
  Board().content[Clipboard::kText] = "kept";
  EXPECT_FALSE(Manager().CanCopy(&m_view));
  Manager().Copy(&m_view);
  // The count rises with each replacement of the clipboard's content, so zero shows that a copy of
  // nothing does not wipe what another program or an earlier copy left there.
  EXPECT_EQ(Board().writes, 0);
  EXPECT_FALSE(Manager().CanCopy(nullptr));
  DGRect& frame = Box(100, 100);
  frame.SetObjectType(eObjClip);
  m_view.tool.SelectObject(&frame);
  EXPECT_FALSE(Manager().CanCopy(&m_view)) << "a clip frame is no object to copy";
}

TEST_F(ClipboardTest, AShapeGoesAsThePrivateFormatAMetafileAndABitmap) {
  DGRect& box = Box(100, 100);
  Copy({&box});
  EXPECT_TRUE(Manager().CanCopy(&m_view));
  const std::string text = Board().PrivateText();
  const std::string page = "<Page>" + std::to_string(m_page->GetID()) + "</Page><Items><Shape Type=\"Rectangle\"";
  EXPECT_EQ(text.substr(0, page.size()), page);
  // The closing text is 21 characters long, 8 for the end of Items and 13 for the empty
  // ConnectMap, which is written even when there is no glue.
  EXPECT_EQ(text.substr(text.size() - 21), "</Items><ConnectMap/>");
  // PrivateText strips the last byte, so the closing NUL has to be checked on the raw block.
  EXPECT_EQ(Board().content.at(Board().RegisterFormat(ClipbdManager::kPrivateFormat)).back(), '\0');
  // An enhanced metafile carries the signature " EMF" at byte 40 of its header.
  EXPECT_EQ(Board().content.at(Clipboard::kEnhancedMetafile).substr(40, 4), " EMF");
  EXPECT_EQ(Board().content.at(Clipboard::kDib), Board().content.at(Clipboard::kBitmap));
  EXPECT_FALSE(box.IsSelFlag(DGItem::kSelCopying)) << "the copy mark is gone";
  EXPECT_FALSE(m_page->IsSelFlag(DGItem::kSelCopying));
}

TEST_F(ClipboardTest, OnlyGlueBetweenCopiedShapesIsCopied) {
  DGRect& a = Box(100, 100);
  DGRect& b = Box(200, 100);
  DGRect& outside = Box(300, 100);
  // The fields are the two IDs, the from and to names, then the from and to parts. The empty from
  // name gets no attribute in the text expected below.
  m_page->AddConnect({a.GetID(), b.GetID(), "", "Right", 1, 2});
  // The third box is not selected, so this record has an end outside the copy and must be left
  // out.
  m_page->AddConnect({a.GetID(), outside.GetID(), "", "", 1, 2});
  Copy({&a, &b});
  const std::string connect = "<ConnectMap><Connect FromShape=\"" + std::to_string(a.GetID()) +
                              "\" FromPart=\"1\" ToShape=\"" + std::to_string(b.GetID()) +
                              "\" ToPart=\"2\" ToName=\"Right\"/></ConnectMap>";
  const std::string text = Board().PrivateText();
  EXPECT_EQ(text.substr(text.size() - connect.size()), connect);
  // Two shapes are written by way of a Selection element, unlike the single shape above, which
  // follows Items directly.
  EXPECT_NE(text.find("Type=\"Selection\""), std::string::npos);

  Paste();
  const std::vector<DGItem*> items = Items();
  ASSERT_EQ(items.size(), 5u);
  // The three boxes come first in the layer, so the pasted copies of a and b are items 3 and 4.
  // The expected record is the copied one with only its IDs replaced.
  const DGConnect pasted{items[3]->GetID(), items[4]->GetID(), "", "Right", 1, 2};
  const auto& records = m_page->GetConnects();
  EXPECT_NE(std::find(records.begin(), records.end(), pasted), records.end()) << "IDs follow the new objects";
  // Two records were there before the paste, and the glue between the pasted pair makes the third.
  EXPECT_EQ(records.size(), 3u);
}

TEST_F(ClipboardTest, PastesOnTheSourcePageStepFurtherEachTime) {
  DGRect& box = Box(100, 100);
  const PointF pin = box.GetGlobalPin();
  Copy({&box});
  // Each shift is measured from the copied shape and not from the last paste: the first lands 10
  // to the right and below, the second 20.
  for (const float step : {10.0f, 20.0f}) {
    Paste();
    const PointF moved = Items().back()->GetGlobalPin();
    EXPECT_FLOAT_EQ(moved.X, pin.X + step);
    EXPECT_FLOAT_EQ(moved.Y, pin.Y + step);
  }
  // Copying again resets the count, so the next paste is shifted by 10 and not by 30.
  Copy({&box});
  Paste();
  EXPECT_FLOAT_EQ(Items().back()->GetGlobalPin().X, pin.X + 10) << "a new copy starts again";
  EXPECT_EQ(Manager().GetSourcePage(), m_page->GetID());
}

TEST_F(ClipboardTest, ATableIsPastedWithItsCells) {
  DGTable& table = table_test::AddSampleTable(*m_page->GetActiveLayer(), 150, 150);
  Copy({&table});
  Paste();
  ASSERT_EQ(Items().size(), 2u);
  const DGTable* pasted = Items().back()->ObjToTable();
  ASSERT_NE(pasted, nullptr);
  EXPECT_NE(pasted, &table);
  EXPECT_TRUE(table_test::SameTables(table, *pasted));
}

TEST_F(ClipboardTest, PastesOnAnotherPageKeepTheirPlaceFirst) {
  DGRect& box = Box(100, 100);
  const PointF pin = box.GetGlobalPin();
  Copy({&box});
  DGPage* other = m_document.AppendPage(L"Two");
  // The paste goes to the page that is active at that moment, not to the page the shapes were
  // copied from.
  m_document.SetActivePage(other);
  Paste();
  Paste();
  const std::vector<DGItem*> items = Items(other);
  ASSERT_EQ(items.size(), 2u);
  // Away from the source page the steps begin at zero: the first paste keeps the copied position,
  // and the second moves by 10 so that it does not cover the first.
  EXPECT_FLOAT_EQ(items[0]->GetGlobalPin().X, pin.X);
  EXPECT_FLOAT_EQ(items[1]->GetGlobalPin().X, pin.X + 10);
  EXPECT_NE(items[0]->GetID(), items[1]->GetID());
}

TEST_F(ClipboardTest, CopiesOutOfSightArePastedAtTheViewCentre) {
  // The view is 800 by 600 pixels and shows the page's top left corner, so a box at 5000 is far
  // outside it. A paste that only stepped by 10 would be invisible.
  DGRect& box = Box(5000, 5000);
  Copy({&box});
  Paste();
  const PointF centre = Items().back()->GetCenterPt();
  const CRect client = m_view.GetClientRect();
  // The client area is converted to page units because the pasted item's centre is given in them.
  const Gdiplus::RectF area = m_view.ClientToPage(&client);
  EXPECT_NEAR(centre.X, area.X + area.Width / 2, 0.01);
  EXPECT_NEAR(centre.Y, area.Y + area.Height / 2, 0.01);
}

TEST_F(ClipboardTest, ASecondCentralTopicIsRefused) {
  DGRect& topic = Box(100, 100);
  topic.GetMiscSheet().SetShapeType(15);
  // The copied topic stays on the page, so pasting would make two of them. The paste is refused as
  // a whole, and neither an item nor any glue is added.
  Copy({&topic});
  const size_t connects = m_page->GetConnects().size();
  Paste();
  EXPECT_EQ(Items().size(), 1u);
  EXPECT_EQ(m_page->GetConnects().size(), connects);
}

TEST_F(ClipboardTest, PastedDimensionsShowThePagesPrecision) {
  DGRect& dimension = Box(100, 100);
  dimension.GetMiscSheet().SetShapeType(38);
  auto precision = std::make_unique<DGVariant>();
  precision->Name = "Prec";
  precision->Value.SetResultStringForceU8("0.0");
  // The sheet takes ownership of the cell, so the local pointer must not be used after this.
  dimension.GetUserSheet().AppendVariant(std::move(precision));
  Copy({&dimension});
  // The page's precision changes only after the copy was made. The clipboard still says "0.0", so
  // "0.000" can only come from the page at the time of the paste.
  m_page->SetHpPrecision("0.000");
  Paste();
  EXPECT_EQ(Items().back()->GetUserSheet().GetByName("Prec", true)->Value.ResultStringU8(), "0.000");
}

TEST_F(ClipboardTest, EmptyOrMalformedPrivateDataEndsThePaste) {
  const unsigned format = Board().RegisterFormat(ClipbdManager::kPrivateFormat);
  // The private format is preferred merely by being there. Even with an empty block the paste
  // ends, and the text beside it is not used instead.
  Board().content = {{format, ""}, {Clipboard::kUnicodeText, "text"}};
  Paste();
  EXPECT_TRUE(Items().empty()) << "an empty block tries no other format";
  // The 44 bytes are the whole literal, which breaks off inside the Shape tag. The NUL is added as
  // a copy would add it, so the broken markup is what ends the paste.
  Board().content = {{format, std::string("<Page>1</Page><Items><Shape Type=\"Rectangle\"", 44) + '\0'}};
  Paste();
  EXPECT_TRUE(Items().empty());
  std::string deep = "<Page>1</Page><Items>";
  // Each group is closed again below, so it is the depth alone that must end the paste. Reading so
  // many levels by plain recursion could exhaust the stack.
  for (int i = 0; i < 100000; ++i) deep += "<Shape Type=\"Group\">";
  for (int i = 0; i < 100000; ++i) deep += "</Shape>";
  Board().content = {{format, deep + "</Items>" + '\0'}};
  Paste();
  EXPECT_TRUE(Items().empty()) << "nested 100,000 deep";
}

TEST_F(ClipboardTest, TextsBecomeTextBlocksInTheirOrder) {
  // The byte E9 is not valid UTF-8 on its own, so the accented letter arrives only if the ANSI
  // text is converted from its own code page.
  Board().content = {{Clipboard::kUnicodeText, "unicode"}, {Clipboard::kText, "caf\xe9"}};
  EXPECT_TRUE(Manager().CanPaste(&m_view));
  // With no format named, Unicode text is taken before ANSI text; the next paste names kText and
  // gets the other one.
  Paste();
  Paste(Clipboard::kText);
  const std::vector<DGItem*> items = Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->GetObjectType(), eObjTextBlock);
  EXPECT_EQ(items[0]->GetTextSheet().GetAt(0)->GetPlainText(), L"unicode");
  EXPECT_EQ(items[1]->GetTextSheet().GetAt(0)->GetPlainText(), L"caf\u00e9") << "the ANSI text, as asked";
  EXPECT_FLOAT_EQ(items[0]->GetWidth(), 200);
  EXPECT_FLOAT_EQ(items[0]->GetHeight(), 50);
}

// EMF bytes of a recording framed w by h pixels.
std::string EmfOf(float w, float h) {
  Gdiplus::Metafile metafile(Gdiplus::RectF(0, 0, w, h), Gdiplus::MetafileFrameUnitPixel);
  {
    // A recording is finished when its Graphics object is destroyed, so this inner block has to
    // end before GetBytes is called.
    Gdiplus::Graphics graphics(&metafile);
    Gdiplus::SolidBrush brush(Gdiplus::Color(0xFF336699));
    graphics.FillRectangle(&brush, Gdiplus::RectF(0, 0, w, h));
  }
  std::vector<Gdiplus::BYTE> bytes;
  EXPECT_EQ(metafile.GetBytes(&bytes), Gdiplus::Ok);
  return {bytes.begin(), bytes.end()};
}

TEST_F(ClipboardTest, MetafilesArePlacedAboutTheViewCentreLargeOnesShrunk) {
  struct Case {
    float w, h, placedW, placedH;
  };
  // The wide picture is reduced to a tenth with its proportions kept, from 2000 by 500 to 200 by
  // 50. The other, as large as the view, keeps its size.
  for (const Case& c : {Case{2000, 500, 200, 50}, Case{800, 600, 800, 600}}) {
    Board().content = {{Clipboard::kEnhancedMetafile, EmfOf(c.w, c.h)}};
    Paste();
    DGItem* item = Items().back();
    ASSERT_TRUE(item->ObjToMetafile()) << c.w;
    EXPECT_NEAR(item->GetWidth(), c.placedW, 1) << c.w;
    EXPECT_NEAR(item->GetHeight(), c.placedH, 1) << c.w;
  }
  const size_t before = Items().size();
  Board().content = {{Clipboard::kEnhancedMetafile, "no picture"}};
  Paste(Clipboard::kMetafilePicture);
  EXPECT_EQ(Items().size(), before) << "bytes that are no picture paste nothing";
}

TEST_F(ClipboardTest, BitmapsRoundTripAsImages) {
  DGRect& box = Box(100, 100);
  Copy({&box});
  const std::string dib = Board().content.at(Clipboard::kDib);
  // Only the bitmap is put back, since the private format would otherwise be preferred and paste a
  // rectangle instead of an image.
  Board().content = {{Clipboard::kDib, dib}};
  Paste();
  DGItem* image = Items().back();
  ASSERT_TRUE(image->ObjToImage());
  EXPECT_GT(image->GetWidth(), 30);

  const size_t before = Items().size();
  // Twenty bytes end inside the 40-byte bitmap header, so not even the picture's size can be read.
  Board().content = {{Clipboard::kBitmap, dib.substr(0, 20)}};
  Paste();
  EXPECT_EQ(Items().size(), before) << "a damaged bitmap pastes nothing";
}

TEST_F(ClipboardTest, NoClipboardOrAClosedOneDoesNothing) {
  Board().content = {{Clipboard::kUnicodeText, "text"}};
  // The text stays listed as available, so the refusal comes only from the clipboard that cannot
  // be opened.
  Board().openable = false;
  EXPECT_FALSE(Manager().CanPaste(&m_view));
  Paste();
  EXPECT_TRUE(Items().empty());
  EXPECT_FALSE(Manager().CanPaste(nullptr));
  Board().openable = true;
  Board().content.clear();
  EXPECT_FALSE(Manager().CanPaste(&m_view));
}

TEST_F(ClipboardTest, WithoutThePrivateFormatTheCopyStillGivesPictures) {
  DGRect& box = Box(100, 100);
  Board().registrable = false;
  Copy({&box});
  EXPECT_TRUE(Board().content.count(Clipboard::kEnhancedMetafile));
  // The three entries are the metafile and the two bitmap forms. Registration returned 0 here, and
  // nothing may be filed under that number.
  EXPECT_EQ(Board().content.size(), 3u);
}

}  // namespace
