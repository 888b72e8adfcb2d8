// The small shapes a Gantt chart is drawn from, as WordprocessingML
// shapes: each takes the next shape id, names itself directly under the
// "wps:wsp" and ends with body properties.
#include <string>

#include "base/StringConversions.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/PPTXml.h"
#include "interchange/office/TextShapePlacement.h"
#include "interchange/office/WordExport.h"
#include "interchange/office/WordRuns.h"
#include "model/render/DGText_Align.h"
#include "model/render/TextFormat.h"
#include "model/text/DGTextLayoutRecords.h"
#include "platform/richtext/ParaFormatFlags.h"

using DrawingMLNodes::Append;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The one run of a label: the text in the format's font.
DGTextR WordLabelRun(const TextFormat& format, const std::string& text) {
  DGTextR run;
  const TextFormat::Font& font = format.m_font;
  // Only the font fields named here are carried over; any other field of the run's font keeps its
  // initial value.
  run.font.lfHeight = font.lfHeight;
  run.font.lfWeight = font.lfWeight;
  run.font.lfItalic = font.lfItalic;
  run.font.lfUnderline = font.lfUnderline;
  run.font.lfStrikeOut = font.lfStrikeOut;
  // Copies the whole array, terminator included, so the run's face name array must be at least as
  // long as the format's.
  std::copy(std::begin(font.lfFaceName), std::end(font.lfFaceName), std::begin(run.font.lfFaceName));
  run.fontOffset = format.m_fontOffset;
  run.textColor = format.m_color.ToColorRef();
  run.text = UTF8ToWCS(text);
  return run;
}

// The label's paragraph format: its line spacing and justification.
PARAFORMAT2 WordLabelParagraph(const TextFormat& format) {
  PARAFORMAT2 paragraph;
  // The rule says how the spacing number is to be read, so the two are copied together.
  paragraph.dyLineSpacing = format.m_para.dyLineSpacing;
  paragraph.bLineSpacingRule = format.m_para.bLineSpacingRule;
  // Any alignment other than centre or right leaves wAlignment as the structure starts out.
  if (format.m_hAlign == DGText_Align_Center) paragraph.wAlignment = PFA_CENTER;
  if (format.m_hAlign == DGText_Align_Right) paragraph.wAlignment = PFA_RIGHT;
  return paragraph;
}

}  // namespace

// Opens a shape and returns its "wps:spPr" for the caller to fill with placement and geometry. The
// caller must then close the shape with body properties, through EndPrimitive or, for a text box,
// AppendBodyProperties.
WordExport::XmlNode* WordExport::StartPrimitive(XmlNode* pParent, const char* name, bool bTextBox) {
  XmlNode* shape = Append(pParent, "wps:wsp");
  XmlNode* names = Append(shape, "wps:cNvPr");
  // The counter is raised before the name is built, so id and name agree: from 7, an unnamed shape
  // gets id 8 and the name "Text 8". ExportPic draws on the same counter.
  SetWhole(names, "id", ++m_nShapeId);
  Set(names, "name", name ? std::string(name) : "Text " + std::to_string(m_nShapeId));
  XmlNode* drawingNames = Append(shape, "wps:cNvSpPr");
  if (bTextBox) Set(drawingNames, "txBox", "1");
  return Append(shape, "wps:spPr");
}

// Steps up from the properties to the shape, because the body properties are their sibling and
// come last. Call it once, after everything else in the shape is written.
void WordExport::EndPrimitive(XmlNode* spPr) {
  if (spPr) Append(spPr->parent(), "wps:bodyPr");
}

// Writes a label as a text box with one paragraph and one run. Without a format nothing is written
// and no shape id is used.
void WordExport::ExportString(RectF rect, std::string text, const TextFormat* pFormat, XmlNode* pParent,
                              PointF ptOffset) {
  if (!pFormat || !pParent || !pParent->document()) return;
  XmlNode* spPr = StartPrimitive(pParent, nullptr, true);
  PPTXml::AppendOffExt(Append(spPr, "a:xfrm"), m_nEmuPerPixel, rect, ptOffset);
  TextShapePlacement::AppendBoxGeometry(spPr);
  // The text and the body properties belong beside "wps:spPr", not inside it.
  XmlNode* shape = spPr->parent();
  XmlNode* paragraph =
      WordRuns::AppendParagraph(Append(Append(shape, "wps:txbx"), "w:txbxContent"), WordRuns::kShapeTextIds);
  // Paragraph properties have to precede the run within the paragraph. They take half the font
  // scale that the run is given.
  WordRuns::AppendParagraphProperties(paragraph, WordLabelParagraph(*pFormat), m_fFontScale / 2);
  WordRuns::AppendRun(paragraph, WordLabelRun(*pFormat, text), WordRuns::Fonts::kLatinWithHint, m_fFontScale);
  // Closes the shape in place of EndPrimitive, carrying the label's vertical alignment and inset;
  // calling both would give it two sets of body properties.
  WordRuns::AppendBodyProperties(shape, pFormat->m_vAlign, WordRuns::kLabelInset);
}
