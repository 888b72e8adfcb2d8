/*
 * Turns names and vocabulary codes into pointers to the live cells of an item or of one of its
 * rows, so that a caller can read or write the cell itself. Item cells, Numbers cells and
 * connection points are chosen by code, the other rows by cell name. The older text words are
 * first translated to a current cell name and then take the same way as that name. Nothing is
 * computed or changed here.
 */
#include "model/formula/engine/ExpCellNames.h"

#include "model/core/DGItem.h"
#include "model/formula/cells/FormulaResult.h"
#include "model/formula/engine/ExpPathWalk.h"
#include "model/formula/engine/FormulaWord.h"
#include "model/text/DGText.h"

namespace ExpCellNames {

FValue* ItemCell(DGItem& item, int code) {
  DGAlignmentSheet& align = item.GetAlignSheet();
  switch (code) {
    case FW_Width:
      return &item.GetDGWidth();
    case FW_Height:
      return &item.GetDGHeight();
    case FW_Angle:
      return &item.GetDGAngle();
    case FW_GPinX:
      return &item.GetDGParentPin().X;
    case FW_GPinY:
      return &item.GetDGParentPin().Y;
    case FW_LocPinX:
      return &item.GetDGLocalPin().X;
    case FW_LocPinY:
      return &item.GetDGLocalPin().Y;
    case FW_FlipX:
      return &item.GetDGFlipX();
    case FW_FlipY:
      return &item.GetDGFlipY();
    case FW_BeginX:
      return &item.GetDGBeginPt().X;
    case FW_BeginY:
      return &item.GetDGBeginPt().Y;
    case FW_EndX:
      return &item.GetDGEndPt().X;
    case FW_EndY:
      return &item.GetDGEndPt().Y;
    case FW_XTrans:
      return &item.GetDGTrans();
    case FW_AlignLeft:
      return &align.AlignLeft;
    case FW_AlignCenter:
      return &align.AlignCenter;
    case FW_AlignRight:
      return &align.AlignRight;
    case FW_AlignTop:
      return &align.AlignTop;
    case FW_AlignMiddle:
      return &align.AlignMiddle;
    case FW_AlignBottom:
      return &align.AlignBottom;
    case FW_BeginTag:
      return &item.GetDGBeginTag();
    case FW_EndTag:
      return &item.GetDGEndTag();
    case FW_HideText:
      return &item.GetMiscSheet().HideText;
  }
  return nullptr;
}

// Works only while the codes of the letters stay together from FW_X to FW_D; a code added between
// them would count as a letter here and still get null from NumbersCell.
bool IsNumbersLetter(int code) { return code >= FW_X && code <= FW_D; }

FFloat* NumbersCell(DGVariable& row, int code) {
  switch (code) {
    case FW_X:
      return &row.X;
    case FW_Y:
      return &row.Y;
    case FW_A:
      return &row.A;
    case FW_B:
      return &row.B;
    case FW_C:
      return &row.C;
    case FW_D:
      return &row.D;
  }
  return nullptr;
}

FFloat* CPointCell(DGCPoint& row, int code) {
  if (code == FW_X) return &row.Position.X;
  if (code == FW_Y) return &row.Position.Y;
  return nullptr;
}

// The cell is set only on success. With three parts a missing row is reported before a wrong
// letter; with two parts the letter is checked first, as its number is what finds the row.
unsigned FindCPointCell(DGItem& item, const ExpPath& path, size_t at, FFloat*& cell) {
  const size_t parts = ExpPathWalk::PartsLeft(path, at);
  if (parts != 2 && parts != 3) return FR_WrongParts;
  DGCPoint* row = nullptr;
  ExpPart letter = ExpPathWalk::Classify(path[at + 1]);
  if (parts == 3) {
    row = item.GetCPointsSheet().GetByName(path[at + 1], true);
    if (!row) return FR_NoCPointName;
    letter = ExpPathWalk::Classify(path[at + 2]);
  }
  if (letter.code != FW_X && letter.code != FW_Y) return FR_NotCPointCell;
  // In the short form the number behind the letter is the row's ID: CPoints.X3 is the X of the row
  // with ID 3, not of the third row.
  if (parts == 2) row = item.GetCPointsSheet().GetByID(letter.number);
  if (!row) return FR_NoCPointID;
  // Cannot be null here, since the letter was checked to be X or Y above.
  cell = CPointCell(*row, letter.code);
  return FR_Done;
}

// The comparison is exact, so a name must already have its canonical spelling: "dynx" finds
// nothing, "DynX" finds the x of the anchor.
FValue* ControlCell(DGControl& row, std::string_view name) {
  if (name == "X") return &row.Position.X;
  if (name == "Y") return &row.Position.Y;
  if (name == "DynX") return &row.Anchor.X;
  if (name == "DynY") return &row.Anchor.Y;
  if (name == "XBehaviour") return &row.XBehaviour;
  if (name == "YBehaviour") return &row.YBehaviour;
  if (name == "CanGlue") return &row.CanGlue;
  if (name == "AutoSnap") return &row.AutoSnap;
  if (name == "Disabled") return &row.Disabled;
  return nullptr;
}

FValue* ActionCell(DGAction& row, std::string_view name) {
  if (name == "Action") return &row.Action;
  if (name == "Menu") return &row.Menu;
  if (name == "Checked") return &row.Checked;
  if (name == "Disabled") return &row.Disabled;
  if (name == "Invisible") return &row.Invisible;
  if (name == "Timer") return &row.Timer;
  return nullptr;
}

// The older word propertyv2 ends up here too: it is respelled as Prop, the name of the second
// property row, and Value.
FValue* PropCell(DGProperty& row, std::string_view name) {
  if (name == "Value") return &row.Value;
  if (name == "Invisible") return &row.Invisible;
  if (name == "Format") return &row.Format;
  return nullptr;
}

FValue* TextCell(DGText& text, std::string_view name) {
  if (name == "Width") return &text.GetDGWidth();
  if (name == "Height") return &text.GetDGHeight();
  if (name == "Angle") return &text.GetDGAngle();
  if (name == "GPinX") return &text.GetDGParentPin().X;
  if (name == "GPinY") return &text.GetDGParentPin().Y;
  if (name == "LocPinX") return &text.GetDGLocalPin().X;
  if (name == "LocPinY") return &text.GetDGLocalPin().Y;
  if (name == "TxtField") return &text.GetDGTextField();
  return nullptr;
}

// The names given must be ones that TextCell knows, as OlderTextCell passes them straight on.
// TxtField is the one word that is the same in both forms.
std::string_view OlderTextCellName(int code) {
  switch (code) {
    case FW_TxtWidth:
      return "Width";
    case FW_TxtHeight:
      return "Height";
    case FW_TxtAngle:
      return "Angle";
    case FW_TxtGPinX:
      return "GPinX";
    case FW_TxtGPinY:
      return "GPinY";
    case FW_TxtLocPinX:
      return "LocPinX";
    case FW_TxtLocPinY:
      return "LocPinY";
    case FW_TxtField:
      return "TxtField";
  }
  return {};
}

// A code that is no older text word gives an empty name, which matches no cell, so the answer is
// null.
FValue* OlderTextCell(DGText& text, int code) { return TextCell(text, OlderTextCellName(code)); }

}  // namespace ExpCellNames
