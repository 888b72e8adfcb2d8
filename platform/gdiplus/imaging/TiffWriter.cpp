/*
 * Encodes pictures into an in-memory TIFF, converting each row and handing it to libtiff. Pages
 * are added in order, then Finish closes the file and hands over the bytes; after that the writer
 * refuses further calls.
 */
#include "platform/gdiplus/imaging/TiffWriter.h"

#include <tiffio.h>

#include "platform/gdiplus/imaging/PixelConverter.h"
#include "platform/gdiplus/imaging/TiffStream.h"

namespace Gdiplus {

TiffWriter::TiffWriter() : m_stream(std::make_unique<TiffStream>()) { m_tiff = OpenTiff(m_stream.get(), "w"); }

TiffWriter::~TiffWriter() {
  // Covers a writer dropped before Finish. Closing may still write to m_stream, which is destroyed
  // only after this body has run.
  if (m_tiff) TIFFClose(m_tiff);
}

Status TiffWriter::AddPage(const EncodeSource& source) {
  if (!m_tiff) return WrongState;
  const int width = source.Width(), height = source.Height();
  const bool alpha = IsAlphaPixelFormat(source.pixelFormat);
  const uint16_t samples = alpha ? 4 : 3;
  // TIFFSetField takes variable arguments and cannot convert them, so the casts must match the
  // type libtiff expects for each tag.
  TIFFSetField(m_tiff, TIFFTAG_IMAGEWIDTH, uint32_t(width));
  TIFFSetField(m_tiff, TIFFTAG_IMAGELENGTH, uint32_t(height));
  TIFFSetField(m_tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
  TIFFSetField(m_tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
  TIFFSetField(m_tiff, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB));
  TIFFSetField(m_tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
  TIFFSetField(m_tiff, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_LZW));
  TIFFSetField(m_tiff, TIFFTAG_ORIENTATION, uint16_t(ORIENTATION_TOPLEFT));
  TIFFSetField(m_tiff, TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_INCH));
  TIFFSetField(m_tiff, TIFFTAG_XRESOLUTION, double(source.dpiX));
  TIFFSetField(m_tiff, TIFFTAG_YRESOLUTION, double(source.dpiY));
  // The default strip size is worked out from the width and sample layout, so those tags must be
  // set first.
  TIFFSetField(m_tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(m_tiff, 0));
  if (alpha) {
    // Declares the fourth sample as premultiplied alpha. DecodeTiff also looks for this tag to
    // report a format with alpha.
    const uint16_t extra[] = {EXTRASAMPLE_ASSOCALPHA};
    TIFFSetField(m_tiff, TIFFTAG_EXTRASAMPLES, uint16_t(1), extra);
  }
  std::vector<BYTE> row(size_t(width) * samples);
  for (int y = 0; y < height; ++y) {
    const uint32_t* pixels = SurfaceRow(source.surface, y);
    for (int x = 0; x < width; ++x) {
      // Premultiplied, as the pixels are kept, so alpha costs no precision.
      const ARGB color = alpha ? pixels[x] : PixelConverter::Unpremultiply(pixels[x]);
      BYTE* sample = row.data() + size_t(x) * samples;
      sample[0] = BYTE(color >> 16);
      sample[1] = BYTE(color >> 8);
      sample[2] = BYTE(color);
      if (alpha) sample[3] = BYTE(color >> 24);
    }
    // Rows must go in from top to bottom, as LZW strips cannot be written in random order.
    if (TIFFWriteScanline(m_tiff, row.data(), uint32_t(y), 0) < 0) return GenericError;
  }
  // Ends this page and leaves the handle ready for the tags of the next.
  return TIFFWriteDirectory(m_tiff) ? Ok : GenericError;
}

Status TiffWriter::Finish(Bytes* bytes) {
  if (!m_tiff) return WrongState;
  // Closing comes before the copy because libtiff flushes its last data then. The bytes are
  // appended to whatever the caller's vector already holds.
  TIFFClose(m_tiff);
  m_tiff = nullptr;
  bytes->insert(bytes->end(), m_stream->bytes.begin(), m_stream->bytes.end());
  return Ok;
}

Status EncodeTiff(const EncodeSource& source, const EncoderParameters* /*params*/, Bytes* bytes) {
  TiffWriter writer;
  const Status status = writer.AddPage(source);
  // On failure the output is left untouched and the writer's destructor closes the handle.
  return status == Ok ? writer.Finish(bytes) : status;
}

}  // namespace Gdiplus
