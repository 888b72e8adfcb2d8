#pragma once
// What a metafile says about itself: its kind, its bounds in its own
// device units and the resolution of those units.
#include <cstddef>

#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {

enum MetafileType {
  MetafileTypeInvalid = 0,
  MetafileTypeWmf = 1,
  MetafileTypeWmfPlaceable = 2,
  MetafileTypeEmf = 3,
  MetafileTypeEmfPlusOnly = 4,
  MetafileTypeEmfPlusDual = 5,
};

struct MetafileHeader {
  MetafileType Type = MetafileTypeInvalid;
  // Bytes of the metafile's file form (0 for a recording kept as calls).
  UINT Size = 0;
  // The file's own format version (0 when it has none).
  UINT Version = 0;
  REAL DpiX = 96;
  REAL DpiY = 96;
  // The bounds, in device units at DpiX by DpiY.
  INT X = 0;
  INT Y = 0;
  INT Width = 0;
  INT Height = 0;

  MetafileType GetType() const { return Type; }
  UINT GetMetafileSize() const { return Size; }
  UINT GetVersion() const { return Version; }
  REAL GetDpiX() const { return DpiX; }
  REAL GetDpiY() const { return DpiY; }
  void GetBounds(Rect* rect) const { *rect = Rect(X, Y, Width, Height); }
  bool IsWmf() const { return Type == MetafileTypeWmf || Type == MetafileTypeWmfPlaceable; }
  bool IsWmfPlaceable() const { return Type == MetafileTypeWmfPlaceable; }
  bool IsEmf() const { return Type == MetafileTypeEmf; }
  bool IsEmfOrEmfPlus() const { return Type >= MetafileTypeEmf; }
  bool IsEmfPlus() const { return Type >= MetafileTypeEmfPlusOnly; }
  bool IsEmfPlusDual() const { return Type == MetafileTypeEmfPlusDual; }
  bool IsEmfPlusOnly() const { return Type == MetafileTypeEmfPlusOnly; }
};

// The header of EMF or WMF bytes: Type stays MetafileTypeInvalid for bytes
// of neither format, and bounds or resolution that the bytes do not give
// sensibly stay at their defaults.
MetafileHeader ReadMetafileHeader(const BYTE* data, size_t size);

}  // namespace Gdiplus
