/*
 * Brings two sources of rich text into the same paragraph collection: a text hands over its
 * laid-out paragraphs for its cached rectangle, while a cell's RTF is built into paragraphs here.
 */
#include "interchange/vsdx/export/VsdxTextLayout.h"

#include "model/render/format/ColorUtil.h"
#include "model/text/DGText.h"
#include "model/text/DGTextCell.h"

namespace VsdxTextLayout {

void LayOut(DGText& text, DGView* /*view*/, DGTextParaCollection& out) {
  out = text.LaidOutParagraphs(text.GetCacheRichEditRect());
}

void LayOut(DGTextCell& cell, DGView* view, DGTextParaCollection& out) {
  DGText::BuildTextPara(cell.GetCellRtf(), cell.GetRichEditRect(true), view, out, &cell.GetCellTextFormat());
}

// A first paragraph without runs gives null even when later paragraphs have some.
const DGTextR* FirstRun(const DGTextParaCollection& paragraphs) {
  if (paragraphs.IsEmpty()) return nullptr;
  const auto& runs = paragraphs.GetAt(0).GetRuns();
  return runs.IsEmpty() ? nullptr : &runs.GetAt(0);
}

std::string ColorRefText(COLORREF color) {
  DGColor rgb;
  rgb.FromColorRef(color);
  return ColorUtil::RGBToString(rgb.ToColor());
}

}  // namespace VsdxTextLayout
