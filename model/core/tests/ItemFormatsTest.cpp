// Format commands on real items: locks and selection through groups, the
// quick-style word, text formats, undo snapshots, searches, and the formats
// a command set surviving the item's XML record.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/XmlPrinter.h"
#include "model/core/XmlFlags.h"
#include "model/document/page/DGLayer.h"
#include "model/document/page/DGPage.h"
#include "model/geometry/DGGroup.h"
#include "model/geometry/DGLine.h"
#include "model/geometry/DGRect.h"
#include "model/picture/DGImage.h"
#include "model/testing/ParsedXml.h"
#include "model/testing/SavedXml.h"
#include "model/text/DGText.h"

namespace {

using Gdiplus::Color;
using Gdiplus::PointF;
using Lock = DGProtectionSheetU;

constexpr unsigned kColorChange = TextFormat::kChangeColor;

// A rectangle that counts the shadow commands that reach it.
class CountingRect : public DGRect {
 public:
  // The count goes up before the call is passed on, so a command that changes no field is counted
  // too.
  void SetEffectFormat(const EffectFormat& effect, unsigned code) override {
    ++shadowCalls;
    DGRect::SetEffectFormat(effect, code);
  }
  int shadowCalls = 0;
};

// A page with one real layer; items are made in it or in a group.
class ItemFormatsTest : public ::testing::Test {
 protected:
  // The page is counted by reference and the fixture holds one count from here until its
  // destructor. The layer learns its page before it is appended, and items are added only after it
  // is the active one.
  ItemFormatsTest() : page(new DGPage(nullptr)), layer(new DGLayer) {
    page->AddRef();
    page->SetMaster();
    layer->SetPage(page);
    page->AppendChild(layer, true);
    page->SetActiveLayer(layer);
  }
  // This gives back the count taken in the constructor; the items in the tests are reached through
  // plain references and must not be used afterwards.
  ~ItemFormatsTest() override { page->Release(); }

  template <class Rect = DGRect>
  Rect& AddRect(float x = 0) {
    // The item joins the layer before it gets its size, and the layer keeps it; callers get a
    // reference and never delete it.
    auto* rect = new Rect;
    layer->AppendChild(rect, true);
    rect->SetRectSize(PointF(x, 0), PointF(x + 40, 20));
    return *rect;
  }
  DGLine& AddLine() {
    auto* line = new DGLine;
    layer->AppendChild(line, true);
    line->SetLineSize(PointF(0, 50), PointF(100, 50));
    return *line;
  }
  // A picture item at x, 40 by 20, holding a side by side picture.
  DGImage& AddImage(float x, int side) {
    auto* image = new DGImage;
    layer->AppendChild(image, true);
    image->SetMaster();
    // The geometry is written cell by cell. The local pin is the middle of 40 by 20, so a parent
    // pin at x + 20 puts the left edge at x.
    image->GetDGWidth().SetResultFloat(40);
    image->GetDGHeight().SetResultFloat(20);
    image->GetDGLocalPin().SetResultPointF({20, 10});
    image->GetDGParentPin().SetResultPointF({x + 20, 10});
    // Transform and outline are worked out from the cells, so they follow after all four are set.
    image->UpdateTransform();
    image->UpdateOutline(false);
    // The side length serves as the picture's mark: the tests recognise a picture by its width.
    image->SetBitmap(new Gdiplus::Bitmap(side, side, Gdiplus::PixelFormat32bppARGB));
    return *image;
  }
  DGGroup& Group(std::vector<DGItem*> items) {
    auto* group = new DGGroup;
    layer->AppendChild(group, true);
    // The members already stand in the layer; the group is appended empty and then takes them
    // over, in the given order.
    group->InitGroupObject(items);
    return *group;
  }

  DGPage* page;
  DGLayer* layer;
};

// The other fields stay at their defaults, so under code 101 the weight is the one value that can
// arrive.
ShapeFormat Heavy(float weight) {
  ShapeFormat format;
  format.m_line.m_weight = weight;
  return format;
}

// The same command meets three states: no quick style leaves the word at 0, a styled item gets 5 |
// 0x4000, and a styled line without paint also gets 0x800 for the black paint it receives.
TEST_F(ItemFormatsTest, LineCommandMarksTheQuickStyleWordOnlyWhileOneApplies) {
  DGRect& plain = AddRect();
  DGRect& styled = AddRect(50);
  styled.GetFormat().SetQuickMaskForce(5);
  DGLine& unlined = AddLine();
  unlined.GetFormat().SetQuickMaskForce(5);
  unlined.GetLineFormat().m_paint.Clear();
  for (DGItem* item : std::vector<DGItem*>{&plain, &styled, &unlined}) item->SetFormat(Heavy(3), 101);
  EXPECT_EQ(plain.GetFormat().GetQuickMask(), 0);
  EXPECT_EQ(styled.GetFormat().GetQuickMask(), 5 | 0x4000);
  EXPECT_EQ(unlined.GetFormat().GetQuickMask(), 5 | 0x4000 | 0x800);
  for (DGItem* item : std::vector<DGItem*>{&plain, &styled, &unlined}) EXPECT_EQ(item->GetLineFormat().m_weight, 3);
}

// The lock on the middle group stops a command from the outer group for that group and for
// everything in it, while the free sibling takes it. Default weight is 1.
TEST_F(ItemFormatsTest, GroupFormatLockHoldsUntilTheMemberIsSelected) {
  DGRect& free = AddRect();
  DGRect& inner = AddRect(50);
  DGGroup& locked = Group({&inner});
  locked.SetLockFlag(Lock::kLockGrpFormat);
  DGGroup& outer = Group({&free, &locked});

  outer.SetFormat(Heavy(5), 101);
  EXPECT_EQ(free.GetLineFormat().m_weight, 5);
  EXPECT_EQ(locked.GetLineFormat().m_weight, 1);
  EXPECT_EQ(inner.GetLineFormat().m_weight, 1);

  // Selecting the locked group lifts the barrier although the lock is still set.
  locked.AddSelFlag(DGItem::kSelSelected, false);
  // A new weight, 6 instead of 5, keeps this command apart from the first.
  outer.SetFormat(Heavy(6), 101);
  EXPECT_EQ(locked.GetLineFormat().m_weight, 6);
  EXPECT_EQ(inner.GetLineFormat().m_weight, 6);
}

TEST_F(ItemFormatsTest, GroupFillLockKeepsFillsButNotLines) {
  DGRect& member = AddRect();
  DGGroup& group = Group({&member});
  group.SetLockFlag(Lock::kLockGrpFill);
  // Both fills are copied before any command, as the group and its member are checked separately.
  const Paint memberFill = member.GetFillFormat();
  const Paint groupFill = group.GetFillFormat();
  ShapeFormat source = Heavy(4);
  source.m_fill.SetSolidColor(DGColor(Color(0xFF00FF00)));

  // Codes that touch the fill alone are stopped at the group and do not reach the member either.
  group.SetFormat(source, 251);
  group.SetFormat(source, 200);
  EXPECT_EQ(member.GetFillFormat(), memberFill);
  EXPECT_EQ(group.GetFillFormat(), groupFill);
  // A line code is none of this lock's business and passes to the member.
  group.SetFormat(source, 101);
  EXPECT_EQ(member.GetLineFormat().m_weight, 4);
  // The whole format keeps the fill the lock protects, not the members'.
  group.SetFormat(source, 7);
  EXPECT_EQ(group.GetFillFormat(), groupFill);
  EXPECT_EQ(member.GetFillFormat(), source.m_fill);
  // Code 5 goes past the fill lock even for the group itself, unlike code 7.
  group.SetFormat(source, 5);
  EXPECT_EQ(group.GetFillFormat(), source.m_fill);
}

// Unlike the fill lock, this one stops whole formats, parts and shadows alike, both through
// SetFormat and through the three direct setters. The member has no lock of its own; the group's
// is enough.
TEST_F(ItemFormatsTest, FormatLockRefusesEveryCommandForTheWholeTree) {
  DGRect& member = AddRect();
  DGGroup& group = Group({&member});
  group.SetLockFlag(Lock::kLockFormat);
  const ShapeFormat before = member.GetFormat();
  ShapeFormat source = Heavy(4);
  source.m_fill.SetSolidColor(DGColor(Color(0xFF00FF00)));
  source.m_effect.SetMode(Shadow::kOuter);
  for (unsigned code : {5u, 7u, 10u, 101u, 200u}) group.SetFormat(source, code);
  group.SetLineFormat(source.m_line, 100);
  group.SetFillFormat(source.m_fill, 200);
  group.SetEffectFormat(source.m_effect, 10);
  EXPECT_EQ(member.GetFormat(), before);
  std::vector<ShapeFormat*> snapshot;
  // A refused command must leave an empty snapshot, or an undo would hold records for a change
  // that never happened.
  group.GetModifySFormats(snapshot, 7);
  EXPECT_TRUE(snapshot.empty());
}

TEST_F(ItemFormatsTest, ShadowCommandsKeepTheOpacityAndStopAtTheShadowLock) {
  CountingRect& counted = AddRect<CountingRect>();
  DGRect& shielded = AddRect(50);
  shielded.SetLockFlag(Lock::kLockShadow);
  DGGroup& group = Group({&counted, &shielded});
  counted.GetFormat().SetQuickMaskForce(2);
  // The target's opacity is 0x40 and the source's 0xC0, so the first byte of the result tells
  // which one was used.
  counted.GetEffectFormat().SetColor(DGColor(Color(0x40000000)));
  const EffectFormat shieldedShadow = shielded.GetEffectFormat();
  EffectFormat source;
  source.SetColor(DGColor(Color(0xC0FF0000)));
  source.OffsetX = 7;

  // Code 12 takes the colour and keeps the opacity, giving 0x40FF0000. Code 13 then takes the
  // opacity and gives 0xC0FF0000.
  group.SetEffectFormat(source, 12);
  EXPECT_EQ(counted.GetEffectFormat().GetColor().GetColor().GetValue(), 0x40FF0000u);
  group.SetEffectFormat(source, 13);
  EXPECT_EQ(counted.GetEffectFormat().GetColor().GetColor().GetValue(), 0xC0FF0000u);
  group.SetEffectFormat(source, 17);
  EXPECT_EQ(counted.GetEffectFormat().OffsetX, 7);
  // All three shadow commands share one mark, so the word is 2 | 0x100000 however many fields were
  // set.
  EXPECT_EQ(counted.GetFormat().GetQuickMask(), 2 | 0x100000);
  EXPECT_EQ(shielded.GetEffectFormat(), shieldedShadow);
  EXPECT_EQ(shielded.GetEffectFormat().GetColor(), shieldedShadow.GetColor());

  // A code of no shadow field changes nothing, but still reaches the child.
  const int before = counted.shadowCalls;
  const ShapeFormat format = counted.GetFormat();
  group.SetEffectFormat(source, 99);
  EXPECT_EQ(counted.shadowCalls, before + 1);
  EXPECT_EQ(counted.GetFormat(), format);
}

// Forcing opens the lock of the item the command is called on. It is not handed down: the locked
// child still refuses, while the open one takes the colour.
TEST_F(ItemFormatsTest, ForcedTextFormatPassesOnlyTheItemsOwnLock) {
  DGRect& open = AddRect();
  DGRect& locked = AddRect(50);
  locked.SetLockFlag(Lock::kLockFormat);
  DGGroup& group = Group({&open, &locked});
  // A caption of its own lets the group's text be checked apart from the texts of its children.
  DGText* caption = DGText::AttachToItem(std::make_unique<DGText>(&group), &group);
  ASSERT_NE(caption, nullptr);
  // The lock is set after the caption is attached.
  group.SetLockFlag(Lock::kLockFormat);
  TextFormat red;
  red.m_color = DGColor(Color(0xFFFF0000));

  group.SetTextFormat(red, kColorChange, false);
  EXPECT_NE(caption->GetTextFormat(), red);
  group.SetTextFormat(red, kColorChange, true);
  EXPECT_EQ(caption->GetTextFormat(), red);
  // The mask records which fields were set by command, here the colour alone.
  EXPECT_EQ(caption->GetTextFormat().GetFormatMask(), TextFormat::kSetColor);
  EXPECT_EQ(*open.GetTextFormat(), red);
  EXPECT_NE(*locked.GetTextFormat(), red);
}

// Addresses are compared, so the answer must be the block's own format and not a copy. Children
// are asked in order, and a child without blocks is passed over.
TEST_F(ItemFormatsTest, TextFormatOfTheFirstBlockOrTheFirstChildThatHasOne) {
  DGRect& first = AddRect();
  DGRect& second = AddRect(50);
  DGGroup& group = Group({&first, &second});
  EXPECT_EQ(group.GetTextFormat(), &first.GetTextSheet().GetAt(0)->GetTextFormat());
  first.GetTextSheet().Clear();
  EXPECT_EQ(group.GetTextFormat(), &second.GetTextSheet().GetAt(0)->GetTextFormat());
  second.GetTextSheet().Clear();
  // With no block left in the tree the answer is null, which callers have to expect.
  EXPECT_EQ(group.GetTextFormat(), nullptr);
  EXPECT_EQ(group.GetImageFormat(), nullptr);
}

// The snapshot walks the tree with the group first and its children after it, which makes three
// records here. The restore relies on meeting the same tree in the same order.
TEST_F(ItemFormatsTest, ShapeFormatSnapshotRestoresTheTreeInOrder) {
  DGRect& a = AddRect();
  DGRect& b = AddRect(50);
  DGGroup& group = Group({&a, &b});
  a.GetLineFormat().m_weight = 2;
  b.GetLineFormat().m_weight = 3;
  for (unsigned refused : {1u, 3u, 300u}) {
    std::vector<ShapeFormat*> none;
    group.GetModifySFormats(none, refused);
    EXPECT_TRUE(none.empty()) << "code " << refused;
  }
  std::vector<ShapeFormat*> saved;
  // The records are copies that the caller owns; the deletes at the end release them.
  group.GetModifySFormats(saved, 101);
  ASSERT_EQ(saved.size(), 3u);
  // Record 2 is that of b, after the group at 0 and a at 1.
  EXPECT_EQ(saved[2]->m_line.m_weight, 3);

  group.SetFormat(Heavy(9), 101);
  // The index goes by reference through the whole walk. Each item uses one record and moves it on,
  // so it ends at 3.
  int index = 0;
  group.SetModifySFormats(saved, 101, index);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(a.GetLineFormat().m_weight, 2);
  EXPECT_EQ(b.GetLineFormat().m_weight, 3);

  // A restore that starts past the records changes nothing.
  group.SetFormat(Heavy(9), 101);
  index = 3;
  group.SetModifySFormats(saved, 101, index);
  EXPECT_EQ(a.GetLineFormat().m_weight, 9);
  for (ShapeFormat* format : saved) delete format;
}

TEST_F(ItemFormatsTest, TextSnapshotWithTooFewRecordsRestoresTheFirstBlocks) {
  DGRect& a = AddRect();
  DGRect& b = AddRect(50);
  DGGroup& group = Group({&a, &b});
  DGText& textA = *a.GetTextSheet().GetAt(0);
  DGText& textB = *b.GetTextSheet().GetAt(0);
  // The text of a differs from that of b, so a restored text can be recognised.
  textA.SetTextRTF(L"{\\rtf1 a}");
  std::vector<TextFormat*> formats;
  std::vector<std::wstring> rtfs;
  group.GetModifyTFormats(formats, rtfs, 0);
  // The group has no block of its own, so the two rectangles give one record each.
  ASSERT_EQ(formats.size(), 2u);
  EXPECT_EQ(rtfs[0], L"{\\rtf1 a}");

  TextFormat red;
  red.m_color = DGColor(Color(0xFFFF0000));
  group.SetTextFormat(red, kColorChange, false);
  textA.SetTextRTF(L"{\\rtf1 changed}");
  // The record is freed before it leaves the list, since the deletes at the end no longer see it.
  // The list of texts keeps both entries, so the two lists now differ in length.
  delete formats.back();
  formats.pop_back();
  int index = 0;
  group.SetModifyTFormats(formats, rtfs, 0xFFFFFF02, index);
  // The restore stops where the format records end: a gets back its text and format, and b keeps
  // the red.
  EXPECT_EQ(index, 1);
  EXPECT_EQ(textA.GetTextRTF(), L"{\\rtf1 a}");
  EXPECT_NE(textA.GetTextFormat(), red);
  EXPECT_EQ(textB.GetTextFormat(), red);
  for (TextFormat* format : formats) delete format;
}

// The other fields are left at their defaults, as the tests send this format with brightness or
// picture codes.
ImageFormat Brightness(int value) {
  ImageFormat format;
  format.m_brightness = value;
  return format;
}

// 0 means that the item holds no picture, so a lost picture fails the comparison instead of being
// read through null.
unsigned PictureSide(const DGImage& image) { return image.GetBitmap() ? image.GetBitmap()->GetWidth() : 0; }

// The sides 2 and 3 and the brightness values 0 and 20 make the two items distinguishable, so a
// record given to the wrong item shows up. The rectangle between them must not use up a record.
TEST_F(ItemFormatsTest, PictureSnapshotsRestoreFormatsAndPicturesOfPictureItems) {
  DGImage& first = AddImage(0, 2);
  DGRect& rect = AddRect(50);
  DGImage& second = AddImage(100, 3);
  DGGroup& group = Group({&first, &rect, &second});
  second.SetImageFormat(Brightness(20), nullptr, DGImage::kFormatBrightness);
  for (unsigned refused : {299u, 399u}) {
    std::vector<ImageFormat*> none;
    std::vector<Gdiplus::Bitmap*> noPictures;
    group.GetModifyImgFormats(none, noPictures, refused);
    EXPECT_TRUE(none.empty()) << "code " << refused;
  }

  // A format command keeps the formats only; the group and the rectangle
  // have none.
  std::vector<ImageFormat*> formats;
  std::vector<Gdiplus::Bitmap*> pictures;
  // The lists run in step only for codes that replace pictures; for brightness the second one
  // stays empty.
  group.GetModifyImgFormats(formats, pictures, DGImage::kFormatBrightness);
  ASSERT_EQ(formats.size(), 2u);
  EXPECT_TRUE(pictures.empty());
  group.SetImageFormat(Brightness(70), nullptr, DGImage::kFormatBrightness);
  int index = 0;
  group.SetModifyImgFormats(formats, pictures, DGImage::kFormatBrightness, index);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(first.GetImageFormat()->m_brightness, 0);
  EXPECT_EQ(second.GetImageFormat()->m_brightness, 20);
  for (ImageFormat* format : formats) delete format;

  // Replacing the pictures keeps copies of them with the formats.
  formats.clear();
  group.GetModifyImgFormats(formats, pictures, DGImage::kFormatReplacePicture);
  ASSERT_EQ(pictures.size(), 2u);
  Gdiplus::Bitmap replacement(5, 5, Gdiplus::PixelFormat32bppARGB);
  group.SetImageFormat(Brightness(70), &replacement, DGImage::kFormatReplacePicture);
  // The brightness is changed too, so the restore has to bring back the format together with the
  // picture.
  group.SetImageFormat(Brightness(70), nullptr, DGImage::kFormatBrightness);
  ASSERT_EQ(PictureSide(first), 5u);
  index = 0;
  group.SetModifyImgFormats(formats, pictures, DGImage::kFormatReplacePicture, index);
  // One index serves both lists, so it counts items and ends at 2, not at 4.
  EXPECT_EQ(index, 2);
  EXPECT_EQ(PictureSide(first), 2u);
  EXPECT_EQ(PictureSide(second), 3u);
  EXPECT_EQ(second.GetImageFormat()->m_brightness, 20);

  // A restore that runs past the records stops there.
  group.SetImageFormat(Brightness(70), &replacement, DGImage::kFormatReplacePicture);
  // Starting at 1, the first item takes record 1 with the picture of side 3. The index is then 2,
  // past the end, and the second item keeps the replacement of side 5.
  index = 1;
  group.SetModifyImgFormats(formats, pictures, DGImage::kFormatReplacePicture + 1, index);
  EXPECT_EQ(PictureSide(first), 3u) << "the second record went to the first item";
  EXPECT_EQ(PictureSide(second), 5u);
  // Formats and picture copies belong to the caller, and restoring did not take them over.
  for (ImageFormat* format : formats) delete format;
  for (Gdiplus::Bitmap* picture : pictures) delete picture;
}

// The members differ in one field: a has the default weight 1, while b has the same 2 as the model
// c.
TEST_F(ItemFormatsTest, SameFormatSearchAndAlphaPrintingWalkTheTree) {
  DGRect& a = AddRect();
  DGRect& b = AddRect(50);
  DGRect& c = AddRect(100);
  DGGroup& group = Group({&a, &b});
  b.SetFormat(Heavy(2), 101);
  c.SetFormat(Heavy(2), 101);
  std::vector<DGItem*> found;
  group.GetSameFormatShapes(found, &c);
  EXPECT_EQ(found, std::vector<DGItem*>{&b});
  // A null model adds nothing and does not empty the list, so the one item found before is still
  // there.
  group.GetSameFormatShapes(found, nullptr);
  EXPECT_EQ(found.size(), 1u);

  EXPECT_FALSE(group.IsNeedAlphaPrint());
  b.GetEffectFormat().SetMode(Shadow::kOuter);  // blurred by default
  // One child with a blurred shadow is enough for the whole group to need it.
  EXPECT_TRUE(group.IsNeedAlphaPrint());
}

// The commands run on an item of quick style word 3, the item is written out, and a second layer
// reads it back. Values, marks and the text's mask must all come through.
TEST_F(ItemFormatsTest, FormatsSetByCommandsSurviveTheRecord) {
  DGRect& rect = AddRect();
  rect.GetFormat().SetQuickMaskForce(3);
  ShapeFormat source = Heavy(2.5f);
  source.m_fill.SetSolidColor(DGColor(Color(0xFF336699)));
  // The source carries both a weight and a fill, but each code takes its own part, so two calls
  // are needed. They leave the word at 3 | 0x4000 | 0x100 = 0x4103.
  rect.SetFormat(source, 101);
  rect.SetFormat(source, 200);
  TextFormat bold;
  bold.m_font.lfWeight = 700;
  rect.SetTextFormat(bold, TextFormat::kChangeWeight, false);

  ParsedXml xml(SavedXml(rect));
  DGLayer* target = new DGLayer;
  // The second layer goes through the same steps as the fixture's before it builds children, and
  // it shares the page with the original item.
  target->SetPage(page);
  page->AppendChild(target, true);
  target->OnBuildChild(xml.Root(), XmlFlags::WithVersion(0, 7, 9), 0);
  // The item read last is the last child of the new layer; the check for null has to come before
  // its formats are read.
  DGItem* read = target->GetLastChild()->ObjToItem();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetFormat(), rect.GetFormat());
  EXPECT_EQ(read->GetFormat().GetQuickMask(), 3 | 0x4000 | 0x100);
  ASSERT_NE(read->GetTextFormat(), nullptr);
  EXPECT_EQ(*read->GetTextFormat(), bold);
  // The mask must name the weight alone, so reading the record does not make untouched fields look
  // as if they had been set.
  EXPECT_EQ(read->GetTextFormat()->GetFormatMask(), TextFormat::kSetWeight);
  EXPECT_FALSE(read->GetTextSheet().GetAt(0)->IsTextFlag(DGText::kFlagNoFormat));
}

}  // namespace
