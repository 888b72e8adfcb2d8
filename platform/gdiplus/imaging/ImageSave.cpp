/*
 * Encodes a picture and puts the result into a caller's buffer or a file, at once or page by page.
 * A plain save looks up the encoder, hands it the surface with its format, palette and resolution,
 * and touches the destination only when encoding succeeded. A multi-page TIFF begins with a Save
 * carrying the multi-frame flag, which creates m_pendingPages; SaveAdd with an image adds pages,
 * and SaveAdd with the flush value writes the file.
 */
#include <fstream>

#include "platform/core/Paths.h"
#include "platform/gdiplus/imaging/ImageCodec.h"
#include "platform/gdiplus/imaging/ImagePages.h"

namespace Gdiplus {

namespace {

Status WriteFile(const std::wstring& filename, const Bytes& bytes) {
  std::ofstream file(Platform::PathFromWide(filename), std::ios::binary | std::ios::trunc);
  if (!file) return Win32Error;
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Closing pushes out the buffered bytes, so a failure such as a full disk shows in the stream
  // state tested next.
  file.close();
  return file ? Ok : Win32Error;
}

const CLSID& TiffEncoder() {
  static const CLSID clsid = {0x557cf405, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
  return clsid;
}

}  // namespace

Status Image::Encode(const CLSID* encoder, const EncoderParameters* params, Bytes* bytes) const {
  if (!encoder || !bytes) return SetStatus(InvalidParameter);
  const EncodeFunction encode = FindEncoder(*encoder);
  if (!encode) return SetStatus(InvalidParameter);
  if (!m_surface) return SetStatus(WrongState);
  // Encoders read the pixel memory directly, so cairo must finish pending drawing first.
  cairo_surface_flush(m_surface.get());
  const EncodeSource source{m_surface.get(), m_pixelFormat, &m_palette, m_dpiX, m_dpiY};
  return SetStatus(encode(source, params, bytes));
}

Status Image::Save(std::vector<BYTE>* bytes, const CLSID* encoder, const EncoderParameters* params) const {
  // A separate buffer keeps the caller's bytes unchanged when encoding fails.
  Bytes file;
  const Status status = Encode(encoder, params, &file);
  if (status == Ok) bytes->insert(bytes->end(), file.begin(), file.end());
  return status;
}

Status Image::Save(const WCHAR* filename, const CLSID* encoder, const EncoderParameters* params) {
  if (!filename || !encoder) return SetStatus(InvalidParameter);
  long flag = 0;
  if (FindLongParameter(params, EncoderSaveFlag, &flag) && flag == EncoderValueMultiFrame) {
    if (*encoder != TiffEncoder()) return SetStatus(InvalidParameter);
    if (!m_surface) return SetStatus(WrongState);
    // Starting again replaces pages still pending from an earlier multi-frame save. The path is
    // copied because the file is written only at the flush; this picture becomes the first page.
    m_pendingPages = std::make_unique<PendingPages>();
    m_pendingPages->path = filename;
    return AddPage(*this);
  }
  Bytes file;
  const Status status = Encode(encoder, params, &file);
  return status == Ok ? SetStatus(WriteFile(filename, file)) : status;
}

// Needs m_pendingPages to be set, which both callers see to. The status lands on the image being
// saved, not on the page.
Status Image::AddPage(const Image& page) {
  if (!page.m_surface) return SetStatus(InvalidParameter);
  cairo_surface_flush(page.m_surface.get());
  const EncodeSource source{page.m_surface.get(), page.m_pixelFormat, &page.m_palette, page.m_dpiX, page.m_dpiY};
  return SetStatus(m_pendingPages->writer.AddPage(source));
}

Status Image::SaveAdd(const EncoderParameters* params) {
  long flag = 0;
  if (!FindLongParameter(params, EncoderSaveFlag, &flag) || flag != EncoderValueFlush)
    return SetStatus(InvalidParameter);
  if (!m_pendingPages) return SetStatus(WrongState);
  // Taken out before finishing, so the sequence ends even if the write fails; another SaveAdd then
  // gets WrongState.
  const std::unique_ptr<PendingPages> pages = std::move(m_pendingPages);
  Bytes file;
  const Status status = pages->writer.Finish(&file);
  return SetStatus(status == Ok ? WriteFile(pages->path, file) : status);
}

Status Image::SaveAdd(Image* newImage, const EncoderParameters* params) {
  long flag = 0;
  if (!newImage || !FindLongParameter(params, EncoderSaveFlag, &flag) || flag != EncoderValueFrameDimensionPage)
    return SetStatus(InvalidParameter);
  if (!m_pendingPages) return SetStatus(WrongState);
  return AddPage(*newImage);
}

}  // namespace Gdiplus
