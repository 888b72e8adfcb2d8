/*
 * Describes the picture settings as a constant table, each row linking a change code, the ranges,
 * access to an ImageFormat member and the conversions between value, slider position and text.
 * Generic number-field code works from these rows.
 */
#include "app/format/PictureFields.h"

#include "app/format/FormatPageValues.h"
#include "model/picture/DGImage.h"
#include "model/render/ImageFormat.h"

namespace PictureFields {
namespace {

constexpr int kMiddle = 100;

// Moves -100 to 100 onto a slider of 0 to 200: -30 stands at position 70, and FromMiddle(70) gives
// -30 again.
int AroundMiddle(int value) { return value + kMiddle; }
int FromMiddle(int position) { return position - kMiddle; }
int AsIs(int value) { return value; }
std::wstring Plain(int value) { return std::to_wstring(value); }

// The rows must keep the order of the Field enum, which indexes them.
const std::array<PictureField, kCount> kFields{{
    {DGImage::kFormatBrightness, -100, 100, 0, 200, [](const ImageFormat& f) { return f.m_brightness; },
     [](ImageFormat& f, int v) { f.m_brightness = v; }, AroundMiddle, FromMiddle, FormatPageValues::PercentText},
    {DGImage::kFormatContrast, -100, 100, 0, 200, [](const ImageFormat& f) { return f.m_contrast; },
     [](ImageFormat& f, int v) { f.m_contrast = v; }, AroundMiddle, FromMiddle, FormatPageValues::PercentText},
    {DGImage::kFormatTransparency, 0, 255, 0, 255, [](const ImageFormat& f) { return f.m_transparency; },
     [](ImageFormat& f, int v) { f.m_transparency = v; }, AsIs, AsIs, Plain},
}};

}  // namespace

// Returns the table itself; WireNumberField keeps references to its rows, which static storage
// keeps valid.
const std::array<PictureField, kCount>& All() { return kFields; }

}  // namespace PictureFields
