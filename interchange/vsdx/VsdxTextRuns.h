#pragma once
// The rows of a shape's "Character" and "Paragraph" sections and how one
// row formats a run of text: a range of the rich-text control that holds
// the text, or a text block's own format. Measures are kept in points, as
// the rows give them in inches.
//
// A row only switches effects on: it never clears bold, italic,
// underline, strike-out or a script position that the text had.
#include <string>
#include <vector>

#include <rapidxml/rapidxml.hpp>

#include "model/render/format/DGColor.h"

class TextFormat;
class TextRichEdit;

struct VsdxCharacter {
  int IX = 0;
  std::string Font = "Arial";
  DGColor Color{255, 0, 0, 0};
  bool ColorSet = false;
  int Style = 0;    // 1 bold, 2 italic, 4 underline
  int Pos = 0;      // 1 superscript, 2 subscript
  float Size = -1;  // points; -1 not given
  float FontScale = 1;
  bool DblUnderline = false;
  bool DoubleStrikethrough = false;
  bool Strikethru = false;
};

struct VsdxParagraph {
  int IX = 0;
  int Bullet = 0;
  int HorzAlign = 1;   // 0 left, 1 centre, 2 right, 3 justified
  float IndFirst = 0;  // points, as the five below
  float IndLeft = 0;
  float IndRight = 0;
  float SpBefore = 0;
  float SpAfter = 0;
  float SpLine = 0;  // below 0 a proportion, which the model lacks
};

namespace VsdxTextRuns {

// A section or row counts deleted when its "Del" is "1" or "true" in any
// case.
bool IsDeleted(const rapidxml::xml_node<>& element);

// Changes the fields whose cells the row holds.
void ParseCharacterRow(const rapidxml::xml_node<>& row, VsdxCharacter& character);
void ParseParagraphRow(const rapidxml::xml_node<>& row, VsdxParagraph& paragraph);

// Every row of a section that is not deleted, into the row of the same
// index (a row without one takes the index of the row before it), added
// when the list has none. Nothing for a deleted section.
void ParseSection(const rapidxml::xml_node<>& section, std::vector<VsdxCharacter>& rows);
void ParseSection(const rapidxml::xml_node<>& section, std::vector<VsdxParagraph>& rows);

// The first row of that index; null without one.
const VsdxCharacter* Find(const std::vector<VsdxCharacter>& rows, int IX);
const VsdxParagraph* Find(const std::vector<VsdxParagraph>& rows, int IX);

// The row on the selected range of the control.
void ApplyToSelection(const VsdxCharacter& character, TextRichEdit& edit);
// The row on the selected paragraphs; the line spacing keeps the rule of
// the block's format.
void ApplyToSelection(const VsdxParagraph& paragraph, const TextFormat& block, TextRichEdit& edit);
// The row in a text block's own format.
void ApplyToFormat(const VsdxCharacter& character, TextFormat& format);
void ApplyToFormat(const VsdxParagraph& paragraph, TextFormat& format);

}  // namespace VsdxTextRuns
