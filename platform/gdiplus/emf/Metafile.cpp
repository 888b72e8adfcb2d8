/*
 * Keeps a metafile in one of two forms: drawing commands with a cairo recording surface beside
 * them, or the bytes of an existing file with the header read from them. A non-null m_recording
 * marks the recorded form, and cloning, bounds, header and bytes all branch on it. One Graphics at
 * a time can be attached as recorder; commands gather through Append until EndRecording detaches
 * it and, if a file was named, encodes and writes them. GetBytes refuses while a recorder is
 * attached, so detaching has to come before encoding.
 */
#include "platform/gdiplus/emf/Metafile.h"

#include <cmath>
#include <fstream>

#include "platform/core/Paths.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/emf/EmfWriter.h"
#include "platform/gdiplus/emf/MetafileCommand.h"
#include "platform/gdiplus/imaging/ImageCodec.h"

namespace Gdiplus {

namespace {

// GDI frame units are hundredths of a millimetre, 2540 to the inch, so 2540 of them give
// RecordingDpi pixels. The other units share their values with Unit, hence the cast.
double PixelsPerFrameUnit(MetafileFrameUnit unit) {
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

bool IsValidFrameUnit(MetafileFrameUnit unit) { return unit >= MetafileFrameUnitPixel && unit <= MetafileFrameUnitGdi; }

// One player for the whole process, null until SetBytesPlayer is called.
Metafile::BytesPlayer s_bytesPlayer = nullptr;

}  // namespace

Metafile::Metafile(const RectF& frameRect, MetafileFrameUnit frameUnit, EmfType type, const WCHAR* description) {
  StartRecording(frameRect, frameUnit, type, description);
}

// The empty frame makes GetBounds measure the drawing instead.
Metafile::Metafile(const WCHAR* fileName, EmfType type, const WCHAR* description)
    : Metafile(fileName, RectF(), MetafileFrameUnitGdi, type, description) {}

Metafile::Metafile(const WCHAR* fileName, const RectF& frameRect, MetafileFrameUnit frameUnit, EmfType type,
                   const WCHAR* description) {
  m_type = ImageTypeMetafile;
  if (fileName == nullptr || *fileName == 0) {
    SetStatus(InvalidParameter);
    return;
  }
  m_fileName = Platform::PathFromWide(fileName);
  // Opening the file now reports an unwritable path at construction rather than after all the
  // drawing. Whatever the file held is lost from here on.
  if (!std::ofstream(m_fileName, std::ios::binary | std::ios::trunc)) {
    SetStatus(Win32Error);
    return;
  }
  StartRecording(frameRect, frameUnit, type, description);
}

void Metafile::StartRecording(const RectF& frameRect, MetafileFrameUnit frameUnit, EmfType type,
                              const WCHAR* description) {
  m_type = ImageTypeMetafile;
  m_rawFormat = ImageFormatEMF;
  m_dpiX = m_dpiY = RecordingDpi;
  m_header.Type = RecordedType(type);
  if (description != nullptr) m_description = description;
  // Tested before scaling, so that no NaN or infinity reaches m_frame. Returning here leaves
  // m_recording null, and the object then acts like one loaded from no bytes.
  if (!IsValidFrameUnit(frameUnit) || !std::isfinite(frameRect.X) || !std::isfinite(frameRect.Y) ||
      !std::isfinite(frameRect.Width) || !std::isfinite(frameRect.Height)) {
    SetStatus(InvalidParameter);
    return;
  }
  const REAL k = static_cast<REAL>(PixelsPerFrameUnit(frameUnit));
  // Kept in pixels from here on. A zero or negative size is accepted and means that the extent
  // comes from the ink.
  m_frame = RectF(frameRect.X * k, frameRect.Y * k, frameRect.Width * k, frameRect.Height * k);
  // Unbounded, so that nothing drawn outside the frame is lost.
  m_recording.reset(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
  if (cairo_surface_status(m_recording.get()) != CAIRO_STATUS_SUCCESS) SetStatus(OutOfMemory);
}

Metafile::Metafile(const BYTE* data, size_t size) {
  m_type = ImageTypeMetafile;
  // Null with a size of zero passes and becomes an empty byte vector.
  if (data == nullptr && size > 0) {
    SetStatus(InvalidParameter);
    return;
  }
  TakeBytes(std::vector<BYTE>(data, data + size));
}

Metafile::Metafile(const WCHAR* fileName) {
  m_type = ImageTypeMetafile;
  std::vector<BYTE> bytes;
  const Status status = ReadFileBytes(fileName, &bytes);
  if (status != Ok) {
    SetStatus(status);
    return;
  }
  TakeBytes(std::move(bytes));
}

void Metafile::TakeBytes(std::vector<BYTE> bytes) {
  m_bytes = std::move(bytes);
  m_header = ReadMetafileHeader(m_bytes.data(), m_bytes.size());
  m_rawFormat = m_header.IsWmf() ? ImageFormatWMF : m_header.IsEmfOrEmfPlus() ? ImageFormatEMF : ImageFormatUndefined;
  m_dpiX = m_header.DpiX;
  m_dpiY = m_header.DpiY;
  m_frame = RectF(static_cast<REAL>(m_header.X), static_cast<REAL>(m_header.Y), static_cast<REAL>(m_header.Width),
                  static_cast<REAL>(m_header.Height));
  // The bytes stay in place even when no header is recognized, so GetBytes still returns them.
  if (m_header.Type == MetafileTypeInvalid) SetStatus(UnknownImageFormat);
}

Metafile::~Metafile() {
  // Destroyed while a Graphics is still attached: its back pointer is cleared first so that it
  // cannot record into a dead object, and the commands so far are still written to the file.
  if (m_recorder != nullptr) {
    m_recorder->m_recorder = nullptr;
    m_recorder = nullptr;
    EndRecording();
  }
}

// False leaves the Graphics already attached in place.
bool Metafile::AttachRecorder(Graphics* graphics) {
  if (m_recorder != nullptr) return false;
  m_recorder = graphics;
  return true;
}

void Metafile::Append(MetafileCommand&& command) { m_commands.push_back(std::move(command)); }

void Metafile::EndRecording() {
  // Has to be cleared before GetBytes, which answers WrongState while a recorder is set.
  m_recorder = nullptr;
  if (m_fileName.empty()) return;
  std::vector<BYTE> bytes;
  // GetBytes has set the status of a failure; no file beats an empty one.
  if (GetBytes(&bytes) != Ok) return;
  std::ofstream file(m_fileName, std::ios::binary | std::ios::trunc);
  if (!file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    SetStatus(Win32Error);
}

Status Metafile::SetDownLevelRasterizationLimit(UINT metafileRasterizationLimitDpi) {
  // Zero asks for the default, RecordingDpi; 9 is refused and 10 is kept.
  if (metafileRasterizationLimitDpi == 0) metafileRasterizationLimitDpi = static_cast<UINT>(RecordingDpi);
  if (metafileRasterizationLimitDpi < 10) return SetStatus(InvalidParameter);
  m_rasterDpi = metafileRasterizationLimitDpi;
  return Ok;
}

Metafile* Metafile::Clone() const {
  // Loaded metafiles are cloned by parsing their bytes again.
  if (m_recording == nullptr) return new Metafile(m_bytes.data(), m_bytes.size());
  // m_frame is in pixels already, so the pixel unit avoids a second conversion. GDI+ gives EmfType
  // and MetafileType matching values, which lets the recorded type go back in. The file name is
  // not passed on, so the copy does not write to the original's file.
  auto* copy = new Metafile(m_frame, MetafileFrameUnitPixel, static_cast<EmfType>(m_header.Type));
  if (copy->m_recording == nullptr) return copy;
  copy->m_commands = m_commands;
  copy->m_description = m_description;
  copy->m_rasterDpi = m_rasterDpi;
  // The copy's surface, which measures its extent, holds the original's as
  // one painted recording.
  const CairoPtr cr(cairo_create(copy->m_recording.get()));
  cairo_set_source_surface(cr.get(), m_recording.get(), 0, 0);
  cairo_paint(cr.get());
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
  // One empty side is enough to replace the whole frame, its position included.
  if (m_recording != nullptr && (m_frame.Width <= 0 || m_frame.Height <= 0)) {
    // The drawing's extent out to whole pixels; cairo's own rounding may
    // add a pixel on a side.
    const RectF ink = InkExtents();
    // Ink from 1.4 to 5.2 gives left 1 and width 5, since the right edge goes up to 6.
    const double left = std::floor(ink.X), top = std::floor(ink.Y);
    *rect = RectF(static_cast<REAL>(left), static_cast<REAL>(top), static_cast<REAL>(std::ceil(ink.GetRight()) - left),
                  static_cast<REAL>(std::ceil(ink.GetBottom()) - top));
  }
  return Ok;
}

RectF Metafile::InkExtents() const {
  if (m_recording == nullptr) return RectF();
  // Measuring is repeated only when the number of commands has changed. This works because
  // commands are only ever added; editing one in place would leave m_ink stale.
  if (m_inkCommands != m_commands.size()) {
    double x, y, width, height;
    cairo_recording_surface_ink_extents(m_recording.get(), &x, &y, &width, &height);
    m_ink = RectF(static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width), static_cast<REAL>(height));
    m_inkCommands = m_commands.size();
  }
  return m_ink;
}

Status Metafile::GetMetafileHeader(MetafileHeader* header) const {
  if (header == nullptr) return SetStatus(InvalidParameter);
  *header = m_header;
  // A recording's bounds can grow with each command, so they are worked out per call; the other
  // fields stay as stored in m_header.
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
  // A loaded metafile gives back its own bytes, with no encoding.
  if (m_recording == nullptr) {
    *bytes = m_bytes;
    return Ok;
  }
  if (m_recorder != nullptr) return SetStatus(WrongState);
  RectF frame;
  Unit unit;
  // Measured after the recorder is gone, so an empty frame takes in the complete drawing.
  GetBounds(&frame, &unit);
  *bytes = WriteEmf(m_commands, frame, m_rasterDpi, m_description);
  return Ok;
}

void Metafile::SetBytesPlayer(BytesPlayer player) { s_bytesPlayer = player; }

Metafile::BytesPlayer Metafile::GetBytesPlayer() { return s_bytesPlayer; }

}  // namespace Gdiplus
