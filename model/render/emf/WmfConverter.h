#pragma once
// A Windows metafile turned into an enhanced metafile, record by record,
// so that one player draws both.
//
// A placeable header gives the picture's box in its own units per inch:
// the converted metafile maps that box (as window) onto a frame of the
// box's physical size, at 96 device pixels an inch. Without one, the
// first window extent of the records sizes the picture, one unit to a
// pixel (a negative extent, which turns its axis over, by its size).
// Object handles follow the Windows rule: a created object takes the
// lowest free slot of the table. Records the player has no use for
// (palettes, escapes, region selection) are dropped; a record whose size
// runs past the end stops the conversion with what was converted so far.
#include <span>
#include <vector>

#include "model/render/emf/EmfRecord.h"
#include "platform/gdiplus/emf/EmfRecordWriter.h"

namespace Emf {

class WmfConverter {
 public:
  explicit WmfConverter(std::span<const Gdiplus::BYTE> wmf) : m_wmf(wmf) {}
  // The EMF bytes; empty when the input is not a Windows metafile.
  std::vector<Gdiplus::BYTE> Convert();

 private:
  bool ReadHeader();
  // The records one by one: false at the end or at a damaged record.
  bool NextRecord(size_t* offset, EmfRecord* record) const;
  void SizeFromRecords();
  void Translate(const EmfRecord& r);
  bool TranslateState(const EmfRecord& r);
  bool TranslateFigure(const EmfRecord& r);
  bool TranslateObject(const EmfRecord& r);
  bool TranslateBitmap(const EmfRecord& r);
  void TranslateText(const EmfRecord& r);
  void Poly(uint32_t type, const EmfRecord& r);
  void PolyPolygon(const EmfRecord& r);
  void PatternBlt(const EmfRecord& r, size_t at);
  // A stretched bitmap record from the parts of a Windows one.
  void StretchDib(const EmfRecord& r, const Gdiplus::Rect& dest, const Gdiplus::Rect& source, uint32_t rop,
                  uint32_t usage, size_t dibAt);
  // The lowest free slot, taken; -1 when the table is full.
  int TakeSlot();

  std::span<const Gdiplus::BYTE> m_wmf;
  size_t m_recordsAt = 0;
  bool m_placeable = false;
  Gdiplus::Rect m_box;  // the picture's box in its logical units
  int m_unitsPerInch = 0;
  Gdiplus::Point m_windowOrg;
  Gdiplus::Point m_viewportOrg;
  std::vector<bool> m_slots;
  size_t m_maxSlots = 0;
  size_t m_highestSlot = 0;
  EmfRecordWriter m_out;
};

}  // namespace Emf
