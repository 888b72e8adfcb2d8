#pragma once
// How a picture's colours change while it is drawn: a colour key (a range of
// colours that becomes transparent), a 5 by 5 colour matrix over straight
// red, green, blue, alpha and a constant 1 in the range 0 to 1 (an output
// colour is the input row vector times the matrix), and a gamma. They apply
// to each pixel in that order. Settings are kept per colour-adjust type; a
// picture drawn as a bitmap takes the bitmap settings when any is set, else
// the default ones. The wrap mode says how the picture repeats beyond its
// edges when a drawing asks for more than its area.
#include <array>
#include <functional>
#include <optional>

#include "platform/gdiplus/LastStatus.h"
#include "platform/gdiplus/imaging/ImagingTypes.h"

typedef struct _cairo_surface cairo_surface_t;

namespace Gdiplus {

struct ColorMatrix {
  REAL m[5][5] = {};
};

enum ColorMatrixFlags { ColorMatrixFlagsDefault = 0, ColorMatrixFlagsSkipGrays = 1, ColorMatrixFlagsAltGray = 2 };

enum ColorAdjustType {
  ColorAdjustTypeDefault = 0,
  ColorAdjustTypeBitmap = 1,
  ColorAdjustTypeBrush = 2,
  ColorAdjustTypePen = 3,
  ColorAdjustTypeText = 4,
  ColorAdjustTypeCount = 5,
  ColorAdjustTypeAny = 6,
};

class ImageAttributes : public LastStatus {
 public:
  ImageAttributes() = default;
  ImageAttributes* Clone() const { return new ImageAttributes(*this); }

  Status SetColorMatrix(const ColorMatrix* matrix, ColorMatrixFlags flags = ColorMatrixFlagsDefault,
                        ColorAdjustType type = ColorAdjustTypeDefault);
  Status ClearColorMatrix(ColorAdjustType type = ColorAdjustTypeDefault);
  // Colours whose every channel (alpha aside) lies between low's and high's
  // become transparent.
  Status SetColorKey(const Color& low, const Color& high, ColorAdjustType type = ColorAdjustTypeDefault);
  Status ClearColorKey(ColorAdjustType type = ColorAdjustTypeDefault);
  // Each colour channel c (0 to 1) becomes c to the power gamma; alpha stays.
  Status SetGamma(REAL gamma, ColorAdjustType type = ColorAdjustTypeDefault);
  Status ClearGamma(ColorAdjustType type = ColorAdjustTypeDefault);

  Status SetWrapMode(WrapMode wrap, const Color& color = Color(), bool clamp = false);
  WrapMode GetWrapMode() const { return m_wrap; }
  // The colour outside the picture under WrapModeClamp.
  Color GetWrapColor() const { return m_wrapColor; }

  // True when drawing with these attributes changes no colour.
  bool IsIdentity(ColorAdjustType type = ColorAdjustTypeBitmap) const;
  // One straight ARGB colour as the settings of that type make it.
  ARGB Adjust(ARGB color, ColorAdjustType type = ColorAdjustTypeBitmap) const;
  // Every pixel of a premultiplied ARGB32 image surface, in place: what
  // drawing a picture applies to a copy of its source area.
  Status Apply(cairo_surface_t* surface, ColorAdjustType type = ColorAdjustTypeBitmap) const;

 private:
  struct Adjustments {
    std::optional<ColorMatrix> matrix;
    ColorMatrixFlags matrixFlags = ColorMatrixFlagsDefault;
    std::optional<std::pair<ARGB, ARGB>> key;
    std::optional<REAL> gamma;

    bool Empty() const { return !matrix && !key && !gamma; }
  };

  // Applies the change to the settings of the type; InvalidParameter, with
  // nothing changed, for a type without settings or an invalid value.
  Status Change(ColorAdjustType type, bool valid, const std::function<void(Adjustments&)>& change);
  const Adjustments& Effective(ColorAdjustType type) const;
  static ARGB Adjust(ARGB color, const Adjustments& adjustments);

  std::array<Adjustments, ColorAdjustTypeCount> m_settings;
  WrapMode m_wrap = WrapModeClamp;
  Color m_wrapColor = Color(0);
};

}  // namespace Gdiplus
