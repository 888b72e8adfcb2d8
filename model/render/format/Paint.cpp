/*
 * Copies, compares and edits paints whose fields change meaning with the type. The count is the
 * number of stops of a gradient, the pattern of a hatch or the index of a texture, and the
 * parameter is an angle, a centre preset or an opacity. Several setters look at the type first, so
 * it has to be set before them. Changes to a solid, hatch or default paint go through Clear, which
 * leaves nothing of the former kind behind.
 */
#include "model/render/format/Paint.h"

#include <algorithm>

#include "platform/gdiplus/drawing/DrawingEnums.h"
#include "platform/gdiplus/imaging/Bitmap.h"

Paint::Paint() = default;

Paint::Paint(const Paint& other) { Assign(other); }

Paint& Paint::operator=(const Paint& other) {
  Assign(other);
  return *this;
}

Paint::~Paint() = default;

void Paint::Assign(const Paint& other) {
  // Without this test, Clear would wipe the source before it is copied.
  if (this == &other) return;
  Clear();
  m_type = other.m_type;
  m_gradientType = other.m_gradientType;
  m_count = other.m_count;
  m_param = other.m_param;
  m_offsets = other.m_offsets;
  m_colors = other.m_colors;
  if (other.m_texture) m_texture.reset(other.m_texture->Clone());
}

void Paint::Clear() {
  m_type = ePaintNone;
  m_gradientType = eGradientNone;
  m_count = 0;
  m_texture.reset();
  m_param = 0;
  m_offsets.fill(0);
  m_colors.fill(DGColor());
}

void Paint::SetDefault() {
  Clear();
  m_type = ePaintGradient;
  m_gradientType = eGradientLinear;
  m_param = 90;
  m_count = 2;
  m_colors[0] = DGColor(Gdiplus::Color(0xFFEDF0F7), 60, 0);
  m_colors[1] = DGColor(Gdiplus::Color(0xFFA6BED0), 25, 0);
  // The first offset is already 0 from Clear.
  m_offsets[1] = 1;
}

namespace {

// The parameter has no meaning for a path gradient, so a difference there does not make two paints
// unequal.
bool SameGradientParameter(short gradientType, float a, float b) {
  return gradientType == Paint::eGradientPath || a == b;
}

}  // namespace

bool Paint::operator==(const Paint& other) const {
  if (m_type != other.m_type) return false;
  // Only the fields that the type uses are compared; leftovers in other stops do not count.
  switch (m_type) {
    case ePaintSolid:
      return m_colors[0] == other.m_colors[0];
    case ePaintSingleGradient:
    case ePaintGradient: {
      if (m_gradientType != other.m_gradientType || !SameGradientParameter(m_gradientType, m_param, other.m_param) ||
          m_count != other.m_count)
        return false;
      for (int i = 0; i < StopsInUse(); ++i)
        if (m_colors[i] != other.m_colors[i] || m_offsets[i] != other.m_offsets[i]) return false;
      return true;
    }
    case ePaintHatch:
      return m_count == other.m_count && m_colors[0] == other.m_colors[0] && m_colors[1] == other.m_colors[1];
    case ePaintTexture:
      // Pictures from files carry index -1 and are never compared.
      return m_count == other.m_count && m_count != -1 && m_param == other.m_param;
    default:
      return true;
  }
}

int Paint::GetColorCount() const {
  switch (m_type) {
    case ePaintSolid:
      return 1;
    case ePaintSingleGradient:
    case ePaintGradient:
      return m_count;
    case ePaintHatch:
      return 2;
    default:
      return 0;
  }
}

void Paint::SetColors(const DGColor* colors, const float* offsets, int n) {
  const int stops = std::clamp(n, 0, kMaxStops);
  std::copy_n(colors, stops, m_colors.begin());
  std::copy_n(offsets, stops, m_offsets.begin());
  // For a hatch or texture the count holds the pattern or picture index, so it must not be
  // overwritten here.
  if (IsGradient()) m_count = stops;
}

void Paint::AssignColors(const Paint& other) {
  m_colors = other.m_colors;
  m_offsets = other.m_offsets;
  if (IsGradient()) m_count = other.m_count;
}

bool Paint::InsertColorAt(int index, const DGColor& color, float offset) {
  if (m_count >= kMaxStops || !IsStop(index)) return false;
  // Copied from the back because the ranges overlap. Inserting at 1 moves slots 1 to 6 into 2 to
  // 7; what slot 7 held is lost, but with fewer than 8 stops it was not in use.
  std::copy_backward(m_colors.begin() + index, m_colors.end() - 1, m_colors.end());
  std::copy_backward(m_offsets.begin() + index, m_offsets.end() - 1, m_offsets.end());
  m_colors[index] = color;
  m_offsets[index] = offset;
  ++m_count;
  return true;
}

bool Paint::RemoveColorAt(int index) {
  if (m_count <= 2 || !IsStop(index)) return false;
  // Later stops move down one slot; the last slot keeps its old value, which the lowered count
  // leaves out.
  std::copy(m_colors.begin() + index + 1, m_colors.end(), m_colors.begin() + index);
  std::copy(m_offsets.begin() + index + 1, m_offsets.end(), m_offsets.begin() + index);
  --m_count;
  return true;
}

void Paint::SetSolidColor(DGColor color) {
  if (m_type == ePaintSingleGradient)
    SetSingleGradientColor(color);
  else
    SetSolidColorForce(color);
}

void Paint::SetSolidColorForce(DGColor color) {
  Clear();
  m_type = ePaintSolid;
  m_colors[0] = color;
}

// The new colour is built from stop 0 before the call, so the Clear inside cannot wipe it first.
void Paint::SetSolidForce() { SetSolidColorForce(DGColor(m_colors[0].ToColor())); }

void Paint::SetHatch(int style, DGColor fore, DGColor back) {
  Clear();
  m_type = ePaintHatch;
  m_count = style;
  m_colors[0] = fore;
  m_colors[1] = back;
}

void Paint::GetHatch(int& style, DGColor& fore, DGColor& back) const {
  style = m_count;
  fore = m_colors[0];
  back = m_colors[1];
}

void Paint::SetTextureAlpha(int alpha) {
  if (m_type == ePaintTexture) m_param = static_cast<float>(std::clamp(alpha, 0, 255));
}

void Paint::SetTextureBitmap(const Gdiplus::Bitmap* picture) {
  if (m_type != ePaintTexture || picture == nullptr) return;
  // The copy is made before the old picture is deleted, so the paint's own picture may be passed
  // in.
  m_texture.reset(picture->Clone());
}

int Paint::CheckedHatchStyle(int style) {
  return style >= Gdiplus::HatchStyleMin && style <= Gdiplus::HatchStyleMax ? style : Gdiplus::HatchStyleMin;
}

int Paint::GetPredefinedGradientCount() { return static_cast<int>(PredefinedGradients::Table().size()); }

// The pointer leads into the static table: it stays valid while the program runs and must not be
// deleted by the caller.
const GradientStopList* Paint::GetPredefinedGradientStopList(int index) {
  const std::vector<GradientStopList>& table = PredefinedGradients::Table();
  return index >= 0 && index < static_cast<int>(table.size()) ? &table[static_cast<size_t>(index)] : nullptr;
}

void Paint::SetPredefinedColors(int index) {
  const GradientStopList* record = GetPredefinedGradientStopList(index);
  if (!record) return;
  // Set whatever the type, so the paint should already be a gradient. ReadRecord admits at most 8
  // stops, which fit the arrays.
  m_count = record->count;
  std::copy_n(record->offsets.begin(), record->count, m_offsets.begin());
  std::copy_n(record->colors.begin(), record->count, m_colors.begin());
}
