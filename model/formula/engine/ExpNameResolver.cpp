#include "model/formula/engine/ExpNameResolver.h"

#include <string_view>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/formula/engine/ExpCellNames.h"
#include "model/formula/engine/FormulaWord.h"
#include "model/text/DGText.h"

namespace {

using Target = ExpNameResolver::Target;
using Use = ExpNameResolver::Use;

Target Found(FValue* cell) { return Target{cell, cell ? FR_Done : FR_WrongParts}; }
Target Failed(unsigned code) { return Target{nullptr, code}; }
Target NoCell() { return Target{}; }

// The page's size, scale and unit cells. The margins are the page's
// top-left point, computed and no cell: a formula reads them, so linking
// must accept them too (with nothing to follow), or the scan would stop
// there and leave the formula's later names unlinked. The scale words
// always read 1 and link nothing. Any other word reads as nothing but
// cannot be linked.
Target PageCell(DGItem& item, const ExpPath& path, size_t at, Use use) {
  if (ExpPathWalk::PartsLeft(path, at) != 2) return NoCell();
  DGPage* page = item.GetPage();
  if (!page) return Failed(FR_NoPage);
  const std::string& word = path[at + 1];
  switch (ExpPathWalk::Classify(word).code) {
    case FW_Width:
      return Found(&page->GetDGWidth());
    case FW_Height:
      return Found(&page->GetDGHeight());
    case FW_HpScale:
      return Found(&page->GetDGHpScale());
    // Read as the unit's name, which no cell holds.
    case FW_Unit:
      return use == Use::Linking ? Found(&page->GetDGPageUnit()) : NoCell();
    case FW_MarginX:
    case FW_MarginY:
      return NoCell();
  }
  if (word == "DrawingScale" || word == "PageScale") return NoCell();
  return use == Use::Linking ? Failed(FR_WrongParts) : NoCell();
}

Target UserCell(DGItem& item, const ExpPath& path, size_t at) {
  if (ExpPathWalk::PartsLeft(path, at) != 2) return Failed(FR_WrongParts);
  DGVariant* row = item.GetUserSheet().GetByName(path[at + 1], true);
  return row ? Found(&row->Value) : Failed(FR_NoRow);
}

Target NumbersCell(DGItem& item, const ExpPath& path, size_t at) {
  if (ExpPathWalk::PartsLeft(path, at) != 2) return Failed(FR_WrongParts);
  const ExpPart letter = ExpPathWalk::Classify(path[at + 1]);
  if (!ExpCellNames::IsNumbersLetter(letter.code)) return Failed(FR_WrongParts);
  DGVariable* row = item.GetVariableSheet().GetAt(letter.number - 1);
  return row ? Found(ExpCellNames::NumbersCell(*row, letter.code)) : Failed(FR_NoRow);
}

Target ControlCell(DGItem& item, const ExpPath& path, size_t at) {
  const size_t parts = ExpPathWalk::PartsLeft(path, at);
  if (parts != 2 && parts != 3) return Failed(FR_WrongParts);
  DGControl* row = item.GetControlSheet().GetByName(path[at + 1], true);
  if (!row) return Failed(FR_NoRow);
  return Found(ExpCellNames::ControlCell(*row, parts == 2 ? "X" : std::string_view(path[at + 2])));
}

Target CPointCell(DGItem& item, const ExpPath& path, size_t at) {
  FFloat* cell = nullptr;
  const unsigned code = ExpCellNames::FindCPointCell(item, path, at, cell);
  return code == FR_Done ? Found(cell) : Failed(code);
}

Target ActionCell(DGItem& item, const ExpPath& path, size_t at) {
  if (ExpPathWalk::PartsLeft(path, at) != 3) return Failed(FR_WrongParts);
  DGAction* row = item.GetActionSheet().GetByName(path[at + 1], true);
  return row ? Found(ExpCellNames::ActionCell(*row, path[at + 2])) : Failed(FR_NoRow);
}

// The type of a field is no cell: reading gives the row's type number and
// linking has nothing to follow.
Target PropCell(DGItem& item, const ExpPath& path, size_t at) {
  const size_t parts = ExpPathWalk::PartsLeft(path, at);
  if (parts != 2 && parts != 3) return Failed(FR_WrongParts);
  DGProperty* row = item.GetPropertySheet().GetByName(path[at + 1], true);
  if (!row) return Failed(FR_NoRow);
  const std::string_view name = parts == 2 ? "Value" : std::string_view(path[at + 2]);
  return name == "Type" ? NoCell() : Found(ExpCellNames::PropCell(*row, name));
}

// Text.<block> links the block's content, while reading it gives the second
// part itself as a text; XTrans of a block is computed, no cell.
Target TextCell(DGItem& item, const ExpPath& path, size_t at, Use use) {
  const size_t parts = ExpPathWalk::PartsLeft(path, at);
  if (parts != 3 && (parts != 2 || use == Use::Reading)) return NoCell();
  DGText* text = item.GetTextSheet().GetByName(path[at + 1], true);
  if (!text) return Failed(FR_NoTextBlock);
  if (parts == 2) return Found(&text->GetDGTextField());
  if (path[at + 2] == "XTrans") return NoCell();
  return Found(ExpCellNames::TextCell(*text, path[at + 2]));
}

// The functions that convert coordinates follow the item's transform.
bool IsTransformReader(int code) {
  return code == FW_XTrans || code == FW_LOCALX || code == FW_LOCALY || code == FW_LOCPNT || code == FW_PARPNT ||
         code == FW_WORLDX || code == FW_WORLDY;
}

}  // namespace

ExpNameResolver::Target ExpNameResolver::Resolve(DGItem& item, const ExpPath& path, size_t at, const ExpPart& part,
                                                 Use use) {
  switch (part.code) {
    case FW_Page:
      return PageCell(item, path, at, use);
    case FW_Var:
      return UserCell(item, path, at);
    case FW_Numbers:
      return NumbersCell(item, path, at);
    case FW_Controls:
      return ControlCell(item, path, at);
    case FW_CPoints:
      return CPointCell(item, path, at);
    case FW_Actions:
      return ActionCell(item, path, at);
    case FW_Prop:
      return PropCell(item, path, at);
    case FW_Text:
      return TextCell(item, path, at, use);
    case FW_GAng:
      return NoCell();
    // Only one-dimensional items have begin and end points.
    case FW_BeginX:
    case FW_BeginY:
    case FW_EndX:
    case FW_EndY:
      if (!item.IsConnector()) return Failed(FR_NotOneDimensional);
      break;
  }
  if (use == Use::Linking && IsTransformReader(part.code)) return Found(&item.GetDGTrans());
  if (FValue* cell = ExpCellNames::ItemCell(item, part.code)) return Found(cell);
  return use == Use::Reading ? Failed(FR_NoValue) : NoCell();
}
