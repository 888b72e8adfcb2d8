// XML of a line format: one child element per value, then the paint.
#include <cmath>
#include <string>

#include "model/formula/sheet/SectionXml.h"
#include "model/render/LineFormat.h"
#include "model/render/Parser.h"
#include "platform/core/Numbers.h"

namespace {

using Node = rapidxml::xml_node<>;

// The child's text when it is present and not empty.
bool ChildText(const Node& element, const char* name, std::string& text) {
  text = std::string(SectionXml::Text(SectionXml::First(element, name)));
  return !text.empty();
}

// An integer child; a number outside [low, high] takes the fallback, so
// that no cap, join, pattern or marker that nothing can draw is kept.
void ReadChoice(const Node& element, const char* name, int low, int high, int fallback, int& field) {
  std::string text;
  int value = 0;
  if (!ChildText(element, name, text) || !Parser::ParseInt(text.c_str(), value)) return;
  field = value >= low && value <= high ? value : fallback;
}

void ReadMarker(const Node& element, const char* idName, const char* sizeName, Marker& marker) {
  int id = marker.GetID();
  ReadChoice(element, idName, Marker::kNone, Marker::kLastShape, Marker::kNone, id);
  marker.SetID(id);
  std::string text;
  int size = marker.GetSize();
  if (ChildText(element, sizeName, text)) Parser::ParseInt(text.c_str(), size);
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
  std::string text;
  float weight = 0;
  if (ChildText(*element, "LineWeight", text) && Parser::ParseFloat(text.c_str(), weight))
    m_weight = std::isfinite(weight) && weight >= 0 ? weight : 1;
  ReadChoice(*element, "LineCap", kCapFlat, kCapTriangle, kCapFlat, m_cap);
  ReadChoice(*element, "Rounding", kJoinMiter, kJoinMiterClipped, kJoinBevel, m_join);
  int dash = m_dash.GetID();
  ReadChoice(*element, "LinePattern", 0, Dash::kLastID, kDashSolid, dash);
  m_dash.SetID(dash);
  ReadMarker(*element, "BeginArrowID", "BeginArrowSize", m_beginMarker);
  ReadMarker(*element, "EndArrowID", "EndArrowSize", m_endMarker);
  if (const Node* fill = SectionXml::First(*element, "LineFill")) m_paint.Parse(fill, flags);
  return true;
}
