// A shape of a foreign drawing's XML text, read by searching the text for
// its tags rather than parsing it: the transform values, then each geometry
// block with its start point and rows. The text is never copied but for the
// few characters of one number, so long stretches cannot overrun anything;
// rows of kinds not read are stepped over whole.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "model/geometry/DGShape.h"

using Gdiplus::PointF;

namespace {

constexpr size_t kNone = std::string_view::npos;
// Longer runs of number characters than this are no number a drawing holds.
constexpr size_t kMaxNumberChars = 64;

// The stretch from an opening tag ("<Width") to the end of its closing tag
// ("/Width>"), or to the end of the text when it is not closed.
struct Tagged {
  std::string_view body;
  size_t end = kNone;
};

std::optional<Tagged> FindTagged(std::string_view text, std::string_view name, size_t from) {
  const size_t open = text.find("<" + std::string(name), from);
  if (open == kNone) return std::nullopt;
  const std::string closing = "/" + std::string(name) + ">";
  const size_t close = text.find(closing, open);
  if (close == kNone) return Tagged{text.substr(open), text.size()};
  return Tagged{text.substr(open, close - open), close + closing.size()};
}

// The number that begins at the stretch's first decimal digit and ends
// before the next tab, line feed or "<"; a sign before the digits is not
// read. None without digits or for a value that is not finite.
std::optional<float> NumberIn(std::string_view stretch) {
  const size_t first = stretch.find_first_of("0123456789");
  if (first == kNone) return std::nullopt;
  const size_t last = stretch.find_first_of("\t\n<", first);
  const std::string digits(
      stretch.substr(first, std::min(last == kNone ? stretch.size() : last, first + kMaxNumberChars) - first));
  const float value = std::strtof(digits.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

float NumberOf(std::string_view text, std::string_view name) {
  const auto tagged = FindTagged(text, name, 0);
  return tagged ? NumberIn(tagged->body).value_or(0.0f) : 0.0f;
}

PointF PointOf(std::string_view text, std::string_view x, std::string_view y) {
  return {NumberOf(text, x), NumberOf(text, y)};
}

// The word after the tag's ">" that starts at the first of the letters.
std::string_view WordIn(std::string_view stretch, const char* starts) {
  const size_t tagEnd = stretch.find('>');
  if (tagEnd == kNone) return {};
  const size_t first = stretch.find_first_of(starts, tagEnd);
  if (first == kNone) return {};
  const size_t last = stretch.find_first_of(" \t\r\n<", first);
  return stretch.substr(first, (last == kNone ? stretch.size() : last) - first);
}

// A flag of a section; a guarded formula keeps the flag as it is.
void SetFlag(FBool& flag, bool value) {
  if (flag.IsGuard()) return;
  flag.ClearFormula();
  flag.SetResultBool(value);
}

// One element among the rows: its name, its content and where the text
// after it begins. A closing tag, a comment or a declaration has no name;
// an element of any kind is stepped over whole, so that the rows after it
// are still read.
struct Row {
  std::string_view name;
  std::string_view body;
  size_t end = kNone;
};

Row RowAt(std::string_view text, size_t open) {
  const size_t tagEnd = text.find('>', open);
  if (tagEnd == kNone) return {{}, {}, text.size()};
  const size_t nameEnd = text.find_first_of(" \t\r\n/>", open + 1);
  const std::string_view name = text.substr(open + 1, nameEnd - open - 1);
  const bool plain = !name.empty() && name.find_first_of("/!?") == kNone;
  if (!plain || text[tagEnd - 1] == '/') return {plain ? name : std::string_view(), {}, tagEnd + 1};
  const std::string closing = "</" + std::string(name) + ">";
  const size_t close = text.find(closing, tagEnd);
  if (close == kNone) return {name, text.substr(tagEnd + 1), text.size()};
  return {name, text.substr(tagEnd + 1, close - tagEnd - 1), close + closing.size()};
}

}  // namespace

void DGShape::ReadFromForeignXml(std::string_view text) {
  // The shape's own stretch: the next shape's values are not this one's.
  const size_t close = text.find("</Shape>");
  if (close != kNone) text = text.substr(0, close);
  ReadForeignTransform(text);
  const size_t geometries = text.find("<Geometries>");
  if (geometries != kNone) {
    const size_t end = text.find("</Geometries>", geometries);
    const std::string_view blocks = text.substr(geometries, end == kNone ? kNone : end - geometries);
    size_t from = std::string_view("<Geometries>").size();
    for (size_t open = blocks.find("<Geom", from); open != kNone; open = blocks.find("<Geom", from)) {
      const size_t blockEnd = blocks.find("</Geom>", open);
      ReadForeignGeometry(blocks.substr(open, blockEnd == kNone ? kNone : blockEnd - open));
      if (blockEnd == kNone) break;
      from = blockEnd;
    }
  }
  RemoveSelFlag(kSelFrozen, false);
  InitRelativeData(false);
  UpdateOutline(false);
}

void DGShape::ReadForeignTransform(std::string_view text) {
  const struct {
    const char* tag;
    FFloat* cell;
  } values[] = {{"Width", &m_width},
                {"Height", &m_height},
                {"Angle", &m_angle},
                {"GPinX", &m_parentPin.X},
                {"GPinY", &m_parentPin.Y}};
  // Each tag is searched from where the one before it was found.
  size_t from = 0;
  auto next = [&text, &from](const char* tag) {
    auto tagged = FindTagged(text, tag, from);
    if (tagged) from = static_cast<size_t>(tagged->body.data() - text.data());
    return tagged;
  };
  for (const auto& value : values)
    if (const auto tagged = next(value.tag))
      if (const auto number = NumberIn(tagged->body)) value.cell->SetResultFloat(*number);
  for (auto [tag, cell] : {std::pair{"FlipX", &m_flipX}, std::pair{"FlipY", &m_flipY}})
    if (const auto tagged = next(tag)) cell->SetResultBool(WordIn(tagged->body, "FT") == "TRUE");
  // The pins stay at their share of the box when it is sized.
  const auto pinX = next("LocPinX");
  const auto pinY = next("LocPinY");
  const float width = GetWidth();
  const float height = GetHeight();
  if (const auto x = pinX ? NumberIn(pinX->body) : std::nullopt)
    width != 0 ? m_localPin.X.SetWidthFormula(*x / width, false) : m_localPin.X.SetResultFloat(*x);
  if (const auto y = pinY ? NumberIn(pinY->body) : std::nullopt)
    height != 0 ? m_localPin.Y.SetHeightFormula(*y / height, false) : m_localPin.Y.SetResultFloat(*y);
  EvaluateTransFormula();
  UpdateTransform();
}

void DGShape::ReadForeignGeometry(std::string_view block) {
  auto* section = new DGPathSegList(this);
  AddPathSegList(section);
  if (const auto filled = FindTagged(block, "Filled", 0); filled && WordIn(filled->body, "01") == "1") {
    SetFlag(section->GetDGClosed(), true);
    SetFlag(section->GetDGNoFill(), false);
  }
  // The rows follow the start point, or the block's own tag without one.
  size_t rows = std::min(block.find('>'), block.size());
  if (const size_t start = block.find("<Start"); start != kNone) {
    const Row row = RowAt(block, start);
    section->MoveTo(PointOf(row.body, "X", "Y"), true);
    rows = row.end;
  }
  // Curves of a spline take the first control point of its start.
  PointF splineControl;
  for (size_t open = block.find('<', rows); open != kNone; open = block.find('<', rows)) {
    const Row row = RowAt(block, open);
    rows = row.end;
    if (row.name == "LineTo" || row.name == "EllipseTo" || row.name == "ArcTo") {
      section->LineTo(PointOf(row.body, "X", "Y"), true);
    } else if (row.name == "SplineStart") {
      splineControl = PointOf(row.body, "A", "B");
    } else if (row.name == "SplineKnot") {
      section->CurveTo(splineControl, PointOf(row.body, "A", "B"), PointOf(row.body, "X", "Y"), true);
    }
  }
}
