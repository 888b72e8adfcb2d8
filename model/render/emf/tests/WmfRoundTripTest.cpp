// A Windows metafile of a drawing in twips (a placeable box at 1440 units
// an inch, as word processors write them) looks like the same drawing
// done directly: played as it is, and after the round trip a metafile
// item makes of it (converted to EMF, replayed into a recording, written
// as EMF and read back).
#include <algorithm>

#include "model/render/emf/tests/EmfTestSupport.h"
#include "model/render/emf/tests/StrayPixels.h"
#include "platform/gdiplus/drawing/HatchBrush.h"
#include "platform/gdiplus/drawing/Pen.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/FontSystem.h"
#include "platform/gdiplus/text/StringFormat.h"

namespace EmfTest {
namespace {

using namespace Gdiplus;

constexpr int kSceneWidth = 160, kSceneHeight = 150;
constexpr int kMaxWmfStrayPixels = 12;
constexpr int kTwips = 15;  // twips a pixel at 96 DPI

// Pixels as twips, the metafile's logical units.
constexpr int32_t T(int pixels) { return pixels * kTwips; }

class WmfRoundTrip : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(FontSystem::Instance().UseConfiguration(QUILLO_FONTS_CONF)); }
};

// A 4 by 3 picture of colour steps.
ARGB Step(int x, int y) { return 0xFF000000 | ARGB(60 * x) << 16 | ARGB(80 * y) << 8 | 90; }

// Windows pens end and join lines round.
void RoundLikeWindowsPens(Pen& pen) {
  pen.SetLineCap(LineCapRound, LineCapRound, DashCapRound);
  pen.SetLineJoin(LineJoinRound);
}

// Solid and hatch fills, pens of several widths, a polygon, text, a
// stretched bitmap and a clipped ellipse.
void DrawWmfScene(Graphics& g) {
  g.SetSmoothingMode(SmoothingModeAntiAlias);
  const Gdiplus::SolidBrush blue(Color(255, 30, 60, 200));
  g.FillRectangle(&blue, 8, 8, 50, 30);

  const PointF corners[] = {PointF(70, 40), PointF(110, 8), PointF(150, 35), PointF(100, 45)};
  const Gdiplus::SolidBrush orange(Color(255, 240, 150, 20));
  g.FillPolygon(&orange, corners, 4);
  Pen red(Color(255, 180, 0, 0), 2);
  RoundLikeWindowsPens(red);
  g.DrawPolygon(&red, corners, 4);

  const HatchBrush hatch(HatchStyleDiagonalCross, Color(255, 0, 100, 0), Color(255, 255, 255, 200));
  g.FillEllipse(&hatch, 10, 50, 60, 40);
  Pen black(Color(255, 0, 0, 0), 3);
  RoundLikeWindowsPens(black);
  g.DrawLine(&black, 10, 100, 150, 100);

  const Gdiplus::SolidBrush ink(Color(255, 20, 20, 20));
  const Font font(L"Arial", 12, FontStyleRegular, UnitPixel);
  g.DrawString(L"Round trip", -1, &font, PointF(80, 55), StringFormat::GenericTypographic(), &ink);

  Bitmap picture(4, 3, PixelFormat32bppARGB);
  for (INT y = 0; y < 3; ++y)
    for (INT x = 0; x < 4; ++x) picture.SetPixel(x, y, Color(Step(x, y)));
  g.SetInterpolationMode(InterpolationModeNearestNeighbor);
  g.DrawImage(&picture, RectF(110, 110, 40, 30));

  g.SetClip(RectF(10, 108, 90, 36));
  const Gdiplus::SolidBrush purple(Color(255, 140, 40, 160));
  g.FillEllipse(&purple, 20, 104, 100, 50);
  g.ResetClip();
}

class SceneWmf {
 public:
  SceneWmf() {
    m_wmf.Record(Emf::META_SETMAPMODE, {Emf::MM_ANISOTROPIC});
    m_wmf.Record(Emf::META_SETWINDOWORG, {0, 0});
    m_wmf.Record(Emf::META_SETWINDOWEXT, {T(kSceneHeight), T(kSceneWidth)});
    NoPen();
    Brush(0, 30, 60, 200);
    m_wmf.Record(Emf::META_RECTANGLE, {T(38), T(58), T(8), T(8)});  // bottom, right, top, left

    Brush(0, 240, 150, 20);
    Pen(T(2), 180, 0, 0);
    m_wmf.Record(Emf::META_POLYGON, {4, T(70), T(40), T(110), T(8), T(150), T(35), T(100), T(45)});

    m_wmf.Record(Emf::META_SETBKMODE, {Emf::OPAQUE});
    m_wmf.Record(Emf::META_SETBKCOLOR, {0xFFFF, 200});
    NoPen();
    Brush(Emf::BS_HATCHED, 0, 100, 0, Emf::HS_LAST);  // diagonal cross
    m_wmf.Record(Emf::META_ELLIPSE, {T(90), T(70), T(50), T(10)});
    m_wmf.Record(Emf::META_SETBKMODE, {Emf::TRANSPARENT});

    Pen(T(3), 0, 0, 0);
    m_wmf.Record(Emf::META_MOVETO, {T(100), T(10)});
    m_wmf.Record(Emf::META_LINETO, {T(100), T(150)});

    Text(T(80), T(55), "Round trip");
    Picture();

    m_wmf.Record(Emf::META_SAVEDC, {});
    m_wmf.Record(Emf::META_INTERSECTCLIPRECT, {T(144), T(100), T(108), T(10)});
    NoPen();
    Brush(0, 140, 40, 160);
    m_wmf.Record(Emf::META_ELLIPSE, {T(154), T(120), T(104), T(20)});
    m_wmf.Record(Emf::META_RESTOREDC, {-1});
  }

  std::vector<BYTE> Bytes() const {
    return m_wmf.Bytes(std::array<int16_t, 5>{0, 0, int16_t(T(kSceneWidth)), int16_t(T(kSceneHeight)), 1440});
  }

 private:
  // A created object takes the lowest free slot; it is selected in place
  // of the object of its kind selected before, which is deleted.
  void Select(int32_t* selected) {
    const int32_t slot = int32_t(std::find(m_used.begin(), m_used.end(), false) - m_used.begin());
    m_used[size_t(slot)] = true;
    m_wmf.Record(Emf::META_SELECTOBJECT, {slot});
    if (*selected >= 0) {
      m_wmf.Record(Emf::META_DELETEOBJECT, {*selected});
      m_used[size_t(*selected)] = false;
    }
    *selected = slot;
  }
  void Brush(int32_t style, int r, int g, int b, int32_t hatch = 0) {
    m_wmf.Record(Emf::META_CREATEBRUSHINDIRECT, {style, g << 8 | r, b, hatch});
    Select(&m_brush);
  }
  void Pen(int32_t width, int r, int g, int b) {
    m_wmf.Record(Emf::META_CREATEPENINDIRECT, {0, width, 0, g << 8 | r, b});
    Select(&m_pen);
  }
  void NoPen() {
    m_wmf.Record(Emf::META_CREATEPENINDIRECT, {5, 0, 0, 0, 0});
    Select(&m_pen);
  }
  // Arial of a 12-pixel em, dark grey, drawn from the top left.
  void Text(int32_t x, int32_t y, const std::string& text) {
    Fields font;
    font.I16(int16_t(-T(12))).I16(0).I16(0).I16(0).I16(400).U32(0).U32(0);
    const std::string face = std::string("Arial").append(32 - 5, '\0');
    for (char c : face) font.U8(uint8_t(c));
    m_wmf.Raw(Emf::META_CREATEFONTINDIRECT, font.Data());
    Select(&m_font);
    m_wmf.Record(Emf::META_SETTEXTCOLOR, {20 << 8 | 20, 20});
    Fields words;
    words.I16(int16_t(text.size()));
    for (char c : text) words.U8(uint8_t(c));
    if (text.size() % 2) words.U8(0);
    words.I16(int16_t(y)).I16(int16_t(x));
    m_wmf.Raw(Emf::META_TEXTOUT, words.Data());
  }
  // The colour steps stretched onto (110, 110, 40, 30).
  void Picture() {
    const Dib dib = MakeDib(4, 3, Step);
    Fields f;
    f.U32(Emf::SRCCOPY).U16(0).I16(3).I16(4).I16(0).I16(0);  // usage, source height, width, y, x
    f.I16(int16_t(T(30))).I16(int16_t(T(40))).I16(int16_t(T(110))).I16(int16_t(T(110)));
    f.Bytes(dib.info).Bytes(dib.bits);
    m_wmf.Raw(Emf::META_STRETCHDIB, f.Data());
  }

  Wmf m_wmf;
  std::array<bool, 8> m_used{};  // the header's object count
  int32_t m_pen = -1, m_brush = -1, m_font = -1;
};

TEST_F(WmfRoundTrip, PlayedWindowsMetafileLooksAsTheDirectDrawing) {
  Canvas direct(kSceneWidth);
  DrawWmfScene(direct.G());
  const std::vector<BYTE> bytes = SceneWmf().Bytes();
  Metafile metafile(bytes.data(), bytes.size());
  Canvas played(kSceneWidth);
  ASSERT_EQ(Ok, played.G().DrawImage(&metafile, RectF(0, 0, kSceneWidth, kSceneHeight)));
  EXPECT_LE(StrayPixels(direct, played, kSceneWidth, kSceneHeight, kMaxWmfStrayPixels, "wmf-played"),
            kMaxWmfStrayPixels);
}

TEST_F(WmfRoundTrip, ConvertedRecordedAndWrittenLooksAsTheDirectDrawing) {
  Canvas direct(kSceneWidth);
  DrawWmfScene(direct.G());
  const std::vector<BYTE> wmf = SceneWmf().Bytes();
  const std::vector<BYTE> emf = Emf::EmfParser::ConvertWMFtoEMF(wmf.size(), wmf.data());
  const Metafile converted(emf.data(), emf.size());
  ASSERT_EQ(converted.GetWidth(), UINT(kSceneWidth));
  ASSERT_EQ(converted.GetHeight(), UINT(kSceneHeight));
  Metafile recording(RectF(0, 0, kSceneWidth, kSceneHeight), MetafileFrameUnitPixel);
  ASSERT_EQ(1u, Emf::EmfParser::ToEmfPlus(&converted, &recording));
  std::vector<BYTE> written;
  ASSERT_EQ(Ok, recording.GetBytes(&written));
  Metafile reread(written.data(), written.size());
  EXPECT_EQ(reread.GetWidth(), UINT(kSceneWidth));
  EXPECT_EQ(reread.GetHeight(), UINT(kSceneHeight));
  Canvas played(kSceneWidth);
  ASSERT_EQ(Ok, played.G().DrawImage(&reread, PointF(0, 0)));
  EXPECT_LE(StrayPixels(direct, played, kSceneWidth, kSceneHeight, kMaxWmfStrayPixels, "wmf-round-trip"),
            kMaxWmfStrayPixels);
}

}  // namespace
}  // namespace EmfTest
