// The watermark dialog's rules without its window: the scale and size
// boxes, the values a document without watermark opens with, and applying
// the values as the dialog's undo steps do, each undone back to the bytes
// the document saved before.
#include "app/view/WatermarkDialogValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/render/DGWatermark.h"
#include "model/testing/ModifiedDocument.h"
#include "model/undo/ActionManager.h"
#include "model/undo/WaterMarkAction.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/testing/TestFolder.h"

namespace {

using namespace WatermarkDialogValues;

TEST(WatermarkDialogValues, TypedScalesAreReadAsLimitedPercentages) {
  // Zoom is a factor, so "150" expects 1.5 and "12.5" expects 0.125. Both 10000 and 20000 expect
  // 100, which makes 10000 % the upper limit. Text that gives no usable number, such as a lone
  // dot, a negative or an empty box, expects -1, the same value as "Auto".
  const struct {
    const wchar_t* text;
    float zoom;
  } cases[] = {
      {L"150", 1.5f}, {L"20000", 100},   {L"10000", 100},   {L"50 %", 0.5f},
      {L"500%", 5},   {L"12.5", 0.125f}, {L"Auto", -1},     {L"", -1},
      {L"-20", -1},   {L".", -1},        {L"1e999", 0.01f}, {L"9999999999999999999999999999999999999999", 100},
  };
  for (const auto& c : cases) {
    const float zoom = ZoomOfScaleText(c.text);
    // The long row of nines is beyond the range of a float and 1e999 beyond that of a double, so a
    // plain conversion could give infinity here.
    EXPECT_TRUE(std::isfinite(zoom)) << c.text;
    EXPECT_FLOAT_EQ(zoom, c.zoom) << c.text;
  }
  EXPECT_EQ(ScaleText(1.5f), L"150 %");
  // 0.125 times 100 is exactly 12.5 in binary, a true tie; rounding halves to even would give 12.
  EXPECT_EQ(ScaleText(0.125f), L"13 %") << "halves round away from zero";
  EXPECT_EQ(ScaleText(2), L"200 %");
}

TEST(WatermarkDialogValues, TheSizeBoxSelectsTheFirstEntryBeginningWithTheSize) {
  // "14" is no entry itself and lands on "144", the first that begins with it, while "36" finds
  // its exact entry. "au" shows that case does not matter, and "999", which begins no entry, falls
  // back to Auto.
  const struct {
    const wchar_t* typed;
    const wchar_t* shown;
    int fontSize;
  } cases[] = {
      {L"0", L"Auto", 0},  {L"-1", L"Auto", 0}, {L"14", L"144", 144},  {L"36", L"36", 36},
      {L"2", L"220", 220}, {L"au", L"Auto", 0}, {L"105", L"105", 105}, {L"999", L"Auto", 0},
  };
  for (const auto& c : cases) {
    // SizeEntryFor gives an index into kSizeTexts, so the text found there is what the box would
    // show; FontSizeOf then turns that text into the size, with 0 for Auto.
    const std::wstring& shown = kSizeTexts[static_cast<size_t>(SizeEntryFor(c.typed))];
    EXPECT_EQ(shown, c.shown) << c.typed;
    EXPECT_EQ(FontSizeOf(shown), c.fontSize) << c.typed;
  }
  EXPECT_EQ(FontSizeOf(L"72pt"), 72);
  EXPECT_EQ(FontSizeOf(L"99999999999999999999"), 100000) << "no overflow";
}

class WatermarkApplyTest : public ::testing::Test {
 protected:
  WatermarkApplyTest() { document.AppendPage(L"Page-1"); }

  // Each call writes the same file again and returns its whole content, so two document states can
  // be compared byte for byte.
  std::string Saved() {
    const auto file = folder.Path() / "saved.dgx";
    EXPECT_TRUE(document.SaveTo(file.wstring(), true));
    return TestFolder::Read(file);
  }
  // What the dialog's Apply does: the step first, then the change.
  void Apply(const Values& values) {
    ActionManager& steps = document.GetActionManager();
    steps.EmptyRedoStack();
    // The action is built while the watermark still holds its old values. Built after the change,
    // it would have nothing older to restore.
    steps.AddUndoAction(new WaterMarkAction(document.GetWatermark()));
    // The namespace has to be named, because the fixture's own Apply hides the function of the
    // same name.
    WatermarkDialogValues::Apply(values, document.GetWatermark());
  }

  ModifiedDocument document;
  TestFolder folder;
};

TEST_F(WatermarkApplyTest, ADocumentWithoutWatermarkOpensWithTheDefaults) {
  const Values values = Read(document.GetWatermark());
  EXPECT_EQ(values.type, DGWatermark::kTypeNone);
  // The same -1 that ZoomOfScaleText gives for "Auto".
  EXPECT_EQ(values.zoom, -1);
  EXPECT_TRUE(values.text.empty());
  EXPECT_EQ(values.fontName, L"Arial");
  EXPECT_EQ(values.sizeText, L"Auto");
  EXPECT_TRUE(values.halfTransparent);
  EXPECT_TRUE(values.gray);
}

TEST_F(WatermarkApplyTest, EachApplyIsOneStepWhoseUndoRestoresTheSavedBytes) {
  const std::string none = Saved();
  Values text = Read(document.GetWatermark());
  text.type = DGWatermark::kTypeText;
  text.text = L"DRAFT";
  text.sizeText = L"Auto";
  text.mode = DGWatermark::kModeDiagonal;
  // The top byte, the alpha, is zero here; the stored colour is expected with 0xFF in its place.
  text.color = 0x00336699;
  Apply(text);
  // The reference is read again after the second Apply, so the test relies on the document keeping
  // the same watermark object.
  const DGWatermark& mark = document.GetWatermark();
  EXPECT_EQ(mark.GetType(), DGWatermark::kTypeText);
  EXPECT_EQ(mark.GetFontSize(), 0);
  // halfTransparent was not set above: it is still the true that Read gave for a document without
  // watermark.
  EXPECT_EQ(mark.GetTransparency(), 128);
  EXPECT_EQ(mark.GetColor(), 0xFF336699u) << "stored opaque";
  const std::string drafted = Saved();

  // The other fields keep the values of the first Apply, so the two steps differ in these three
  // alone.
  text.text = L"FINAL";
  text.halfTransparent = false;
  text.sizeText = L"144";
  Apply(text);
  EXPECT_EQ(mark.GetText(), L"FINAL");
  EXPECT_EQ(mark.GetTransparency(), 255);
  EXPECT_EQ(mark.GetFontSize(), 144);
  EXPECT_EQ(document.GetActionManager().GetUndoDepth(), 2);

  // One step at a time, so that each undo is compared with the bytes saved just before the step it
  // takes back.
  document.GetActionManager().Undo(1);
  EXPECT_EQ(Saved(), drafted);
  document.GetActionManager().Undo(1);
  EXPECT_EQ(Saved(), none);
}

TEST_F(WatermarkApplyTest, APictureWatermarkKeepsItsPictureWhenNoNewFileIsChosen) {
  Gdiplus::Bitmap picture(8, 6, Gdiplus::PixelFormat32bppARGB);
  DGWatermark& mark = document.GetWatermark();
  mark.SetWatermarkPicture();
  mark.SetImage(&picture);
  const std::string before = Saved();
  // The values are read from the mark and two of them changed; no picture file is named, so Apply
  // has to leave the 8 by 6 image in place.
  Values values = Read(mark);
  values.zoom = ZoomOfScaleText(L"50");
  values.gray = false;
  Apply(values);
  ASSERT_TRUE(mark.GetImage());
  EXPECT_EQ(mark.GetImage()->GetWidth(), 8u);
  EXPECT_FLOAT_EQ(mark.GetZoom(), 0.5f);
  EXPECT_FALSE(mark.IsGray());
  document.GetActionManager().Undo(1);
  EXPECT_EQ(Saved(), before);
}

}  // namespace
