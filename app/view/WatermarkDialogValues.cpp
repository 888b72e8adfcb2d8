/*
 * Moves watermark settings into a plain Values struct and back, so the dialog can work on a copy
 * while the watermark changes only in Apply. Read turns the stored font size into a size box entry
 * through SizeEntryFor, and Apply turns the box's text back into a number through FontSizeOf.
 * ZoomOfScaleText and ScaleText do the like for the scale box. No state is kept between calls.
 */
#include "app/view/WatermarkDialogValues.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <memory>

#include "model/render/DGWatermark.h"
#include "platform/gdiplus/imaging/Bitmap.h"

namespace {

// Joined to a colour with a bitwise or, so 0x00808080 becomes 0xFF808080; transparency travels
// separately as halfTransparent.
constexpr Gdiplus::ARGB kOpaqueAlpha = 0xFF000000;
// No font size is larger than this, so the reading cannot overflow.
constexpr int kLargestFontSize = 100000;

bool BeginsWithIgnoringCase(const std::wstring& text, const std::wstring& start) {
  // Must come first, because std::equal reads as many characters of text as start has.
  if (start.size() > text.size()) return false;
  return std::equal(start.begin(), start.end(), text.begin(),
                    [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
}

}  // namespace

namespace WatermarkDialogValues {

const std::vector<std::wstring> kScaleTexts = {L"500%", L"200%", L"150%", L"100%", L"50%"};
const std::vector<std::wstring> kSizeTexts = {L"Auto", L"36",  L"40",  L"48",  L"60",  L"72",  L"96", L"105",
                                              L"120",  L"144", L"168", L"220", L"260", L"300", L"360"};

// Leaves picturePath empty, which Apply takes as no new file, so an unchanged picture survives the
// round trip.
Values Read(const DGWatermark& watermark) {
  Values values;
  values.type = watermark.GetType();
  values.mode = watermark.GetMode();
  values.gray = watermark.IsGray();
  values.zoom = watermark.GetZoom();
  values.halfTransparent = watermark.GetTransparency() != DGWatermark::kOpaque;
  values.text = watermark.GetText();
  values.fontName = watermark.GetFontName().empty() ? kDefaultFont : watermark.GetFontName();
  // A stored size of 0 becomes "0", which begins no entry, so the search falls back to "Auto".
  values.sizeText = kSizeTexts[static_cast<size_t>(SizeEntryFor(std::to_wstring(watermark.GetFontSize())))];
  values.color = watermark.GetColor() | kOpaqueAlpha;
  return values;
}

// The "150 %" that ScaleText writes is cut at the space and gives 1.5; 20000 is capped at 10000
// percent and gives 100.
float ZoomOfScaleText(const std::wstring& text) {
  const size_t end = text.find_first_not_of(L"0123456789.");
  const std::wstring number = text.substr(0, end);
  double percent = 0;
  // std::stod throws both for text without a number, such as "" or ".", and for one too large for
  // a double; either way the scale is automatic.
  try {
    percent = std::stod(number);
  } catch (const std::exception&) {
    return -1;
  }
  if (!std::isfinite(percent)) return -1;
  return static_cast<float>(std::min(percent, kLargestScalePercent) / 100);
}

std::wstring ScaleText(float zoom) {
  return std::to_wstring(static_cast<long long>(std::lround(static_cast<double>(zoom) * 100))) + L" %";
}

int SizeEntryFor(const std::wstring& typed) {
  const int count = static_cast<int>(kSizeTexts.size());
  for (int step = 1; step <= count; ++step) {
    // The remainder turns the last step into entry 0, so "Auto" is tried last. Typing "4" selects
    // "40", which stands before "48".
    const int entry = step % count;
    if (BeginsWithIgnoringCase(kSizeTexts[static_cast<size_t>(entry)], typed)) return entry;
  }
  return 0;
}

int FontSizeOf(const std::wstring& sizeText) {
  int size = 0;
  for (const wchar_t c : sizeText) {
    if (c < L'0' || c > L'9') break;
    // Capping after each digit keeps the next product small: at most 100000 * 10 + 9, well within
    // an int.
    size = std::min(size * 10 + (c - L'0'), kLargestFontSize);
  }
  return size;
}

void Apply(const Values& values, DGWatermark& watermark) {
  switch (values.type) {
    case DGWatermark::kTypeNone:
      watermark.SetWatermarkNone();
      return;
    case DGWatermark::kTypePicture: {
      // Without a newly chosen file the picture the watermark shows stays.
      std::unique_ptr<Gdiplus::Bitmap> kept;
      // The copy is made before SetWatermarkPicture, so it does not depend on what that call does
      // with the old image.
      if (values.picturePath.empty() && watermark.GetImage()) kept.reset(watermark.GetImage()->Clone());
      watermark.SetWatermarkPicture();
      watermark.SetGray(values.gray);
      watermark.SetZoom(values.zoom);
      // The clone still belongs to kept, which deletes it at the end of this case. With neither an
      // old picture nor a path, no image is set.
      if (kept)
        watermark.SetImage(kept.get());
      else if (!values.picturePath.empty())
        watermark.SetImage(values.picturePath);
      return;
    }
    default:
      watermark.SetWatermarkText();
      watermark.SetFontSize(FontSizeOf(values.sizeText));
      watermark.SetFontName(values.fontName);
      watermark.SetMode(values.mode);
      watermark.SetText(values.text);
      watermark.SetTransparency(values.halfTransparent ? DGWatermark::kHalfTransparent : DGWatermark::kOpaque);
      watermark.SetColor(values.color | kOpaqueAlpha);
  }
}

}  // namespace WatermarkDialogValues
