/*
 * Collects drawing values from child elements into plain fields and builds brushes and pens from
 * them on request. FromString parses the text, has the page create the style and starts Build,
 * whose child elements reach ParseAttribute through OnBuildChild. The keyword lists there are
 * ordered so that a word's position is the number GetPen later casts to a GDI+ enum, so neither
 * side can change alone. Cloning and comparing go through the drawing fields one by one.
 */
#include "model/render/DGStyle.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "base/QuarkManager.h"
#include "model/document/page/DGPage.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/render/Parser.h"
#include "platform/gdiplus/drawing/Brush.h"
#include "platform/gdiplus/drawing/Pen.h"

namespace {

// The old layout's element names in the open name table.
enum StyleName {
  kFill = 62,
  kFillRule = 64,
  kMarkerEnd = 65,
  kMarkerStart = 66,
  kStroke = 67,
  kStrokeDash = 68,
  kStrokeDashOffset = 69,
  kStrokeLineCap = 70,
  kStrokeLineJoin = 71,
  kStrokeMiterLimit = 72,
  kStrokeWidth = 74,
  kShadow = 85,
};

// The parse flags of format version 3.0.
constexpr unsigned kVersion3Flags = 0x300;
constexpr float kWidthTolerance = 0.00001f;

// The position of the text among the keywords (compared exactly); the
// value stays for any other text.
void ReadKeyword(std::string_view text, std::initializer_list<std::string_view> keywords, int& value) {
  int index = 0;
  for (std::string_view keyword : keywords) {
    if (text == keyword) {
      value = index;
      return;
    }
    ++index;
  }
}

void ReadFloat(const std::string& text, float& value) {
  // Empty text leaves the field as it was, so an element without content keeps the default.
  if (!text.empty()) Parser::ParseFiniteFloat(text.c_str(), value);
}

}  // namespace

DGStyle::DGStyle() : DGObject(eObjStyle) {}

DGStyle::~DGStyle() = default;

bool DGStyle::operator==(const DGObject& other) const {
  const auto* style = dynamic_cast<const DGStyle*>(&other);
  if (!style) return false;
  // Only the width has a tolerance; the miter limit and dash offset must match exactly.
  return m_fill == style->m_fill && m_fillRule == style->m_fillRule && m_stroke == style->m_stroke &&
         std::fabs(m_strokeWidth - style->m_strokeWidth) < kWidthTolerance && m_lineCap == style->m_lineCap &&
         m_lineJoin == style->m_lineJoin && m_miterLimit == style->m_miterLimit && m_dash == style->m_dash &&
         m_dashOffset == style->m_dashOffset && m_startMarker == style->m_startMarker &&
         m_endMarker == style->m_endMarker && m_shadow == style->m_shadow;
}

DGObject* DGStyle::Clone(int flags) {
  auto* copy = new DGStyle;
  copy->Assign(*this, flags);
  // Copied whatever the flags say, since those govern only the tree part.
  copy->CopyDrawing(*this);
  return copy;
}

// A new drawing field belongs here and in operator== as well. Without the first, clones lose it;
// without the second, DGDefs::AddStyle with reuse can delete a style that differs only in that
// field.
void DGStyle::CopyDrawing(const DGStyle& other) {
  m_fill = other.m_fill;
  m_fillRule = other.m_fillRule;
  m_stroke = other.m_stroke;
  m_strokeWidth = other.m_strokeWidth;
  m_lineCap = other.m_lineCap;
  m_lineJoin = other.m_lineJoin;
  m_miterLimit = other.m_miterLimit;
  m_dash = other.m_dash;
  m_dashOffset = other.m_dashOffset;
  m_startMarker = other.m_startMarker;
  m_endMarker = other.m_endMarker;
  m_shadow = other.m_shadow;
}

void DGStyle::OnBuildChild(const rapidxml::xml_node<>* element, unsigned /*flags*/, int /*index*/) {
  ParseAttribute(element);
}

bool DGStyle::ParseAttribute(const rapidxml::xml_node<>* element) {
  if (!element || element->type() != rapidxml::node_element) return false;
  const std::string name(element->name(), element->name_size());
  const std::string text(SectionXml::Text(element));
  switch (QuarkManager::FindQuark(name.c_str())) {
    case kFill:
      m_fill.Parse3(element);
      return true;
    case kFillRule:
      ReadKeyword(text, {"evenodd", "nonzero"}, m_fillRule);
      return true;
    case kMarkerEnd:
      m_endMarker.Parse3(element);
      return true;
    case kMarkerStart:
      m_startMarker.Parse3(element);
      return true;
    case kStroke:
      m_stroke.Parse3(element);
      return true;
    case kStrokeDash: {
      // The dash is set in every case, starting from 0, whereas the keyword fields keep their
      // earlier value on unknown text.
      int id = 0;
      Parser::ParseInt(text.c_str(), id);
      m_dash.SetID(id);
      return true;
    }
    case kStrokeDashOffset:
      ReadFloat(text, m_dashOffset);
      return true;
    case kStrokeLineCap:
      // The positions equal the GDI+ line cap numbers: butt gives 0 (flat), square 1 and round 2.
      ReadKeyword(text, {"butt", "square", "round"}, m_lineCap);
      return true;
    case kStrokeLineJoin:
      ReadKeyword(text, {"miter", "bevel", "round"}, m_lineJoin);
      return true;
    case kStrokeMiterLimit:
      ReadFloat(text, m_miterLimit);
      return true;
    case kStrokeWidth:
      ReadFloat(text, m_strokeWidth);
      return true;
    // The old layout's shadow element.
    case kShadow:
      m_shadow.Parse3(element);
      return true;
    default:
      return false;
  }
}

std::unique_ptr<Gdiplus::Brush> DGStyle::GetBrush(float width, float height, const Gdiplus::Matrix* matrix) const {
  return m_fill.GetBrush(width, height, matrix);
}

std::unique_ptr<Gdiplus::Pen> DGStyle::GetPen(float width, float height, const Gdiplus::Matrix* matrix) const {
  const std::unique_ptr<Gdiplus::Brush> brush = m_stroke.GetBrush(width, height, matrix);
  if (!brush) return nullptr;
  auto pen = std::make_unique<Gdiplus::Pen>(brush.get(), m_strokeWidth);
  const auto cap = static_cast<Gdiplus::LineCap>(m_lineCap);
  pen->SetStartCap(cap);
  pen->SetEndCap(cap);
  // Dash caps have no square form, so a square line cap gives flat dashes.
  pen->SetDashCap(m_lineCap == LineFormat::kCapRound      ? Gdiplus::DashCapRound
                  : m_lineCap == LineFormat::kCapTriangle ? Gdiplus::DashCapTriangle
                                                          : Gdiplus::DashCapFlat);
  // The markers follow the plain caps because a later cap setting on a pen replaces an earlier
  // one.
  m_startMarker.ApplyToPen(*pen, true, 1);
  m_endMarker.ApplyToPen(*pen, false, 1);
  pen->SetLineJoin(static_cast<Gdiplus::LineJoin>(m_lineJoin));
  pen->SetMiterLimit(m_miterLimit);
  m_dash.ApplyToPen(*pen);
  pen->SetDashOffset(m_dashOffset);
  return pen;
}

DGStyle* DGStyle::FromString(DGPage* page, const std::string& text) {
  if (!page) return nullptr;
  // rapidxml parses in place: it writes into the text, and its nodes point into it. The copy
  // spares the caller's string and must live as long as the nodes are read.
  std::string buffer = text;
  rapidxml::xml_document<> document;
  try {
    document.parse<0>(buffer.data());
  } catch (const rapidxml::parse_error&) {
    return nullptr;
  }
  const rapidxml::xml_node<>* first = document.first_node();
  if (!first || first->type() != rapidxml::node_element ||
      std::string_view(first->name(), first->name_size()) != "style")
    return nullptr;
  // The raw pointer passes to the caller, who has to place the style, for example with
  // DGDefs::AddStyle.
  DGStyle* style = page->Create<DGStyle>("style").release();
  if (style) style->Build(first, kVersion3Flags);
  return style;
}
