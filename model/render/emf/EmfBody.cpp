/*
 * Replays metafile records one at a time onto a graphics object. Begin binds the target and works
 * out where the frame lands; DrawEmf then sends each record to a handler by its type, and types it
 * does not name go on to DrawState. The handlers share m_dc, which SaveDC copies and RestoreDC
 * brings back, while the current clip lives in the graphics object and is saved there alongside.
 * Begin must come before the records, which are ignored without a target. It does not clear
 * selections or saved states; that is left to Init.
 */
#include "model/render/emf/EmfBody.h"

#include <algorithm>

#include "platform/core/ScreenDpi.h"
#include "platform/gdiplus/emf/EmfRecords.h"

namespace Emf {

using namespace Gdiplus;

namespace {

// Deeper nesting comes from damaged or hostile files; further saves are
// refused as a device context refuses them when it runs out of memory.
constexpr size_t MaxSavedStates = 1024;

// Device sizes beyond these are not those of a real device.
bool IsPlausibleDevice(int32_t pixels, int32_t mm) { return pixels > 0 && mm > 0 && pixels <= 1000000 && mm <= 100000; }

}  // namespace

// The member defaults leave the pen and brush null, so even a new object needs Init to select
// them.
EmfBody::EmfBody() { Init(); }

EmfBody::~EmfBody() = default;

void EmfBody::Init() {
  m_graphics = nullptr;
  m_textMode = false;
  m_played = 0;
  m_objects.Reset(0);
  // A device context starts with the black pen and the white brush.
  m_dc = DcState();
  // Selected only after m_dc is replaced, as a fresh DcState would drop a pen and brush chosen
  // earlier.
  emfSelectObject(BLACK_PEN);
  emfSelectObject(WHITE_BRUSH);
  m_saved.clear();
  m_path.reset();
  m_pathEnded = false;
  m_outer.Reset();
  m_outerClip.MakeInfinite();
  m_deviceToOuter.Reset();
  m_playBox = RectF();
  m_imageAttributes.reset();
  m_caps = DeviceCaps();
}

void EmfBody::Begin(Graphics* graphics, bool textMode, const RectF& frame, const RectF& playBox) {
  m_graphics = graphics;
  m_textMode = textMode;
  m_playBox = playBox;
  // The null pointer is already stored here, so DrawEmf will ignore the records that follow.
  if (graphics == nullptr) return;
  // The screen stands for the reference device until a header names one.
  if (const auto screen = Platform::Screen(); screen && screen->dpiX > 0 && screen->dpiY > 0) {
    m_caps.pixelsX = screen->width;
    m_caps.pixelsY = screen->height;
    // Size in millimetres is pixels / dpi * 25.4, cut to a whole number: 1080 pixels at 96 dpi are
    // 285.75, kept as 285. The lower bound of 1 keeps a tiny screen from giving a zero size.
    m_caps.mmX = std::max(1, static_cast<int>(screen->width * 25.4 / screen->dpiX));
    m_caps.mmY = std::max(1, static_cast<int>(screen->height * 25.4 / screen->dpiY));
  }
  // Records count in pixel corners, as a device context does.
  graphics->SetPixelOffsetMode(PixelOffsetModeHalf);
  // The caller's transform and clip must be read before ApplyTransform and the crop below change
  // the target, or the placement of the frame would be counted twice.
  graphics->GetTransform(&m_outer);
  graphics->GetClip(&m_outerClip);
  // The frame's device units land on the play box.
  m_deviceToOuter.Reset();
  // Each call is prepended, so a point meets them in reverse: frame origin off, scale, play box
  // origin on. With frame (100, 50, 200, 100) and play box (10, 20, 400, 300), the point (150, 75)
  // becomes (50, 25), then (100, 75), then (110, 95). An empty frame would divide by zero, so it
  // keeps the identity.
  if (frame.Width > 0 && frame.Height > 0) {
    m_deviceToOuter.Translate(playBox.X, playBox.Y);
    m_deviceToOuter.Scale(playBox.Width / frame.Width, playBox.Height / frame.Height);
    m_deviceToOuter.Translate(-frame.X, -frame.Y);
  }
  // Appended, unlike the steps above, so that the caller's transform applies after the placement.
  m_deviceToOuter.Multiply(&m_outer, MatrixOrderAppend);
  ApplyTransform();
  emfCropToPlayBox();
}

// Restarts the object table with the header's handle count, then reads the device size. The four
// size values are replaced together or not at all: an implausible pair on one axis keeps the
// earlier size on both, so the axes never mix two devices.
void EmfBody::ReadHeader(const EmfRecord& record) {
  m_objects.Reset(record.U16(56));
  const int32_t pixelsX = record.I32(72), pixelsY = record.I32(76), mmX = record.I32(80), mmY = record.I32(84);
  if (IsPlausibleDevice(pixelsX, mmX) && IsPlausibleDevice(pixelsY, mmY)) {
    m_caps.pixelsX = pixelsX;
    m_caps.pixelsY = pixelsY;
    m_caps.mmX = mmX;
    m_caps.mmY = mmY;
  }
}

void EmfBody::DrawEmf(const EmfRecord& record) {
  if (m_graphics == nullptr) {
    m_played = 0;
    return;
  }
  // Set before the dispatch, so it says that a record was taken up, not that it drew: one skipped
  // as too short still leaves 1.
  m_played = 1;
  switch (record.Type()) {
    case EMR_HEADER:
      return ReadHeader(record);
    case EMR_POLYBEZIER:
    case EMR_POLYGON:
    case EMR_POLYLINE:
    case EMR_POLYBEZIERTO:
    case EMR_POLYLINETO:
      return emfDrawPoly(record, false);
    case EMR_POLYBEZIER16:
    case EMR_POLYGON16:
    case EMR_POLYLINE16:
    case EMR_POLYBEZIERTO16:
    case EMR_POLYLINETO16:
      // True marks points stored as 16-bit pairs, four bytes each instead of eight.
      return emfDrawPoly(record, true);
    case EMR_POLYPOLYLINE:
    case EMR_POLYPOLYGON:
      return emfDrawPolyPoly(record, false);
    case EMR_POLYPOLYLINE16:
    case EMR_POLYPOLYGON16:
      return emfDrawPolyPoly(record, true);
    case EMR_POLYDRAW:
      return emfDrawPolyDraw(record, false);
    case EMR_POLYDRAW16:
      return emfDrawPolyDraw(record, true);
    case EMR_LINETO:
      // A line record holds one 32-bit point and, unlike the polylines sharing this handler,
      // neither bounds nor a count.
      return emfDrawPoly(record, false);
    case EMR_ANGLEARC:
      return emfDrawAngleArc(record);
    case EMR_ELLIPSE:
    case EMR_RECTANGLE:
      return emfDrawBox(record);
    case EMR_ROUNDRECT:
      return emfDrawRoundRectangle(record);
    case EMR_ARC:
    case EMR_CHORD:
    case EMR_PIE:
    case EMR_ARCTO:
      return emfDrawArcFamily(record);
    case EMR_SETPIXELV:
      return emfDrawPixel(record);
    case EMR_EXTFLOODFILL:
      return emfExtFloodFill(record);
    case EMR_GRADIENTFILL:
      return emfGradientFill(record);
    case EMR_INVERTRGN:
      return emfPaintRgn(record, 0x55);
    case EMR_PAINTRGN:
      return emfPaintRgn(record, 0xFB);
    case EMR_BITBLT:
    case EMR_STRETCHBLT:
      return emfBitBlt(record);
    case EMR_MASKBLT:
      return emfMaskBlt(record);
    case EMR_PLGBLT:
      return emfDrawImagePlg(record);
    case EMR_SETDIBITSTODEVICE:
      return emfSetDIBitsToDevice(record);
    case EMR_STRETCHDIBITS:
      return emfStretchDIBits(record);
    case EMR_TRANSPARENTBLT:
      return emfDrawImageTransparent(record);
    case EMR_EXTTEXTOUTW:
      return emfExtTextOutW(record);
    case EMR_BEGINPATH:
    case EMR_ENDPATH:
    case EMR_CLOSEFIGURE:
    case EMR_FILLPATH:
    case EMR_STROKEANDFILLPATH:
    case EMR_STROKEPATH:
    case EMR_FLATTENPATH:
    case EMR_WIDENPATH:
      return DrawPathRecord(record.Type());
    case EMR_CREATEPEN:
    case EMR_EXTCREATEPEN:
    case EMR_CREATEBRUSHINDIRECT:
    case EMR_CREATEMONOBRUSH:
    case EMR_CREATEDIBPATTERNBRUSHPT:
    case EMR_EXTCREATEFONTINDIRECTW:
    case EMR_CREATEPALETTE:
      return CreateObject(record);
    case EMR_DELETEOBJECT:
      // Only the table entry goes; m_dc shares ownership of the selected pen, brush and font.
      return m_objects.Delete(record.U32(8));
    case EMR_SELECTOBJECT:
      return emfSelectObject(record.U32(8));
    case EMR_SETMETARGN:
      return emfCropToPlayBox();
    case EMR_SAVEDC:
      return SaveDC();
    case EMR_RESTOREDC:
      return RestoreDC(record.I32(8));
    default:
      return DrawState(record);
  }
}

// The records that only change the state.
void EmfBody::DrawState(const EmfRecord& record) {
  // Every case below needs a value at offset 8. Records that carry no data, such as a save or the
  // start of a path, would be dropped here, so they have to be handled in DrawEmf.
  if (!record.Has(8, 4)) return;
  const int32_t value = record.I32(8);
  switch (record.Type()) {
    case EMR_SETWINDOWEXTEX:
      return emfSetWindowExtEx(value, record.I32(12));
    case EMR_SETWINDOWORGEX:
      return SetWindowOrg(value, record.I32(12));
    case EMR_SETVIEWPORTEXTEX:
      return emfSetViewportExtent(value, record.I32(12));
    case EMR_SETVIEWPORTORGEX:
      return emfSetViewportOrg(value, record.I32(12));
    case EMR_SCALEVIEWPORTEXTEX:
      return emfScaleViewport(record);
    case EMR_SCALEWINDOWEXTEX:
      return emfScaleWindow(record);
    case EMR_SETWORLDTRANSFORM:
      return emfSetWorldTransform(record);
    case EMR_MODIFYWORLDTRANSFORM:
      return emfModifyWorldTransform(record);
    case EMR_SETBRUSHORGEX:
      return emfSetBrushOrg(record.Point32(8));
    case EMR_SETMAPMODE:
      return emfSETMAPMODE(value);
    case EMR_SETBKMODE:
      return emfSetBkMode(value);
    case EMR_SETPOLYFILLMODE:
      m_dc.polyFillMode = value;
      return;
    case EMR_SETROP2:
      return emfSetROP2(record.U32(8));
    case EMR_SETSTRETCHBLTMODE:
      return emfSetStretchBltMode(record.U32(8));
    case EMR_SETCOLORADJUSTMENT:
      return emfSetColorAsjustment();
    case EMR_SETTEXTALIGN:
      m_dc.textAlign = record.U32(8);
      return;
    case EMR_SETTEXTCOLOR:
      // The record holds a COLORREF, with red in the lowest byte: 0x000000FF is red, not blue.
      m_dc.textColor = ColorFromRef(record.U32(8));
      return;
    case EMR_SETBKCOLOR:
      m_dc.bkColor = ColorFromRef(record.U32(8));
      return;
    case EMR_SETARCDIRECTION:
      m_dc.arcDirection = value;
      return;
    case EMR_SETMITERLIMIT:
      m_dc.miterLimit = static_cast<float>(record.U32(8));
      return;
    case EMR_MOVETOEX:
      return MoveTo(record.Point32(8));
    case EMR_OFFSETCLIPRGN: {
      const PointF offset = record.Point32(8);
      // The clip is not part of m_dc, so it is moved directly in the graphics object.
      m_graphics->TranslateClip(offset.X, offset.Y);
      return;
    }
    case EMR_EXCLUDECLIPRECT:
      return emfExcludeClipRect(record.Box(8));
    case EMR_INTERSECTCLIPRECT:
      return emfIntersectClipRect(record.Box(8));
    case EMR_EXTSELECTCLIPRGN:
      return emfSelectClipRgn(record);
    case EMR_SELECTCLIPPATH:
      return SelectClipPath(value);
    default:
      return;  // records with nothing to draw
  }
}

// A saved state keeps the selected objects, every mode and colour, the
// transforms and the clip, as a device context does.
void EmfBody::SaveDC() {
  // A refused save leaves the stack as it is, so a later restore of -1 returns to the last state
  // that was kept.
  if (m_saved.size() >= MaxSavedStates) return;
  // Both halves are needed: the copy of m_dc, and the token that lets the graphics object bring
  // back its clip.
  m_saved.push_back(SavedState{m_dc, m_graphics->Save()});
}

// A negative number counts back from the latest saved state, a positive
// one names a saved state by its depth; others and missing states are
// refused and change nothing.
void EmfBody::RestoreDC(int32_t which) {
  // Signed and wide, so that a count reaching below the stack turns negative and can be refused
  // instead of wrapping round.
  const int64_t depth = static_cast<int64_t>(m_saved.size());
  // With three saved states, -1 gives index 2, the latest, and 1 gives index 0, the oldest; -4
  // gives -1 and 4 gives 3, both refused.
  const int64_t target = which < 0 ? depth + which : which - 1;
  if (which == 0 || target < 0 || target >= depth) return;
  // Moved out first, because the resize destroys this entry along with the later ones: restoring
  // state 1 of three empties the stack.
  SavedState saved = std::move(m_saved[static_cast<size_t>(target)]);
  m_saved.resize(static_cast<size_t>(target));
  m_dc = std::move(saved.dc);
  // Restoring an earlier token also discards the graphics states saved after it, which matches the
  // shortened stack.
  m_graphics->Restore(saved.graphics);
  // Comes last, since it builds the transform from the restored m_dc and Restore would overwrite
  // an earlier result.
  ApplyTransform();
}

}  // namespace Emf
