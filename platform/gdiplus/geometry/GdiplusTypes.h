#pragma once
// Points, sizes and rectangles of the drawing layer: plain values in single
// precision (float rounding is part of the results callers compare) and their
// integer twins. Rectangles hold a corner and a size; Contains counts the left
// and top edges in and the right and bottom edges out, so rectangles that
// share an edge never both contain a point on it.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Gdiplus {

using REAL = float;
using INT = int;
using UINT = unsigned int;
using BYTE = uint8_t;
using WCHAR = wchar_t;

// Sizes at or below this count as no area.
constexpr REAL REAL_EPSILON = 1.192092896e-07F;
constexpr REAL FlatnessDefault = 0.25F;

struct SizeF;
struct Size;

struct PointF {
  REAL X = 0;
  REAL Y = 0;

  PointF() = default;
  PointF(REAL x, REAL y) : X(x), Y(y) {}
  explicit PointF(const SizeF& size);

  PointF operator+(const PointF& other) const { return PointF(X + other.X, Y + other.Y); }
  PointF operator-(const PointF& other) const { return PointF(X - other.X, Y - other.Y); }
  bool Equals(const PointF& other) const { return X == other.X && Y == other.Y; }
  bool operator==(const PointF& other) const { return Equals(other); }

  bool IsFinite() const { return std::isfinite(X) && std::isfinite(Y); }
  // Products in double precision, so that large page coordinates can
  // neither overflow nor lose the small differences the callers test.
  double Dot(const PointF& other) const { return double(X) * other.X + double(Y) * other.Y; }
  double LengthSquared() const { return Dot(*this); }
  double Length() const { return std::sqrt(LengthSquared()); }
  // Both coordinates rounded to whole numbers, halves away from zero.
  PointF Rounded() const { return PointF(std::round(X), std::round(Y)); }
};

// Halfway between a and b, in single precision.
inline PointF Midpoint(const PointF& a, const PointF& b) { return PointF((a.X + b.X) / 2, (a.Y + b.Y) / 2); }

struct Point {
  INT X = 0;
  INT Y = 0;

  Point() = default;
  Point(INT x, INT y) : X(x), Y(y) {}
  explicit Point(const Size& size);

  Point operator+(const Point& other) const { return Point(X + other.X, Y + other.Y); }
  Point operator-(const Point& other) const { return Point(X - other.X, Y - other.Y); }
  bool Equals(const Point& other) const { return X == other.X && Y == other.Y; }
  bool operator==(const Point& other) const { return Equals(other); }
};

struct SizeF {
  REAL Width = 0;
  REAL Height = 0;

  SizeF() = default;
  SizeF(REAL width, REAL height) : Width(width), Height(height) {}

  SizeF operator+(const SizeF& other) const { return SizeF(Width + other.Width, Height + other.Height); }
  SizeF operator-(const SizeF& other) const { return SizeF(Width - other.Width, Height - other.Height); }
  bool Equals(const SizeF& other) const { return Width == other.Width && Height == other.Height; }
  bool Empty() const { return Width == 0 && Height == 0; }
};

struct Size {
  INT Width = 0;
  INT Height = 0;

  Size() = default;
  Size(INT width, INT height) : Width(width), Height(height) {}

  Size operator+(const Size& other) const { return Size(Width + other.Width, Height + other.Height); }
  Size operator-(const Size& other) const { return Size(Width - other.Width, Height - other.Height); }
  bool Equals(const Size& other) const { return Width == other.Width && Height == other.Height; }
  bool Empty() const { return Width == 0 && Height == 0; }
};

inline PointF::PointF(const SizeF& size) : X(size.Width), Y(size.Height) {}
inline Point::Point(const Size& size) : X(size.Width), Y(size.Height) {}

// The float and integer rectangles share every rule; only the emptiness test
// differs (a float size up to REAL_EPSILON is no area).
template <class T, class PointT, class SizeT, class Derived>
struct RectBase {
  T X = 0;
  T Y = 0;
  T Width = 0;
  T Height = 0;

  RectBase() = default;
  RectBase(T x, T y, T width, T height) : X(x), Y(y), Width(width), Height(height) {}
  RectBase(const PointT& location, const SizeT& size)
      : X(location.X), Y(location.Y), Width(size.Width), Height(size.Height) {}

  void GetLocation(PointT* point) const { *point = PointT(X, Y); }
  void GetSize(SizeT* size) const { *size = SizeT(Width, Height); }
  void GetBounds(Derived* rect) const { *rect = Derived(X, Y, Width, Height); }
  T GetLeft() const { return X; }
  T GetTop() const { return Y; }
  T GetRight() const { return X + Width; }
  T GetBottom() const { return Y + Height; }

  bool Equals(const Derived& r) const { return X == r.X && Y == r.Y && Width == r.Width && Height == r.Height; }
  bool operator==(const Derived& r) const { return Equals(r); }

  bool Contains(T x, T y) const { return x >= X && x < X + Width && y >= Y && y < Y + Height; }
  bool Contains(const PointT& p) const { return Contains(p.X, p.Y); }
  bool Contains(const Derived& r) const {
    return X <= r.X && r.GetRight() <= GetRight() && Y <= r.Y && r.GetBottom() <= GetBottom();
  }

  void Inflate(T dx, T dy) {
    X -= dx;
    Y -= dy;
    Width += 2 * dx;
    Height += 2 * dy;
  }
  void Inflate(const PointT& p) { Inflate(p.X, p.Y); }
  void Offset(T dx, T dy) {
    X += dx;
    Y += dy;
  }
  void Offset(const PointT& p) { Offset(p.X, p.Y); }

  // Overlap of interiors: rectangles that only touch do not intersect.
  bool IntersectsWith(const Derived& r) const {
    return GetLeft() < r.GetRight() && GetTop() < r.GetBottom() && GetRight() > r.GetLeft() && GetBottom() > r.GetTop();
  }
  // This rectangle becomes the overlap; false when it has no area.
  bool Intersect(const Derived& r) { return Intersect(*static_cast<Derived*>(this), *this, r); }

  // The overlap of a and b into c (possibly of negative size); false when it has no area.
  static bool Intersect(Derived& c, const RectBase& a, const RectBase& b) {
    const T right = std::min(a.GetRight(), b.GetRight());
    const T bottom = std::min(a.GetBottom(), b.GetBottom());
    const T left = std::max(a.GetLeft(), b.GetLeft());
    const T top = std::max(a.GetTop(), b.GetTop());
    c = Derived(left, top, right - left, bottom - top);
    return !c.IsEmptyArea();
  }
  // The box around a and b into c, empty operands included; false when it has no area.
  static bool Union(Derived& c, const RectBase& a, const RectBase& b) {
    const T right = std::max(a.GetRight(), b.GetRight());
    const T bottom = std::max(a.GetBottom(), b.GetBottom());
    const T left = std::min(a.GetLeft(), b.GetLeft());
    const T top = std::min(a.GetTop(), b.GetTop());
    c = Derived(left, top, right - left, bottom - top);
    return !c.IsEmptyArea();
  }
};

struct RectF : RectBase<REAL, PointF, SizeF, RectF> {
  using RectBase::RectBase;
  bool IsEmptyArea() const { return Width <= REAL_EPSILON || Height <= REAL_EPSILON; }
};

struct Rect : RectBase<INT, Point, Size, Rect> {
  using RectBase::RectBase;
  bool IsEmptyArea() const { return Width <= 0 || Height <= 0; }
};

}  // namespace Gdiplus
