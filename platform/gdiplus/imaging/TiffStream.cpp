/*
 * Lets libtiff treat a growing byte vector as a file, with one position shared by reads, writes
 * and seeks. The libtiff handle keeps a pointer to the stream, so the stream must stay in place
 * until the handle is closed.
 */
#include "platform/gdiplus/imaging/TiffStream.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>

namespace Gdiplus {

namespace {

TiffStream* StreamOf(thandle_t handle) { return static_cast<TiffStream*>(handle); }

tmsize_t StreamRead(thandle_t handle, void* buffer, tmsize_t size) {
  TiffStream* stream = StreamOf(handle);
  // A position beyond the end reads nothing and is pulled back to the end.
  const size_t start = std::min(stream->position, stream->bytes.size());
  const size_t count = std::min(size_t(std::max<tmsize_t>(size, 0)), stream->bytes.size() - start);
  std::memcpy(buffer, stream->bytes.data() + start, count);
  stream->position = start + count;
  return tmsize_t(count);
}

tmsize_t StreamWrite(thandle_t handle, void* buffer, tmsize_t size) {
  TiffStream* stream = StreamOf(handle);
  if (size <= 0) return 0;
  // Grows only when needed, so rewriting earlier bytes keeps the rest; a gap left by a seek past
  // the end is filled with zeros.
  if (stream->bytes.size() < stream->position + size_t(size)) stream->bytes.resize(stream->position + size_t(size));
  std::memcpy(stream->bytes.data() + stream->position, buffer, size_t(size));
  stream->position += size_t(size);
  return size;
}

toff_t StreamSeek(thandle_t handle, toff_t offset, int whence) {
  TiffStream* stream = StreamOf(handle);
  const size_t base = whence == SEEK_CUR ? stream->position : whence == SEEK_END ? stream->bytes.size() : 0;
  // A negative offset arrives as a huge unsigned number and works by wrapping: 100 plus -8 gives
  // 92.
  stream->position = base + size_t(offset);
  return toff_t(stream->position);
}

// Nothing is released here, so the bytes can still be read after TIFFClose.
int StreamClose(thandle_t) { return 0; }
toff_t StreamSize(thandle_t handle) { return toff_t(StreamOf(handle)->bytes.size()); }
// Zero means no mapping, and libtiff falls back to StreamRead.
int StreamMap(thandle_t, void**, toff_t*) { return 0; }
void StreamUnmap(thandle_t, void*, toff_t) {}

// Returning 1 marks the message as handled, which keeps libtiff's global handlers from printing
// it.
int Quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

}  // namespace

TIFF* OpenTiff(TiffStream* stream, const char* mode) {
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(options, Quiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, Quiet, nullptr);
  TIFF* tiff = TIFFClientOpenExt("picture", mode, stream, StreamRead, StreamWrite, StreamSeek, StreamClose, StreamSize,
                                 StreamMap, StreamUnmap, options);
  TIFFOpenOptionsFree(options);
  return tiff;
}

}  // namespace Gdiplus
