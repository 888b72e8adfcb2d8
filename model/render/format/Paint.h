#pragma once
// A fill or line paint: none, a solid colour, a gradient of up to eight
// stops, a hatch or a texture. Plain value record, copied by value; a
// texture's picture belongs to the paint and is cloned with it.
#include <array>
#include <memory>
#include <string>

#include <rapidxml/rapidxml.hpp>

#include "model/render/format/DGColor.h"
#include "model/render/format/GradientStopList.h"

namespace Gdiplus {
class Bitmap;
class Brush;
class Graphics;
class GraphicsPath;
class Matrix;
}  // namespace Gdiplus

class Paint {
 public:
  static constexpr int kMaxStops = 8;

  // Kinds of paint (the first field).
  enum PaintType : short {
    ePaintNone = 0,
    ePaintSolid = 1,
    ePaintSingleGradient = 2,  // tints and shades of one theme colour
    ePaintGradient = 3,
    ePaintPresetGradient = 4,  // only read from the old layout; draws nothing
    ePaintHatch = 5,
    ePaintTexture = 6,
  };
  // Shapes of gradient (the second field); solid and hatch paints hold 10
  // there when they follow the theme's tints.
  enum GradientType : short {
    eGradientNone = 0,
    eGradientLinear = 1,
    eGradientRadial = 2,
    eGradientRectangular = 3,
    eGradientPath = 4,
    eGradientDependTint = 10,
  };

  Paint();
  Paint(const Paint& other);
  Paint& operator=(const Paint& other);
  ~Paint();

  void Assign(const Paint& other);
  // No paint: every field back to the constructor's value, picture deleted.
  void Clear();
  // The default fill of new shapes: a light blue vertical gradient.
  void SetDefault();
  void SetNone() { Clear(); }
  bool operator==(const Paint& other) const;
  bool operator!=(const Paint& other) const { return !(*this == other); }

  short GetType() const { return m_type; }
  void SetType(PaintType type) { m_type = type; }
  short GetGradientType() const { return m_gradientType; }
  void SetGradientType(GradientType type) {
    if (IsGradient()) m_gradientType = type;
  }
  bool IsGradient() const { return m_type == ePaintSingleGradient || m_type == ePaintGradient; }
  int GetCount() const { return m_count; }
  float GetParam() const { return m_param; }

  // --- stops ---
  // Stops drawn: 1 for solid, the count for gradients, 2 for hatch.
  int GetColorCount() const;
  void SetColorCount(int count) { m_count = count; }
  // Stop i (0 to 7); other indices give opaque white.
  DGColor GetColorAt(int index) const { return IsStop(index) ? m_colors[index] : DGColor(); }
  // Stop i's position; -1 outside 0 to 7.
  float GetOffsetAt(int index) const { return IsStop(index) ? m_offsets[index] : -1.0f; }
  // Setters of stop i; other indices change nothing.
  void SetColorAt(int index, DGColor color) {
    if (IsStop(index)) m_colors[index] = color;
  }
  // Index, tint and RGB; the stop keeps its alpha.
  void SetColorAt2(int index, DGColor color) {
    if (IsStop(index)) m_colors[index].AssignNoAlpha(color);
  }
  void SetOffsetAt(int index, float offset) {
    if (IsStop(index)) m_offsets[index] = offset;
  }
  unsigned char GetColorAlpha(int index) const { return IsStop(index) ? m_colors[index].GetAlpha() : 255; }
  void SetColorAlpha(int index, unsigned char alpha) {
    if (IsStop(index)) m_colors[index].SetAlpha(alpha);
  }
  // n stops into slots 0..n-1 (at most 8 are taken); gradients count them.
  void SetColors(const DGColor* colors, const float* offsets, int n);
  // All 8 stops and offsets; the count too when this paint is a gradient.
  void AssignColors(const Paint& other);
  // False when 8 stops are in use or i is no slot.
  bool InsertColorAt(int index, const DGColor& color, float offset);
  // False when 2 or fewer stops are in use or i is no slot.
  bool RemoveColorAt(int index);
  // The count field read as stops in use, never more than there are slots.
  int StopsInUse() const { return m_count < 0 ? 0 : (m_count > kMaxStops ? kMaxStops : m_count); }

  // --- solid and hatch ---
  // A single-colour gradient stays and follows the colour; anything else
  // becomes a solid paint of it.
  void SetSolidColor(DGColor color);
  void SetSolidColorForce(DGColor color);
  // Solid paint of stop 0's value without theme index or tint.
  void SetSolidForce();
  void GetSolidColor(DGColor& color) const { color = m_colors[0]; }
  void SetHatch(int style, DGColor fore, DGColor back);
  void GetHatch(int& style, DGColor& fore, DGColor& back) const;
  int GetHatchIdx() const { return m_count; }
  // A hatch style read from a file that names no pattern gives the first.
  static int CheckedHatchStyle(int style);
  void SetHatchIdx(int style) {
    if (m_type == ePaintHatch) m_count = style;
  }

  // --- gradients ---
  // The parameter holds the angle of a linear gradient and the centre
  // preset of the others (stored as given).
  void SetGradient(GradientType type, const DGColor* colors, const float* offsets, int n, float angle, int centre,
                   bool single);
  void GetGradient(GradientType& type, DGColor* colors, float* offsets, int& n, float& angle, int& centre) const;
  void GetLinearGradient(DGColor* colors, float* offsets, int& n, float& angle) const;
  void GetRadialGradient(GradientType& type, DGColor* colors, float* offsets, int& n, int& centre) const;
  void GetPathGradient(DGColor* colors, float* offsets, int& n) const;
  float GetLinearAngle() const { return m_param; }
  void SetLinearAngle(float angle);
  int GetRadialIdx() const { return Truncated(m_param); }
  // Presets 0 to 4 only.
  void SetRadialIdx(int centre);
  void SwithSingleGradient(bool single);
  // Spreads the stops of a radial gradient over the box's diagonal.
  void UpdateRadOffsets(float width, float height);
  // Reverses the stop colours in use; offsets stay.
  void InvertColors();
  // Mirrors a gradient: offsets become 1 - offset and both arrays reverse.
  static void InvertColors(Gdiplus::Color* colors, float* offsets, int n);
  bool IsNeedAlphaPrint() const;

  // --- theme ---
  bool IsDependTint() const { return m_type == ePaintSingleGradient || m_gradientType == eGradientDependTint; }
  void SetDependTint(bool depend);
  // Each stop that the paint draws follows the reference colour: stop 0 of
  // a solid paint, stops 0 and 1 of a hatch, the stops in use otherwise.
  void SetSingleRefColor(DGColor color);
  // A single-colour gradient re-derived from another theme colour.
  void SetSingleGradientColor(DGColor color);
  // Lightens (d > 0) or darkens every drawn stop around its reference.
  void OffsetTint(int delta);
  // The reference of the least tinted stop in use.
  Gdiplus::Color GetRefColor() const;
  void ClearColorIndex();
  void ToGray();
  // Quick styles: copies what the item's mask leaves unprotected.
  void AssignQuickFill(const Paint& src, unsigned mask);
  void AssignQuickLineFill(const Paint& src, unsigned mask);

  // --- texture ---
  // Texture: the opacity; otherwise stop 0's alpha.
  int GetOpacity() const { return m_type == ePaintTexture ? GetTextureAlpha() : m_colors[0].GetAlpha(); }
  int GetTextureAlpha() const { return Truncated(m_param); }
  void SetTextureAlpha(int alpha);
  int GetTextureIdx() const { return m_count; }
  void SetTextureIdx(int index) {
    if (m_type == ePaintTexture) m_count = index;
  }
  Gdiplus::Bitmap* GetTextureBitmap() const { return m_texture.get(); }
  // The picture (still the paint's), the opacity and the texture index.
  void GetTexture(Gdiplus::Bitmap*& picture, int& opacity, int& index) const {
    picture = m_texture.get();
    opacity = GetTextureAlpha();
    index = m_count;
  }
  // A texture paint of the picture file; the opacity is held within 0..255.
  // A file that cannot be read leaves a texture without a picture.
  void SetTexture(const std::wstring& path, int opacity, int index);
  // Another picture file for a texture paint; the opacity stays.
  void ChangeTexture(const std::wstring& path, int index);
  // Writes the picture in its own format to the path; false without one or
  // when it cannot be written.
  bool SaveBmpTextureToFile(const std::wstring& path) const;
  // A texture paint takes a copy of the picture; the caller keeps its own.
  void SetTextureBitmap(const Gdiplus::Bitmap* picture);

  // --- brushes ---
  // A new brush for the box (0, 0, width, height), the transform appended;
  // null for none, preset and path gradients, textures without a picture
  // and hatch styles that name no pattern.
  std::unique_ptr<Gdiplus::Brush> GetBrush(float width, float height, const Gdiplus::Matrix* transform) const;
  // A path gradient that follows the outline; null without one.
  std::unique_ptr<Gdiplus::Brush> GetPathBrush(const Gdiplus::GraphicsPath* outline,
                                               const Gdiplus::Matrix* transform) const;
  // Fills the path (winding) with the paint's brush for the box.
  void DrawPath(Gdiplus::GraphicsPath& path, Gdiplus::Graphics& g, float width, float height,
                const Gdiplus::Matrix* transform) const;

  // --- predefined gradients ---
  static int GetPredefinedGradientCount();
  // Record i, or null outside the table.
  static const GradientStopList* GetPredefinedGradientStopList(int index);
  // The count, offsets and stops of record i; type and gradient settings
  // stay. Nothing outside the table.
  void SetPredefinedColors(int index);

  // --- XML ---
  // The element by type: attributes for the kind and its settings, colour
  // elements and stops as children. Nothing without a parent in a document.
  void SaveTo(rapidxml::xml_node<>* parent, const char* name) const;
  // The current layout; flags carry the document version as
  // (major << 8) | (minor << 4). False only for a null element or a
  // texture picture that gives no bitmap.
  bool Parse(const rapidxml::xml_node<>* element, unsigned flags);
  // The old lower-case layout; false for a null element, an unknown "type",
  // a texture without "data" or a picture that gives no bitmap.
  bool Parse3(const rapidxml::xml_node<>* element);

 protected:
  // Stops ready for a brush: they start at 0 and end at 1, the first and
  // last colours extended when they do not. Room for 8 stops and 2 ends.
  struct BrushStops {
    std::array<Gdiplus::Color, kMaxStops + 2> colors;
    std::array<float, kMaxStops + 2> offsets{};
    int count = 0;
  };
  BrushStops ExpandColors() const;
  // The radial and rectangular brush of a centre preset.
  std::unique_ptr<Gdiplus::Brush> GetRadialGradientBrush(const BrushStops& stops, int preset, float width, float height,
                                                         const Gdiplus::Matrix* transform) const;
  static std::unique_ptr<Gdiplus::Brush> GetTextureBrush(Gdiplus::Bitmap* picture, int opacity,
                                                         const Gdiplus::Matrix* transform);
  // Gradient settings of an old style number; apply also rearranges the
  // stops of the mirrored, reversed and swapped styles.
  void BuildStyle(int style, bool apply);

 private:
  // Toward zero; a parameter read from a file that fits no int gives 0.
  static int Truncated(float v) { return v > -2147483648.0f && v < 2147483648.0f ? static_cast<int>(v) : 0; }
  static bool IsStop(int index) { return index >= 0 && index < kMaxStops; }
  // Stops that theme re-colouring touches (solid: 1, hatch: 2, others: in use).
  int RecoloredStops() const;
  void SaveGradientTo(rapidxml::xml_node<>* element) const;
  void SaveTextureTo(rapidxml::xml_node<>* element) const;
  void ParseGradient(const rapidxml::xml_node<>& element, bool oldColors, unsigned flags);
  bool ParseTexture(const rapidxml::xml_node<>& element);
  // The picture of a file, reduced to 800 pixels on its larger side when it
  // is a photograph or bitmap; null when the file cannot be read.
  static std::unique_ptr<Gdiplus::Bitmap> LoadTexture(const std::wstring& path);
  // The picture of image text: false when it decodes but gives no bitmap.
  bool TakeTextureText(const char* text);
  void AssignQuick(const Paint& src, unsigned mask, unsigned keepAll, unsigned keepColors, unsigned keepType);

  short m_type = ePaintNone;
  short m_gradientType = eGradientNone;
  int m_count = 0;
  std::unique_ptr<Gdiplus::Bitmap> m_texture;
  float m_param = 0;
  std::array<float, kMaxStops> m_offsets{};
  std::array<DGColor, kMaxStops> m_colors{};
};
