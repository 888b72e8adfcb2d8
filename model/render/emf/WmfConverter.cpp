/*
 * Rewrites a Windows metafile as enhanced metafile records, once the header is read and the
 * picture's box is known. Convert writes a window and viewport mapping, then hands the records in
 * turn to the Translate methods, which reorder and widen the 16-bit parameters and append the
 * result to m_out. The window and viewport origins and the slot table carry over between records,
 * so records must be translated in file order: relative moves and object handles depend on what
 * came before.
 */
#include "model/render/emf/WmfConverter.h"

#include <algorithm>
#include <cstdlib>

#include "model/render/emf/EmfDib.h"
#include "platform/core/AnsiCodePage.h"
#include "platform/core/Numbers.h"
#include "platform/gdiplus/emf/EmfRecords.h"

namespace Emf {

using Gdiplus::BYTE;
using Fields = EmfRecordWriter::Fields;

namespace {

constexpr size_t PlaceableBytes = 22;
constexpr size_t WmfHeaderBytes = 18;
constexpr size_t Params = 6;  // where a record's parameters begin
// The converted picture's device: 96 pixels an inch.
constexpr int DeviceDpi = 96;
// Slots run from 0 to 65533 at most, so the m_highestSlot + 2 that Convert hands to Finish still
// fits in 16 bits.
constexpr size_t MaxObjects = 65534;

constexpr uint32_t ETO_OPAQUE_CLIPPED = ETO_OPAQUE | ETO_CLIPPED;

// Parameter word i of a record.
int32_t W(const EmfRecord& r, size_t i) { return r.I16(Params + 2 * i); }
// The same word read unsigned, for counts, handles and styles: 0xFFFF is 65535 here but -1 through
// W.
uint32_t U(const EmfRecord& r, size_t i) { return r.U16(Params + 2 * i); }

// A box given by its corners in the Windows order (bottom, right, top,
// left), written in the enhanced order.
Fields Box(const EmfRecord& r, size_t i) {
  // The words 100, 200, 10, 20 become left 20, top 10, right 200, bottom 100.
  Fields f;
  f.I32(W(r, i + 3)).I32(W(r, i + 2)).I32(W(r, i + 1)).I32(W(r, i));
  return f;
}

Fields NoBounds() {
  Fields f;
  f.I32(0).I32(0).I32(-1).I32(-1);
  return f;
}

}  // namespace

std::vector<BYTE> WmfConverter::Convert() {
  if (!ReadHeader()) return {};
  if (!m_placeable) SizeFromRecords();
  // A negative extent turns its axis over; the picture is as large.
  const int width = std::max(1, std::abs(m_box.Width)), height = std::max(1, std::abs(m_box.Height));
  // The frame in hundredths of a millimetre and in device pixels.
  const int upi = m_unitsPerInch > 0 ? m_unitsPerInch : DeviceDpi;
  // A box 1440 wide at 1440 units per inch gives frameX 2540 and pixelsX 96, one inch in both
  // measures. The floor of 1 keeps an empty box from giving a zero frame or viewport extent.
  const int frameX = std::max(1, Platform::MulDiv(width, 2540, upi));
  const int frameY = std::max(1, Platform::MulDiv(height, 2540, upi));
  const int pixelsX = std::max(1, Platform::MulDiv(frameX, DeviceDpi, 2540));
  const int pixelsY = std::max(1, Platform::MulDiv(frameY, DeviceDpi, 2540));
  // These defaults come before the picture's own records, so a metafile that sets its window later
  // replaces them. The mapping mode goes first because fixed-scale modes ignore extents.
  m_out.Record(EMR_SETMAPMODE, {MM_ANISOTROPIC});
  m_out.Record(EMR_SETWINDOWORGEX, {m_box.X, m_box.Y});
  m_out.Record(EMR_SETWINDOWEXTEX, {width, height});
  m_out.Record(EMR_SETVIEWPORTORGEX, {0, 0});
  m_out.Record(EMR_SETVIEWPORTEXTEX, {pixelsX, pixelsY});
  // Matches the origin just written, so that a first META_OFFSETWINDOWORG moves from the right
  // place.
  m_windowOrg = Gdiplus::Point(m_box.X, m_box.Y);
  size_t offset = m_recordsAt;
  EmfRecord record;
  while (NextRecord(&offset, &record)) Translate(record);
  // 960 device pixels over 254 millimetres are 96 an inch. The handle count covers the reserved
  // handle 0 and the zero-based slots: a highest slot of 2 means handles 0 to 3, so 4.
  return m_out.Finish(Gdiplus::Rect(0, 0, pixelsX, pixelsY), Gdiplus::Rect(0, 0, frameX, frameY),
                      Gdiplus::Size(DeviceDpi * 10, DeviceDpi * 10), Gdiplus::Size(254, 254),
                      static_cast<uint16_t>(m_highestSlot + 2));
}

bool WmfConverter::ReadHeader() {
  const EmfRecord all(m_wmf);
  size_t at = 0;
  if (all.U32(0) == PlaceableKey) {
    if (!all.Has(0, PlaceableBytes)) return false;
    m_placeable = true;
    const int left = all.I16(6), top = all.I16(8), right = all.I16(10), bottom = all.I16(12);
    m_box = Gdiplus::Rect(left, top, right - left, bottom - top);
    m_unitsPerInch = all.U16(14);
    at = PlaceableBytes;
  }
  // The header: type (1 memory, 2 disk), its size in words (9), version.
  if (!all.Has(at, WmfHeaderBytes)) return false;
  const uint16_t type = all.U16(at), words = all.U16(at + 2);
  if ((type != 1 && type != 2) || words != 9) return false;
  // A header that declares no objects gets the largest table, so that creations still find a slot.
  m_maxSlots = std::min<size_t>(all.U16(at + 10) != 0 ? all.U16(at + 10) : MaxObjects, MaxObjects);
  m_slots.assign(m_maxSlots, false);
  m_recordsAt = at + WmfHeaderBytes;
  return true;
}

// The offset moves only on success. A record's size counts 16-bit words and includes the size and
// function fields, hence the minimum of 3 words.
bool WmfConverter::NextRecord(size_t* offset, EmfRecord* record) const {
  if (*offset > m_wmf.size() || m_wmf.size() - *offset < Params) return false;
  const EmfRecord head(m_wmf.subspan(*offset, Params));
  // Doubled in 64 bits: a size of 0x80000003 words would wrap to 6 in 32 bits and pass as a valid
  // record.
  const uint64_t bytes = uint64_t(head.U32(0)) * 2;
  if (bytes < Params || bytes > m_wmf.size() - *offset || head.U16(4) == META_EOF) return false;
  *record = EmfRecord(m_wmf.subspan(*offset, size_t(bytes)));
  *offset += size_t(bytes);
  return true;
}

// Without a placeable header the first window origin and extent give the
// picture's box.
void WmfConverter::SizeFromRecords() {
  // Walks with its own offset, so Convert still starts at the first record. The walk ends at the
  // first extent; of several origins before it the last one counts. With no extent the size stays
  // 0 and Convert raises it to 1.
  m_box = Gdiplus::Rect();
  bool haveExtent = false;
  size_t offset = m_recordsAt;
  EmfRecord r;
  while (!haveExtent && NextRecord(&offset, &r)) {
    if (r.U16(4) == META_SETWINDOWORG) {
      m_box.X = W(r, 1);
      m_box.Y = W(r, 0);
    } else if (r.U16(4) == META_SETWINDOWEXT) {
      m_box.Width = W(r, 1);
      m_box.Height = W(r, 0);
      haveExtent = true;
    }
  }
}

void WmfConverter::Translate(const EmfRecord& r) {
  if (TranslateState(r) || TranslateFigure(r) || TranslateObject(r) || TranslateBitmap(r)) return;
  const uint16_t function = r.U16(4);
  if (function == META_TEXTOUT || function == META_EXTTEXTOUT) TranslateText(r);
}

// Windows records store their arguments last first, so a point has y in word 0 and x in word 1,
// and the pairs are swapped on writing.
bool WmfConverter::TranslateState(const EmfRecord& r) {
  switch (r.U16(4)) {
    case META_SAVEDC:
      m_out.Record(EMR_SAVEDC, {});
      return true;
    case META_RESTOREDC:
      m_out.Record(EMR_RESTOREDC, {W(r, 0)});
      return true;
    case META_SETBKMODE:
      m_out.Record(EMR_SETBKMODE, {W(r, 0)});
      return true;
    case META_SETMAPMODE:
      m_out.Record(EMR_SETMAPMODE, {W(r, 0)});
      return true;
    case META_SETROP2:
      m_out.Record(EMR_SETROP2, {W(r, 0)});
      return true;
    case META_SETPOLYFILLMODE:
      m_out.Record(EMR_SETPOLYFILLMODE, {W(r, 0)});
      return true;
    case META_SETSTRETCHBLTMODE:
      m_out.Record(EMR_SETSTRETCHBLTMODE, {W(r, 0)});
      return true;
    case META_SETTEXTALIGN:
      m_out.Record(EMR_SETTEXTALIGN, {int32_t(U(r, 0))});
      return true;
    case META_SETBKCOLOR:
      m_out.Record(EMR_SETBKCOLOR, {r.I32(Params)});
      return true;
    case META_SETTEXTCOLOR:
      m_out.Record(EMR_SETTEXTCOLOR, {r.I32(Params)});
      return true;
    case META_SETWINDOWORG:
      m_windowOrg = Gdiplus::Point(W(r, 1), W(r, 0));
      m_out.Record(EMR_SETWINDOWORGEX, {m_windowOrg.X, m_windowOrg.Y});
      return true;
    case META_OFFSETWINDOWORG:
      // Enhanced metafiles have no relative origin record, so the sum is kept here and written as
      // an absolute origin: (100, 50) moved by (10, -5) gives (110, 45).
      m_windowOrg = Gdiplus::Point(m_windowOrg.X + W(r, 1), m_windowOrg.Y + W(r, 0));
      m_out.Record(EMR_SETWINDOWORGEX, {m_windowOrg.X, m_windowOrg.Y});
      return true;
    case META_SETWINDOWEXT:
      m_out.Record(EMR_SETWINDOWEXTEX, {W(r, 1), W(r, 0)});
      return true;
    case META_SETVIEWPORTORG:
      m_viewportOrg = Gdiplus::Point(W(r, 1), W(r, 0));
      m_out.Record(EMR_SETVIEWPORTORGEX, {m_viewportOrg.X, m_viewportOrg.Y});
      return true;
    case META_OFFSETVIEWPORTORG:
      m_viewportOrg = Gdiplus::Point(m_viewportOrg.X + W(r, 1), m_viewportOrg.Y + W(r, 0));
      m_out.Record(EMR_SETVIEWPORTORGEX, {m_viewportOrg.X, m_viewportOrg.Y});
      return true;
    case META_SETVIEWPORTEXT:
      m_out.Record(EMR_SETVIEWPORTEXTEX, {W(r, 1), W(r, 0)});
      return true;
    case META_SCALEWINDOWEXT:
      m_out.Record(EMR_SCALEWINDOWEXTEX, {W(r, 3), W(r, 2), W(r, 1), W(r, 0)});
      return true;
    case META_SCALEVIEWPORTEXT:
      m_out.Record(EMR_SCALEVIEWPORTEXTEX, {W(r, 3), W(r, 2), W(r, 1), W(r, 0)});
      return true;
    case META_INTERSECTCLIPRECT:
      m_out.Record(EMR_INTERSECTCLIPRECT, Box(r, 0));
      return true;
    case META_EXCLUDECLIPRECT:
      m_out.Record(EMR_EXCLUDECLIPRECT, Box(r, 0));
      return true;
    case META_OFFSETCLIPRGN:
      m_out.Record(EMR_OFFSETCLIPRGN, {W(r, 1), W(r, 0)});
      return true;
    case META_MOVETO:
      m_out.Record(EMR_MOVETOEX, {W(r, 1), W(r, 0)});
      return true;
    default:
      return false;
  }
}

bool WmfConverter::TranslateFigure(const EmfRecord& r) {
  switch (r.U16(4)) {
    case META_LINETO:
      m_out.Record(EMR_LINETO, {W(r, 1), W(r, 0)});
      return true;
    case META_RECTANGLE:
      m_out.Record(EMR_RECTANGLE, Box(r, 0));
      return true;
    case META_ELLIPSE:
      m_out.Record(EMR_ELLIPSE, Box(r, 0));
      return true;
    case META_ROUNDRECT:
      // Words 0 and 1 hold the corner ellipse's height and width, so the box starts at word 2.
      m_out.Record(EMR_ROUNDRECT, Box(r, 2).I32(W(r, 1)).I32(W(r, 0)));
      return true;
    case META_ARC:
    case META_PIE:
    case META_CHORD: {
      const uint16_t f = r.U16(4);
      const uint32_t type = f == META_ARC ? EMR_ARC : f == META_PIE ? EMR_PIE : EMR_CHORD;
      // Words 0 to 3 are end y, end x, start y, start x; written backwards they give start then
      // end, after the box from word 4.
      m_out.Record(type, Box(r, 4).I32(W(r, 3)).I32(W(r, 2)).I32(W(r, 1)).I32(W(r, 0)));
      return true;
    }
    case META_SETPIXEL:
      m_out.Record(EMR_SETPIXELV, {W(r, 3), W(r, 2), r.I32(Params)});
      return true;
    case META_POLYGON:
      Poly(EMR_POLYGON16, r);
      return true;
    case META_POLYLINE:
      Poly(EMR_POLYLINE16, r);
      return true;
    case META_POLYPOLYGON:
      PolyPolygon(r);
      return true;
    default:
      return false;
  }
}

void WmfConverter::Poly(uint32_t type, const EmfRecord& r) {
  // A count larger than the record holds is cut to the points present. Points are 16-bit x, y
  // pairs in both formats and are copied unchanged.
  const size_t count = std::min<size_t>(U(r, 0), r.Room(Params + 2, 4));
  Fields f = NoBounds();
  f.U32(static_cast<uint32_t>(count)).Bytes(r.Bytes(Params + 2, count * 4));
  m_out.Record(type, f);
}

void WmfConverter::PolyPolygon(const EmfRecord& r) {
  const size_t polygons = U(r, 0);
  // Unlike in Poly, a record that is too short is dropped whole, because trimming points would
  // break the sum of the polygon counts.
  if (polygons > r.Room(Params + 2, 2)) return;
  size_t total = 0;
  for (size_t i = 0; i < polygons; ++i) total += U(r, 1 + i);
  const size_t pointsAt = Params + 2 + 2 * polygons;
  if (total > r.Room(pointsAt, 4)) return;
  Fields f = NoBounds();
  f.U32(static_cast<uint32_t>(polygons)).U32(static_cast<uint32_t>(total));
  for (size_t i = 0; i < polygons; ++i) f.U32(U(r, 1 + i));
  f.Bytes(r.Bytes(pointsAt, total * 4));
  m_out.Record(EMR_POLYPOLYGON16, f);
}

// With slots 0, 1 and 2 taken and 1 deleted, the next object takes 1, not 3. m_highestSlot does
// not fall on deletion, because it sizes the handle table for the whole file.
int WmfConverter::TakeSlot() {
  const auto free = std::find(m_slots.begin(), m_slots.end(), false);
  if (free == m_slots.end()) return -1;
  *free = true;
  const size_t slot = size_t(free - m_slots.begin());
  m_highestSlot = std::max(m_highestSlot, slot);
  return static_cast<int>(slot);
}

bool WmfConverter::TranslateObject(const EmfRecord& r) {
  const uint16_t function = r.U16(4);
  if (function == META_SELECTOBJECT || function == META_DELETEOBJECT) {
    const uint32_t slot = U(r, 0);
    if (function == META_DELETEOBJECT && slot < m_slots.size()) m_slots[slot] = false;
    // Handle 0 of an enhanced metafile is reserved for the metafile itself, so slot 0 becomes
    // handle 1.
    m_out.Record(function == META_SELECTOBJECT ? EMR_SELECTOBJECT : EMR_DELETEOBJECT, {int32_t(slot + 1)});
    return true;
  }
  if (function != META_CREATEPENINDIRECT && function != META_CREATEBRUSHINDIRECT &&
      function != META_CREATEFONTINDIRECT && function != META_CREATEDIBPATTERNBRUSH &&
      function != META_CREATEPATTERNBRUSH && function != META_CREATEPALETTE && function != META_CREATEREGION)
    return false;
  // Every creation takes a slot, also of objects that are not converted,
  // so that later handles keep their meaning.
  const int slot = TakeSlot();
  if (slot < 0) return true;
  const int32_t index = slot + 1;
  switch (function) {
    case META_CREATEPENINDIRECT:
      m_out.Record(EMR_CREATEPEN, {index, int32_t(U(r, 0)), W(r, 1), W(r, 2), r.I32(Params + 6)});
      break;
    case META_CREATEBRUSHINDIRECT:
      m_out.Record(EMR_CREATEBRUSHINDIRECT, {index, int32_t(U(r, 0)), r.I32(Params + 2), int32_t(U(r, 3))});
      break;
    case META_CREATEFONTINDIRECT: {
      Fields f;
      f.I32(index);
      // Five words (height, width, escapement, orientation, weight) are widened, the eight
      // single-byte fields go over as they are, and the name begins at 10 + 8 = 18.
      for (size_t i = 0; i < 5; ++i) f.I32(W(r, i));
      for (size_t i = 0; i < 8; ++i) f.U8(r.U8(Params + 10 + i));
      // The face name: ANSI bytes up to the first zero, as UTF-16.
      const auto face = r.Bytes(Params + 18, std::min<size_t>(32, r.Room(Params + 18, 1)));
      const std::string_view bytes(reinterpret_cast<const char*>(face.data()), face.size());
      const std::wstring wide = Platform::AnsiToWide(bytes.substr(0, bytes.find('\0')));
      // Writes 32 units whatever the name's length; unit 31 is forced to zero so that a
      // full-length name still ends.
      for (size_t i = 0; i < 32; ++i) f.U16(i < wide.size() && i < 31 ? static_cast<uint16_t>(wide[i]) : 0);
      m_out.Record(EMR_EXTCREATEFONTINDIRECTW, f);
      break;
    }
    case META_CREATEDIBPATTERNBRUSH: {
      const auto packed = r.Bytes(Params + 4, r.Size() > Params + 4 ? r.Size() - Params - 4 : 0);
      const size_t infoSize = PackedDibInfoSize(packed);
      // No record is written here, but the slot stays taken, so later handles do not shift.
      if (infoSize == 0) break;
      Fields f;
      // 32 is the length of the fixed part, header included, where the bitmap info begins; with 40
      // bytes of info the bits begin at 72.
      f.I32(index).U32(U(r, 1)).U32(32).U32(uint32_t(infoSize)).U32(uint32_t(32 + infoSize));
      f.U32(uint32_t(packed.size() - infoSize)).Bytes(packed);
      m_out.Record(EMR_CREATEDIBPATTERNBRUSHPT, f);
      break;
    }
    default:
      m_out.Record(EMR_CREATEPALETTE, {index});  // a placeholder object
      break;
  }
  return true;
}

bool WmfConverter::TranslateBitmap(const EmfRecord& r) {
  // The high byte of a function number is its count of parameter words: META_DIBBITBLT, 0x0940,
  // has 9, so a record of 6 + 18 = 24 bytes carries no bitmap.
  const uint16_t function = r.U16(4);
  // The forms without a bitmap are as long as their parameters say.
  const bool bare = r.Size() == Params + 2 * size_t(function >> 8);
  switch (function) {
    case META_STRETCHDIB:
      StretchDib(r, Gdiplus::Rect(W(r, 10), W(r, 9), W(r, 8), W(r, 7)),
                 Gdiplus::Rect(W(r, 6), W(r, 5), W(r, 4), W(r, 3)), r.U32(Params), U(r, 2), Params + 22);
      return true;
    case META_DIBSTRETCHBLT:
      if (bare) {
        // The bare form has an unused word before the destination, which therefore starts at word
        // 7, not 6; for META_DIBBITBLT below, at 5, not 4.
        PatternBlt(r, 7);
        return true;
      }
      StretchDib(r, Gdiplus::Rect(W(r, 9), W(r, 8), W(r, 7), W(r, 6)),
                 Gdiplus::Rect(W(r, 5), W(r, 4), W(r, 3), W(r, 2)), r.U32(Params), 0, Params + 20);
      return true;
    case META_DIBBITBLT:
      if (bare) {
        PatternBlt(r, 5);
        return true;
      }
      StretchDib(r, Gdiplus::Rect(W(r, 7), W(r, 6), W(r, 5), W(r, 4)),
                 Gdiplus::Rect(W(r, 3), W(r, 2), W(r, 5), W(r, 4)), r.U32(Params), 0, Params + 16);
      return true;
    case META_SETDIBTODEV:
      // This record carries no raster operation. Index 0xCC has bits 2, 3, 6 and 7 set, those
      // where the source bit is 1, so the result is the source.
      StretchDib(r, Gdiplus::Rect(W(r, 8), W(r, 7), W(r, 6), W(r, 5)),
                 Gdiplus::Rect(W(r, 4), W(r, 3), W(r, 6), W(r, 5)), 0xCC0020, U(r, 0), Params + 18);
      return true;
    case META_PATBLT:
      PatternBlt(r, 2);
      return true;
    default:
      return false;
  }
}

// A blit without a source paints the selected brush through the raster
// operation; the destination's height, width, top and left are the four
// words from `at`.
void WmfConverter::PatternBlt(const EmfRecord& r, size_t at) {
  Fields f = NoBounds();
  f.I32(W(r, at + 3)).I32(W(r, at + 2)).I32(W(r, at + 1)).I32(W(r, at)).U32(r.U32(Params));
  // The 56 zero bytes fill the record's remaining fixed fields; zero bitmap offsets and sizes mean
  // that there is no source.
  m_out.Record(EMR_BITBLT, f.Bytes(std::vector<BYTE>(56, 0)));
}

void WmfConverter::StretchDib(const EmfRecord& r, const Gdiplus::Rect& dest, const Gdiplus::Rect& source, uint32_t rop,
                              uint32_t usage, size_t dibAt) {
  const auto packed = r.Bytes(dibAt, r.Size() > dibAt ? r.Size() - dibAt : 0);
  const size_t infoSize = PackedDibInfoSize(packed);
  if (infoSize == 0) return;
  constexpr uint32_t DataAt = StretchDIBitsFixedSize;  // after the record's fixed fields
  Fields f = NoBounds();
  f.I32(dest.X).I32(dest.Y).I32(source.X).I32(source.Y).I32(source.Width).I32(source.Height);
  f.U32(DataAt).U32(uint32_t(infoSize)).U32(uint32_t(DataAt + infoSize)).U32(uint32_t(packed.size() - infoSize));
  f.U32(usage).U32(rop).I32(dest.Width).I32(dest.Height).Bytes(packed);
  m_out.Record(EMR_STRETCHDIBITS, f);
}

// Text: the ANSI string as UTF-16, with the advances when the record has
// them.
void WmfConverter::TranslateText(const EmfRecord& r) {
  size_t count = 0, stringAt = 0, after = 0;
  int32_t x = 0, y = 0;
  uint32_t options = 0;
  Fields rect;
  rect.I32(0).I32(0).I32(-1).I32(-1);
  if (r.U16(4) == META_TEXTOUT) {
    count = U(r, 0);
    stringAt = Params + 2;
    // The string is padded to an even length: 5 bytes take 6, 4 take 4. Then y and x follow it.
    after = stringAt + ((count + 1) & ~size_t(1));
    y = r.I16(after);
    x = r.I16(after + 2);
  } else {
    y = W(r, 0);
    x = W(r, 1);
    count = U(r, 2);
    options = U(r, 3);
    stringAt = Params + 8;
    // The rectangle is present only with one of these flags. Its corners are already left, top,
    // right, bottom, so Box is not used.
    if (options & ETO_OPAQUE_CLIPPED) {
      rect = Fields();
      rect.I32(W(r, 4)).I32(W(r, 5)).I32(W(r, 6)).I32(W(r, 7));
      stringAt += 8;
    }
    after = stringAt + ((count + 1) & ~size_t(1));
  }
  if (count == 0 || !r.Has(stringAt, count)) return;
  const auto bytes = r.Bytes(stringAt, count);
  const std::wstring text = Platform::AnsiToWide(std::string_view(reinterpret_cast<const char*>(bytes.data()), count));
  // Advances are used only if there is one for each converted character; otherwise their offset is
  // written as 0.
  const bool advances = r.U16(4) == META_EXTTEXTOUT && r.Room(after, 2) >= text.size();
  constexpr uint32_t StringOffset = ExtTextOutFixedSize;
  // Align4 pads the string to this same length, which the advances' offset relies on: 5 characters
  // are 10 bytes, padded to 12.
  const size_t stringBytes = (text.size() * 2 + 3) & ~size_t(3);
  Fields f = NoBounds();
  f.I32(1).F32(0).F32(0).I32(x).I32(y).U32(uint32_t(text.size())).U32(StringOffset).U32(options & ETO_OPAQUE_CLIPPED);
  f.Bytes(rect.Data()).U32(advances ? uint32_t(StringOffset + stringBytes) : 0);
  for (wchar_t c : text) f.U16(static_cast<uint16_t>(c));
  f.Align4();
  if (advances)
    for (size_t i = 0; i < text.size(); ++i) f.I32(r.I16(after + 2 * i));
  m_out.Record(EMR_EXTTEXTOUTW, f);
}

}  // namespace Emf
