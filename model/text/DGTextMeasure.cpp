// Measuring a text block with the hidden control and the shared drawer,
// its editor box, and the cached picture the view stretches onto the page:
// laying out RTF is slow, so a block lays itself out only when it changed.
#include <algorithm>
#include <cmath>
#include <cwctype>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/document/settings/Config.h"
#include "model/document/support/CDPI.h"
#include "model/document/support/DGUnits.h"
#include "model/render/DGText_Align.h"
#include "model/text/DGText.h"
#include "model/text/TextPicture.h"
#include "model/text/edit/TextFormattedDraw.h"
#include "model/text/edit/TextRichEdit.h"
#include "platform/gdiplus/drawing/Graphics.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/geometry/Matrix.h"
#include "platform/gdiplus/text/FontSystem.h"

namespace {

// The drawer shared by all blocks, with its text services ready.
TextFormattedDraw& SharedDrawer() {
  DGText::TmpEdit();
  return TextFormattedDraw::Instance();
}

float DpiFactor() { return GetDPI().GetDevScale(); }
// The margin and the least width of a box that follows its content.
int Margin() { return RoundHalfAway(5 * DpiFactor()); }
int MinimumWidth() { return RoundHalfAway(30 * DpiFactor()); }
// Hidden measuring height: tall enough that nothing is cut.
constexpr int kMeasureHeight = 8000;
// Pictures of larger boxes are not recorded: such a box comes from a
// damaged file, and its picture would be of no use.
constexpr int kLargestPicture = 20000;

// The slack a recorded picture needs to the right so that the last glyph
// is not clipped.
int WidthSlack(float dpi) {
  if (dpi <= 1) return 2;
  if (dpi <= 1.25f) return 3;
  if (dpi <= 1.5f) return 4;
  if (dpi <= 2) return 5;
  return RoundHalfAway(2 * dpi);
}

int ToPixels(int pageUnits, float dpi) { return dpi == 1 ? pageUnits : RoundHalfAway(pageUnits * dpi); }

CRect ToPageUnits(const CRect& pixels, float dpi) {
  if (dpi == 1) return pixels;
  return CRect(RoundHalfAway(pixels.left / dpi), RoundHalfAway(pixels.top / dpi), RoundHalfAway(pixels.right / dpi),
               RoundHalfAway(pixels.bottom / dpi));
}

// The cached box's left edge and width in device pixels before it is
// measured: the block's own, widened to its widest character outside
// editing.
struct Columns {
  float left;
  float width;
};

Columns CacheColumns(float left, float width, int widestChar, bool editing) {
  if (editing || widestChar <= width) return {left, width};
  return {left - (widestChar - width) / 2, static_cast<float>(widestChar)};
}

// The width a box of fixed width w (device pixels) is measured at.
int FixedBoxMeasureWidth(float w, float dpi) { return dpi == 1 ? RoundHalfAway(w) : RoundHalfAway(w - dpi / 2); }

}  // namespace

bool DGText::IsShow() const {
  const DGPage* page = m_owner ? m_owner->GetPage() : nullptr;
  if (!page) return false;
  return (m_nTextMode & 0xFF) < 0x40 || page->GetHpDispMode() == 1;
}

namespace {

// Every field of the format the measuring control takes as its default,
// compared in full: the format's own comparison leaves out alphas, theme
// indices, the line-spacing rule and the numbering.
bool SameMeasuredFormat(const TextFormat& a, const TextFormat& b) {
  const auto& p = a.m_para;
  const auto& q = b.m_para;
  return a.m_font == b.m_font && p.wNumbering == q.wNumbering && p.wNumberingStyle == q.wNumberingStyle &&
         p.dxStartIndent == q.dxStartIndent && p.dxRightIndent == q.dxRightIndent && p.dxOffset == q.dxOffset &&
         p.dySpaceBefore == q.dySpaceBefore && p.dySpaceAfter == q.dySpaceAfter && p.dyLineSpacing == q.dyLineSpacing &&
         p.bLineSpacingRule == q.bLineSpacingRule && a.m_fontOffset == b.m_fontOffset &&
         a.m_color.GetColor().GetValue() == b.m_color.GetColor().GetValue() &&
         a.m_color.ColorIndex() == b.m_color.ColorIndex() && a.m_color.GetTintCode() == b.m_color.GetTintCode() &&
         a.m_backColor == b.m_backColor && a.m_hAlign == b.m_hAlign && a.m_vAlign == b.m_vAlign &&
         a.m_bullet == b.m_bullet;
}

float PageZoom(const DGItem* owner) {
  const DGPage* page = owner ? owner->GetPage() : nullptr;
  return page ? page->GetZoomFactor() : 1.f;
}

// Heights of the texts measured so far, shared by every block: a drawing
// repeats its labels (a master's text on each instance, the same words on
// many shapes), and laying a text out is slow, so each distinct text,
// format, width and zoom is laid out once. The heights go when the font
// configuration changes, and all at once when there are many.
class SharedHeights {
 public:
  struct Measured {
    TextFormat format;
    int width;
    float zoom;
    int height;
  };

  const Measured* Find(const std::wstring& rtf, const TextFormat& format, int width, float zoom) {
    Refresh();
    const auto found = m_byText.find(rtf);
    if (found == m_byText.end()) return nullptr;
    for (const Measured& measured : found->second)
      if (measured.width == width && measured.zoom == zoom && SameMeasuredFormat(measured.format, format))
        return &measured;
    return nullptr;
  }
  void Keep(const std::wstring& rtf, const Measured& measured) {
    if (m_count >= kMaxHeights) {
      m_byText.clear();
      m_count = 0;
    }
    m_byText[rtf].push_back(measured);
    ++m_count;
  }

 private:
  static constexpr size_t kMaxHeights = 16384;

  void Refresh() {
    const unsigned generation = Gdiplus::FontSystem::Instance().Generation();
    if (generation == m_generation) return;
    m_byText.clear();
    m_count = 0;
    m_generation = generation;
  }

  std::unordered_map<std::wstring, std::vector<Measured>> m_byText;
  size_t m_count = 0;
  unsigned m_generation = 0;
};

thread_local SharedHeights t_sharedHeights;

}  // namespace

int DGText::GetTotalHeightOnAllLines(int width) {
  if (IsEditing() && IsTextMode(kModeExtend)) return GetExtendModeTextSize().Height;
  // Once placed, the editor reports the height its content asks for, at
  // its zoom.
  const TextRichEdit& editor = RichEdit();
  if (IsEditing() && !IsTextFlag(kFlagEditStart) && editor.GetRequestedHeight() > 0) {
    const int h = editor.GetRequestedHeight();
    const float z = editor.GetZoom();
    return z <= 1 ? h : RoundHalfAway(h / z) + RoundHalfAway(z);
  }
  if (width <= 0 || m_rtf.empty()) return 0;
  const float zoom = TmpEdit().GetZoom();
  if (const Measure* last = m_lastMeasure.get(); last && last->width == width && last->zoom == zoom &&
                                                 last->rtf == m_rtf && SameMeasuredFormat(last->format, m_textFormat))
    return last->height;
  int height = 0;
  if (const SharedHeights::Measured* shared = t_sharedHeights.Find(m_rtf, m_textFormat, width, zoom)) {
    height = shared->height;
  } else {
    TextRichEdit& edit = LoadMeasuringControl(width);
    edit.RequestResize();
    height = edit.GetRequestedHeight();
    t_sharedHeights.Keep(m_rtf, {m_textFormat, width, zoom, height});
  }
  if (!m_lastMeasure) m_lastMeasure = std::make_unique<Measure>();
  *m_lastMeasure = {width, zoom, m_rtf, m_textFormat, height};
  return height;
}

const DGTextParaCollection& DGText::LaidOutParagraphs(const CRect& box) {
  const float scale = DpiFactor();
  if (const KeptParagraphs* kept = m_keptParagraphs.get(); kept && kept->box == box && kept->deviceScale == scale &&
                                                           kept->rtf == m_rtf &&
                                                           SameMeasuredFormat(kept->format, m_textFormat))
    return kept->paragraphs;
  if (!m_keptParagraphs) m_keptParagraphs = std::make_unique<KeptParagraphs>();
  KeptParagraphs& kept = *m_keptParagraphs;
  BuildTextPara(m_rtf, box, nullptr, kept.paragraphs, &m_textFormat);
  kept.box = box;
  kept.deviceScale = scale;
  kept.rtf = m_rtf;
  kept.format = m_textFormat;
  return kept.paragraphs;
}

TextRichEdit& DGText::LoadMeasuringControl(int width) {
  TextRichEdit& edit = TmpEdit();
  edit.SetDefaultTextFormat(m_textFormat);
  edit.MoveWindow(0, 0, width, kMeasureHeight);
  edit.SetRTF(m_rtf);
  return edit;
}

void DGText::LoadAsMeasured() {
  // A box that follows its content is as wide as its text: finding that
  // width is a measure of its own.
  if (IsTextMode(kModeExtend) || IsEditing()) {
    GetCacheRichEditRect();
    return;
  }
  const float dpi = DpiFactor();
  const int width = FixedBoxMeasureWidth(
      CacheColumns(GetTopLeftPt().X * dpi, m_width.ResultFloat() * dpi, m_charCx, false).width, dpi);
  if (width > 0 && !m_rtf.empty()) LoadMeasuringControl(width);
}

int DGText::GetWidestlineWidth() {
  if (IsEditing() && !IsTextFlag(kFlagEditStart)) return GetExtendModeTextSize().Width;
  if (m_rtf.empty()) return 0;
  int width = 0;
  int height = 0;
  GetRtfBox(m_rtf, width, height);
  return width;
}

Gdiplus::Size DGText::GetMaxCharPixelSize(const std::wstring& rtf) {
  if (rtf.empty() || m_plainText.empty()) return {};
  TextRichEdit& edit = TmpEdit();
  edit.SetRTF(rtf);
  int largest = 0;
  long at = -1;
  for (long i = 0; i < edit.GetTextLength(); ++i) {
    edit.SetSel(i, i + 1);
    if (const int size = edit.GetFontSize(); size > largest) {
      largest = size;
      at = i;
    }
  }
  if (at < 0) return {};
  edit.SetSel(at, at + 1);
  const Gdiplus::Size pixels = edit.GetSelFontPixelSize();
  return pixels;
}

void DGText::KeepLargestCharSize() {
  const Gdiplus::Size largest = GetMaxCharPixelSize(m_rtf);
  m_charCx = largest.Width;
  m_charCy = largest.Height;
}

CRect DGText::GetCacheRichEditRect() {
  const float dpi = DpiFactor();
  const Gdiplus::PointF topLeft = GetTopLeftPt();
  const auto [x0, w] = CacheColumns(topLeft.X * dpi, m_width.ResultFloat() * dpi, m_charCx, IsEditing());
  const float y0 = topLeft.Y * dpi;
  const float h = m_height.ResultFloat() * dpi;
  CRect r(RoundHalfAway(x0), RoundHalfAway(y0), RoundHalfAway(x0 + w), RoundHalfAway(y0 + h));
  const float zoom = PageZoom(m_owner);
  if (IsTextMode(kModeExtend)) {
    int natural = 0;
    int tall = 0;
    if (IsEditing()) {
      // The editor grows a little ahead of the text at higher zooms.
      const Gdiplus::Size size = GetExtendModeTextSize();
      natural = Margin() + size.Width + (zoom > 1 ? 2 * RoundHalfAway(zoom * size.Width * 0.02f) : 0);
      natural = std::max(natural, MinimumWidth());
      tall = size.Height;
    } else {
      natural = std::max(Margin() + GetWidestlineWidth(), MinimumWidth());
      tall = GetTotalHeightOnAllLines(natural);
    }
    r.top = (r.top + r.bottom) / 2 - tall / 2;
    r.left = (r.left + r.right) / 2 - natural / 2;
    r.bottom = r.top + tall;
    r.right = r.left + natural + 2;
    r.left -= 2;
  } else {
    if (IsEditing() && zoom > 1) {
      ++r.right;
      --r.left;
    }
    const int t = GetTotalHeightOnAllLines(FixedBoxMeasureWidth(w, dpi));
    switch (m_textFormat.m_vAlign) {
      case DGText_Align_Top:
        r.top = RoundHalfAway(y0);
        r.bottom = r.top + t;
        break;
      case DGText_Align_Middle: {
        const float c = y0 + h / 2;
        r.top = RoundHalfAway(c - t / 2);
        r.bottom = RoundHalfAway(c + t / 2);
        break;
      }
      default:
        r.bottom = RoundHalfAway(y0 + h);
        r.top = RoundHalfAway(y0 + h - t);
        break;
    }
  }
  r.NormalizeRect();
  r = ToPageUnits(r, dpi);
  m_editLeft = r.left;
  m_editTop = r.top;
  m_editRight = r.right;
  m_editBottom = r.bottom;
  return r;
}

void DGText::ApplyTextField() {
  if (m_textField.IsNoFormula() && m_textField.ResultString().empty()) return;
  const std::wstring field = m_textField.ResultString();
  if (field != m_plainText) CreateTextFromPlainText(field);
}

float DGText::_FTxtWidth(float /*width*/) {
  ApplyTextField();
  const int natural = IsEditing() ? GetExtendModeTextSize().Width : GetWidestlineWidth();
  return static_cast<float>(natural) / DpiFactor();
}

float DGText::_FTxtHeight(float width) {
  // The height of an empty box that follows its content: one line.
  constexpr float kEmptyExtendHeight = 16;
  ApplyTextField();
  if (m_rtf.empty()) return IsTextMode(kModeExtend) ? kEmptyExtendHeight : 0;
  const float dpi = DpiFactor();
  const float given = width == -1 ? m_width.ResultFloat() : width;
  int measured = 0;
  if (IsTextMode(kModeExtend)) {
    measured = IsEditing() ? GetExtendModeTextSize().Height
                           : GetTotalHeightOnAllLines(std::max(static_cast<int>(Margin() + given), MinimumWidth()));
  } else {
    // Until the editor is placed, the block keeps the height it had.
    if (IsTextFlag(kFlagEditStart)) return m_height.ResultFloat();
    measured = GetTotalHeightOnAllLines(static_cast<int>(given));
  }
  return static_cast<float>(measured) / dpi;
}

Gdiplus::RectF DGText::UpdatePreviewFormatOutline() {
  // Applying a format may not record it as set by hand.
  constexpr unsigned kUnrecorded = 0x1;
  DGPage* page = m_owner ? m_owner->GetPage() : nullptr;
  TextFormat previewed = m_textFormat;
  if (!page) return m_outline;
  if (!page->SetPreTextFmt(previewed, m_owner, this)) {
    // The preview has ended: the outline of the previewed size goes.
    GetCacheRichEditRect();
    UpdateOutline();
    return m_outline;
  }
  const TextFormat format = m_textFormat;
  const std::wstring rtf = m_rtf;
  const int charCx = m_charCx, charCy = m_charCy;
  SetTextFormat(previewed, previewed.m_previewMask | kUnrecorded);
  GetCacheRichEditRect();
  UpdateOutline();
  m_textFormat = format;
  m_textFormat.m_previewMask = 0;
  m_rtf = rtf;
  m_charCx = charCx;
  m_charCy = charCy;
  return m_outline;
}

void DGText::RebuildRichEditData() {
  if (m_rtf.empty() || m_plainText.empty()) {
    DropPicture();
    if (m_rtf.empty()) return;
  } else {
    CreateTextMetaFile();
  }
  ClearTextDirty();
  UpdateOutline();
}

int DGText::CreateTextMetaFile() {
  TextFormattedDraw& drawer = SharedDrawer();
  drawer.SetText(m_rtf);
  const float dpi = DpiFactor();
  // A box of fixed width is as wide before its measure as after: the text
  // is laid out for the picture first, and its measure takes those lines.
  if (!IsTextMode(kModeExtend) && !IsEditing()) {
    const auto [x0, w] = CacheColumns(GetTopLeftPt().X * dpi, m_width.ResultFloat() * dpi, m_charCx, false);
    CRect columns(RoundHalfAway(x0), 0, RoundHalfAway(x0 + w), 0);
    columns.NormalizeRect();
    drawer.LayOutToDraw(ToPixels(ToPageUnits(columns, dpi).Width(), dpi) + WidthSlack(dpi));
  }
  const CRect box = GetCacheRichEditRect();
  const int w = ToPixels(box.Width(), dpi) + WidthSlack(dpi);
  const int h = ToPixels(box.Height(), dpi);
  if (w <= 0 || h <= 0 || w > kLargestPicture || h > kLargestPicture) {
    DropPicture();
    return 0;
  }
  // The layout drawn is the one measured last; the recording waits until
  // something asks for it.
  std::shared_ptr<const RichText::RichTextLayout> layout = drawer.LaidOutToDraw(w);
  if (!layout) {
    DropPicture();
    return 0;
  }
  m_picture = std::make_unique<TextPicture>(std::move(layout), w, h, GetGlobalAngle(), GetGlobalConfig().TextAntiAlias);
  m_metafile.reset();
  return 1;
}

void DGText::DropPicture() {
  m_picture.reset();
  m_metafile.reset();
}

const Gdiplus::Metafile* DGText::GetMetaFile() const {
  if (!m_metafile && m_picture) m_metafile = m_picture->Record();
  return m_metafile.get();
}

std::unique_ptr<Gdiplus::Metafile> DGText::CreateMetaFileW(const std::wstring& rtf, const CRect& r) {
  TmpEdit().SetZoom(1);
  SharedDrawer().SetText(rtf);
  return RecordDrawerText(r, 0, true);
}

std::unique_ptr<Gdiplus::Metafile> DGText::RecordDrawerText(const CRect& r, float angle, bool clearType) {
  const float dpi = DpiFactor();
  const int w = ToPixels(r.Width(), dpi) + WidthSlack(dpi);
  const int h = ToPixels(r.Height(), dpi);
  if (w <= 0 || h <= 0 || w > kLargestPicture || h > kLargestPicture) return nullptr;
  std::shared_ptr<const RichText::RichTextLayout> layout = SharedDrawer().LaidOutToDraw(w);
  if (!layout) return nullptr;
  return TextPicture(std::move(layout), w, h, angle, clearType).Record();
}

void DGText::GetRtfBox(const std::wstring& rtf, int& width, int& height) {
  if (rtf.empty()) return;
  TextFormattedDraw& drawer = SharedDrawer();
  drawer.SetText(rtf);
  if (width == 0)
    drawer.GetNaturalSize(&width, &height);
  else
    drawer.GetNaturalSizeForWidth(width, &height);
}

void DGText::ZoomRTF(std::wstring& rtf, float factor) {
  static constexpr std::wstring_view kSize = L"\\fs";
  size_t at = 0;
  while ((at = rtf.find(kSize, at)) != std::wstring::npos) {
    const size_t digits = at + kSize.size();
    size_t end = digits;
    while (end < rtf.size() && std::iswdigit(rtf[end])) ++end;
    // "\fswiss", "\fscript" and a word without a number are no sizes.
    if (end == digits || (end < rtf.size() && std::iswalpha(rtf[end]))) {
      at = digits;
      continue;
    }
    const long old = std::wcstol(rtf.c_str() + digits, nullptr, 10);
    const long scaled = std::lround(old * static_cast<double>(factor));
    // A size that would vanish keeps its number, and so do those after it.
    if (scaled < 1) return;
    const std::wstring number = std::to_wstring(scaled);
    rtf.replace(digits, end - digits, number);
    at = digits + number.size();
  }
}
