// EMF written from recorded drawing: every file passes a strict reading of
// its structure (sizes, counts, offsets, object handles, path brackets),
// the same drawing always gives the same bytes, the header describes the
// picture, what EMF can express is written as EMF records and the rest as
// blended pixels, and files are written where and when callers expect.
// Where a converter of EMF files is installed, it reads them too.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/drawing/HatchBrush.h"
#include "platform/gdiplus/drawing/LinearGradientBrush.h"
#include "platform/gdiplus/drawing/SolidBrush.h"
#include "platform/gdiplus/emf/EmfRecords.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/imaging/Bitmap.h"
#include "platform/gdiplus/text/Font.h"
#include "platform/gdiplus/text/StringFormat.h"
#include "platform/testing/PinnedFonts.h"
#include "platform/testing/TestFolder.h"

using namespace Gdiplus;
using namespace Emf;

namespace {

// Puts four bytes together in EMF's little-endian order. The index is not checked, so the caller
// must know that at + 3 still lies within the bytes.
uint32_t U32(const std::vector<BYTE>& bytes, size_t at) {
  return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
         uint32_t(bytes[at + 3]) << 24;
}
int32_t I32(const std::vector<BYTE>& bytes, size_t at) { return static_cast<int32_t>(U32(bytes, at)); }

// One record's place in the file. The offset counts from the start of the file, so U32(bytes,
// record.offset + n) reads the field n bytes into the record, with the type at 0 and the size at
// 4.
struct Record {
  uint32_t type;
  size_t offset;
  uint32_t size;
};

// Reads the file as a strict reader would, failing the test on anything a
// reader could trip over; gives the records in order.
std::vector<Record> ReadStrictly(const std::vector<BYTE>& bytes) {
  std::vector<Record> records;
  EXPECT_GE(bytes.size(), HeaderSize);
  // EXPECT_GE notes the failure but lets the function go on, so the return is what keeps the
  // header reads below from running past a short file.
  if (bytes.size() < HeaderSize) return records;
  EXPECT_EQ(EMR_HEADER, U32(bytes, 0));
  EXPECT_EQ(Signature, U32(bytes, 40));
  EXPECT_EQ(bytes.size(), U32(bytes, HeaderBytesOffset));
  // The handle count fills the low 16 bits of this field; the mask drops the half above it. Slot 0
  // belongs to the metafile itself, which is why created objects must have a number above 0 and
  // below this count.
  const uint32_t handles = U32(bytes, HeaderHandlesOffset) & 0xFFFF;
  // Slots holding an object that has been made and not yet deleted. A slot may be used again after
  // its deletion, but not before.
  std::set<uint32_t> alive;
  // Two flags follow the path bracket: begin sets the first, end moves on to the second, and a
  // fill or stroke uses the second up. Painting the same outline twice therefore needs two
  // brackets.
  bool inPath = false, pathEnded = false;
  for (size_t at = 0; at < bytes.size();) {
    EXPECT_LE(at + 8, bytes.size());
    if (at + 8 > bytes.size()) break;
    const Record record{U32(bytes, at), at, U32(bytes, at + 4)};
    EXPECT_GE(record.size, 8u) << "record " << records.size();
    EXPECT_EQ(0u, record.size % 4) << "record " << records.size();
    EXPECT_LE(at + record.size, bytes.size()) << "record " << records.size();
    // The same conditions as the expectations above, repeated because those do not stop the loop.
    // A size of 0 would leave `at` where it is forever, and one past the end would send the field
    // reads outside the bytes.
    if (record.size < 8 || record.size % 4 != 0 || at + record.size > bytes.size()) break;
    records.push_back(record);
    const auto field = [&](size_t offset) { return U32(bytes, at + offset); };
    switch (record.type) {
      case EMR_EXTCREATEPEN:
      case EMR_CREATEBRUSHINDIRECT:
      case EMR_EXTCREATEFONTINDIRECTW:
        EXPECT_GT(field(8), 0u);
        EXPECT_LT(field(8), handles);
        EXPECT_TRUE(alive.insert(field(8)).second) << "object made twice in slot " << field(8);
        if (record.type == EMR_EXTCREATEPEN) {
          // Field 48 counts the pen's dash lengths, four bytes each, so a pen with two of them is
          // 8 bytes longer than the fixed part.
          EXPECT_EQ(ExtCreatePenFixedSize + 4 * field(48), record.size);
        }
        if (record.type == EMR_EXTCREATEFONTINDIRECTW) {
          EXPECT_EQ(ExtCreateFontSize, record.size);
        }
        break;
      case EMR_POLYGON:
        // 28 bytes come before the points, and each point is two 32-bit numbers: a triangle takes
        // 28 + 24 = 52 bytes.
        EXPECT_EQ(28 + 8 * field(24), record.size);
        EXPECT_GE(field(24), 3u);
        break;
      case EMR_SELECTOBJECT:
        // Stock objects belong to the player and are never created in the file, so only handles
        // without that flag are looked up.
        if (!(field(8) & StockObject)) {
          EXPECT_TRUE(alive.count(field(8))) << "selects a missing object";
        }
        break;
      case EMR_DELETEOBJECT:
        EXPECT_EQ(1u, alive.erase(field(8))) << "deletes a missing object";
        break;
      case EMR_BEGINPATH:
        EXPECT_FALSE(inPath);
        inPath = true;
        break;
      case EMR_ENDPATH:
        EXPECT_TRUE(inPath);
        inPath = false;
        pathEnded = true;
        break;
      case EMR_MOVETOEX:
      case EMR_CLOSEFIGURE:
        // Stricter than the format, which also allows a move outside a path: here moves and lines
        // are accepted only as parts of a bracketed path.
        EXPECT_TRUE(inPath);
        break;
      case EMR_POLYLINETO:
      case EMR_POLYBEZIERTO:
        EXPECT_TRUE(inPath);
        EXPECT_EQ(28 + 8 * field(24), record.size);
        if (record.type == EMR_POLYBEZIERTO) {
          // Each curve segment starts at the current point and adds two control points and an end
          // point, so the count must divide by three.
          EXPECT_EQ(0u, field(24) % 3);
        }
        break;
      case EMR_FILLPATH:
      case EMR_STROKEPATH:
        EXPECT_TRUE(pathEnded) << "paints no path";
        pathEnded = false;
        break;
      case EMR_EXTSELECTCLIPRGN:
        // A data size of 0 carries no region and takes the clip away, so there is nothing to
        // measure. Otherwise the data is a region header followed by 16 bytes for each rectangle.
        if (field(8) > 0) {
          EXPECT_EQ(16 + field(8), record.size);
          EXPECT_EQ(RegionDataHeaderSize + 16 * field(24), field(8));
        }
        break;
      case EMR_EXTTEXTOUTW: {
        const uint32_t count = field(44);
        EXPECT_EQ(ExtTextOutFixedSize, field(48));
        // The characters take two bytes each and may be padded to a multiple of four before the
        // advances, hence "at most". With 11 characters the text runs from 76 to 98, the advances
        // start at 100 and the record ends at 100 + 44 = 144.
        EXPECT_LE(field(48) + 2 * count, field(72));
        EXPECT_EQ(field(72) + 4 * count, record.size);
        break;
      }
      case EMR_STRETCHDIBITS:
      case EMR_ALPHABLEND: {
        const bool blend = record.type == EMR_ALPHABLEND;
        // Both picture records hold the same four fields in a row, only at different places:
        // offset and size of the bitmap header, then offset and size of the pixels. `bmi` is where
        // that row starts.
        const size_t bmi = blend ? 84 : 48;
        const uint32_t width = I32(bytes, at + (blend ? 100 : 40)), height = I32(bytes, at + (blend ? 104 : 44));
        EXPECT_EQ(BitmapInfoHeaderSize, field(bmi + 4));
        // The pixels must follow the bitmap header directly, leaving no room for a colour table.
        EXPECT_EQ(field(bmi), field(bmi + 8) - BitmapInfoHeaderSize);
        // Four bytes a pixel, so rows need no padding: a picture of 4 by 3 has 48 bytes. The
        // source size in the record must also agree with the bitmap header's own width and height,
        // checked below.
        EXPECT_EQ(4 * width * height, field(bmi + 12));
        EXPECT_EQ(field(bmi + 8) + field(bmi + 12), record.size);
        EXPECT_EQ(width, U32(bytes, at + field(bmi) + 4));
        EXPECT_EQ(height, U32(bytes, at + field(bmi) + 8));
        break;
      }
      default:
        break;
    }
    at += record.size;
  }
  EXPECT_FALSE(inPath);
  // The header's count includes the header record and the end record, as `records` does. Objects
  // still alive at the end are not counted as a failure.
  EXPECT_EQ(records.size(), U32(bytes, HeaderRecordsOffset));
  EXPECT_FALSE(records.empty() || records.back().type != EMR_EOF) << "no end record";
  return records;
}

// A multiset, so that count() tells how many records of a type there are and not only whether one
// exists.
std::multiset<uint32_t> TypesOf(const std::vector<Record>& records) {
  std::multiset<uint32_t> types;
  for (const Record& record : records) types.insert(record.type);
  return types;
}

// Shapes of every kind EMF writes, pictures, a clip, a turned transform,
// and fills EMF cannot express.
void DrawScene(Graphics& g) {
  g.SetSmoothingMode(SmoothingModeAntiAlias);
  SolidBrush blue(Color(255, 30, 60, 200));
  g.FillRectangle(&blue, 10, 10, 60, 30);
  HatchBrush hatch(HatchStyleCross, Color(255, 0, 0, 0), Color(255, 255, 255, 255));
  g.FillEllipse(&hatch, 80.5F, 10.25F, 50, 35);
  Pen dashed(Color(255, 200, 0, 0), 2.5F);
  dashed.SetDashStyle(DashStyleDash);
  const PointF curve[4] = {PointF(5, 95), PointF(40, 70), PointF(70, 110), PointF(100, 90)};
  g.DrawCurve(&dashed, curve, 4);
  // The clip is set before the rotation, so it stays an upright box from y = 50 to 110 while the
  // line drawn next is turned by 15 degrees.
  g.SetClip(RectF(0, 50, 150, 60));
  g.RotateTransform(15);
  Pen round(Color(255, 0, 120, 0), 4);
  round.SetLineCap(LineCapRound, LineCapRound, DashCapRound);
  g.DrawLine(&round, 20, 60, 120, 60);
  g.ResetTransform();
  g.ResetClip();
  // Keep this fill and the translucent one directly after each other: the first test counts a
  // single alpha blend for the pair. They overlap between x = 60 and 90, so the blend has to
  // combine them.
  LinearGradientBrush gradient(PointF(10, 120), PointF(90, 120), Color(255, 0, 160, 0), Color(255, 250, 220, 0));
  g.FillRectangle(&gradient, 10, 120, 80, 20);
  SolidBrush veil(Color(128, 220, 40, 40));
  g.FillRectangle(&veil, 60, 115, 40, 30);
  // Every pixel is opaque. The scene may hold only one alpha blend, taken by the two fills above,
  // so this picture must be written without adding another.
  Bitmap picture(4, 3);
  for (INT y = 0; y < 3; ++y)
    for (INT x = 0; x < 4; ++x) picture.SetPixel(x, y, Color(255, BYTE(60 * x), BYTE(80 * y), 90));
  g.DrawImage(&picture, RectF(110, 110, 40, 30));
}

// The graphics object is destroyed on return, which ends the recording, so the caller can ask for
// the bytes without getting WrongState. The metafile lives on the heap and does not move while the
// graphics object points at it. `draw` is a plain function pointer, so only lambdas without
// captures fit.
std::unique_ptr<Metafile> Recorded(void (*draw)(Graphics&), const RectF& frame = RectF(0, 0, 160, 150)) {
  auto metafile = std::make_unique<Metafile>(frame, MetafileFrameUnitPixel);
  Graphics g(metafile.get());
  draw(g);
  return metafile;
}

std::vector<BYTE> EmfOf(const Metafile& metafile) {
  std::vector<BYTE> bytes;
  EXPECT_EQ(Ok, metafile.GetBytes(&bytes));
  return bytes;
}

// Binary mode keeps every byte as it is. A file that cannot be opened gives an empty vector, which
// the comparisons then show as a difference.
std::vector<BYTE> ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<BYTE>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class EmfFile : public PinnedFonts {
 protected:
  // Declared before m_folder because members are initialised in this order and m_folder takes its
  // path from here.
  const TestFolder m_scratch;
  const std::filesystem::path m_folder = m_scratch.Path();
};

TEST_F(EmfFile, WritesEachKindOfCallAsItsRecordsAndTheSameDrawingAsTheSameBytes) {
  const std::vector<BYTE> bytes = EmfOf(*Recorded(DrawScene));
  const std::multiset<uint32_t> types = TypesOf(ReadStrictly(bytes));
  for (uint32_t type : {EMR_CREATEBRUSHINDIRECT, EMR_EXTCREATEPEN, EMR_POLYGON, EMR_BEGINPATH, EMR_POLYBEZIERTO,
                        EMR_FILLPATH, EMR_STROKEPATH, EMR_SETWORLDTRANSFORM, EMR_EXTSELECTCLIPRGN, EMR_STRETCHDIBITS,
                        EMR_ALPHABLEND, EMR_SETPOLYFILLMODE})
    EXPECT_TRUE(types.count(type)) << "no record of type " << type;
  // The gradient and the translucent fill follow each other: one blend.
  EXPECT_EQ(1u, types.count(EMR_ALPHABLEND));
  // Two separate recordings must agree byte for byte, so nothing that varies between runs of the
  // writer, such as an address or a time, may reach the file. The lines after this ask the same of
  // writing one recording twice and of a clone.
  EXPECT_EQ(bytes, EmfOf(*Recorded(DrawScene)));
  const std::unique_ptr<Metafile> metafile = Recorded(DrawScene);
  EXPECT_EQ(EmfOf(*metafile), EmfOf(*metafile));
  const std::unique_ptr<Metafile> copy(metafile->Clone());
  EXPECT_EQ(bytes, EmfOf(*copy));
}

TEST_F(EmfFile, HeaderGivesBoundsFrameDeviceAndCounts) {
  // The scene reaches below y = 96, so this frame is shorter than the drawing; the header must
  // give the frame and not the drawing's extent. The bounds have inclusive corners, hence 191 and
  // 95 for 192 by 96 pixels.
  const std::unique_ptr<Metafile> framed = Recorded(DrawScene, RectF(0, 0, 192, 96));
  const std::vector<BYTE> bytes = EmfOf(*framed);
  ReadStrictly(bytes);
  EXPECT_EQ((std::vector<int32_t>{0, 0, 191, 95}),
            (std::vector<int32_t>{I32(bytes, 8), I32(bytes, 12), I32(bytes, 16), I32(bytes, 20)}));
  // Two by one inch in hundredths of a millimetre.
  EXPECT_EQ((std::vector<int32_t>{0, 0, 5080, 2540}),
            (std::vector<int32_t>{I32(bytes, 24), I32(bytes, 28), I32(bytes, 32), I32(bytes, 36)}));
  EXPECT_EQ(Version, U32(bytes, 44));
  // The device's pixels and millimetres give 96 dots per inch.
  EXPECT_NEAR(96.0, I32(bytes, 72) * 25.4 / I32(bytes, 80), 1e-9);
  EXPECT_NEAR(96.0, I32(bytes, 76) * 25.4 / I32(bytes, 84), 1e-9);
  EXPECT_EQ(HeaderSize, U32(bytes, 4));

  // Without a frame the drawing's extent frames the picture; a description
  // follows the header.
  Metafile described(RectF(), MetafileFrameUnitGdi, EmfTypeEmfPlusDual, L"Quillo");
  {
    // The block ends the recording before the bytes are asked for.
    Graphics g(&described);
    SolidBrush black(Color(255, 0, 0, 0));
    g.FillRectangle(&black, 12, 20, 30, 10);
  }
  const std::vector<BYTE> small = EmfOf(described);
  ReadStrictly(small);
  // The rectangle covers pixels 12 to 41 across. The measured extent may be a little larger but
  // must not cut into it, so the left edge has only an upper limit and the right edge gets two
  // pixels of room.
  EXPECT_LE(I32(small, 8), 12);
  EXPECT_GE(I32(small, 16), 41);
  EXPECT_LE(I32(small, 16), 43);
  ASSERT_EQ(8u, U32(small, 60));  // "Quillo" and two zeros
  EXPECT_EQ(HeaderSize, U32(small, 64));
  EXPECT_EQ('Q', small[HeaderSize]);
  // Eight UTF-16 units take 16 bytes, and they count as part of the header record, so the next
  // record starts after them.
  EXPECT_EQ(HeaderSize + 16, U32(small, 4));
}

TEST_F(EmfFile, TextGoesAsTextInTheFontDrawnWithItsAdvances) {
  const auto drawText = [](Graphics& g) {
    const Font font(L"Arial", 12, FontStyleBold, UnitPixel);
    SolidBrush black(Color(255, 0, 0, 0));
    g.DrawString(L"Hello world", -1, &font, RectF(10, 10, 200, 40), nullptr, &black);
  };
  const std::unique_ptr<Metafile> metafile = Recorded(drawText);
  const std::vector<BYTE> bytes = EmfOf(*metafile);
  const std::vector<Record> records = ReadStrictly(bytes);
  // A one-pixel bitmap is enough, as the graphics object on it only measures. Font, text and box
  // must stay the same as in drawText for the widths to compare.
  Bitmap scratch(1, 1);
  Graphics measurer(&scratch);
  const Font font(L"Arial", 12, FontStyleBold, UnitPixel);
  RectF measured;
  measurer.MeasureString(L"Hello world", -1, &font, RectF(10, 10, 200, 40), nullptr, &measured);
  std::u16string written;
  int64_t advance = 0;
  for (const Record& record : records) {
    if (record.type == EMR_EXTCREATEFONTINDIRECTW) {
      // The font description starts 12 bytes into the record, after type, size and handle. A
      // negative height means the em height and not the line height, here -192 for 12 pixels.
      // Within the description the weight is at 16 and the face name at 28.
      EXPECT_EQ(-12 * 16, I32(bytes, record.offset + 12));  // em height in 1/16 pixel
      EXPECT_EQ(700, I32(bytes, record.offset + 12 + 16));  // bold
      EXPECT_EQ('L', bytes[record.offset + 12 + 28]) << "Liberation Sans stands in for Arial";
    }
    if (record.type != EMR_EXTTEXTOUTW) continue;
    const uint32_t count = U32(bytes, record.offset + 44);
    for (uint32_t i = 0; i < count; ++i) {
      // Text and advances are gathered over all text records, so the test holds however many
      // pieces the string is written in.
      written += char16_t(bytes[record.offset + 76 + 2 * i] | bytes[record.offset + 77 + 2 * i] << 8);
      advance += I32(bytes, record.offset + U32(bytes, record.offset + 72) + 4 * i);
    }
  }
  EXPECT_EQ(u"Hello world", written);
  // The advances span the text as measured (less the measure's padding).
  EXPECT_GT(advance, (measured.Width - 12) * 16);
  EXPECT_LE(advance, measured.Width * 16);
}

// Scripts, sizes and shapes at the edges of what callers draw still give
// well-formed files with every character written.
TEST_F(EmfFile, UnusualTextAndShapesStayWellFormed) {
  const auto draw = [](Graphics& g) {
    const Font font(L"Arial", 11, FontStyleItalic | FontStyleUnderline, UnitPixel);
    SolidBrush black(Color(255, 0, 0, 0));
    StringFormat noClip(StringFormatFlagsNoClip);
    g.DrawString(L"\u05E9\u05DC\u05D5\u05DD abc", -1, &font, RectF(5, 5, 150, 20), nullptr, &black);
    // A narrow, low box with clipping turned off, holding a tab and a character outside the 16-bit
    // range, which has to be written as two UTF-16 units.
    g.DrawString(L"\u4E2D\u6587\tx\U0001F600", -1, &font, RectF(5, 30, 40, 15), &noClip, &black);
    g.DrawString(L"", 0, &font, PointF(5, 50), &black);
    g.RotateTransform(90);
    // Under the quarter turn (x, y) lands at (-y, x), so (60, -20) comes out at (20, 60), inside
    // the frame.
    g.DrawString(L"up", -1, &font, PointF(60, -20), &black);
    g.ResetTransform();
    SolidBrush red(Color(255, 255, 0, 0));
    // Far outside the frame, yet even in sixteenths of a pixel 160,000,000 fits a 32-bit field.
    // The rectangle without area and the empty path after it must not leave a polygon of fewer
    // than three points or a paint without a path.
    g.FillRectangle(&red, 1e7F, 1e7F, 10.0F, 10.0F);
    g.FillRectangle(&red, 20.0F, 20.0F, 0.0F, 0.0F);
    GraphicsPath empty;
    g.FillPath(&red, &empty);
    // Width 0 asks for the thinnest line, whatever the transform.
    Pen hairline(Color(255, 0, 0, 255), 0);
    g.DrawLine(&hairline, 0, 0, 100, 100);
  };
  const std::vector<BYTE> bytes = EmfOf(*Recorded(draw));
  uint32_t characters = 0;
  for (const Record& record : ReadStrictly(bytes))
    if (record.type == EMR_EXTTEXTOUTW) characters += U32(bytes, record.offset + 44);
  // The Hebrew word and "abc" with its space, the Chinese, tab, x and the
  // emoji's two UTF-16 units (of text cut off or not), and "up".
  EXPECT_GE(characters, 8u + 6u + 2u);
}

TEST_F(EmfFile, PositionedCharactersGoAsTextAndGlyphIndicesAsPixels) {
  const auto drawCharacters = [](Graphics& g) {
    const Font font(L"Arial", 10, FontStyleRegular, UnitPixel);
    SolidBrush black(Color(255, 0, 0, 0));
    const PointF at[4] = {PointF(10, 20), PointF(17, 20), PointF(25.5F, 20), PointF(10, 40)};
    g.DrawDriverString(L"abcd", 4, &font, &black, at, DriverStringOptionsCmapLookup, nullptr);
  };
  const std::vector<BYTE> bytes = EmfOf(*Recorded(drawCharacters));
  std::vector<std::vector<int32_t>> lines;  // x, y and the advances of each record
  for (const Record& record : ReadStrictly(bytes)) {
    if (record.type != EMR_EXTTEXTOUTW) continue;
    std::vector<int32_t> line = {I32(bytes, record.offset + 36), I32(bytes, record.offset + 40)};
    for (uint32_t i = 0; i < U32(bytes, record.offset + 44); ++i)
      line.push_back(I32(bytes, record.offset + U32(bytes, record.offset + 72) + 4 * i));
    lines.push_back(line);
  }
  // Positions are in 1/16 pixel: (10, 20) becomes 160, 320. The steps from 10 to 17 and from 17 to
  // 25.5 give 7 * 16 = 112 and 8.5 * 16 = 136, and a record's last character has advance 0. "d"
  // sits on another baseline, so it starts a record of its own.
  EXPECT_EQ((std::vector<std::vector<int32_t>>{{160, 320, 112, 136, 0}, {160, 640, 0}}), lines);

  const auto drawGlyphs = [](Graphics& g) {
    const Font font(L"Arial", 10, FontStyleRegular, UnitPixel);
    SolidBrush black(Color(255, 0, 0, 0));
    const PointF at[2] = {PointF(10, 20), PointF(20, 20)};
    // Without the lookup flag these two values are glyph numbers of the font and not characters,
    // so no text record may come out of them.
    g.DrawDriverString(L"\x24\x25", 2, &font, &black, at, 0, nullptr);
  };
  const std::multiset<uint32_t> types = TypesOf(ReadStrictly(EmfOf(*Recorded(drawGlyphs))));
  EXPECT_EQ(0u, types.count(EMR_EXTTEXTOUTW));
  EXPECT_EQ(1u, types.count(EMR_ALPHABLEND));
}

TEST_F(EmfFile, WhatIsDrawnOnTheContextGoesAsPixels) {
  const auto drawOnContext = [](Graphics& g) {
    // Drawn straight on the cairo context, past the fill calls of Graphics, so even this plain
    // opaque rectangle is expected as pixels.
    g.DrawWithContext([](cairo_t* cr) {
      cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
      cairo_rectangle(cr, 20, 20, 50, 30);
      cairo_fill(cr);
    });
  };
  const std::multiset<uint32_t> types = TypesOf(ReadStrictly(EmfOf(*Recorded(drawOnContext))));
  EXPECT_EQ(1u, types.count(EMR_ALPHABLEND));
}

TEST_F(EmfFile, FileIsWrittenWhenTheRecordingEndsWhicheverIsReleasedFirst) {
  const std::filesystem::path first = m_folder / "graphics-first.emf";
  {
    Metafile metafile(first.wstring().c_str(), EmfTypeEmfPlusDual);
    ASSERT_EQ(Ok, metafile.GetLastStatus());
    {
      Graphics g(&metafile);
      DrawScene(g);
    }
    // The metafile is still alive here: the file must be complete as soon as the graphics object
    // is gone, and equal to what GetBytes gives.
    EXPECT_EQ(EmfOf(metafile), ReadAll(first));
  }
  // The metafile released while its graphics object still records.
  const std::filesystem::path second = m_folder / "metafile-first.emf";
  // Held by plain pointers so that the test can choose the order of deletion.
  auto* metafile = new Metafile(second.wstring().c_str(), EmfTypeEmfPlusDual);
  auto* g = new Graphics(metafile);
  DrawScene(*g);
  delete metafile;
  SolidBrush black(Color(255, 0, 0, 0));
  g->FillRectangle(&black, 0, 0, 5, 5);  // lands nowhere, breaks nothing
  delete g;
  const std::vector<BYTE> written = ReadAll(second);
  ReadStrictly(written);
  // Both files hold the same frameless scene, so the small rectangle filled after the metafile's
  // deletion would show as extra length.
  EXPECT_EQ(ReadAll(first).size(), written.size());

  // Read back from the file, the bytes are kept as written.
  Metafile reread(second.wstring().c_str());
  ASSERT_EQ(Ok, reread.GetLastStatus());
  EXPECT_EQ(written, EmfOf(reread));
  MetafileHeader header;
  reread.GetMetafileHeader(&header);
  // Recorded with EmfTypeEmfPlusDual, yet read back as plain EMF: the type comes from the bytes,
  // where no EMF+ comment record follows the header.
  EXPECT_EQ(MetafileTypeEmf, header.GetType());
  const std::unique_ptr<Image> image(Image::FromFile(second.wstring().c_str()));
  EXPECT_EQ(ImageTypeMetafile, image->GetType());
}

TEST_F(EmfFile, FilesThatCannotBeMadeOrReadFailClearly) {
  // The parent folder does not exist, so the same path serves both for a file that cannot be
  // created and for one that cannot be read.
  const std::filesystem::path nowhere = m_folder / "missing-folder" / "x.emf";
  Metafile unwritable(nowhere.wstring().c_str(), EmfTypeEmfPlusDual);
  EXPECT_EQ(Win32Error, unwritable.GetLastStatus());
  Graphics g(&unwritable);
  EXPECT_EQ(WrongState, g.GetLastStatus());
  Metafile missing(nowhere.wstring().c_str());
  EXPECT_EQ(FileNotFound, missing.GetLastStatus());
  Metafile unnamed(static_cast<const WCHAR*>(nullptr), EmfTypeEmfPlusDual);
  EXPECT_EQ(InvalidParameter, unnamed.GetLastStatus());
}

TEST_F(EmfFile, PixelsFollowTheRasterisationLimit) {
  const auto gradientOnly = [](Graphics& g) {
    LinearGradientBrush gradient(PointF(0, 0), PointF(40, 0), Color(255, 0, 0, 0), Color(255, 255, 255, 255));
    g.FillRectangle(&gradient, 0, 0, 40, 20);
  };
  // Gives the source size in pixels of the first picture record of either kind, or 0 by 0 when
  // there is none.
  const auto blendSize = [](const std::vector<BYTE>& bytes) {
    for (const Record& record : ReadStrictly(bytes)) {
      if (record.type == EMR_ALPHABLEND)
        return std::make_pair(I32(bytes, record.offset + 100), I32(bytes, record.offset + 104));
      if (record.type == EMR_STRETCHDIBITS)
        return std::make_pair(I32(bytes, record.offset + 40), I32(bytes, record.offset + 44));
    }
    return std::make_pair(0, 0);
  };
  std::unique_ptr<Metafile> metafile = Recorded(gradientOnly, RectF(0, 0, 40, 20));
  EXPECT_EQ(96u, metafile->GetDownLevelRasterizationLimit());
  EXPECT_EQ(std::make_pair(40, 20), blendSize(EmfOf(*metafile)));
  ASSERT_EQ(Ok, metafile->SetDownLevelRasterizationLimit(192));
  // The limit takes effect when the bytes are written, so the same recording now gives twice as
  // many pixels each way: 192 / 96 = 2.
  EXPECT_EQ(std::make_pair(80, 40), blendSize(EmfOf(*metafile)));
  // A resolution beyond what memory allows is lowered, not refused.
  ASSERT_EQ(Ok, metafile->SetDownLevelRasterizationLimit(96 * 1000));
  const auto [width, height] = blendSize(EmfOf(*metafile));
  // The full resolution would need 40,000 by 20,000 pixels. Lowered to the limit of 16 * 1024 *
  // 1024 pixels, the 2 to 1 shape comes to about 5,793 by 2,896. Each side is rounded by itself,
  // hence the tolerance of 2 here and the 1 taken off each side below.
  EXPECT_NEAR(2 * height, width, 2);
  EXPECT_LE(int64_t(width - 1) * (height - 1), 16 * 1024 * 1024);  // less rounding up
  EXPECT_GT(width, 40);
  EXPECT_EQ(InvalidParameter, metafile->SetDownLevelRasterizationLimit(5));
  EXPECT_EQ(Ok, metafile->SetDownLevelRasterizationLimit(0));
  EXPECT_EQ(96u, metafile->GetDownLevelRasterizationLimit());
}

// Another program reads what is written: the EMF to SVG converter, when
// installed, turns the file into a picture with its shapes and text.
TEST_F(EmfFile, AnotherProgramReadsTheFile) {
  const char* converter = "/usr/bin/emf2svg-conv";
  if (!std::filesystem::exists(converter)) GTEST_SKIP() << "no EMF converter installed";
  const std::filesystem::path emf = m_folder / "scene.emf", svg = m_folder / "scene.svg";
  Metafile metafile;
  {
    Graphics g(&metafile);
    DrawScene(g);
    const Font font(L"Arial", 12, FontStyleRegular, UnitPixel);
    SolidBrush black(Color(255, 0, 0, 0));
    g.DrawString(L"Label", -1, &font, PointF(20, 40), &black);
  }
  const std::vector<BYTE> bytes = EmfOf(metafile);
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the converter opens it.
  std::ofstream(emf, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const std::string command = std::string(converter) + " -i '" + emf.string() + "' -o '" + svg.string() + "'";
  // Fatal on failure, since without a converted file the searches below would say nothing useful.
  ASSERT_EQ(0, std::system(command.c_str()));
  std::ifstream file(svg);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(std::string::npos, text.find("<svg"));
  EXPECT_NE(std::string::npos, text.find("<path"));
  // Found as a whole word only if the string went into the file as text and not as outlines or
  // pixels.
  EXPECT_NE(std::string::npos, text.find("Label"));
  EXPECT_NE(std::string::npos, text.find("<image"));
}

}  // namespace
