// The drawing records: figures, curves, paths, pixels, gradients and text.
#include "model/render/emf/tests/EmfTestSupport.h"

namespace EmfTest {
namespace {

using Emf::EmfRecordWriter;

std::vector<BYTE> Squares(int32_t fillMode) {
  EmfRecordWriter w;
  SolidBrush(w, 1, kRefRed);
  NullPen(w);
  w.Record(Emf::EMR_SETPOLYFILLMODE, {fillMode});
  Fields f = NoBounds();
  f.U32(2).U32(8).U32(4).U32(4);
  for (int32_t v : {10, 10, 90, 10, 90, 90, 10, 90, 30, 30, 70, 30, 70, 70, 30, 70}) f.I32(v);
  w.Record(Emf::EMR_POLYPOLYGON, f);
  return Finish(w);
}

TEST(EmfDrawing, PolyPolygonsCutHolesInAlternateModeOnly) {
  Canvas alternate, winding;
  alternate.Play(Squares(1));
  winding.Play(Squares(2));
  EXPECT_EQ(kRed, alternate.At(20, 20));
  EXPECT_EQ(kWhite, alternate.At(50, 50));
  EXPECT_EQ(kRed, winding.At(20, 20));
  EXPECT_EQ(kRed, winding.At(50, 50));
}

TEST(EmfDrawing, SolidPolygonsWithoutPenGetASeamInTheirColour) {
  EmfRecordWriter w;
  SolidBrush(w, 1, kRefRed);
  NullPen(w);
  Poly(w, Emf::EMR_POLYGON, {10, 10, 50, 10, 50, 50, 10, 50});
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kRed, canvas.At(30, 30));
  const Gdiplus::Color seam(canvas.At(50, 30));  // half covered by the one-unit outline
  EXPECT_NE(kWhite, seam.GetValue());
  EXPECT_EQ(255, seam.GetR());
  EXPECT_EQ(kWhite, canvas.At(53, 30));
}

TEST(EmfDrawing, SixteenBitPointsDrawAsWideOnes) {
  EmfRecordWriter w;
  SolidBrush(w, 1, kRefBlue);
  NullPen(w);
  Fields f = NoBounds();
  f.U32(4);
  for (int16_t v : {60, 60, 90, 60, 90, 90, 60, 90}) f.I16(v);
  w.Record(Emf::EMR_POLYGON16, f);
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kBlue, canvas.At(75, 75));
  EXPECT_EQ(kWhite, canvas.At(50, 50));
}

TEST(EmfDrawing, ClosedFiguresFillAndOutline) {
  EmfRecordWriter w;
  SolidBrush(w, 1, kRefRed);
  SolidPen(w, 2, kRefBlue, 4);
  w.Record(Emf::EMR_RECTANGLE, {10, 10, 40, 40});
  w.Record(Emf::EMR_ELLIPSE, {60, 10, 90, 40});
  w.Record(Emf::EMR_ROUNDRECT, {10, 60, 40, 90, 20, 20});
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kRed, canvas.At(25, 25));
  EXPECT_EQ(kBlue, canvas.At(10, 25));
  EXPECT_EQ(kRed, canvas.At(75, 25));
  EXPECT_EQ(kWhite, canvas.At(62, 12));  // outside the ellipse's corner
  EXPECT_EQ(kRed, canvas.At(25, 75));
  EXPECT_EQ(kWhite, canvas.At(10, 60));  // cut off by the rounded corner
}

// An arc whose start and end points coincide is the whole ellipse.
TEST(EmfDrawing, ArcWithEqualEndsIsTheFullEllipse) {
  EmfRecordWriter w;
  SolidPen(w, 1, kRefBlue, 4);
  w.Record(Emf::EMR_ARC, {10, 10, 90, 90, 90, 50, 90, 50});
  Canvas canvas;
  canvas.Play(Finish(w));
  for (auto [x, y] : {std::pair{10, 50}, {90, 50}, {50, 10}, {50, 90}}) EXPECT_EQ(kBlue, canvas.At(x, y));
  EXPECT_EQ(kWhite, canvas.At(50, 50));
}

struct PieCase {
  int32_t direction;
  uint32_t type;
  std::pair<int, int> filled;
  std::pair<int, int> empty;
};

// From the right-hand point to the top point: counter-clockwise by default
// that is the upper right quarter, clockwise the other three.
TEST(EmfDrawing, PiesAndChordsFollowTheArcDirection) {
  for (const PieCase& c : {PieCase{1, Emf::EMR_PIE, {65, 35}, {35, 65}}, PieCase{2, Emf::EMR_PIE, {35, 65}, {65, 35}},
                           PieCase{1, Emf::EMR_CHORD, {75, 25}, {55, 45}}}) {
    EmfRecordWriter w;
    SolidBrush(w, 1, kRefRed);
    NullPen(w);
    w.Record(Emf::EMR_SETARCDIRECTION, {c.direction});
    w.Record(c.type, {10, 10, 90, 90, 90, 50, 50, 10});
    Canvas canvas;
    canvas.Play(Finish(w));
    EXPECT_EQ(kRed, canvas.At(c.filled.first, c.filled.second)) << c.type << " " << c.direction;
    EXPECT_EQ(kWhite, canvas.At(c.empty.first, c.empty.second)) << c.type << " " << c.direction;
  }
}

TEST(EmfDrawing, LinesStartAtTheCurrentPosition) {
  EmfRecordWriter w;
  SolidPen(w, 1, kRefBlue, 4);
  w.Record(Emf::EMR_MOVETOEX, {10, 20});
  w.Record(Emf::EMR_LINETO, {90, 20});
  Poly(w, Emf::EMR_POLYLINETO, {90, 80});  // continues from (90, 20)
  Poly(w, Emf::EMR_POLYLINE, {10, 50, 40, 50});
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kBlue, canvas.At(50, 20));
  EXPECT_EQ(kBlue, canvas.At(90, 60));
  EXPECT_EQ(kBlue, canvas.At(25, 50));
  EXPECT_EQ(kWhite, canvas.At(60, 50));
}

TEST(EmfDrawing, BeziersNeedWholeSegments) {
  EmfRecordWriter w;
  SolidPen(w, 1, kRefBlue, 4);
  Poly(w, Emf::EMR_POLYBEZIER, {10, 50, 30, 50, 70, 50, 90, 50});
  Poly(w, Emf::EMR_POLYBEZIER, {10, 80, 30, 80, 70, 80});  // one point short: nothing
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kBlue, canvas.At(50, 50));
  EXPECT_EQ(kWhite, canvas.At(50, 80));
}

TEST(EmfDrawing, PolyDrawTurnsPointTypesIntoFigures) {
  EmfRecordWriter w;
  SolidPen(w, 1, kRefBlue, 4);
  SolidBrush(w, 2, kRefRed);
  Fields f = NoBounds();
  f.U32(4);
  for (int32_t v : {10, 10, 90, 10, 90, 90, 10, 90}) f.I32(v);
  for (BYTE type : {6, 2, 2, 3}) f.U8(type);  // move, line, line, line and close
  w.Record(Emf::EMR_POLYDRAW, f);
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kBlue, canvas.At(50, 10));
  EXPECT_EQ(kBlue, canvas.At(10, 50));   // the closing edge
  EXPECT_EQ(kWhite, canvas.At(50, 50));  // never filled
}

TEST(EmfDrawing, AngleArcDrawsALineAndTheArc) {
  EmfRecordWriter w;
  SolidPen(w, 1, kRefBlue, 4);
  w.Record(Emf::EMR_MOVETOEX, {0, 50});
  Fields f;
  f.I32(50).I32(50).U32(30).F32(0).F32(180);
  w.Record(Emf::EMR_ANGLEARC, f);
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kBlue, canvas.At(10, 50));  // the line to the arc's start (80, 50)
  EXPECT_EQ(kBlue, canvas.At(50, 20));  // the arc over the top
  EXPECT_EQ(kWhite, canvas.At(50, 80));
}

// The rectangle goes into the path and is filled once; the ellipse after
// the path draws by itself.
TEST(EmfDrawing, FiguresInAnOpenPathWaitForThePathRecords) {
  EmfRecordWriter w;
  SolidBrush(w, 1, kRefRed);
  NullPen(w);
  w.Record(Emf::EMR_BEGINPATH, {});
  w.Record(Emf::EMR_RECTANGLE, {10, 10, 40, 40});
  w.Record(Emf::EMR_ENDPATH, {});
  w.Record(Emf::EMR_FILLPATH, {0, 0, 0, 0});
  w.Record(Emf::EMR_ELLIPSE, {50, 50, 90, 90});
  SolidBrush(w, 2, kRefBlue);
  w.Record(Emf::EMR_FILLPATH, {0, 0, 0, 0});  // the path is used up
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kRed, canvas.At(25, 25));
  EXPECT_EQ(kRed, canvas.At(70, 70));
}

TEST(EmfDrawing, StrokeAndFillPathDoesBoth) {
  EmfRecordWriter w;
  SolidBrush(w, 1, kRefRed);
  SolidPen(w, 2, kRefBlue, 6);
  w.Record(Emf::EMR_BEGINPATH, {});
  w.Record(Emf::EMR_MOVETOEX, {20, 20});
  Poly(w, Emf::EMR_POLYLINETO, {80, 20, 80, 80, 20, 80});
  w.Record(Emf::EMR_CLOSEFIGURE, {});
  w.Record(Emf::EMR_ENDPATH, {});
  w.Record(Emf::EMR_STROKEANDFILLPATH, {0, 0, 0, 0});
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kRed, canvas.At(50, 50));
  EXPECT_EQ(kBlue, canvas.At(20, 50));  // the closing edge stroked
}

TEST(EmfDrawing, SetPixelPaintsOnePixel) {
  EmfRecordWriter w;
  w.Record(Emf::EMR_SETPIXELV, {5, 7, kRefGreen});
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kGreen, canvas.At(5, 7));
  EXPECT_EQ(kWhite, canvas.At(6, 7));
  EXPECT_EQ(kWhite, canvas.At(5, 8));
}

// A white square in a thick blue outline (20 to 60), then a flood fill
// from the seed with a brush of the given kind (a solid green brush, or a
// hatched one on a red background).
std::vector<BYTE> OutlineFloodFilled(int32_t x, int32_t y, int32_t colorRef, int32_t mode, bool hatched = false) {
  EmfRecordWriter w;
  SolidBrush(w, 1, 0xFFFFFF);
  SolidPen(w, 2, kRefBlue, 4);
  w.Record(Emf::EMR_RECTANGLE, {20, 20, 60, 60});
  w.Record(Emf::EMR_SETBKCOLOR, {kRefRed});
  if (hatched)
    w.Record(Emf::EMR_CREATEBRUSHINDIRECT, {3, int32_t(Emf::BS_HATCHED), kRefGreen, 0});
  else
    w.Record(Emf::EMR_CREATEBRUSHINDIRECT, {3, 0, kRefGreen, 0});
  w.Record(Emf::EMR_SELECTOBJECT, {3});
  w.Record(Emf::EMR_EXTFLOODFILL, {x, y, colorRef, mode});
  return Finish(w);
}

TEST(EmfDrawing, FloodFillsStopAtTheBorderOrTheSurfaceEnd) {
  struct Case {
    int32_t x, y, colorRef, mode;
    bool hatched;
    ARGB inside, outside;
  };
  constexpr int32_t kRefWhite = 0xFFFFFF;
  const Case cases[] = {
      {40, 40, kRefBlue, 0, false, kGreen, kWhite},   // up to the blue border, from inside
      {5, 5, kRefBlue, 0, false, kWhite, kGreen},     // from outside
      {40, 40, kRefWhite, 1, false, kGreen, kWhite},  // over the white surface
      {5, 5, kRefWhite, 1, false, kWhite, kGreen},
      {40, 40, kRefBlue, 0, true, kRed, kWhite},     // a hatched brush fills with its background
      {40, 40, kRefRed, 1, false, kWhite, kWhite},   // the seed is not of the surface's colour
      {20, 40, kRefBlue, 0, false, kWhite, kWhite},  // the seed is on the border
  };
  for (const Case& c : cases) {
    Canvas canvas;
    canvas.Play(OutlineFloodFilled(c.x, c.y, c.colorRef, c.mode, c.hatched));
    const std::string name = std::to_string(c.x) + "," + std::to_string(c.y) + " mode " + std::to_string(c.mode);
    EXPECT_EQ(c.inside, canvas.At(40, 40)) << name;
    EXPECT_EQ(c.inside, canvas.At(23, 57)) << name;  // the corner of the inside
    EXPECT_EQ(c.outside, canvas.At(5, 5)) << name;
    EXPECT_EQ(c.outside, canvas.At(95, 95)) << name;
    EXPECT_EQ(kBlue, canvas.At(20, 40)) << name;
  }
}

// A recording holds no pixels to fill from: the outline is recorded and
// replays, the fill is left out.
TEST(EmfDrawing, FloodFillsDrawNothingIntoARecording) {
  Gdiplus::Metafile recording(Gdiplus::RectF(0, 0, 100, 100), Gdiplus::MetafileFrameUnitPixel);
  {
    Gdiplus::Graphics g(&recording);
    const std::vector<BYTE> bytes = OutlineFloodFilled(40, 40, kRefBlue, 0);
    Gdiplus::Metafile played(bytes.data(), bytes.size());
    ASSERT_EQ(Gdiplus::Ok, g.DrawImage(&played, Gdiplus::RectF(0, 0, 100, 100)));
  }
  Canvas canvas;
  ASSERT_EQ(Gdiplus::Ok, canvas.G().DrawImage(&recording, Gdiplus::RectF(0, 0, 100, 100)));
  EXPECT_EQ(kBlue, canvas.At(20, 40));
  EXPECT_EQ(kWhite, canvas.At(40, 40));
}

void Vertex(Fields& f, int32_t x, int32_t y, uint16_t r, uint16_t g, uint16_t b) {
  f.I32(x).I32(y).U16(r).U16(g).U16(b).U16(0);
}

TEST(EmfDrawing, RectangleGradientsRunAlongTheirAxis) {
  for (uint32_t mode : {0u, 1u}) {
    Fields f = NoBounds();
    f.U32(2).U32(1).U32(mode);
    Vertex(f, 0, 0, 0xFF00, 0, 0);
    Vertex(f, 100, 100, 0, 0, 0xFF00);
    f.U32(0).U32(1);
    EmfRecordWriter w;
    w.Record(Emf::EMR_GRADIENTFILL, f);
    Canvas canvas;
    canvas.Play(Finish(w));
    const Gdiplus::Color early(mode == 0 ? canvas.At(5, 50) : canvas.At(50, 5));
    const Gdiplus::Color late(mode == 0 ? canvas.At(95, 50) : canvas.At(50, 95));
    EXPECT_GT(early.GetR(), 200) << mode;
    EXPECT_LT(early.GetB(), 50) << mode;
    EXPECT_GT(late.GetB(), 200) << mode;
    EXPECT_LT(late.GetR(), 50) << mode;
  }
}

TEST(EmfDrawing, TriangleGradientsBlendTheirCorners) {
  Fields f = NoBounds();
  f.U32(3).U32(1).U32(2);
  Vertex(f, 0, 0, 0xFF00, 0, 0);
  Vertex(f, 100, 0, 0, 0xFF00, 0);
  Vertex(f, 0, 100, 0, 0, 0xFF00);
  f.U32(0).U32(1).U32(2);
  EmfRecordWriter w;
  w.Record(Emf::EMR_GRADIENTFILL, f);
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_GT(Gdiplus::Color(canvas.At(3, 3)).GetR(), 180);
  EXPECT_GT(Gdiplus::Color(canvas.At(90, 3)).GetG(), 150);
  EXPECT_EQ(kWhite, canvas.At(90, 90));
}

// A font of 20 pixels with the face the tests pin; the text that follows
// stands on its baseline unless a test aligns it otherwise.
void PinnedFont(EmfRecordWriter& w, int32_t index, bool underline = false, bool strikeOut = false) {
  Fields f;
  f.I32(index).I32(-20).I32(0).I32(0).I32(0).I32(400);
  f.U8(0).U8(underline ? 1 : 0).U8(strikeOut ? 1 : 0).U8(0).U8(0).U8(0).U8(0).U8(0);
  const char16_t face[] = u"Liberation Sans";
  for (int i = 0; i < 32; ++i) f.U16(i < 15 ? static_cast<uint16_t>(face[i]) : 0);
  w.Record(Emf::EMR_EXTCREATEFONTINDIRECTW, f);
  w.Record(Emf::EMR_SELECTOBJECT, {index});
  w.Record(Emf::EMR_SETTEXTALIGN, {24});
}

// Text at the reference point with one advance per character.
void Text(EmfRecordWriter& w, int32_t x, int32_t y, std::u16string_view text, std::vector<int32_t> advances,
          uint32_t options = 0) {
  const uint32_t stringAt = 76, advancesAt = stringAt + uint32_t((text.size() * 2 + 3) & ~size_t(3));
  Fields f = NoBounds();
  f.I32(2).F32(1).F32(1).I32(x).I32(y).U32(uint32_t(text.size())).U32(stringAt).U32(options);
  f.I32(0).I32(0).I32(-1).I32(-1).U32(advances.empty() ? 0 : advancesAt);
  for (char16_t c : text) f.U16(static_cast<uint16_t>(c));
  f.Align4();
  for (int32_t a : advances) f.I32(a);
  w.Record(Emf::EMR_EXTTEXTOUTW, f);
}

int DarkInColumns(const Canvas& canvas, int x0, int x1, int y0, int y1) {
  int n = 0;
  for (int x = x0; x < x1; ++x)
    for (int y = y0; y < y1; ++y) n += Gdiplus::Color(canvas.At(x, y)).GetG() < 128;
  return n;
}

TEST(EmfDrawing, TextCharactersStandAtTheirAdvances) {
  EmfRecordWriter w;
  PinnedFont(w, 1);
  w.Record(Emf::EMR_SETBKMODE, {1});
  Text(w, 10, 50, u"II", {60, 10});
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_GT(DarkInColumns(canvas, 10, 20, 30, 55), 0);
  EXPECT_EQ(0, DarkInColumns(canvas, 25, 65, 0, 100));
  EXPECT_GT(DarkInColumns(canvas, 70, 80, 30, 55), 0);
  EXPECT_EQ(0, DarkInColumns(canvas, 0, 100, 55, 100));  // baseline alignment: nothing below
}

TEST(EmfDrawing, TextAlignmentMovesTheText) {
  EmfRecordWriter w;
  PinnedFont(w, 1);
  w.Record(Emf::EMR_SETBKMODE, {1});
  w.Record(Emf::EMR_SETTEXTALIGN, {2 | 0});  // right, top
  Text(w, 90, 10, u"I", {10});
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_GT(DarkInColumns(canvas, 80, 90, 10, 35), 0);
  EXPECT_EQ(0, DarkInColumns(canvas, 0, 78, 0, 100));
}

// A device context starts with text hanging from its top, the black pen
// and the white brush.
TEST(EmfDrawing, DefaultsAreThoseOfADeviceContext) {
  EmfRecordWriter w;
  PinnedFont(w, 1);
  w.Record(Emf::EMR_SETTEXTALIGN, {0});
  w.Record(Emf::EMR_SETBKMODE, {1});
  Text(w, 10, 10, u"I", {10});
  w.Record(Emf::EMR_RECTANGLE, {40, 40, 90, 90});
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_GT(DarkInColumns(canvas, 10, 20, 10, 30), 0);
  EXPECT_EQ(0, DarkInColumns(canvas, 0, 100, 0, 9));
  EXPECT_LT(Gdiplus::Color(canvas.At(40, 60)).GetR(), 160);  // a hairline on a pixel edge
  EXPECT_EQ(kWhite, canvas.At(60, 60));
}

// Under the gap between the two characters: the underline below the
// baseline, the strike-out above it.
TEST(EmfDrawing, DecorationsAreDrawnByThePlayerAcrossTheAdvances) {
  for (const bool strikeOut : {false, true}) {
    EmfRecordWriter w;
    PinnedFont(w, 1, !strikeOut, strikeOut);
    w.Record(Emf::EMR_SETBKMODE, {1});
    Text(w, 10, 50, u"II", {60, 10});
    Canvas canvas;
    canvas.Play(Finish(w));
    EXPECT_EQ(strikeOut ? 0 : 1, DarkInColumns(canvas, 40, 41, 50, 58) > 0) << strikeOut;
    EXPECT_EQ(strikeOut ? 1 : 0, DarkInColumns(canvas, 40, 41, 35, 48) > 0) << strikeOut;
  }
}

TEST(EmfDrawing, TextWithoutCharactersOrFontDrawsNothing) {
  EmfRecordWriter w;
  w.Record(Emf::EMR_SETBKMODE, {1});
  Text(w, 10, 50, u"I", {10});  // no font yet
  PinnedFont(w, 1);
  Text(w, 10, 50, u"", {});
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_TRUE(canvas.AllWhite());
}

TEST(EmfDrawing, OpaqueTextFillsItsRectangleAndGlyphIndicesDraw) {
  EmfRecordWriter w;
  PinnedFont(w, 1);
  w.Record(Emf::EMR_SETBKCOLOR, {kRefGreen});
  const uint32_t stringAt = 76;
  Fields f = NoBounds();
  f.I32(2).F32(1).F32(1).I32(10).I32(50).U32(1).U32(stringAt).U32(2 | 0x10);
  f.I32(0).I32(60).I32(100).I32(100).U32(0).U16(40).U16(0);  // glyph 40, no advances
  w.Record(Emf::EMR_EXTTEXTOUTW, f);
  Canvas canvas;
  canvas.Play(Finish(w));
  EXPECT_EQ(kGreen, canvas.At(50, 80));
  EXPECT_GT(DarkInColumns(canvas, 0, 100, 20, 55), 0);
}

TEST(EmfDrawing, TextInAnOpenPathBecomesOutlines) {
  EmfRecordWriter w;
  PinnedFont(w, 1);
  SolidBrush(w, 2, kRefRed);
  w.Record(Emf::EMR_BEGINPATH, {});
  Text(w, 10, 50, u"I", {10});
  w.Record(Emf::EMR_ENDPATH, {});
  w.Record(Emf::EMR_FILLPATH, {0, 0, 0, 0});
  Canvas canvas;
  canvas.Play(Finish(w));
  int red = 0;
  for (int y = 25; y < 55; ++y)
    for (int x = 8; x < 25; ++x) red += canvas.At(x, y) == kRed;
  EXPECT_GT(red, 10);
}

}  // namespace
}  // namespace EmfTest
