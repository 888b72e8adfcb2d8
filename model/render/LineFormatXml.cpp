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
enum Cell { kLineWeight, kCap, kPattern, kRounding, kBeginID, kBeginSize, kEndID, kEndSize, kLineFill };
// Parse switches on the index into this array as a Cell, so names and enumerators must keep the
// same order. If "LinePattern" and "Rounding" were swapped here alone, the join number would be
// read as a dash pattern.
constexpr std::string_view kCellNames[] = {"LineWeight",     "LineCap",    "LinePattern",  "Rounding", "BeginArrowID",
                                           "BeginArrowSize", "EndArrowID", "EndArrowSize", "LineFill"};

// An integer cell; a number outside [low, high] takes the fallback, so
// that no cap, join, pattern or marker that nothing can draw is kept.
void ReadChoice(const Node* cell, int low, int high, int fallback, int& field) {
  int value = 0;
  // Text that gives no number leaves the field alone; the fallback is only for a number that was
  // read and is out of range. For the cap, with its range of 0 to 3, "2" gives round, "9" gives
  // flat and an empty cell keeps the present cap.
  if (!Parser::ParseInt(SectionXml::Text(cell), value)) return;
  field = value >= low && value <= high ? value : fallback;
}

// A weight that is no usable width draws as one unit.
void ReadWeight(const Node& cell, float& field) {
  float weight = 0;
  // Infinity would pass the weight >= 0 test, hence the separate finite check. A weight of -2
  // becomes 1, while 0 is kept.
  if (Parser::ParseFloat(SectionXml::Text(&cell), weight)) field = std::isfinite(weight) && weight >= 0 ? weight : 1;
}

void ReadDash(const Node& cell, Dash& dash) {
  // Starting from the present ID means that a cell without a number hands the same ID back to
  // SetID.
  int id = dash.GetID();
  ReadChoice(&cell, 0, Dash::kLastID, LineFormat::kDashSolid, id);
  dash.SetID(id);
}

void ReadMarkerID(const Node& cell, Marker& marker) {
  int id = marker.GetID();
  ReadChoice(&cell, Marker::kNone, Marker::kLastShape, Marker::kNone, id);
  marker.SetID(id);
}

// Sizes have no range or fallback at this point, unlike the IDs; the number read goes to
// Marker::SetSize as it is.
void ReadMarkerSize(const Node& cell, Marker& marker) {
  int size = marker.GetSize();
  Parser::ParseInt(SectionXml::Text(&cell), size);
  marker.SetSize(size);
}

}  // namespace

// The names are spelled out again here and must match kCellNames, or Parse will not find what was
// saved.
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
  // A cell absent from the element reaches no case, so its field keeps what the object held
  // before. Parsing into a used LineFormat therefore mixes old and new values; a fresh one
  // supplies the constructor's defaults.
  SectionXml::ForEachFirst(*element, kCellNames, [&](size_t cell, const Node& node) {
    switch (cell) {
      case kLineWeight:
        ReadWeight(node, m_weight);
        break;
      case kCap:
        ReadChoice(&node, kCapFlat, kCapTriangle, kCapFlat, m_cap);
        break;
      case kPattern:
        ReadDash(node, m_dash);
        break;
      case kRounding:
        ReadChoice(&node, kJoinMiter, kJoinMiterClipped, kJoinBevel, m_join);
        break;
      case kBeginID:
        ReadMarkerID(node, m_beginMarker);
        break;
      case kBeginSize:
        ReadMarkerSize(node, m_beginMarker);
        break;
      case kEndID:
        ReadMarkerID(node, m_endMarker);
        break;
      case kEndSize:
        ReadMarkerSize(node, m_endMarker);
        break;
      case kLineFill:
        // The flags matter to the paint alone; the other cells are read the same way for every
        // document version.
        m_paint.Parse(&node, flags);
        break;
      default:
        break;
    }
  });
  return true;
}
