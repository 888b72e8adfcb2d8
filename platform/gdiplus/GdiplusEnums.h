#pragma once
// The enumerations of the drawing layer, with the numeric values the model
// stores and compares: status codes, fill modes, matrix order, region
// combination and the point-type byte of a path.
#include <cstdint>

namespace Gdiplus {

enum Status {
  Ok = 0,
  GenericError = 1,
  InvalidParameter = 2,
  OutOfMemory = 3,
  ObjectBusy = 4,
  InsufficientBuffer = 5,
  NotImplemented = 6,
  Win32Error = 7,
  WrongState = 8,
  Aborted = 9,
  FileNotFound = 10,
  ValueOverflow = 11,
  AccessDenied = 12,
  UnknownImageFormat = 13,
  FontFamilyNotFound = 14,
  FontStyleNotFound = 15,
  NotTrueTypeFont = 16,
  UnsupportedGdiplusVersion = 17,
  GdiplusNotInitialized = 18,
  PropertyNotFound = 19,
  PropertyNotSupported = 20,
};

// Alternate: a point is inside when a ray from it crosses the outline an odd
// number of times. Winding: when the signed crossings do not cancel out.
enum FillMode { FillModeAlternate = 0, FillModeWinding = 1 };

// Prepend applies the new transform before the existing one, append after it.
enum MatrixOrder { MatrixOrderPrepend = 0, MatrixOrderAppend = 1 };

enum CombineMode {
  CombineModeReplace = 0,
  CombineModeIntersect = 1,
  CombineModeUnion = 2,
  CombineModeXor = 3,
  CombineModeExclude = 4,     // this minus the other
  CombineModeComplement = 5,  // the other minus this
};

// One byte per path point: the low three bits say how the point is reached,
// the high bits mark markers and the point that closes its figure.
enum PathPointType : uint8_t {
  PathPointTypeStart = 0x00,
  PathPointTypeLine = 0x01,
  PathPointTypeBezier = 0x03,
  PathPointTypePathTypeMask = 0x07,
  PathPointTypeDashMode = 0x10,
  PathPointTypePathMarker = 0x20,
  PathPointTypeCloseSubpath = 0x80,
  PathPointTypeBezier3 = 0x03,
};

}  // namespace Gdiplus
