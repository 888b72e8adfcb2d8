#pragma once
// A fill or line paint: none, a solid colour, a gradient of up to eight
// stops, a hatch or a texture. Plain value record, copied by value.
#include <array>

#include "model/render/DGColor.h"

class Paint {
 public:
  static constexpr int kMaxStops = 8;

  // Kinds of paint (the first field).
  enum PaintType : short {
    ePaintNone = 0,
    ePaintSolid = 1,
    ePaintSingleGradient = 2,
    ePaintGradient = 3,
    ePaintPresetGradient = 4,
    ePaintHatch = 5,
    ePaintTexture = 6,
  };

  Paint() = default;
  Paint(const Paint& other) { Assign(other); }
  Paint& operator=(const Paint& other) {
    Assign(other);
    return *this;
  }

  void Assign(const Paint& other);
  // No paint: type none, no stops.
  void Clear();
  bool operator==(const Paint& other) const;
  bool operator!=(const Paint& other) const { return !(*this == other); }

  short GetType() const { return m_type; }
  short GetGradientType() const { return m_gradientType; }
  int GetCount() const { return m_count; }
  float GetParam() const { return m_param; }
  // The one parameter read by the paint's type.
  float GetLinearAngle() const { return m_param; }
  int GetRadialIdx() const { return Truncated(m_param); }
  int GetTextureAlpha() const { return Truncated(m_param); }
  // Stop i (0 to 7); other indices give stop 0.
  DGColor GetColorAt(int index) const { return m_colors[StopIndex(index)]; }
  // Stop i's position; -1 outside 0 to 7.
  float GetOffsetAt(int index) const { return IsStop(index) ? m_offsets[index] : -1.0f; }
  // Stop i's colour (index, tint and value) or position; other indices
  // change nothing.
  void SetColorAt(int index, DGColor color) {
    if (IsStop(index)) m_colors[index] = color;
  }
  void SetOffsetAt(int index, float offset) {
    if (IsStop(index)) m_offsets[index] = offset;
  }

  // Each stop that the paint draws follows the reference colour: stop 0 of
  // a solid paint, stops 0 and 1 of a hatch, the stops in use otherwise.
  void SetSingleRefColor(DGColor color);

  // Solid paint of one colour.
  void SetSolidColor(DGColor color);

 private:
  // Toward zero; a parameter read from a file that fits no int gives 0.
  static int Truncated(float v) { return v > -2147483648.0f && v < 2147483648.0f ? static_cast<int>(v) : 0; }
  static bool IsStop(int index) { return index >= 0 && index < kMaxStops; }
  static int StopIndex(int index) { return IsStop(index) ? index : 0; }

  short m_type = ePaintNone;
  short m_gradientType = 0;
  int m_count = 0;
  float m_param = 0;
  std::array<float, kMaxStops> m_offsets{};
  std::array<DGColor, kMaxStops> m_colors{};
};
