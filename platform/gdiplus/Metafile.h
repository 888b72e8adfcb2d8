#pragma once
// A picture made of drawing calls.
//
// Recorded: a graphics object made on the metafile records every call into
// a cairo recording surface, in the metafile's own device units (pixels at
// 96 dots per inch, the screen's). Drawing the metafile replays those calls
// as vectors at the destination's transform, so a cached picture stays
// sharp at any zoom and stays vector on PDF or SVG. The frame rectangle
// given at recording is what a destination rectangle receives; without one
// the frame is the drawing's own extent.
//
// Read from EMF or WMF bytes: the bytes are kept exactly as given (also
// when they are damaged) so that documents write them back unchanged; the
// header gives the picture's size and resolution. Such a metafile draws
// through the player the layers above install (the records replayed onto
// the graphics); without one it draws nothing and reports NotImplemented.
#include <cairo.h>

#include <vector>

#include "platform/gdiplus/DrawingEnums.h"
#include "platform/gdiplus/Image.h"
#include "platform/gdiplus/MetafileHeader.h"

namespace Gdiplus {

class Graphics;

enum MetafileFrameUnit {
  MetafileFrameUnitPixel = 2,
  MetafileFrameUnitPoint = 3,
  MetafileFrameUnitInch = 4,
  MetafileFrameUnitDocument = 5,
  MetafileFrameUnitMillimeter = 6,
  MetafileFrameUnitGdi = 7,  // 1/100 millimetre
};

enum EmfType { EmfTypeEmfOnly = 3, EmfTypeEmfPlusOnly = 4, EmfTypeEmfPlusDual = 5 };

class Metafile : public Image {
 public:
  // The resolution of a recording's device units.
  static constexpr REAL RecordingDpi = 96;

  // A recording framed by `frameRect` in `frameUnit`; an empty rectangle
  // leaves the frame to the drawing's extent.
  explicit Metafile(const RectF& frameRect = RectF(), MetafileFrameUnit frameUnit = MetafileFrameUnitGdi,
                    EmfType type = EmfTypeEmfPlusDual);
  // The bytes of an EMF or WMF file, kept as given. Bytes of neither
  // format are kept too, with UnknownImageFormat as status.
  Metafile(const BYTE* data, size_t size);
  ~Metafile() override;

  Metafile* Clone() const override;
  UINT GetWidth() const override;
  UINT GetHeight() const override;

  Status GetMetafileHeader(MetafileHeader* header) const;
  // The frame in device units (UnitPixel at the header's resolution).
  Status GetBounds(RectF* rect, Unit* unit) const;
  // The bytes given at construction; WrongState for a recording.
  Status GetBytes(std::vector<BYTE>* bytes) const;

  // The surface a graphics object records into; null when the metafile
  // came from bytes.
  cairo_surface_t* GetRecordingSurface() const { return m_recording; }

  // Draws a metafile made from bytes: its frame (in its device units, as
  // GetBounds gives it) onto the same rectangle of the graphics' current
  // world space.
  using BytesPlayer = Status (*)(Graphics& graphics, const Metafile& metafile, const RectF& frame);
  static void SetBytesPlayer(BytesPlayer player);
  static BytesPlayer GetBytesPlayer();

 private:
  cairo_surface_t* m_recording = nullptr;
  // A frame with no area follows the recording's extent.
  RectF m_frame;
  std::vector<BYTE> m_bytes;
  MetafileHeader m_header;
};

}  // namespace Gdiplus
