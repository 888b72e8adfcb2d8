/*
 * Holds a picture either as a cairo recording of drawing calls or as the bytes of a metafile, and
 * m_recording is null for bytes and for a recording refused over its arguments. The constructors
 * settle frame, resolution and header, and report bad input through the status. GetBounds is the
 * source of width, height and a recording's header, so for a frame without area these follow what
 * has been drawn so far. Drawing from bytes is left to a player function that is only stored here.
 */
#include "platform/gdiplus/Metafile.h"

#include <cmath>

namespace Gdiplus {

namespace {

double PixelsPerFrameUnit(MetafileFrameUnit unit) {
  // An inch is 2540 hundredths of a millimetre, so a frame 5080 units wide becomes 192 pixels at
  // 96 dots per inch.
  if (unit == MetafileFrameUnitGdi) return Metafile::RecordingDpi / 2540;
  return PixelsPerUnit(static_cast<Unit>(unit), Metafile::RecordingDpi);
}

MetafileType RecordedType(EmfType type) {
  switch (type) {
    case EmfTypeEmfOnly:
      return MetafileTypeEmf;
    case EmfTypeEmfPlusOnly:
      return MetafileTypeEmfPlusOnly;
    default:
      return MetafileTypeEmfPlusDual;
  }
}

// The range test relies on the frame units being numbered without gaps, from 2 to 7.
bool IsValidFrameUnit(MetafileFrameUnit unit) { return unit >= MetafileFrameUnitPixel && unit <= MetafileFrameUnitGdi; }

// One player serves the whole program, and it stays null until SetBytesPlayer is called.
Metafile::BytesPlayer s_bytesPlayer = nullptr;

}  // namespace

Metafile::Metafile(const RectF& frameRect, MetafileFrameUnit frameUnit, EmfType type) {
  m_type = ImageTypeMetafile;
  m_rawFormat = ImageFormatEMF;
  m_dpiX = m_dpiY = RecordingDpi;
  m_header.Type = RecordedType(type);
  // NaN and infinite values would spread into every later size, so they are refused. Negative
  // sizes pass and count as a frame without area.
  if (!IsValidFrameUnit(frameUnit) || !std::isfinite(frameRect.X) || !std::isfinite(frameRect.Y) ||
      !std::isfinite(frameRect.Width) || !std::isfinite(frameRect.Height)) {
    SetStatus(InvalidParameter);
    return;
  }
  const REAL k = static_cast<REAL>(PixelsPerFrameUnit(frameUnit));
  m_frame = RectF(frameRect.X * k, frameRect.Y * k, frameRect.Width * k, frameRect.Height * k);
  // Unbounded, so that nothing drawn outside the frame is lost.
  m_recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  if (cairo_surface_status(m_recording) != CAIRO_STATUS_SUCCESS) SetStatus(OutOfMemory);
}

Metafile::Metafile(const BYTE* data, size_t size) {
  m_type = ImageTypeMetafile;
  // Null with size 0 is let through as an empty picture; Clone can pass just that when m_bytes is
  // empty.
  if (data == nullptr && size > 0) {
    SetStatus(InvalidParameter);
    return;
  }
  if (size > 0) m_bytes.assign(data, data + size);
  m_header = ReadMetafileHeader(m_bytes.data(), m_bytes.size());
  m_rawFormat = m_header.IsWmf() ? ImageFormatWMF : m_header.IsEmfOrEmfPlus() ? ImageFormatEMF : ImageFormatUndefined;
  m_dpiX = m_header.DpiX;
  m_dpiY = m_header.DpiY;
  m_frame = RectF(static_cast<REAL>(m_header.X), static_cast<REAL>(m_header.Y), static_cast<REAL>(m_header.Width),
                  static_cast<REAL>(m_header.Height));
  // The bytes and header are already stored, so this status reports the problem without discarding
  // anything.
  if (m_header.Type == MetafileTypeInvalid) SetStatus(UnknownImageFormat);
}

Metafile::~Metafile() {
  if (m_recording != nullptr) cairo_surface_destroy(m_recording);
}

Metafile* Metafile::Clone() const {
  // Parsing the same bytes again rebuilds the header and frame, so they need no copying.
  if (m_recording == nullptr) return new Metafile(m_bytes.data(), m_bytes.size());
  // m_frame was converted to pixels at construction, so it is passed as pixels to keep it from
  // being scaled twice. The cast relies on the recorded header types sharing their numbers with
  // EmfType.
  auto* copy = new Metafile(m_frame, MetafileFrameUnitPixel, static_cast<EmfType>(m_header.Type));
  if (copy->m_recording == nullptr) return copy;
  // The copy holds the original's calls as one painted recording.
  cairo_t* cr = cairo_create(copy->m_recording);
  cairo_set_source_surface(cr, m_recording, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return copy;
}

UINT Metafile::GetWidth() const {
  RectF bounds;
  Unit unit;
  GetBounds(&bounds, &unit);
  return static_cast<UINT>(std::lround(bounds.Width));
}

UINT Metafile::GetHeight() const {
  RectF bounds;
  Unit unit;
  GetBounds(&bounds, &unit);
  return static_cast<UINT>(std::lround(bounds.Height));
}

Status Metafile::GetBounds(RectF* rect, Unit* unit) const {
  if (rect == nullptr || unit == nullptr) return SetStatus(InvalidParameter);
  *unit = UnitPixel;
  *rect = m_frame;
  // The edges are rounded outwards, not the width: ink from 1.2 with width 3 ends at 4.2, giving
  // left 1, right 5 and width 4. Rounding the width alone would give 3 and cut the drawing.
  if (m_recording != nullptr && (m_frame.Width <= 0 || m_frame.Height <= 0)) {
    // The drawing's extent out to whole pixels; cairo's own rounding may
    // add a pixel on a side.
    double x, y, width, height;
    cairo_recording_surface_ink_extents(m_recording, &x, &y, &width, &height);
    const double left = std::floor(x), top = std::floor(y);
    *rect = RectF(static_cast<REAL>(left), static_cast<REAL>(top), static_cast<REAL>(std::ceil(x + width) - left),
                  static_cast<REAL>(std::ceil(y + height) - top));
  }
  return Ok;
}

Status Metafile::GetMetafileHeader(MetafileHeader* header) const {
  if (header == nullptr) return SetStatus(InvalidParameter);
  *header = m_header;
  // A recording's extent can change with every call drawn, so its bounds are worked out on request
  // rather than stored in m_header.
  if (m_recording != nullptr) {
    RectF bounds;
    Unit unit;
    GetBounds(&bounds, &unit);
    header->X = static_cast<INT>(std::lround(bounds.X));
    header->Y = static_cast<INT>(std::lround(bounds.Y));
    header->Width = static_cast<INT>(std::lround(bounds.Width));
    header->Height = static_cast<INT>(std::lround(bounds.Height));
  }
  return Ok;
}

Status Metafile::GetBytes(std::vector<BYTE>* bytes) const {
  if (bytes == nullptr) return SetStatus(InvalidParameter);
  if (m_recording != nullptr) return SetStatus(WrongState);
  *bytes = m_bytes;
  return Ok;
}

void Metafile::SetBytesPlayer(BytesPlayer player) { s_bytesPlayer = player; }

Metafile::BytesPlayer Metafile::GetBytesPlayer() { return s_bytesPlayer; }

}  // namespace Gdiplus
