// Text blocks of the oldest file layout: a lower-case "text" element whose
// attributes hold the content, the mode and the placing cells as numbers
// or formulas that name the owner as "parent.".
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/StringConversions.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/text/DGText.h"

namespace {

void RemoveAll(std::string& text, std::string_view part) {
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

// A formula written "=..." was fixed by the user: it becomes guarded.
void GuardAssignment(std::string& formula) {
  if (!formula.empty() && formula[0] == '=') formula = "GUARD(" + formula.substr(1) + ")";
}

// The owner's size words become the block's own numbered ones.
void NameOwnSize(std::string& formula, std::string_view word, const std::string& own) {
  if (const size_t at = formula.find(word); at != std::string::npos) formula.replace(at, word.size(), own);
}

// "inf" or "nan" read as a number would spread into every cell that reads
// the pin: such a value is no value, and the cell keeps its default.
bool IsNonFiniteNumber(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  return end != text.c_str() && *end == '\0' && !std::isfinite(value);
}

}  // namespace

bool DGText::Parse3(const rapidxml::xml_node<>* node, int index, DGItem* item) {
  if (!node || std::string_view(node->name(), node->name_size()) != "text") return false;
  using SectionXml::AttributeText;
  const auto present = [node](const char* name) { return !AttributeText(*node, name).empty(); };
  if (present("rtf")) m_rtf = UTF8ToWCS(AttributeText(*node, "rtf"));
  if (present("text-extendmode")) m_nTextMode = SectionXml::ToFlagWord(AttributeText(*node, "text-extendmode"));
  const std::string number = std::to_string(index);
  const struct {
    const char* name;
    FFloat* cell;
    bool guarded;
    std::string_view sizeWord;
    std::string ownSize;
  } cells[] = {
      {"width", &m_width, false, {}, {}},
      {"height", &m_height, false, {}, {}},
      {"angle", &m_angle, false, {}, {}},
      {"gpinx", &m_parentPin.X, true, {}, {}},
      {"gpiny", &m_parentPin.Y, true, {}, {}},
      {"lpinx", &m_localPin.X, true, "width", "TxtWidth" + number},
      {"lpiny", &m_localPin.Y, true, "height", "TxtHeight" + number},
  };
  for (const auto& c : cells) {
    std::string text(AttributeText(*node, c.name));
    if (text.empty() || IsNonFiniteNumber(text)) continue;
    const bool namesOwnSize = !c.sizeWord.empty() && text.find(c.sizeWord) != std::string::npos;
    if (c.sizeWord.empty() || namesOwnSize) {
      if (namesOwnSize) NameOwnSize(text, c.sizeWord, c.ownSize);
      RemoveAll(text, "parent.");
      if (c.guarded) GuardAssignment(text);
    }
    c.cell->Parse3(text.c_str(), item);
  }
  if (present("misc")) m_nTextFlags = SectionXml::ToFlagWord(AttributeText(*node, "misc"));
  m_nTextID = index;
  m_strName = "T" + number;
  SetTransFormula();
  for (const SectionXml::Node* style = SectionXml::First(*node, "text-style"); style;
       style = style->next_sibling("text-style"))
    m_textFormat.Parse3(style);
  TakePlainTextFromRtf();
  OnChangeRichedit();
  return true;
}
