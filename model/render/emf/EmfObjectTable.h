#pragma once
// The objects a metafile creates, by the index its creation record gives:
// the object with index i is the one the last creation record with that
// index made, until a deletion record removes it. Indices with the stock
// bit name the stock objects. Objects are kept as their logical
// descriptions; the player makes its drawing objects from them when they
// are selected.
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/core/LogFont.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Emf {

struct LogPen {
  uint32_t Style = 0;
  float Width = 0;
  uint32_t Color = 0;  // COLORREF
  // A user style: dash and gap lengths in logical units, alternately.
  std::vector<float> StyleEntries;
};

struct LogBrush {
  uint32_t Style = 0;
  uint32_t Color = 0;  // COLORREF
  uint32_t Hatch = 0;
  // Pattern brushes: the packed bitmap (header, colour table, bits).
  std::vector<Gdiplus::BYTE> Packed;
};

struct OtherObject {};  // palettes and the like: selectable, never drawn

using EmfObject = std::variant<OtherObject, LogPen, LogBrush, LOGFONTW>;

class EmfObjectTable {
 public:
  // Room for the indices 1 to count - 1 (index 0 names no object).
  void Reset(size_t count);
  // False for an index outside the table.
  bool Put(uint32_t index, EmfObject object);
  void Delete(uint32_t index);
  // Null for an empty slot or an index outside the table.
  const EmfObject* Find(uint32_t index) const;

 private:
  std::vector<std::optional<EmfObject>> m_objects;
  size_t m_capacity = 0;
};

}  // namespace Emf
