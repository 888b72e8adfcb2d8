// The player's entry points: metafile bytes drawn by the drawing layer,
// conversion into recordings, runs without a target, and the guard that
// keeps runs from nesting.
#include "model/render/emf/tests/EmfTestSupport.h"

namespace EmfTest {
namespace {

using Gdiplus::RectF;

// A red square (10, 10)-(50, 50) on a 100-pixel frame.
std::vector<BYTE> RedSquare() {
  // With the null pen selected the square has no outline, so its edges lie exactly where the fill
  // ends and the probes need no allowance for a pen width.
  EmfRecordWriter w;
  SolidBrush(w, 1, kRefRed);
  NullPen(w);
  Poly(w, Emf::EMR_POLYGON, {10, 10, 50, 10, 50, 50, 10, 50});
  return Finish(w);
}

TEST(EmfPlayer, MetafileBytesDrawOntoTheDestinationRectangle) {
  const std::vector<BYTE> bytes = RedSquare();
  Gdiplus::Metafile metafile(bytes.data(), bytes.size());
  Canvas canvas(200);
  ASSERT_EQ(Gdiplus::Ok, canvas.G().DrawImage(&metafile, RectF(0, 0, 200, 200)));
  // The 100-pixel frame lands on 200 pixels, so the square covers 20 to 100 both ways. (120, 120)
  // is past its far edge, and (10, 10) would be red only if the scale were lost.
  EXPECT_EQ(kRed, canvas.At(60, 60));  // (30, 30) doubled
  EXPECT_EQ(kWhite, canvas.At(120, 120));
  EXPECT_EQ(kWhite, canvas.At(10, 10));
}

TEST(EmfPlayer, PlayingKeepsTheCallersTransformAndClip) {
  Canvas canvas(100);
  canvas.G().TranslateTransform(40, 0);
  // The clip is set after the translation and so is moved by it: it covers x from 40 and y from 0
  // to 60, which leaves the moved square, x 50 to 90, whole.
  canvas.G().SetClip(RectF(0, 0, 100, 60));
  const Gdiplus::Matrix before = [&] {
    Gdiplus::Matrix m;
    canvas.G().GetTransform(&m);
    return m;
  }();
  EXPECT_EQ(1u, canvas.Play(RedSquare(), RectF(0, 0, 100, 100)));
  EXPECT_EQ(kRed, canvas.At(70, 30));  // moved by the caller's transform
  // (30, 30) is inside the square as recorded, so it turns red if the player replaces the caller's
  // transform instead of adding to it.
  EXPECT_EQ(kWhite, canvas.At(30, 30));
  Gdiplus::Matrix after;
  canvas.G().GetTransform(&after);
  EXPECT_TRUE(after.Equals(&before));
}

TEST(EmfPlayer, ConversionRecordsTheRecordsIntoARecording) {
  const std::vector<BYTE> bytes = RedSquare();
  const Gdiplus::Metafile source(bytes.data(), bytes.size());
  Gdiplus::Metafile target(RectF(0, 0, 100, 100), Gdiplus::MetafileFrameUnitPixel);
  EXPECT_EQ(1u, Emf::EmfParser::ToEmfPlus(&source, &target));
  Canvas canvas(100);
  canvas.G().DrawImage(&target, RectF(0, 0, 100, 100));
  EXPECT_EQ(kRed, canvas.At(30, 30));
  EXPECT_EQ(kWhite, canvas.At(70, 70));
}

TEST(EmfPlayer, RunsThatDrawNothingStillReportPlayed) {
  EmfRecordWriter w;
  // Both records only set state and leave no marks. The result must still be 1, because it tells
  // that the records were played and not that something was drawn.
  w.Record(Emf::EMR_SETMAPPERFLAGS, {1});
  w.Record(Emf::EMR_SETCOLORADJUSTMENT, {0});
  const std::vector<BYTE> ignored = Finish(w);
  const Gdiplus::Metafile source(ignored.data(), ignored.size());
  Gdiplus::Metafile target(RectF(0, 0, 100, 100), Gdiplus::MetafileFrameUnitPixel);
  EXPECT_EQ(1u, Emf::EmfParser::ToEmfPlus(&source, &target));
  // Without a target every record plays against a graphics that draws nothing.
  const std::vector<BYTE> square = RedSquare();
  const Gdiplus::Metafile drawn(square.data(), square.size());
  EXPECT_EQ(1u, Emf::EmfParser::ToEmfPlus(&drawn, nullptr));
  // The two hints select the text mode tested below, which has to cope with a null target as well.
  EXPECT_EQ(1u, Emf::EmfParser::ToEmfPlus(&drawn, nullptr, Gdiplus::TextRenderingHintClearTypeGridFit,
                                          Gdiplus::SmoothingModeHighSpeed));
}

TEST(EmfPlayer, MissingGraphicsOrSourcePlaysNothing) {
  const std::vector<BYTE> bytes = RedSquare();
  const Gdiplus::Metafile metafile(bytes.data(), bytes.size());
  EXPECT_EQ(0u, Emf::EmfParser::PlayEmf(nullptr, &metafile, RectF(0, 0, 10, 10)));
  Canvas canvas;
  EXPECT_EQ(0u, Emf::EmfParser::PlayEmf(&canvas.G(), nullptr, RectF(0, 0, 10, 10)));
  EXPECT_EQ(0u, Emf::EmfParser::ToEmfPlus(nullptr, nullptr));
  // Eight bytes cannot hold a metafile header, so the object exists but has nothing to play.
  const BYTE junk[] = {1, 2, 3, 4, 5, 6, 7, 8};
  const Gdiplus::Metafile notAMetafile(junk, sizeof junk);
  EXPECT_EQ(0u, Emf::EmfParser::PlayEmf(&canvas.G(), &notAMetafile, RectF(0, 0, 10, 10)));
  // Covers both calls that were given a real canvas, the null source and the junk bytes.
  EXPECT_TRUE(canvas.AllWhite());
}

// Rich-text output is centred in the play box by its window extent.
TEST(EmfPlayer, TextModeCentresByTheWindowExtent) {
  EmfRecordWriter w;
  // The extent is half the 100-pixel box, which leaves 50 pixels to share out. The rectangle 0 to
  // 10 moves by 25 to 25 to 35, so (5, 5) is red only if the shift is missing.
  w.Record(Emf::EMR_SETWINDOWEXTEX, {50, 50});
  SolidBrush(w, 1, kRefRed);
  NullPen(w);
  w.Record(Emf::EMR_RECTANGLE, {0, 0, 10, 10});
  const std::vector<BYTE> bytes = Finish(w);
  const Gdiplus::Metafile source(bytes.data(), bytes.size());
  Gdiplus::Metafile target(RectF(0, 0, 100, 100), Gdiplus::MetafileFrameUnitPixel);
  ASSERT_EQ(1u, Emf::EmfParser::ToEmfPlus(&source, &target, Gdiplus::TextRenderingHintClearTypeGridFit,
                                          Gdiplus::SmoothingModeHighSpeed));
  Canvas canvas(100);
  canvas.G().DrawImage(&target, RectF(0, 0, 100, 100));
  EXPECT_EQ(kRed, canvas.At(30, 30));  // shifted by ((100 - 50) / 2, (100 - 50) / 2)
  EXPECT_EQ(kWhite, canvas.At(5, 5));
}

}  // namespace
}  // namespace EmfTest
