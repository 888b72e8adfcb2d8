#pragma once
// The record interpreter: it stands in for a device context while an
// enhanced metafile is replayed onto a graphics object, keeping the state
// the records set (mapping, transforms, current position, colours, modes,
// the selected pen, brush and font, the open path, the clip), its own
// table of the objects the records create, and a stack of saved states.
//
// Coordinates: a record's logical point goes through the world transform,
// then the page transform of the mapping mode (window and viewport), into
// the metafile's device units; the frame of the header is then placed on
// the play box in the caller's units, and the caller's own transform
// applies last. Every read is checked against the record's size; a record
// too short for its fields, or with counts beyond its size, is skipped.
#include <memory>
#include <string>
#include <vector>

#include "model/render/emf/EmfObjectTable.h"
#include "model/render/emf/EmfRecord.h"
#include "model/render/emf/emfFont.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/imaging/ImageAttributes.h"

namespace Emf {

struct DibImage;

class EmfBody {
 public:
  EmfBody();
  virtual ~EmfBody();
  EmfBody(const EmfBody&) = delete;
  EmfBody& operator=(const EmfBody&) = delete;

  // Releases every object and returns every value to its initial state.
  void Init();
  // Binds a run: the graphics drawn on, whether the source is rich-text
  // output (text mode), the frame of the source in its device units and
  // the play box it is placed on, in the graphics' current units.
  void Begin(Gdiplus::Graphics* graphics, bool textMode, const Gdiplus::RectF& frame, const Gdiplus::RectF& playBox);
  // Handles one record. Without a graphics the record is ignored and the
  // played flag cleared.
  void DrawEmf(const EmfRecord& record);
  unsigned Played() const { return m_played; }

  virtual void emfSetStretchBltMode(uint32_t mode) { m_dc.stretchMode = mode; }
  virtual void emfSetROP2(uint32_t mode) { m_dc.rop2 = mode; }
  virtual void emfSetColorAsjustment() {}

 private:
  // What a saved state restores.
  struct DcState {
    std::shared_ptr<const Gdiplus::Brush> brush;
    std::shared_ptr<const LogBrush> logBrush;  // the brush's description
    std::shared_ptr<const Gdiplus::Pen> pen;
    std::shared_ptr<const emfFont> font;
    Gdiplus::PointF position;
    int32_t mapMode = 1;
    int32_t bkMode = 2;
    uint32_t textAlign = 0;  // left, top
    Gdiplus::PointF windowExt{1, 1};
    Gdiplus::PointF viewportExt{1, 1};
    Gdiplus::PointF viewportOrg;
    Gdiplus::PointF windowOrg;
    Gdiplus::Color bkColor{0xFFFFFFFF};
    Gdiplus::Color textColor{0xFF000000};
    int32_t polyFillMode = 1;
    uint32_t rop2 = 13;
    uint32_t stretchMode = 3;
    int32_t arcDirection = 1;
    float miterLimit = 10;
    Gdiplus::Matrix world;
    Gdiplus::Matrix page;  // the mapping, or the text-mode offsets
  };
  struct SavedState {
    DcState dc;
    Gdiplus::GraphicsState graphics;
  };
  // The reference device: its size in pixels and millimetres.
  struct DeviceCaps {
    int pixelsX = 1920, pixelsY = 1080, mmX = 508, mmY = 286, aspectX = 36, aspectY = 36;
  };

  // --- EmfBody.cpp: dispatch and the state stack
  void ReadHeader(const EmfRecord& record);
  void DrawState(const EmfRecord& record);
  void SaveDC();
  void RestoreDC(int32_t which);

  // --- EmfBodyMapping.cpp
  void emfSETMAPMODE(int32_t mode);
  void emfSetWindowExtEx(int32_t x, int32_t y);
  void emfSetViewportExtent(int32_t x, int32_t y);
  void SetWindowOrg(int32_t x, int32_t y);
  void emfSetViewportOrg(int32_t x, int32_t y);
  void emfScaleViewport(const EmfRecord& record);
  void emfScaleWindow(const EmfRecord& record);
  void ScaleExtent(const EmfRecord& record, Gdiplus::PointF* extent);
  void FitIsotropic();
  void OnExtentChanged();
  void emfSetWorldTransform(const EmfRecord& record);
  void emfModifyWorldTransform(const EmfRecord& record);
  void emfSetBrushOrg(const Gdiplus::PointF& origin);
  // The target's transform from the world transform, the page transform
  // and the placement of the frame.
  void ApplyTransform();
  // Runs `draw` with the target mapping the metafile's device units.
  template <class F>
  void InDeviceUnits(F draw);

  // --- EmfBodyObjects.cpp
  void CreateObject(const EmfRecord& record);
  void emfSelectObject(uint32_t index);
  void SelectPen(const LogPen& pen);
  void OnChangeBrush(const LogBrush& brush);
  void OnChangeFont(const LOGFONTW& font);
  void emfSetBkMode(int32_t mode);
  std::unique_ptr<Gdiplus::Brush> MakeBrush(const LogBrush& brush) const;
  std::unique_ptr<Gdiplus::Brush> MakePatternBrush(const LogBrush& brush) const;
  // The colour a raster operation takes as its pattern.
  uint32_t PatternColor() const;

  // --- EmfBodyClip.cpp
  void emfIntersectClipRect(const Gdiplus::RectF& rect);
  void emfExcludeClipRect(const Gdiplus::RectF& rect);
  void emfSelectClipRgn(const EmfRecord& record);
  void emfCropToPlayBox();
  void SelectClipPath(int32_t mode);
  // The region of a record's region data, in device units; null when the
  // data is damaged.
  std::unique_ptr<Gdiplus::Region> emfGetHRGNFromREGIONDATA(std::span<const Gdiplus::BYTE> data) const;
  void CombineClip(const Gdiplus::Region& region, int32_t mode, bool deviceUnits);

  // --- EmfBodyFigures.cpp
  bool PathOpen() const { return m_path && !m_pathEnded; }
  Gdiplus::FillMode CurrentFillMode() const;
  // An open figure: added to the open path, or stroked.
  // `continues`: drawn from the current position, so that inside a path
  // bracket it extends the figure there rather than starting one.
  void OpenFigure(const Gdiplus::GraphicsPath& figure, bool continues = false);
  // A closed figure: added to the open path, or filled and outlined.
  void ClosedFigure(const Gdiplus::GraphicsPath& figure);
  void MoveTo(const Gdiplus::PointF& point);
  void emfDrawPoly(const EmfRecord& record, bool small);
  void emfDrawPolyPoly(const EmfRecord& record, bool small);
  void DrawPolyPolygon(const std::vector<Gdiplus::PointF>& points, const std::vector<size_t>& counts);
  void emfDrawPolyDraw(const EmfRecord& record, bool small);
  void emfDrawAngleArc(const EmfRecord& record);
  void emfDrawBox(const EmfRecord& record);
  void emfDrawRoundRectangle(const EmfRecord& record);
  void emfDrawArcFamily(const EmfRecord& record);

  // --- EmfBodyPath.cpp
  void DrawPathRecord(uint32_t type);

  // --- EmfBodyPaint.cpp
  void emfDrawPixel(const EmfRecord& record);
  void emfExtFloodFill(const EmfRecord& record);
  void emfGradientFill(const EmfRecord& record);
  void emfPaintRgn(const EmfRecord& record, uint8_t rop);
  void emfPatBlt(const Gdiplus::RectF& rect, uint8_t rop);

  // --- EmfBodyBitmaps.cpp
  void emfBitBlt(const EmfRecord& record);
  void emfStretchDIBits(const EmfRecord& record);
  void emfSetDIBitsToDevice(const EmfRecord& record);
  void emfMaskBlt(const EmfRecord& record);
  void emfDrawImagePlg(const EmfRecord& record);
  void emfDrawImageTransparent(const EmfRecord& record);
  // The source rectangle drawn into the destination with the operation.
  void emfDrawImage(const DibImage& source, Gdiplus::RectF sourceRect, const Gdiplus::RectF& dest, uint8_t rop,
                    const Gdiplus::ImageAttributes* attributes = nullptr);
  void DrawBitmap(const DibImage& source, const Gdiplus::RectF& sourceRect, const Gdiplus::PointF* dest,
                  const Gdiplus::ImageAttributes* attributes);

  // --- EmfBodyText.cpp
  void emfExtTextOutW(const EmfRecord& record);
  void emfDrawText(const std::wstring& text, const std::vector<float>& advances, const EmfRecord& record, float ratio);
  void emfAddTextInPath(const std::wstring& text, const std::vector<float>& advances, const EmfRecord& record,
                        float ratio);
  Gdiplus::PointF TextStart(const EmfRecord& record) const;
  bool IsDrawableSize(float emSize) const;
  float AlignedLeft(float startX, float total) const;

  Gdiplus::Graphics* m_graphics = nullptr;
  bool m_textMode = false;
  unsigned m_played = 0;
  EmfObjectTable m_objects;
  DeviceCaps m_caps;
  DcState m_dc;
  std::vector<SavedState> m_saved;
  std::unique_ptr<Gdiplus::GraphicsPath> m_path;
  bool m_pathEnded = false;
  // The caller's transform and clip, and where the frame lands.
  Gdiplus::Matrix m_outer;
  Gdiplus::Region m_outerClip;
  Gdiplus::Matrix m_deviceToOuter;
  Gdiplus::RectF m_playBox;
  std::unique_ptr<Gdiplus::ImageAttributes> m_imageAttributes;
};

template <class F>
void EmfBody::InDeviceUnits(F draw) {
  m_graphics->SetTransform(&m_deviceToOuter);
  draw();
  ApplyTransform();
}

}  // namespace Emf
