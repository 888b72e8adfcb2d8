#pragma once
// A handle that a tool shows over its selection: a page position, the
// figure drawn for it (its type) and a state word. The tool that owns the
// handle knows what it stands for; the handle only hit-tests and draws
// itself. Owners use the state bits above 0xFFF as role markers of their
// own.
#include <cstdint>

#include "platform/gdiplus/drawing/Color.h"
#include "platform/gdiplus/geometry/GdiplusTypes.h"

namespace Gdiplus {
class Graphics;
class Matrix;
}  // namespace Gdiplus

// The figure a handle draws; the numbers are what owners store.
enum DGCpt_Type : std::int32_t {
  eCptCircleLarge = 1,  // the rotation handle
  eCptCirclePlus = 2,   // the rotation centre
  eCptCircleCross = 3,  // connector levers
  eCptCircleSmall = 4,  // curve levers
  eCptSquareSmall = 10,
  eCptSquare = 11,      // resize handles, the begin point
  eCptSquarePlus = 12,  // the end point
  eCptSquareBar = 13,
  eCptSquareCross = 14,   // filled, not outlined
  eCptDiamond = 21,       // vertices and control handles
  eCptDiamondSmall = 22,  // connector segment handles
  eCptBlueCross = 23,
  eCptFrame = 24,  // chart part frames, hit with their size added
};

class DGCtrlPoint {
 public:
  // State bits the handle itself reads.
  static constexpr unsigned kHidden = 0x1;
  static constexpr unsigned kNoHit = 0x2;
  static constexpr unsigned kLocked = 0x4;
  static constexpr unsigned kSelected = 0x10;
  static constexpr unsigned kSubSelected = 0x20;
  static constexpr unsigned kChart = 0x80;
  static constexpr unsigned kText = 0x100;
  static constexpr unsigned kControl = 0x200;
  static constexpr unsigned kRed = 0x400;
  static constexpr unsigned kGrey = 0x800;
  // Hidden and out of hit tests: how owners put a handle away.
  static constexpr unsigned kPutAway = kHidden | kNoHit;

  // Pixel sizes 1 to 8 at the screen's DPI factor, halves away from zero.
  static int n1, n2, n3, n4, n5, n6, n7, n8;

  // The colour sets: the gradient's light (Frt) and dark (Bk) colour and
  // the outline (Line).
  static Gdiplus::Color clrDefaultFrt, clrDefaultBk, clrDefaultLine;
  static Gdiplus::Color clrSelectedFrt, clrSelectedBk, clrSelectedLine;
  static Gdiplus::Color clrRedFrt, clrRedBk, clrRedLine;
  static Gdiplus::Color clrSubSelFrt, clrSubSelBk, clrSubSelLine;
  static Gdiplus::Color clrGrayFrt, clrGrayBk, clrGrayLine;
  static Gdiplus::Color clrTextFrt, clrTextBk, clrTextLine;
  static Gdiplus::Color clrControlFrt, clrControlBk, clrControlLine;
  static Gdiplus::Color clrChartFrt, clrChartBk, clrChartLine;
  struct ColorSet {
    const Gdiplus::Color& front;
    const Gdiplus::Color& back;
    const Gdiplus::Color& line;
  };

  // A square handle at (0, 0); the shared sizes follow the screen's DPI
  // factor from now on.
  DGCtrlPoint();
  DGCtrlPoint(Gdiplus::PointF pos, DGCpt_Type type, unsigned style);
  // Copies leave the frame size at 0: owners of frames set it themselves.
  DGCtrlPoint(const DGCtrlPoint& other);
  DGCtrlPoint& operator=(const DGCtrlPoint& other);

  // Position, type and style; the special tag stays.
  void Init(Gdiplus::PointF pos, DGCpt_Type type, unsigned style);

  Gdiplus::PointF GetPos() const { return m_pos; }
  void SetPos(Gdiplus::PointF pos) { m_pos = pos; }
  void SetPos(float x, float y) { m_pos = Gdiplus::PointF(x, y); }
  void SetPosX(float x) { m_pos.X = x; }
  void SetPosY(float y) { m_pos.Y = y; }
  void OffsetPos(float dx, float dy);
  // The position carried through the matrix.
  void UpdatePos(const Gdiplus::Matrix& m);

  DGCpt_Type GetCptType() const { return m_type; }
  void SetCptType(DGCpt_Type type) { m_type = type; }
  bool IsCptType(DGCpt_Type type) const { return m_type == type; }

  unsigned GetCptStyle() const { return m_style; }
  void SetCptStyle(unsigned style) { m_style = style; }
  // The style's bits among `bits`; zero when none is set.
  unsigned IsCptStyle(unsigned bits) const { return m_style & bits; }
  // Clears `remove`, then sets `add`.
  void ModifyCptStyle(unsigned add, unsigned remove);
  void SelectedMe() { m_style |= kSelected; }
  void UnSelectedMe() { m_style &= ~kSelected; }

  int GetSpecial() const { return m_special; }
  void SetSpecial(int special) { m_special = special; }
  int GetSize() const { return m_size; }
  void SetSize(int size) { m_size = size; }

  // Whether p lies in the closed square of half-side radius (page units)
  // about the handle, a frame's size added; never for handles kept out of
  // hit tests or locked.
  bool IsPtInCpt(Gdiplus::PointF p, float radius) const;
  // Strictly inside the rectangle.
  bool IsPtInRect(const Gdiplus::RectF& r) const;
  // Draws the handle at its position times zoom, in the pixels of g.
  void Draw(Gdiplus::Graphics& g, float zoom) const;
  // The colour set the style chooses.
  ColorSet GetColorSet() const;

 private:
  unsigned m_style = 0;
  DGCpt_Type m_type = eCptSquare;
  Gdiplus::PointF m_pos;
  int m_special = -1;
  int m_size = 0;
};
