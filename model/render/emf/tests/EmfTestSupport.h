#pragma once
// What the player's tests share: metafiles put together record by record
// on a 96 DPI reference device, played into a white bitmap whose pixels
// the tests probe.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "model/render/emf/EmfParser.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/emf/EmfRecordWriter.h"
#include "platform/gdiplus/emf/EmfRecords.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/emf/tests/MetafileBytes.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace EmfTest {

using Emf::EmfRecordWriter;
using Fields = EmfRecordWriter::Fields;
using Gdiplus::ARGB;
using Gdiplus::BYTE;

constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kBlack = 0xFF000000;
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kGreen = 0xFF00FF00;
constexpr ARGB kBlue = 0xFF0000FF;

// COLORREFs.
constexpr int32_t kRefRed = 0x0000FF;
constexpr int32_t kRefGreen = 0x00FF00;
constexpr int32_t kRefBlue = 0xFF0000;

// A metafile of `size` by `size` device pixels (its frame the same size at
// 96 DPI) holding the records written so far.
inline std::vector<BYTE> Finish(const EmfRecordWriter& writer, int size = 100, uint16_t handles = 16) {
  const int frame = size * 2540 / 96;
  return writer.Finish(Gdiplus::Rect(0, 0, size, size), Gdiplus::Rect(0, 0, frame + 1, frame + 1),
                       Gdiplus::Size(960, 960), Gdiplus::Size(254, 254), handles);
}

// A solid brush or pen made and selected at the index.
inline void SolidBrush(EmfRecordWriter& w, int32_t index, int32_t colorRef) {
  w.Record(Emf::EMR_CREATEBRUSHINDIRECT, {index, 0, colorRef, 0});
  w.Record(Emf::EMR_SELECTOBJECT, {index});
}
inline void SolidPen(EmfRecordWriter& w, int32_t index, int32_t colorRef, int32_t width = 1, int32_t style = 0) {
  w.Record(Emf::EMR_CREATEPEN, {index, style, width, 0, colorRef});
  w.Record(Emf::EMR_SELECTOBJECT, {index});
}
inline void NullPen(EmfRecordWriter& w) { w.Record(Emf::EMR_SELECTOBJECT, {int32_t(0x80000008)}); }

// A bounds field that no reader looks at.
inline Fields NoBounds() {
  Fields f;
  f.I32(0).I32(0).I32(0).I32(0);
  return f;
}

// A polygon or polyline of 32-bit points.
inline void Poly(EmfRecordWriter& w, uint32_t type, std::initializer_list<int32_t> xy) {
  Fields f = NoBounds();
  f.U32(static_cast<uint32_t>(xy.size() / 2));
  for (int32_t v : xy) f.I32(v);
  w.Record(type, f);
}

// A white canvas the metafile is played on.
class Canvas {
 public:
  explicit Canvas(int size = 100) : m_bitmap(size, size, Gdiplus::PixelFormat32bppARGB), m_graphics(&m_bitmap) {
    m_graphics.Clear(Gdiplus::Color(kWhite));
  }
  Gdiplus::Graphics& G() { return m_graphics; }
  // Plays the bytes with their frame on the rectangle; the played flag.
  unsigned Play(const std::vector<BYTE>& bytes, const Gdiplus::RectF& rect) {
    const Gdiplus::Metafile metafile(bytes.data(), bytes.size());
    return Emf::EmfParser::PlayEmf(&m_graphics, &metafile, rect);
  }
  unsigned Play(const std::vector<BYTE>& bytes) {
    return Play(bytes, Gdiplus::RectF(0, 0, Gdiplus::REAL(m_bitmap.GetWidth()), Gdiplus::REAL(m_bitmap.GetHeight())));
  }
  ARGB At(int x, int y) const {
    Gdiplus::Color color;
    m_bitmap.GetPixel(x, y, &color);
    return color.GetValue();
  }
  // How many pixels of the row or the column have the colour.
  int CountInRow(int y, ARGB color) const {
    int n = 0;
    for (int x = 0; x < int(m_bitmap.GetWidth()); ++x) n += At(x, y) == color;
    return n;
  }
  bool AllWhite() const {
    for (int y = 0; y < int(m_bitmap.GetHeight()); ++y)
      if (CountInRow(y, kWhite) != int(m_bitmap.GetWidth())) return false;
    return true;
  }
  Gdiplus::Bitmap& Pixels() { return m_bitmap; }

 private:
  Gdiplus::Bitmap m_bitmap;
  Gdiplus::Graphics m_graphics;
};

// A 32-bit bottom-up device-independent bitmap of `width` by `height`
// pixels, all `argb` but for the pixels `paint` changes (top-down x, y).
struct Dib {
  std::vector<BYTE> info;
  std::vector<BYTE> bits;
};
template <class Paint>
Dib MakeDib(int width, int height, Paint paint) {
  Fields info;
  info.U32(40).I32(width).I32(height).U16(1).U16(32).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
  Fields bits;
  for (int row = height - 1; row >= 0; --row)
    for (int x = 0; x < width; ++x) bits.U32(paint(x, row) & 0xFFFFFF);
  return {info.Data(), bits.Data()};
}

// A stretched-bitmap record: destination, source rectangle, operation.
inline void StretchDibits(EmfRecordWriter& w, const Dib& dib, Gdiplus::Rect dest, Gdiplus::Rect source,
                          uint32_t rop = 0xCC0020) {
  const uint32_t infoAt = 80, bitsAt = infoAt + uint32_t(dib.info.size());
  Fields f = NoBounds();
  f.I32(dest.X).I32(dest.Y).I32(source.X).I32(source.Y).I32(source.Width).I32(source.Height);
  f.U32(infoAt).U32(uint32_t(dib.info.size())).U32(bitsAt).U32(uint32_t(dib.bits.size()));
  f.U32(0).U32(rop).I32(dest.Width).I32(dest.Height).Bytes(dib.info).Bytes(dib.bits);
  w.Record(Emf::EMR_STRETCHDIBITS, f);
}

using MetafileBytes::Wmf;

}  // namespace EmfTest
