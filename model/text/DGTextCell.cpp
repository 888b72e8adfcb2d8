// A text cell's life, persistence, placement and measures: where its text
// lies in pixels, how tall the text is at a width, and which editors serve
// it.
#include "model/text/DGTextCell.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/core/DGItem.h"
#include "model/document/support/CDPI.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/cells/CellXml.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/DGText_Align.h"
#include "model/text/DGText.h"
#include "model/text/edit/TextRichEdit.h"
#include "platform/core/Utf.h"
#include "platform/gdiplus/emf/Metafile.h"
#include "platform/gdiplus/geometry/Matrix.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Colours are ARGB with alpha in the top byte, so a new cell has an opaque white fill and an
// opaque mid-grey border until a format is assigned or parsed.
constexpr Gdiplus::ARGB kCellFill = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kCellBorder = 0xFF808080;
// The least width of a box that follows its text, in pixels at 96 dpi.
constexpr int kLeastExtendWidth = 30;
// The editor asks for a little more room than its text needs.
constexpr double kEditorSlack = 1.05;
// The size of an empty editor's text.
constexpr int kEmptyTextWidth = 50;
// Edges beyond this many pixels are taken at it, so that a box read from
// a damaged file still has edges and extents that whole numbers hold.
constexpr float kFarthestEdge = 1e7f;

// Cell geometry is kept at 96 dpi; multiplying by this factor gives device pixels, dividing by it
// leads back.
float CellDpiFactor() { return GetDPI().GetDevScale(); }

}  // namespace

DGTextCell::DGTextCell() {
  m_cellFormat.m_fill.SetSolidColorForce(DGColor(Gdiplus::Color(kCellFill)));
  m_cellFormat.m_line.m_paint.SetSolidColorForce(DGColor(Gdiplus::Color(kCellBorder)));
}

DGTextCell::DGTextCell(const DGTextCell& other) : DGTextCell() { Assign(other); }

// Defined here because the header only forward-declares Metafile, and the unique_ptr needs the
// complete type to delete it.
DGTextCell::~DGTextCell() = default;

void DGTextCell::Assign(const DGTextCell& other) {
  if (this == &other) return;
  m_nExtendMode = other.m_nExtendMode;
  m_rect = other.m_rect;
  m_cellFormat = other.m_cellFormat;
  m_textFormat = other.m_textFormat;
  m_rtf = other.m_rtf;
  // Must travel together with m_rtf, which is stale while a deferred text is set. The source is
  // const, so its text isn't built here; each of the two cells later runs its own copy of the
  // callable.
  m_deferredText = other.m_deferredText;
  m_nTextHeight = other.m_nTextHeight;
  // Replaces the whole state word, so selection and editing bits are dropped along with the old
  // picture.
  m_nState = kStateDirty;
  m_metafile.reset();
  m_cachedBox = CRect();
  // A target that already had an owner loses it too, so the caller has to set the parent again
  // after assigning.
  m_owner = nullptr;
}

void DGTextCell::SaveTo(rapidxml::xml_node<>* parent, unsigned /*flags*/, const char* name) {
  rapidxml::xml_node<>* element = SectionXml::AppendElement(parent, name ? name : "TableCell");
  if (!element) return;
  SaveBox(element);
  SectionXml::AppendText(element, "ExtendMode", std::to_string(m_nExtendMode));
  SaveContent(element);
}

void DGTextCell::SaveBox(rapidxml::xml_node<>* element) const {
  SectionXml::AppendText(element, "X", CellXml::NumberText(m_rect.X));
  SectionXml::AppendText(element, "Y", CellXml::NumberText(m_rect.Y));
  SectionXml::AppendText(element, "Width", CellXml::NumberText(m_rect.Width));
  SectionXml::AppendText(element, "Height", CellXml::NumberText(m_rect.Height));
}

void DGTextCell::SaveContent(rapidxml::xml_node<>* element) {
  // Rtf() first builds a deferred text, which changes the cell; that is why saving isn't const
  // although SaveBox is.
  SectionXml::AppendText(element, "Text", Platform::WideToUtf8(Rtf()));
  m_cellFormat.SaveTo(element);
  m_textFormat.SaveTo(element);
}

void DGTextCell::ReadFloat(const rapidxml::xml_node<>& element, const char* name, float& field) {
  const std::string_view text = SectionXml::Text(SectionXml::First(element, name));
  if (text.empty()) return;
  // strtof needs a terminated string, which a string_view doesn't promise. It stops at the first
  // character that doesn't fit, so "12px" reads as 12, while "1e50" overflows to infinity and
  // leaves the field alone.
  const std::string copy(text);
  char* end = nullptr;
  const float value = std::strtof(copy.c_str(), &end);
  if (end != copy.c_str() && std::isfinite(value)) field = value;
}

bool DGTextCell::Parse(const rapidxml::xml_node<>* element, unsigned flags) {
  if (!element) return false;
  // Works on a copy so that the four values are taken or refused together: a Width of -5 also
  // discards a valid X from the same element.
  RectF rect = m_rect;
  ReadFloat(*element, "X", rect.X);
  ReadFloat(*element, "Y", rect.Y);
  ReadFloat(*element, "Width", rect.Width);
  ReadFloat(*element, "Height", rect.Height);
  // A negative extent comes from a damaged file; the cell keeps its own.
  if (rect.Width >= 0 && rect.Height >= 0) m_rect = rect;
  if (const std::string_view mode = SectionXml::Text(SectionXml::First(*element, "ExtendMode")); !mode.empty())
    m_nExtendMode = SectionXml::ToFlagWord(mode);
  // Tests for the element, not for its text: an empty "Text" is still passed on, whereas an empty
  // "ExtendMode" is ignored.
  if (const auto* text = SectionXml::First(*element, "Text")) SetCellRtf(Platform::Utf8ToWide(SectionXml::Text(text)));
  if (const auto* format = SectionXml::First(*element, "ShapeFormat")) m_cellFormat.Parse(format, flags);
  if (const auto* format = SectionXml::First(*element, "TextFormat")) m_textFormat.Parse(format);
  SetDirty();
  return true;
}

// Only the corner goes through the owner's transform; width and height stay as stored, so under a
// rotated or scaled owner this isn't the cell's outline on the page.
RectF DGTextCell::GetCellPosition(bool global) {
  RectF rect = m_rect;
  if (global && m_owner) {
    PointF corner(rect.X, rect.Y);
    m_owner->ToWorld(corner);
    rect.X = corner.X;
    rect.Y = corner.Y;
  }
  return rect;
}

// Scales the box to device pixels, lets one of the two Place methods fit it to the measured text,
// then scales the edges back to 96 dpi. Measuring in between means the text wraps at its device
// width: 100 wide at scale 2 is measured at 200.
CRect DGTextCell::GetRichEditRect(bool global) {
  if (m_nTextHeight < 1) m_nTextHeight = kLeastTextHeight;
  float x = m_rect.X;
  float y = m_rect.Y;
  float w = m_rect.Width;
  float h = m_rect.Height;
  if (global) {
    const Gdiplus::Point offset = OwnerOffset(m_rect);
    x += static_cast<float>(offset.X);
    y += static_cast<float>(offset.Y);
  }
  const float s = CellDpiFactor();
  if (s != 1) {
    x *= s;
    y *= s;
    w *= s;
    h *= s;
  }
  x = std::clamp(x, -kFarthestEdge, kFarthestEdge);
  y = std::clamp(y, -kFarthestEdge, kFarthestEdge);
  w = std::clamp(w, -kFarthestEdge, kFarthestEdge);
  h = std::clamp(h, -kFarthestEdge, kFarthestEdge);
  // The far edges are rounded, not the extents: x 0.4 with width 10.3 ends at 11, since 10.7
  // rounds up. After clamping, a sum is at most 2e7, which an int holds.
  CRect r(RoundHalfAway(x), RoundHalfAway(y), RoundHalfAway(x + w), RoundHalfAway(y + h));
  if (IsTextMode(kExtendWidth))
    PlaceExtendedBox(r, y, h);
  else
    PlaceAlignedBox(r, y, w, h);
  // An inverted rectangle turns the right way up.
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
  if (s != 1)
    r = CRect(RoundHalfAway(r.left / s), RoundHalfAway(r.top / s), RoundHalfAway(r.right / s),
              RoundHalfAway(r.bottom / s));
  return r;
}

// Compares the centre before and after the transform, so a rotation about the box's own centre
// yields no offset. The casts cut toward zero: 2.9 becomes 2 and -2.9 becomes -2.
Gdiplus::Point DGTextCell::OwnerOffset(const RectF& box) const {
  if (!m_owner) return {};
  const PointF centre(box.X + box.Width * 0.5f, box.Y + box.Height * 0.5f);
  PointF moved = centre;
  Gdiplus::Matrix m;
  m_owner->GetGlobalTransformWithoutScale(m);
  m.TransformPoints(&moved);
  return {static_cast<int>(moved.X - centre.X), static_cast<int>(moved.Y - centre.Y)};
}

// The vertical alignment plays no part here; the text is centred on the cell's height.
void DGTextCell::PlaceExtendedBox(CRect& r, float y, float height) {
  const float s = CellDpiFactor();
  int textWidth = 0;
  int textHeight = 0;
  if (IsEditing()) {
    const Gdiplus::Size size = GetExtendModeTextSize();
    textWidth = size.Width;
    textHeight = size.Height;
  } else {
    textWidth = GetWidestlineWidth();
  }
  // At scale 1.5 the least width is 45, so text 20 wide gets 45 and text 80 wide keeps 80.
  const int boxWidth = std::max(RoundHalfAway(kLeastExtendWidth * s), textWidth);
  // Outside editing the height depends on the box width, so it can only be measured now; while
  // editing both came from one measurement.
  if (!IsEditing()) textHeight = GetTotalHeightOnAllLines(boxWidth, false);
  // With y 100, height 40 and text 25 high, the top is 120 - 12 = 108 and the bottom 133. Taking
  // the bottom from the top keeps the full text height.
  r.top = RoundHalfAway(y + height * 0.5f - textHeight / 2);
  r.bottom = r.top + textHeight;
  // The left anchor wins when both anchor bits are set.
  if (IsTextMode(kExtendFromLeft)) {
    r.right = r.left + boxWidth;
  } else if (IsTextMode(kExtendFromRight)) {
    r.left = r.right - boxWidth;
  } else {
    r.left = (r.left + r.right) / 2 - boxWidth / 2;
    r.right = r.left + boxWidth;
  }
}

// Text taller than the cell isn't cut: it runs out below when aligned to the top, above when
// aligned to the bottom, and on both sides in the middle.
void DGTextCell::PlaceAlignedBox(CRect& r, float y, float width, float height) {
  const int textHeight = GetTotalHeightOnAllLines(RoundHalfAway(width), false);
  switch (m_textFormat.m_vAlign) {
    case DGText_Align_Top:
      r.top = RoundHalfAway(y);
      r.bottom = r.top + textHeight;
      break;
    case DGText_Align_Middle: {
      const float centre = y + height * 0.5f;
      r.top = RoundHalfAway(centre - textHeight / 2);
      r.bottom = RoundHalfAway(centre + textHeight / 2);
      break;
    }
    // Takes bottom alignment and any value not named above. With y 10, height 50 and text 20 high,
    // the box runs from 40 to 60.
    default:
      r.bottom = RoundHalfAway(y + height);
      r.top = RoundHalfAway(y + height - textHeight);
      break;
  }
}

int DGTextCell::GetTotalHeightOnAllLines(int width, bool /*work*/) {
  // While editing, width is ignored and the shared editor is asked instead; a requested height of
  // 40 gives 42 with the slack.
  if (IsEditing()) {
    TextRichEdit& editor = DGText::RichEdit();
    editor.RequestResize();
    return static_cast<int>(std::lround(kEditorSlack * editor.GetRequestedHeight()));
  }
  int height = 0;
  // GetRtfBox may write to width, but that is this method's own copy, so the caller's value stays.
  DGText::GetRtfBox(Rtf(), width, height);
  return height;
}

int DGTextCell::GetWidestlineWidth() {
  if (IsEditing()) return GetExtendModeTextSize().Width;
  // This call also builds m_rtf from a deferred text, which makes it valid to read the field
  // directly below.
  if (Rtf().empty()) return 0;
  int width = 0;
  int height = 0;
  DGText::GetRtfBox(m_rtf, width, height);
  return width;
}

// Measures whatever the shared visible editor holds, not this cell's RTF, so it describes this
// cell only while the cell is being edited; the callers here check that first.
Gdiplus::Size DGTextCell::GetExtendModeTextSize() {
  TextRichEdit& editor = DGText::RichEdit();
  if (editor.GetTextLength() == 0) return {kEmptyTextWidth, kLeastTextHeight};
  // The narrowest width at which no line wraps is the natural width of the
  // widest line, and the height there the unwrapped height.
  std::wstring rtf;
  editor.GetRTF(rtf, true);
  int width = 0;
  int height = 0;
  DGText::GetRtfBox(rtf, width, height);
  return {width, height};
}

TextRichEdit& DGTextCell::GetRichEditCtrl() { return DGText::RichEdit(); }

// Both editors are shared between cells, so the caller must neither delete the result nor expect
// its content to stay this cell's.
TextRichEdit* DGTextCell::GetRichEdit(bool work) { return work ? &DGText::TmpEdit() : &DGText::RichEdit(); }
