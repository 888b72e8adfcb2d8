// The text block cells of a shape: where its text lies, how it is aligned
// vertically and what colour lies behind it.
#include <cmath>
#include <string>

#include "interchange/vsdx/VsdxExporter.h"
#include "interchange/vsdx/export/VsdxPartXml.h"
#include "interchange/vsdx/export/VsdxTextLayout.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/render/TextFormat.h"
#include "model/render/format/ColorUtil.h"
#include "model/text/DGText.h"
#include "model/text/DGTextCell.h"

namespace {

using XmlNode = rapidxml::xml_node<>;

// The text mode bit of a block that sizes itself to its content.
constexpr unsigned kTextBlockSizesToContent = 2;

// Top is Visio's 0 and also the answer for a value that is neither middle nor bottom.
int TextBlockVerticalAlign(int vAlign) {
  if (vAlign == DGText_Align_Middle) return 1;
  if (vAlign == DGText_Align_Bottom) return 2;
  return 0;
}

// The red, green and blue of the format's no-highlight marker.
constexpr uint32_t kTextBlockNoBackRgb = TextFormat::kNoBackColor & 0xFFFFFF;

// "base*factor"; none where the shape's size gives no finite factor (a
// shape of width or height 0), so that the cell keeps its value alone.
std::string TextBlockFactor(const char* base, double factor) {
  // A division by a size of 0 gives infinity or NaN, and either would end up as text in the
  // formula; the callers take the empty string as "write no formula".
  if (!std::isfinite(factor)) return {};
  return std::string(base) + "*" + VsdxPartXml::Number(factor);
}

}  // namespace

// Writes the block's geometry, then its vertical alignment, then its background. The geometry
// either covers the given rect, which is also the way out when there is no text or no item to
// measure against, or follows the block's own cells.
void VsdxExporter::TextBlock(XmlNode* shape, DGText* text, Gdiplus::RectF rect, bool whole) {
  if (!shape) return;
  const bool connector = m_pItem && (m_pItem->ObjToConnectLine() || m_pItem->ObjToFlexibleLine());
  // On a connector Y is negated, on other shapes it is measured from the opposite edge;
  // TextBlockCells needs the same mode for the pin's value and for its formula.
  const vsInvertMode yMode = connector ? vsInvNegate : vsInvHeight;
  const bool widened = text && text->IsTextMode(kTextBlockSizesToContent);
  // The block's size depends on its content, so its formulas are evaluated before TextBlockCells
  // reads width and height.
  if (widened) text->EvaluateFormula();
  if (whole || !text || !m_pItem)
    WholeTextBlockCells(shape, rect);
  else
    TextBlockCells(shape, *text, yMode, widened);
  if (!text) return;
  shape->append_node(CellValInt(TextBlockVerticalAlign(text->GetTextFormat().m_vAlign), "VerticalAlign"));
  DGTextParaCollection paragraphs;
  // The layout is made here just to find the first run and its highlight; the characters
  // themselves are written by TextSection.
  VsdxTextLayout::LayOut(*text, m_pPage ? m_pPage->GetDGView() : nullptr, paragraphs);
  TextBackgroundCell(shape, paragraphs);
}

// A table cell's text fills its rect, so the geometry is the whole-rect one; without a cell the
// geometry is still written, but no alignment or background.
void VsdxExporter::CellTextBlock(XmlNode* shape, DGTextCell* cell, Gdiplus::RectF rect) {
  if (!shape) return;
  WholeTextBlockCells(shape, rect);
  if (!cell) return;
  shape->append_node(CellValInt(TextBlockVerticalAlign(cell->GetCellTextFormat().m_vAlign), "VerticalAlign"));
  DGTextParaCollection paragraphs;
  VsdxTextLayout::LayOut(*cell, m_pPage ? m_pPage->GetDGView() : nullptr, paragraphs);
  TextBackgroundCell(shape, paragraphs);
}

void VsdxExporter::StringTextBlock(XmlNode* shape, Gdiplus::RectF rect, TextFormat* format) {
  if (!shape) return;
  WholeTextBlockCells(shape, rect);
  if (!format) return;
  shape->append_node(CellValInt(TextBlockVerticalAlign(format->m_vAlign), "VerticalAlign"));
  // The top byte is dropped for the comparison, so the no-highlight marker is recognised whatever
  // its alpha. A colour value of 0 also counts as no background.
  const uint32_t rgb = format->m_backColor & 0xFFFFFF;
  if (rgb != 0 && rgb != kTextBlockNoBackRgb)
    shape->append_node(CellValString(ColorUtil::RGBToString(Gdiplus::Color(format->m_backColor)), "TextBkgnd"));
}

// Makes the text block as large as the shape, with values in inches and formulas that keep it so
// when the shape is resized. A rect of 192 by 96 pixels at 96 pixels per inch gives width 2,
// height 1 and a pin at 1 and 0.5.
void VsdxExporter::WholeTextBlockCells(XmlNode* shape, Gdiplus::RectF rect) {
  const float w = rect.Width / m_fPixelPerIn;
  const float h = rect.Height / m_fPixelPerIn;
  shape->append_node(CellFVNode("TxtWidth", w, "Width*1", ""));
  shape->append_node(CellFVNode("TxtHeight", h, "Height*1", ""));
  shape->append_node(CellFVNode("TxtPinX", w * 0.5f, "Width*0.5", ""));
  shape->append_node(CellFVNode("TxtPinY", h * 0.5f, "Height*0.5", ""));
  // The local pin lies within the text block, so its formula follows TxtWidth and not the shape's
  // Width; with both pins at their centres the block sits in the middle of the shape.
  shape->append_node(CellFVNode("TxtLocPinX", w * 0.5f, "TxtWidth*0.5", ""));
  shape->append_node(CellFVNode("TxtLocPinY", h * 0.5f, "TxtHeight*0.5", ""));
  shape->append_node(CellValString("0", "TxtAngle"));
}

// Reads m_pItem without a check, so the caller has to make sure that there is an item. Values come
// from the block's own cells, while the formulas are rebuilt as shares of the item's size.
void VsdxExporter::TextBlockCells(XmlNode* shape, DGText& text, vsInvertMode yMode, bool widened) {
  const double tw = text.GetDGWidth().ResultFloat(), th = text.GetDGHeight().ResultFloat();
  const double itemWidth = m_pItem->GetWidth(), itemHeight = m_pItem->GetHeight();
  const Gdiplus::PointF pin = text.GetDGParentPin().ResultPointF();
  const double scale = m_fTextWidthScale;

  XmlNode* width = CellFloatNodeNF(text.GetDGWidth(), "TxtWidth", vsInvNone, widened ? 2 : 0);
  // A content-sized block keeps its formula; another is widened in the
  // formula, since the package's fonts run wider than the model's.
  std::string formula = text.GetDGWidth().GetFormulaU8().find("TEXTWIDTH") != std::string::npos
                            ? "TEXTWIDTH(TheText)"
                            : TextBlockFactor("Width", (widened ? tw : tw * scale) / itemWidth);
  // The formula is empty for an item of width 0; the cell then goes out with its value alone.
  // Otherwise a block 100 wide that is not content-sized, at a scale of 1.1 in an item 200 wide,
  // gives "Width*0.55".
  if (!formula.empty()) CellAttribute(width, "F", formula);
  shape->append_node(width);

  XmlNode* height = CellFloatNodeNF(text.GetDGHeight(), "TxtHeight", vsInvNone, 0);
  formula = text.GetDGHeight().GetFormulaU8().find("TEXTHEIGHT") != std::string::npos
                ? "TEXTHEIGHT(TheText)"
                : TextBlockFactor("Height", th / itemHeight);
  if (!formula.empty()) CellAttribute(height, "F", formula);
  shape->append_node(height);

  // A widened block grows on both sides of its centre.
  const double x = widened ? pin.X - (scale - 1) * tw * 0.5 : pin.X;
  // Value and formula both start from the shifted x, so they agree. With a scale of 1.1, a width
  // of 100 and the pin at 50, x is 45, and in an item 200 wide the factor is 0.225.
  shape->append_node(
      CellFVNode("TxtPinX", static_cast<float>(x / m_fPixelPerIn), TextBlockFactor("Width", x / itemWidth), ""));

  XmlNode* pinY = CellFloatNodeNF(text.GetDGParentPin().Y, "TxtPinY", yMode, 0);
  const double pinFactor = pin.Y / itemHeight;
  // The model counts Y down from the top and Visio up from the bottom, so a pin at 30 of a height
  // of 100 becomes "Height*0.7". A connector's factor stays 0.3. A height of 0 leaves the factor
  // non-finite either way, and the formula is dropped.
  formula = TextBlockFactor("Height", yMode == vsInvNegate ? pinFactor : 1 - pinFactor);
  if (!formula.empty()) CellAttribute(pinY, "F", formula);
  shape->append_node(pinY);

  shape->append_node(CellFloatNode(text.GetDGLocalPin().X, "TxtLocPinX", vsInvNone, 0));
  // The vertical flip here is taken against the text block's height, not the shape's, because this
  // pin is a point inside the block.
  shape->append_node(CellFloatNode(text.GetDGLocalPin().Y, "TxtLocPinY", vsInvTextHeight, 0));
  shape->append_node(CellFloatNode(text.GetDGAngle(), "TxtAngle", vsInvAngle, 0));
}

// The block has a single background cell, so the first run decides for the whole text: highlights
// on later runs are not looked at, and text without runs or with a plain first run gets no cell.
void VsdxExporter::TextBackgroundCell(XmlNode* shape, const DGTextParaCollection& paragraphs) {
  const DGTextR* run = VsdxTextLayout::FirstRun(paragraphs);
  if (run && run->HasHighlight())
    shape->append_node(CellValString(VsdxTextLayout::ColorRefText(run->backColor), "TextBkgnd"));
}
