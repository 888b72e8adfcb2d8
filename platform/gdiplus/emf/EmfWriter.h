#pragma once
// Turns a metafile's recorded calls into plain EMF records, so that other
// programs open what was drawn. Device units are the recording's pixels at
// 96 dots per inch; each call's coordinates are written in logical units of
// 1/16 device pixel through a world transform carrying the call's own
// transform, so rotated and scaled drawing keeps its shape and pens their
// geometry. Fills, pens and text EMF can express become paths, pens,
// brushes and text records; pictures become device-independent bitmaps;
// everything else (gradients, textures, translucent paint, custom caps,
// glyph indices, clears) is painted into pixels at the metafile's
// rasterisation resolution and laid on as an alpha-blended bitmap,
// consecutive such calls sharing one. The same calls always give the same
// bytes.
#include <cairo.h>

#include <string>
#include <vector>

#include "platform/gdiplus/drawing/DrawingEnums.h"
#include "platform/gdiplus/emf/EmfRecordWriter.h"
#include "platform/gdiplus/emf/EmfRecords.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"
#include "platform/gdiplus/geometry/GraphicsPath.h"

namespace Gdiplus {

struct MetafileCommand;
struct FillCommand;
struct StrokeCommand;
struct TextCommand;
struct GlyphCommand;
struct PictureCommand;
struct RecordedClip;
struct RecordedState;
class Pen;
class Brush;
class Font;
class Region;

// `frame` is the picture's extent in device pixels; `rasterDpi` the
// resolution of what is written as pixels.
std::vector<BYTE> WriteEmf(const std::vector<MetafileCommand>& commands, const RectF& frame, UINT rasterDpi,
                           const std::wstring& description);

class EmfWriter {
 public:
  EmfWriter(const RectF& frame, UINT rasterDpi);
  void Write(const std::vector<MetafileCommand>& commands, const std::wstring& description);
  std::vector<BYTE> TakeBytes() { return m_out.Take(); }

 private:
  // --- records (EmfWriter.cpp)
  size_t Begin(uint32_t type);
  void End(size_t start);
  void Put(uint32_t value) { m_out.U32(value); }
  void PutInt(int32_t value) { m_out.I32(value); }
  void PutFloat(float value) { m_out.F32(value); }
  void PutRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
  void PutBytes(const std::string& bytes);
  void Simple(uint32_t type, std::initializer_list<uint32_t> values);
  void WriteHeader(const std::wstring& description);
  void WriteEof();

  // --- state (EmfWriter.cpp)
  static bool IsNative(const MetafileCommand& command);
  void WriteNative(const MetafileCommand& command);
  // Sets the world transform to `worldToDevice` with logical units of
  // 1/16 device pixel; false for a transform that flattens everything.
  bool UseTransform(const cairo_matrix_t& worldToDevice);
  void UseClip(const RecordedClip* clip, const Region* narrower);
  void UseSetting(uint32_t type, uint32_t value, uint32_t& current);
  enum ObjectKind { PenObject, BrushObject, FontObject };
  // Selects an object described by `description` (its record without type
  // and size), creating it unless the same one is selected.
  void UseObject(uint32_t type, const std::vector<uint32_t>& description, ObjectKind kind);
  // Polygons fill without an outline.
  void UseNullPen();
  // Logical coordinates of a world point.
  int32_t Logical(double value) const;

  // --- shapes (EmfWriterShapes.cpp)
  void WriteFill(const FillCommand& fill);
  void WriteStroke(const StrokeCommand& stroke);
  void WritePath(const GraphicsPath& path);
  // Plain opaque colours and the hatches EMF knows; pens of such a colour
  // with the ends, joins and dashes of EMF pens.
  static bool Expressible(const Brush& brush);
  static bool Expressible(const Pen& pen);
  void UseBrush(const Brush& brush);
  void UsePen(const Pen& pen);

  // --- text (EmfWriterText.cpp)
  void WriteText(const TextCommand& text, const RecordedState& state);
  void WriteGlyphs(const GlyphCommand& glyphs, const RecordedState& state);
  void UseTextColor(const Brush& brush);
  void UseFont(const std::string& family, const Font& font, REAL emSize);
  // `utf16` little-endian, one advance per UTF-16 unit.
  void WriteTextRecord(int32_t x, int32_t y, const std::string& utf16, const std::vector<int32_t>& advances);

  // --- pixels (EmfWriterPixels.cpp)
  void WritePicture(const PictureCommand& picture, const cairo_matrix_t& worldToDevice, InterpolationMode mode);
  // Paints calls into pixels and lays them on.
  void WriteRaster(const MetafileCommand* commands, size_t count);
  // Premultiplied ARGB pixels onto the logical rectangle.
  void WriteBitmap(cairo_surface_t* pixels, int x, int y, int width, int height, int32_t destX, int32_t destY,
                   int32_t destWidth, int32_t destHeight);

  Emf::EmfRecordWriter::Fields m_out;
  uint32_t m_records = 0;
  RectF m_frame;
  double m_rasterScale;
  Rect m_bounds;  // the frame in whole device pixels

  // What the records so far have set, to write only changes.
  bool m_transformSet = false;
  cairo_matrix_t m_transform;
  double m_scale = 16;  // logical units per world unit
  const RecordedClip* m_clip = nullptr;
  bool m_clipSet = false;
  uint32_t m_fillMode = 0;
  uint32_t m_textColor = 0xFFFFFFFF;
  uint32_t m_backColor = 0xFFFFFFFF;
  uint32_t m_backMode = 0;
  uint32_t m_stretchMode = 0;
  uint32_t m_miterLimit = 0;
  // Per object kind (pen, brush, font): the description selected and the
  // slot it lives in; each kind alternates between two slots.
  struct Selected {
    std::vector<uint32_t> description;
    uint32_t slot = 0;
  };
  Selected m_selected[3];
  bool m_nullPen = false;  // the stock pen that draws nothing replaces the pen selected
};

}  // namespace Gdiplus
