// XML of a line format: one child element per value, then the paint.
#include <cmath>
#include <string>
#include <string_view>

#include "model/formula/sheet/SectionXml.h"
#include "model/render/LineFormat.h"
#include "model/render/Parser.h"
#include "platform/core/Numbers.h"

namespace {

using Node = rapidxml::xml_node<>;

// The cells of a line format, in the order they are written.
enum Cell { kWeight, kCap, kPattern, kRounding, kBeginID, kBeginSize, kEndID, kEndSize, kFill };
constexpr std::string_view kCellNames[] = {"LineWeight",     "LineCap",    "LinePattern",  "Rounding", "BeginArrowID",
                                           "BeginArrowSize", "EndArrowID", "EndArrowSize", "LineFill"};

// An integer cell; a number outside [low, high] takes the fallback, so
// that no cap, join, pattern or marker that nothing can draw is kept.
void ReadChoice(const Node* cell, int low, int high, int fallback, int& field) {
  int value = 0;
  if (!Parser::ParseInt(SectionXml::Text(cell), value)) return;
  field = value >= low && value <= high ? value : fallback;
}

void ReadMarker(const Node* idCell, const Node* sizeCell, Marker& marker) {
  int id = marker.GetID();
  ReadChoice(idCell, Marker::kNone, Marker::kLastShape, Marker::kNone, id);
  marker.SetID(id);
  int size = marker.GetSize();
  Parser::ParseInt(SectionXml::Text(sizeCell), size);
  marker.SetSize(size);
}

}  // namespace

void LineFormat::SaveTo(Node* parent) const {
  Node* element = SectionXml::AppendElement(parent, "LineFormat");
  if (!element) return;
  SectionXml::AppendText(element, "LineWeight", Platform::FormatGeneral(m_weight));
  SectionXml::AppendText(element, "LineCap", std::to_string(m_cap));
  SectionXml::AppendText(element, "LinePattern", std::to_string(m_dash.GetID()));
  SectionXml::AppendText(element, "Rounding", std::to_string(m_join));
  SectionXml::AppendText(element, "BeginArrowID", std::to_string(m_beginMarker.GetID()));
  SectionXml::AppendText(element, "BeginArrowSize", std::to_string(m_beginMarker.GetSize()));
  SectionXml::AppendText(element, "EndArrowID", std::to_string(m_endMarker.GetID()));
  SectionXml::AppendText(element, "EndArrowSize", std::to_string(m_endMarker.GetSize()));
  m_paint.SaveTo(element, "LineFill");
}

bool LineFormat::Parse(const Node* element, unsigned flags) {
  if (!element) return false;
  const auto cells = SectionXml::FirstOfEach(*element, kCellNames);
  float weight = 0;
  if (Parser::ParseFloat(SectionXml::Text(cells[kWeight]), weight))
    m_weight = std::isfinite(weight) && weight >= 0 ? weight : 1;
  ReadChoice(cells[kCap], kCapFlat, kCapTriangle, kCapFlat, m_cap);
  ReadChoice(cells[kRounding], kJoinMiter, kJoinMiterClipped, kJoinBevel, m_join);
  int dash = m_dash.GetID();
  ReadChoice(cells[kPattern], 0, Dash::kLastID, kDashSolid, dash);
  m_dash.SetID(dash);
  ReadMarker(cells[kBeginID], cells[kBeginSize], m_beginMarker);
  ReadMarker(cells[kEndID], cells[kEndSize], m_endMarker);
  if (cells[kFill]) m_paint.Parse(cells[kFill], flags);
  return true;
}
