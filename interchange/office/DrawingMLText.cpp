// Text bodies: the model lays the rich text out into paragraphs of runs,
// and each paragraph becomes one "a:p" of runs with their fonts; the
// reader wraps the lines again. Text blocks of their own and Gantt cells
// become text boxes around such a body, in the package's own containers.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "base/StringConversions.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/DrawingMLWriter.h"
#include "interchange/office/OfficeScale.h"
#include "interchange/office/ParagraphSpacing.h"
#include "interchange/office/TextShapePlacement.h"
#include "model/core/DGItem.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/render/DGText_Align.h"
#include "model/text/DGText.h"
#include "model/text/DGTextCell.h"
#include "model/text/DGTextLayoutRecords.h"

namespace {

using DrawingMLNodes::Append;
using DrawingMLNodes::Node;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;
using DrawingMLNodes::Whole;
using Gdiplus::PointF;

constexpr int kBold = 700;
// The insets of text blocks (the sides' from the package) and of cell text
// boxes, in EMU at the drawing's full size.
constexpr long long kTextBlockInsetY = 18000;
constexpr long long kCellInsetX = 36000;
// Line spacing in twentieths of a line, written in thousandths of a percent.
constexpr long long kSpacingPerTwentieth = 5000;
constexpr long long kMaxSpacing = 13200000;
// Spacing in twips, written in hundredths of a point.
constexpr long long kPointsPerTwip = 5;
constexpr long long kMaxSpacingPoints = 158400;
// The font sizes DrawingML accepts, in hundredths of a point.
constexpr long long kMinFontSize = 100;
constexpr long long kMaxFontSize = 400000;

// Bullets by the text format's bullet number: the face of the bullet font
// (none for a bare "a:buFont"), and a bullet character or a numbering.
struct BulletLook {
  const char* font;
  const char* character;
  const char* numbering;
};
constexpr std::array<BulletLook, 11> kBullets = {{
    {"Wingdings", "l", nullptr},
    {"+mj-lt", nullptr, "arabicPeriod"},
    {"+mj-lt", nullptr, "arabicPeriod"},
    {"+mj-lt", nullptr, "romanUcPeriod"},
    {"+mj-lt", nullptr, "alphaUcPeriod"},
    {"+mj-lt", nullptr, "alphaLcParenR"},
    {"+mj-lt", nullptr, "alphaLcPeriod"},
    {"+mj-lt", nullptr, "romanUcPeriod"},
    {"+mj-lt", nullptr, "arabicPeriod"},
    {"+mj-lt", nullptr, "alphaLcParenR"},
    {"+mj-lt", nullptr, "alphaUcPeriod"},
}};

const char* AlignmentName(int code) {
  switch (code) {
    case 2:
      return "r";
    case 3:
      return "ctr";
    case 4:
      return "just";
    default:
      return "l";
  }
}

void SetAnchor(Node* body, int vertical) {
  if (const char* anchor = DrawingMLNodes::AnchorName(vertical)) Set(body, "anchor", anchor);
}

long long FontSize(int fontScale, int points) {
  return std::clamp(static_cast<long long>(fontScale) * points, kMinFontSize, kMaxFontSize);
}

void AppendBullet(Node* properties, int bullet) {
  if (bullet <= 0) return;
  Set(properties, "marL", "150000");
  Set(properties, "indent", "-150000");
  Node* font = Append(properties, "a:buFont");
  if (bullet > static_cast<int>(kBullets.size())) return;
  const BulletLook& look = kBullets[static_cast<size_t>(bullet - 1)];
  Set(font, "typeface", look.font);
  if (look.character) {
    Set(font, "pitchFamily", "2");
    Set(font, "charset", "2");
    Set(Append(properties, "a:buChar"), "char", look.character);
  } else {
    Set(Append(properties, "a:buAutoNum"), "type", look.numbering);
  }
}

// With endEmptyRun, a run without text is followed by the paragraph's end
// properties, so that an empty line keeps its size.
void AppendRun(Node* paragraph, const DGTextR& run, int fontScale, bool endEmptyRun) {
  Node* element = Append(paragraph, "a:r");
  Node* properties = Append(element, "a:rPr");
  const long long size = FontSize(fontScale, run.font.lfHeight);
  SetWhole(properties, "sz", size);
  if (run.font.lfItalic) Set(properties, "i", "1");
  if (run.font.lfWeight == kBold) Set(properties, "b", "1");
  if (run.font.lfUnderline) Set(properties, "u", "sng");
  if (run.font.lfStrikeOut) Set(properties, "strike", "sngStrike");
  if (run.fontOffset > 0) Set(properties, "baseline", "30000");
  if (run.fontOffset < 0) Set(properties, "baseline", "-25000");
  const COLORREF color = run.textColor;
  DrawingMLNodes::AppendColor(Append(properties, "a:solidFill"),
                              Gdiplus::Color(255, GetRValue(color), GetGValue(color), GetBValue(color)));
  DrawingMLNodes::SetText(Append(properties, "a:latin"), "typeface", WCSToUTF8(run.font.lfFaceName));
  DrawingMLNodes::AppendText(element, "a:t", WCSToUTF8(run.text));
  if (endEmptyRun && run.text.empty()) SetWhole(Append(paragraph, "a:endParaRPr"), "sz", size);
}

// Spacing wider than single, by the paragraph's rule: in lines as a
// percentage, in twips (at least, exactly) as points.
void AppendLineSpacing(Node* properties, const PARAFORMAT2& format) {
  const std::optional<ParagraphSpacing> spacing = ParagraphSpacing::Of(format);
  if (!spacing) return;
  if (spacing->kind == ParagraphSpacing::Kind::kLines)
    SetWhole(Append(Append(properties, "a:lnSpc"), "a:spcPct"), "val",
             std::min(kSpacingPerTwentieth * spacing->value, kMaxSpacing));
  else
    SetWhole(Append(Append(properties, "a:lnSpc"), "a:spcPts"), "val",
             std::min(kPointsPerTwip * spacing->value, kMaxSpacingPoints));
}

// One "a:p" per laid-out paragraph; bullets 0 for none.
void AppendParagraphs(Node* body, const DGTextParaCollection& paragraphs, int bullet, int fontScale,
                      bool endEmptyRuns) {
  for (const auto& each : paragraphs) {
    if (!each) continue;
    Node* paragraph = Append(body, "a:p");
    Node* properties = Append(paragraph, "a:pPr");
    const PARAFORMAT2& format = each->GetParaFormat();
    Set(properties, "algn", AlignmentName(format.wAlignment));
    AppendLineSpacing(properties, format);
    AppendBullet(properties, bullet);
    for (const auto& run : each->GetRuns())
      if (run) AppendRun(paragraph, *run, fontScale, endEmptyRuns);
  }
}

// Square wrapping with the insets given, left to right.
void AppendInsets(Node* properties, long long sides, long long topAndBottom) {
  Set(properties, "wrap", "square");
  SetWhole(properties, "lIns", sides);
  SetWhole(properties, "tIns", topAndBottom);
  SetWhole(properties, "rIns", sides);
  SetWhole(properties, "bIns", topAndBottom);
  Set(properties, "rtlCol", "0");
}

}  // namespace

void DrawingMLWriter::ExportText(DGText* pText, XmlNode* pParent, bool bOwnShape) {
  if (!pText || !pText->IsShow() || pText->IsTextEmpty()) return;
  Node* body = Append(pParent, m_flavour.textBody);
  if (!body) return;
  const DGTextParaCollection& paragraphs = pText->LaidOutParagraphs(pText->GetCacheRichEditRect());
  Node* properties = Append(body, "a:bodyPr");
  AppendInsets(properties, OfficeScale::ScaledInset(m_flavour.textInsetX, m_fScale),
               OfficeScale::ScaledInset(kTextBlockInsetY, m_fScale));
  SetAnchor(properties, pText->GetTextFormat().m_vAlign);
  const float angle = pText->GetDGAngle().ResultFloat();
  if (!bOwnShape && angle != 0) SetWhole(properties, "rot", Whole(angle * 60000.0, DrawingMLNodes::kIntLimit));
  Append(body, "a:lstStyle");
  AppendParagraphs(body, paragraphs, pText->GetTextFormat().m_bullet, m_nFontScale, m_flavour.textEndsEmptyRuns);
}

void DrawingMLWriter::ExportCellText(DGTextCell* pCell, XmlNode* pParent, DGItem* pItem, bool bTableCell) {
  if (!pCell || !pParent || !pParent->document()) return;
  const TextFormat& format = pCell->GetCellTextFormat();
  if (pCell->IsEmpty() || pCell->GetPlainText().empty()) {
    // A table cell needs a body even when empty; a text box does not.
    if (!bTableCell) return;
    Node* body = Append(pParent, "a:txBody");
    Append(body, "a:bodyPr");
    Append(body, "a:lstStyle");
    Node* end = Append(Append(body, "a:p"), "a:endParaRPr");
    SetWhole(end, "sz", FontSize(m_nFontScale, format.m_font.lfHeight));
    Set(end, "dirty", "0");
    return;
  }
  DGTextParaCollection paragraphs;
  DGText::BuildTextPara(pCell->GetCellRtf(), pCell->GetRichEditRect(true), pItem ? pItem->GetDGView() : nullptr,
                        paragraphs, &format);
  Node* body = Append(pParent, bTableCell ? "a:txBody" : m_flavour.textBody);
  Node* properties = Append(body, "a:bodyPr");
  if (!bTableCell) {
    AppendInsets(properties, OfficeScale::ScaledInset(kCellInsetX, m_fScale), 0);
    SetAnchor(properties, format.m_vAlign);
  }
  Append(body, "a:lstStyle");
  AppendParagraphs(body, paragraphs, 0, m_nFontScale, true);
}

void DrawingMLWriter::ExportTextShape(DGText* pText, XmlNode* pParent, Gdiplus::PointF ptOffset, bool bTextBlockItem) {
  if (!pText || !pParent || !pParent->document()) return;
  DGItem* owner = pText->GetParent();
  Node* shape = AppendOwnShape(pParent);
  Node* name = AppendOwnShapeNames(shape, nullptr, true);
  if (bTextBlockItem && owner && owner->GetHyperLinkSheet().GetCount() > 0)
    ExportHyperlink(owner->GetHyperLinkSheet(), name);
  Node* shapeProperties = Append(shape, m_flavour.shapeProperties);
  TextShapePlacement::PlaceTextShape(Append(shapeProperties, "a:xfrm"), *pText, bTextBlockItem, ptOffset,
                                     m_nEmuPerPixel);
  TextShapePlacement::AppendBoxGeometry(shapeProperties);
  ExportText(pText, shape, true);
}

void DrawingMLWriter::ExportTextCell(DGTextCell* pCell, XmlNode* pParent, Gdiplus::PointF ptOffset, DGItem* pItem) {
  if (!pCell || !pParent || !pParent->document()) return;
  Node* shape = AppendOwnShape(pParent);
  AppendOwnShapeNames(shape, nullptr, true);
  Node* shapeProperties = Append(shape, m_flavour.shapeProperties);
  TextShapePlacement::PlaceCellBox(Append(shapeProperties, "a:xfrm"), *pCell, ptOffset, m_nEmuPerPixel);
  TextShapePlacement::AppendBoxGeometry(shapeProperties);
  ExportCellText(pCell, shape, pItem, false);
}

DrawingMLWriter::XmlNode* DrawingMLWriter::AppendOwnShape(XmlNode* pParent) {
  Node* shape = Append(pParent, m_flavour.shape);
  if (m_flavour.shapeMacro) {
    Set(shape, "macro", "");
    Set(shape, "textlink", "");
  }
  return shape;
}

DrawingMLWriter::XmlNode* DrawingMLWriter::AppendOwnShapeNames(XmlNode* pShape, const char* name, bool bTextBox) {
  // Without a names element the names stand in the shape itself.
  Node* names = m_flavour.shapeNames ? Append(pShape, m_flavour.shapeNames) : pShape;
  Node* properties = Append(names, m_flavour.itemName);
  SetWhole(properties, "id", ++m_nShapeId);
  Set(properties, "name", name ? std::string(name) : "Text " + std::to_string(m_nShapeId));
  Node* drawing = Append(names, m_flavour.shapeDrawingNames);
  if (bTextBox) Set(drawing, "txBox", "1");
  if (m_flavour.appNames) Append(names, m_flavour.appNames);
  return properties;
}
