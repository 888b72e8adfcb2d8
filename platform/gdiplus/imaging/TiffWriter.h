#pragma once
// TIFF files through libtiff, one page after another: gdk-pixbuf writes a
// single page only. Pages are written with LZW compression as 8-bit RGB, or
// RGBA with premultiplied alpha for pictures whose format has alpha.
// Internal to the drawing layer.
#include <memory>

#include "platform/gdiplus/imaging/ImageCodec.h"

typedef struct tiff TIFF;

namespace Gdiplus {

struct TiffStream;

class TiffWriter {
 public:
  TiffWriter();
  ~TiffWriter();
  TiffWriter(const TiffWriter&) = delete;
  TiffWriter& operator=(const TiffWriter&) = delete;

  Status AddPage(const EncodeSource& source);
  // The whole file; the writer takes no further pages.
  Status Finish(Bytes* bytes);

 private:
  std::unique_ptr<TiffStream> m_stream;
  TIFF* m_tiff = nullptr;
};

}  // namespace Gdiplus
