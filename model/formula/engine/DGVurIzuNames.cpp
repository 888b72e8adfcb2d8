// Reading names: every name of a formula, with or without arguments, is
// resolved against the item that owns the cell being evaluated. Leading
// parts may move to another item; the next part is a cell of the item, a
// row of one of its sections with one of the row's cells, a page property
// or a named function.
#include <cstring>
#include <string_view>

#include "base/QuarkManager.h"
#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpCellNames.h"
#include "model/formula/engine/ExpPathWalk.h"
#include "model/formula/engine/functions/FormulaFunctions.h"
#include "model/formula/cells/FVariant.h"
#include "model/formula/engine/FormulaWord.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/geometry/DGShape.h"
#include "model/text/DGText.h"

namespace {

constexpr unsigned kDone = 1;
constexpr unsigned kNothingToRead = 5;
constexpr unsigned kWrongParts = 16;
constexpr unsigned kNoRow = 17;

// A word of the vocabulary followed by a number that is not 0.
bool Numbered(std::string_view part, std::string_view word, size_t minLength, int& number) {
  if (part.size() < minLength || part.compare(0, word.size(), word) != 0) return false;
  number = SectionXml::ToInt(part.substr(word.size()));
  return number != 0;
}

int LetterCode(char letter) {
  switch (letter) {
    case 'A': return FW_A;
    case 'B': return FW_B;
    case 'C': return FW_C;
    case 'D': return FW_D;
    case 'X': return FW_X;
    case 'Y': return FW_Y;
  }
  return 0;
}

void SetNumber(ExpVariant& result, double x) {
  result.kind = ExpVariant::Number;
  result.x = x;
}

void SetText(ExpVariant& result, std::string text) {
  result.kind = ExpVariant::Text;
  result.text = std::move(text);
}

// Text cells give their text, points of user cells pass through single
// precision, everything else gives its number (a flag 1 or 0).
void ReadCell(const FValue& cell, bool allowPoint, ExpVariant& result) {
  if (const auto* variant = dynamic_cast<const FVariant*>(&cell)) {
    if (variant->GetValueUnit() == VT_STR) return SetText(result, variant->ResultStringU8());
    if (allowPoint && variant->GetValueUnit() == VT_PNT) {
      result.kind = ExpVariant::Point;
      result.x = variant->ResultFloat();
      result.y = variant->ResultFloat2();
      return;
    }
    return SetNumber(result, variant->ResultDouble());
  }
  if (cell.GetValueUnit() == VT_STR || dynamic_cast<const FString*>(&cell))
    return SetText(result, cell.ResultStringU8());
  SetNumber(result, cell.ResultFloat());
}

// The angle on the page: the item's angle and those of its ancestors below
// the layer, kept within -180 to 180 after each step.
double PageAngle(DGItem& item) {
  double angle = 0;
  for (DGItem* level = &item; level; level = ExpPathWalk::ParentItem(*level)) {
    if (level->GetObjectType() == eObjLayer || level->GetObjectType() == eObjPage) break;
    angle += level->GetDGAngle().ResultFloat();
    if (angle > 180) angle -= 360;
    if (angle < -180) angle += 360;
  }
  return angle;
}

unsigned ReadItemCell(DGItem& item, int code, ExpVariant& result) {
  switch (code) {
    case FW_GAng: SetNumber(result, PageAngle(item)); return kDone;
    case FW_BeginX:
    case FW_BeginY:
    case FW_EndX:
    case FW_EndY:
      if (!item.IsConnector()) return 21;
      break;
    case FW_XTrans:
      item.UpdateTransform();
      SetNumber(result, 1);
      return kDone;
    case FW_BeginTag:
    case FW_EndTag: SetNumber(result, 1); return kDone;
  }
  ReadCell(*ExpCellNames::ItemCell(item, code), false, result);
  return kDone;
}

unsigned ReadPage(DGItem& item, const ExpPath& path, size_t at, ExpVariant& result) {
  if (path.size() - at != 2) return kDone;
  DGPage* page = item.GetPage();
  if (!page) return 24;
  int number = 0;
  switch (DGVurIzu::HashName(path[at + 1].c_str(), number)) {
    case FW_HpScale: SetNumber(result, page->GetHpScale()); break;
    case FW_Width: SetNumber(result, page->GetWidth()); break;
    case FW_Height: SetNumber(result, page->GetHeight()); break;
    case FW_MarginX: SetNumber(result, page->GetTopLeftPt().X); break;
    case FW_MarginY: SetNumber(result, page->GetTopLeftPt().Y); break;
    case FW_Unit: SetText(result, page->GetPageUnitStr()); break;
    default:
      if (path[at + 1] == "DrawingScale" || path[at + 1] == "PageScale") SetNumber(result, 1);
  }
  return kDone;
}

unsigned ReadVar(DGItem& item, const ExpPath& path, size_t at, ExpVariant& result) {
  if (path.size() - at != 2) return kWrongParts;
  DGVariant* row = item.GetUserSheet().GetByName(path[at + 1], true);
  if (!row) return kNoRow;
  ReadCell(row->Value, true, result);
  return kDone;
}

unsigned ReadNumbers(DGItem& item, const ExpPath& path, size_t at, ExpVariant& result) {
  if (path.size() - at != 2) return kWrongParts;
  const ExpPart cell = ExpPathWalk::Classify(path[at + 1]);
  if (!ExpCellNames::IsNumbersLetter(cell.code)) return kWrongParts;
  DGVariable* row = item.GetVariableSheet().GetAt(cell.number - 1);
  if (!row) return kNoRow;
  SetNumber(result, ExpCellNames::NumbersCell(*row, cell.code)->ResultFloat());
  return kDone;
}

unsigned ReadControls(DGItem& item, const ExpPath& path, size_t at, ExpVariant& result) {
  const size_t parts = path.size() - at;
  if (parts != 2 && parts != 3) return kWrongParts;
  DGControl* row = item.GetControlSheet().GetByName(path[at + 1], true);
  FValue* cell = nullptr;
  if (row) cell = ExpCellNames::ControlCell(*row, parts == 2 ? "X" : std::string_view(path[at + 2]));
  if (!cell) return row ? kWrongParts : kNoRow;
  ReadCell(*cell, false, result);
  return kDone;
}

unsigned ReadCPoints(DGItem& item, const ExpPath& path, size_t at, ExpVariant& result) {
  FFloat* cell = nullptr;
  const unsigned code = ExpCellNames::FindCPointCell(item, path, at, cell);
  if (code == kDone) SetNumber(result, cell->ResultFloat());
  return code;
}

unsigned ReadActions(DGItem& item, const ExpPath& path, size_t at, ExpVariant& result) {
  if (path.size() - at != 3) return kWrongParts;
  DGAction* row = item.GetActionSheet().GetByName(path[at + 1], true);
  if (!row) return kNoRow;
  FValue* cell = ExpCellNames::ActionCell(*row, path[at + 2]);
  if (!cell) return kWrongParts;
  ReadCell(*cell, false, result);
  return kDone;
}

unsigned ReadProp(DGItem& item, const ExpPath& path, size_t at, ExpVariant& result) {
  const size_t parts = path.size() - at;
  if (parts != 2 && parts != 3) return kWrongParts;
  DGProperty* row = item.GetPropertySheet().GetByName(path[at + 1], true);
  if (!row) return kNoRow;
  const std::string_view name = parts == 2 ? "Value" : std::string_view(path[at + 2]);
  if (name == "Type") {
    SetNumber(result, row->Type);
    return kDone;
  }
  FValue* cell = ExpCellNames::PropCell(*row, name);
  if (!cell) return kWrongParts;
  ReadCell(*cell, false, result);
  return kDone;
}

unsigned ReadText(DGItem& item, const ExpPath& path, size_t at, ExpVariant& result) {
  const size_t parts = path.size() - at;
  if (parts == 2) {
    SetText(result, path[at + 1]);
    return kDone;
  }
  if (parts != 3) return kDone;
  DGText* text = item.GetTextSheet().GetByName(path[at + 1], true);
  if (!text) return 25;
  if (path[at + 2] == "XTrans") {
    text->_FTxtTrans();
    SetNumber(result, 1);
    return kDone;
  }
  FValue* cell = ExpCellNames::TextCell(*text, path[at + 2]);
  if (!cell) return kWrongParts;
  ReadCell(*cell, false, result);
  return kDone;
}

unsigned ReadGeometry(DGItem& item, const ExpPath& path, size_t at, const ExpPart& geometry, ExpVariant& result) {
  DGShape* shape = item.ObjToShape();
  if (!shape) return 22;
  if (path.size() - at != 2) return kWrongParts;
  const ExpPart cell = ExpPathWalk::Classify(path[at + 1]);
  float value = 0;
  if (!shape->_FSegmentParams(geometry.number, cell.number, cell.code, value)) return kWrongParts;
  SetNumber(result, value);
  return kDone;
}

// The part at `at` ends the walk: it names what is read.
unsigned ReadName(DGItem& item, const ExpPath& path, size_t at, const ExpPart& part, ExpVariant& result) {
  switch (part.code) {
    case FW_Page: return ReadPage(item, path, at, result);
    case FW_Var: return ReadVar(item, path, at, result);
    case FW_Numbers: return ReadNumbers(item, path, at, result);
    case FW_Controls: return ReadControls(item, path, at, result);
    case FW_CPoints: return ReadCPoints(item, path, at, result);
    case FW_Actions: return ReadActions(item, path, at, result);
    case FW_Prop: return ReadProp(item, path, at, result);
    case FW_Text: return ReadText(item, path, at, result);
    case FW_Geometry: return ReadGeometry(item, path, at, part, result);
  }
  if (ExpCellNames::ItemCell(item, part.code) || part.code == FW_GAng) return ReadItemCell(item, part.code, result);
  return kNothingToRead;
}

}  // namespace

int DGVurIzu::HashName(const char* part, int& number) {
  number = 0;
  if (!part) return 0;
  const std::string_view name(part);
  // A cell letter with a number (X3); a tail of digits counts even when it
  // reads as 0 (X0), a tail of letters is a word of its own (Angle).
  if (const int letter = name.empty() ? 0 : LetterCode(name[0])) {
    if (name.size() == 1) return letter;
    number = SectionXml::ToInt(name.substr(1));
    if (number != 0 || (name[1] >= '0' && name[1] <= '9')) return letter;
  }
  int n = 0;
  if (Numbered(name, "Child", 6, n)) return number = n, FW_Child;
  if (name.size() >= 9 && name.compare(0, 8, "Geometry") == 0) {
    n = SectionXml::ToInt(name.substr(8));
    if (n == 0) return FW_Unknown;
    return number = n, FW_Geometry;
  }
  if (Numbered(name, "Shape", 6, n)) return number = n, FW_Shape;
  static constexpr struct {
    std::string_view word;
    int code;
  } kTextWords[] = {{"TxtTrans", FW_TxtTrans},   {"TxtWidth", FW_TxtWidth},     {"TxtHeight", FW_TxtHeight},
                    {"TxtAngle", FW_TxtAngle},   {"TxtGPinX", FW_TxtGPinX},     {"TxtGPinY", FW_TxtGPinY},
                    {"TxtField", FW_TxtField},   {"TxtLocPinX", FW_TxtLocPinX}, {"TxtLocPinY", FW_TxtLocPinY}};
  if (name.size() > 8)
    for (const auto& word : kTextWords)
      if (Numbered(name, word.word, 0, n)) return number = n, word.code;
  if (name.size() >= 5 && name.size() <= 8 && Numbered(name, "Text", 0, n)) return number = n, FW_Text;
  return QuarkManager::QuarkFromStringF(part);
}

unsigned DGVurIzu::ExpGetValue(const ExpPath& path, const std::vector<ExpVariant>& arguments, ExpVariant& result) {
  result.kind = ExpVariant::Number;
  DGItem* item = nullptr;
  if (const unsigned start = ExpPathWalk::Start(path, item); start != kDone) return start;
  for (size_t at = 0; at < path.size(); ++at) {
    const ExpPart part = ExpPathWalk::Classify(path[at]);
    if (FormulaFunctions::IsNamedFunction(part.code)) return FormulaFunctions::Call(part.code, *item, arguments, result);
    if (!ExpPathWalk::IsNavigation(part.code)) return ReadName(*item, path, at, part, result);
    const unsigned step = ExpPathWalk::Step(part, path.size() - at, ExpPathWalk::kReading, item);
    if (step != kDone) return step;
  }
  return 4;
}
