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
#include "model/formula/engine/ExpNameResolver.h"
#include "model/formula/engine/ExpPathWalk.h"
#include "model/formula/engine/ExpValues.h"
#include "model/formula/engine/FormulaWord.h"
#include "model/formula/engine/functions/FormulaFunctions.h"
#include "model/formula/sheet/SectionXml.h"
#include "model/geometry/DGShape.h"
#include "model/text/DGText.h"

namespace {

// A word of the vocabulary followed by a number that is not 0.
bool Numbered(std::string_view part, std::string_view word, size_t minLength, int& number) {
  if (part.size() < minLength || part.compare(0, word.size(), word) != 0) return false;
  number = SectionXml::ToInt(part.substr(word.size()));
  return number != 0;
}

int LetterCode(char letter) {
  switch (letter) {
    case 'A':
      return FW_A;
    case 'B':
      return FW_B;
    case 'C':
      return FW_C;
    case 'D':
      return FW_D;
    // Only geometry segments have E and F cells (the centre of an arc through
    // a control point); they are cell letters so that Geometry1.E2 names one.
    case 'E':
      return FW_E;
    case 'F':
      return FW_F;
    case 'X':
      return FW_X;
    case 'Y':
      return FW_Y;
  }
  return 0;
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

// The page words whose values no cell holds; the resolver has checked the
// path and the page.
void ReadPageValue(DGItem& item, const ExpPath& path, size_t at, ExpVariant& result) {
  if (ExpPathWalk::PartsLeft(path, at) != 2) return;
  const DGPage& page = *item.GetPage();
  switch (ExpPathWalk::Classify(path[at + 1]).code) {
    case FW_Unit:
      return SetText(result, page.GetPageUnitStr());
    case FW_MarginX:
      return SetNumber(result, page.GetTopLeftPt().X);
    case FW_MarginY:
      return SetNumber(result, page.GetTopLeftPt().Y);
  }
  if (path[at + 1] == "DrawingScale" || path[at + 1] == "PageScale") SetNumber(result, 1);
}

// Text.<word> reads as the word itself; Text.<block>.XTrans places the
// block anew and reads 1.
void ReadTextValue(DGItem& item, const ExpPath& path, size_t at, ExpVariant& result) {
  const size_t parts = ExpPathWalk::PartsLeft(path, at);
  if (parts == 2) return SetText(result, path[at + 1]);
  if (parts != 3) return;
  item.GetTextSheet().GetByName(path[at + 1], true)->_FTxtTrans();
  SetNumber(result, 1);
}

// A valid name that reaches no cell: its value is computed here.
void ReadComputed(DGItem& item, const ExpPath& path, size_t at, int section, ExpVariant& result) {
  switch (section) {
    case FW_Page:
      return ReadPageValue(item, path, at, result);
    case FW_Text:
      return ReadTextValue(item, path, at, result);
    case FW_Prop:
      return SetNumber(result, item.GetPropertySheet().GetByName(path[at + 1], true)->Type);
  }
}

unsigned ReadGeometry(DGItem& item, const ExpPath& path, size_t at, const ExpPart& geometry, ExpVariant& result) {
  DGShape* shape = item.ObjToShape();
  if (!shape) return FR_NotAShape;
  if (ExpPathWalk::PartsLeft(path, at) != 2) return FR_WrongParts;
  const ExpPart cell = ExpPathWalk::Classify(path[at + 1]);
  float value = 0;
  if (!shape->_FSegmentParams(geometry.number, cell.number, cell.code, value)) return FR_WrongParts;
  SetNumber(result, value);
  return FR_Done;
}

// The part at `at` ends the walk: it names what is read.
unsigned ReadName(DGItem& item, const ExpPath& path, size_t at, const ExpPart& part, ExpVariant& result) {
  switch (part.code) {
    case FW_GAng:
      SetNumber(result, PageAngle(item));
      return FR_Done;
    case FW_XTrans:
      item.UpdateTransform();
      SetNumber(result, 1);
      return FR_Done;
    case FW_BeginTag:
    case FW_EndTag:
      SetNumber(result, 1);
      return FR_Done;
    case FW_Geometry:
      return ReadGeometry(item, path, at, part, result);
  }
  const ExpNameResolver::Target target = ExpNameResolver::Resolve(item, path, at, part, ExpNameResolver::Use::Reading);
  if (target.code != FR_Done) return target.code;
  if (target.cell)
    ReadCellValue(*target.cell, part.code == FW_Var, result);
  else
    ReadComputed(item, path, at, part.code, result);
  return FR_Done;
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
  } kTextWords[] = {{"TxtTrans", FW_TxtTrans}, {"TxtWidth", FW_TxtWidth},     {"TxtHeight", FW_TxtHeight},
                    {"TxtAngle", FW_TxtAngle}, {"TxtGPinX", FW_TxtGPinX},     {"TxtGPinY", FW_TxtGPinY},
                    {"TxtField", FW_TxtField}, {"TxtLocPinX", FW_TxtLocPinX}, {"TxtLocPinY", FW_TxtLocPinY}};
  if (name.size() > 8)
    for (const auto& word : kTextWords)
      if (Numbered(name, word.word, 0, n)) return number = n, word.code;
  if (name.size() >= 5 && name.size() <= 8 && Numbered(name, "Text", 0, n)) return number = n, FW_Text;
  return QuarkManager::QuarkFromStringF(part);
}

unsigned DGVurIzu::ExpGetValue(const ExpPath& path, const std::vector<ExpVariant>& arguments, ExpVariant& result,
                               const std::vector<ExpPart>* classified) {
  result.kind = ExpVariant::Number;
  DGItem* item = nullptr;
  if (const unsigned start = ExpPathWalk::Start(path, item); start != FR_Done) return start;
  for (size_t at = 0; at < path.size(); ++at) {
    const ExpPart part = classified ? (*classified)[at] : ExpPathWalk::Classify(path[at]);
    if (FormulaFunctions::IsNamedFunction(part.code))
      return FormulaFunctions::Call(part.code, *item, arguments, result);
    if (!ExpPathWalk::IsNavigation(part.code)) return ReadName(*item, path, at, part, result);
    const unsigned step = ExpPathWalk::Step(part, ExpPathWalk::PartsLeft(path, at), ExpPathWalk::kReading, item);
    if (step != FR_Done) return step;
  }
  return FR_Incomplete;
}
