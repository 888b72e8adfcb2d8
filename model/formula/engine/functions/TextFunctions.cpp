// Texts, lists and formatted values: the item's text blocks and their font
// styles, comparisons, the entries of ";"-separated lists, number and text
// formatting, unit conversion and sums over the children's user rows.
#include <algorithm>
#include <cctype>
#include <optional>

#include "base/QuarkManager.h"
#include "base/StringConversions.h"
#include "model/core/DGItem.h"
#include "model/document/format/DataFormat.h"
#include "model/document/support/DGUnits.h"
#include "model/formula/engine/FormulaText.h"
#include "model/formula/engine/functions/FormulaFunctions.h"
#include "model/formula/sheet/DGTextSheet.h"
#include "model/render/TextFormat.h"
#include "model/text/DGText.h"

namespace {

// The answer of DEFAULTTEXTHEIGHT, whatever the item or its text blocks hold.
constexpr double kDefaultTextHeight = 20;
// The type TFORMATEX formats with when the call gives no third argument.
constexpr int kGeneralType = 12;

// Finds the text block named by argument i. The result may be null and each caller answers that in
// its own way: ShapeText and TextSize fail with FR_NoTextBlock, while IsEmpty ends with FR_Done
// and sets no result.
DGText* Block(const FunctionCall& call, size_t i) { return call.item.GetTextSheet().GetByName(call.Text(i), true); }

FormulaResult ShapeText(FunctionCall& call) {
  if (call.Count() != 1) return FR_WrongArgCount;
  const DGText* block = Block(call, 0);
  return block ? call.Done(WCSToUTF8(block->GetPlainText())) : FR_NoTextBlock;
}

// Gives 1 only if the block's text and the result of its field are both empty. A block whose field
// yields a string therefore counts as filled, even where IsTextEmpty holds.
FormulaResult IsEmpty(FunctionCall& call) {
  if (call.Count() != 1) return FR_WrongArgCount;
  if (!call.IsText(0)) return FR_WrongKinds;
  DGText* block = Block(call, 0);
  if (!block) return FR_Done;
  return call.Done(block->IsTextEmpty() && block->GetDGTextField().ResultStringU8().empty() ? 1 : 0);
}

// TEXTWIDTH(block [, width]) and TEXTHEIGHT: what the block's content
// needs; without a width the block measures at its own (-1).
template <float (DGText::*measure)(float)>
FormulaResult TextSize(FunctionCall& call) {
  if (call.Count() != 1 && call.Count() != 2) return FR_WrongArgCount;
  DGText* block = Block(call, 0);
  if (!block) return FR_NoTextBlock;
  const float width = call.Count() == 2 ? static_cast<float>(call.Number(1)) : -1.f;
  return call.Done((block->*measure)(width));
}

// The name goes to the sheet as it is, without Block, so FR_NoTextBlock cannot come from here.
FormulaResult TextAtY(FunctionCall& call) {
  if (call.Count() != 1) return FR_WrongArgCount;
  return call.Done(call.item.GetTextSheet()._FAutoPosY(call.Text(0)));
}

// FLOORSIZE(n): the item writes its floor size into its dimension text n.
FormulaResult FloorSize(FunctionCall& call) {
  // Works by its side effect alone: no result is set, and a call without arguments notifies
  // nothing but still ends with FR_Done.
  if (call.Count() > 0) call.item.NotifyFloorText(call.Integer(0));
  return FR_Done;
}

FormulaResult BulletStr(FunctionCall& call) { return call.Done(call.item.mmBulletStr(false)); }

FormulaResult DefaultTextHeight(FunctionCall& call) { return call.Done(kDefaultTextHeight); }

// The four-iterator form of std::equal makes strings of different length unequal and reads past
// the end of neither. The parameters must stay unsigned char: std::tolower is undefined for
// negative values, which bytes above 127 become where char is signed.
bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

FormulaResult StrSame(FunctionCall& call) {
  if (call.Count() != 2 && call.Count() != 3) return FR_WrongArgCount;
  // Case is ignored only for a third argument above 0: STRSAME("Ab","aB",1) gives 1, while
  // STRSAME("Ab","aB",0) and the form with two arguments give 0.
  const bool ignoreCase = call.Count() == 3 && call.Number(2) > 0;
  const std::string& a = call.Text(0);
  const std::string& b = call.Text(1);
  return call.Done((ignoreCase ? EqualIgnoringAsciiCase(a, b) : a == b) ? 1 : 0);
}

FormulaResult Index(FunctionCall& call) {
  if (call.Count() != 2) return FR_WrongArgCount;
  if (!call.IsNumber(0) || !call.IsText(1)) return FR_WrongKinds;
  return call.Done(_FIndex(call.Integer(0), call.Text(1)));
}

FormulaResult LookUp(FunctionCall& call) {
  if (call.Count() != 2) return FR_WrongArgCount;
  if (!call.IsText(0) || !call.IsText(1)) return FR_WrongKinds;
  // The arguments change places on the way: LOOKUP(a, b) calls _FLookUp(b, a).
  return call.Done(_FLookUp(call.Text(1), call.Text(0)));
}

FormulaResult TFormat(FunctionCall& call) {
  if (call.Count() != 3) return FR_WrongArgCount;
  if (!call.IsText(0) || !call.IsNumber(1) || !call.IsText(2)) return FR_WrongKinds;
  return call.Done(_FFormat(call.Text(0), call.args[1].x, call.Text(2)));
}

// "!?" stands for a double quote, which a formula's text constant cannot hold.
FormulaResult TFormatEx(FunctionCall& call) {
  if (call.Count() != 2 && call.Count() != 3) return FR_WrongArgCount;
  // A format that is no text is refused, unless a numeric type stands in third place; then Text(0)
  // is used as it comes.
  if (!call.IsText(0) && !(call.Count() == 3 && call.IsNumber(2))) return FR_WrongKinds;
  // The replacement edits a copy in place, so the argument itself keeps its "!?". A format 0!?kg!?
  // becomes 0"kg".
  std::string format = call.Text(0);
  RepSubstr(format, "!?", "\"");
  const auto type = static_cast<Data_Value_Type>(call.Count() == 3 ? call.Integer(2) : kGeneralType);
  if (call.IsText(1)) return call.Done(DataFormat::StringToString(call.Text(1), format, type));
  return call.Done(DataFormat::NumberToString(call.Number(1), format, type));
}

FormulaResult ResultUI(FunctionCall& call) {
  if (call.Count() != 2) return FR_WrongArgCount;
  if (!call.IsNumber(0) || !call.IsText(1)) return FR_WrongKinds;
  const int unit = QuarkManager::QuarkFromStringF(call.Text(1).c_str());
  return call.Done(PixelToUnit(static_cast<float>(call.args[0].x), unit));
}

// SUMVAL("Var.Price"): the sum of the children's user rows named Price.
FormulaResult SumVal(FunctionCall& call) {
  // A missing or non-text argument ends quietly without a result, whereas an empty path is a wrong
  // form. After that the first letter decides: P gives 0, V sums, and any other letter is a wrong
  // form.
  if (call.Count() == 0 || !call.IsText(0)) return FR_Done;
  const std::string& path = call.Text(0);
  if (path.empty()) return FR_WrongForm;
  if (path[0] == 'P') return call.Done(0);
  if (path[0] != 'V') return FR_WrongForm;
  // Drops the four characters of "Var.", so "Var.Price" leaves "Price". A path of four characters
  // or fewer leaves an empty name; the size check keeps substr from throwing on a shorter one.
  const std::string name = path.size() > 4 ? path.substr(4) : std::string();
  double sum = 0;
  // Visits the direct children only. Children that are not items, or that lack the row, add
  // nothing, so a name found nowhere sums to 0.
  for (DGObject* child = call.item.GetFirstChild(); child; child = child->GetNext()) {
    DGItem* item = child->ObjToItem();
    if (!item) continue;
    if (const DGVariant* row = item->GetUserSheet().GetByName(name, true)) sum += row->Value.ResultDouble();
  }
  return call.Done(sum);
}

// SETFONTSTYLE(v, style [, block]): style 1 bold, 2 italic, 3 underline,
// 4 strike-through, each on for v > 0 and off otherwise. Only that one
// field changes, so the blocks keep their sizes and colours.
FormulaResult SetFontStyle(FunctionCall& call) {
  // The result is set before any check, so a wrong count, a non-number or an unknown style ends as
  // a finished call with the value 0 and leaves the blocks untouched.
  call.Done(0);
  if (call.Count() != 2 && call.Count() != 3) return FR_Done;
  for (size_t i = 0; i < call.Count(); ++i)
    if (!call.IsNumber(i)) return FR_Done;
  const bool on = call.Number(0) > 0;
  TextFormat format;
  // Each style sets one field and the flag for it. An unknown style returns from the switch, so
  // the mask is never 0 when the format is applied.
  unsigned mask = 0;
  switch (call.Integer(1)) {
    case 1:
      format.m_font.lfWeight = on ? FW_BOLD : FW_NORMAL;
      mask = TextFormat::kChangeWeight;
      break;
    case 2:
      format.m_font.lfItalic = on ? 1 : 0;
      mask = TextFormat::kChangeItalic;
      break;
    case 3:
      format.m_font.lfUnderline = on ? 1 : 0;
      mask = TextFormat::kChangeUnderline;
      break;
    case 4:
      format.m_font.lfStrikeOut = on ? 1 : 0;
      mask = TextFormat::kChangeStrikeOut;
      break;
    default:
      return FR_Done;
  }
  // An absent third argument becomes nullopt, which means every block: SETFONTSTYLE(1,2) addresses
  // all of them, SETFONTSTYLE(1,2,0) only the one at index 0.
  const std::optional<int> block = call.Count() == 3 ? std::optional<int>(call.Integer(2)) : std::nullopt;
  SetBlocksTextFormat(call.item, format, mask, block);
  return FR_Done;
}

FormulaResult SetSelf(FunctionCall& call) {
  if (call.Count() != 1 || !call.IsNumber(0)) return FR_WrongForm;
  return call.Done(call.args[0].x);
}

// Ties the names used in formulas to their functions. TEXTWIDTH and TEXTHEIGHT share the argument
// checks of TextSize and differ only in the measuring method given as template argument.
constexpr FunctionEntry kTextFunctions[] = {
    {"SHAPETEXT", ShapeText},
    {"ISEMPTY", IsEmpty},
    {"TEXTATY", TextAtY},
    {"DEFAULTTEXTHEIGHT", DefaultTextHeight},
    {"STRSAME", StrSame},
    {"INDEX", Index},
    {"LOOKUP", LookUp},
    {"TFORMAT", TFormat},
    {"TFORMATEX", TFormatEx},
    {"RESULTUI", ResultUI},
    {"SUMVAL", SumVal},
    {"SETSELF", SetSelf},
    {"SETFONTSTYLE", SetFontStyle},
    {"BULLETSTR", BulletStr},
    {"TEXTWIDTH", TextSize<&DGText::_FTxtWidth>},
    {"TEXTHEIGHT", TextSize<&DGText::_FTxtHeight>},
    {"FLOORSIZE", FloorSize},
};

}  // namespace

// The span points into a constant array with static storage, so callers may keep it as long as the
// program runs.
std::span<const FunctionEntry> TextFunctions() { return kTextFunctions; }

// Applies the format to all blocks of the item, or to the one at the given index. An index for
// which GetAt returns null changes nothing and is not reported.
void SetBlocksTextFormat(DGItem& item, const TextFormat& format, unsigned mask, std::optional<int> block) {
  DGTextSheet& blocks = item.GetTextSheet();
  if (!block) {
    for (DGText* text : blocks) text->SetTextFormat(format, mask);
    return;
  }
  if (DGText* text = blocks.GetAt(*block)) text->SetTextFormat(format, mask);
}
