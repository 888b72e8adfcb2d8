// Colours from formulas: SETCOLOR recolours the item's fill, line, shadow
// and text from a ";"-separated list of "#AARRGGBB" colours, as plain or as
// reference colours; SETTEXTCOLOR recolours the text blocks alone.
// SETFILLFMT is kept for older formulas and does nothing.
#include <optional>
#include <string>
#include <vector>

#include "model/core/DGItem.h"
#include "model/formula/engine/FormulaText.h"
#include "model/formula/engine/functions/FormulaFunctions.h"
#include "model/render/TextFormat.h"
#include "model/render/format/ColorUtil.h"

namespace {

constexpr unsigned kFill = 0x01;
constexpr unsigned kLine = 0x02;
constexpr unsigned kShadow = 0x04;
constexpr unsigned kText = 0x08;
constexpr unsigned kReference = 0x80;

// The list's colours; an entry that is not a colour stays black, so that
// every later colour keeps its place.
std::vector<DGColor> ParseColors(const std::string& list) {
  std::vector<std::string> texts;
  SplitString(list, texts);
  std::vector<DGColor> colors;
  colors.reserve(texts.size());
  for (const std::string& text : texts) {
    Gdiplus::Color color(0xFF000000);
    ColorUtil::ParseRGB4(text, color);
    colors.emplace_back(color);
  }
  return colors;
}

// Colour k becomes stop k; colours past the last stop are not used. As
// reference colours each colour in turn recolours the whole paint.
void Recolor(Paint& paint, const std::vector<DGColor>& colors, bool reference) {
  for (size_t k = 0; k < colors.size() && k < static_cast<size_t>(Paint::kMaxStops); ++k) {
    if (reference)
      paint.SetSingleRefColor(colors[k]);
    else
      paint.SetColorAt(static_cast<int>(k), colors[k]);
  }
}

// A format whose colour is the one field meant: the blocks keep the rest.
TextFormat TextColorFormat(const DGColor& color) {
  TextFormat format;
  format.m_color = color;
  return format;
}

FormulaResult SetColor(FunctionCall& call) {
  call.Done(0);
  const bool form = (call.Count() == 1 && call.IsText(0)) || (call.Count() == 2 && call.IsText(0) && call.IsNumber(1));
  if (!form) return FR_Done;
  const std::vector<DGColor> colors = ParseColors(call.Text(0));
  if (colors.empty()) return FR_WrongForm;
  const unsigned flags = call.Count() == 2 ? static_cast<unsigned>(call.Integer(1)) : kFill;
  const bool reference = (flags & kReference) != 0;
  if (flags & kLine) Recolor(call.item.GetLineFormat().m_paint, colors, reference);
  if (flags & kShadow) {
    Shadow& shadow = call.item.GetEffectFormat();
    if (reference)
      shadow.SetSingleRefColor(colors.front());
    else
      shadow.SetColor(colors.front());
  }
  if (flags & kFill) Recolor(call.item.GetFillFormat(), colors, reference);
  if (flags & kText) call.item.SetTextFormat(TextColorFormat(colors.front()), TextFormat::kChangeColor, true);
  return call.Done(1);
}

// SETTEXTCOLOR(colours [, block]): the list's first colour.
FormulaResult SetTextColor(FunctionCall& call) {
  call.Done(0);
  const bool form = (call.Count() == 1 && call.IsText(0)) || (call.Count() == 2 && call.IsText(0) && call.IsNumber(1));
  if (!form) return FR_Done;
  const std::vector<DGColor> colors = ParseColors(call.Text(0));
  if (colors.empty()) return FR_WrongForm;
  const std::optional<int> block = call.Count() == 2 ? std::optional<int>(call.Integer(1)) : std::nullopt;
  SetBlocksTextFormat(call.item, TextColorFormat(colors.front()), TextFormat::kChangeColor, block);
  return call.Done(1);
}

FormulaResult SetFillFmt(FunctionCall& call) { return call.Done(0); }

constexpr FunctionEntry kAppearanceFunctions[] = {
    {"SETCOLOR", SetColor}, {"SETFILLFMT", SetFillFmt}, {"SETTEXTCOLOR", SetTextColor}};

}  // namespace

std::span<const FunctionEntry> AppearanceFunctions() { return kAppearanceFunctions; }
