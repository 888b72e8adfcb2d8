// Text bodies: the model lays the rich text out into paragraphs of runs,
// and each paragraph becomes one "a:p" of runs with their fonts; the
// reader wraps the lines again. Text blocks of their own and Gantt cells
// become text boxes around such a body, in the package's own containers.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "base/StringConversions.h"
#include "interchange/office/DrawingMLNodes.h"
#include "interchange/office/DrawingMLWriter.h"
#include "model/core/DGItem.h"
#include "model/formula/sheet/DGHyperLinkSheet.h"
#include "model/render/DGText_Align.h"
#include "model/text/DGText.h"
#include "model/text/DGTextCell.h"
#include "model/text/DGTextLayoutRecords.h"
#include "platform/richtext/ParaFormatFlags.h"

namespace {

using DrawingMLNodes::Append;
using DrawingMLNodes::Node;
using DrawingMLNodes::Set;
using DrawingMLNodes::SetWhole;
using DrawingMLNodes::Whole;
using Gdiplus::PointF;

constexpr int kBold = 700;
// Line spacing in twentieths of a line, written in thousandths of a percent.
constexpr int kSingleSpacing = 20;
constexpr long long kSpacingPerTwentieth = 5000;
constexpr long long kMaxSpacing = 13200000;
// Spacing in twips, written in hundredths of a point.
constexpr long long kPointsPerTwip = 5;
constexpr long long kMaxSpacingPoints = 158400;
// The font sizes DrawingML accepts, in hundredths of a point.
constexpr long long kMinFontSize = 100;
constexpr long long kMaxFontSize = 400000;
// A pin this far off the box's centre moves the box.
constexpr float kPinSlack = 2;
constexpr unsigned kExtendToText = 2;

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
  long long twentieths = 0;
  switch (format.bLineSpacingRule) {
    case kLineSpacingOneAndHalf:
      twentieths = kSingleSpacing * 3 / 2;
      break;
    case kLineSpacingDouble:
      twentieths = kSingleSpacing * 2;
      break;
    case kLineSpacingAtLeast:
    case kLineSpacingExactly:
      if (format.dyLineSpacing > 0)
        SetWhole(Append(Append(properties, "a:lnSpc"), "a:spcPts"), "val",
                 std::min(kPointsPerTwip * format.dyLineSpacing, kMaxSpacingPoints));
      return;
    default:
      twentieths = format.dyLineSpacing;
      break;
  }
  if (twentieths > kSingleSpacing)
    SetWhole(Append(Append(properties, "a:lnSpc"), "a:spcPct"), "val",
             std::min(kSpacingPerTwentieth * twentieths, kMaxSpacing));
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

// What places a text shape: the angle, pins and size of the text block or
// of the item that holds it.
struct TextShapeSource {
  float angle;
  PointF parentPin;
  PointF localPin;
  float width;
  float height;
};

template <class Source>
TextShapeSource SourceOf(Source& source) {
  return {source.GetDGAngle().ResultFloat(), source.GetDGParentPin().ResultPointF(),
          source.GetDGLocalPin().ResultPointF(), source.GetDGWidth().ResultFloat(), source.GetDGHeight().ResultFloat()};
}

void AppendBoxGeometry(Node* shapeProperties) {
  Node* geometry = Append(shapeProperties, "a:prstGeom");
  Set(geometry, "prst", "rect");
  Append(geometry, "a:avLst");
  Append(shapeProperties, "a:noFill");
}

// The frame of a text shape: placed and turned like the text block item
// (or like the block), flipped back by the flips of the items above it.
void PlaceTextShape(Node* transform, DGText& text, bool textBlockItem, PointF offset, int emuPerPixel) {
  DGItem* owner = text.GetParent();
  TextShapeSource source = textBlockItem && owner ? SourceOf(*owner) : SourceOf(text);
  int flipsX = 0, flipsY = 0;
  if (owner) owner->GetFlipTimes(flipsX, flipsY);
  if (textBlockItem && owner) {
    flipsX -= owner->IsFlipX() ? 1 : 0;
    flipsY -= owner->IsFlipY() ? 1 : 0;
  }
  PointF& pin = source.localPin;
  const float halfWidth = source.width / 2, halfHeight = source.height / 2;
  const bool offCentreX = std::fabs(pin.X - halfWidth) > kPinSlack;
  const bool offCentreY = std::fabs(pin.Y - halfHeight) > kPinSlack;
  float dx = 0, dy = 0, angle = source.angle;
  if (flipsY % 2) {
    Set(transform, "flipV", "true");
    if (offCentreY) dy = 2 * (pin.Y - halfHeight);
    angle = -angle;
  }
  if (flipsX % 2) {
    if (offCentreX) dx = 2 * (pin.X - halfWidth);
    angle = -angle;
  }
  if (angle != 0) SetWhole(transform, "rot", Whole(angle * 60000.0, DrawingMLNodes::kIntLimit));
  if (offCentreX || offCentreY) {
    // The box turns about its pin: where its centre lands moves the pin.
    const double radians = angle * std::numbers::pi / 180;
    const double cx = halfWidth + dx - pin.X, cy = halfHeight + dy - pin.Y;
    source.parentPin.X += static_cast<float>(pin.X + cx * std::cos(radians) - cy * std::sin(radians) - halfWidth);
    source.parentPin.Y += static_cast<float>(pin.Y + cx * std::sin(radians) + cy * std::cos(radians) - halfHeight);
  }
  float width = std::fabs(source.width);
  if (!textBlockItem && text.GetTextMode() == kExtendToText) {
    const CRect laidOut = text.GetCacheRichEditRect();
    const float grown = static_cast<float>(std::abs(laidOut.right - laidOut.left));
    if (width + 1 < grown) {
      if (width > 0) pin.X = pin.X * grown / width;
      width = grown;
    }
  }
  const double emu = emuPerPixel;
  Node* at = Append(transform, "a:off");
  SetWhole(at, "x", Whole(emu * (source.parentPin.X - pin.X + offset.X)));
  SetWhole(at, "y", Whole(emu * (source.parentPin.Y - pin.Y + offset.Y)));
  Node* size = Append(transform, "a:ext");
  SetWhole(size, "cx", Whole(emu * width));
  SetWhole(size, "cy", Whole(emu * std::fabs(source.height)));
}

}  // namespace

void DrawingMLWriter::ExportText(DGText* pText, XmlNode* pParent, bool bOwnShape) {
  if (!pText || !pText->IsShow() || pText->IsTextEmpty()) return;
  Node* body = Append(pParent, m_flavour.textBody);
  if (!body) return;
  DGTextParaCollection paragraphs;
  DGItem* owner = pText->GetParent();
  DGText::BuildTextPara(pText->GetTextRTF(), pText->GetCacheRichEditRect(), owner ? owner->GetDGView() : nullptr,
                        paragraphs, &pText->GetTextFormat());
  Node* properties = Append(body, "a:bodyPr");
  for (const auto& [name, value] : {std::pair{"wrap", "square"},
                                    {"lIns", m_flavour.textInsetX},
                                    {"tIns", "18000"},
                                    {"rIns", m_flavour.textInsetX},
                                    {"bIns", "18000"},
                                    {"rtlCol", "0"}})
    Set(properties, name, value);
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
    for (const auto& [name, value] : {std::pair{"wrap", "square"},
                                      {"lIns", "36000"},
                                      {"tIns", "0"},
                                      {"rIns", "36000"},
                                      {"bIns", "0"},
                                      {"rtlCol", "0"}})
      Set(properties, name, value);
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
  PlaceTextShape(Append(shapeProperties, "a:xfrm"), *pText, bTextBlockItem, ptOffset, m_nEmuPerPixel);
  AppendBoxGeometry(shapeProperties);
  ExportText(pText, shape, true);
}

void DrawingMLWriter::ExportTextCell(DGTextCell* pCell, XmlNode* pParent, Gdiplus::PointF ptOffset, DGItem* pItem) {
  if (!pCell || !pParent || !pParent->document()) return;
  Node* shape = AppendOwnShape(pParent);
  AppendOwnShapeNames(shape, nullptr, true);
  Node* shapeProperties = Append(shape, m_flavour.shapeProperties);
  Node* transform = Append(shapeProperties, "a:xfrm");
  const Gdiplus::RectF box = pCell->GetRect();
  const double emu = m_nEmuPerPixel;
  Node* at = Append(transform, "a:off");
  SetWhole(at, "x", Whole(emu * (ptOffset.X + box.X)));
  SetWhole(at, "y", Whole(emu * (ptOffset.Y + box.Y)));
  Node* size = Append(transform, "a:ext");
  SetWhole(size, "cx", std::max(0LL, Whole(box.Width * emu)));
  SetWhole(size, "cy", std::max(0LL, Whole(box.Height * emu)));
  AppendBoxGeometry(shapeProperties);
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
  Node* names = Append(pShape, m_flavour.shapeNames);
  Node* properties = Append(names, m_flavour.itemName);
  SetWhole(properties, "id", ++m_nShapeId);
  Set(properties, "name", name ? std::string(name) : "Text " + std::to_string(m_nShapeId));
  Node* drawing = Append(names, m_flavour.shapeDrawingNames);
  if (bTextBox) Set(drawing, "txBox", "1");
  if (m_flavour.appNames) Append(names, m_flavour.appNames);
  return properties;
}
