#pragma once
// A TIFF file held in memory for libtiff, which reads and writes through
// callbacks and seeks back to patch offsets. Internal to the drawing layer.
#include "platform/gdiplus/imaging/ImageCodec.h"

typedef struct tiff TIFF;

namespace Gdiplus {

struct TiffStream {
  Bytes bytes;
  size_t position = 0;
};

// A libtiff handle on the stream ("r" or "w"); null when libtiff refuses
// it. libtiff's messages are dropped: callers report a status instead.
TIFF* OpenTiff(TiffStream* stream, const char* mode);

}  // namespace Gdiplus
