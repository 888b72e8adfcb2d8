#pragma once
// A picture made of drawing calls.
//
// Recorded: a graphics object made on the metafile keeps every call as a
// command, in the metafile's own device units (pixels at 96 dots per inch,
// the screen's). Drawing the metafile makes those calls again at the
// destination's transform, so a cached picture stays sharp at any zoom,
// stays vector on PDF or SVG, and looks exactly as the calls drawn
// directly. The frame rectangle given at recording is what a destination
// rectangle receives; without one the frame is the drawing's own extent
// (measured on a cairo recording surface the calls are also drawn on).
// One graphics object records at a time, and the recording ends when it
// is deleted: a metafile recorded to a file writes the file then as EMF
// (or at its own deletion if its graphics object still lives), and
// GetBytes gives a finished recording's EMF bytes.
//
// Read from EMF or WMF bytes: the bytes are kept exactly as given (also
// when they are damaged) so that documents write them back unchanged; the
// header gives the picture's size and resolution. Such a metafile draws
// through the player the layers above install (the records replayed onto
// the graphics); without one it draws nothing and reports NotImplemented.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gdiplus/drawing/DrawingEnums.h"
#include "platform/gdiplus/emf/MetafileHeader.h"
#include "platform/gdiplus/imaging/Image.h"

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

class Graphics;
struct MetafileCommand;

class Metafile : public Image {
 public:
  // The resolution of a recording's device units.
  static constexpr REAL RecordingDpi = 96;

  // A recording framed by `frameRect` in `frameUnit`; an empty rectangle
  // leaves the frame to the drawing's extent.
  explicit Metafile(const RectF& frameRect = RectF(), MetafileFrameUnit frameUnit = MetafileFrameUnitGdi,
                    EmfType type = EmfTypeEmfPlusDual, const WCHAR* description = nullptr);
  // A recording written to the file `fileName` as EMF when it ends. The
  // file is created (emptied) at once; when it cannot be, the status is
  // Win32Error and nothing can be recorded.
  Metafile(const WCHAR* fileName, EmfType type, const WCHAR* description = nullptr);
  Metafile(const WCHAR* fileName, const RectF& frameRect, MetafileFrameUnit frameUnit = MetafileFrameUnitGdi,
           EmfType type = EmfTypeEmfPlusDual, const WCHAR* description = nullptr);
  // The bytes of an EMF or WMF file, kept as given. Bytes of neither
  // format are kept too, with UnknownImageFormat as status.
  Metafile(const BYTE* data, size_t size);
  // The bytes of an EMF or WMF file on disk, kept as the bytes above; a
  // missing file gives FileNotFound.
  explicit Metafile(const WCHAR* fileName);
  ~Metafile() override;

  Metafile* Clone() const override;
  UINT GetWidth() const override;
  UINT GetHeight() const override;

  Status GetMetafileHeader(MetafileHeader* header) const;
  // The frame in device units (UnitPixel at the header's resolution).
  Status GetBounds(RectF* rect, Unit* unit) const;
  // The bytes given at construction, or a recording written as EMF
  // (WrongState while a graphics object still records into it).
  [[nodiscard]] Status GetBytes(std::vector<BYTE>* bytes) const;

  // Fills, strokes and text that EMF cannot express (gradients, textures,
  // translucent paint) are written as pixels at this resolution; 0 gives
  // the default of 96, below 10 is refused.
  Status SetDownLevelRasterizationLimit(UINT metafileRasterizationLimitDpi);
  UINT GetDownLevelRasterizationLimit() const { return m_rasterDpi; }

  // The surface a graphics object draws on while recording; null when the
  // metafile came from bytes.
  cairo_surface_t* GetRecordingSurface() const { return m_recording.get(); }
  // The recorded calls, in order.
  const std::vector<MetafileCommand>& Commands() const { return m_commands; }
  // Where the recorded calls paint, in device units (empty when nothing
  // is recorded).
  RectF InkExtents() const;

  // Draws a metafile made from bytes: its frame (in its device units, as
  // GetBounds gives it) onto the same rectangle of the graphics' current
  // world space.
  using BytesPlayer = Status (*)(Graphics& graphics, const Metafile& metafile, const RectF& frame);
  static void SetBytesPlayer(BytesPlayer player);
  static BytesPlayer GetBytesPlayer();

 private:
  friend class Graphics;

  void StartRecording(const RectF& frameRect, MetafileFrameUnit frameUnit, EmfType type, const WCHAR* description);
  void TakeBytes(std::vector<BYTE> bytes);
  // One graphics object records at a time; false when another does.
  bool AttachRecorder(Graphics* graphics);
  void Append(MetafileCommand&& command);
  // The recording's graphics object is gone: a file recording is written.
  void EndRecording();

  CairoSurfacePtr m_recording;
  // A frame with no area follows the recording's extent.
  RectF m_frame;
  std::vector<BYTE> m_bytes;
  MetafileHeader m_header;
  std::vector<MetafileCommand> m_commands;
  Graphics* m_recorder = nullptr;
  // Measuring the extent replays the recording: it is kept until more
  // calls are recorded.
  mutable RectF m_ink;
  mutable size_t m_inkCommands = SIZE_MAX;
  std::filesystem::path m_fileName;  // empty for a recording in memory
  std::wstring m_description;
  UINT m_rasterDpi = 96;
};

}  // namespace Gdiplus
