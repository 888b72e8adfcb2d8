// Dependency collection: every name path of a formula links the cell it
// names to the formula's cell, so that the formula is recomputed when that
// cell changes. The paths are resolved from the owner item exactly as
// evaluation resolves them. While it links, the scan also brings stored
// formulas up to date: older spellings of references become the current
// ones, and after a paste references to renumbered shapes follow their new
// object IDs. The quoted target of SETF and NOTV is written, not read: it is
// only walked and brought up to date, never linked.
#include <string>
#include <string_view>

#include "model/core/DGItem.h"
#include "model/document/page/DGPage.h"
#include "model/document/support/IdsMap.h"
#include "model/formula/cells/FValue.h"
#include "model/formula/engine/DGVurIzu.h"
#include "model/formula/engine/ExpCellNames.h"
#include "model/formula/engine/ExpNameResolver.h"
#include "model/formula/engine/ExpPathWalk.h"
#include "model/formula/engine/FormulaText.h"
#include "model/formula/engine/FormulaWord.h"
#include "model/geometry/DGShape.h"
#include "model/text/DGText.h"

namespace {

// The double quote at `at` opens the quoted target path of SETF, SETVAL,
// SETEXP, NOTV or TRIGGER: a name, not a text.
bool OpensTargetPath(const std::string& formula, size_t at) {
  size_t before = at;
  while (before > 0 && formula[before - 1] == ' ') --before;
  if (before == 0 || formula[before - 1] != '(') return false;
  --before;
  while (before > 0 && formula[before - 1] == ' ') --before;
  size_t start = before;
  while (start > 0 && IsFormulaNameByte(formula[start - 1])) --start;
  const std::string_view word(formula.data() + start, before - start);
  return word == "SETF" || word == "SETVAL" || word == "SETEXP" || word == "NOTV" || word == "TRIGGER";
}

// Replaces every name part of the formula that equals `from`: maximal runs
// of letters, digits and "_" outside text constants (the quoted target of
// an assignment is a name), so that longer names, numbers and texts stay as
// they are. Links and flags are not touched.
void RewriteName(FValue& cell, std::string_view from, std::string_view to) {
  const std::string& formula = cell.GetFormulaU8();
  std::string out;
  bool changed = false;
  bool inTarget = false;
  for (size_t at = 0; at < formula.size();) {
    if (formula[at] == '"' && (inTarget || OpensTargetPath(formula, at))) {
      inTarget = !inTarget;
      out += formula[at++];
      continue;
    }
    if (formula[at] == '"') {
      const size_t close = formula.find('"', at + 1);
      const size_t end = close == std::string::npos ? formula.size() : close + 1;
      out.append(formula, at, end - at);
      at = end;
      continue;
    }
    if (!IsFormulaNameByte(formula[at])) {
      out += formula[at++];
      continue;
    }
    size_t end = at;
    while (end < formula.size() && IsFormulaNameByte(formula[end])) ++end;
    const std::string_view name(formula.data() + at, end - at);
    changed |= name == from;
    out.append(name == from ? to : name);
    at = end;
  }
  if (changed) cell.CopyFormula(out);
}

void Link(FValue& precedent, FValue& cell) { precedent.AddRelation(&cell); }

// Text<n> and the older Txt<cell><n> words name the n-th text block.
DGText* NumberedText(DGItem& item, int n) { return n >= 1 ? item.GetTextSheet().GetAt(n - 1) : nullptr; }

// The older numbered text words: TxtField<n> and the seven placing cells.
bool IsOlderTextCell(const ExpPart& part) {
  return part.number != 0 && !ExpCellNames::OlderTextCellName(part.code).empty();
}

// Brings an older reference to the current spelling once its row exists.
unsigned RewriteOlderForm(DGItem& item, const ExpPath& path, size_t at, const ExpPart& part, FValue& cell) {
  const size_t parts = ExpPathWalk::PartsLeft(path, at);
  switch (part.code) {
    case FW_Connections:
      if (parts != 2) return FR_WrongParts;
      if (!item.GetCPointsSheet().GetByID(ExpPathWalk::Classify(path[at + 1]).number)) return FR_NoRow;
      RewriteName(cell, "Connections", "CPoints");
      return FR_Done;
    case FW_UserDef:
      if (parts != 2) return FR_WrongParts;
      if (!item.GetUserSheet().GetByName(path[at + 1], true)) return FR_NoRow;
      RewriteName(cell, "UserDef", "Var");
      return FR_Done;
    case FW_Variables:
      if (parts != 2) return FR_WrongParts;
      if (!item.GetVariableSheet().GetAt(ExpPathWalk::Classify(path[at + 1]).number - 1)) return FR_NoRow;
      RewriteName(cell, "Variables", "Numbers");
      return FR_Done;
  }
  if (!IsOlderTextCell(part)) return FR_Done;
  DGText* text = NumberedText(item, part.number);
  if (!text) return FR_NoRow;
  RewriteName(cell, path[at],
              "Text." + text->GetTextName() + "." + std::string(ExpCellNames::OlderTextCellName(part.code)));
  return FR_Done;
}

bool IsOlderNumbersLetter(int code) { return code >= FW_X && code <= FW_B; }

// Connections, UserDef and Variables, the older names of CPoints, Var and
// Numbers: linked as the current section, then respelled. The older
// Connections knows the row-ID form only, the older Variables the cells X,
// Y, A and B only, and the misses of Connections give the codes of the
// older forms.
unsigned LinkOlderSection(DGItem& item, const ExpPath& path, size_t at, const ExpPart& part, FValue& cell) {
  ExpPart current = part;
  const char* spelling = nullptr;
  switch (part.code) {
    case FW_Connections:
      if (ExpPathWalk::PartsLeft(path, at) != 2) return FR_WrongParts;
      current.code = FW_CPoints;
      spelling = "CPoints";
      break;
    case FW_UserDef:
      current.code = FW_Var;
      spelling = "Var";
      break;
    default:
      if (ExpPathWalk::PartsLeft(path, at) == 2 && !IsOlderNumbersLetter(ExpPathWalk::Classify(path[at + 1]).code))
        return FR_WrongParts;
      current.code = FW_Numbers;
      spelling = "Numbers";
  }
  const ExpNameResolver::Target target =
      ExpNameResolver::Resolve(item, path, at, current, ExpNameResolver::Use::Linking);
  if (!target.cell) {
    if (part.code != FW_Connections) return target.code;
    return target.code == FR_NotCPointCell ? FR_WrongParts : FR_NoRow;
  }
  Link(*target.cell, cell);
  RewriteName(cell, path[at], spelling);
  return FR_Done;
}

// Text.<block>.XTrans: the seven cells that place the block and the item's
// transform.
void LinkTextPlacement(DGItem& item, const std::string& block, FValue& cell) {
  DGText& text = *item.GetTextSheet().GetByName(block, true);
  for (const char* name : {"Width", "Height", "LocPinX", "LocPinY", "GPinX", "GPinY", "Angle"})
    Link(*ExpCellNames::TextCell(text, name), cell);
  Link(item.GetDGTrans(), cell);
}

// Text<n>: the text of the n-th block, then spelled Text.<name>.
unsigned LinkOlderText(DGItem& item, const ExpPath& path, size_t at, const ExpPart& part, FValue& cell) {
  DGText* text = NumberedText(item, part.number);
  if (!text) return FR_NoRow;
  if (part.code == FW_Text) {
    Link(text->GetDGTextField(), cell);
    RewriteName(cell, path[at], "Text." + text->GetTextName());
    return FR_Done;
  }
  Link(*ExpCellNames::OlderTextCell(*text, part.code), cell);
  return RewriteOlderForm(item, path, at, part, cell);
}

unsigned LinkGeometry(DGItem& item, const ExpPath& path, size_t at, const ExpPart& geometry, FValue& cell) {
  if (ExpPathWalk::PartsLeft(path, at) != 2) return FR_WrongParts;
  DGShape* shape = item.ObjToShape();
  if (!shape) return FR_NotAShape;
  const ExpPart segmentCell = ExpPathWalk::Classify(path[at + 1]);
  return shape->_FSegmentDep(geometry.number, segmentCell.number, segmentCell.code, &cell) ? FR_Done : FR_WrongParts;
}

// The part at `at` ends the walk of a read reference: it names the cell to
// link.
unsigned LinkReference(DGItem& item, const ExpPath& path, size_t at, const ExpPart& part, FValue& cell) {
  if ((part.code == FW_Text && part.number != 0) || IsOlderTextCell(part))
    return LinkOlderText(item, path, at, part, cell);
  switch (part.code) {
    case FW_Geometry:
      return LinkGeometry(item, path, at, part, cell);
    case FW_Connections:
    case FW_UserDef:
    case FW_Variables:
      return LinkOlderSection(item, path, at, part, cell);
  }
  const ExpNameResolver::Target target = ExpNameResolver::Resolve(item, path, at, part, ExpNameResolver::Use::Linking);
  if (target.cell)
    Link(*target.cell, cell);
  else if (target.code == FR_Done && part.code == FW_Text && ExpPathWalk::PartsLeft(path, at) == 3)
    LinkTextPlacement(item, path[at + 1], cell);
  return target.code;
}

// After a paste the object IDs of the pasted shapes changed: the reference
// follows its shape and the formula is spelled with the new ID.
unsigned long RenumberedID(const ExpPart& part, FValue& cell) {
  const auto id = static_cast<uint32_t>(part.number);
  if (IdsMap.empty()) return id;
  const auto found = IdsMap.find(id);
  if (found == IdsMap.end()) return id;
  RewriteName(cell, "Shape" + std::to_string(id), "Shape" + std::to_string(found->second));
  return found->second;
}

}  // namespace

unsigned DGVurIzu::BuildDep(const ExpPath& path, bool isTarget) {
  DGItem* item = nullptr;
  if (const unsigned start = ExpPathWalk::Start(path, item); start != FR_Done) return start;
  FValue& cell = *static_cast<FValue*>(S_Data);
  for (size_t at = 0; at < path.size(); ++at) {
    ExpPart part = ExpPathWalk::Classify(path[at]);
    switch (part.code) {
      case FW_Shape:
        part.number = static_cast<int>(RenumberedID(part, cell));
        break;
      case FW_Parent: {
        const DGItem* parent = ExpPathWalk::ParentItem(*item);
        if (parent && parent->GetObjectType() == eObjLayer) return FR_Done;
        break;
      }
      case FW_Child:
      case FW_PrevShape:
      case FW_NextShape:
        if (isTarget) return FR_Done;
        break;
      default:
        return isTarget ? RewriteOlderForm(*item, path, at, part, cell) : LinkReference(*item, path, at, part, cell);
    }
    // 0 for a missing sibling: the reference is valid and links nothing.
    static constexpr ExpPathWalk::Codes kCollecting{FR_Incomplete, FR_Incomplete, 0};
    const unsigned step = ExpPathWalk::Step(part, ExpPathWalk::PartsLeft(path, at), kCollecting, item);
    if (step != FR_Done) return step == 0 ? FR_Done : step;
  }
  return FR_Incomplete;
}
