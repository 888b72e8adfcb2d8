/*
 * Sorts recorded calls into those that become EMF records of their own and runs of the rest that
 * become bitmaps, and writes both in their original order between a header and an end record.
 * Records are framed by Begin and End, which fill in the size and keep the count, so the header's
 * totals can be patched last. The Use methods remember what earlier records set and write only
 * changes. Logical depends on the scale left by the latest UseTransform, so a transform has to be
 * set before coordinates are converted.
 */
#include "platform/gdiplus/emf/EmfWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <variant>

#include "platform/core/Utf.h"
#include "platform/gdiplus/emf/MetafileCommand.h"

namespace Gdiplus {

using namespace Emf;

namespace {

// The reference device: a screen of 1920 by 1440 pixels at 96 dots per
// inch, so its size in millimetres is exact.
constexpr int32_t DeviceWidth = 1920, DeviceHeight = 1440;
// At 96 dots per inch 1920 pixels are 20 inches, or 508 mm, and 1440 pixels are 15 inches, or 381
// mm.
constexpr int32_t DeviceWidthMm = 508, DeviceHeightMm = 381;
// Logical units per device pixel.
constexpr double Subpixels = 16;
// Logical coordinates stay well inside 32 bits.
constexpr double MaxLogical = 1e9;

// An inch is 96 pixels and 2540 hundredths of a millimetre, so 48 pixels give 1270; 1 pixel is
// rounded to 26.
int32_t HundredthsOfMm(double pixels) { return static_cast<int32_t>(std::lround(pixels * 2540 / 96)); }

}  // namespace

std::vector<BYTE> WriteEmf(const std::vector<MetafileCommand>& commands, const RectF& frame, UINT rasterDpi,
                           const std::wstring& description) {
  EmfWriter writer(frame, rasterDpi);
  writer.Write(commands, description);
  return writer.TakeBytes();
}

EmfWriter::EmfWriter(const RectF& frame, UINT rasterDpi) : m_frame(frame), m_rasterScale(rasterDpi / 96.0) {
  // Rounds outwards so that partly covered pixels count: a frame from 0.5 to 10.5 gives left 0 and
  // width 11.
  const auto left = static_cast<INT>(std::floor(frame.X)), top = static_cast<INT>(std::floor(frame.Y));
  m_bounds = Rect(left, top, static_cast<INT>(std::ceil(frame.GetRight())) - left,
                  static_cast<INT>(std::ceil(frame.GetBottom())) - top);
}

// Calls that are not native gather in a run from rasterStart, which is flushed just before the
// next native call so that the painting order holds. Two such calls, a native one and a last
// raster call go out as one bitmap for the pair, the native records, and a bitmap for the last.
void EmfWriter::Write(const std::vector<MetafileCommand>& commands, const std::wstring& description) {
  WriteHeader(description);
  size_t rasterStart = 0;
  for (size_t i = 0; i < commands.size(); ++i) {
    if (!IsNative(commands[i])) continue;
    WriteRaster(commands.data() + rasterStart, i - rasterStart);
    WriteNative(commands[i]);
    rasterStart = i + 1;
  }
  // Calls after the last native one still wait here; with none left the count is 0 and WriteRaster
  // returns at once.
  WriteRaster(commands.data() + rasterStart, commands.size() - rasterStart);
  WriteEof();
  // The header counts what followed it.
  m_out.Patch32(HeaderBytesOffset, static_cast<uint32_t>(m_out.Size()));
  // End has counted the header and the end record too, so the total is complete only after
  // WriteEof.
  m_out.Patch32(HeaderRecordsOffset, m_records);
  // Two slots for each of pen, brush and font, and the reserved 0; the
  // 16-bit reserved field after the count stays 0.
  m_out.Patch32(HeaderHandlesOffset, 7);
}

// --- records

size_t EmfWriter::Begin(uint32_t type) {
  // The offset lets End find the size field again. A record begun before this one has ended would
  // fall inside its size, so state changes go before Begin or after End.
  const size_t start = m_out.Size();
  Put(type);
  Put(0);  // the size, set by End
  return start;
}

void EmfWriter::End(size_t start) {
  // Padding comes before the size is taken, so the size includes it: 22 bytes written become 24.
  m_out.Align4();
  m_out.Patch32(start + 4, static_cast<uint32_t>(m_out.Size() - start));
  ++m_records;
}

void EmfWriter::PutRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  PutInt(left);
  PutInt(top);
  PutInt(right);
  PutInt(bottom);
}

void EmfWriter::PutBytes(const std::string& bytes) {
  m_out.Bytes({reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()});
}

void EmfWriter::Simple(uint32_t type, std::initializer_list<uint32_t> values) {
  const size_t start = Begin(type);
  for (uint32_t value : values) Put(value);
  End(start);
}

void EmfWriter::WriteHeader(const std::wstring& description) {
  // The description is stored as UTF-16 ending in two zeros.
  std::string text = Platform::EncodeUtf16LE(description);
  // An empty description gets no zeros, so that its length and offset below are both 0.
  if (!text.empty()) text.append(4, '\0');
  const size_t start = Begin(EMR_HEADER);
  // The header's bounds include their last pixel, hence the 1 taken off: a frame from 0 to 100 is
  // written as 0 to 99.
  PutRect(m_bounds.X, m_bounds.Y, m_bounds.GetRight() - 1, m_bounds.GetBottom() - 1);
  PutRect(HundredthsOfMm(m_frame.X), HundredthsOfMm(m_frame.Y), HundredthsOfMm(m_frame.GetRight()),
          HundredthsOfMm(m_frame.GetBottom()));
  Put(Signature);
  Put(Version);
  Put(0);  // bytes, records, handles and reserved: set at the end
  Put(0);
  Put(0);
  // Counted in UTF-16 units with the closing zeros: "ab" takes 4 + 4 bytes and gives 4.
  Put(static_cast<uint32_t>(text.size() / 2));
  Put(text.empty() ? 0 : HeaderSize);
  Put(0);  // palette entries
  PutInt(DeviceWidth);
  PutInt(DeviceHeight);
  PutInt(DeviceWidthMm);
  PutInt(DeviceHeightMm);
  Put(0);  // no pixel format
  Put(0);
  Put(0);  // no OpenGL
  PutInt(DeviceWidthMm * 1000);
  PutInt(DeviceHeightMm * 1000);
  PutBytes(text);
  End(start);
  // Text draws on its baseline over what is below it.
  UseSetting(EMR_SETBKMODE, TRANSPARENT, m_backMode);
  Simple(EMR_SETTEXTALIGN, {TA_BASELINE});
}

void EmfWriter::WriteEof() {
  const size_t start = Begin(EMR_EOF);
  Put(0);
  Put(16);
  Put(EofSize);
  End(start);
}

// --- state

bool EmfWriter::IsNative(const MetafileCommand& command) {
  // std::visit needs an overload for each kind of command, so a new kind does not compile until
  // its case is decided here.
  struct Check {
    bool operator()(const FillCommand& c) const { return Expressible(*c.brush); }
    bool operator()(const StrokeCommand& c) const { return Expressible(*c.pen); }
    bool operator()(const TextCommand& c) const {
      return c.brush->GetType() == BrushTypeSolidColor && Expressible(*c.brush);
    }
    bool operator()(const GlyphCommand& c) const {
      const INT characters = DriverStringOptionsCmapLookup;
      const INT unsupported = DriverStringOptionsRealizedAdvance | DriverStringOptionsVertical;
      // Only codes that are characters can become a text record; glyph indices, realized advances
      // and vertical runs go to pixels.
      return (c.flags & characters) && !(c.flags & unsupported) && c.brush->GetType() == BrushTypeSolidColor &&
             Expressible(*c.brush);
    }
    // Drawing calls kept by cairo are written as the pixels they paint.
    bool operator()(const PictureCommand& c) const {
      // WritePicture reads the pixels straight from memory, which only an image surface offers,
      // and draws the picture once, so repeating and reflecting ones are excluded.
      return cairo_surface_get_type(c.surface.get()) == CAIRO_SURFACE_TYPE_IMAGE && c.extend != CAIRO_EXTEND_REPEAT &&
             c.extend != CAIRO_EXTEND_REFLECT;
    }
    bool operator()(const ClearCommand&) const { return false; }
  };
  return std::visit(Check{}, command.action);
}

void EmfWriter::WriteNative(const MetafileCommand& command) {
  const RecordedState& state = command.state;
  // Nothing can show through an empty clip, so neither state nor drawing is written.
  if (state.clip && state.clip->region.IsEmpty()) return;
  if (const auto* text = std::get_if<TextCommand>(&command.action)) {
    WriteText(*text, state);
    return;
  }
  if (const auto* glyphs = std::get_if<GlyphCommand>(&command.action)) {
    WriteGlyphs(*glyphs, state);
    return;
  }
  UseClip(state.clip.get(), nullptr);
  if (const auto* picture = std::get_if<PictureCommand>(&command.action)) {
    // Pictures skip the transform step below because WritePicture sets one that starts from source
    // pixels.
    WritePicture(*picture, state.worldToDevice, state.interpolation);
    return;
  }
  if (!UseTransform(state.worldToDevice)) return;
  if (const auto* fill = std::get_if<FillCommand>(&command.action)) WriteFill(*fill);
  if (const auto* stroke = std::get_if<StrokeCommand>(&command.action)) WriteStroke(*stroke);
}

bool EmfWriter::UseTransform(const cairo_matrix_t& worldToDevice) {
  const double det = std::abs(worldToDevice.xx * worldToDevice.yy - worldToDevice.xy * worldToDevice.yx);
  // Written as a negated comparison so that a determinant that is not a number is refused as well.
  if (!(det > 1e-12) || !std::isfinite(det)) return false;
  // m_transform has no value until the first call, so the flag is tested before the bytes are
  // compared.
  if (m_transformSet && std::memcmp(&m_transform, &worldToDevice, sizeof m_transform) == 0) return true;
  m_transformSet = true;
  m_transform = worldToDevice;
  // The square root of the determinant is the mean scale. A transform that doubles has determinant
  // 4, so m_scale is 32 and the matrix written holds 2 / 32 = 1/16: world 10 becomes logical 320,
  // which lands on device pixel 20.
  m_scale = Subpixels * std::sqrt(det);
  const size_t start = Begin(EMR_SETWORLDTRANSFORM);
  PutFloat(static_cast<float>(worldToDevice.xx / m_scale));
  PutFloat(static_cast<float>(worldToDevice.yx / m_scale));
  PutFloat(static_cast<float>(worldToDevice.xy / m_scale));
  PutFloat(static_cast<float>(worldToDevice.yy / m_scale));
  // The offset is already in device pixels and is not divided by the scale.
  PutFloat(static_cast<float>(worldToDevice.x0));
  PutFloat(static_cast<float>(worldToDevice.y0));
  End(start);
  return true;
}

int32_t EmfWriter::Logical(double value) const {
  // Clamping comes before rounding, so the result fits the 32-bit type.
  return static_cast<int32_t>(std::lround(std::clamp(value * m_scale, -MaxLogical, MaxLogical)));
}

// Clips are written as their device pixels; a narrower region (a text
// box) is intersected for one call and makes the next call write its own.
void EmfWriter::UseClip(const RecordedClip* clip, const Region* narrower) {
  const bool infinite = clip == nullptr || clip->region.IsInfinite();
  // Clips are compared by address, not by content; null stands for no clipping at all.
  if (narrower == nullptr && m_clipSet && (m_clip == clip || (infinite && m_clip == nullptr))) return;
  m_clipSet = narrower == nullptr;
  m_clip = infinite ? nullptr : clip;
  Region region = infinite ? Region() : clip->region;
  if (narrower != nullptr) region.Intersect(narrower);
  if (region.IsInfinite()) {
    Simple(EMR_EXTSELECTCLIPRGN, {0, RGN_COPY});
    return;
  }
  INT count = static_cast<INT>(region.GetRegionScansCount(nullptr));
  std::vector<Rect> scans(std::max(count, 1));
  if (region.GetRegionScans(nullptr, scans.data(), &count) != Ok) count = 0;
  if (count == 0) scans[0] = Rect(m_bounds.X, m_bounds.Y, 0, 0), count = 1;  // clips everything away
  Rect box = scans[0];
  for (INT i = 1; i < count; ++i) Rect::Union(box, box, scans[i]);
  const size_t start = Begin(EMR_EXTSELECTCLIPRGN);
  // Each rectangle takes 16 bytes after the 32 of the region header, so 3 scans give 80.
  Put(RegionDataHeaderSize + 16 * static_cast<uint32_t>(count));
  Put(RGN_COPY);
  Put(RegionDataHeaderSize);
  Put(RDH_RECTANGLES);
  Put(static_cast<uint32_t>(count));
  Put(16 * static_cast<uint32_t>(count));
  PutRect(box.X, box.Y, box.GetRight(), box.GetBottom());
  for (INT i = 0; i < count; ++i) PutRect(scans[i].X, scans[i].Y, scans[i].GetRight(), scans[i].GetBottom());
  End(start);
}

void EmfWriter::UseSetting(uint32_t type, uint32_t value, uint32_t& current) {
  if (current == value) return;
  current = value;
  Simple(type, {value});
}

void EmfWriter::UseNullPen() {
  if (m_nullPen) return;
  Simple(EMR_SELECTOBJECT, {NULL_PEN});
  // m_selected keeps the pen's slot, so UseObject can select the same pen again without creating
  // it.
  m_nullPen = true;
}

// Each kind owns two slots: pens 1 and 2, brushes 3 and 4, fonts 5 and 6. A first pen goes to slot
// 1, a different one to slot 2, the next to slot 1 again.
void EmfWriter::UseObject(uint32_t type, const std::vector<uint32_t>& description, ObjectKind kind) {
  Selected& selected = m_selected[kind];
  const bool pen = kind == PenObject;
  if (selected.slot != 0 && selected.description == description) {
    // The pen still exists in its slot but the null pen has replaced it, so selecting it is
    // enough.
    if (pen && m_nullPen) Simple(EMR_SELECTOBJECT, {selected.slot});
    if (pen) m_nullPen = false;
    return;
  }
  if (pen) m_nullPen = false;
  const uint32_t first = 1 + 2 * static_cast<uint32_t>(kind);
  const uint32_t slot = selected.slot == first ? first + 1 : first;
  const size_t start = Begin(type);
  Put(slot);
  for (uint32_t word : description) Put(word);
  End(start);
  Simple(EMR_SELECTOBJECT, {slot});
  // The old object goes only after the new one is selected, because GDI does not delete a pen or
  // brush that is still selected in the device context.
  if (selected.slot != 0) Simple(EMR_DELETEOBJECT, {selected.slot});
  selected.description = description;
  selected.slot = slot;
}

}  // namespace Gdiplus
