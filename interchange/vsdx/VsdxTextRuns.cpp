/*
 * Turns text rows into records and records into formatting. ParseSection merges the rows of a
 * section into a list by index, each row being read cell by cell into its record; Find then picks
 * a record, and ApplyToSelection or ApplyToFormat writes it to the control or to a block's format.
 * The two targets follow the same rules but differ in units and in how they mark script positions,
 * so a change to one usually needs its match in the other. Records hold points, and twips appear
 * only on the way out.
 */
#include "interchange/vsdx/VsdxTextRuns.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/StringConversions.h"
#include "interchange/vsdx/VsdxCell.h"
#include "interchange/vsdx/VsdxFills.h"
#include "model/import/DrawingXmlText.h"
#include "model/import/ForeignParagraphRules.h"
#include "model/render/TextFormat.h"
#include "model/text/edit/TextRichEdit.h"
#include "platform/core/AsciiCase.h"

namespace VsdxTextRuns {

namespace {

// Half an inch gives 36 points.
constexpr double kRowPointsPerInch = 72;
// The control and the format keep paragraph measures in twentieths of a
// point.
constexpr int kTwipsPerPoint = 20;
// The bold weight of a Windows LOGFONT.
constexpr int32_t kBoldRowWeight = 700;
// Exact line spacing, in twips.
constexpr uint8_t kExactSpacing = 4;

using VsdxCells::WholeNumber;

// A number that is not finite becomes 0, which the apply functions take as "not given" in their
// tests against 0.
float PointsOfInches(double inches) {
  return static_cast<float>(std::isfinite(inches) ? inches * kRowPointsPerInch : 0);
}

// 12 points give 240 twips.
int TwipsOfPoints(float points) { return WholeNumber(static_cast<double>(points) * kTwipsPerPoint); }

// An empty "IX" counts as absent.
int RowIndexOf(const rapidxml::xml_node<>& row, int fallback) {
  const std::string_view text = DrawingXml::Attr(row, "IX");
  return text.empty() ? fallback : DrawingXml::ToInt(text);
}

// Reads each cell of the row and hands it to the field reader.
template <typename Read>
void ForEachCell(const rapidxml::xml_node<>& row, Read read) {
  // One record serves the whole row and is filled again for the next cell, so a reader must copy
  // what it keeps.
  VsdxCell cell;
  for (const rapidxml::xml_node<>* node = row.first_node(); node; node = node->next_sibling()) {
    if (node->type() != rapidxml::node_element) continue;
    VsdxCells::ParseCellNode(cell, *node);
    read(cell);
  }
}

template <typename Row, typename ParseRow>
void ParseRows(const rapidxml::xml_node<>& section, std::vector<Row>& rows, ParseRow parseRow) {
  if (IsDeleted(section)) return;
  int last = -1;
  for (const rapidxml::xml_node<>* row = section.first_node(); row; row = row->next_sibling()) {
    if (row->type() != rapidxml::node_element || IsDeleted(*row)) continue;
    // Carries the index over to rows without one: rows with 0, none and 2 are read as 0, 0 and 2,
    // the second adding its cells to the first. A deleted row does not change it.
    last = RowIndexOf(*row, last);
    auto found = std::find_if(rows.begin(), rows.end(), [last](const Row& entry) { return entry.IX == last; });
    // Continues with the iterator that insert returns, as growing the vector invalidates the old
    // ones.
    if (found == rows.end()) found = rows.insert(rows.end(), Row{});
    parseRow(*row, *found);
  }
}

template <typename Row>
const Row* FindRow(const std::vector<Row>& rows, int IX) {
  // The pointer handed out leads into the vector and lasts until the vector grows or goes away.
  const auto found = std::find_if(rows.begin(), rows.end(), [IX](const Row& row) { return row.IX == IX; });
  return found == rows.end() ? nullptr : &*found;
}

// "Themed" stands in the cell in place of a face name, so the font that the text already has must
// stay.
bool UsableFace(const std::string& face) { return !face.empty() && face != "Themed"; }

}  // namespace

bool IsDeleted(const rapidxml::xml_node<>& element) {
  const std::string_view text = DrawingXml::Attr(element, "Del");
  return text == "1" || Platform::EqualsIgnoringAsciiCase(text, "true");
}

void ParseCharacterRow(const rapidxml::xml_node<>& row, VsdxCharacter& character) {
  character.IX = RowIndexOf(row, character.IX);
  ForEachCell(row, [&character](const VsdxCell& cell) {
    const std::string& name = cell.N;
    if (name == "Font") {
      character.Font = cell.V;
    } else if (name == "Color") {
      // Starts again from black at full alpha, so nothing of a colour from an earlier row remains
      // when the cell gives none. This also resets the alpha, so a ColorTrans cell takes effect
      // when it follows the Color cell.
      character.Color = DGColor(255, 0, 0, 0);
      VsdxFills::ColorOfCell(cell.V, character.Color);
      character.ColorSet = true;
    } else if (name == "ColorTrans") {
      character.Color.SetAlpha(VsdxFills::AlphaOfTransparency(cell.Value));
    } else if (name == "DblUnderline") {
      character.DblUnderline = cell.Value == 1;
    } else if (name == "DoubleStrikethrough") {
      character.DoubleStrikethrough = cell.Value == 1;
    } else if (name == "Strikethru") {
      character.Strikethru = cell.Value == 1;
    } else if (name == "FontScale") {
      // A scale of 1 makes the apply functions leave the size alone.
      character.FontScale = std::isfinite(cell.Value) ? static_cast<float>(cell.Value) : 1;
    } else if (name == "Pos") {
      character.Pos = WholeNumber(cell.Value);
    } else if (name == "Size") {
      // Rounds to whole points: 0.1667 inches are 12.0024 points and give 12.
      character.Size = static_cast<float>(WholeNumber(std::round(PointsOfInches(cell.Value))));
    } else if (name == "Style") {
      character.Style = WholeNumber(cell.Value);
    }
  });
}

void ParseParagraphRow(const rapidxml::xml_node<>& row, VsdxParagraph& paragraph) {
  paragraph.IX = RowIndexOf(row, paragraph.IX);
  ForEachCell(row, [&paragraph](const VsdxCell& cell) {
    const std::string& name = cell.N;
    if (name == "Bullet") paragraph.Bullet = WholeNumber(cell.Value);
    if (name == "HorzAlign") paragraph.HorzAlign = WholeNumber(cell.Value);
    if (name == "IndFirst") paragraph.IndFirst = PointsOfInches(cell.Value);
    if (name == "IndLeft") paragraph.IndLeft = PointsOfInches(cell.Value);
    if (name == "IndRight") paragraph.IndRight = PointsOfInches(cell.Value);
    if (name == "SpBefore") paragraph.SpBefore = PointsOfInches(cell.Value);
    if (name == "SpAfter") paragraph.SpAfter = PointsOfInches(cell.Value);
    // A proportion is multiplied like a length, but its sign survives: -1.2 becomes -86.4, and the
    // tests for a value above 0 pass over it.
    if (name == "SpLine") paragraph.SpLine = PointsOfInches(cell.Value);
  });
}

void ParseSection(const rapidxml::xml_node<>& section, std::vector<VsdxCharacter>& rows) {
  ParseRows(section, rows, ParseCharacterRow);
}

void ParseSection(const rapidxml::xml_node<>& section, std::vector<VsdxParagraph>& rows) {
  ParseRows(section, rows, ParseParagraphRow);
}

const VsdxCharacter* Find(const std::vector<VsdxCharacter>& rows, int IX) { return FindRow(rows, IX); }

const VsdxParagraph* Find(const std::vector<VsdxParagraph>& rows, int IX) { return FindRow(rows, IX); }

void ApplyToSelection(const VsdxCharacter& character, TextRichEdit& edit) {
  // Style is a set of bits: 5 is bold (1) and underlined (4).
  if (character.Style & 1) edit.SetBold(1);
  if (character.Style & 2) edit.SetItalic(1);
  if ((character.Style & 4) || character.DblUnderline) edit.SetUnderlined(1);
  if (character.Strikethru || character.DoubleStrikethrough) edit.SetStrikeout(1);
  if (character.Pos == 1) edit.SetSuperScript(1);
  if (character.Pos == 2) edit.SetSubScript(1);
  if (UsableFace(character.Font)) edit.SetFontName(UTF8ToWCS(character.Font));
  if (character.Size > 0) edit.SetFontSize(TwipsOfPoints(character.Size));
  if (character.ColorSet) edit.SetColour(character.Color.ToColorRef());
  // Has to follow SetFontSize, since it scales the size that the control reports: 240 with a scale
  // of 0.5 becomes 120. When the row gives no size, the text's former size is scaled, so applying
  // such a row twice scales it twice.
  if (const int size = edit.GetFontSize(); character.FontScale != 1 && size > 0)
    edit.SetFontSize(WholeNumber(size * static_cast<double>(character.FontScale)));
}

void ApplyToSelection(const VsdxParagraph& paragraph, const TextFormat& block, TextRichEdit& edit) {
  if (paragraph.Bullet != 0) edit.SetBullet(1);
  // Set without a test, unlike the other measures: a row without the cell applies the record's
  // default.
  edit.SetHorizontalAlign(ForeignParagraphRules::HorizontalAlignOf(paragraph.HorzAlign));
  if (paragraph.SpLine > 0) {
    // Single, one and a half and double spacing take no value.
    const uint8_t rule = block.m_para.bLineSpacingRule;
    // Rules from 3 up take a value and are kept; 0, 1 and 2 would ignore it and are replaced by
    // exact spacing.
    edit.SetLineSpacing(rule >= 3 ? rule : kExactSpacing, TwipsOfPoints(paragraph.SpLine));
  }
  if (paragraph.SpBefore > 0) edit.SetSpaceBefore(TwipsOfPoints(paragraph.SpBefore));
  if (paragraph.SpAfter > 0) edit.SetSpaceAfter(TwipsOfPoints(paragraph.SpAfter));
  // The drawing indents the first line from the left indent; the control
  // indents the first line and the others from it.
  if (paragraph.IndLeft + paragraph.IndFirst > 0)
    edit.SetStartIndent(TwipsOfPoints(paragraph.IndLeft + paragraph.IndFirst));
  // The sign turns round because the offset runs from the first line to the others. With IndLeft
  // 36 and IndFirst -18 the start indent is 18 points (360 twips) and the offset 360 twips, which
  // puts the other lines at 36 points.
  if (paragraph.IndFirst != 0) edit.SetOffsetIndent(-TwipsOfPoints(paragraph.IndFirst));
  if (paragraph.IndRight > 0) edit.SetRightIndent(TwipsOfPoints(paragraph.IndRight));
}

void ApplyToFormat(const VsdxCharacter& character, TextFormat& format) {
  if (character.Style & 1) format.m_font.lfWeight = kBoldRowWeight;
  if (character.Style & 2) format.m_font.lfItalic = 1;
  if ((character.Style & 4) || character.DblUnderline) format.m_font.lfUnderline = 1;
  if (character.Strikethru || character.DoubleStrikethrough) format.m_font.lfStrikeOut = 1;
  if (character.Pos == 1) format.m_fontOffset = 1;
  // The format has one signed field for both positions, where the control has two calls.
  if (character.Pos == 2) format.m_fontOffset = -1;
  if (UsableFace(character.Font)) format.SetFaceName(UTF8ToWCS(character.Font));
  // The format's height is in points, not in the twips that the control takes.
  if (character.Size > 0) format.m_font.lfHeight = WholeNumber(character.Size);
  if (character.ColorSet) format.m_color = character.Color;
  // Follows the size for the same reason as in the control: a height of 10 with a scale of 1.5
  // gives 15.
  if (character.FontScale != 1)
    format.m_font.lfHeight = WholeNumber(format.m_font.lfHeight * static_cast<double>(character.FontScale));
}

void ApplyToFormat(const VsdxParagraph& paragraph, TextFormat& format) {
  if (paragraph.Bullet != 0) format.m_bullet = 1;
  format.m_hAlign = ForeignParagraphRules::HorizontalAlignOf(paragraph.HorzAlign);
  // Unlike the font height, these measures are in twips.
  TextFormat::Para& para = format.m_para;
  if (paragraph.SpLine > 0) {
    // The same choice of rule as for the selection, made in the format itself; the value below
    // means nothing under rules 0 to 2.
    if (para.bLineSpacingRule < 3) para.bLineSpacingRule = kExactSpacing;
    para.dyLineSpacing = TwipsOfPoints(paragraph.SpLine);
  }
  if (paragraph.SpBefore > 0) para.dySpaceBefore = TwipsOfPoints(paragraph.SpBefore);
  if (paragraph.SpAfter > 0) para.dySpaceAfter = TwipsOfPoints(paragraph.SpAfter);
  if (paragraph.IndLeft + paragraph.IndFirst > 0)
    para.dxStartIndent = TwipsOfPoints(paragraph.IndLeft + paragraph.IndFirst);
  if (paragraph.IndFirst != 0) para.dxOffset = -TwipsOfPoints(paragraph.IndFirst);
  if (paragraph.IndRight > 0) para.dxRightIndent = TwipsOfPoints(paragraph.IndRight);
}

}  // namespace VsdxTextRuns
