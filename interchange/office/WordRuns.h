#pragma once
// The WordprocessingML pieces every Word text writer builds: a paragraph
// with its revision ids, its spacing and justification, a run with its
// font, colour, size and switches, and the body properties that end a
// shape holding text.
#include <rapidxml/rapidxml.hpp>

#include "platform/core/ParaFormat.h"

struct DGTextR;

namespace WordRuns {

using Node = rapidxml::xml_node<>;

// The revision ids a writer's paragraphs carry.
struct ParagraphIds {
  const char* rsidR;
  const char* rsidRDefault;
  const char* rsidP;
};
inline constexpr ParagraphIds kShapeTextIds{"00B87C61", "00B87C61", "00B87C61"};
inline constexpr ParagraphIds kCellTextIds{"00B87C61", "00902FA2", "00B87C61"};

// How a writer names a run's font: shape texts by their Latin face with
// the East Asian hint, cell texts by the face for every script.
enum class Fonts { kLatinWithHint, kEveryScript };

// The side insets of the body properties, in EMU: text blocks and cells
// keep a margin of 0.1 cm at the drawing's full size (scaled with it), the
// Gantt chart's labels none.
inline constexpr long long kTextInset = 36000;
inline constexpr long long kLabelInset = 0;

// "w:p" with the revision ids, appended to parent.
Node* AppendParagraph(Node* parent, const ParagraphIds& ids);
// "w:pPr": no grid snapping, no space around, the line spacing by its rule
// (heights scaled as the fonts are), right or centred justification.
void AppendParagraphProperties(Node* paragraph, const PARAFORMAT2& format, float scale);
// "w:r" with its properties and its text, marked to keep blanks at its
// ends; fontScale is half-points per point.
void AppendRun(Node* paragraph, const DGTextR& run, Fonts fonts, float fontScale);
// "wps:bodyPr": square wrapping, the side insets given, anchored by the
// vertical alignment ("ctr" for any but top, bottom and justified).
void AppendBodyProperties(Node* shape, int vertical, long long inset);

}  // namespace WordRuns
